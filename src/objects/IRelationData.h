#ifndef IRELATIONDATA_H
#define IRELATIONDATA_H

#include <QHash>
#include <QSharedPointer>
#include <QString>

class RelationModel;

// Relations keyed by identifier. The container keeps its relations alive and never binds
// them to an engine: that is the relations storage's business.
class IRelationData
{
public:
    using RelationSharedPtr = QSharedPointer<RelationModel>;

    IRelationData();
    IRelationData(const IRelationData &n_other);
    virtual ~IRelationData();

    virtual RelationSharedPtr getRelation(const QString &n_id) const;
    virtual QHash<QString, RelationSharedPtr> getRelationsHash() const;
    virtual int getRelationsCount() const;
    virtual bool relationsContains(const QString &n_id) const;
    virtual RelationSharedPtr getRelationPtr(const QString &n_id) const;
    virtual RelationSharedPtr getRelationSharedPtr(const QString &n_id) const;
    virtual void addRelation(const RelationModel &n_relation);

    void addRelationPtr(RelationSharedPtr n_relation);
    void deleteRelation(const QString &n_id);
    void deleteRelationPtr(RelationSharedPtr n_relation);
    void resetRelations();
    void copyRelations(const IRelationData &n_other);
    bool isRelationWithSameShortNameExist(RelationSharedPtr n_relation) const;

    QHash<QString, RelationSharedPtr> m_relations;
};

#endif // IRELATIONDATA_H
