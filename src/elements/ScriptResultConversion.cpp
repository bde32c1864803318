#include "ScriptResultConversion.h"

#include <QScriptValueIterator>
#include <QVarLengthArray>

namespace {

const QString LENGTH = QStringLiteral("length");

// Whether toVariant() converts the value without looking into it.
bool convertsWhole(const QScriptValue &n_value)
{
    return !n_value.isObject() || n_value.isDate() || n_value.isRegExp() || n_value.isVariant()
        || n_value.isQObject();
}

QString tooManyItems()
{
    return QStringLiteral("The result holds more than %1 items")
        .arg(ScriptResultConversion::MAX_LIST_ITEMS);
}

// The engine's conversion of arrays and objects, item by item within the limits. An array or
// object met again inside itself converts to an empty one, as the engine has it.
class BoundedWalk
{
public:
    QString refusal;

    QVariant value(const QScriptValue &n_value)
    {
        if (convertsWhole(n_value)) {
            return n_value.toVariant();
        }
        const qint64 id = n_value.objectId();
        const bool array = n_value.isArray();
        if (m_path.contains(id)) {
            return array ? QVariant(QVariantList()) : QVariant(QVariantMap());
        }
        if (m_path.size() >= ScriptResultConversion::MAX_NESTING) {
            refusal = QStringLiteral("The result nests arrays or objects more than %1 deep")
                          .arg(ScriptResultConversion::MAX_NESTING);
            return QVariant();
        }
        m_path.append(id);
        const QVariant result = array ? list(n_value) : map(n_value);
        m_path.removeLast();
        return result;
    }

private:
    QVariant list(const QScriptValue &n_array)
    {
        const quint32 length = n_array.property(LENGTH).toUInt32();
        if (length > m_itemsLeft) {
            refusal = tooManyItems();
            return QVariant();
        }
        m_itemsLeft -= length;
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
            if (m_itemsLeft == 0) {
                refusal = tooManyItems();
                break;
            }
            --m_itemsLeft;
            members.insert(member.name(), value(member.value()));
        }
        return members;
    }

    quint32 m_itemsLeft = ScriptResultConversion::MAX_LIST_ITEMS;
    QVarLengthArray<qint64, ScriptResultConversion::MAX_NESTING> m_path;
};

} // namespace

bool ScriptResultConversion::spellsNoNumber(const QString &n_text)
{
    return n_text.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0
        || n_text.compare(QLatin1String("Infinity"), Qt::CaseInsensitive) == 0;
}

QVariant ScriptResultConversion::objectResult(
    const QScriptValue &n_value, QVariant::Type n_type, QString *n_refusal)
{
    const bool array = n_value.isArray();
    if (array && n_value.property(LENGTH).toUInt32() > MAX_LIST_ITEMS) {
        *n_refusal = tooManyItems();
        return QVariant();
    }
    if (spellsNoNumber(n_value.toString())) {
        return QVariant();
    }
    if (convertsWhole(n_value)) {
        return n_value.toVariant();
    }
    if ((array && n_type == QVariant::List) || (!array && n_type == QVariant::Map)) {
        BoundedWalk walk;
        const QVariant result = walk.value(n_value);
        *n_refusal = walk.refusal;
        return walk.refusal.isEmpty() ? result : QVariant();
    }
    *n_refusal = QStringLiteral("The result is %1, which an output of type %2 cannot hold")
                     .arg(array ? QStringLiteral("an array") : QStringLiteral("an object"),
                         QString::fromLatin1(QVariant::typeToName(int(n_type))));
    return QVariant();
}
