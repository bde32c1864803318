#include "../common/AmpleScriptBound.h"

#include "IRelationData.h"
#include "CalculationExceptionSelko.h"
#include "RelationModel.h"
#include "ScriptRunBound.h"

#include <QScriptEngine>
#include <QtTest>

// Resetting the relations of a container empties every value and sets every declared
// variable's global to null on the engine of each relation, names shared by many relations
// and relations on another engine included. The reset runs none of the script's code: a name
// that holds an accessor a script left becomes a plain null. A name written over a getter the
// global object inherits becomes its own, for the later relations as on a bare engine.
class TestRelationReset : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void resetNullsEveryDeclaredGlobal();
    void accessorsLeftByOneRunCostNoLaterRun_data();
    void accessorsLeftByOneRunCostNoLaterRun();
    void guardsKeepNothingOfARun_data();
    void guardsKeepNothingOfARun();
    void namesOverInheritedGettersAnswerAsTheEngineAcrossRelations_data();
    void namesOverInheritedGettersAnswerAsTheEngineAcrossRelations();
};

void TestRelationReset::cleanup()
{
    ScriptRunBound::setBoundMs(0);
}

void TestRelationReset::resetNullsEveryDeclaredGlobal()
{
    QScriptEngine shared;
    QScriptEngine other;
    IRelationData data;
    const auto add
        = [&data](const QString &n_id, const QString &n_output, QScriptEngine *n_engine) {
              const auto relation = QSharedPointer<RelationModel>::create(n_id, "y = x", n_engine);
              relation->addInputParameterType("x", QVariant::Int);
              relation->addOutputParameterType(n_output, QVariant::Int);
              relation->setInputParameterValue("x", 3);
              relation->setOutputParameterValue(n_output, 4);
              data.addRelationPtr(relation);
              return relation;
          };
    const QList<QSharedPointer<RelationModel>> relations
        = { add("R1", "y", &shared), add("R2", "y", &shared), add("R3", "z", &shared),
              add("R4", "w", &other), add("R5", "y", nullptr) };
    for (QScriptEngine *engine : { &shared, &other }) {
        for (const char *name : { "x", "y", "z", "w", "free" }) {
            engine->globalObject().setProperty(name, 7);
        }
    }

    data.resetRelations();

    for (const auto &relation : relations) {
        for (const QVariant &value : relation->getInputParametersValues())
            QVERIFY(!value.isValid());
        for (const QVariant &value : relation->getOutputParametersValues())
            QVERIFY(!value.isValid());
    }
    for (const char *name : { "x", "y", "z" })
        QVERIFY2(shared.globalObject().property(name).isNull(), name);
    QCOMPARE(shared.globalObject().property("w").toInt32(), 7);
    for (const char *name : { "x", "w" })
        QVERIFY2(other.globalObject().property(name).isNull(), name);
    QCOMPARE(other.globalObject().property("y").toInt32(), 7);
    QCOMPARE(other.globalObject().property("free").toInt32(), 7);
}

void TestRelationReset::accessorsLeftByOneRunCostNoLaterRun_data()
{
    QTest::addColumn<QString>("body");
    // Whether F1's own run meets its looping setter, which stops it.
    QTest::addColumn<bool>("firstRunStopped");

    const QString getter = QStringLiteral("this.__defineGetter__('b', function () { return 1; }); ");
    QTest::newRow("setter looping on the second null")
        << "var n = 0; " + getter
            + "this.__defineSetter__('b', function (v) { if (v === null && ++n > 1) { for (;;) {} "
              "} });" << false;
    QTest::newRow("setter looping on every value")
        << getter + "this.__defineSetter__('b', function (v) { for (;;) {} });" << true;
    QTest::newRow("setter on another relation's input")
        << "this.__defineSetter__('h', function (v) { for (;;) {} }); b = 1;" << false;
    QTest::newRow("setter inherited by another relation's input")
        << "Object.prototype.__defineSetter__('h', function (v) { for (;;) {} }); b = 1;" << false;
    QTest::newRow("setter inherited by another relation's deleted input")
        << "delete this.h; "
           "Object.prototype.__defineSetter__('h', function (v) { for (;;) {} }); b = 1;"
        << false;
    QTest::newRow("getter over an inherited setter looping on null")
        << "this.__defineGetter__('h', function () { return 1; }); "
           "Object.prototype.__defineSetter__('h', function (v) { if (v === null) { for (;;) {} "
           "} }); b = 1;"
        << false;
    QTest::newRow("setter inherited by another relation's deleted input, __proto__ taken")
        << "delete this.h; this.__defineGetter__('__proto__', function () { return null; }); "
           "Object.prototype.__defineSetter__('h', function (v) { for (;;) {} }); b = 1;"
        << false;
    QTest::newRow("getter without a setter on another relation's output")
        << "this.__defineGetter__('k', function () { return 42; }); b = 1;" << false;
}

// A model of two rules on one engine: F1 leaves accessors on names, then F3 (k = h * 2) runs
// alone in two later test runs, each reset first as a test run is.
void TestRelationReset::accessorsLeftByOneRunCostNoLaterRun()
{
    QFETCH(QString, body);
    QFETCH(bool, firstRunStopped);
    // A short bound stops the first run that meets its looping setter; every other run here must
    // end, however loaded the machine, and a reset that ran a looping setter would fail at the
    // ample bound.
    ScriptRunBound::setBoundMs(firstRunStopped ? 2000 : AMPLE_SCRIPT_BOUND_MS);
    QScriptEngine engine;
    IRelationData data;
    const auto first = QSharedPointer<RelationModel>::create("F1", body, &engine);
    first->addInputParameterType("a", QVariant::Double);
    first->addOutputParameterType("b", QVariant::Double);
    const auto innocent = QSharedPointer<RelationModel>::create("F3", "k = h * 2;", &engine);
    innocent->addInputParameterType("h", QVariant::Double);
    innocent->addOutputParameterType("k", QVariant::Double);
    data.addRelationPtr(first);
    data.addRelationPtr(innocent);

    data.resetRelations();
    first->setInputParameterValue("a", 1.0);
    bool stopped = false;
    try {
        first->calculate();
    } catch (const CalculationExceptionSelko &) {
        stopped = true;
    }
    QCOMPARE(stopped, firstRunStopped);
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
    for (int run = 0; run < 2; ++run) {
        try {
            data.resetRelations();
            QVERIFY(engine.globalObject().property("h").isNull());
            innocent->setInputParameterValue("h", 1.0);
            innocent->calculate();
        } catch (const CalculationExceptionSelko &exception) {
            QFAIL(qPrintable(exception.getMethodName() + ": "
                + exception.getScriptExceptionMessage()));
        }
        QCOMPARE(innocent->getOutputParameterValue("k"), QVariant(2.0));
    }
}

void TestRelationReset::guardsKeepNothingOfARun_data()
{
    QTest::addColumn<QString>("body");

    const QString getter
        = QStringLiteral("var o = {}; o.__defineGetter__('x', function () { return 1; }); ");
    QTest::newRow("member put on a setter looked up")
        << getter + "var s = o.__lookupSetter__('x'); if (s) { s.left = 1; } b = 1;";
    QTest::newRow("prototype of a setter looked up taken")
        << getter + "var s = o.__lookupSetter__('x'); if (s) { s.__proto__ = null; } b = 1;";
    QTest::newRow("undeletable member defined on a setter described") << getter
            + "var s = Object.getOwnPropertyDescriptor(o, 'x').set; "
              "if (s) { Object.defineProperty(s, 'left', { value: 1 }); } b = 1;";
}

// The setters the program gives getters without one share a prototype of the program's: what one
// run could put on a setter, or through it on that prototype, would show on the accessors of every
// later run.
void TestRelationReset::guardsKeepNothingOfARun()
{
    QFETCH(QString, body);
    QScriptEngine engine;
    IRelationData data;
    const auto first = QSharedPointer<RelationModel>::create("F1", body, &engine);
    first->addInputParameterType("a", QVariant::Double);
    first->addOutputParameterType("b", QVariant::Double);
    const auto later = QSharedPointer<RelationModel>::create("F3",
        "var p = {}; p.__defineGetter__('x', function () { return 2; }); "
        "Object.defineProperty(p, 'y', { get: function () { return 3; } }); "
        "function untouched(f) { return f === undefined || (!('left' in f) "
        "&& Object.getPrototypeOf(f) === Function.prototype); } "
        "k = untouched(p.__lookupSetter__('x')) && untouched(p.__lookupSetter__('y')) "
        "&& untouched(Object.getOwnPropertyDescriptor(p, 'x').set) ? h * 2 : -1;",
        &engine);
    later->addInputParameterType("h", QVariant::Double);
    later->addOutputParameterType("k", QVariant::Double);
    data.addRelationPtr(first);
    data.addRelationPtr(later);

    data.resetRelations();
    first->setInputParameterValue("a", 1.0);
    first->calculate();
    data.resetRelations();
    later->setInputParameterValue("h", 1.0);
    later->calculate();
    QCOMPARE(later->getOutputParameterValue("k"), QVariant(2.0));
}

void TestRelationReset::namesOverInheritedGettersAnswerAsTheEngineAcrossRelations_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");

    QTest::newRow("the output, over a getter on Object.prototype")
        << "delete b; Object.prototype.__defineGetter__('b', function () { return 9; }); b = 4;"
        << "b = a * 2;";
    QTest::newRow("the later relation's input, over a getter on Object.prototype")
        << "delete h; Object.prototype.__defineGetter__('h', function () { return 9; }); b = 1;"
        << "b = h * 2;";
    QTest::newRow("the output set to null after the run, over a getter on Object.prototype")
        << "delete b; Object.defineProperty(Object.prototype, 'b', { get: function () { return "
           "9; } }); b = 4;"
        << "b = b === null ? a * 3 : -1;";
}

// A test run of two rules on one engine, F1 (a -> b) and F2 (a, h -> b), where F1 leaves a
// getter without a setter on Object.prototype, which the global object inherits: the names the
// program writes on the global object, the later rule's and the reset's among them, and those the
// scripts write become the global object's own, as on a bare engine given the same values by
// assignments.
void TestRelationReset::namesOverInheritedGettersAnswerAsTheEngineAcrossRelations()
{
    QFETCH(QString, first);
    QFETCH(QString, later);
    QScriptEngine engine;
    IRelationData data;
    const auto earlier = QSharedPointer<RelationModel>::create("F1", first, &engine);
    earlier->addInputParameterType("a", QVariant::Double);
    earlier->addOutputParameterType("b", QVariant::Double);
    const auto next = QSharedPointer<RelationModel>::create("F2", later, &engine);
    next->addInputParameterType("a", QVariant::Double);
    next->addInputParameterType("h", QVariant::Double);
    next->addOutputParameterType("b", QVariant::Double);
    data.addRelationPtr(earlier);
    data.addRelationPtr(next);

    data.resetRelations();
    earlier->setInputParameterValue("a", 1.0);
    earlier->calculate();
    next->setInputParameterValue("a", 1.0);
    next->setInputParameterValue("h", 1.0);
    next->calculate();
    const QString programs = earlier->getOutputParameterValue("b").toString() + ' '
        + next->getOutputParameterValue("b").toString();

    QScriptEngine bare;
    bare.evaluate("a = null; b = null; h = null; a = 1;");
    bare.evaluate(first);
    const QString firstValue = bare.globalObject().property("b").toString();
    bare.evaluate("a = null; b = null; a = 1; h = 1;");
    bare.evaluate(later);
    QCOMPARE(programs, firstValue + ' ' + bare.globalObject().property("b").toString());
}

QTEST_GUILESS_MAIN(TestRelationReset)
#include "tst_relationreset.moc"
