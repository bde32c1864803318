/*
 * Runs the static and runtime algorithms on small models and checks the planned rule order, the
 * computed values and the final status. A test builds a model, installs a fresh algorithm, names
 * known and required parameters by id, calls calculate() and reads the solution. Both kinds plan a
 * chain of rules from known to wanted parameters and then execute it. They differ when a rule
 * leaves its output without value: the static one stops there, while the runtime one cuts the
 * chain and searches again. Constraints, script errors, broken links and cycles each end a run in
 * their own way.
 */
#include "InferenceModelBuilder.h"

#include "BaseAlgorithmData.h"
#include "CalculationExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "LoopExceptionSelko.h"
#include "NoKnownParametersExceptionSelko.h"
#include "NoRequiredParametersExceptionSelko.h"
#include "RuntimeAlgorithm.h"
#include "StaticAlgorithm.h"
#include "ValuesTypesMismatchExceptionSelko.h"

#include <QtTest>

namespace {

typedef QSharedPointer<ParameterModel> ParameterPtr;
typedef QSharedPointer<RuleModel> RulePtr;

// Keeps the list order, since the order of the rules is what the tests compare.
QStringList ids(const QList<RulePtr> &n_rules)
{
    QStringList result;
    for (const RulePtr &rule : n_rules) {
        result << rule->getId();
    }
    return result;
}

// A QSet has no fixed iteration order, so the ids are sorted to make them comparable with a
// literal list.
QStringList sortedIds(const QSet<ParameterPtr> &n_parameters)
{
    QStringList result;
    for (const ParameterPtr &parameter : n_parameters) {
        result << parameter->getId();
    }
    result.sort();
    return result;
}

// Installs an algorithm the way the test area does: a new one per run, on a
// class whose run-time state was reset first.
QSharedPointer<BaseAlgorithm> install(const InferenceModelBuilder &n_model,
    BaseAlgorithm::SelkoSearchType n_kind, bool n_useDefaultValues = false,
    bool n_useConstraints = true)
{
    // Lets one model serve several runs, because values and flags left by the previous run would
    // otherwise count in the next.
    n_model.modelClass()->reset();
    n_model.modelClass()->setSearchAlgorithm(
        n_kind, QSharedPointer<BaseAlgorithmData>::create(true, true));
    const auto algorithm = n_model.modelClass()->getSearchAlgorithm();
    // The switches are set on the algorithm and not in its record, which was made with both on.
    // The two can therefore differ.
    algorithm->setUseDefaultValues(n_useDefaultValues);
    algorithm->setUseConstraints(n_useConstraints);
    return algorithm;
}

// A is known, D is wanted: R1 gives B, R3 gives C, R2 needs both.
void buildDiamond(InferenceModelBuilder &n_model, bool n_r1ListedFirst)
{
    n_model.addParameter("A");
    // The order of adding fixes the order in which A lists its consumers, and that in turn decides
    // which of the two rules comes first in the planned chain.
    if (n_r1ListedFirst) {
        n_model.addRule("R1", { "A" }, { "B" }, "B = A + 1;");
        n_model.addRule("R3", { "A" }, { "C" }, "C = A * 2;");
    } else {
        n_model.addRule("R3", { "A" }, { "C" }, "C = A * 2;");
        n_model.addRule("R1", { "A" }, { "B" }, "B = A + 1;");
    }
    // With A = 1 this gives B = 2, C = 2 and D = 4, the value several tests expect.
    n_model.addRule("R2", { "B", "C" }, { "D" }, "D = B + C;");
}

// Chains of two-input rules R1..Rn, every rule needed for the last output, which is n + 1.
enum class ChainShape { ConstantInput, TwoOutputs, Lagged };

// The known inputs of the chain and its last output.
QPair<QStringList, QString> buildChain(
    InferenceModelBuilder &n_model, ChainShape n_shape, int n_rules)
{
    const auto name = [](const char *n_prefix, int n_index) {
        return QLatin1String(n_prefix) + QString::number(n_index);
    };
    for (int i = 1; i <= n_rules; ++i) {
        const QString rule = name("R", i);
        switch (n_shape) {
        case ChainShape::ConstantInput:
            // With P0 and K both 1, each rule adds 1, so P1 is 2 and P90 is 91.
            n_model.addRule(rule, { name("P", i - 1), "K" }, { name("P", i) },
                QString("%1 = %2 + K;").arg(name("P", i), name("P", i - 1)));
            break;
        case ChainShape::TwoOutputs:
            // B is passed on unchanged and stays 1, so A grows by 1 per rule and A90 is 91. Both
            // inputs of a rule come from the same earlier rule.
            n_model.addRule(rule, { name("A", i - 1), name("B", i - 1) },
                { name("A", i), name("B", i) },
                QString("%1 = %3 + %4; %2 = %4;")
                    .arg(name("A", i), name("B", i), name("A", i - 1), name("B", i - 1)));
            break;
        case ChainShape::Lagged:
            // Starting from X0 = X1 = 1 this gives X2 = 2, X3 = 3 and so on. The maximum keeps the
            // growth at 1 per rule, where a sum of both inputs would grow like the Fibonacci
            // numbers.
            n_model.addRule(rule, { name("X", i), name("X", i - 1) }, { name("X", i + 1) },
                QString("%1 = Math.max(%2, %3) + 1;")
                    .arg(name("X", i + 1), name("X", i), name("X", i - 1)));
            break;
        }
    }
    if (n_shape == ChainShape::ConstantInput)
        return { { "P0", "K" }, name("P", n_rules) };
    if (n_shape == ChainShape::TwoOutputs)
        return { { "A0", "B0" }, name("A", n_rules) };
    // Rule i writes X with index i + 1, so the last output lies one beyond the number of rules.
    return { { "X0", "X1" }, name("X", n_rules + 1) };
}

} // namespace

class tst_Inference : public QObject
{
    Q_OBJECT

private slots:
    void chainFollowsSearchParents_data();
    void chainFollowsSearchParents();
    void searchRefusesMissingInputs();
    void oneRuleForTwoWantedOutputs();
    void chainOfTwoInputRules_data();
    void chainOfTwoInputRules();
    void emptyChain_data();
    void emptyChain();
    void defaultValuesCountAsKnown();
    void staticRunStopsAtRuleWithoutValue();
    void runtimeRunSearchesAgain();
    void runtimeRunWithoutAlternative();
    void wantedOutputOfFailedRuleIsNotSearchedAgain();
    void runtimeSearchesAgainBeforeCheckingConstraints();
    void scriptErrorEndsRun();
    void expiredOutputLinkIsPassedOver();
    void constraintBeforeSearch();
    void constraintAfterRule();
    void constraintOverUnreachedParameterIsNotChecked();
    void walkAlongCycleHitsStepLimit();
    void secondRunAppendsChain();
    void resetAlgorithmClearsRun();
    void inputsById();
};

void tst_Inference::chainFollowsSearchParents_data()
{
    QTest::addColumn<bool>("r1ListedFirst");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("chain");

    // The rule that A lists last comes first in the chain. R2 is at the end in each row, because
    // it needs the outputs of both others.
    QTest::newRow("R1 before R3, static")
        << true << int(BaseAlgorithm::SEARCH_STATIC) << QStringList { "R3", "R1", "R2" };
    QTest::newRow("R1 before R3, runtime")
        << true << int(BaseAlgorithm::SEARCH_RUNTIME) << QStringList { "R3", "R1", "R2" };
    QTest::newRow("R3 before R1, static")
        << false << int(BaseAlgorithm::SEARCH_STATIC) << QStringList { "R1", "R3", "R2" };
}

void tst_Inference::chainFollowsSearchParents()
{
    QFETCH(bool, r1ListedFirst);
    QFETCH(int, kind);
    QFETCH(QStringList, chain);

    InferenceModelBuilder model;
    buildDiamond(model, r1ListedFirst);
    const auto algorithm = install(model, BaseAlgorithm::SelkoSearchType(kind));
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");

    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    QCOMPARE(ids(solution->getRulesOrder()), chain);
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    QCOMPARE(model.parameter("D")->getValue().toDouble(), 4.0);
    // Only the wanted D is reported as explored, although B and C were computed on the way and
    // appear among the calculated and used parameters.
    QCOMPARE(sortedIds(solution->getExploredParameters()), QStringList { "D" });
    QCOMPARE(sortedIds(solution->getCalculatedParameters()), (QStringList { "B", "C", "D" }));
    QCOMPARE(sortedIds(solution->getUsedParameters()), (QStringList { "A", "B", "C", "D" }));
    QVERIFY(solution->isProblemRuleNull());
}

void tst_Inference::chainOfTwoInputRules_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("previous output and a constant") << int(ChainShape::ConstantInput);
    QTest::newRow("both outputs of the previous rule") << int(ChainShape::TwoOutputs);
    QTest::newRow("outputs of the two rules before") << int(ChainShape::Lagged);
}

// Long enough for the derivations' rule sets to be shared and united many times over.
void tst_Inference::chainOfTwoInputRules()
{
    QFETCH(int, shape);
    // With 90 rules the last value is 91 in each of the three shapes, small enough to be exact in
    // a double.
    const int rules = 90;
    InferenceModelBuilder model;
    const auto ends = buildChain(model, ChainShape(shape), rules);
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    for (const QString &input : ends.first)
        algorithm->addKnownParameter(input, 1.0);
    algorithm->addRequiredParameter(ends.second);

    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    QStringList chain;
    // Each rule reads an output of the rule before it, so R1 to R90 is the only order that can
    // work.
    for (int i = 1; i <= rules; ++i)
        chain << QString("R%1").arg(i);
    QCOMPARE(ids(solution->getRulesOrder()), chain);
    const ParameterPtr last = model.parameter(ends.second);
    QCOMPARE(last->getValue().toDouble(), double(rules + 1));
    // A rule counts once in the path set, even where both inputs of a later rule lead back to it.
    QCOMPARE(last->m_pathSet.size(), rules);
}

void tst_Inference::searchRefusesMissingInputs()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    // The default is a probe: with defaults switched on, a search that seeded them before checking
    // for known parameters would leave 5 in B.
    model.parameter("B")->setDefaultValue(5.0);

    auto algorithm = install(model, BaseAlgorithm::SEARCH_STATIC, true);
    algorithm->addRequiredParameter("D");
    try {
        algorithm->calculate();
        QFAIL("a search without known parameters ran");
    } catch (const NoKnownParametersExceptionSelko &e) {
        QCOMPARE(e.getExceptionId(), 506);
        QCOMPARE(e.getClassName(), QString("StaticAlgorithm"));
        QCOMPARE(e.getMethodName(), QString("search()"));
    }
    // The refusal has to come before the model is changed, so B must still be without value.
    QVERIFY2(!model.parameter("B")->getValue().isValid(), "defaults were seeded before refusing");

    // The opposite case: an input is known but nothing is wanted, which is refused with an
    // exception of its own.
    algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    QVERIFY_EXCEPTION_THROWN(algorithm->calculate(), NoRequiredParametersExceptionSelko);
}

void tst_Inference::oneRuleForTwoWantedOutputs()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addRule("R", { "A" }, { "X", "Y" }, "X = A + 1; Y = A + 2;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_STATIC);
    algorithm->addKnownParameter("A", 1.0);
    // Both wanted parameters lead back to the same rule, which must be planned once and not once
    // per output.
    algorithm->addRequiredParameters(QList<QString> { "X", "Y" });

    algorithm->calculate();
    QCOMPARE(ids(algorithm->getAlgorithmSolution()->getRulesOrder()), QStringList { "R" });
    QCOMPARE(model.parameter("Y")->getValue().toDouble(), 3.0);
}

void tst_Inference::emptyChain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("wanted");

    QTest::newRow("unreachable, static") << int(BaseAlgorithm::SEARCH_STATIC) << "Lonely";
    QTest::newRow("unreachable, runtime") << int(BaseAlgorithm::SEARCH_RUNTIME) << "Lonely";
    // A is given as known and also wanted, so no rule is needed to reach it.
    QTest::newRow("wanted is known") << int(BaseAlgorithm::SEARCH_RUNTIME) << "A";
}

void tst_Inference::emptyChain()
{
    QFETCH(int, kind);
    QFETCH(QString, wanted);

    InferenceModelBuilder model;
    buildDiamond(model, true);
    model.addParameter("Lonely");
    const auto algorithm = install(model, BaseAlgorithm::SelkoSearchType(kind));
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter(wanted);

    // An empty chain is not an error: the call returns true, and reaching the end of an empty
    // order counts as solved.
    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    QVERIFY(solution->isRulesOrderEmpty());
    QCOMPARE(solution->getExploredParametersCount(), 0);
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    // The list goes by what rules have calculated and not by values. A is therefore listed in the
    // last row although it holds 1.
    QCOMPARE(sortedIds(solution->getNotCalculatedRequiredParameters()), QStringList { wanted });
}

void tst_Inference::defaultValuesCountAsKnown()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addParameter("G", 10.0);
    model.addParameter("H", 20.0);
    model.addRule("R", { "G", "H" }, { "S" }, "S = G + H;");

    auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME, false);
    // R does not read A. It is given because a search without any known parameter is refused.
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("S");
    algorithm->calculate();
    // With defaults off, G and H are unknown and R cannot be reached, although both parameters
    // have a default.
    QVERIFY(algorithm->getAlgorithmSolution()->isRulesOrderEmpty());

    algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME, true);
    algorithm->addKnownParameter("A", 1.0);
    // An explicit value wins over the default: S is 10 + 5 = 15, where the default of H would give
    // 30.
    algorithm->addKnownParameter("H", 5.0);
    algorithm->addRequiredParameter("S");
    algorithm->calculate();
    QCOMPARE(ids(algorithm->getAlgorithmSolution()->getRulesOrder()), QStringList { "R" });
    QCOMPARE(model.parameter("S")->getValue().toDouble(), 15.0);
    QCOMPARE(sortedIds(algorithm->getAlgorithmSolution()->getKnownParameters()),
        (QStringList { "A", "G", "H" }));
}

void tst_Inference::staticRunStopsAtRuleWithoutValue()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    // The body runs without a script error but leaves X without value, which counts as a failed
    // rule and not as an exception.
    model.addRule("R1", { "A" }, { "X" }, "X = null;");
    model.addRule("R2", { "X" }, { "D" }, "D = X + 1;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_STATIC);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");

    // The return value stays true when a rule fails during the run, so the outcome has to be read
    // from the status.
    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_RULE_FAILED);
    QCOMPARE(solution->getProblemRule(), model.rule("R1"));
    // The failed rule opens this list, followed by the rules that were planned but not run.
    QCOMPARE(ids(solution->getRulesAfterFail()), (QStringList { "R1", "R2" }));
    QVERIFY(!model.rule("R2")->isCalculated());
}

void tst_Inference::runtimeRunSearchesAgain()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    // X can be had directly from A through R1 or by the longer way through R2 and R3. The first
    // plan takes R1, whose body yields nothing.
    model.addRule("R1", { "A" }, { "X" }, "X = null;");
    model.addRule("R2", { "A" }, { "Y" }, "Y = A + 1;");
    model.addRule("R3", { "Y" }, { "X" }, "X = Y * 10;");
    model.addRule("R4", { "X" }, { "D" }, "D = X + 1;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");

    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    // The search chose R1 for X; R1 left X without value, so the chain was cut
    // behind it and the way through Y was appended.
    QCOMPARE(ids(solution->getRulesOrder()), (QStringList { "R1", "R2", "R3", "R4" }));
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    // A failure that the new search has dealt with leaves no problem rule behind.
    QVERIFY(solution->isProblemRuleNull());
    // The second way gives Y = 2, X = 20 and D = 21.
    QCOMPARE(model.parameter("D")->getValue().toDouble(), 21.0);
    QCOMPARE(sortedIds(solution->getCalculatedParameters()), (QStringList { "D", "X", "Y" }));
}

void tst_Inference::runtimeRunWithoutAlternative()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addRule("R1", { "A" }, { "X" }, "X = null;");
    model.addRule("R2", { "X" }, { "D" }, "D = X + 1;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");

    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    // The end of the rule order counts as solved even with D unsolved.
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    // R1 stays in the order because it has run, while R2 was cut off and nothing could be appended
    // in its place.
    QCOMPARE(ids(solution->getRulesOrder()), QStringList { "R1" });
    QVERIFY(solution->isProblemRuleNull());
    // This list reveals that the wanted value is missing, since status and return value both look
    // like success.
    QCOMPARE(sortedIds(solution->getNotCalculatedRequiredParameters()), QStringList { "D" });
    QVERIFY(!model.parameter("D")->getValue().isValid());
}

void tst_Inference::wantedOutputOfFailedRuleIsNotSearchedAgain()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addRule("R1", { "A" }, { "X" }, "X = null;");
    model.addRule("R2", { "A" }, { "Y" }, "Y = A + 1;");
    model.addRule("R3", { "Y" }, { "X" }, "X = Y * 10;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    // X itself is wanted here, with no rule behind it. That is the difference from
    // runtimeRunSearchesAgain, where the wanted D lies further on and the way through Y is found.
    algorithm->addRequiredParameter("X");

    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    // Cutting behind R1 reset X, wanted flag included, so the new wave does not
    // report X as reached and the way through Y is never planned; only a
    // wanted parameter further on could have pulled X back into a walk.
    QCOMPARE(ids(solution->getRulesOrder()), QStringList { "R1" });
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    QVERIFY(solution->isProblemRuleNull());
    QVERIFY(!model.parameter("X")->getValue().isValid());
    // R2 was never planned, so Y stays without value even though A would have been enough to
    // compute it.
    QVERIFY(!model.parameter("Y")->getValue().isValid());
    QVERIFY(!model.rule("R3")->isCalculated());
    QCOMPARE(sortedIds(solution->getNotCalculatedRequiredParameters()), QStringList { "X" });
}

void tst_Inference::runtimeSearchesAgainBeforeCheckingConstraints()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    // Leaves X without value and sets Z to 5, so the same rule triggers both a new search and a
    // constraint that fails, as 5 < 0 is false.
    model.addRule("R1", { "A" }, { "X", "Z" }, "X = null; Z = 5;");
    model.addRule("R2", { "A" }, { "Y" }, "Y = A + 1;");
    model.addRule("R3", { "Y" }, { "X" }, "X = Y * 10;");
    model.addRule("R4", { "X" }, { "D" }, "D = X + 1;");
    const auto constraint = model.addConstraint("K", { "Z" }, "flag = Z < 0;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");

    QVERIFY(algorithm->calculate());
    const auto solution = algorithm->getAlgorithmSolution();
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_CONSTRAINT_FAILED);
    QCOMPARE(solution->getProblemConstraint(), constraint);
    // The order already holds the replacement chain, which shows that the new search came before
    // the constraint was checked.
    QCOMPARE(ids(solution->getRulesOrder()), (QStringList { "R1", "R2", "R3", "R4" }));
    // R2 was appended but not run, because the failed constraint ended the run first.
    QVERIFY(!model.parameter("Y")->getValue().isValid());
}

void tst_Inference::scriptErrorEndsRun()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addRule("R1", { "A" }, { "B" }, "B = A + 1;");
    // Unlike a null result, a thrown script error leaves calculate() as an exception, and the
    // runtime algorithm does not look for another way.
    model.addRule("R2", { "B" }, { "C" }, "throw new Error('broken');");
    model.addRule("R3", { "C" }, { "D" }, "D = C + 1;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");

    QVERIFY_EXCEPTION_THROWN(algorithm->calculate(), CalculationExceptionSelko);
    const auto solution = algorithm->getAlgorithmSolution();
    // The exception passes before a final status is set. Values computed earlier stay in the
    // model, such as B = 2.
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_NOT_CALCULATED);
    QCOMPARE(model.parameter("B")->getValue().toDouble(), 2.0);
    QVERIFY(!model.rule("R3")->isCalculated());
}

void tst_Inference::expiredOutputLinkIsPassedOver()
{
    // Z leaves the class with its edges kept: R1's link to it expires, and the search walks
    // past it; running R1 then refuses the rule's broken links instead of dereferencing them.
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addRule("R1", { "A" }, { "B", "Z" }, "B = A + 1; Z = 3;");
    model.addRule("R2", { "B" }, { "D" }, "D = B * 2;");
    model.modelClass()->deleteParameterFromClass(QString("Z"), false);
    // The rule does not keep its parameters alive, so the link reads as null once the class has
    // let go of Z.
    QVERIFY(model.rule("R1")->getOutputParameters().value("Z").isNull());

    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");
    // The wanted D does not depend on Z, yet the run fails, because R1 is on the way to D and has
    // a broken link.
    QVERIFY_EXCEPTION_THROWN(algorithm->calculate(), InconsistencyDataExceptionSelko);
    QVERIFY(!model.parameter("D")->getValue().isValid());
}

void tst_Inference::constraintBeforeSearch()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    // With A = 1 the condition A > 5 is false. The constraint needs only the known A, so it can be
    // checked before any search.
    const auto constraint = model.addConstraint("K", { "A" }, "flag = A > 5;");
    for (const auto kind : { BaseAlgorithm::SEARCH_STATIC, BaseAlgorithm::SEARCH_RUNTIME }) {
        const auto algorithm = install(model, kind);
        algorithm->addKnownParameter("A", 1.0);
        algorithm->addRequiredParameter("D");
        // This early failure makes calculate() return false, whereas a constraint that fails after
        // a rule has run still returns true.
        QVERIFY(!algorithm->calculate());
        const auto solution = algorithm->getAlgorithmSolution();
        QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_CONSTRAINT_FAILED);
        QCOMPARE(solution->getProblemConstraint(), constraint);
        // An empty order shows that the check came before planning.
        QVERIFY(solution->isRulesOrderEmpty());
        QVERIFY(!model.parameter("B")->getValue().isValid());
    }
}

void tst_Inference::constraintAfterRule()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    model.addRule("R1", { "A" }, { "B" }, "B = A + 1;");
    model.addRule("R2", { "B" }, { "C" }, "C = B + 1;");
    model.addRule("R3", { "C" }, { "D" }, "D = C + 1;");
    // C becomes 3 after R2, so the condition is false. It can be checked only then, with R3 still
    // to come.
    const auto constraint = model.addConstraint("K", { "C" }, "flag = C < 0;");

    for (const auto kind : { BaseAlgorithm::SEARCH_STATIC, BaseAlgorithm::SEARCH_RUNTIME }) {
        auto algorithm = install(model, kind);
        algorithm->addKnownParameter("A", 1.0);
        algorithm->addRequiredParameter("D");
        // Still true, as the run had started. Only the status tells that the constraint failed.
        QVERIFY(algorithm->calculate());
        const auto solution = algorithm->getAlgorithmSolution();
        QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_CONSTRAINT_FAILED);
        QCOMPARE(solution->getProblemConstraint(), constraint);
        QCOMPARE(model.parameter("C")->getValue().toDouble(), 3.0);
        QVERIFY2(!model.parameter("D")->getValue().isValid(), "the rule behind the check ran");

        // The last argument switches constraints off. The same model then runs to the end and
        // gives D = 4.
        algorithm = install(model, kind, false, false);
        algorithm->addKnownParameter("A", 1.0);
        algorithm->addRequiredParameter("D");
        QVERIFY(algorithm->calculate());
        QCOMPARE(algorithm->getAlgorithmSolution()->getSolutionStatus(),
            AlgorithmSolution::STATUS_SOLVED);
        QCOMPARE(model.parameter("D")->getValue().toDouble(), 4.0);
    }
}

void tst_Inference::constraintOverUnreachedParameterIsNotChecked()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    model.addParameter("Q");
    // This body fails whenever it is evaluated, so a solved status means that it was not
    // evaluated.
    model.addConstraint("K", { "A", "Q" }, "flag = false;");
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");
    // Q holds a value but neither is known nor is reached by the search.
    model.parameter("Q")->setValue(1.0);

    QVERIFY(algorithm->calculate());
    QCOMPARE(
        algorithm->getAlgorithmSolution()->getSolutionStatus(), AlgorithmSolution::STATUS_SOLVED);
    // A constraint is taken up only when all its inputs are known or reached. A value set directly
    // on Q does not count.
    QVERIFY(!model.modelClass()->getConstraintPtr("K")->isCalculated());
}

void tst_Inference::walkAlongCycleHitsStepLimit()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    // The walk is a method of the static algorithm, so the base pointer has to be cast before it
    // can be called directly.
    const auto algorithm
        = install(model, BaseAlgorithm::SEARCH_STATIC).dynamicCast<StaticAlgorithm>();
    QVERIFY(algorithm);
    const auto parameter = model.parameter("B");
    const auto rule = model.rule("R1");
    // B points to R1 and R1 back to B, so a walk along the search parents would go round between
    // the two without end.
    parameter->m_BFSParent = rule;
    rule->m_BFSParent = parameter;

    QList<RulePtr> rules;
    QMultiHash<RulePtr, ParameterPtr> extraInputs;
    try {
        algorithm->createAlgoritmForOneReqPar(rules, extraInputs, parameter);
        QFAIL("a cycle of search parents was walked without end");
    } catch (const LoopExceptionSelko &e) {
        // The exception reports the first step beyond the limit, 13 against 12.
        QCOMPARE(e.getCurrentIteartionCount(), qint64(13));
        QCOMPARE(e.getLimitIteartionCount(), qint64(12));
        QCOMPARE(e.getClassName(), QString("StaticAlgorithm"));
    }
}

void tst_Inference::secondRunAppendsChain()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");
    algorithm->calculate();
    // Without a reset in between, the chain is planned again and appended to the old one. The
    // result stays 4 because A is unchanged.
    algorithm->calculate();
    QCOMPARE(ids(algorithm->getAlgorithmSolution()->getRulesOrder()),
        (QStringList { "R3", "R1", "R2", "R3", "R1", "R2" }));
    QCOMPARE(model.parameter("D")->getValue().toDouble(), 4.0);
}

void tst_Inference::resetAlgorithmClearsRun()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    algorithm->addKnownParameter("A", 1.0);
    algorithm->addRequiredParameter("D");
    algorithm->calculate();

    // Clears the elements as well as the solution. The given value of A is lost too, so inputs
    // have to be added again before another run.
    algorithm->resetAlgorithm();
    const auto solution = algorithm->getAlgorithmSolution();
    QCOMPARE(solution->getSolutionStatus(), AlgorithmSolution::STATUS_NOT_CALCULATED);
    QVERIFY(solution->isRulesOrderEmpty());
    QCOMPARE(solution->getUsedParametersCount(), 0);
    QVERIFY(!model.parameter("A")->getValue().isValid());
    QVERIFY(!model.parameter("D")->getValue().isValid());
    QVERIFY(!model.rule("R2")->isCalculated());
}

void tst_Inference::inputsById()
{
    InferenceModelBuilder model;
    buildDiamond(model, true);
    const auto algorithm = install(model, BaseAlgorithm::SEARCH_RUNTIME);
    // Added after the algorithm was bound to the class, so the algorithm does not know this id,
    // just as it does not know Missing.
    model.modelClass()->addParameter(QSharedPointer<ParameterModel>::create(
        "Late", QVariant::Double, QVariant(), QSharedPointer<SelkoClass>()));

    algorithm->addKnownParameter("A", 2.0);
    algorithm->addKnownParameter("Missing", 1.0);
    algorithm->addKnownParameter("Late", 1.0);
    // Unknown ids are passed over without an error, and the known ones in the same list still
    // count.
    algorithm->addRequiredParameters(QList<QString> { "D", "Missing" });
    const auto solution = algorithm->getAlgorithmSolution();
    QCOMPARE(model.parameter("A")->getValue(), QVariant(2.0));
    QCOMPARE(sortedIds(solution->getKnownParameters()), QStringList { "A" });
    QCOMPARE(sortedIds(solution->getRequiredParameters()), QStringList { "D" });
    QVERIFY(!model.parameter("Late")->getValue().isValid());

    // Makes sure that a value found in B afterwards could only come from the refused call.
    model.parameter("B")->reset();
    // The text does not fit a Double parameter. A QHash has no fixed order, so C may or may not
    // have been added before the exception, and only B is checked.
    QVERIFY_EXCEPTION_THROWN(
        algorithm->addKnownParameters(QHash<QString, QVariant> { { "C", 4.0 }, { "B", "text" } }),
        ValuesTypesMismatchExceptionSelko);
    QVERIFY(!solution->getKnownParameters().contains(model.parameter("B")));
    QVERIFY(!model.parameter("B")->getValue().isValid());

    // Switches change, the settings record the algorithm was made with does not.
    algorithm->setUseDefaultValues(false);
    // The record was created with defaults on and must still say so, although the algorithm's own
    // switch is now off.
    QVERIFY(algorithm->getAlgorithmData()->getUseDefaultValues());
}

QTEST_GUILESS_MAIN(tst_Inference)
#include "tst_inference.moc"
