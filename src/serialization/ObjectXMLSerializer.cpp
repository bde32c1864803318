#include "ObjectXMLSerializer.h"

#include <QDomNamedNodeMap>

#include <algorithm>

ObjectXMLSerializer::ObjectXMLSerializer(const QString &n_tagName, const QDomDocument &n_document)
    : m_document(n_document)
{
    m_element = m_document.createElement(n_tagName);
}

ObjectXMLSerializer::~ObjectXMLSerializer() = default;

void ObjectXMLSerializer::addField(const QString &n_name, const QVariant &n_value)
{
    if (n_name == ATTRIBUTE_NAME_INTENAL_INFO) {
        m_element.appendChild(m_document.createTextNode(n_value.toString()));
        return;
    }
    m_element.setAttribute(n_name, n_value.toString());
}

void ObjectXMLSerializer::addFields(const QHash<QString, QVariant> &n_fields)
{
    QStringList names = n_fields.keys();
    std::sort(names.begin(), names.end());
    std::stable_sort(
        names.begin(), names.end(), [](const QString &n_first, const QString &n_second) {
            return QString::compare(n_first, n_second, Qt::CaseInsensitive) < 0;
        });
    for (const QString &name : qAsConst(names)) {
        addField(name, n_fields.value(name));
    }
}

QVariant ObjectXMLSerializer::getFieldValue(const QString &n_name) const
{
    if (n_name == ATTRIBUTE_NAME_INTENAL_INFO) {
        return QVariant(m_element.text());
    }
    const QString text = m_element.attribute(n_name);
    if (text.isEmpty()) {
        return QVariant();
    }
    return QVariant(text);
}

QHash<QString, QVariant> ObjectXMLSerializer::getFieldsHash() const
{
    QHash<QString, QVariant> fields;
    const QDomNamedNodeMap attributes = m_element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).toAttr().name();
        fields.insert(name, getFieldValue(name));
    }
    return fields;
}

QDomElement ObjectXMLSerializer::getXMLObject() const
{
    return m_element;
}

void ObjectXMLSerializer::setXMLObject(QDomElement &n_element)
{
    m_element = n_element;
}
