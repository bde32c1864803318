/*
 * Lets code that works with ISerializerModel load an older file without knowing its layout. A
 * parsed document can be tested with isFormatSupport and then passed to loadFromDomDocument; the
 * getters afterwards return the class and relation readers built from it.
 */
#ifndef MODELXMLSERIALIZEROLD_H
#define MODELXMLSERIALIZEROLD_H

#include "ISerializerModel.h"

#include <QDomDocument>
#include <QDomElement>

// Reader of a whole model in the older flat format (root element "root"). It only reads: a model
// opened from such a file is saved in format "2.0".
class ModelXMLSerializerOld : public ISerializerModel
{
public:
    // The id written to a model at the end of a load, the same for all models read by this class.
    static const QString OLD_MODEL_ID;

    ModelXMLSerializerOld();
    ~ModelXMLSerializerOld() override;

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

    virtual void loadFromDomDocument(QDomDocument &n_document);
    virtual bool isFormatSupport(QDomDocument &n_document);

    // Needs a relations child in the element and throws NoRequiredTag without it. It sets no ids
    // or names; the load methods do that afterwards through finishLoad.
    void setXMLObject(QDomElement &n_domElement);
    QDomElement getXMLObject() const;

private:
    void finishLoad(const QString &n_rootShortName);

    QDomDocument m_document;
    // Null until a load or setXMLObject supplies it; the model's own fields are its attributes.
    QDomElement m_rootElement;
    QSharedPointer<ISerializerClass> m_classSerializer;
    QSharedPointer<ISerializerRelationsStorage> m_relationsSerializer;
};

#endif // MODELXMLSERIALIZEROLD_H
