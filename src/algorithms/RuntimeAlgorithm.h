#ifndef RUNTIMEALGORITHM_H
#define RUNTIMEALGORITHM_H

#include "StaticAlgorithm.h"

// The algorithm the system runs: it plans like the static one, and when a rule
// leaves an output without a value it cuts the chain behind that rule and
// searches again from the known and the calculated parameters.
class RuntimeAlgorithm : public StaticAlgorithm
{
public:
    explicit RuntimeAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData);
    RuntimeAlgorithm(bool n_useDefaultValues, bool n_useConstraints);
    RuntimeAlgorithm(
        const BaseClassCommonData &n_classData, bool n_useDefaultValues, bool n_useConstraints);
    ~RuntimeAlgorithm() override;

    SelkoSearchType getAlgorithmType() const override;
    bool calculate() override;
    void addExploredParametersFromRule(QSharedPointer<RuleModel> n_rule) override;

    bool checkRuleOutputs(QSharedPointer<RuleModel> n_rule);
    void clearAlgorithmAfterRule(
        QSharedPointer<RuleModel> n_failedRule, QList<QSharedPointer<RuleModel>> &n_rulesOrder);
    void additionalBaseSearch();
    void additionalSearch();
};

#endif // RUNTIMEALGORITHM_H
