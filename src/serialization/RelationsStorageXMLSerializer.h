/*
 * Keeps the relations section as one DOM element beside its document, and offers it through the
 * storage interface as fields, relation entries, and file or string text. Entries are read through
 * the container that makeRelationReader supplies, so a derived class can handle another entry
 * format by overriding that one method.
 */
#ifndef RELATIONSSTORAGEXMLSERIALIZER_H
#define RELATIONSSTORAGEXMLSERIALIZER_H

#include "ISerializerRelationsStorage.h"
#include "ObjectXMLSerializer.h"

#include <QDomDocument>
#include <QDomElement>

// Container of the relations section of a format "2.0" file.
class RelationsStorageXMLSerializer : public ISerializerRelationsStorage
{
public:
    static const QString TAG_NAME_RELATION;
    static const QString TAG_NAME_RELATIONS;

    explicit RelationsStorageXMLSerializer(const QDomDocument &n_document);
    ~RelationsStorageXMLSerializer() override;

    void addField(const QString &n_name, const QVariant &n_value) override;
    void addFields(const QHash<QString, QVariant> &n_fields) override;
    QVariant getFieldValue(const QString &n_name) const override;
    QHash<QString, QVariant> getFieldsHash() const override;

    void addRelations(const QList<QSharedPointer<ISerializerObject>> &n_relations) override;
    QList<QSharedPointer<ISerializerObject>> getRelations() const override;
    void loadFromFile(QFile &n_file) override;
    void loadFromString(const QString &n_string) override;
    void saveToFile(QFile &n_file) const override;
    QString saveToString() const override;
    QSharedPointer<ISerializerObject> getRelationPrototype() const override;

    virtual QDomElement getXMLObject() const;
    virtual void setXMLObject(QDomElement &n_element);

protected:
    // The container each relation entry is read through.
    virtual QSharedPointer<ObjectXMLSerializer> makeRelationReader() const;

    // A QDomElement is a handle to a shared node: a change made through a copy of it shows here
    // too, and only cloneNode gives a separate element.
    QDomElement m_relationsElement;
    QDomDocument m_document;
};

#endif // RELATIONSSTORAGEXMLSERIALIZER_H
