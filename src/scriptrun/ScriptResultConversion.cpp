// The walk that takes a relation's result out of the engine item by item, within the limits.
#include "ScriptResultConversion.h"

#include "ScriptBuiltins.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptOwnTouch.h"
#include "ScriptRun.h"
#include "ScriptValueText.h"

#include <QScriptEngine>
#include <QVarLengthArray>

namespace {

QString unmadeText()
{
    return QStringLiteral("A text of the result could not be made");
}

// Whether toVariant() converts the value without looking into it.
bool convertsWhole(const QScriptValue &n_value)
{
    return n_value.isDate() || n_value.isVariant() || n_value.isQObject();
}

// What a walk made of a result: its value, or why it is refused.
struct Converted
{
    QVariant value;
    QString refusal;
};

// The engine's conversion of a result, item by item within the limits. An array or object met
// again inside itself converts to an empty one, as the engine has it.
class BoundedWalk
{
public:
    explicit BoundedWalk(QScriptEngine *n_engine)
        : m_builtins(ScriptBuiltins::original(n_engine))
    {
    }

    Converted convert(const QScriptValue &n_value)
    {
        Converted converted;
        converted.value = value(n_value);
        converted.refusal = m_refusal;
        if (!m_refusal.isEmpty()) {
            converted.value = QVariant();
        }
        return converted;
    }

private:
    QVariant value(const QScriptValue &n_value)
    {
        if (n_value.isString()) {
            return text(n_value);
        }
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
        if (m_path.contains(id)) {
            return array ? QVariant(QVariantList()) : QVariant(QVariantMap());
        }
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

    void refuse(const QString &n_reason)
    {
        if (m_refusal.isEmpty()) {
            m_refusal = n_reason;
        }
    }

    // Takes n_length more characters from what the result may hold.
    bool count(qint64 n_length)
    {
        if (n_length > m_charactersLeft) {
            refuse(QStringLiteral("The result holds more than %1 characters")
                       .arg(ScriptResultConversion::MAX_TEXT));
            return false;
        }
        m_charactersLeft -= n_length;
        return true;
    }

    bool hasRoomFor(quint32 n_items)
    {
        if (n_items > m_itemsLeft) {
            refuse(QStringLiteral("The result holds more than %1 items")
                       .arg(ScriptResultConversion::MAX_LIST_ITEMS));
            return false;
        }
        return true;
    }

    bool countItems(quint32 n_items)
    {
        if (!hasRoomFor(n_items)) {
            return false;
        }
        m_itemsLeft -= n_items;
        return true;
    }

    // A string's text, measured before it is made.
    QString made(const QScriptValue &n_string)
    {
        const qint64 length = ScriptValueText::lengthOf(n_string);
        if (!count(length)) {
            return QString();
        }
        QString made = n_string.toString();
        if (made.size() != length) {
            refuse(unmadeText());
            return QString();
        }
        return made;
    }

    QVariant text(const QScriptValue &n_string)
    {
        const QString madeText = made(n_string);
        return m_refusal.isEmpty() ? QVariant(madeText) : QVariant();
    }

    QVariant list(const QScriptValue &n_array)
    {
        const quint32 length = ScriptValueText::lengthOfArray(n_array);
        if (!countItems(length)) {
            return QVariant();
        }
        QVariantList items;
        items.reserve(int(length));
        // Only a script that defined a property named by an index can have left a getter there.
        const bool itemsMayHaveGetters = ScriptDefinedIndexes::mayHold(n_array.engine());
        for (quint32 i = 0; i < length && m_refusal.isEmpty() && !ScriptRun::isInnermostOver();
             ++i) {
            if (!itemsMayHaveGetters || readable(n_array, QString::number(i))) {
                items.append(value(n_array.property(i)));
            }
        }
        return items;
    }

    // The members the engine lists for an object, its own properties whether enumerable or not,
    // as the engine lists them: counted before their names are copied, and each name measured
    // before it is.
    QVariant map(const QScriptValue &n_object)
    {
        // A String object holds a member for each of its characters; its length is at hand
        // before the engine is asked to list them.
        if (m_builtins.isOfClass(n_object, QLatin1String("String"))
            && !hasRoomFor(ScriptValueText::lengthOfArray(n_object))) {
            return QVariant();
        }
        const QScriptValue names = ScriptBuiltins::call(
            m_builtins.ownPropertyNames, QScriptValue(), QScriptValueList() << n_object);
        const quint32 count = names.isArray() ? ScriptValueText::lengthOfArray(names) : 0;
        if (!countItems(count)) {
            return QVariant();
        }
        QVariantMap members;
        for (quint32 i = 0; i < count && m_refusal.isEmpty() && !ScriptRun::isInnermostOver();
             ++i) {
            const QString name = made(names.property(i));
            if (m_refusal.isEmpty() && readable(n_object, name)) {
                members.insert(name, value(n_object.property(name, QScriptValue::ResolveLocal)));
            }
        }
        return members;
    }

    // Whether n_name of n_object may be read: not where its getter is one of the engine's own
    // functions that read their object again (ScriptOwnTouch), which the result is refused for.
    bool readable(const QScriptValue &n_object, const QString &n_name)
    {
        const QScriptValue getter = ScriptOwnTouch::refusedGetter(n_object, n_name);
        if (getter.isValid()) {
            refuse(ScriptOwnTouch::refusal(
                QStringLiteral("The getter of the result's %1").arg(n_name), getter));
            return false;
        }
        return true;
    }

    const ScriptBuiltins m_builtins;
    QString m_refusal;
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
    case ScriptValueText::Outcome::TooLong:
    case ScriptValueText::Outcome::Stopped:
        return false;
    case ScriptValueText::Outcome::Failed:
        break;
    }
    *n_refusal = unmadeText();
    return false;
}

} // namespace

bool ScriptResultConversion::spellsNoNumber(const QString &n_text)
{
    return n_text.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0
        || n_text.compare(QLatin1String("Infinity"), Qt::CaseInsensitive) == 0;
}

QVariant ScriptResultConversion::convert(const QScriptValue &n_value, QString *n_refusal)
{
    if (n_value.isObject() && (objectSpellsNoNumber(n_value, n_refusal) || !n_refusal->isEmpty())) {
        return QVariant();
    }
    // A value made outside an engine is a plain one, converted at once.
    const Converted converted = n_value.engine() == nullptr
        ? Converted { n_value.toVariant(), QString() }
        : BoundedWalk(n_value.engine()).convert(n_value);
    *n_refusal = converted.refusal;
    if (n_value.isString() && spellsNoNumber(converted.value.toString())) {
        return QVariant();
    }
    return converted.value;
}
