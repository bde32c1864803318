/*
 * Exercises the bookkeeping of a solution on its own, without a class or a search. A solution
 * sorts parameters into known, required, explored, calculated and used sets, and keeps the rule
 * order with an optional problem rule. Some of its calls also write values or flags on the
 * parameters themselves, which are shared objects. Many tests therefore check both sides: what the
 * solution lists, and what the parameter carries afterwards.
 */
#include "AlgorithmSolution.h"
#include "BadValueExceptionSelko.h"
#include "ParameterModel.h"
#include "RuleModel.h"

#include <QtTest>

namespace {

// Parameters start without value and default, and belong to no class, which is enough for a
// solution.
QSharedPointer<ParameterModel> newParameter(const QString &n_id)
{
    return QSharedPointer<ParameterModel>::create(
        n_id, QVariant::Double, QVariant(), QSharedPointer<SelkoClass>());
}

QSharedPointer<RuleModel> newRule(const QString &n_id)
{
    return QSharedPointer<RuleModel>::create(n_id, QSharedPointer<SelkoClass>());
}

} // namespace

class tst_AlgorithmSolution : public QObject
{
    Q_OBJECT

private slots:
    void knownParameterNeedsValue();
    void knownParameterIsMarkedOnce();
    void exploredSetSkipsKnownParameters();
    void requiredParameterIsNotUsed();
    void deleteExploredKeepsFlagOfOthers();
    void failSplit_data();
    void failSplit();
    void integrityNeedsRequiredParameters();
    void deleteRulesFromOrderMatchesSingleDeletes();
    void resetKeepsParameters();
};

void tst_AlgorithmSolution::knownParameterNeedsValue()
{
    AlgorithmSolution solution;
    const auto parameter = newParameter("p");
    parameter->setValue(1.0);
    solution.addKnownParameter(parameter);
    // Resetting the parameter clears its value and its explored flag, but the solution is not told
    // and still lists it as known.
    parameter->reset();

    // The value is tested first, even for a parameter that is already known.
    try {
        solution.addKnownParameter(parameter);
        QFAIL("a parameter without value was accepted as known");
    } catch (const BadValueExceptionSelko &e) {
        QCOMPARE(e.getExceptionId(), 503);
        QCOMPARE(e.getDescription(), QString("Try add parameter as known without valid value"));
        QCOMPARE(e.getClassName(), QString("AlgorithmSolution"));
    }
    // The refused call neither removes the earlier entry nor sets the explored flag again.
    QCOMPARE(solution.getKnownParametersCount(), 1);
    QCOMPARE(solution.getUsedParametersCount(), 1);
    QVERIFY(!parameter->m_isExplored);

    const auto fresh = newParameter("q");
    QVERIFY_EXCEPTION_THROWN(solution.addKnownParameter(fresh), BadValueExceptionSelko);
    // The exception has to come before any insertion, or a parameter without value would stay
    // behind in the sets.
    QVERIFY(!solution.getKnownParameters().contains(fresh));
    QVERIFY(!solution.getUsedParameters().contains(fresh));
}

void tst_AlgorithmSolution::knownParameterIsMarkedOnce()
{
    AlgorithmSolution solution;
    const auto parameter = newParameter("p");
    // This overload stores the value itself first, so the parameter needs none beforehand.
    solution.addKnownParameter(parameter, 2.5);
    QVERIFY(parameter->m_isExplored);
    QCOMPARE(parameter->getValue(), QVariant(2.5));

    // Cleared by hand, so that a second marking by the next call would show up.
    parameter->m_isExplored = false;
    solution.addKnownParameter(parameter, 3.0);
    QCOMPARE(parameter->getValue(), QVariant(3.0));
    QVERIFY2(!parameter->m_isExplored, "a second add must change nothing but the value");
    QCOMPARE(solution.getKnownParametersCount(), 1);
    QCOMPARE(solution.getUsedParametersCount(), 1);
}

void tst_AlgorithmSolution::exploredSetSkipsKnownParameters()
{
    AlgorithmSolution solution;
    const auto known = newParameter("k");
    const auto other = newParameter("o");
    solution.addKnownParameter(known, 1.0);
    // Known and explored sets are kept apart: a known parameter is not taken into the explored
    // set. Adding the other one twice leaves a single entry.
    solution.addExploredParameter(known);
    solution.addExploredParameter(other);
    solution.addExploredParameter(other);

    QCOMPARE(solution.getExploredParameters(), QSet<QSharedPointer<ParameterModel>>({ other }));
    QCOMPARE(solution.getUsedParameters(), QSet<QSharedPointer<ParameterModel>>({ known, other }));
    QVERIFY2(!other->m_isExplored, "the explored set does not touch the flag");
}

void tst_AlgorithmSolution::requiredParameterIsNotUsed()
{
    AlgorithmSolution solution;
    const auto parameter = newParameter("r");
    solution.addRequiredParameter(parameter);
    QVERIFY(parameter->m_isRequired);
    QCOMPARE(solution.getRequiredParametersCount(), 1);
    // Being wanted does not make a parameter used, unlike being known or explored.
    QCOMPARE(solution.getUsedParametersCount(), 0);

    parameter->m_isRequired = false;
    solution.addRequiredParameter(parameter);
    QVERIFY2(!parameter->m_isRequired, "the flag is set only for a newly required parameter");
}

void tst_AlgorithmSolution::deleteExploredKeepsFlagOfOthers()
{
    AlgorithmSolution solution;
    const auto known = newParameter("k");
    const auto explored = newParameter("e");
    solution.addKnownParameter(known, 1.0);
    solution.addExploredParameter(explored);
    // Set by hand, because adding to the explored set leaves the flag alone. Without this the
    // check after the deletion would prove nothing.
    explored->m_isExplored = true;

    // The known parameter is not in the explored set, so the call must not clear its flag.
    solution.deleteExploredParameter(known);
    QVERIFY(known->m_isExplored);
    solution.deleteExploredParameter(explored);
    QVERIFY(!explored->m_isExplored);
    QCOMPARE(solution.getExploredParametersCount(), 0);
    // Deletion takes the parameter out of the explored set only. It stays listed as used.
    QVERIFY(solution.getUsedParameters().contains(explored));
}

void tst_AlgorithmSolution::failSplit_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    const QStringList order { "r1", "r2", "r3" };
    QTest::newRow("no problem rule") << order << QString() << QStringList() << QStringList();
    // A problem rule outside the order gives two empty lists, and not the whole order as the part
    // before the failure.
    QTest::newRow("problem rule not in order")
        << order << QString("other") << QStringList() << QStringList();
    QTest::newRow("problem rule first") << order << QString("r1") << QStringList() << order;
    QTest::newRow("problem rule in the middle")
        << order << QString("r2") << QStringList { "r1" } << QStringList { "r2", "r3" };
    // In r1, r2, r3, r2 the first r2 is at index 1, so one rule lies before the failure and three
    // from there on. The problem rule itself opens the second part.
    QTest::newRow("problem rule twice splits at the first") << QStringList { "r1", "r2", "r3",
        "r2" } << QString("r2") << QStringList { "r1" } << QStringList { "r2", "r3", "r2" };
}

void tst_AlgorithmSolution::failSplit()
{
    QFETCH(QStringList, order);
    QFETCH(QString, problem);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    QHash<QString, QSharedPointer<RuleModel>> rules;
    AlgorithmSolution solution;
    for (const QString &id : order) {
        // A repeated id must append the same rule object again, otherwise the row with r2 twice
        // would hold two different rules.
        if (!rules.contains(id)) {
            rules.insert(id, newRule(id));
        }
        solution.appendRule(rules.value(id));
    }
    if (!problem.isEmpty()) {
        // An id that is not in the order gets a fresh rule, which was never appended to the
        // solution.
        solution.setProblemRule(rules.contains(problem) ? rules.value(problem) : newRule(problem));
    }

    const auto ids = [](const QList<QSharedPointer<RuleModel>> &n_rules) {
        QStringList result;
        for (const auto &rule : n_rules) {
            result << rule->getId();
        }
        return result;
    };
    QCOMPARE(ids(solution.getRulesBeforeFail()), before);
    QCOMPARE(ids(solution.getRulesAfterFail()), after);
}

void tst_AlgorithmSolution::integrityNeedsRequiredParameters()
{
    AlgorithmSolution solution;
    solution.appendRule(newRule("r"));
    // A rule order alone is not enough. The second solution has a required parameter but no rules,
    // and passes.
    QVERIFY(!solution.checkAlgorithmInegrity());

    AlgorithmSolution withRequired;
    withRequired.addRequiredParameter(newParameter("p"));
    QVERIFY(withRequired.checkAlgorithmInegrity());
}

void tst_AlgorithmSolution::deleteRulesFromOrderMatchesSingleDeletes()
{
    const auto a = newRule("a");
    const auto b = newRule("b");
    const auto c = newRule("c");
    // Each entry deletes the first match. From a, b, a, c, b, a, removing b leaves a, a, c, b, a;
    // the two a leave c, b, a; c leaves b, a. Deleting the last matches instead would end in a, b,
    // so the order of the result tells the two apart.
    const QList<QSharedPointer<RuleModel>> order { a, b, a, c, b, a };
    const QList<QSharedPointer<RuleModel>> removed { b, a, a, c };

    AlgorithmSolution one;
    AlgorithmSolution bulk;
    for (const auto &rule : order) {
        one.appendRule(rule);
        bulk.appendRule(rule);
    }
    for (const auto &rule : removed) {
        one.deleteRuleFromOrder(rule);
    }
    bulk.deleteRulesFromOrder(removed);
    QCOMPARE(bulk.getRulesOrder(), one.getRulesOrder());
    QCOMPARE(bulk.getRulesOrder(), (QList<QSharedPointer<RuleModel>> { b, a }));
}

void tst_AlgorithmSolution::resetKeepsParameters()
{
    AlgorithmSolution solution;
    const auto known = newParameter("k");
    const auto required = newParameter("r");
    solution.addKnownParameter(known, 1.0);
    solution.addRequiredParameter(required);
    solution.addCalculatedParameter(required);
    solution.appendRule(newRule("x"));
    solution.setProblemRule(newRule("y"));
    solution.setSolutionStatus(AlgorithmSolution::STATUS_SOLVED);

    // Empties the sets, the rule order, the problem rule and the status, but does not touch the
    // parameters.
    solution.resetSolution();
    QCOMPARE(solution.getSolutionStatus(), AlgorithmSolution::STATUS_NOT_CALCULATED);
    QVERIFY(solution.isRulesOrderEmpty());
    QVERIFY(solution.isProblemRuleNull());
    // Counts cannot be negative, so a sum of zero means that each of the four sets is empty.
    QCOMPARE(solution.getKnownParametersCount() + solution.getRequiredParametersCount()
            + solution.getCalculatedParametersCount() + solution.getUsedParametersCount(),
        0);
    // Values and flags survive on the shared parameter objects. Whoever starts a new run has to
    // reset those separately, as the class-wide reset in the inference tests does.
    QCOMPARE(known->getValue(), QVariant(1.0));
    QVERIFY(known->m_isExplored);
    QVERIFY(required->m_isRequired);
}

QTEST_GUILESS_MAIN(tst_AlgorithmSolution)
#include "tst_algorithmsolution.moc"
