#ifndef XMLELEMENTFIELDS_H
#define XMLELEMENTFIELDS_H

#include "ISerializerObject.h"

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QVariant>

// The field handling that the containers of both file formats share: their fields are the
// attributes of one element.
class XmlElementFields
{
public:
    // Identity fields of classes and models: an empty value is not written at all.
    static void setNonEmpty(QDomElement &n_element, const QString &n_name, const QVariant &n_value);
    // Every attribute of the element, each as the container itself reads it.
    static QHash<QString, QVariant> fieldsHash(
        const QDomElement &n_element, const ISerializerObject &n_container);
    static void addFields(ISerializerObject &n_container, const QHash<QString, QVariant> &n_fields);
    // Adds the fields by name, case-insensitively, so that a container always gets its
    // attributes in the same order whatever the order of the hash.
    static void addFieldsByName(
        ISerializerObject &n_container, const QHash<QString, QVariant> &n_fields);
    // Puts the child in place of the parent's first child element of that tag.
    static void replaceChild(
        QDomElement &n_parent, const QString &n_tagName, const QDomElement &n_child);
};

#endif // XMLELEMENTFIELDS_H
