/*
 * Checks that a program taken from the cache gives the right result on the engine it was requested
 * for, first directly and then through two relations with the same body. The engines hold
 * different values of x, so a result computed from the other engine's x shows up as a wrong
 * number.
 */
#include "RelationVertex.h"
#include "ScriptProgramCache.h"

#include <QScriptEngine>
#include <QtTest>

#include <memory>

class TestScriptProgramCache : public QObject
{
    Q_OBJECT

private slots:
    void programsRunOnTheirEngine();
    void relationsWithOneBodyRunOnTheirOwnEngines();
};

void TestScriptProgramCache::programsRunOnTheirEngine()
{
    QScriptEngine first;
    QScriptEngine second;
    first.globalObject().setProperty("x", 1);
    second.globalObject().setProperty("x", 5);
    QCOMPARE(first.evaluate(ScriptProgramCache::program(&first, "x + 1")).toInt32(), 2);
    QCOMPARE(second.evaluate(ScriptProgramCache::program(&second, "x + 1")).toInt32(), 6);
    // Asked again after the second engine used the same text: the answer must still be 1 + 1 = 2,
    // not 6.
    QCOMPARE(first.evaluate(ScriptProgramCache::program(&first, "x + 1")).toInt32(), 2);
    QCOMPARE(first.evaluate(ScriptProgramCache::program(&first, "x + 2")).toInt32(), 3);

    // A program outlives its engine without harm; a new engine gets its own.
    auto gone = std::make_unique<QScriptEngine>();
    const QScriptProgram kept = ScriptProgramCache::program(gone.get(), "1 + 1");
    gone.reset();
    QScriptEngine later;
    QCOMPARE(later.evaluate(ScriptProgramCache::program(&later, "1 + 1")).toInt32(), 2);
    QCOMPARE(kept.sourceCode(), QString("1 + 1"));
}

void TestScriptProgramCache::relationsWithOneBodyRunOnTheirOwnEngines()
{
    QScriptEngine first;
    QScriptEngine second;
    RelationVertex a("A", "y = x * 2", &first);
    RelationVertex b("B", "y = x * 2", &second);
    // Pointers, so that the parameters are declared on a and b themselves, not on copies.
    for (RelationVertex *relation : { &a, &b }) {
        relation->addInputParameterType("x", QVariant::Double);
        relation->addOutputParameterType("y", QVariant::Double);
    }
    // The second round repeats both bodies with new inputs, so an output left from round one would
    // fail: a must give 4 and b 40.
    for (int round = 1; round <= 2; ++round) {
        a.setInputParameterValue("x", double(round));
        b.setInputParameterValue("x", double(10 * round));
        a.calculate();
        b.calculate();
        QCOMPARE(a.getOutputParameterValue("y").toDouble(), 2.0 * round);
        QCOMPARE(b.getOutputParameterValue("y").toDouble(), 20.0 * round);
    }

    // A changed body and a moved relation each run their own text on their own engine.
    b.setCode("y = x * 3");
    // Input x of b is still 20 from the last round, hence 20 * 3 = 60.
    b.calculate();
    QCOMPARE(b.getOutputParameterValue("y").toDouble(), 60.0);
    a.setScriptEngine(&second);
    // Input x of a is still 2, so 4 is expected; reading b's 20 would give 40.
    a.calculate();
    QCOMPARE(a.getOutputParameterValue("y").toDouble(), 4.0);
}

QTEST_GUILESS_MAIN(TestScriptProgramCache)
#include "tst_scriptprogramcache.moc"
