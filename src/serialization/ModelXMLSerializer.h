/*
 * Gives callers the model as fields, a class tree and a relation storage, while the XML stays
 * behind the ISerializerModel interface. Containers for saving come from the two prototype methods
 * and go back through the two setters before a save; after a load, the getters return readers of
 * the parsed elements.
 */
#ifndef MODELXMLSERIALIZER_H
#define MODELXMLSERIALIZER_H

#include "ISerializerModel.h"

#include <QDomDocument>
#include <QDomElement>

// Reader and writer of a whole model in format "2.0"; every container made from it writes into
// and reads from its one document.
class ModelXMLSerializer : public ISerializerModel
{
public:
    static const QString TAG_NAME_MODEL;
    static const QString ATTRIBUTE_NAME_FORMAT_XML_VERSION;
    static const QString FORMAT_XML_VERSION;

    ModelXMLSerializer();
    ~ModelXMLSerializer() override;

    void addField(const QString &n_name, const QVariant &n_value) override;
    void addFields(const QHash<QString, QVariant> &n_fields) override;
    QVariant getFieldValue(const QString &n_name) const override;
    QHash<QString, QVariant> getFieldsHash() const override;

    void setClass(QSharedPointer<ISerializerClass> n_class) override;
    QSharedPointer<ISerializerClass> getClass() const override;
    void setRelationStorage(QSharedPointer<ISerializerRelationsStorage> n_storage) override;
    QSharedPointer<ISerializerRelationsStorage> getRelationStorage() const override;
    void loadFromFile(QFile &n_file) override;
    void loadFromString(const QString &n_string) override;
    void saveToFile(QFile &n_file) const override;
    QString saveToString() const override;
    QSharedPointer<ISerializerClass> getClassPrototype() const override;
    QSharedPointer<ISerializerRelationsStorage> getRelationsStoragePrototype() const override;

    // Takes a document that is already parsed, so one parse can serve both isFormatSupport and the
    // load.
    virtual void loadFromDomDocument(QDomDocument &n_document);
    virtual bool isFormatSupport(QDomDocument &n_document);

    QDomElement getXMLObject() const;
    // Expects an element with a class child and a relations child and throws NoRequiredTag if
    // either is missing.
    void setXMLObject(QDomElement &n_domElement);

protected:
    // Attaches the model element to the document as its top-level element.
    void attachModelElement() const;

    // A handle that the child serializers copy. It is declared first, so it exists before the
    // members that depend on it.
    QDomDocument m_document;
    // Set by the constructor for a new model and replaced by the root of the document on loading.
    QDomElement m_modelElement;
    QSharedPointer<ISerializerClass> m_classSerializer;
    QSharedPointer<ISerializerRelationsStorage> m_relationsSerializer;
};

#endif // MODELXMLSERIALIZER_H
