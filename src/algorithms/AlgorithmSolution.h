/*
 * Collects what one run produces: parameter sets sorted by role, the order of rules, a status, and
 * the rule or constraint that stopped the run. BaseAlgorithm forwards known and required
 * parameters here. The search in StaticAlgorithm then adds explored parameters and appends rules,
 * and calculate walks that order, adds calculated parameters and sets the status. RuntimeAlgorithm
 * also reads the calculated set back to start a repeated search. The sets and lists are returned
 * by value, so a caller holds a snapshot that later changes do not reach.
 */
#ifndef ALGORITHMSOLUTION_H
#define ALGORITHMSOLUTION_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QVariant>

class ParameterModel;
class RuleModel;
class ConstraintModel;

// The record of one inference run, shared by pointer between the algorithm
// that fills it and the views that read it. Entries are compared by object
// identity, never by element id.
class AlgorithmSolution
{
public:
    typedef QSharedPointer<ParameterModel> ParameterPtr;
    typedef QSharedPointer<RuleModel> RulePtr;
    typedef QSharedPointer<ConstraintModel> ConstraintPtr;
    typedef QSet<ParameterPtr> ParametersSet;

    // The calculate methods set STATUS_SOLVED only after the last rule of the order has run, so a
    // run that stops early leaves a different status behind.
    enum solutionStatus {
        STATUS_SOLVED = 0,
        STATUS_RULE_FAILED = 1,
        STATUS_CONSTRAINT_FAILED = 2,
        STATUS_NOT_CALCULATED = 3
    };

    AlgorithmSolution();
    virtual ~AlgorithmSolution();

    virtual void addKnownParameter(ParameterPtr n_knownParameter);
    virtual void addKnownParameter(ParameterPtr n_knownParameter, const QVariant &n_value);
    virtual void addUsedParameters(ParametersSet &n_parameters);
    virtual void addUsedParameters(RulePtr n_rule);

    solutionStatus getSolutionStatus() const;
    void setSolutionStatus(solutionStatus n_status);

    void setProblemRule(RulePtr n_rule);
    RulePtr getProblemRule() const;
    void deleteProblemRule();
    bool isProblemRuleNull() const;

    void setProblemConstraint(ConstraintPtr n_constraint);
    ConstraintPtr getProblemConstraint() const;
    void deleteProblemConstraint();
    bool isProblemConstraintNull() const;

    ParametersSet getKnownParameters() const;
    int getKnownParametersCount() const;
    void setKnownParameters(ParametersSet n_parameters);
    void clearKnownParameters();

    ParametersSet getRequiredParameters() const;
    int getRequiredParametersCount() const;
    void setRequiredParameters(ParametersSet n_parameters);
    void clearRequiredParameters();

    ParametersSet getExploredParameters() const;
    int getExploredParametersCount() const;
    void setExploredParameters(ParametersSet n_parameters);
    void clearExploredParameters();

    ParametersSet getCalculatedParameters() const;
    int getCalculatedParametersCount() const;
    void setCalculatedParameters(ParametersSet n_parameters);
    void clearCalculatedParameters();

    ParametersSet getUsedParameters() const;
    int getUsedParametersCount() const;
    void clearUsedParameters();

    void addKnownParameters(ParametersSet n_parameters);
    void addKnownParameters(QHash<ParameterPtr, QVariant> n_parameters);
    void addRequiredParameter(ParameterPtr n_parameter);
    void addRequiredParameters(ParametersSet n_parameters);
    void addExploredParameter(ParameterPtr n_parameter);
    void addCalculatedParameter(ParameterPtr n_parameter);
    void addUsedParameter(ParameterPtr n_parameter);

    void deleteExploredParameter(ParameterPtr n_parameter);
    void deleteKnownParameter(ParameterPtr n_parameter);
    void deleteRequiredParameter(ParameterPtr n_parameter);

    // Both calculate methods run rules in the order they were appended, so assembleChain calls
    // this only once its chain is complete.
    void appendRule(RulePtr n_rule);
    QList<RulePtr> getRulesOrder() const;
    int getRulesOrderCount() const;
    bool isRulesOrderEmpty() const;
    void deleteRuleFromOrder(RulePtr n_rule);
    // Same outcome as deleteRuleFromOrder for each rule of the list in turn,
    // in one pass over the order.
    void deleteRulesFromOrder(const QList<RulePtr> &n_rules);
    void clearRuleOrder();
    QList<RulePtr> getRulesBeforeFail() const;
    QList<RulePtr> getRulesAfterFail() const;

    ParametersSet getCalculatedRequiredParameters() const;
    ParametersSet getNotCalculatedRequiredParameters() const;
    ParametersSet getCalculatedNotRequiredParameters() const;
    ParametersSet getRequiredExploredParameters() const;
    ParametersSet getRequiredNotExploredParameters() const;
    ParametersSet getNotRequiredExploredParameters() const;

    // Both calculate methods ask this right after search, before any rule runs, and throw
    // InconsistencyDataExceptionSelko on false. It is asked even when search stopped early on a
    // constraint, because the status is read afterwards.
    bool checkAlgorithmInegrity() const;
    void resetSolution();

private:
    solutionStatus m_status;
    QList<RulePtr> m_rulesOrder;
    // Set by checkConstraints together with STATUS_CONSTRAINT_FAILED.
    ConstraintPtr m_problemConstraint;
    // Set by StaticAlgorithm::calculate together with STATUS_RULE_FAILED.
    RulePtr m_problemRule;
    // The search adds a parameter here when it reaches one that is marked required; assembleChain
    // then plans backwards from the members of this set.
    ParametersSet m_exploredParameters;
    // Outputs that had a value after their rule ran. RuntimeAlgorithm replaces the whole set when
    // it cuts the chain.
    ParametersSet m_calculatedParameters;
    ParametersSet m_requiredParameters;
    ParametersSet m_knownParameters;
    ParametersSet m_usedParameters;
};

#endif // ALGORITHMSOLUTION_H
