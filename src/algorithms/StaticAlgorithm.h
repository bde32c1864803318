#ifndef STATICALGORITHM_H
#define STATICALGORITHM_H

#include "BaseAlgorithm.h"

#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QSharedPointer>

#include <list>

// Breadth-first search from the known parameters, backward assembly of the
// rule chain along the search parents, and a plain run of that chain.
class StaticAlgorithm : public BaseAlgorithm
{
public:
    StaticAlgorithm(bool n_useDefaultValues, bool n_useConstraints);
    StaticAlgorithm(
        const BaseClassCommonData &n_classData, bool n_useDefaultValues, bool n_useConstraints);
    explicit StaticAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData);
    ~StaticAlgorithm() override;

    SelkoSearchType getAlgorithmType() const override;
    void search() override;
    bool calculate() override;
    void resetAlgorithm() override;

    virtual void addExploredParametersFromRule(QSharedPointer<RuleModel> n_rule);
    virtual void baseSearch();
    void baseSearch(QSet<QSharedPointer<ParameterModel>> &n_knownParameters,
        QSet<QSharedPointer<ParameterModel>> &n_requiredParameters);

    void gatherParametersWithDefValues();
    void setAllParametersValueToDefaultExceptIncomming();
    void setParametersDefaultValuesAsKnown();

    void createAlgoritmForOneReqPar(QList<QSharedPointer<RuleModel>> &n_rulesOrder,
        QMultiHash<QSharedPointer<RuleModel>, QSharedPointer<ParameterModel>>
            &n_additionalReqParametersPlaceInsert,
        QSharedPointer<ParameterModel> n_currentObject);

    void addParameterConstraint(
        QSharedPointer<ParameterModel> n_parameter, QSharedPointer<RuleModel> n_rule);
    void addKnownParametersConstraints();
    void addRuleConstraints(QSharedPointer<RuleModel> n_rule);
    bool checkConstraints(QSharedPointer<RuleModel> n_rule);

protected:
    // Which exception texts the chain assembly raises at its step limit.
    struct ChainLimitTexts
    {
        const char *className;
        const char *methodName;
    };

    // Places the rules leading to the solution record's explored parameters
    // and hands them to the record behind its current rule order. The placed
    // and resolved sets say what an earlier chain already provides.
    void assembleChain(QSet<RulePtr> n_placedRules, QSet<ParameterPtr> n_resolvedParameters,
        const ChainLimitTexts &n_limitTexts);

    static bool hasValue(const ParameterPtr &n_parameter);
    // Only parameters and rules enter the search queue.
    static void warnUnexpectedObject();

    QList<ParameterPtr> m_parametersWithDefValues;
    RulePtr m_noRule;
    QSet<SearchObjectPtr> m_visitedObjects;

private:
    void exploreRuleFromQueue(const RulePtr &n_rule);
    bool isParameterTaken(
        const ParameterPtr &n_parameter, const QSet<ParameterPtr> &n_knownParameters) const;
    void takeParameter(const ParameterPtr &n_parameter, QSet<ParameterPtr> &n_wanted);
};

#endif // STATICALGORITHM_H
