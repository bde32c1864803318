/*
 * Maps QVariant types to type names and values to text, and parses both back, without keeping any
 * state. convertFromQVariantValueToString calls itself for the items of a list, and readValue
 * hands lists to readValueList, which calls readValue again for each item. Lists are
 * comma-separated with quotes escaped by doubling; splitItems is the reader for what quoteItem and
 * the string list branch write. Links use another form, key:value pairs joined by semicolons,
 * guarded by checkLinkText. Unsupported types and malformed links throw, while unreadable numbers
 * and booleans log a warning and give a null QVariant of the requested type.
 */
#include "ISerializebleObject.h"

#include "BadValueTypeExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "LunorLogging.h"

#include <QLocale>
#include <QtDebug>

namespace {
const QString CLASS_NAME = QStringLiteral("ISerializebleObject");
const QChar ITEM_SEPARATOR = QLatin1Char(',');
const QChar QUOTE = QLatin1Char('"');
const QChar LINK_SEPARATOR = QLatin1Char(';');
const QChar PAIR_SEPARATOR = QLatin1Char(':');
} // namespace

// These words are compared exactly when a type name is read back, so changing one makes texts that
// hold the old word throw.
const QString ISerializebleObject::ATTRIBUTE_TYPE_BOOLEAN = QStringLiteral("boolean");
const QString ISerializebleObject::ATTRIBUTE_TYPE_INTEGER = QStringLiteral("integer");
const QString ISerializebleObject::ATTRIBUTE_TYPE_DOUBLE = QStringLiteral("double");
const QString ISerializebleObject::ATTRIBUTE_TYPE_LIST = QStringLiteral("list");
const QString ISerializebleObject::ATTRIBUTE_TYPE_STRING = QStringLiteral("string");
const QString ISerializebleObject::ATTRIBUTE_TYPE_STRING_LIST = QStringLiteral("string_list");

ISerializebleObject::ISerializebleObject() = default;

ISerializebleObject::~ISerializebleObject() = default;

// Only the six listed types have a name; any other, QVariant::LongLong for instance, throws.
QString ISerializebleObject::convertFromQVariantTypeToXmlType(QVariant::Type n_type)
{
    switch (n_type) {
    case QVariant::Bool:
        return ATTRIBUTE_TYPE_BOOLEAN;
    case QVariant::Int:
        return ATTRIBUTE_TYPE_INTEGER;
    case QVariant::Double:
        return ATTRIBUTE_TYPE_DOUBLE;
    case QVariant::List:
        return ATTRIBUTE_TYPE_LIST;
    case QVariant::String:
        return ATTRIBUTE_TYPE_STRING;
    case QVariant::StringList:
        return ATTRIBUTE_TYPE_STRING_LIST;
    default:
        throw BadValueTypeExceptionSelko(n_type, CLASS_NAME,
            QStringLiteral("convertFromQVariantTypeToXmlType(QVariant::Type n_type)"));
    }
}

// The match is case sensitive: "list,integer" gives List, while "Integer" or an empty text throws.
// The exception carries QVariant::Invalid because no type could be determined.
QVariant::Type ISerializebleObject::convertFromXmlTypeToQVariantType(const QString &n_xmlType)
{
    // Only the first part names the type; an item type after a comma is not examined.
    const QString name = n_xmlType.section(ITEM_SEPARATOR, 0, 0);
    if (name == ATTRIBUTE_TYPE_BOOLEAN) {
        return QVariant::Bool;
    }
    if (name == ATTRIBUTE_TYPE_INTEGER) {
        return QVariant::Int;
    }
    if (name == ATTRIBUTE_TYPE_DOUBLE) {
        return QVariant::Double;
    }
    if (name == ATTRIBUTE_TYPE_STRING) {
        return QVariant::String;
    }
    if (name == ATTRIBUTE_TYPE_STRING_LIST) {
        return QVariant::StringList;
    }
    if (name == ATTRIBUTE_TYPE_LIST) {
        return QVariant::List;
    }
    throw BadValueTypeExceptionSelko(QVariant::Invalid, CLASS_NAME,
        QStringLiteral("convertFromXmlTypeToQVariantType(const QString &n_xmlType)"));
}

// n_type selects the text form, not the type the value holds; the value is converted to it. The
// exception at the end reports the value's own type instead.
QString ISerializebleObject::convertFromQVariantValueToString(
    const QVariant::Type n_type, const QVariant &n_value)
{
    switch (n_type) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::String:
        // A QVariant holding a bool gives "true" or "false" here, the two words readValueBoolean
        // checks first.
        return n_value.toString();
    case QVariant::Double:
        return doubleToString(n_value.toDouble());
    case QVariant::List: {
        QStringList items;
        const QVariantList list = n_value.toList();
        for (const QVariant &item : list) {
            // Each item is written by its own type, so a list may mix types, whereas readValueList
            // reads all items as one type. An invalid QVariant among the items throws.
            items.append(quoteItem(
                convertFromQVariantValueToString(static_cast<QVariant::Type>(item.type()), item)));
        }
        return items.join(ITEM_SEPARATOR);
    }
    case QVariant::StringList: {
        QStringList items;
        const QStringList list = n_value.toStringList();
        for (const QString &item : list) {
            QString escaped = item;
            escaped.replace(QUOTE, QStringLiteral("\"\""));
            // String lists quote every item, whether it needs it or not: a"b becomes "a""b". A
            // list with one empty string therefore gives a pair of quotes and stays distinct from
            // an empty list, which gives an empty text.
            items.append(QUOTE + escaped + QUOTE);
        }
        return items.join(ITEM_SEPARATOR);
    }
    default:
        throw BadValueTypeExceptionSelko(static_cast<QVariant::Type>(n_value.type()), CLASS_NAME,
            QStringLiteral("convertFromQVariantValueToString(const QVariant::Type "
                           "n_type,const QVariant &n_value)"));
    }
}

// n_secondType is the type of the items and matters only when n_type is List; the other branches
// ignore it.
QVariant ISerializebleObject::readValue(
    const QVariant::Type &n_type, const QString &n_value, const QVariant::Type &n_secondType)
{
    switch (n_type) {
    case QVariant::Bool:
        return readValueBoolean(n_value);
    case QVariant::Int:
        return readValueInteger(n_value);
    case QVariant::Double:
        return readValueDouble(n_value);
    case QVariant::String:
        return readValueString(n_value);
    case QVariant::List:
        return readValueList(n_value, n_secondType);
    case QVariant::StringList:
        return readValueStringList(n_value);
    default:
        throw BadValueTypeExceptionSelko(n_type, CLASS_NAME,
            QStringLiteral("readValue(const QVariant::Type &n_type, const QString &n_value, "
                           "const QVariant::Type& n_secondType)"));
    }
}

// Joins the pairs as key:value;key:value. The order follows the hash iteration, which QHash leaves
// unspecified, so equal hashes can give differently ordered texts.
QString ISerializebleObject::convertLinkedObjectsToString(
    const QHash<QString, QString> &n_linkedObjects)
{
    const QString method = QStringLiteral(
        "convertLinkedObjectsToString(const QHash<QString, QString> &n_linkedObjects)");
    QString result;
    for (auto it = n_linkedObjects.cbegin(); it != n_linkedObjects.cend(); ++it) {
        checkLinkText(it.key(), method);
        checkLinkText(it.value(), method);
        result += it.key() + PAIR_SEPARATOR + it.value() + LINK_SEPARATOR;
    }
    // Drops the separator after the last pair; with no pairs the text is empty and chop leaves it
    // so.
    result.chop(1);
    return result;
}

// Expects at least one pair. Empty parts are kept, so an empty text or a trailing semicolon yields
// an item without a colon and throws. When a key occurs twice, the later value replaces the
// earlier one.
QHash<QString, QString> ISerializebleObject::convertStringToLinkedObjects(
    const QString &n_linkedObjectsStr)
{
    QHash<QString, QString> result;
    const QStringList items = n_linkedObjectsStr.split(LINK_SEPARATOR, Qt::KeepEmptyParts);
    for (const QString &item : items) {
        const QStringList pair = item.split(PAIR_SEPARATOR, Qt::KeepEmptyParts);
        // Exactly one colon must be present: "a:1" gives two parts, "a" gives one and "a:1:2"
        // gives three. Either half may be empty.
        if (pair.size() != 2) {
            throw InconsistencyDataExceptionSelko(CLASS_NAME,
                QStringLiteral("convertStringToLinkedObjects(const QString "
                               "&n_linkedObjectsStr)"));
        }
        result.insert(pair.at(0), pair.at(1));
    }
    return result;
}

// Uses the same link form, with a type name as the second half. Only the key needs checking, since
// the type names contain neither separator.
QString ISerializebleObject::convertLinkedObjectsTypesToString(
    const QHash<QString, QVariant::Type> &n_linkedObjectsTypes)
{
    const QString method = QStringLiteral("convertLinkedObjectsTypesToString(const QHash<QString, "
                                          "QVariant::Type> &n_linkedObjectsTypes)");
    QString result;
    for (auto it = n_linkedObjectsTypes.cbegin(); it != n_linkedObjectsTypes.cend(); ++it) {
        checkLinkText(it.key(), method);
        result += it.key() + PAIR_SEPARATOR + convertFromQVariantTypeToXmlType(it.value())
            + LINK_SEPARATOR;
    }
    result.chop(1);
    return result;
}

// Follows the rules of convertStringToLinkedObjects and in addition throws when the second half is
// not a known type name.
QHash<QString, QVariant::Type> ISerializebleObject::convertStringToLinkedObjectsTypes(
    const QString &n_linkedObjectsStr)
{
    QHash<QString, QVariant::Type> result;
    const QStringList items = n_linkedObjectsStr.split(LINK_SEPARATOR, Qt::KeepEmptyParts);
    for (const QString &item : items) {
        const QStringList pair = item.split(PAIR_SEPARATOR, Qt::KeepEmptyParts);
        if (pair.size() != 2) {
            throw InconsistencyDataExceptionSelko(CLASS_NAME,
                QStringLiteral("covertStringToLinkedObjects(const QString "
                               "&n_linkedObjectsStr)"));
        }
        result.insert(pair.at(0), convertFromXmlTypeToQVariantType(pair.at(1)));
    }
    return result;
}

QStringList ISerializebleObject::readAttributeIds(const QString &n_ids)
{
    // Empty parts keep their positions and nothing is trimmed: "1,,3" gives three entries, and an
    // empty text gives one empty entry.
    return n_ids.split(ITEM_SEPARATOR, Qt::KeepEmptyParts);
}

QVariant ISerializebleObject::readValueBoolean(const QString &n_value)
{
    if (n_value == QLatin1String("true")) {
        return QVariant(true);
    }
    if (n_value == QLatin1String("false")) {
        return QVariant(false);
    }
    bool ok = false;
    // Other texts count as numbers, any nonzero one being true: "2" gives true and "0" gives
    // false. "True" with a capital is neither word nor number and ends in the null value below.
    const qlonglong number = n_value.toLongLong(&ok);
    if (ok) {
        return QVariant(number != 0);
    }
    qCWarning(lcFiles) << "Boolean, как значение пришла пустой";
    // The result is null but typed as a bool: toBool gives false, and isNull tells it apart from a
    // stored "false".
    return QVariant(QVariant::Bool);
}

// The whole text must be a decimal number within the range of int; "1.5" or an overflowing number
// gives a null QVariant of type Int.
QVariant ISerializebleObject::readValueInteger(const QString &n_value)
{
    bool ok = false;
    const int number = n_value.toInt(&ok);
    if (ok) {
        return QVariant(number);
    }
    qCWarning(lcFiles) << "Int, как значение пришла пустой";
    return QVariant(QVariant::Int);
}

QVariant ISerializebleObject::readValueDouble(const QString &n_value)
{
    bool ok = false;
    const double number = n_value.toDouble(&ok);
    if (ok) {
        return QVariant(number);
    }
    qCWarning(lcFiles) << "Double, как значение пришла пустой";
    return QVariant(QVariant::Double);
}

QVariant ISerializebleObject::readValueString(const QString &n_value)
{
    // An empty text becomes a null string value, so isNull is true for it.
    if (n_value.isEmpty()) {
        return QVariant(QVariant::String);
    }
    return QVariant(n_value);
}

// Parses every item as n_secondType: "1,2" with Int gives a list of the integers 1 and 2. An
// unsupported item type throws from readValue at the first item, but an empty text returns a null
// list before the type is looked at.
QVariant ISerializebleObject::readValueList(
    const QString &n_value, const QVariant::Type &n_secondType)
{
    if (n_value.isEmpty()) {
        qCWarning(lcFiles) << "Массив, как значение пришел пустым";
        return QVariant(QVariant::List);
    }
    // Items read as lists would split the same text again without end.
    if (n_secondType == QVariant::List) {
        throw BadValueTypeExceptionSelko(n_secondType, CLASS_NAME,
            QStringLiteral("readValue(const QVariant::Type &n_type, const QString &n_value, "
                           "const QVariant::Type& n_secondType)"));
    }
    QVariantList result;
    // Quotes inside unquoted items are kept here, because quoteItem writes them without escaping.
    const QStringList items = splitItems(n_value, false);
    for (const QString &item : items) {
        result.append(readValue(n_secondType, item, n_secondType));
    }
    return QVariant(result);
}

QVariant ISerializebleObject::readValueStringList(const QString &n_value)
{
    if (n_value.isEmpty()) {
        qCWarning(lcFiles) << "Массив Строк, как значение пришел пустым";
        return QVariant(QVariant::StringList);
    }
    qCWarning(lcFiles) << "Не проверенный функционал";
    return QVariant(splitItems(n_value, true));
}

QString ISerializebleObject::doubleToString(double n_value)
{
    // Two decimals whenever they read back to the same number; otherwise the shortest
    // fixed-point text that does, so a saved model reads back equal.
    const QString twoDecimals = QString::number(n_value, 'f', 2);
    if (twoDecimals.toDouble() == n_value) {
        return twoDecimals;
    }
    return QString::number(n_value, 'f', QLocale::FloatingPointShortest);
}

// Doubles inner quotes and wraps the item: a,b becomes "a,b" in quotes, while 5" is returned
// unchanged because the quote is not at its start. The condition must stay in step with how
// splitItems recognizes a quoted item.
QString ISerializebleObject::quoteItem(const QString &n_item)
{
    // Only an item the reader would split or take for a quoted one needs quotes; any other
    // text, a quote inside it included, reads back as written.
    if (!n_item.contains(ITEM_SEPARATOR) && !n_item.startsWith(QUOTE)) {
        return n_item;
    }
    QString escaped = n_item;
    escaped.replace(QUOTE, QStringLiteral("\"\""));
    return QUOTE + escaped + QUOTE;
}

QStringList ISerializebleObject::splitItems(const QString &n_text, bool n_stripBareQuotes)
{
    // An item that starts with a quote runs to its closing quote, a doubled quote standing
    // for one quote character, so it may hold separators. Any other item is the text up to
    // the next separator; string lists drop every quote from such items, as they always did.
    QStringList items;
    QString item;
    int i = 0;
    const int length = n_text.size();
    while (true) {
        item.clear();
        if (i < length && n_text.at(i) == QUOTE) {
            ++i;
            while (i < length) {
                if (n_text.at(i) == QUOTE) {
                    // This test has to come before the closing-quote case, or the first half of a
                    // doubled quote would end the item.
                    if (i + 1 < length && n_text.at(i + 1) == QUOTE) {
                        item += QUOTE;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += n_text.at(i++);
            }
        }
        // Also runs after a closing quote, so text between it and the next separator joins the
        // item: "a"b,c gives ab and c. After an unclosed quote the text is used up and nothing is
        // left to read.
        while (i < length && n_text.at(i) != ITEM_SEPARATOR) {
            const QChar c = n_text.at(i++);
            if (!(n_stripBareQuotes && c == QUOTE)) {
                item += c;
            }
        }
        items.append(item);
        // The end is tested before the separator is skipped. For "a," the index moves from 1 to 2
        // and one more pass adds an empty item, so a trailing separator counts; an empty text
        // gives one empty item.
        if (i >= length) {
            break;
        }
        ++i;
    }
    return items;
}

// n_methodName names the calling conversion, so that the exception points to it rather than to
// this helper.
void ISerializebleObject::checkLinkText(const QString &n_text, const QString &n_methodName)
{
    // The link forms have no escape, so such a text would read back as other links.
    if (n_text.contains(PAIR_SEPARATOR) || n_text.contains(LINK_SEPARATOR)) {
        throw InconsistencyDataExceptionSelko(CLASS_NAME, n_methodName);
    }
}
