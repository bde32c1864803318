#ifndef RELATIONSSTORAGE_H
#define RELATIONSSTORAGE_H

#include "IRelationData.h"
#include "ISerializebleRelationsStorage.h"
#include "ModelIntegrity.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

#include <memory>

class QScriptEngine;
class RelationsStorage;

using RelationsStoragePtr = QSharedPointer<RelationsStorage>;

// The relations of one model and the one script engine on which all of them run. Must be
// created inside a QSharedPointer: it hands itself to the relations it takes in.
class RelationsStorage : public IRelationData,
                         public ISerializebleRelationsStorage,
                         public QEnableSharedFromThis<RelationsStorage>
{
public:
    using RelationSharedPtr = QSharedPointer<RelationModel>;

    RelationsStorage();
    RelationsStorage(const RelationsStorage &n_other);
    ~RelationsStorage() override;

    void load(const ISerializerRelationsStorage &n_object) override;
    void save(ISerializerRelationsStorage &n_object) override;
    virtual void addRelationPtr(RelationsStorage::RelationSharedPtr n_relation);

    void loadRelations(const ISerializerRelationsStorage &n_serializer);
    void saveRelations(ISerializerRelationsStorage &n_serializer) const;

    void replaceRelationHash();
    void refreshRelationsHash();
    void resetUuid();

    RelationSharedPtr isRelationWithSameShortNameExist(RelationSharedPtr n_relation) const;
    ModelIntegrity checkRelationsIntegrity() const;

private:
    QScriptEngine *scriptEngine();

    std::unique_ptr<QScriptEngine> m_engine;
};

#endif // RELATIONSSTORAGE_H
