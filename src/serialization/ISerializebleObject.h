/*
 * Combines two roles: virtual load and save, by which an element moves its fields through an
 * ISerializerObject, and static conversions that need no instance. Reading a typed value takes two
 * steps: the type name is turned into a QVariant::Type, which then goes to readValue together with
 * the text.
 */
#ifndef ISERIALIZEBLEOBJECT_H
#define ISERIALIZEBLEOBJECT_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class ISerializerObject;

// An element that stores itself in a field container. Its statics are the codec that turns
// typed values, type names and link lists into the texts of model files and back.
class ISerializebleObject
{
public:
    ISerializebleObject();
    virtual ~ISerializebleObject();

    virtual void load(const ISerializerObject &n_object) = 0;
    // Not const, unlike the matching methods for classes and models, so an implementation may
    // change the element while saving it.
    virtual void save(ISerializerObject &n_object) = 0;

    static QString convertFromQVariantTypeToXmlType(QVariant::Type n_type);
    static QVariant::Type convertFromXmlTypeToQVariantType(const QString &n_xmlType);
    static QString convertFromQVariantValueToString(
        const QVariant::Type n_type, const QVariant &n_value);
    // For a list, n_secondType must name the item type and may not be List itself.
    static QVariant readValue(
        const QVariant::Type &n_type, const QString &n_value, const QVariant::Type &n_secondType);
    static QString convertLinkedObjectsToString(const QHash<QString, QString> &n_linkedObjects);
    static QHash<QString, QString> convertStringToLinkedObjects(const QString &n_linkedObjectsStr);
    static QString convertLinkedObjectsTypesToString(
        const QHash<QString, QVariant::Type> &n_linkedObjectsTypes);
    static QHash<QString, QVariant::Type> convertStringToLinkedObjectsTypes(
        const QString &n_linkedObjectsStr);
    static QStringList readAttributeIds(const QString &n_ids);

    // These are initialized at run time in the source file, so initializers of static objects in
    // other source files must not rely on them.
    static const QString ATTRIBUTE_TYPE_BOOLEAN;
    static const QString ATTRIBUTE_TYPE_INTEGER;
    static const QString ATTRIBUTE_TYPE_DOUBLE;
    static const QString ATTRIBUTE_TYPE_LIST;
    static const QString ATTRIBUTE_TYPE_STRING;
    static const QString ATTRIBUTE_TYPE_STRING_LIST;

protected:
    // The parsers behind readValue, open to derived classes; they report unreadable input by a
    // null QVariant of their type.
    static QVariant readValueBoolean(const QString &n_value);
    static QVariant readValueInteger(const QString &n_value);
    static QVariant readValueDouble(const QString &n_value);
    static QVariant readValueString(const QString &n_value);
    static QVariant readValueList(const QString &n_value, const QVariant::Type &n_secondType);
    static QVariant readValueStringList(const QString &n_value);

private:
    static QString doubleToString(double n_value);
    static QString quoteItem(const QString &n_item);
    // n_stripBareQuotes affects only text outside a quoted section; string lists pass true, other
    // lists false.
    static QStringList splitItems(const QString &n_text, bool n_stripBareQuotes);
    static void checkLinkText(const QString &n_text, const QString &n_methodName);
};

#endif // ISERIALIZEBLEOBJECT_H
