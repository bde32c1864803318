/*
 * Plans which rules lead from the known to the required parameters, then runs them. search checks
 * its input, may add default values and test early constraints, and lets baseSearch spread from
 * the known parameters, leaving parent pointers in the objects it reaches. assembleChain follows
 * those pointers back from the explored parameters, merges the walks into one order and files the
 * constraints of the rules. calculate runs that order until a rule or constraint fails. Explored
 * marks live in the elements themselves, so a rule marked by an earlier search is skipped until
 * its mark is cleared.
 */
#include "StaticAlgorithm.h"

#include "BadValueFromRule.h"
#include "ConstraintModel.h"
#include "InconsistencyDataExceptionSelko.h"
#include "LoopExceptionSelko.h"
#include "LunorLogging.h"
#include "NoKnownParametersExceptionSelko.h"
#include "NoRequiredParametersExceptionSelko.h"
#include "ParameterModel.h"
#include "RuleModel.h"
#include "sharedcast.h"

#include <QDebug>

namespace {

QSharedPointer<RuleModel> parentRuleOf(const QSharedPointer<ParameterModel> &n_parameter)
{
    // The parent is held as a weak pointer, so it is turned into a strong one before use; a parent
    // that no longer exists comes back null.
    return sharedcast::toModel<RuleModel>(n_parameter->m_BFSParent.toStrongRef());
}

QSharedPointer<ParameterModel> parentParameterOf(const QSharedPointer<RuleModel> &n_rule)
{
    return sharedcast::toModel<ParameterModel>(n_rule->m_BFSParent.toStrongRef());
}

} // namespace

StaticAlgorithm::StaticAlgorithm(bool n_useDefaultValues, bool n_useConstraints)
    : BaseAlgorithm(n_useDefaultValues, n_useConstraints)
{
}

StaticAlgorithm::StaticAlgorithm(
    const BaseClassCommonData &n_classData, bool n_useDefaultValues, bool n_useConstraints)
    : BaseAlgorithm(n_classData,
        QSharedPointer<BaseAlgorithmData>::create(n_useDefaultValues, n_useConstraints))
{
}

StaticAlgorithm::StaticAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData)
    : BaseAlgorithm(n_algorithmData)
{
}

StaticAlgorithm::~StaticAlgorithm()
{
    m_parametersWithDefValues.clear();
    m_noRule.clear();
    m_visitedObjects.clear();
}

BaseAlgorithm::SelkoSearchType StaticAlgorithm::getAlgorithmType() const
{
    return SEARCH_STATIC;
}

void StaticAlgorithm::search()
{
    // Counted before any default value is added: defaults never make up for
    // an empty known set.
    if (m_algorithmSolution->getKnownParametersCount() <= 0) {
        throw NoKnownParametersExceptionSelko(
            "StaticAlgorithm", "search()", QSharedPointer<ExceptionSelko>());
    }
    if (m_algorithmSolution->getRequiredParametersCount() <= 0) {
        throw NoRequiredParametersExceptionSelko(
            "StaticAlgorithm", "search()", QSharedPointer<ExceptionSelko>());
    }
    // Defaults come before the constraints, so that parameters known only by their default are in
    // the known set when its constraints are filed.
    if (m_useDefaultValues) {
        setParametersDefaultValuesAsKnown();
    }
    if (m_useConstraints) {
        addKnownParametersConstraints();
        if (!checkConstraints(m_noRule)) {
            // No plan is built in this case. checkConstraints has already set the status, and
            // calculate reads it to return false.
            return;
        }
    }
    baseSearch();
    // The first plan starts from nothing: no rule is placed and no parameter is resolved yet.
    assembleChain(QSet<RulePtr>(), QSet<ParameterPtr>(), { "StaticAlgorithm", "search()" });
}

bool StaticAlgorithm::calculate()
{
    search();
    if (!m_algorithmSolution->checkAlgorithmInegrity()) {
        throw InconsistencyDataExceptionSelko(
            "StaticAlgorithm", "checkAlgorithmInegrity()", QSharedPointer<ExceptionSelko>());
    }
    if (m_algorithmSolution->getSolutionStatus() == AlgorithmSolution::STATUS_CONSTRAINT_FAILED) {
        return false;
    }
    const QList<RulePtr> rulesOrder = m_algorithmSolution->getRulesOrder();
    for (const RulePtr &rule : rulesOrder) {
        try {
            rule->calculate();
            // Throws BadValueFromRule when an output has no value; the handler below turns that
            // into a recorded failure.
            addExploredParametersFromRule(rule);
            if (m_useConstraints && !checkConstraints(rule)) {
                return true;
            }
        } catch (const BadValueFromRule &) {
            // The exception stops here: the caller learns of the failure from the status and the
            // problem rule, while the return value stays true.
            m_algorithmSolution->setSolutionStatus(AlgorithmSolution::STATUS_RULE_FAILED);
            m_algorithmSolution->setProblemRule(rule);
            return true;
        }
    }
    m_algorithmSolution->setSolutionStatus(AlgorithmSolution::STATUS_SOLVED);
    return true;
}

void StaticAlgorithm::resetAlgorithm()
{
    m_searchQueue.clear();
    m_algorithmSolution->resetSolution();
    m_constraintsToCheck.clear();
    BaseClassCommonData::reset();
}

void StaticAlgorithm::addExploredParametersFromRule(QSharedPointer<RuleModel> n_rule)
{
    n_rule->forEachLiveOutputParameter([this, &n_rule](const QString &, const ParameterPtr &n_output) {
        // The first empty output ends the pass, but outputs visited before it are already in the
        // calculated set and stay there.
        if (!hasValue(n_output)) {
            throw BadValueFromRule(n_rule->getId(), n_output->getId(), n_output->getValue(),
                "StaticAlgorithm", "addExploredParametersFromRule(RuleModel::RuleModelPtr n_rule)",
                QSharedPointer<ExceptionSelko>());
        }
        m_algorithmSolution->addCalculatedParameter(n_output);
    });
}

void StaticAlgorithm::baseSearch()
{
    m_searchQueue.clear();
    QSet<ParameterPtr> known = m_algorithmSolution->getKnownParameters();
    QSet<ParameterPtr> required = m_algorithmSolution->getRequiredParameters();
    baseSearch(known, required);
}

void StaticAlgorithm::baseSearch(QSet<QSharedPointer<ParameterModel>> &n_knownParameters,
    QSet<QSharedPointer<ParameterModel>> &n_requiredParameters)
{
    // Both sets are copied, so the caller's sets stay unchanged even though they arrive by
    // non-const reference.
    const QSet<ParameterPtr> known = n_knownParameters;
    QSet<ParameterPtr> wanted = n_requiredParameters;
    for (const ParameterPtr &parameter : known) {
        m_searchQueue.append(parameter);
    }
    // Taking from the front and appending at the back makes the search breadth-first. It stops
    // once nothing is wanted; if a required parameter cannot be reached, it runs until the queue
    // is empty. That point is reached because a rule is explored at most once, which limits how
    // often parameters are queued.
    while (!m_searchQueue.isEmpty() && !wanted.isEmpty()) {
        const SearchObjectPtr object = m_searchQueue.takeFirst();
        // Recorded even if the object turns out not to be usable yet, so that RuntimeAlgorithm can
        // later reset what the search handled.
        m_visitedObjects.insert(object);
        switch (object->getSelkoObjectType()) {
        case OBJECT_RULE: {
            const RulePtr rule = object.dynamicCast<RuleModel>();
            Q_ASSERT(rule);
            // Q_ASSERT does nothing in a release build, so this test is what keeps a failed cast
            // from being used there.
            if (rule) {
                exploreRuleFromQueue(rule);
            }
            break;
        }
        case OBJECT_PARAMETER: {
            const ParameterPtr parameter = object.dynamicCast<ParameterModel>();
            Q_ASSERT(parameter);
            if (parameter && isParameterTaken(parameter, known)) {
                takeParameter(parameter, wanted);
            }
            break;
        }
        default:
            warnUnexpectedObject();
            break;
        }
    }
}

void StaticAlgorithm::exploreRuleFromQueue(const RulePtr &n_rule)
{
    // A rule that is explored already passed canBeExplored, so asking first
    // whether it is explored spares a scan of its inputs on every later visit.
    if (n_rule->m_isExplored || !n_rule->canBeExplored()) {
        return;
    }
    n_rule->m_isExplored = true;
    n_rule->forEachLiveOutputParameter([this, &n_rule](const QString &, const ParameterPtr &n_output) {
        if (!n_output->m_isExplored) {
            m_searchQueue.append(n_output);
        }
        // The parent is set even for an output that is not queued again, so the walk back follows
        // the rule that reached the output last.
        n_output->setBFSParent(n_rule);
    });
}

// Lets a parameter through if it is unexplored and an explored rule produces it, or if it is one
// of the starting parameters. This makes repeated queue entries harmless: when two rules put the
// same output in the queue before it is visited, the first entry is taken and marks it explored,
// and the second is refused unless the parameter is a starting one.
bool StaticAlgorithm::isParameterTaken(
    const ParameterPtr &n_parameter, const QSet<ParameterPtr> &n_knownParameters) const
{
    if (!n_parameter->m_isExplored) {
        bool producedByExplored = false;
        n_parameter->forEachInputRule([&producedByExplored](const RulePtr &n_rule) {
            producedByExplored = producedByExplored || (n_rule && n_rule->m_isExplored);
        });
        if (producedByExplored) {
            return true;
        }
    }
    return n_knownParameters.contains(n_parameter);
}

void StaticAlgorithm::takeParameter(const ParameterPtr &n_parameter, QSet<ParameterPtr> &n_wanted)
{
    n_parameter->m_isExplored = true;
    // The wanted set shrinks only here, so the m_isRequired mark has to agree with the required
    // set; without the mark a reached parameter stays wanted and the search runs on.
    if (n_parameter->m_isRequired) {
        m_algorithmSolution->addExploredParameter(n_parameter);
        n_wanted.remove(n_parameter);
    }
    n_parameter->forEachOutputRule([this, &n_parameter](const RulePtr &n_rule) {
        if (n_rule) {
            // A rule with three inputs can be queued three times, once for each input taken.
            // Visits made before canBeExplored accepts the rule have no effect.
            m_searchQueue.append(n_rule);
            // The input taken last becomes the parent. The walk back goes on through that one and
            // lists the other inputs for separate planning.
            n_rule->setBFSParent(n_parameter);
        }
    });
}

void StaticAlgorithm::gatherParametersWithDefValues()
{
    const QHash<QString, ParameterPtr> parameters = getParametersHash();
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        if (it.value()->hasDefaultValue()) {
            m_parametersWithDefValues.append(it.value());
        }
    }
}

void StaticAlgorithm::setAllParametersValueToDefaultExceptIncomming()
{
    gatherParametersWithDefValues();
    const QSet<ParameterPtr> known = m_algorithmSolution->getKnownParameters();
    for (const ParameterPtr &parameter : qAsConst(m_parametersWithDefValues)) {
        // A value supplied for the run takes precedence, so the default is not written over a
        // parameter that is already known.
        if (!known.contains(parameter)) {
            parameter->setDefaultValueToValue();
        }
    }
}

void StaticAlgorithm::setParametersDefaultValuesAsKnown()
{
    setAllParametersValueToDefaultExceptIncomming();
    // The list also holds parameters that were known before; adding them again changes nothing in
    // a set, and their values were left alone above.
    for (const ParameterPtr &parameter : qAsConst(m_parametersWithDefValues)) {
        m_algorithmSolution->addKnownParameter(parameter);
    }
}

// Follows parent pointers back from one parameter and puts the rules found at the front, so the
// list ends up in running order. If P3 was reached from P2 through R2, and P2 from P1 through R1,
// the walk prepends R2, then R1, and stops at P1, which has no parent: the result is R1, R2.
// Inputs that are neither known nor the parent are noted under their rule for the caller to plan.
void StaticAlgorithm::createAlgoritmForOneReqPar(QList<QSharedPointer<RuleModel>> &n_rulesOrder,
    QMultiHash<QSharedPointer<RuleModel>, QSharedPointer<ParameterModel>>
        &n_additionalReqParametersPlaceInsert,
    QSharedPointer<ParameterModel> n_currentObject)
{
    // A rule costs two steps and the end of the walk one more. With 2 rules the limit is 8, while
    // a walk that meets both once takes 5 steps, so going over the limit means the parents lead
    // round in a loop.
    const qint64 limit = 4 * qint64(getRulesCount());
    const QSet<ParameterPtr> known = m_algorithmSolution->getKnownParameters();
    // The walk alternates parameter, rule, parameter: one of the two is current.
    ParameterPtr currentParameter = n_currentObject;
    RulePtr currentRule;
    qint64 steps = 0;
    for (;;) {
        if (currentRule) {
            n_rulesOrder.prepend(currentRule);
            const ParameterPtr parent = parentParameterOf(currentRule);
            currentRule->forEachLiveInputParameter([&](const QString &, const ParameterPtr &n_input) {
                // The parent is left out because this walk goes on to it anyway.
                if (!known.contains(n_input) && n_input != parent) {
                    n_additionalReqParametersPlaceInsert.insert(currentRule, n_input);
                }
            });
            currentParameter = parent;
            currentRule.clear();
        } else if (currentParameter) {
            currentRule = parentRuleOf(currentParameter);
            currentParameter.clear();
        }
        ++steps;
        if (steps > limit) {
            throw LoopExceptionSelko(steps, limit, "StaticAlgorithm",
                "createAlgoritmForOneReqPar(QList<RuleModel::RuleModelPtr>& "
                "n_rulesOrder,QMultiHash<RuleModel::RuleModelPtr , "
                "ParameterModel::ParameterModelPtr> "
                "&n_additionalReqParametersPlaceInsert,ParameterModel::ParameterModelPtr "
                "n_currentObject)",
                QSharedPointer<ExceptionSelko>());
        }
        if (!currentRule && !currentParameter) {
            return;
        }
    }
}

// Merges the walks for the explored parameters into one order. A work item names a parameter and
// the place in the chain before which its rules go. When a rule is placed, its remaining inputs
// become new work items with that rule as their place, so the rules that produce them land ahead
// of it. Both sets are taken by value because they grow as rules are placed.
void StaticAlgorithm::assembleChain(QSet<RulePtr> n_placedRules,
    QSet<ParameterPtr> n_resolvedParameters, const ChainLimitTexts &n_limitTexts)
{
    // A std::list keeps its iterators valid while elements are inserted, which the stored places
    // depend on; a container that moves its elements would break them.
    typedef std::list<RulePtr> Chain;
    struct WorkItem
    {
        ParameterPtr parameter;
        // The rules found for the parameter go right before this one; the
        // chain's end stays valid while rules are inserted.
        Chain::iterator place;
    };

    const qint64 limit = 4 * qint64(getRulesCount());
    qint64 steps = 0;
    Chain chain;
    std::list<WorkItem> workList;
    const QSet<ParameterPtr> explored = m_algorithmSolution->getExploredParameters();
    for (const ParameterPtr &parameter : explored) {
        // No rule is waiting for these parameters, so their rules go at the end of the chain.
        workList.push_back({ parameter, chain.end() });
    }

    for (auto current = workList.begin(); current != workList.end(); ++current) {
        // Either the caller passed the parameter as resolved, or a rule already placed outputs it,
        // so no walk is needed.
        if (n_resolvedParameters.contains(current->parameter)) {
            continue;
        }
        QList<RulePtr> walk;
        QMultiHash<RulePtr, ParameterPtr> extraInputs;
        createAlgoritmForOneReqPar(walk, extraInputs, current->parameter);
        // Fixed before anything is inserted, so the new items follow the current one in sequence
        // and are handled before those already waiting. With P1 and P2 in the list and P1 needing
        // X and Y, the list becomes P1, X, Y, P2.
        const auto insertionPoint = std::next(current);
        for (const RulePtr &rule : qAsConst(walk)) {
            if (n_placedRules.contains(rule)) {
                // A placed rule keeps its position, and its other inputs are not planned a second
                // time.
                extraInputs.remove(rule);
                continue;
            }
            // All live outputs count as resolved as soon as the rule is placed, so a later item
            // for another output of the same rule is skipped.
            rule->forEachLiveOutputParameter(
                [&n_resolvedParameters](const QString &, const ParameterPtr &n_output) {
                    n_resolvedParameters.insert(n_output);
                });
            // Each rule of the walk goes in front of the same place, which keeps their sequence:
            // R1 and R2 inserted before R5 give R1, R2, R5.
            const Chain::iterator position = chain.insert(current->place, rule);
            const QList<ParameterPtr> needed = extraInputs.values(rule);
            for (const ParameterPtr &parameter : needed) {
                workList.insert(insertionPoint, { parameter, position });
            }
            extraInputs.remove(rule);
            n_placedRules.insert(rule);
        }
        // Only parameters that needed a walk are counted, as resolved ones have left through
        // continue. With 5 rules the limit is 20, and the 21st walk throws.
        ++steps;
        if (steps > limit) {
            throw LoopExceptionSelko(steps, limit, n_limitTexts.className, n_limitTexts.methodName,
                QSharedPointer<ExceptionSelko>());
        }
    }

    // The solution is written only after the chain is complete, so a LoopExceptionSelko thrown
    // above leaves the recorded order as it was.
    for (const RulePtr &rule : chain) {
        m_algorithmSolution->appendRule(rule);
        if (m_useConstraints) {
            addRuleConstraints(rule);
        }
    }
}

bool StaticAlgorithm::hasValue(const ParameterPtr &n_parameter)
{
    // Only an invalid QVariant or a null parameter counts as having no value; a valid variant
    // holding zero or an empty text does count as a value.
    return n_parameter && n_parameter->getValue().isValid();
}

void StaticAlgorithm::warnUnexpectedObject()
{
    // Only logs: the caller's loop carries on with the next object.
    qCWarning(lcRuns) << "Ошибка при поиске в ширину, не должно быть";
}

void StaticAlgorithm::addParameterConstraint(
    QSharedPointer<ParameterModel> n_parameter, QSharedPointer<RuleModel> n_rule)
{
    const QList<ConstraintPtr> constraints = n_parameter->getConstraints();
    for (const ConstraintPtr &constraint : constraints) {
        // A constraint refused here is not filed under this rule. It gets another chance when this
        // method is called for another parameter that lists it.
        if (constraint && constraint->canBeExplored()) {
            m_constraintsToCheck.insert(n_rule, constraint);
        }
    }
}

void StaticAlgorithm::addKnownParametersConstraints()
{
    const QSet<ParameterPtr> known = m_algorithmSolution->getKnownParameters();
    for (const ParameterPtr &parameter : known) {
        addParameterConstraint(parameter, m_noRule);
    }
}

void StaticAlgorithm::addRuleConstraints(QSharedPointer<RuleModel> n_rule)
{
    n_rule->forEachLiveOutputParameter([this, &n_rule](const QString &, const ParameterPtr &n_output) {
        // Filing under the producing rule makes calculate check the constraint right after that
        // rule has run.
        addParameterConstraint(n_output, n_rule);
    });
}

bool StaticAlgorithm::checkConstraints(QSharedPointer<RuleModel> n_rule)
{
    // values() gives the constraint filed last first.
    const QList<ConstraintPtr> constraints = m_constraintsToCheck.values(n_rule);
    for (const ConstraintPtr &constraint : constraints) {
        const QHash<QString, ParameterPtr> inputs = constraint->getInputParameters();
        // Stays true for a constraint without inputs, which is therefore calculated.
        bool inputsHaveValues = true;
        for (auto it = inputs.constBegin(); it != inputs.constEnd(); ++it) {
            if (!hasValue(it.value())) {
                inputsHaveValues = false;
                break;
            }
        }
        if (!inputsHaveValues) {
            // A missing input value means the constraint is skipped, not failed, and the check
            // moves on to the next one.
            continue;
        }
        if (!constraint->calculate()) {
            // The first failure ends the check, so the solution names that one constraint and
            // those after it are not calculated.
            m_algorithmSolution->setSolutionStatus(AlgorithmSolution::STATUS_CONSTRAINT_FAILED);
            m_algorithmSolution->setProblemConstraint(constraint);
            return false;
        }
    }
    return true;
}
