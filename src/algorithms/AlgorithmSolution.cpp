/*
 * Keeps the working state of one calculation: shared pointers to parameters sorted into known,
 * explored, required, calculated and used sets, the rules in their order, and the rule or
 * constraint the calculation failed on. Adding known, explored or calculated parameters one by
 * one, or appending a rule, also feeds the used set, which the integrity check later compares with
 * the rules of the order. The set setters replace a set whole and bypass that bookkeeping. The
 * remaining queries derive their answers from these collections on each call, so nothing derived
 * has to be kept in step.
 */
#include "AlgorithmSolution.h"

#include "BadValueExceptionSelko.h"
#include "ConstraintModel.h"
#include "ParameterModel.h"
#include "RuleModel.h"

AlgorithmSolution::AlgorithmSolution()
    : m_status(STATUS_NOT_CALCULATED)
{
}

AlgorithmSolution::~AlgorithmSolution()
{
    m_problemConstraint.clear();
    m_exploredParameters.clear();
    m_requiredParameters.clear();
    m_knownParameters.clear();
    m_calculatedParameters.clear();
    m_usedParameters.clear();
    m_rulesOrder.clear();
}

// Takes the parameter with the value it already holds. A parameter without a valid value raises
// BadValueExceptionSelko before any set or flag is touched, so a failed call leaves the solution
// as it was.
void AlgorithmSolution::addKnownParameter(ParameterPtr n_knownParameter)
{
    // The value is checked before membership, so a parameter that is already known but has lost
    // its valid value throws as well instead of returning quietly.
    const QVariant value = n_knownParameter->getValue();
    if (!value.isValid()) {
        throw BadValueExceptionSelko(value, "Try add parameter as known without valid value",
            "AlgorithmSolution",
            "addKnownParameter(ParameterModel::ParameterModelPtr n_knownParameter)",
            QSharedPointer<ExceptionSelko>());
    }
    if (m_knownParameters.contains(n_knownParameter)) {
        return;
    }
    // The flag lives on the shared parameter object, so everyone holding the same pointer sees it.
    n_knownParameter->m_isExplored = true;
    m_knownParameters.insert(n_knownParameter);
    addUsedParameter(n_knownParameter);
}

void AlgorithmSolution::addKnownParameter(ParameterPtr n_knownParameter, const QVariant &n_value)
{
    // The value has to be set first, since the call below reads it back and rejects an invalid
    // one. For a parameter that is already known the new value still takes effect, and only the
    // bookkeeping is skipped.
    n_knownParameter->setValue(n_value);
    addKnownParameter(n_knownParameter);
}

void AlgorithmSolution::addUsedParameters(ParametersSet &n_parameters)
{
    for (const ParameterPtr &parameter : qAsConst(n_parameters)) {
        addUsedParameter(parameter);
    }
}

void AlgorithmSolution::addUsedParameters(RulePtr n_rule)
{
    // Straight into the used set: every rule of the order passes here, and a set per side
    // would be built only to be walked once.
    const auto addUsed = [this](const QString &, const ParameterPtr &n_parameter) {
        addUsedParameter(n_parameter);
    };
    // Inputs and outputs both count as used. checkAlgorithmInegrity walks the same two groups, so
    // a change to what is gathered here has to be matched there.
    n_rule->forEachLiveInputParameter(addUsed);
    n_rule->forEachLiveOutputParameter(addUsed);
}

AlgorithmSolution::solutionStatus AlgorithmSolution::getSolutionStatus() const
{
    return m_status;
}

// Stored as given: no method here works the status out from the sets or the rules, so the caller
// has to report the outcome.
void AlgorithmSolution::setSolutionStatus(solutionStatus n_status)
{
    m_status = n_status;
}

void AlgorithmSolution::setProblemRule(RulePtr n_rule)
{
    m_problemRule = n_rule;
}

AlgorithmSolution::RulePtr AlgorithmSolution::getProblemRule() const
{
    return m_problemRule;
}

void AlgorithmSolution::deleteProblemRule()
{
    m_problemRule.clear();
}

bool AlgorithmSolution::isProblemRuleNull() const
{
    return m_problemRule.isNull();
}

void AlgorithmSolution::setProblemConstraint(ConstraintPtr n_constraint)
{
    m_problemConstraint = n_constraint;
}

AlgorithmSolution::ConstraintPtr AlgorithmSolution::getProblemConstraint() const
{
    return m_problemConstraint;
}

void AlgorithmSolution::deleteProblemConstraint()
{
    m_problemConstraint.clear();
}

bool AlgorithmSolution::isProblemConstraintNull() const
{
    return m_problemConstraint.isNull();
}

// Returns the set by value: adding to or removing from the result does not change the solution,
// but its pointers still lead to the same parameter objects.
AlgorithmSolution::ParametersSet AlgorithmSolution::getKnownParameters() const
{
    return m_knownParameters;
}

int AlgorithmSolution::getKnownParametersCount() const
{
    return m_knownParameters.size();
}

// Replaces the set without the value check, the explored flag or the entry in the used set that
// addKnownParameter provides.
void AlgorithmSolution::setKnownParameters(ParametersSet n_parameters)
{
    m_knownParameters = n_parameters;
}

void AlgorithmSolution::clearKnownParameters()
{
    m_knownParameters.clear();
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getRequiredParameters() const
{
    return m_requiredParameters;
}

int AlgorithmSolution::getRequiredParametersCount() const
{
    return m_requiredParameters.size();
}

void AlgorithmSolution::setRequiredParameters(ParametersSet n_parameters)
{
    m_requiredParameters = n_parameters;
}

void AlgorithmSolution::clearRequiredParameters()
{
    m_requiredParameters.clear();
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getExploredParameters() const
{
    return m_exploredParameters;
}

int AlgorithmSolution::getExploredParametersCount() const
{
    return m_exploredParameters.size();
}

void AlgorithmSolution::setExploredParameters(ParametersSet n_parameters)
{
    m_exploredParameters = n_parameters;
}

void AlgorithmSolution::clearExploredParameters()
{
    m_exploredParameters.clear();
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getCalculatedParameters() const
{
    return m_calculatedParameters;
}

int AlgorithmSolution::getCalculatedParametersCount() const
{
    return m_calculatedParameters.size();
}

void AlgorithmSolution::setCalculatedParameters(ParametersSet n_parameters)
{
    m_calculatedParameters = n_parameters;
}

void AlgorithmSolution::clearCalculatedParameters()
{
    m_calculatedParameters.clear();
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getUsedParameters() const
{
    return m_usedParameters;
}

int AlgorithmSolution::getUsedParametersCount() const
{
    return m_usedParameters.size();
}

// Until the parameters are added again, checkAlgorithmInegrity returns false for an order whose
// rules have live parameters.
void AlgorithmSolution::clearUsedParameters()
{
    m_usedParameters.clear();
}

// The parameters go in one at a time, so when one without a valid value throws, those handled
// before it stay added.
void AlgorithmSolution::addKnownParameters(ParametersSet n_parameters)
{
    for (const ParameterPtr &parameter : qAsConst(n_parameters)) {
        addKnownParameter(parameter);
    }
}

void AlgorithmSolution::addKnownParameters(QHash<ParameterPtr, QVariant> n_parameters)
{
    const QList<ParameterPtr> keys = n_parameters.keys();
    for (const ParameterPtr &parameter : keys) {
        addKnownParameter(parameter, n_parameters.value(parameter));
    }
}

void AlgorithmSolution::addRequiredParameter(ParameterPtr n_parameter)
{
    if (m_requiredParameters.contains(n_parameter)) {
        return;
    }
    n_parameter->m_isRequired = true;
    m_requiredParameters.insert(n_parameter);
}

void AlgorithmSolution::addRequiredParameters(ParametersSet n_parameters)
{
    for (const ParameterPtr &parameter : qAsConst(n_parameters)) {
        addRequiredParameter(parameter);
    }
}

void AlgorithmSolution::addExploredParameter(ParameterPtr n_parameter)
{
    // A parameter that is already known is not recorded as explored, nor is one recorded twice.
    if (m_exploredParameters.contains(n_parameter) || m_knownParameters.contains(n_parameter)) {
        return;
    }
    m_exploredParameters.insert(n_parameter);
    addUsedParameter(n_parameter);
}

void AlgorithmSolution::addCalculatedParameter(ParameterPtr n_parameter)
{
    if (m_calculatedParameters.contains(n_parameter)) {
        return;
    }
    m_calculatedParameters.insert(n_parameter);
    addUsedParameter(n_parameter);
}

void AlgorithmSolution::addUsedParameter(ParameterPtr n_parameter)
{
    m_usedParameters.insert(n_parameter);
}

void AlgorithmSolution::deleteExploredParameter(ParameterPtr n_parameter)
{
    // The flag is cleared only when the parameter really was in the explored set. One that is
    // merely known keeps the flag addKnownParameter gave it.
    if (m_exploredParameters.remove(n_parameter)) {
        n_parameter->m_isExplored = false;
    }
}

void AlgorithmSolution::deleteKnownParameter(ParameterPtr n_parameter)
{
    m_knownParameters.remove(n_parameter);
}

void AlgorithmSolution::deleteRequiredParameter(ParameterPtr n_parameter)
{
    m_requiredParameters.remove(n_parameter);
}

void AlgorithmSolution::appendRule(RulePtr n_rule)
{
    // The same rule may be appended more than once, and each occurrence keeps its own place in the
    // order.
    m_rulesOrder.append(n_rule);
    addUsedParameters(n_rule);
}

QList<AlgorithmSolution::RulePtr> AlgorithmSolution::getRulesOrder() const
{
    return m_rulesOrder;
}

int AlgorithmSolution::getRulesOrderCount() const
{
    return m_rulesOrder.size();
}

bool AlgorithmSolution::isRulesOrderEmpty() const
{
    return m_rulesOrder.isEmpty();
}

void AlgorithmSolution::deleteRuleFromOrder(RulePtr n_rule)
{
    // Only the first occurrence goes, and the rule's parameters stay in the used set.
    m_rulesOrder.removeOne(n_rule);
}

void AlgorithmSolution::deleteRulesFromOrder(const QList<RulePtr> &n_rules)
{
    // Removing the first occurrence of a rule k times removes its first k
    // occurrences, whatever the order of the calls.
    QHash<RulePtr, int> toRemove;
    // Counts how many occurrences of each rule are to go. For the order A, B, A, C, A and the list
    // A, A, C this gives A 2 and C 1, and the pass below keeps B, A.
    for (const RulePtr &rule : n_rules) {
        ++toRemove[rule];
    }
    QList<RulePtr> kept;
    kept.reserve(m_rulesOrder.size());
    for (const RulePtr &rule : qAsConst(m_rulesOrder)) {
        // A lookup with find adds no entry for rules that are not to be removed, as operator[]
        // would.
        auto it = toRemove.find(rule);
        if (it != toRemove.end() && it.value() > 0) {
            --it.value();
            continue;
        }
        kept.append(rule);
    }
    m_rulesOrder = kept;
}

void AlgorithmSolution::clearRuleOrder()
{
    m_rulesOrder.clear();
}

// The rules ahead of the first occurrence of the problem rule, without that rule itself. With the
// order R1, R2, R3 and R2 as the problem, this returns R1 and getRulesAfterFail returns R2, R3.
QList<AlgorithmSolution::RulePtr> AlgorithmSolution::getRulesBeforeFail() const
{
    if (m_problemRule.isNull()) {
        return QList<RulePtr>();
    }
    const int index = m_rulesOrder.indexOf(m_problemRule);
    // A problem rule that is not in the order gives -1, which mid would take as a length meaning
    // everything up to the end.
    if (index < 0) {
        return QList<RulePtr>();
    }
    return m_rulesOrder.mid(0, index);
}

QList<AlgorithmSolution::RulePtr> AlgorithmSolution::getRulesAfterFail() const
{
    if (m_problemRule.isNull()) {
        return QList<RulePtr>();
    }
    const int index = m_rulesOrder.indexOf(m_problemRule);
    if (index < 0) {
        return QList<RulePtr>();
    }
    // Starts at the problem rule itself, so together with getRulesBeforeFail the whole order is
    // covered without overlap.
    return m_rulesOrder.mid(index);
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getCalculatedRequiredParameters() const
{
    // intersect and subtract change the set they are called on, so this query and those below work
    // on a temporary copy and leave the members alone.
    return ParametersSet(m_calculatedParameters).intersect(m_requiredParameters);
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getNotCalculatedRequiredParameters() const
{
    return ParametersSet(m_requiredParameters).subtract(m_calculatedParameters);
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getCalculatedNotRequiredParameters() const
{
    return ParametersSet(m_calculatedParameters).subtract(m_requiredParameters);
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getRequiredExploredParameters() const
{
    return ParametersSet(m_requiredParameters).intersect(m_exploredParameters);
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getRequiredNotExploredParameters() const
{
    return ParametersSet(m_requiredParameters).subtract(m_exploredParameters);
}

AlgorithmSolution::ParametersSet AlgorithmSolution::getNotRequiredExploredParameters() const
{
    return ParametersSet(m_exploredParameters).subtract(m_requiredParameters);
}

// True when something is required and every live parameter of the ordered rules is in the used
// set. With required parameters but no rules it is also true, as there is nothing to contradict
// it.
bool AlgorithmSolution::checkAlgorithmInegrity() const
{
    if (m_requiredParameters.isEmpty()) {
        return false;
    }
    bool allUsed = true;
    const auto checkUsed = [this, &allUsed](const QString &, const ParameterPtr &n_parameter) {
        // Once one parameter is missing the result stays false, and the remaining lookups for that
        // rule are skipped.
        allUsed = allUsed && m_usedParameters.contains(n_parameter);
    };
    for (const RulePtr &rule : m_rulesOrder) {
        rule->forEachLiveInputParameter(checkUsed);
        rule->forEachLiveOutputParameter(checkUsed);
        if (!allUsed) {
            return false;
        }
    }
    return true;
}

// Brings the object back to its freshly constructed state for another calculation. Values and
// flags written to parameter objects held elsewhere are not undone.
void AlgorithmSolution::resetSolution()
{
    m_problemConstraint.clear();
    m_problemRule.clear();
    m_exploredParameters.clear();
    m_requiredParameters.clear();
    m_knownParameters.clear();
    m_calculatedParameters.clear();
    m_usedParameters.clear();
    m_rulesOrder.clear();
    m_status = STATUS_NOT_CALCULATED;
}
