#ifndef BASECLASSCOMMONDATA_H
#define BASECLASSCOMMONDATA_H

#include "IConstraintsData.h"
#include "IParametersData.h"
#include "IRuleData.h"
#include "SelkoObjectType.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

class RelationModel;
class RelationsStorage;

// What a class of the tree and an inference algorithm share: the parameters, rules and
// constraints they work on, the model's relations storage, and the graph edges between
// them. Every edge is kept at both of its ends; only the edge operations here write them.
class BaseClassCommonData : public IParametersData, public IRuleData, public IConstraintsData
{
public:
    typedef IParametersData::ParameterSharedPtr ParameterSharedPtr;
    typedef IRuleData::RuleSharedPtr RuleSharedPtr;
    typedef IConstraintsData::ConstraintSharedPtr ConstraintSharedPtr;
    typedef QSharedPointer<RelationModel> RelationSharedPtr;

    explicit BaseClassCommonData(QSharedPointer<RelationsStorage> n_relationsStorage);
    BaseClassCommonData(
        const BaseClassCommonData &n_other, QSharedPointer<RelationsStorage> n_relationsStorage);
    ~BaseClassCommonData() override;

    virtual void reset();
    virtual SelkoObjectType getObjectTypeById(const QString &n_id) const;
    virtual QList<RuleSharedPtr> getRelationConnections(RelationSharedPtr n_relation) const;
    virtual QList<RuleSharedPtr> getRelationConnections(const QString &n_relationId) const;
    virtual QList<ConstraintSharedPtr> getRelationConstraintConnections(
        RelationSharedPtr n_relation) const;
    virtual QList<ConstraintSharedPtr> getRelationConstraintConnections(
        const QString &n_relationId) const;
    virtual void deleteRelationPtr(RelationSharedPtr n_relation);
    virtual void deleteRelation(const QString &n_id);
    virtual bool relationsContains(const QString &n_id) const;

    QSharedPointer<RelationsStorage> getRelationsStorage() const;
    void setRelationsStorage(QSharedPointer<RelationsStorage> n_relationsStorage);
    RelationSharedPtr getRelationPtr(const QString &n_id) const;
    QSharedPointer<const RelationModel> getRelationConstPtr(const QString &n_id) const;
    QHash<QString, RelationSharedPtr> getRelationsHash() const;
    void addRelationPtr(RelationSharedPtr n_relation);

    bool isParameterExist(const QString &n_id) const;
    bool isRuleExist(const QString &n_id) const;
    bool isConstraintExist(const QString &n_id) const;

    int countOfBadLinkedParameters() const;
    int countOfBadLinkedConstraints() const;
    int countOfBadLinkedRules() const;

    // Input edge: the rule takes the parameter under the linked name.
    void addEdge(ParameterSharedPtr n_parameter, const QString &n_linkedName, RuleSharedPtr n_rule);
    // Output edge: the rule gives the parameter under the linked name.
    void addEdge(const QString &n_linkedName, RuleSharedPtr n_rule, ParameterSharedPtr n_parameter);
    void addEdge(ParameterSharedPtr n_parameter, const QString &n_linkedName,
        ConstraintSharedPtr n_constraint);
    void addEdge(RuleSharedPtr n_rule, RelationSharedPtr n_relation);
    void addEdge(ConstraintSharedPtr n_constraint, RelationSharedPtr n_relation);
    void addEdge(const QString &n_vertex_1, const QString &n_vertex_2, const QString &n_linkedName);

    void deleteEdge(
        RuleSharedPtr n_rule, ParameterSharedPtr n_parameter, const QString &n_linkedName);
    void deleteEdge(
        ParameterSharedPtr n_parameter, RuleSharedPtr n_rule, const QString &n_linkedName);
    void deleteEdge(ParameterSharedPtr n_parameter, ConstraintSharedPtr n_constraint,
        const QString &n_linkedName);
    void deleteEdge(RuleSharedPtr n_rule, RelationSharedPtr n_relation);
    void deleteEdge(ConstraintSharedPtr n_constraint, RelationSharedPtr n_relation);
    void deleteEdge(
        const QString &n_vertex_1, const QString &n_vertex_2, const QString &n_linkedName);

    void deleteAllParameterEdges(ParameterSharedPtr n_parameter);
    void deleteAllRuleEdges(RuleSharedPtr n_rule);
    void deleteAllConstraintEdges(ConstraintSharedPtr n_constraint);
    void deleteAllRelationEdges(RelationSharedPtr n_relation);
    void deleteAllObjectEdges(const QString &n_vertex_1);

    void copyRulesEdges(const BaseClassCommonData &n_other);
    void copyConstraintsEdges(const BaseClassCommonData &n_other);

protected:
    // Open to derived classes: an algorithm takes the storage of the class it is bound to.
    QSharedPointer<RelationsStorage> m_relationsStorage;

private:
    RelationsStorage &storage(const char *n_methodName) const;
    void adoptRelation(const RelationSharedPtr &n_relation, const char *n_methodName) const;
};

#endif // BASECLASSCOMMONDATA_H
