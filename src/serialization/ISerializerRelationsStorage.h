/*
 * Describes a container that holds a model's relations as a flat list of field containers and can
 * itself be loaded or saved alone, as a file or a string.
 */
#ifndef ISERIALIZERRELATIONSSTORAGE_H
#define ISERIALIZERRELATIONSSTORAGE_H

#include "ISerializerObject.h"

#include <QList>

class QFile;

// Container of all relations of one model.
class ISerializerRelationsStorage : public ISerializerObject
{
public:
    ~ISerializerRelationsStorage() override;

    virtual void addRelations(const QList<QSharedPointer<ISerializerObject>> &n_relations) = 0;
    // Relations have no interface of their own; their data is reached through the generic field
    // methods.
    virtual QList<QSharedPointer<ISerializerObject>> getRelations() const = 0;
    virtual void loadFromFile(QFile &n_file) = 0;
    virtual void loadFromString(const QString &n_string) = 0;
    virtual void saveToFile(QFile &n_file) const = 0;
    virtual QString saveToString() const = 0;
    virtual QSharedPointer<ISerializerObject> getRelationPrototype() const = 0;
};

#endif // ISERIALIZERRELATIONSSTORAGE_H
