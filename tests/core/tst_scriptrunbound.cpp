/*
 * Checks that ScriptRunBound stops a script that would not end and leaves the engine fit for the
 * next one. This is tried on evaluate() itself, then through a RelationVertex, and last through an
 * MModel loaded from a file. The bound is static state shared by all runs, so init() shortens it
 * before each test and cleanup() puts the default back. Another test posts events before a long
 * run to see which of them reach their receiver.
 */
#include "CalculationExceptionSelko.h"
#include "MModel.h"
#include "RelationVertex.h"
#include "ScriptRunBound.h"

#include <QElapsedTimer>
#include <QScriptEngine>
#include <QtTest>

namespace {

const int SHORT_BOUND_MS = 200;
// Far above the short bound, far below the real one: a stop that took this long did not
// come from the bound.
const qint64 LATE_MS = 5000;

// Builds a parameter ready to be bound to a model's inputs or outputs. Without a value it starts
// out with an invalid QVariant.
QSharedPointer<MParameter> bound(const QString &n_id, const QVariant &n_value = QVariant())
{
    QSharedPointer<MParameter> parameter = QSharedPointer<MParameter>::create();
    parameter->id = n_id;
    parameter->value = n_value;
    return parameter;
}

// Counts the two kinds of event that the input test posts, so that a dropped Close can be told
// from a delivered User event. Events are still passed on to QObject.
class EventCounter : public QObject
{
public:
    int closes = 0;
    int others = 0;

protected:
    bool event(QEvent *n_event) override
    {
        if (n_event->type() == QEvent::Close) {
            ++closes;
        } else if (n_event->type() == QEvent::User) {
            ++others;
        }
        return QObject::event(n_event);
    }
};

} // namespace

class TestScriptRunBound : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boundIsTenSecondsUnlessShortened();
    void endlessTextIsStopped_data();
    void endlessTextIsStopped();
    void finishingTextIsNotStopped();
    void userInputIsDroppedDuringLongRun();
    void relationRunFailsAtTheBound();
    void modelRunFailsAtTheBoundAndRunsAgain();
};

void TestScriptRunBound::init()
{
    ScriptRunBound::setBoundMs(SHORT_BOUND_MS);
}

void TestScriptRunBound::cleanup()
{
    // Zero brings back the default bound, so no shortened value outlives a test.
    ScriptRunBound::setBoundMs(0);
}

void TestScriptRunBound::boundIsTenSecondsUnlessShortened()
{
    ScriptRunBound::setBoundMs(0);
    QCOMPARE(ScriptRunBound::boundMs(), 10000);
    QVERIFY(ScriptRunBound::timedOutMessage().contains("10 s"));
    ScriptRunBound::setBoundMs(1500);
    QCOMPARE(ScriptRunBound::boundMs(), 1500);
    QVERIFY(ScriptRunBound::timedOutMessage().contains("1500 ms"));
    // A negative bound is treated like zero and gives the default, so a run can never have a bound
    // below nothing.
    ScriptRunBound::setBoundMs(-3);
    QCOMPARE(ScriptRunBound::boundMs(), ScriptRunBound::DEFAULT_BOUND_MS);
}

void TestScriptRunBound::endlessTextIsStopped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("counting") << "var a = 0; while (true) { a = a + 1; }";
    QTest::newRow("empty body") << "while (true) {}";
    QTest::newRow("empty for") << "for (;;);";
    // The stop must not be something the script can catch. If it were, the catch block would run
    // and the text would end as usual.
    QTest::newRow("caught") << "try { while (true) {} } catch (e) { 1 } finally { 2 }";
    QTest::newRow("in a function") << "function f() { do {} while (1); } f()";
}

void TestScriptRunBound::endlessTextIsStopped()
{
    QFETCH(QString, text);
    QScriptEngine engine;
    bool timedOut = false;
    QElapsedTimer clock;
    clock.start();
    const QScriptValue result = ScriptRunBound::evaluate(&engine, text, QString(), 1, &timedOut);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(timedOut);
    // The lower limit shows that the run was not cut off early, the upper one that it was the
    // short bound that ended it.
    QVERIFY(elapsed >= SHORT_BOUND_MS);
    QVERIFY2(elapsed < LATE_MS, qPrintable(QString::number(elapsed)));
    // A stopped run gives an invalid value and leaves no exception in the engine, so a caller
    // learns of the stop from the flag alone.
    QVERIFY(!result.isValid());
    QVERIFY(!engine.hasUncaughtException());

    // The same engine runs the next text as usual, under the bound and without it.
    QCOMPARE(ScriptRunBound::evaluate(&engine, "1 + 2", QString(), 1, &timedOut).toInt32(), 3);
    // The flag was true from the run before, so this also shows that evaluate() sets it back.
    QVERIFY(!timedOut);
    QCOMPARE(engine.evaluate("2 + 2").toInt32(), 4);
    // -1 is the engine's default and means that it handles no events while evaluating; a bounded
    // run has to leave it that way.
    QCOMPARE(engine.processEventsInterval(), -1);
}

void TestScriptRunBound::finishingTextIsNotStopped()
{
    QScriptEngine engine;
    // Starts as true so that the check below proves evaluate() clears it.
    bool timedOut = true;
    const QScriptProgram program("var s = 0; for (var i = 0; i < 1000; ++i) { s += i; } s");
    // The sum of 0 to 999 is 999 * 1000 / 2 = 499500.
    QCOMPARE(ScriptRunBound::evaluate(&engine, program, &timedOut).toInt32(), 499500);
    QVERIFY(!timedOut);

    // An ordinary throw is no time-out: the exception stays in the engine for the caller to read
    // and clear.
    ScriptRunBound::evaluate(&engine, "throw new Error('broken')", QString(), 1, &timedOut);
    QVERIFY(!timedOut);
    QVERIFY(engine.hasUncaughtException());
    QVERIFY(engine.uncaughtException().toString().contains("broken"));
    engine.clearExceptions();

    // A null engine is allowed and gives an invalid value without counting as a time-out.
    QVERIFY(!ScriptRunBound::evaluate(nullptr, "1", QString(), 1, &timedOut).isValid());
    QVERIFY(!timedOut);
}

void TestScriptRunBound::userInputIsDroppedDuringLongRun()
{
    QScriptEngine engine;
    EventCounter receiver;
    // Both events wait in the queue until the long run handles events. The queue owns them once
    // they are posted.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Close));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    bool timedOut = false;
    ScriptRunBound::evaluate(&engine, "while (true) {}", QString(), 1, &timedOut);
    QVERIFY(timedOut);
    QCOMPARE(receiver.others, 1);
    QCOMPARE(receiver.closes, 0);

    // Outside a long run nothing is filtered.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Close));
    QCoreApplication::sendPostedEvents(&receiver);
    // A count of one also proves that the first Close was thrown away and not merely held back,
    // since it would have arrived here as well.
    QCOMPARE(receiver.closes, 1);
}

void TestScriptRunBound::relationRunFailsAtTheBound()
{
    QScriptEngine engine;
    RelationVertex endless("F1", "while (true) { a = a + 1; } y = a;", &engine);
    endless.addInputParameterType("a", QVariant::Double);
    endless.addOutputParameterType("y", QVariant::Double);
    endless.setInputParameterValue("a", 1.0);
    try {
        endless.calculate();
        QFAIL("a never-ending body must be stopped");
    } catch (const CalculationExceptionSelko &exception) {
        QCOMPARE(exception.getRelationId(), QString("F1"));
        QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
        // The 200 is SHORT_BOUND_MS written out, so the two have to change together.
        QVERIFY(exception.getScriptExceptionMessage().contains("did not finish within 200 ms"));
    }
    QVERIFY(endless.getOutputParameterValue("y").isNull());
    // The input was counted up by the loop. It must be null afterwards, so that the next relation
    // on this engine cannot pick up the old value.
    QVERIFY(engine.globalObject().property("a").isNull());

    RelationVertex next("F2", "y = a * 3;", &engine);
    next.addInputParameterType("a", QVariant::Double);
    next.addOutputParameterType("y", QVariant::Double);
    next.setInputParameterValue("a", 2.0);
    next.calculate();
    QCOMPARE(next.getOutputParameterValue("y").toDouble(), 6.0);
}

void TestScriptRunBound::modelRunFailsAtTheBoundAndRunsAgain()
{
    MModel runner;
    QFile file(QStringLiteral(LUNOR_TEST_DATA_DIR) + "/core_endless_body.xml");
    runner.getModelManager().loadModel(file);
    runner.setRootClass(runner.getModelManager().getActiveModel()->getRootClass());
    runner.getInputs().bind(bound("P1", 1.0));
    // 99 is a stale value: after the failed run the output has to be invalid and must not still
    // show it.
    runner.getOutputs().bind(bound("P2", 99.0));
    QElapsedTimer clock;
    clock.start();
    try {
        runner.calculate();
        QFAIL("a never-ending body must stop the run");
    } catch (const CalculationExceptionSelko &exception) {
        QCOMPARE(exception.getRelationId(), QString("F1"));
        QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
    }
    QVERIFY(clock.elapsed() < LATE_MS);
    QVERIFY(!runner.getOutputs().value("P2")->value.isValid());

    // The parameter is shared with the model, so changing its value here is enough. With -1 the
    // same model finishes, without being loaded or bound again.
    runner.getInputs().value("P1")->value = -1.0;
    runner.calculate();
    QCOMPARE(runner.getOutputs().value("P2")->value.toDouble(), -2.0);
}

QTEST_GUILESS_MAIN(TestScriptRunBound)
#include "tst_scriptrunbound.moc"
