/*
 * Moves field values between QVariant and one DOM element. Values are stored as text, so a number
 * written by addField comes back as a string variant. Both ways of reading follow one rule: an
 * empty attribute counts as no value and gives an invalid QVariant.
 */
#include "ObjectXMLSerializer.h"

#include "XmlElementFields.h"

#include <QDomNamedNodeMap>

ObjectXMLSerializer::ObjectXMLSerializer(const QString &n_tagName, const QDomDocument &n_document)
    : m_document(n_document)
{
    // The element is made in the body because m_document is declared after m_element and so is
    // initialised later than it.
    m_element = m_document.createElement(n_tagName);
}

ObjectXMLSerializer::~ObjectXMLSerializer() = default;

void ObjectXMLSerializer::addField(const QString &n_name, const QVariant &n_value)
{
    if (n_name == ATTRIBUTE_NAME_INTENAL_INFO) {
        // This field goes into a text node, not an attribute. Nodes are appended, and text() reads
        // them joined together.
        m_element.appendChild(m_document.createTextNode(n_value.toString()));
        return;
    }
    m_element.setAttribute(n_name, n_value.toString());
}

void ObjectXMLSerializer::addFields(const QHash<QString, QVariant> &n_fields)
{
    XmlElementFields::addFieldsByName(*this, n_fields);
}

QVariant ObjectXMLSerializer::getFieldValue(const QString &n_name) const
{
    if (n_name == ATTRIBUTE_NAME_INTENAL_INFO) {
        return QVariant(m_element.text());
    }
    const QString text = m_element.attribute(n_name);
    // attribute() returns an empty string for a missing name too, so missing and empty fields give
    // the same result.
    if (text.isEmpty()) {
        return QVariant();
    }
    return QVariant(text);
}

QHash<QString, QVariant> ObjectXMLSerializer::getFieldsHash() const
{
    // Every element loads itself through this hash, so each attribute is read where it stands
    // instead of being looked up again by its name.
    QHash<QString, QVariant> fields;
    const QDomNamedNodeMap attributes = m_element.attributes();
    const int count = attributes.count();
    fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDomNode attribute = attributes.item(i);
        const QString name = attribute.nodeName();
        // An attribute of this name supplies just the key; its value comes from the element's
        // text, as in getFieldValue.
        if (name == ATTRIBUTE_NAME_INTENAL_INFO) {
            fields.insert(name, getFieldValue(name));
            continue;
        }
        const QString text = attribute.nodeValue();
        fields.insert(name, text.isEmpty() ? QVariant() : QVariant(text));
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
