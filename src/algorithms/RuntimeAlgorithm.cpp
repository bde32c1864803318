/*
 * Runs a plan rule by rule and repairs it when a rule leaves an output empty. calculate starts
 * with the inherited search, then after a rule has run it records the outputs that have values and
 * looks for empty ones. On a gap, clearAlgorithmAfterRule drops the later rules and resets what is
 * not kept, and additionalSearch plans a new tail through the inherited baseSearch and
 * assembleChain. The cut has to come first, because the search passes over a rule that is still
 * marked as explored.
 */
#include "RuntimeAlgorithm.h"

#include "InconsistencyDataExceptionSelko.h"
#include "ParameterModel.h"
#include "RuleModel.h"

RuntimeAlgorithm::RuntimeAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData)
    : StaticAlgorithm(n_algorithmData)
{
}

RuntimeAlgorithm::RuntimeAlgorithm(bool n_useDefaultValues, bool n_useConstraints)
    : StaticAlgorithm(n_useDefaultValues, n_useConstraints)
{
}

RuntimeAlgorithm::RuntimeAlgorithm(
    const BaseClassCommonData &n_classData, bool n_useDefaultValues, bool n_useConstraints)
    : StaticAlgorithm(n_classData, n_useDefaultValues, n_useConstraints)
{
}

RuntimeAlgorithm::~RuntimeAlgorithm() { }

BaseAlgorithm::SelkoSearchType RuntimeAlgorithm::getAlgorithmType() const
{
    return SEARCH_RUNTIME;
}

bool RuntimeAlgorithm::calculate()
{
    search();
    if (!m_algorithmSolution->checkAlgorithmInegrity()) {
        throw InconsistencyDataExceptionSelko(
            "RuntimeAlgorithm", "calculate()", QSharedPointer<ExceptionSelko>());
    }
    if (m_algorithmSolution->getSolutionStatus() == AlgorithmSolution::STATUS_CONSTRAINT_FAILED) {
        return false;
    }
    QList<RulePtr> workingOrder = m_algorithmSolution->getRulesOrder();
    const bool useConstraints = m_useConstraints;
    // The bound is read on every pass: rules appended by a re-search run in turn.
    for (int position = 0; position < workingOrder.size(); ++position) {
        const RulePtr rule = workingOrder.at(position);
        rule->calculate();
        // Has to run before the cut below, which keeps an output only if it is already in the
        // calculated set.
        addExploredParametersFromRule(rule);
        if (!checkRuleOutputs(rule)) {
            clearAlgorithmAfterRule(rule, workingOrder);
            additionalSearch();
            // The position stays valid, since the cut replaces only what follows the current rule.
            // With rules R1, R2, R3, R4 and a gap after R2 at position 1, R3 and R4 go, and the
            // next pass takes the first newly appended rule at position 2.
            workingOrder = m_algorithmSolution->getRulesOrder();
        }
        if (useConstraints && !checkConstraints(rule)) {
            return true;
        }
    }
    m_algorithmSolution->setSolutionStatus(AlgorithmSolution::STATUS_SOLVED);
    return true;
}

void RuntimeAlgorithm::addExploredParametersFromRule(QSharedPointer<RuleModel> n_rule)
{
    // An output without a value is passed over here instead of raising BadValueFromRule as in the
    // static version; checkRuleOutputs deals with it next.
    n_rule->forEachLiveOutputParameter([this](const QString &, const ParameterPtr &n_output) {
        if (hasValue(n_output)) {
            m_algorithmSolution->addCalculatedParameter(n_output);
        }
    });
}

bool RuntimeAlgorithm::checkRuleOutputs(QSharedPointer<RuleModel> n_rule)
{
    bool allHaveValues = true;
    n_rule->forEachLiveOutputParameter(
        [this, &allHaveValues](const QString &, const ParameterPtr &n_output) {
            if (!hasValue(n_output)) {
                // Taken out of the explored set so that the next assembleChain plans for it only
                // if the new search reaches it again. The scan goes on after the first gap, so
                // other empty outputs are dropped too.
                m_algorithmSolution->deleteExploredParameter(n_output);
                allHaveValues = false;
            }
        });
    return allHaveValues;
}

void RuntimeAlgorithm::clearAlgorithmAfterRule(
    QSharedPointer<RuleModel> n_failedRule, QList<QSharedPointer<RuleModel>> &n_rulesOrder)
{
    // For a rule that is not in the list this is -1: the loop below then keeps nothing, and the
    // whole order is removed.
    const int failedIndex = n_rulesOrder.indexOf(n_failedRule);
    const QSet<ParameterPtr> calculated = m_algorithmSolution->getCalculatedParameters();
    const QSet<ParameterPtr> known = m_algorithmSolution->getKnownParameters();
    QSet<ParameterPtr> keptParameters;
    QSet<SearchObjectPtr> keptObjects;

    for (int position = 0; position <= failedIndex; ++position) {
        const RulePtr &rule = n_rulesOrder.at(position);
        const QHash<QString, ParameterPtr> outputs = rule->getOutputParameters();
        for (auto it = outputs.constBegin(); it != outputs.constEnd(); ++it) {
            if (hasValue(it.value()) && calculated.contains(it.value())) {
                keptParameters.insert(it.value());
                keptObjects.insert(it.value());
            }
        }
        keptObjects.insert(rule);
    }
    m_algorithmSolution->deleteRulesFromOrder(n_rulesOrder.mid(failedIndex + 1));
    keptObjects.insert(n_failedRule);

    // What remains in m_visitedObjects after this loop gets reset, so kept rules and outputs must
    // leave the set first or they would lose their results.
    for (const SearchObjectPtr &object : qAsConst(keptObjects)) {
        m_visitedObjects.remove(object);
    }
    for (const SearchObjectPtr &object : qAsConst(m_visitedObjects)) {
        switch (object->getSelkoObjectType()) {
        case OBJECT_RULE: {
            const RulePtr rule = object.dynamicCast<RuleModel>();
            Q_ASSERT(rule);
            if (rule) {
                rule->reset();
            }
            break;
        }
        case OBJECT_PARAMETER: {
            const ParameterPtr parameter = object.dynamicCast<ParameterModel>();
            Q_ASSERT(parameter);
            // Known parameters are the starting points of the next search, so their values have to
            // survive the cut.
            if (parameter && !known.contains(parameter)) {
                parameter->reset();
            }
            break;
        }
        default:
            warnUnexpectedObject();
            break;
        }
    }
    m_algorithmSolution->setCalculatedParameters(keptParameters);
}

void RuntimeAlgorithm::additionalBaseSearch()
{
    QSet<ParameterPtr> seeds = m_algorithmSolution->getKnownParameters();
    // Calculated parameters join the known ones as starting points, so the new search can build on
    // the results of rules that already ran.
    seeds.unite(m_algorithmSolution->getCalculatedParameters());
    QSet<ParameterPtr> wanted = m_algorithmSolution->getRequiredParameters();
    // The previous search may have stopped with entries still queued, because it ends as soon as
    // nothing is wanted any more. This overload of baseSearch does not clear them itself.
    m_searchQueue.clear();
    baseSearch(seeds, wanted);
}

void RuntimeAlgorithm::additionalSearch()
{
    const QList<RulePtr> rulesOrder = m_algorithmSolution->getRulesOrder();
    QSet<RulePtr> placedRules;
    placedRules.reserve(rulesOrder.size());
    for (const RulePtr &rule : rulesOrder) {
        placedRules.insert(rule);
    }
    const QSet<ParameterPtr> resolvedParameters = m_algorithmSolution->getCalculatedParameters();
    additionalBaseSearch();
    // Rules still in the order count as placed and calculated parameters as resolved, so only new
    // rules are appended behind them.
    assembleChain(placedRules, resolvedParameters, { "RuntimeAlgorithm", "additionalSearch()" });
}
