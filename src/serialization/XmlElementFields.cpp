/*
 * Moves fields between hashes and the attributes of a DOM element, keeping no state between calls.
 * Reading takes the names from the element but each value from the container's getFieldValue,
 * while writing hands each pair to the container's addField.
 */
#include "XmlElementFields.h"

#include <QDomNamedNodeMap>
#include <QStringList>

#include <algorithm>

void XmlElementFields::setNonEmpty(
    QDomElement &n_element, const QString &n_name, const QVariant &n_value)
{
    const QString text = n_value.toString();
    // An attribute that is already set keeps its old value here; an empty value does not clear it.
    if (text.isEmpty()) {
        return;
    }
    n_element.setAttribute(n_name, text);
}

QHash<QString, QVariant> XmlElementFields::fieldsHash(
    const QDomElement &n_element, const ISerializerObject &n_container)
{
    QHash<QString, QVariant> fields;
    const QDomNamedNodeMap attributes = n_element.attributes();
    const int count = attributes.count();
    for (int i = 0; i < count; ++i) {
        const QString name = attributes.item(i).nodeName();
        fields.insert(name, n_container.getFieldValue(name));
    }
    return fields;
}

void XmlElementFields::addFields(
    ISerializerObject &n_container, const QHash<QString, QVariant> &n_fields)
{
    for (auto it = n_fields.constBegin(); it != n_fields.constEnd(); ++it) {
        n_container.addField(it.key(), it.value());
    }
}

void XmlElementFields::addFieldsByName(
    ISerializerObject &n_container, const QHash<QString, QVariant> &n_fields)
{
    QStringList names = n_fields.keys();
    // This case-sensitive pass settles names that differ only in case: "ID" goes before "id", and
    // the stable sort below keeps them so instead of leaving them in hash order.
    std::sort(names.begin(), names.end());
    std::stable_sort(
        names.begin(), names.end(), [](const QString &n_first, const QString &n_second) {
            return QString::compare(n_first, n_second, Qt::CaseInsensitive) < 0;
        });
    for (const QString &name : qAsConst(names)) {
        n_container.addField(name, n_fields.value(name));
    }
}

void XmlElementFields::replaceChild(
    QDomElement &n_parent, const QString &n_tagName, const QDomElement &n_child)
{
    // Only the first match is removed, and the new child goes last among the parent's children.
    QDomElement old = n_parent.firstChildElement(n_tagName);
    if (!old.isNull()) {
        n_parent.removeChild(old);
    }
    n_parent.appendChild(n_child);
}
