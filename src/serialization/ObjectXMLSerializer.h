#ifndef OBJECTXMLSERIALIZER_H
#define OBJECTXMLSERIALIZER_H

#include "ISerializerObject.h"

#include <QDomDocument>
#include <QDomElement>

// Field container of one parameter, rule, constraint or relation: one element of the shared
// document, whose attributes are the fields and whose text is the field "internalInfo".
class ObjectXMLSerializer : public ISerializerObject
{
public:
    ObjectXMLSerializer(const QString &n_tagName, const QDomDocument &n_document);
    ~ObjectXMLSerializer() override;

    void addField(const QString &n_name, const QVariant &n_value) override;
    void addFields(const QHash<QString, QVariant> &n_fields) override;
    QVariant getFieldValue(const QString &n_name) const override;
    QHash<QString, QVariant> getFieldsHash() const override;

    QDomElement getXMLObject() const;
    void setXMLObject(QDomElement &n_element);

protected:
    QDomElement m_element;
    QDomDocument m_document;
};

#endif // OBJECTXMLSERIALIZER_H
