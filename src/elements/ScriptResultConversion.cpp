/*
 * Turns a script result into a QVariant while limiting its items, characters and nesting. An
 * object's own text is tested first, then a walk recurses from value() into list() or map() and
 * back for each member. The whole walk draws on one item budget and one character budget, so a
 * walk object serves a single conversion. The first refusal ends the loops, and convert() then
 * drops whatever was built.
 */
#include "ScriptResultConversion.h"

#include "ScriptValueText.h"

#include <QScriptValueIterator>
#include <QVarLengthArray>

namespace {

const QString LENGTH = QStringLiteral("length");

QString unmadeText()
{
    return QStringLiteral("A text of the result could not be made");
}

// Whether toVariant() converts the value without looking into it.
bool convertsWhole(const QScriptValue &n_value)
{
    // These are objects to the engine too, so without this test they would be walked member by
    // member as maps.
    return n_value.isDate() || n_value.isVariant() || n_value.isQObject();
}

// The engine's conversion of a result, item by item within the limits. An array or object met
// again inside itself converts to an empty one, as the engine has it.
class BoundedWalk
{
public:
    // Empty while the walk may go on; once set, it keeps the first reason.
    QString refusal;

    QVariant value(const QScriptValue &n_value)
    {
        if (n_value.isString()) {
            return text(n_value);
        }
        // Numbers, booleans, null and undefined leave here; as members they were already charged
        // by their container.
        if (!n_value.isObject() || convertsWhole(n_value)) {
            return n_value.toVariant();
        }
        if (n_value.isRegExp()) {
            // Its pattern is its text.
            return count(ScriptValueText::lengthOf(n_value.property(QStringLiteral("source"))))
                ? n_value.toVariant()
                : QVariant();
        }
        const qint64 id = n_value.objectId();
        const bool array = n_value.isArray();
        // The path holds only the containers still open, so an object shared by two siblings is
        // converted, and charged, twice. For a = []; a[0] = a the inner a is found on the path and
        // the result is a list holding one empty list.
        if (m_path.contains(id)) {
            return array ? QVariant(QVariantList()) : QVariant(QVariantMap());
        }
        // Tested before the append: 64 open containers are allowed and the 65th is refused. This
        // also bounds the recursion of value().
        if (m_path.size() >= ScriptResultConversion::MAX_NESTING) {
            refuse(QStringLiteral("The result nests arrays or objects more than %1 deep")
                       .arg(ScriptResultConversion::MAX_NESTING));
            return QVariant();
        }
        m_path.append(id);
        const QVariant result = array ? list(n_value) : map(n_value);
        m_path.removeLast();
        return result;
    }

private:
    void refuse(const QString &n_reason)
    {
        if (refusal.isEmpty()) {
            refusal = n_reason;
        }
    }

    // Takes n_length more characters from what the result may hold.
    bool count(qint64 n_length)
    {
        // Compared before subtracting, so the budget never goes negative; a text that uses it up
        // exactly still passes.
        if (n_length > m_charactersLeft) {
            refuse(QStringLiteral("The result holds more than %1 characters")
                       .arg(ScriptResultConversion::MAX_TEXT));
            return false;
        }
        m_charactersLeft -= n_length;
        return true;
    }

    bool countItems(quint32 n_items)
    {
        // The budget is unsigned and would wrap around if it were reduced before this test. [[1,
        // 2], [3]] takes 2 + 2 + 1 = 5 items.
        if (n_items > m_itemsLeft) {
            refuse(QStringLiteral("The result holds more than %1 items")
                       .arg(ScriptResultConversion::MAX_LIST_ITEMS));
            return false;
        }
        m_itemsLeft -= n_items;
        return true;
    }

    QVariant text(const QScriptValue &n_string)
    {
        // The length is charged before the string is copied out, so an oversized text is refused
        // without being made.
        const qint64 length = ScriptValueText::lengthOf(n_string);
        if (!count(length)) {
            return QVariant();
        }
        const QString made = n_string.toString();
        if (made.size() != length) {
            refuse(unmadeText());
            return QVariant();
        }
        return made;
    }

    QVariant list(const QScriptValue &n_array)
    {
        // The length is read once and charged in full before reserve(): an array claiming 2000000
        // items is refused without allocating for them. The limit also keeps the cast to int in
        // range.
        const quint32 length = n_array.property(LENGTH).toUInt32();
        if (!countItems(length)) {
            return QVariant();
        }
        QVariantList items;
        items.reserve(int(length));
        for (quint32 i = 0; i < length && refusal.isEmpty(); ++i) {
            items.append(value(n_array.property(i)));
        }
        return items;
    }

    QVariant map(const QScriptValue &n_object)
    {
        QVariantMap members;
        QScriptValueIterator member(n_object);
        while (member.hasNext() && refusal.isEmpty()) {
            member.next();
            // The number of members is not known beforehand, so they are charged one by one. The
            // name counts as characters too: {ab: "cde"} takes 1 item and 5 characters.
            if (!countItems(1)) {
                break;
            }
            // A member's name is an identifier the engine holds already; it is counted once
            // it is read.
            const QString name = member.name();
            if (count(name.size())) {
                members.insert(name, value(member.value()));
            }
        }
        return members;
    }

    quint32 m_itemsLeft = ScriptResultConversion::MAX_LIST_ITEMS;
    qint64 m_charactersLeft = ScriptResultConversion::MAX_TEXT;
    QVarLengthArray<qint64, ScriptResultConversion::MAX_NESTING> m_path;
};

// Whether the text of n_object spells a number that is none; such a text has at most eight
// characters, so no longer one is made.
bool objectSpellsNoNumber(const QScriptValue &n_object, QString *n_refusal)
{
    QString text;
    switch (ScriptValueText::whole(n_object, 8, &text)) {
    case ScriptValueText::Outcome::Made:
        return ScriptResultConversion::spellsNoNumber(text);
    // Too long to be either spelling, so this is an ordinary object and no refusal.
    case ScriptValueText::Outcome::TooLong:
        return false;
    case ScriptValueText::Outcome::Failed:
        break;
    }
    *n_refusal = unmadeText();
    // False is also returned on failure; the caller has to look at the refusal to tell the two
    // apart.
    return false;
}

} // namespace

bool ScriptResultConversion::spellsNoNumber(const QString &n_text)
{
    // The whole text must match: "NaN" does, "nano" does not.
    return n_text.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0
        || n_text.compare(QLatin1String("Infinity"), Qt::CaseInsensitive) == 0;
}

QVariant ScriptResultConversion::convert(const QScriptValue &n_value, QString *n_refusal)
{
    // *n_refusal must be empty on entry, since for an object it is read here before anything
    // clears it. A text such as "NaN" gives an invalid QVariant with no refusal, a failed text one
    // with the reason set.
    if (n_value.isObject() && (objectSpellsNoNumber(n_value, n_refusal) || !n_refusal->isEmpty())) {
        return QVariant();
    }
    BoundedWalk walk;
    const QVariant result = walk.value(n_value);
    *n_refusal = walk.refusal;
    if (!walk.refusal.isEmpty()) {
        return QVariant();
    }
    // Strings are tested after the walk, when their length has been checked and the text is
    // already made.
    if (n_value.isString() && spellsNoNumber(result.toString())) {
        return QVariant();
    }
    return result;
}
