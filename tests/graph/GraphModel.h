#ifndef GRAPHMODEL_H
#define GRAPHMODEL_H

#include "../inference/InferenceModelBuilder.h"

#include "AlgorithmSolution.h"

#include <QStringList>

// A one-class model whose elements are named after their ids, so nodes read like "A" and
// rules like "r1", and a solution made of a chain of its rules.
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
        const auto rule = m_builder.addRule(n_id, n_inputs, n_outputs, body);
        rule->setShortName(n_id);
        rule->setDescription(n_id);
        for (const QString &id : n_inputs + n_outputs)
            m_builder.parameter(id)->setShortName(id);
        return rule;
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

private:
    InferenceModelBuilder m_builder;
};

#endif // GRAPHMODEL_H
