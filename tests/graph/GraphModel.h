#ifndef GRAPHMODEL_H
#define GRAPHMODEL_H

#include "../inference/InferenceModelBuilder.h"

#include "AlgorithmSolution.h"
#include "BaseAlgorithm.h"
#include "BaseAlgorithmData.h"

#include <QStringList>

// A one-class model whose elements are named after their ids, so nodes read like "A" and
// rules like "r1", and a solution made of a chain of its rules or found by a run.
class GraphModel
{
public:
    QSharedPointer<SelkoClass> modelClass() const { return m_builder.modelClass(); }

    QSharedPointer<RuleModel> rule(
        const QString &n_id, const QStringList &n_inputs, const QStringList &n_outputs)
    {
        const QString body = n_outputs.isEmpty()
            ? QString()
            : QStringLiteral("  %1 = 1;  ").arg(n_outputs.first());
        return rule(n_id, n_inputs, n_outputs, body);
    }

    QSharedPointer<RuleModel> rule(const QString &n_id, const QStringList &n_inputs,
        const QStringList &n_outputs, const QString &n_body)
    {
        const auto rule = m_builder.addRule(n_id, n_inputs, n_outputs, n_body);
        rule->setShortName(n_id);
        rule->setDescription(n_id);
        nameParameters(n_inputs + n_outputs);
        return rule;
    }

    // The body sets "flag".
    void constraint(const QString &n_id, const QStringList &n_inputs, const QString &n_body)
    {
        m_builder.addConstraint(n_id, n_inputs, n_body);
        nameParameters(n_inputs);
    }

    QSharedPointer<ParameterModel> parameter(const QString &n_id) const
    {
        return m_builder.parameter(n_id);
    }

    AlgorithmSolution solution(const QStringList &n_chain) const
    {
        AlgorithmSolution solution;
        for (const QString &id : n_chain)
            solution.appendRule(m_builder.rule(id));
        return solution;
    }

    // A run as the test tab makes it: constraints checked, default values not used.
    AlgorithmSolution run(const QHash<QString, QVariant> &n_known, const QStringList &n_wanted)
    {
        const QSharedPointer<SelkoClass> tested = modelClass();
        tested->reset();
        tested->setSearchAlgorithm(
            BaseAlgorithm::SEARCH_RUNTIME, QSharedPointer<BaseAlgorithmData>::create(true, true));
        const QSharedPointer<BaseAlgorithm> algorithm = tested->getSearchAlgorithm();
        algorithm->setUseDefaultValues(false);
        algorithm->addKnownParameters(n_known);
        algorithm->addRequiredParameters(n_wanted);
        algorithm->calculate();
        return *algorithm->getAlgorithmSolution();
    }

private:
    void nameParameters(const QStringList &n_ids)
    {
        for (const QString &id : n_ids)
            m_builder.parameter(id)->setShortName(id);
    }

    InferenceModelBuilder m_builder;
};

#endif // GRAPHMODEL_H
