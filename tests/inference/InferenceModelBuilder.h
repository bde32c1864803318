/*
 * Assembles parameters, rules and constraints into a single class, so that a test can state its
 * model in a few lines. Adding a rule or constraint creates a typed relation from the body,
 * registers the element in the class, and then draws the edges to the relation and to the
 * parameters. Parameters that are named but not yet present are created on the way. The order of
 * the calls matters, because it fixes the order in which a parameter lists its consumers.
 */
#ifndef INFERENCEMODELBUILDER_H
#define INFERENCEMODELBUILDER_H

#include "ConstraintModel.h"
#include "ParameterModel.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QHash>
#include <QSharedPointer>
#include <QStringList>

// Builds a one-class model in memory. Every parameter is a Double, and a
// relation's variables carry the ids of the parameters they are linked to, so
// bodies read like "B = A + 1;".
class InferenceModelBuilder
{
public:
    InferenceModelBuilder()
        : m_storage(QSharedPointer<RelationsStorage>::create())
        , m_class(QSharedPointer<SelkoClass>::create("class", m_storage))
    {
    }

    QSharedPointer<SelkoClass> modelClass() const { return m_class; }

    QSharedPointer<ParameterModel> parameter(const QString &n_id) const
    {
        return m_class->getParameterPtr(n_id);
    }

    QSharedPointer<RuleModel> rule(const QString &n_id) const { return m_class->getRulePtr(n_id); }

    // Only this method can give a parameter a default value. Call it before the first rule that
    // names the parameter, because parameterOrNew creates missing ones without a default.
    QSharedPointer<ParameterModel> addParameter(
        const QString &n_id, const QVariant &n_defaultValue = QVariant())
    {
        const auto parameter = QSharedPointer<ParameterModel>::create(
            n_id, QVariant::Double, n_defaultValue, QSharedPointer<SelkoClass>());
        m_class->addParameter(parameter);
        return parameter;
    }

    // Inputs are linked in list order, so a parameter lists its consuming
    // rules in the order in which the rules were added.
    QSharedPointer<RuleModel> addRule(const QString &n_id, const QStringList &n_inputs,
        const QStringList &n_outputs, const QString &n_body)
    {
        // The relation is named after the element, so rule R1 gets relation_R1. A rule and a
        // constraint with the same id would therefore ask for the same relation id.
        const auto relation = addRelation(n_id, n_inputs, n_outputs, QVariant::Double, n_body);
        const auto rule = QSharedPointer<RuleModel>::create(n_id, QSharedPointer<SelkoClass>());
        m_class->addRule(rule);
        m_class->addEdge(rule, relation);
        for (const QString &input : n_inputs) {
            m_class->addEdge(parameterOrNew(input), input, rule);
        }
        // For outputs the arguments are turned round: the edge starts at the rule's variable and
        // ends at the parameter, while an input edge starts at the parameter.
        for (const QString &output : n_outputs) {
            m_class->addEdge(output, rule, parameterOrNew(output));
        }
        return rule;
    }

    // The body sets "flag".
    QSharedPointer<ConstraintModel> addConstraint(
        const QString &n_id, const QStringList &n_inputs, const QString &n_body)
    {
        // The flag exists only as a Bool output of the relation. No parameter is created for it
        // and no output edge is drawn.
        const auto relation = addRelation(n_id, n_inputs, { "flag" }, QVariant::Bool, n_body);
        const auto constraint
            = QSharedPointer<ConstraintModel>::create(n_id, QSharedPointer<SelkoClass>());
        m_class->addConstraint(constraint);
        m_class->addEdge(constraint, relation);
        for (const QString &input : n_inputs) {
            m_class->addEdge(parameterOrNew(input), input, constraint);
        }
        return constraint;
    }

private:
    QSharedPointer<ParameterModel> parameterOrNew(const QString &n_id)
    {
        // Reusing an existing parameter is what joins rules into a chain: the B that R1 writes is
        // the same object that R2 reads.
        return m_class->parametersContains(n_id) ? parameter(n_id) : addParameter(n_id);
    }

    QSharedPointer<RelationModel> addRelation(const QString &n_id, const QStringList &n_inputs,
        const QStringList &n_outputs, QVariant::Type n_outputType, const QString &n_body)
    {
        const auto relation
            = QSharedPointer<RelationModel>::create("relation_" + n_id, n_body, nullptr);
        for (const QString &input : n_inputs) {
            relation->addInputParameterType(input, QVariant::Double);
        }
        for (const QString &output : n_outputs) {
            relation->addOutputParameterType(output, n_outputType);
        }
        m_class->addRelationPtr(relation);
        return relation;
    }

    // Must stay declared before m_class, because members are initialised in declaration order and
    // the class is constructed with this storage.
    QSharedPointer<RelationsStorage> m_storage;
    QSharedPointer<SelkoClass> m_class;
};

#endif // INFERENCEMODELBUILDER_H
