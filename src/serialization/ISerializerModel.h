/*
 * Describes the top container, which joins a single root class container and a single relations
 * container to the model's own fields and can be loaded or saved as a file or a string.
 */
#ifndef ISERIALIZERMODEL_H
#define ISERIALIZERMODEL_H

#include "ISerializerClass.h"
#include "ISerializerRelationsStorage.h"

// Container of one model: its own fields, the root class and the relations.
class ISerializerModel : public ISerializerObject
{
public:
    ~ISerializerModel() override;

    // Passed as a shared pointer, so the caller and the model container can hold the same class
    // container.
    virtual void setClass(QSharedPointer<ISerializerClass> n_class) = 0;
    virtual QSharedPointer<ISerializerClass> getClass() const = 0;
    virtual void setRelationStorage(QSharedPointer<ISerializerRelationsStorage> n_storage) = 0;
    virtual QSharedPointer<ISerializerRelationsStorage> getRelationStorage() const = 0;
    virtual void loadFromFile(QFile &n_file) = 0;
    virtual void loadFromString(const QString &n_string) = 0;
    virtual void saveToFile(QFile &n_file) const = 0;
    virtual QString saveToString() const = 0;
    virtual QSharedPointer<ISerializerClass> getClassPrototype() const = 0;
    virtual QSharedPointer<ISerializerRelationsStorage> getRelationsStoragePrototype() const = 0;
};

#endif // ISERIALIZERMODEL_H
