#ifndef PARAMETERVERTEXPTRCONN_H
#define PARAMETERVERTEXPTRCONN_H

#include "IPtrBFSData.h"
#include "IPtrLinkerConstraintsEdges.h"
#include "IPtrLinkerInputEdges.h"
#include "IPtrLinkerOutputEdges.h"
#include "ParameterVertexValue.h"

class RuleVertexPtrConn;
class ConstraintVertexPtrConn;

// A parameter as a vertex of the knowledge graph: its value, the weak links to the rules that
// produce and consume it and to the constraints that test it, and its search record.
class ParameterVertexPtrConn : public ParameterVertexValue,
                               public IPtrLinkerInputEdges<RuleVertexPtrConn>,
                               public IPtrLinkerOutputEdges<RuleVertexPtrConn>,
                               public IPtrLinkerConstraintsEdges<ConstraintVertexPtrConn>,
                               public IPtrBFSData<RuleVertexPtrConn>
{
public:
    using RuleSharedPtr = QSharedPointer<RuleVertexPtrConn>;
    using ConstraintSharedPtr = QSharedPointer<ConstraintVertexPtrConn>;

    ParameterVertexPtrConn();
    ParameterVertexPtrConn(
        const QString &n_id, QVariant::Type n_valueType, const QVariant &n_defaultValue);
    ParameterVertexPtrConn(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QVariant::Type n_valueType, const QVariant &n_defaultValue);
    ParameterVertexPtrConn(const ParameterVertexPtrConn &n_other);
    explicit ParameterVertexPtrConn(const ParameterVertex &n_vertex);
    ParameterVertexPtrConn(const QString &n_id, QVariant::Type n_valueType,
        const QVariant &n_defaultValue, const QList<RuleSharedPtr> &n_producingRules,
        const QList<RuleSharedPtr> &n_consumingRules);
    ParameterVertexPtrConn(const QString &n_id, QVariant::Type n_valueType,
        const QVariant &n_defaultValue, const QList<ConstraintSharedPtr> &n_constraints);
    ParameterVertexPtrConn(const QString &n_id, QVariant::Type n_valueType,
        const QVariant &n_defaultValue, const QList<RuleSharedPtr> &n_producingRules,
        const QList<RuleSharedPtr> &n_consumingRules, QList<ConstraintSharedPtr> n_constraints);
    ParameterVertexPtrConn(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QVariant::Type n_valueType, const QVariant &n_defaultValue,
        const QList<RuleSharedPtr> &n_producingRules, const QList<RuleSharedPtr> &n_consumingRules,
        const QList<ConstraintSharedPtr> &n_constraints);
    ~ParameterVertexPtrConn() override;

    // Empties the search record and the current value; default, identity and links stay.
    virtual void reset();

    // Offers a rule through which the search reached this parameter; the rule with the
    // smaller path set wins, and an explored parameter without parent keeps none.
    void setBFSParent(RuleSharedPtr n_rule) override;
};

#endif // PARAMETERVERTEXPTRCONN_H
