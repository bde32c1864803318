#include "../common/AmpleScriptBound.h"

#include "CalculationExceptionSelko.h"
#include "MModel.h"
#include "RelationVertex.h"
#include "ScriptRun.h"
#include "ScriptRunWatch.h"
#include "ScriptRunBound.h"
#include "ScriptRunClock.h"

#include <QElapsedTimer>
#include <QScriptEngine>
#include <QtTest>

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

namespace {

const int SHORT_BOUND_MS = 200;
// Far above the short bound, below the real one: a stop that took this long did not come
// from the bound.
const qint64 LATE_MS = 9000;
// What a stop may take past the bound on a shared, loaded machine.
const qint64 MARGIN_MS = 8000;

// What must be stopped runs under the short bound.
void boundHostileWork()
{
    ScriptRunBound::setBoundMs(SHORT_BOUND_MS);
}

// The rest of a test (the runs that set up what is stopped, the runs that show the engine going
// on after it, the uses that must end on their own) runs under the ample bound, which no loaded
// machine brings it near, where the short one could stop it on a busy machine alone.
void boundHealthyWork()
{
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
}

// The bound of a run that must reach its throw before the bound passes, however loaded the
// machine: the throw takes a millisecond of work, and the real bound leaves it the room of any
// run of the program, which the probe then waits out.
const int THROW_REACHED_BOUND_MS = ScriptRunBound::DEFAULT_BOUND_MS;
// Whether the run reached its throw before its bound passed (waitPastTheBound).
bool g_throwReachedInTime = false;

// Holds the watch at a throw until the bound of the run has passed and the clock's moves have
// been counted since: the notes of the throw are taken with the bound past.
void waitPastTheBound()
{
    const ScriptRun *run = ScriptRun::innermost();
    g_throwReachedInTime = !run->isPastDeadline();
    while (!run->isPastDeadline()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const quint64 tick = ScriptRunClock::ticks();
    while (ScriptRunClock::ticks() == tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Keeps what is written to the log while it lives, instead of writing it: a run writes nothing.
class MessagesKept
{
public:
    MessagesKept() { s_previous = qInstallMessageHandler(&keep); }
    ~MessagesKept() { qInstallMessageHandler(s_previous); }
    MessagesKept(const MessagesKept &) = delete;
    MessagesKept &operator=(const MessagesKept &) = delete;

    static QStringList &kept()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext &, const QString &n_message)
    {
        kept().append(n_message);
    }

    static inline QtMessageHandler s_previous = nullptr;
};

// The bytes of the heap in use, large blocks included.
qint64 heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks) + qint64(heap.hblkhd);
}

QSharedPointer<MParameter> bound(const QString &n_id, const QVariant &n_value = QVariant())
{
    QSharedPointer<MParameter> parameter = QSharedPointer<MParameter>::create();
    parameter->id = n_id;
    parameter->value = n_value;
    return parameter;
}

// One class, two rules on one input: R1 runs n_body into P2, R2 computes P3 = 3 * |P1|.
QString twoRuleModel(const QString &n_body)
{
    return QString("<model formatXmlVersion=\"2.0\" id=\"M1\"><class id=\"C1\"><parameters>"
                   "<parameter type=\"double\" id=\"P1\" shortName=\"p1\"/>"
                   "<parameter type=\"double\" id=\"P2\" shortName=\"p2\"/>"
                   "<parameter type=\"double\" id=\"P3\" shortName=\"p3\"/></parameters><rules>"
                   "<rule id=\"R1\" resultId=\"b:P2\" relation=\"F1\" initId=\"a:P1\"/>"
                   "<rule id=\"R2\" resultId=\"c:P3\" relation=\"F2\" initId=\"a:P1\"/>"
                   "</rules><constraints/><classes/></class><relations>"
                   "<relation id=\"F1\" inObj=\"a:double\" outObj=\"b:double\" "
                   "relationType=\"prog\">%1</relation>"
                   "<relation id=\"F2\" inObj=\"a:double\" outObj=\"c:double\" "
                   "relationType=\"simple\">c = Math.abs(a) * 3</relation>"
                   "</relations></model>")
        .arg(n_body.toHtmlEscaped());
}

// How the first rule of a twoRuleModel ended, and when.
struct FirstRuleEnd
{
    QString relationId;
    QString message;
    qint64 elapsedMs = 0;
    bool outputLeftEmpty = false;
};

// Runs R1 of a twoRuleModel of n_body with P1 = 2, which must fail.
FirstRuleEnd runFailingFirstRule(MModel &n_runner, const QString &n_body)
{
    n_runner.getModelManager().loadModel(twoRuleModel(n_body));
    n_runner.setRootClass(n_runner.getModelManager().getActiveModel()->getRootClass());
    n_runner.getInputs().bind(bound("P1", 2.0));
    n_runner.getOutputs().bind(bound("P2", 99.0));
    FirstRuleEnd end;
    QElapsedTimer clock;
    clock.start();
    try {
        n_runner.calculate();
        end.message = QStringLiteral("(the run did not fail)");
    } catch (const CalculationExceptionSelko &exception) {
        end.relationId = exception.getRelationId();
        end.message = exception.getScriptExceptionMessage();
    }
    end.elapsedMs = clock.elapsed();
    end.outputLeftEmpty = !n_runner.getOutputs().value("P2")->value.isValid();
    return end;
}

// The value of R2 (P3 = 3 * |P1|) run next on the same engine.
double secondRuleRunNext(MModel &n_runner)
{
    boundHealthyWork();
    n_runner.getOutputs().remove("P2");
    n_runner.getOutputs().bind(bound("P3"));
    n_runner.calculate();
    return n_runner.getOutputs().value("P3")->value.toDouble();
}

class EventCounter : public QObject
{
public:
    int closes = 0;
    int others = 0;
    QList<QEvent::Type> seen;

protected:
    bool event(QEvent *n_event) override
    {
        seen.append(n_event->type());
        if (n_event->type() == QEvent::Close) {
            ++closes;
        } else if (n_event->type() == QEvent::User) {
            ++others;
        }
        return QObject::event(n_event);
    }
};

// Runs n_body, which fails, twice as a relation with the number input x and the number output
// y, and compares each report with a bare engine's, the frame n_frameMore, when given, inserted
// after the first of the engine's backtrace.
void reportIsTheEngines(const QString &n_body, const QString &n_frameMore = QString())
{
    // Every body must reach its error, however loaded the machine.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
    QScriptEngine bare;
    bare.globalObject().setProperty("x", 1.0);
    bare.evaluate(n_body);
    QVERIFY(bare.hasUncaughtException());
    QStringList backtrace = bare.uncaughtExceptionBacktrace();
    if (!n_frameMore.isEmpty()) {
        backtrace.insert(1, n_frameMore);
    }

    QScriptEngine engine;
    RelationVertex relation("F1", n_body, &engine);
    relation.addInputParameterType("x", QVariant::Double);
    relation.addOutputParameterType("y", QVariant::Double);
    relation.setInputParameterValue("x", 1.0);
    for (int run = 0; run < 2; ++run) {
        try {
            relation.calculate();
            QFAIL("a failing body must fail the run");
        } catch (const CalculationExceptionSelko &exception) {
            QCOMPARE(exception.getScriptExceptionMessage(), bare.uncaughtException().toString());
            QCOMPARE(exception.getScriptExceptionLine(), bare.uncaughtExceptionLineNumber());
            QCOMPARE(exception.getScriptExceptionBacktrace(), backtrace);
        }
    }
}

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
    void noStopComesBeforeTheBound();
    void userInputIsDroppedDuringLongRun_data();
    void userInputIsDroppedDuringLongRun();
    void relationRunFailsAtTheBound();
    void modelRunFailsAtTheBoundAndRunsAgain();
    void slowBodyStopsNearTheBound_data();
    void slowBodyStopsNearTheBound();
    void sortCallingItselfEndsWithTheStackError_data();
    void sortCallingItselfEndsWithTheStackError();
    void noHandlerRunsForTheStop_data();
    void noHandlerRunsForTheStop();
    void scriptErrorIsReportedAsTheEngineDoes_data();
    void scriptErrorIsReportedAsTheEngineDoes();
    void throwNotesRunNoScriptCode_data();
    void throwNotesRunNoScriptCode();
    void boundPassingWhileAThrowIsNotedStopsTheRunAfterTheNotes();
    void madeTextByTheEngineListsOneFrameMore_data();
    void madeTextByTheEngineListsOneFrameMore();
    void codeAroundTheBodyIsBounded_data();
    void codeAroundTheBodyIsBounded();
    void workEndingAfterTheBoundIsTimedOut_data();
    void workEndingAfterTheBoundIsTimedOut();
    void closeIsNotDeliveredWhileTheLineIsSought();
    void stopLeavesTheGlobalPrototype_data();
    void stopLeavesTheGlobalPrototype();
    void numberSortCallsNoComparator();
    void sortOfTextsByTheirDifferenceIsOneSortOfTheEngine();
    void lastComparatorIsLetGoWithTheRun();
    void stoppedNumberSortLeavesTheArrayAsItWasOrSorted();
    void longArrayOfFewNumbersSortsWithoutCalls_data();
    void longArrayOfFewNumbersSortsWithoutCalls();
    void deletedGuardsStayInForce_data();
    void deletedGuardsStayInForce();
};

void TestScriptRunBound::init()
{
    boundHostileWork();
}

void TestScriptRunBound::cleanup()
{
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
    ScriptRunBound::setBoundMs(-3);
    QCOMPARE(ScriptRunBound::boundMs(), ScriptRunBound::DEFAULT_BOUND_MS);
}

void TestScriptRunBound::endlessTextIsStopped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("counting") << "var a = 0; while (true) { a = a + 1; }";
    QTest::newRow("empty body") << "while (true) {}";
    QTest::newRow("empty for") << "for (;;);";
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
    QVERIFY(elapsed >= SHORT_BOUND_MS);
    QVERIFY2(elapsed < LATE_MS, qPrintable(QString::number(elapsed)));
    QVERIFY(!result.isValid());
    QVERIFY(!engine.hasUncaughtException());

    // The same engine runs the next text as usual, under the bound and without it.
    boundHealthyWork();
    QCOMPARE(ScriptRunBound::evaluate(&engine, "1 + 2", QString(), 1, &timedOut).toInt32(), 3);
    QVERIFY(!timedOut);
    QCOMPARE(engine.evaluate("2 + 2").toInt32(), 4);
    QCOMPARE(engine.processEventsInterval(), -1);
}

void TestScriptRunBound::finishingTextIsNotStopped()
{
    boundHealthyWork();
    QScriptEngine engine;
    bool timedOut = true;
    const QScriptProgram program("var s = 0; for (var i = 0; i < 1000; ++i) { s += i; } s");
    QCOMPARE(ScriptRunBound::evaluate(&engine, program, &timedOut).toInt32(), 499500);
    QVERIFY(!timedOut);

    ScriptRunBound::evaluate(&engine, "throw new Error('broken')", QString(), 1, &timedOut);
    QVERIFY(!timedOut);
    QVERIFY(engine.hasUncaughtException());
    QVERIFY(engine.uncaughtException().toString().contains("broken"));
    engine.clearExceptions();

    QVERIFY(!ScriptRunBound::evaluate(nullptr, "1", QString(), 1, &timedOut).isValid());
    QVERIFY(!timedOut);
}

// The deadline is kept on a coarse clock that counts whole milliseconds; measured on the fine
// clock, no stop may come before the bound has passed. A stop that comes late only makes the
// run longer, so a busy machine cannot fail this.
void TestScriptRunBound::noStopComesBeforeTheBound()
{
    const int boundMs = 3;
    // The deadline lies a whole bound after the time now on the fine clock, wherever the coarse
    // clock stands within its tick.
    for (int i = 0; i < 10000; ++i) {
        timespec before {};
        clock_gettime(CLOCK_MONOTONIC, &before);
        const qint64 deadlineMs = ScriptRunClock::deadlineIn(boundMs);
        const qint64 earliestNs
            = qint64(before.tv_sec) * 1000000000 + before.tv_nsec + boundMs * qint64(1000000);
        QVERIFY2(deadlineMs * 1000000 >= earliestNs,
            qPrintable(QStringLiteral("deadline %1 ms, bound ends at %2 ns")
                           .arg(deadlineMs)
                           .arg(earliestNs)));
    }
    QScriptEngine engine;
    for (int i = 0; i < 300; ++i) {
        bool timedOut = false;
        QElapsedTimer clock;
        clock.start();
        ScriptRunBound::Run run(&engine, boundMs);
        run.evaluate(QStringLiteral("for (;;) { var a = 1; }"));
        const qint64 elapsedNs = clock.nsecsElapsed();
        timedOut = run.timedOut();
        QVERIFY(timedOut);
        QVERIFY2(elapsedNs >= boundMs * qint64(1000000),
            qPrintable(QStringLiteral("run %1 stopped after %2 ns").arg(i).arg(elapsedNs)));
    }
}

void TestScriptRunBound::userInputIsDroppedDuringLongRun_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("close") << int(QEvent::Close) << true;
    QTest::newRow("key") << int(QEvent::KeyPress) << true;
    QTest::newRow("text of an input method") << int(QEvent::InputMethod) << true;
    QTest::newRow("pen moving on a tablet") << int(QEvent::TabletMove) << true;
    QTest::newRow("pen coming near a tablet") << int(QEvent::TabletEnterProximity) << true;
    QTest::newRow("gesture") << int(QEvent::Gesture) << true;
    QTest::newRow("gesture of the platform") << int(QEvent::NativeGesture) << true;
    QTest::newRow("mouse moving over a frame") << int(QEvent::NonClientAreaMouseMove) << true;
    // What only ends an interaction begun before the run goes through.
    QTest::newRow("touch cancelled") << int(QEvent::TouchCancel) << false;
    QTest::newRow("drag leaving") << int(QEvent::DragLeave) << false;
    QTest::newRow("pen leaving a tablet") << int(QEvent::TabletLeaveProximity) << false;
}

void TestScriptRunBound::userInputIsDroppedDuringLongRun()
{
    QFETCH(int, type);
    QFETCH(bool, dropped);
    const auto eventType = static_cast<QEvent::Type>(type);
    QScriptEngine engine;
    EventCounter receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(eventType));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    bool timedOut = false;
    ScriptRunBound::evaluate(&engine, "while (true) {}", QString(), 1, &timedOut);
    QVERIFY(timedOut);
    QCOMPARE(receiver.others, 1);
    QCOMPARE(receiver.seen.contains(eventType), !dropped);

    // Outside a long run nothing is filtered.
    receiver.seen.clear();
    QCoreApplication::postEvent(&receiver, new QEvent(eventType));
    QCoreApplication::sendPostedEvents(&receiver);
    QVERIFY(receiver.seen.contains(eventType));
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
        QVERIFY(exception.getScriptExceptionMessage().contains("did not finish within 200 ms"));
    }
    QVERIFY(endless.getOutputParameterValue("y").isNull());
    QVERIFY(engine.globalObject().property("a").isNull());

    boundHealthyWork();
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

    boundHealthyWork();
    runner.getInputs().value("P1")->value = -1.0;
    runner.calculate();
    QCOMPARE(runner.getOutputs().value("P2")->value.toDouble(), -2.0);
}

void TestScriptRunBound::slowBodyStopsNearTheBound_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("growing array") << "var k = []; while (true) { k.push(1); } b = a;";
    QTest::newRow("slow iterations")
        << "var s; while (true) { s = new Array(100000).join('x'); } b = a;";
    QTest::newRow("slow growing iterations")
        << "var k = []; while (true) { k.push(new Array(100000).join('x')); } b = a;";
    QTest::newRow("very slow growing iterations")
        << "var k = []; while (true) { k.push(new Array(1000000).join('x')); } b = a;";
    QTest::newRow("every error caught")
        << "while (true) { try { new Array(1000000).join('x'); } catch (e) {} } b = a;";
    QTest::newRow("recursion") << "function f(n) { if (n > 40) { return 0; } "
                                  "return f(n + 1) + f(n + 1); } b = f(0);";
    QTest::newRow("recursion of a method")
        << "var o = { f: function (n) { if (n > 40) { return 0; } "
           "return this.f(n + 1) + this.f(n + 1); } }; "
           "b = o.f(0);";
    QTest::newRow("recursion of an inner function")
        << "b = (function () { function g(n) { if (n > 40) { return 0; } "
           "return g(n + 1) + g(n + 1); } return g(0); })();";
    QTest::newRow("empty catch around a global lookup")
        << "while (true) { try { Math.sqrt(a); } catch (e) {} } b = a;";
    QTest::newRow("catch in a recursion")
        << "function f(n) { try { return f(n + 1) + f(n + 1); } catch (e) { return 0; } } "
           "b = f(0);";
    QTest::newRow("catch in a recursion of a method")
        << "var o = { m: function (n) { try { return this.m(n + 1) + this.m(n + 1); } "
           "catch (e) { return 1; } } }; b = o.m(0);";
    QTest::newRow("finally that loops on")
        << "while (true) { try { while (true) { Math.sqrt(a); } } finally { continue; } } b = a;";
    QTest::newRow("finally that loops itself")
        << "try { while (true) {} } finally { while (true) {} } b = a;";
    QTest::newRow("catch that enters the loop again")
        << "function f() { try { while (true) {} } catch (e) { f(); } } f(); b = a;";
    QTest::newRow("errors of local values caught")
        << "b = (function () { var o = null; while (true) { try { o.x; } catch (e) {} } })();";
    // The engine tells no statement of code that eval or new Function made.
    QTest::newRow("recursion of a function made by eval")
        << "var f = eval('(function (n) { if (n > 40) { return 0; } "
           "return f(n + 1) + f(n + 1); })'); b = f(0);";
    QTest::newRow("recursion of a function made by new Function")
        << "var f = new Function('n', 'if (n > 40) { return 0; } return f(n + 1) + f(n + 1);'); "
           "b = f(0);";
    QTest::newRow("finally in a recursion of a function made by eval")
        << "var f = eval('(function r(n) { if (n > 0) { return r(n - 1); } "
           "try { f(150); } finally { f(150); } })'); f(150); b = a;";
    // The engine's sort of an object that is no array calls its comparator again and again,
    // whatever the comparator raised; a comparator that finds all its names in itself never
    // looks anything up that could raise the stop.
    const QString sortedObject = QStringLiteral(
        "var o = { length: %1 }; for (var i = 0; i < %1; i++) { o[i] = %1 - i; } "
        "Array.prototype.sort.call(o, function (x, y) { %2 return x - y; }); b = a;");
    QTest::newRow("comparator of its own names in a sort of an object that is no array")
        << sortedObject.arg(1000).arg("var t = 0; for (var k = 0; k < 200; k++) { t += k; }");
    QString plainStatements = QStringLiteral("var t = 0;");
    for (int i = 0; i < 5000; ++i) {
        plainStatements += QStringLiteral(" t = t + 1;");
    }
    // Called while a throw is pending, the program's sort looks at the bound between its steps as
    // elsewhere, where the engine's would walk the holes of the greatest length for ever.
    QTest::newRow("sort of the greatest length called by push after a setter threw")
        << "var o = { length: 4294967290, 0: 'b', 1: 'a' }; o.__defineSetter__('4294967290', "
           "function () { throw 's0'; }); o.__defineSetter__('4294967291', Array.prototype.sort); "
           "try { Array.prototype.push.call(o, 'x', 'y'); } catch (e) { } b = a;";
    QTest::newRow("comparator of plain statements in a sort of an object that is no array")
        << sortedObject.arg(200).arg(plainStatements);
    // Once stopped, the sort compares no pair more: the engine's would compare the fifty million
    // pairs left, each by a call.
    QTest::newRow("comparator with a loop in a sort of ten thousand items of an object that is no "
                  "array")
        << sortedObject.arg(10000).arg("var t = 0; for (var k = 0; k < 200; k++) { t += k; }");
    // Array.prototype is sorted by the engine as an object that is no array.
    QTest::newRow("comparator with a loop in a sort of ten thousand items of Array.prototype")
        << "for (var i = 0; i < 10000; i++) { Array.prototype[i] = 10000 - i; } "
           "Array.prototype.sort(function (x, y) { for (var k = 0; k < 200; k++) {} "
           "return x - y; }); b = a;";
    // Without a comparator the engine compares the items' texts, pair by pair, as long.
    QTest::newRow("texts with a loop in a sort of twenty thousand items of an object that is no "
                  "array")
        << "var o = { length: 20000 }; for (var i = 0; i < 20000; i++) { o[i] = { n: i, "
           "toString: function () { for (var k = 0; k < 20; k++) {} return 'x' + this.n; } }; } "
           "Array.prototype.sort.call(o); b = a;";
    // Texts that are long calls of built-in functions run no script code the watch could stop.
    QTest::newRow("texts made by long built-in calls in a sort of an object that is no array")
        << "var o = { length: 2000 }; for (var i = 0; i < 2000; i++) { o[i] = { length: 100000, "
           "toString: Array.prototype.indexOf }; } Array.prototype.sort.call(o); b = a;";
    // Every join looks at the bound as it walks its slots, whatever its separator: the engine's
    // own walks an array of 2^32 - 1 empty slots for minutes.
    QTest::newRow("join of an object of the greatest length with an empty separator")
        << "var o = { length: 4294967295 }; b = Array.prototype.join.call(o, '').length;";
    QTest::newRow("join of an array of the greatest length with an empty separator")
        << "var x = []; x.length = 4294967295; b = x.join('').length;";
    QTest::newRow("join of a billion slots with a separator whose text is empty")
        << "var x = []; x.length = 1000000000; "
           "b = x.join({ toString: function () { return ''; } }).length;";
    QTest::newRow("text of an array of a billion slots") << "var x = []; x.length = 1000000000; "
                                                            "b = String(x).length;";
    QTest::newRow("local text of an array of a billion slots")
        << "var x = []; x.length = 1000000000; b = x.toLocaleString().length;";
    // A join of few slots whose text is long: the engine's own join makes its 460,800,000
    // characters for tens of seconds.
    QTest::newRow("join of three hundred thousand texts of 1,536 characters")
        << "var s = new Array(1537).join('x'); var x = []; "
           "for (var i = 0; i < 300000; i++) x.push(s); b = x.join('').length;";
    // Its separators alone make the longest text the program holds: the join is not refused.
    QTest::newRow("join whose separators are the longest text")
        << "var x = []; x.length = 1073741811; b = x.join('x').length;";
    // Numbers sorted by their difference are sorted by the program, bound and all.
    QTest::newRow("sort of four million numbers by their difference")
        << "var x = [0.5, 0.25, -0, NaN, 0.75, 3]; while (x.length < 4194304) { x = x.concat(x); } "
           "x.sort(function (p, q) { return p - q; }); b = a;";
    // Code made by eval or new Function that calls itself again from its catch or finally
    // block: near the top of the stack every such call fails before it starts.
    QTest::newRow("new Function calling itself from its catch block, with an end")
        << "var f = new Function('n', "
           "'try { if (n > 0) f(n - 1); } catch (e) { if (n > 0) f(n - 1); }'); "
           "f(1000000); b = a;";
    QTest::newRow("new Function calling itself from its finally block, with an end")
        << "var f = new Function('n', "
           "'try { if (n > 0) f(n - 1); } finally { if (n > 0) f(n - 1); }'); "
           "f(1000000); b = a;";
    QTest::newRow("eval calling itself from its catch block without an end")
        << "var f = eval('(function (n) { try { f(n); } catch (e) { f(n); } })'); f(1); b = a;";
    QTest::newRow("eval calling itself through call from its catch block")
        << "var f = eval('(function () { try { f.call(null); } catch (e) { f.call(null); } })'); "
           "f(); b = a;";
    QTest::newRow("eval calling itself through arguments.callee from its catch block")
        << "var f = eval('(function () { try { arguments.callee(); } "
           "catch (e) { arguments.callee(); } })'); f(); b = a;";
    QTest::newRow("eval calling itself through a closure from its catch block")
        << "var g = eval('(function () { var h = function () { try { h(); } catch (e) { h(); } "
           "}; return h; })()'); g(); b = a;";
    QTest::newRow("eval calling itself as a method of this from its catch block")
        << "var o = eval('({ m: function () { try { this.m(); } catch (e) { this.m(); } } })'); "
           "o.m(); b = a;";
    QTest::newRow("eval calling itself as a method of this from its finally block")
        << "var o = eval('({ m: function () { try { this.m(); } finally { this.m(); } } })'); "
           "o.m(); b = a;";
    QTest::newRow("eval calling itself through arguments.callee from its finally block")
        << "var f = eval('(function () { try { arguments.callee(); } "
           "finally { arguments.callee(); } })'); f(); b = a;";
    QTest::newRow("eval calling itself as an array item from its catch block")
        << "var k = eval('[function () { try { k[0](); } catch (e) { k[0](); } }]'); k[0](); "
           "b = a;";
    QTest::newRow("eval calling itself through a getter from its catch block")
        << "var o = {}; eval('o.__defineGetter__(\"x\", function () { try { return o.x; } "
           "catch (e) { return o.x; } })'); b = o.x;";
    QTest::newRow("eval calling itself through a thrown object's toString from its catch block")
        << "var t = eval('({ toString: function () { try { return String(t); } "
           "catch (e) { return String(t); } } })'); throw t;";
    // Script code the engine runs at a throw: the getter of the thrown error's line number, at its
    // second read, where the error leaves a callback.
    const QString atAThrow = QStringLiteral(
        "var e2 = new Error('m'), reads = 0; Object.defineProperty(e2, 'lineNumber', { get: "
        "function () { if (++reads > 1) { WORK } return 1; } }); "
        "[1].forEach(function () { throw e2; }); b = a;");
    QTest::newRow("a loop at a throw")
        << QString(atAThrow).replace("WORK", "while (true) { [1, 2].join('-'); }");
    QTest::newRow("a join of a hundred million holes at a throw")
        << QString(atAThrow).replace("WORK", "new Array(100000000).join('ab');");
    // Script code the engine runs while it holds a throw pending, which catches it: the program's
    // function then goes on as at any other time, and so does the loop of what it calls next.
    QTest::newRow("an item's toLocaleString looping after the one before caught a throw pending")
        << "var g = { length: 1 }; g.__defineGetter__(0, function () { throw 'T'; }); var D0 = {}, "
           "x = [{ toLocaleString: function () { try { D0.q; } catch (e) { } return 'c'; } }, { "
           "toLocaleString: function () { while (true) { [1, 2].join('-'); } } }]; "
           "[].forEach.call(g, [].toLocaleString, x); b = a;";
    QTest::newRow("a comparator looping once it caught a throw pending")
        << "var D0 = {}, o = { length: 5, 0: 3, 1: 1, 2: 2 }; var c = function (p, q) { try { "
           "D0.q; } catch (e) { } while (true) { [1, 2].join('-'); } }; o.__defineSetter__('5', "
           "function () { throw 's0'; }); o.__defineSetter__('6', Array.prototype.sort); "
           "Array.prototype.push.call(o, 'x', c); b = a;";
    QTest::newRow("a sort of an object that is no array at a throw")
        << QString(atAThrow).replace("WORK",
               "var o = { length: 20000 }; for (var i = 0; i < 20000; i++) { o[i] = i % 7; } "
               "Array.prototype.sort.call(o, function (p, q) { for (var k = 0; k < 1000; k++) "
               "{ } return p - q; });");
}

void TestScriptRunBound::slowBodyStopsNearTheBound()
{
    QFETCH(QString, body);
    MModel runner;
    const FirstRuleEnd end = runFailingFirstRule(runner, body);
    QCOMPARE(end.relationId, QString("F1"));
    QCOMPARE(end.message, ScriptRunBound::timedOutMessage());
    QVERIFY(end.elapsedMs >= SHORT_BOUND_MS);
    QVERIFY2(
        end.elapsedMs < SHORT_BOUND_MS + MARGIN_MS, qPrintable(QString::number(end.elapsedMs)));
    QVERIFY(end.outputLeftEmpty);

    // The next run on the same engine sees its input and the built-in objects again.
    QCOMPARE(secondRuleRunNext(runner), 6.0);
}

void TestScriptRunBound::sortCallingItselfEndsWithTheStackError_data()
{
    QTest::addColumn<QString>("body");
    const QString calling = QStringLiteral(
        "(function () { var sort = Array.prototype.sort; var o = { length: 3, 0: 1, 1: 2, 2: 3 }; "
        "function c(x, y) { %1.call(o, c); return 0; } %1.call(o, c); })(); b = a;");
    QTest::newRow("through the global names") << calling.arg("Array.prototype.sort");
    QTest::newRow("through a local name") << calling.arg("sort");
}

// The engine's sort of an object that is no array calling itself from its comparator: a bare
// engine calls on after the stack ran out, its work growing without end. The run ends with the
// engine's error for a stack without room, or at its bound on a machine too slow to get there
// first, and the next run gives its value.
void TestScriptRunBound::sortCallingItselfEndsWithTheStackError()
{
    QFETCH(QString, body);
    MModel runner;
    const FirstRuleEnd end = runFailingFirstRule(runner, body);
    QCOMPARE(end.relationId, QString("F1"));
    QVERIFY2(end.message == QStringLiteral("RangeError: Maximum call stack size exceeded.")
            || end.message == ScriptRunBound::timedOutMessage(),
        qPrintable(end.message));
    QVERIFY2(
        end.elapsedMs < SHORT_BOUND_MS + MARGIN_MS, qPrintable(QString::number(end.elapsedMs)));
    QVERIFY(end.outputLeftEmpty);
    QCOMPARE(secondRuleRunNext(runner), 6.0);
}

void TestScriptRunBound::noHandlerRunsForTheStop_data()
{
    // Each body counts the handlers that ran for an error its try block did not raise itself
    // (COUNT). It counts in an array held by a local variable: a lookup through the global
    // object or this would raise the stop on its own.
    QTest::addColumn<QString>("body");
    const auto counting = [](QString n_loop) {
        return QString("(function () { var handled = [0]; counted = handled; %1 })();")
            .arg(n_loop.replace("COUNT", "handled[0] = handled[0] + 1;"));
    };
    QTest::newRow("empty catch around a global lookup")
        << counting("while (true) { var done = false; "
                    "try { Math.sqrt(a); done = true; } catch (e) {} if (!done) { COUNT } }");
    QTest::newRow("catch in a recursion through the global object")
        << counting("f = function (n) { if (n > 20) { return 1; } var done = false, r = 0; "
                    "try { r = f(n + 1) + f(n + 1); done = true; } catch (e) {} "
                    "if (!done) { COUNT } return r; }; while (true) { f(0); }");
    QTest::newRow("catch in a recursion of a method")
        << counting("var o = { m: function (n) { if (n > 20) { return 1; } "
                    "var done = false, r = 0; try { r = this.m(n + 1) + this.m(n + 1); "
                    "done = true; } catch (e) {} if (!done) { COUNT } return r; } }; "
                    "while (true) { o.m(0); }");
    QTest::newRow("finally that loops on")
        << counting("while (true) { try { while (true) { Math.sqrt(a); } } "
                    "finally { COUNT continue; } }");
    QTest::newRow("finally that loops on with an error pending")
        << counting("while (true) { var done = false; try { Math.sqrt(a); done = true; } "
                    "finally { if (!done) { COUNT continue; } } }");
}

void TestScriptRunBound::noHandlerRunsForTheStop()
{
    QFETCH(QString, body);
    QScriptEngine engine;
    RelationVertex endless("F1", body, &engine);
    endless.addInputParameterType("a", QVariant::Double);
    endless.setInputParameterValue("a", 2.0);
    try {
        endless.calculate();
        QFAIL("a never-ending body must be stopped");
    } catch (const CalculationExceptionSelko &exception) {
        QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
    }
    QCOMPARE(engine.globalObject().property("counted").property(0).toInt32(), 0);

    boundHealthyWork();
    RelationVertex next("F2", "y = Math.abs(a) * 3;", &engine);
    next.addInputParameterType("a", QVariant::Double);
    next.addOutputParameterType("y", QVariant::Double);
    next.setInputParameterValue("a", -2.0);
    next.calculate();
    QCOMPARE(next.getOutputParameterValue("y").toDouble(), 6.0);
}

void TestScriptRunBound::scriptErrorIsReportedAsTheEngineDoes_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("unknown name") << "var t = 1;\n\ny = t + q;";
    QTest::newRow("value thrown") << "y = x;\nthrow 'no';";
    QTest::newRow("in a function") << "function f(v) {\n  return v.w.z; }\n\ny = f(x);";
    QTest::newRow("thrown again")
        << "function f() { null.x; }\ntry { f(); } catch (e) {\n  throw e; }";
    QTest::newRow("caught, then another")
        << "try { null.x; } catch (e) {}\nfunction g() {\n  return 2; }\nthrow g();";
    QTest::newRow("in a callback")
        << "var k = [3, 1, 2];\nk.sort(function (p, q) {\n  return p.r.s; });";
    QTest::newRow("stack overflow") << "function r(n) { return r(n + 1); }\ny = r(0);";
    // Items that are no numbers sorted by their difference: the engine calls the script's own
    // comparator, whose line the error shows.
    QTest::newRow("in an item's number, sorted by a difference")
        << "var k = [3, { valueOf: function () {\n  return this.r.s; } }, 1];\n"
           "k.sort(function (p, q) {\n  return p - q; });";
    QTest::newRow("an item without a number, sorted by a difference")
        << "var k = [3, { valueOf: null, toString: null }, 1];\n\n"
           "k.sort(function (p, q) {\n  return p - q; });";
    // The sort of an object that is no array, and its errors, are the engine's own.
    QTest::newRow("in a callback of a sort of an object that is no array")
        << "var o = { length: 3, 0: 3, 1: 1, 2: 2 };\nArray.prototype.sort.call(o, "
           "function (p, q) {\n  return p.r.s; });";
    QTest::newRow("comparator result without a value in a sort of an object that is no array")
        << "var o = { length: 2, 0: 1, 1: 2 };\n\nArray.prototype.sort.call(o, function () {\n"
           "  return { valueOf: null, toString: null }; });";
    QTest::newRow("length without a value in a sort of an object that is no array")
        << "var o = { length: { valueOf: null, toString: null } };\n\n"
           "Array.prototype.sort.call(o);";
    // A join of more slots than the engine walks is the program's, its errors the engine's.
    QTest::newRow("in an item's text of a join of two million slots")
        << "var k = [];\nk.length = 2000000; k[1999998] = { toString: function () {\n"
           "  return this.r.s; } };\ny = k.join('');";
    QTest::newRow("in an item's local text of two million slots")
        << "var k = [];\nk.length = 2000000; k[7] = { toLocaleString: function (p) {\n"
           "  return p.s; } };\ny = k.toLocaleString();";
    QTest::newRow("in a separator's text of a join of two million slots")
        << "var k = [];\nk.length = 2000000;\ny = k.join({ toString: function () {\n"
           "  return k.r.s; } });";
    QTest::newRow("not compilable") << "y = x;\ny = = 2;";
    QTest::newRow("text given to eval not compilable") << "y = x;\neval('\\n\\nq = = 1');";
    QTest::newRow("through finally") << "try {\n  null.x;\n} finally {\n  y = 1;\n}";
    QTest::newRow("through finally in a function")
        << "function f() {\n  try {\n    null.x;\n  } finally {\n    y = 1;\n  }\n}\nf();";
    QTest::newRow("through finally after more of the try block")
        << "try {\n  null.x;\n  for (var i = 0;\n       i < 3; i++) {\n    y = i;\n  }\n"
           "} finally {\n  y = 1;\n}";
    QTest::newRow("thrown again from catch, then finally")
        << "try {\n  null.x;\n} catch (e) {\n  throw e;\n} finally {\n  y = 1;\n}";
    QTest::newRow("through nested finally blocks")
        << "try {\n  try {\n    null.x;\n  } finally {\n    y = 1;\n  }\n  y = 2;\n"
           "} finally {\n  y = 3;\n}";
    QTest::newRow("through finally in a callback")
        << "[1].forEach(function () {\n  try {\n    null.x;\n    y = 1;\n  } finally {\n"
           "    y = 2;\n  }\n});";
    QTest::newRow("recursion through finally")
        << "function r(n) {\n  try {\n    if (n == 0) {\n      null.x;\n    }\n    r(n - 1);\n"
           "  } finally {\n    y = n;\n  }\n}\nr(3);";
    QTest::newRow("value through finally") << "try {\n  throw 'no';\n} finally {\n  y = 1;\n}";
    QTest::newRow("caught in finally, then passed on")
        << "try {\n  null.x;\n} finally {\n  try {\n    undefined.q;\n  } catch (e) {\n  }\n"
           "  y = 2;\n}";
    QTest::newRow("error in finally replaces the pending one")
        << "try {\n  null.x;\n} finally {\n  y = 1;\n  undefined.q;\n}";
    QTest::newRow("pending error thrown again by the finally block")
        << "var err = null;\ntry {\n  null.x;\n} catch (e) {\n  err = e;\n  throw e;\n"
           "} finally {\n  y = 1;\n  if (err) {\n    throw err;\n  }\n}";
    QTest::newRow("value in finally replaces the pending one")
        << "try {\n  null.x;\n} finally {\n  throw 'other';\n}";
    // Braces inside regular expressions where a division could stand: a handler of the copy
    // that tells the line would loop for ever if it ran.
    QTest::newRow("statement read amiss")
        << "try { if (1) /} catch (q) {/;\nif (1) /{/; null.x;\n"
           "} catch (e) { while (e === 1) {} if (1) /}/; throw e;\n} finally {\n  y = 1;\n}";
    QTest::newRow("first of forty caught objects thrown again")
        << "var kept = [];\nfor (var i = 0; i < 40; ++i) {\n  try {\n    throw { n: i };\n"
           "  } catch (e) {\n    kept.push(e);\n  }\n}\ny = 1;\nthrow kept[0];";
    QTest::newRow("thrown again by a function above")
        << "function check(e) {\n  throw e;\n}\ntry {\n  null.x;\n} catch (e) {\n  check(e);\n}";
    QTest::newRow("value over several lines") << "throw 'x is ' + x +\n  ' here';";
    QTest::newRow("uncaught in a callback, caught outside")
        << "try { [1].forEach(function () { null.x; }); } catch (e) { }\nnull.y;";
    QTest::newRow("arguments of every kind")
        << "function f(s, n, o, k) {\n  null.x; }\nf('text', 2.5, { a: 1 }, [1, [2, 'x']], "
           "null, undefined, true, function g() { return 1; });";
    QTest::newRow("error without a name")
        << "var e = new Error('m');\ne.name = undefined;\nthrow e;";
    QTest::newRow("error without a message")
        << "var e = new RangeError('m');\ne.message = undefined;\nthrow e;";
    QTest::newRow("error without a name or a message")
        << "var e = new Error('m');\ne.name = undefined;\ne.message = undefined;\nthrow e;";
    QTest::newRow("error with a name and a message of other kinds")
        << "var e = new TypeError('m');\ne.name = { toString: function () { return 'N'; } };\n"
           "e.message = [1, [2, 'x']];\nthrow e;";
    QTest::newRow("error whose name is null")
        << "var e = new Error('m');\ne.name = null;\nthrow e;";
    QTest::newRow("thrown object telling where it was thrown with values that are no numbers")
        << "y = x;\nthrow { sourceId: 'x', lineNumber: 'y' };";
    QTest::newRow("error of the engine whose prototype tells a place that is no number")
        << "Error.prototype.sourceId = 1e308;\nError.prototype.lineNumber = NaN;\nnull.x;";
    QTest::newRow("in a text given to eval in a function")
        << "function f(a) {\n  eval('\\nnull.y'); }\nf(1, 'x');";
    // The engine's join is replaced by one that measures its text first: an error in an item
    // lists the frames the engine lists.
    QTest::newRow("in an item's text, joined")
        << "var k = [1, { toString: function () {\n  return null.x; } }];\ny = k.join('-');";
    // A frame of a replaced built-in function has an empty slot for each argument passed, as
    // the engine writes a frame of its own function.
    QTest::newRow("in an item's text, joined with an argument more")
        << "var k = [{ toString: function () {\n  throw new Error('j2'); } }];\n"
           "y = k.join('-', 'extra');";
    QTest::newRow("in a getter of the descriptors given to create")
        << "var d = {};\nd.__defineGetter__('x', function () {\n  throw new Error('dd'); });\n"
           "y = Object.create({}, d);";
    QTest::newRow("in a getter of a descriptor")
        << "Object.defineProperty({}, 'x', { get get() {\n  throw new Error('dp'); } });";
    QTest::newRow("in a getter of descriptors defined together")
        << "Object.defineProperties({}, { x: { get get() {\n  throw new Error('dps'); } } });";
    QTest::newRow("in the text of a getter's name")
        << "({}).__defineGetter__({ toString: function () {\n  throw new Error('dg'); } },\n"
           "  function () {});";
    // Arguments whose text is their own code, made after the throw.
    QTest::newRow("argument whose text counts its calls")
        << "var c = 0;\nfunction f(v) {\n  null.x; }\nf({ toString: function () { c++; "
           "return 'o' + c; } });";
    QTest::newRow("argument whose text throws")
        << "var c = 0;\nfunction f(v, w) {\n  null.x; }\nf({ toString: function () { c++;\n"
           "  throw new Error('arg' + c); } }, 2);";
    QTest::newRow("argument whose text throws and catches")
        << "var c = 0;\nvar o = { toString: function () { c++;\n  try { null.q; } catch (e) { }\n"
           "  return 'o' + c; } };\nfunction g() {\n  try {\n    [o].forEach(function (v) {\n"
           "      null.x; });\n  } finally {\n    y = 3;\n  }\n}\ng();";
    QTest::newRow("argument whose text throws, through finally")
        << "var o = { toString: function () {\n  throw 'ts'; } };\nfunction f(v) {\n  try {\n"
           "    null.x;\n  } finally {\n    y = 1;\n  }\n}\nf(o);";
    QTest::newRow("in a getter of the name of an error whose text is asked for")
        << "var e = new Error('m');\ne.__defineGetter__('name', function () {\n  throw new "
           "Error('n'); });\nfunction f(v) {\n  return v.toString(); }\ny = f(e);";
}

void TestScriptRunBound::scriptErrorIsReportedAsTheEngineDoes()
{
    QFETCH(QString, body);
    reportIsTheEngines(body);
}

// Where an uncaught error was thrown is noted without running code of the script's while the
// engine throws: the texts of the backtrace's arguments, which may be such code (counted in c),
// are made once the throw is over, to the engine's own lines, and leave the error the run
// left in the engine as it was.
void TestScriptRunBound::throwNotesRunNoScriptCode_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("argument whose text counts its calls")
        << "var c = 0;\nfunction f(v) {\n  null.x; }\nf({ toString: function () { c++; "
           "return 'o' + c; } });";
    QTest::newRow("argument whose text throws")
        << "var c = 0;\nfunction f(v) {\n  null.x; }\nf({ toString: function () { c++;\n"
           "  throw new Error('arg' + c); } });";
    QTest::newRow("arguments of a callback, one an array holding the other")
        << "var c = 0;\nvar o = { toString: function () { c++; return 'o' + c; } };\n"
           "[o].forEach(function (v) {\n  null.x; });";
}

void TestScriptRunBound::throwNotesRunNoScriptCode()
{
    QFETCH(QString, body);
    // Every row must reach its error, however loaded the machine.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
    QScriptEngine bare;
    bare.evaluate(body);
    QVERIFY(bare.hasUncaughtException());

    QScriptEngine engine;
    ScriptRunBound::Run run(&engine);
    run.evaluate(body);
    QVERIFY(engine.hasUncaughtException());
    const QScriptValue thrown = engine.uncaughtException();
    QCOMPARE(engine.globalObject().property("c").toInt32(), 0);
    QCOMPARE(
        ScriptRunBound::uncaughtExceptionLineNumber(&engine), bare.uncaughtExceptionLineNumber());
    QCOMPARE(
        ScriptRunBound::uncaughtExceptionBacktrace(&engine), bare.uncaughtExceptionBacktrace());
    QCOMPARE(
        engine.globalObject().property("c").toInt32(), bare.globalObject().property("c").toInt32());
    QVERIFY(engine.hasUncaughtException());
    QVERIFY(engine.uncaughtException().strictlyEquals(thrown));
}

// The notes of a throw run nothing of the script's, so the bound passing meanwhile stops the run
// once they are whole. Stopped in their midst, they read no function's name without copying it
// and held a copy of the name for every frame: 400 MB for a recursion of a function named by 2^21
// characters, and seconds of copying.
void TestScriptRunBound::boundPassingWhileAThrowIsNotedStopsTheRunAfterTheNotes()
{
    boundHealthyWork();
    QScriptEngine engine;
    ScriptRunBound::evaluate(&engine,
        "var s = 'x'; for (var i = 0; i < 21; i++) { s = s + s; }\n"
        "var f = eval('(function ' + s + '(n) { if (n > 0) { return arguments.callee(n - 1); } "
        "throw 1; })');");
    QVERIFY(!engine.hasUncaughtException());

    ScriptRunBound::setBoundMs(THROW_REACHED_BOUND_MS);
    g_throwReachedInTime = false;
    ScriptRunWatch::setThrowProbe(waitPastTheBound);
    const auto noProbe = qScopeGuard([]() { ScriptRunWatch::setThrowProbe(nullptr); });
    const qint64 heapBefore = heapInUse();
    qint64 heapAfterTheThrow = 0;
    {
        ScriptRunBound::Run run(&engine);
        run.evaluate("f(150);");
        heapAfterTheThrow = heapInUse();
        QVERIFY(g_throwReachedInTime);
        QVERIFY(run.timedOut());
    }
    const qint64 held = heapAfterTheThrow - heapBefore;
    QVERIFY2(held < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 MB held").arg(held >> 20)));

    boundHealthyWork();
    bool timedOut = false;
    QCOMPARE(ScriptRunBound::evaluate(&engine, "f.length", QString(), 1, &timedOut).toInt32(), 1);
    QVERIFY(!timedOut);
}

// Where the engine makes an array or an error a text on its own, the program's join or error text
// is a function of its own, listed as the engine lists its own: one frame more than the engine
// lists. The array, being joined, has an empty text in the frames' arguments, as the engine
// writes it.
void TestScriptRunBound::madeTextByTheEngineListsOneFrameMore_data()
{
    QTest::addColumn<QString>("body");
    const QString list
        = QStringLiteral("var a = [{ toString: function () {\n  throw new Error('item'); } }];\n");
    QTest::newRow("given to String") << list + "y = String(a);";
    QTest::newRow("given to String with more") << list + "y = String(a, 2, [a, 3]);";
    QTest::newRow("added to a text") << list + "y = '' + a;";
    QTest::newRow("given to String in a function")
        << list + "function f(v, w) {\n  return String(v); }\ny = f(a, [1, a]);";
    const QString error = QStringLiteral(
        "var e = new Error('m');\ne.__defineGetter__('name', function () {\n  throw new Error('n'); });\n");
    QTest::newRow("an error given to String in a function")
        << error + "function f(v, w) {\n  return String(v); }\ny = f(e, [1, e]);";
    QTest::newRow("an error added to a text") << error + "y = 'x' + e;";
}

void TestScriptRunBound::madeTextByTheEngineListsOneFrameMore()
{
    QFETCH(QString, body);
    reportIsTheEngines(body, QStringLiteral("toString() at -1"));
}

// Script code that a run makes the engine run around the body: each row would hold the
// program for good without the bound. The relation has the number input a and the number
// output b unless the row says otherwise; a setup body, when given, runs first as a relation
// of its own on the same engine. A row whose run must end with the script's own error runs
// under the ample bound, so that only what the row means to stop can stop it.
void TestScriptRunBound::codeAroundTheBodyIsBounded_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("outputType");
    QTest::addColumn<bool>("timesOut");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    QTest::newRow("toString of the result")
        << "" << "b = { toString: function () { for (;;) {} } };" << "a" << "b" << number << true;
    QTest::newRow("toString of a thrown object")
        << "" << "throw { toString: function () { for (;;) {} } };" << "a" << "b" << number
        << true;
    QTest::newRow("getter of the result")
        << "" << "this.__defineGetter__('b', function () { for (;;) {} });" << "a" << "b"
        << number << true;
    QTest::newRow("getter without a setter of the result, defined")
        << "" << "Object.defineProperty(this, 'b', { get: function () { for (;;) {} } });" << "a"
        << "b" << number << true;
    QTest::newRow("getter of a member of the result")
        << "" << "b = [{ get x() { for (;;) {} } }];" << "a" << "b" << list << true;
    QTest::newRow("setter of the next relation's input")
        << "this.__defineSetter__('z', function (v) { for (;;) {} }); b = a;"
        << "c = z * 2;" << "z" << "c" << number << true;
    // The copy of the statement, run to find the error's line, recurses for ever if it runs
    // the handler: the run ends with the script's own error.
    QTest::newRow("copy run to find the error's line")
        << ""
        << "try { if (1) /} catch (q) {/;\nif (1) /{/; null.x;\n} catch (e) { if (e === 1) { "
           "(function f(n) { return n > 45 ? 0 : f(n + 1) + f(n + 1); })(0); } "
           "if (1) /}/; throw e;\n} finally {\n  b = 1;\n}"
        << "a" << "b" << number << false;
    QTest::newRow("valueOf of the result")
        << "" << "b = { toString: function () { return {}; }, valueOf: function () { for (;;) {} } };"
        << "a" << "b" << number << true;
    QTest::newRow("getter on an input's name")
        << "" << "this.__defineGetter__('a', function () { for (;;) {} }); b = 1;" << "a" << "a"
        << number << true;
    QTest::newRow("setter on an input's name, met when the names are reset")
        << "" << "this.__defineSetter__('a', function (v) { for (;;) {} }); b = 1;" << "a" << "b"
        << number << true;
    QTest::newRow("getter of a thrown error")
        << ""
        << "var e = new Error('x'); e.__defineGetter__('message', function () { for (;;) {} }); "
           "throw e;"
        << "a" << "b" << number << true;
    // The watch reads where an error was thrown without running the script's getters; the
    // engine itself reads the thrown value's lineNumber for any watch of its statements.
    QTest::newRow("getter of a thrown object's sourceId, left unread")
        << "" << "throw { get sourceId() { for (;;) {} } };" << "a" << "b" << number << false;
    QTest::newRow("getter of a thrown object's lineNumber, read by the engine")
        << "" << "throw { get lineNumber() { for (;;) {} } };" << "a" << "b" << number << true;
    QTest::newRow("array whose join never returns")
        << "" << "b = [1, { toString: function () { for (;;) {} } }];" << "a" << "b" << number
        << true;
    QTest::newRow("getter inherited by the result's name")
        << "" << "Object.prototype.__defineGetter__('b', function () { for (;;) {} }); delete b;"
        << "a" << "b" << number << true;
    QTest::newRow("setter that calls itself through finally, met again by the reset")
        << ""
        << "Object.defineProperty(this, 'b', { set: function (w) { try { b = 0; } finally { "
           "b = 0; } }, configurable: true }); b = 0;"
        << "a" << "b" << number << true;
    QTest::newRow("toString that recurses without a loop")
        << ""
        << "b = { toString: function () { "
           "return (function f(n) { return n > 45 ? 0 : f(n + 1) + f(n + 1); })(0); } };"
        << "a" << "b" << number << true;
    // The watch once added and took away a name of its own on the global object while it stopped
    // a run, which ran a setter a script put there, where nothing watched it: it puts no name
    // there now.
    const QString stoppingName = QStringLiteral("'\\u0001stopping'");
    const QString loopingSetter = QStringLiteral("function (v) { for (;;) {} }");
    QTest::newRow("setter on a name of the watch's own")
        << ""
        << QString("this.__defineSetter__(%1, %2); for (;;) {}").arg(stoppingName, loopingSetter)
        << "a" << "b" << number << true;
    QTest::newRow("setter defined on a name of the watch's own")
        << ""
        << QString("Object.defineProperty(this, %1, { set: %2, configurable: true }); for (;;) {}")
               .arg(stoppingName, loopingSetter)
        << "a" << "b" << number << true;
    QTest::newRow("setter left by an earlier run on a name of the watch's own")
        << QString("this.__defineSetter__(%1, %2); b = a;").arg(stoppingName, loopingSetter)
        << "for (;;) {}" << "a" << "b" << number << true;
    // The program's own walks over a value call what a script gave each item (here a native call
    // of some tenths of a second, two hundred times over), and look at the bound between the
    // items, as the watch looks between the calls of the engine's own join.
    const QString longCalls
        = QStringLiteral("var o = { length: 4e6, toString: Array.prototype.indexOf }; ");
    const QString twoHundred = QVector<QString>(200, QStringLiteral("o")).toList().join(", ");
    QTest::newRow("texts of a thrown array's items, each a long native call")
        << "" << longCalls + "throw [" + twoHundred + "];" << "a" << "b" << number << true;
    QTest::newRow("texts of a backtrace's arguments, each a long native call")
        << ""
        << "function f() { null.y; } " + longCalls + "(function () { f(); })(" + twoHundred + ");"
        << "a" << "b" << number << true;
    QTest::newRow("getters of a result's members, each a long native call")
        << ""
        << "var o = { length: 4e6 }; for (var i = 0; i < 200; i++) { "
           "o.__defineGetter__('p' + i, Array.prototype.indexOf); } b = o;"
        << "a" << "b" << number << true;

    // Script code the program runs outside the body's evaluation that catches a stack overflow
    // and then loops: the engine has no room for a context until that code returns, so the stop
    // takes the context the run holds there.
    const QString overflowCaught
        = QStringLiteral("(function f() { try { f(); } catch (e) { } })(); ");
    const QString looping
        = "{ toString: function () { " + overflowCaught + "for (;;) {} } }";
    const QString loopingInTheCatch = QStringLiteral(
        "{ toString: function () { (function f() { try { f(); } catch (e) { for (;;) {} } })(); "
        "return 'o'; } }");
    QTest::newRow("text of the result, after a caught stack overflow")
        << "" << "b = " + looping + ";" << "a" << "b" << number << true;
    QTest::newRow("text of a thrown object, after a caught stack overflow")
        << "" << "throw " + looping + ";" << "a" << "b" << number << true;
    QTest::newRow("text of a thrown array's item, after a caught stack overflow")
        << "" << "throw [1, [" + looping + "]];" << "a" << "b" << number << true;
    QTest::newRow("text of a backtrace's argument, after a caught stack overflow")
        << "" << "(function (p) { null.y; })(" + looping + ");" << "a" << "b" << number << true;
    QTest::newRow("text of an argument of a function that throws deeper")
        << ""
        << "function g(p) { (function () { throw new Error('e'); })(); } g([" + looping + "]);"
        << "a" << "b" << number << true;
    QTest::newRow("text of an argument of a callback of the engine's sort, looping in the catch")
        << ""
        << "[3, { valueOf: function () { throw 1; }, toString: "
           "function () { (function f() { try { f(); } catch (e) { for (;;) {} } })(); "
           "return 'o'; } }].sort(function (p, q) { return p - q; });"
        << "a" << "b" << number << true;
    QTest::newRow("text of an argument of a callback of forEach, looping in the catch")
        << "" << "[" + loopingInTheCatch + "].forEach(function (p) { null.y; });" << "a" << "b"
        << number << true;
    QTest::newRow("getter of a result's member, after a caught stack overflow")
        << "" << "b = [{ get x() { " + overflowCaught + "for (;;) {} } }];" << "a" << "b" << list
        << true;
    QTest::newRow("getter of the result, after a caught stack overflow")
        << "" << "this.__defineGetter__('b', function () { " + overflowCaught + "for (;;) {} });"
        << "a" << "b" << number << true;
    QTest::newRow("getter of a thrown error's message, after a caught stack overflow")
        << ""
        << "var e = new Error('x'); e.__defineGetter__('message', function () { "
            + overflowCaught + "for (;;) {} }); throw e;"
        << "a" << "b" << number << true;
    QTest::newRow("setter of the next relation's input, after a caught stack overflow")
        << "this.__defineSetter__('z', function (v) { " + overflowCaught + "for (;;) {} }); b = a;"
        << "c = z * 2;" << "z" << "c" << number << true;
    QTest::newRow("setter on an input's name met at the reset, after a caught stack overflow")
        << ""
        << "this.__defineSetter__('a', function (v) { " + overflowCaught + "for (;;) {} }); b = 1;"
        << "a" << "b" << number << true;
}

void TestScriptRunBound::codeAroundTheBodyIsBounded()
{
    QFETCH(QString, setup);
    QFETCH(QString, body);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, outputType);
    QFETCH(bool, timesOut);

    QScriptEngine engine;
    boundHealthyWork();
    if (!setup.isEmpty()) {
        RelationVertex first("F0", setup, &engine);
        first.addInputParameterType("a", QVariant::Double);
        first.addOutputParameterType("b", QVariant::Double);
        first.setInputParameterValue("a", 1.0);
        first.calculate();
    }
    if (timesOut) {
        boundHostileWork();
    }
    RelationVertex hostile("F1", body, &engine);
    hostile.addInputParameterType(input, QVariant::Double);
    hostile.addOutputParameterType(output, static_cast<QVariant::Type>(outputType));
    hostile.setInputParameterValue(input, 2.0);
    QElapsedTimer clock;
    clock.start();
    MessagesKept::kept().clear();
    qint64 elapsed = 0;
    {
        const MessagesKept messages;
        try {
            hostile.calculate();
            QFAIL("the run must fail");
        } catch (const CalculationExceptionSelko &exception) {
            QCOMPARE(exception.getRelationId(), QString("F1"));
            QCOMPARE(exception.getScriptExceptionMessage() == ScriptRunBound::timedOutMessage(),
                timesOut);
        }
        elapsed = clock.elapsed();
        // Resetting the names, as every test run does first, ends as well.
        try {
            hostile.resetAllValues();
        } catch (const CalculationExceptionSelko &exception) {
            QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
        }
    }
    // A stopped run ends near the short bound, its reset as well; a run that ends on its own runs
    // under the ample bound, which neither it nor its reset may meet.
    const qint64 runLimitMs = timesOut ? SHORT_BOUND_MS + MARGIN_MS : AMPLE_SCRIPT_BOUND_MS;
    const qint64 resetLimitMs
        = timesOut ? 2 * SHORT_BOUND_MS + MARGIN_MS : AMPLE_SCRIPT_BOUND_MS;
    QVERIFY2(elapsed < runLimitMs, qPrintable(QString::number(elapsed)));
    qInfo("stopped after %lld ms", elapsed);
    QVERIFY2(clock.elapsed() < resetLimitMs, qPrintable(QString::number(clock.elapsed())));
    // Neither the stop nor the engine writes anything meanwhile.
    QVERIFY2(MessagesKept::kept().isEmpty(), qPrintable(MessagesKept::kept().join('\n')));

    boundHealthyWork();
    RelationVertex healthy("F2", "y = Math.abs(q) * 3;", &engine);
    healthy.addInputParameterType("q", QVariant::Double);
    healthy.addOutputParameterType("y", QVariant::Double);
    healthy.setInputParameterValue("q", -2.0);
    healthy.calculate();
    QCOMPARE(healthy.getOutputParameterValue("y").toDouble(), 6.0);
}

// One call of a built-in function runs to its end, past the bound: the work that ended late
// fails as if it had been stopped, instead of handing on its value.
void TestScriptRunBound::workEndingAfterTheBoundIsTimedOut_data()
{
    QTest::addColumn<QString>("body");
    // A regular expression that backtracks for a long time over a text that does not match:
    // far longer than the bound of the row on any machine.
    const QString backtracking = QStringLiteral("/a*a*a*$/.test(new Array(301).join('a') + 'b')");
    QTest::newRow("the body's last statement") << "b = " + backtracking + " ? 1 : 2;";
    QTest::newRow("the getter of the result")
        << "this.__defineGetter__('b', function () { return " + backtracking + " ? 1 : 2; });";
    QTest::newRow("the text of a thrown object")
        << "throw { toString: function () { return " + backtracking + " ? 'x' : 'y'; } };";
    QTest::newRow("a setter met when the names are reset")
        << "this.__defineSetter__('b', function (v) { if (v === null) { " + backtracking
            + "; } });";
    // The run is stopped where the engine makes the error of the text given to eval, and the
    // stop is met again in the handler of a callback of one of the engine's own functions.
    QTest::newRow("the text given to eval in a callback, whose error is caught")
        << "[1, 2, 3].forEach(function (x, i) { try { eval('(function ' + " + backtracking
            + " + '(n) { })'); } catch (e) { b = 0; } }); b = 1;";
    // Comparing it joins a text of sixteen million pieces first, in one step of the engine.
    QTest::newRow("a text built piece by piece, compared")
        << "var s = 'x'; for (var i = 0; i < 24; i++) { s = s + s; } b = s == 'y' ? 1 : 2;";
}

void TestScriptRunBound::workEndingAfterTheBoundIsTimedOut()
{
    QFETCH(QString, body);
    ScriptRunBound::setBoundMs(10);
    QScriptEngine engine;
    RelationVertex late("F1", body, &engine);
    late.addOutputParameterType("b", QVariant::Double);
    try {
        late.calculate();
        QFAIL("work that ends after the bound must fail the run");
    } catch (const CalculationExceptionSelko &exception) {
        QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
    }
    // A failed run leaves the output as it was before it.
    QCOMPARE(late.getOutputParameterValue("b"), QVariant(QVariant::Double));
}

// The copy of a statement run to find an error's line loops here: a close posted meanwhile
// is dropped, as during the body, while other events go on. The copy loops where the text is
// read amiss: a slash after a closing brace is taken for a regular expression, as after a block,
// where this one divides an object, and hides the catch block, which the copy then enters.
void TestScriptRunBound::closeIsNotDeliveredWhileTheLineIsSought()
{
    QScriptEngine engine;
    RelationVertex relation("F1",
        "try { null.x; var z = {} / 2 } catch (e) { var w = 6 / 3;\n"
        "  while (e === 1) {} throw e;\n} finally {\n  y = 1;\n}",
        &engine);
    relation.addOutputParameterType("y", QVariant::Double);
    EventCounter receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Close));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QVERIFY_EXCEPTION_THROWN(relation.calculate(), CalculationExceptionSelko);
    QCOMPARE(receiver.others, 1);
    QCOMPARE(receiver.closes, 0);
}

void TestScriptRunBound::stopLeavesTheGlobalPrototype_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("probe");
    // The run stopped at the bound; empty for a loop on a stack with room.
    QTest::addColumn<QString>("stalled");

    QTest::newRow("prototype holding a function")
        << "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
           "lib.__proto__ = Object.prototype; this.__proto__ = lib; } b = sq(a);"
        << "k = sq(h);" << "";
    QTest::newRow("no prototype") << "this.__proto__ = null; b = a * a;"
                                  << "k = Object.getPrototypeOf(this) === null ? h * h : -1;" << "";
    // Only __proto__ tells the program the prototype a script gave the global object, unless the
    // script took that name.
    QTest::newRow("prototype holding a function, __proto__ read by a getter")
        << "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
           "lib.__proto__ = Object.prototype; this.__proto__ = lib; "
           "this.__defineGetter__('__proto__', function () { return null; }); } b = sq(a);"
        << "k = sq(h);" << "";
    QTest::newRow("prototype holding a function, __proto__ given a setter alone")
        << "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
           "lib.__proto__ = Object.prototype; this.__proto__ = lib; "
           "this.__defineSetter__('__proto__', function (v) {}); } b = sq(a);"
        << "k = sq(h);" << "";
    // The stop comes where the stack has no room left for a call: in a loop of the catch block
    // of a recursion's deepest level.
    const QString deepest
        = QStringLiteral("function f() { try { f(); } catch (e) { for (;;) {} } } f(); d = c;");
    QTest::newRow("prototype holding a function, a __proto__ getter on Object.prototype, stopped "
                  "on a full stack")
        << "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
           "lib.__proto__ = Object.prototype; this.__proto__ = lib; "
           "Object.prototype.__defineGetter__('__proto__', function () { return null; }); } "
           "b = sq(a);"
        << "k = sq(h);" << deepest;
    QTest::newRow("prototype holding a function, __proto__ read by a getter, stopped on a full "
                  "stack")
        << "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
           "lib.__proto__ = Object.prototype; this.__proto__ = lib; "
           "this.__defineGetter__('__proto__', function () { return null; }); } b = sq(a);"
        << "k = sq(h);" << deepest;
    // Taking the stand-in off must not give the global object Object.prototype back: that
    // would close a circle, in which a lookup of a missing member runs without end.
    QTest::newRow("no prototype, Object.prototype inheriting the global object, __proto__ read "
                  "by a getter, stopped on a full stack")
        << "if (Object.getPrototypeOf(this) !== null) { "
           "var define = Object.prototype.__defineGetter__; this.__proto__ = null; "
           "Object.prototype.__proto__ = this; "
           "define.call(this, '__proto__', function () { return null; }); } b = a * a;"
        << "var o = {}; k = String(o.missing) === 'undefined' ? h * h : -1;" << deepest;
    // While the stand-in is on, the global object has the stand-in's prototype. A comparator the
    // engine calls after the stop runs its first statement at every comparison left, and a write
    // there of a name no object holds looks along the prototypes: had the stand-in
    // Object.prototype, which inherits the global object, it would never end.
    QTest::newRow("no prototype, Object.prototype inheriting the global object, a name written "
                  "to a new object at each comparison after the stop")
        << "if (Object.getPrototypeOf(this) !== null) { this.__proto__ = null; "
           "Object.prototype.__proto__ = this; } b = a * a;"
        << "var o = {}; k = String(o.missing) === 'undefined' ? h * h : -1;"
        << "var x = []; for (var i = 0; i < 200000; i++) { x.push(i % 7); } "
           "x.sort(function (p, q) { ({}).zz = 1; return p - q; }); d = c;";
    // A method made by eval that calls itself through this from its try and finally blocks keeps
    // the stack full once it has run out: the stand-in, made this of every call, is what lets the
    // stack unwind.
    QTest::newRow("prototype holding a function, __proto__ read by a getter, stopped in a method "
                  "made by eval calling itself from finally")
        << "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; } }; "
           "lib.__proto__ = Object.prototype; this.__proto__ = lib; "
           "this.__defineGetter__('__proto__', function () { return null; }); } b = sq(a);"
        << "k = sq(h);"
        << "var o = eval('({ m: function (n) { try { this.m(n); } finally { this.m(n); } } })'); "
           "o.m(1); d = c;";

    // A function that calls itself again from its finally block keeps the stack full once it has
    // run out, and its work doubles at every level it returns to unless each lookup of it raises
    // the stop: through a global name that is the stand-in global object's doing, which needs
    // the global object's prototype read first, whatever the script put under __proto__.
    const QString library = QStringLiteral(
        "if (typeof sq != 'function') { var lib = { sq: function (x) { return x * x; }, "
        "r: function () { try { r(); } finally { r(); } } }; lib.__proto__ = Object.prototype; "
        "this.__proto__ = lib; %1 } b = sq(a);");
    const QString byName = QStringLiteral("function h() { try { h(); } finally { h(); } } h();");
    const QString byNewFunction = QStringLiteral(
        "var f0 = new Function('n', 'try { if (n > 0) { f0(n - 1); } } finally { if (n > 0) { "
        "f0(n - 1); } }'); f0(100000);");
    const struct
    {
        const char *name;
        QString definition;
    } accessors[] = {
        { "no accessor under __proto__", QString() },
        { "a setter under __proto__",
            QStringLiteral("this.__defineSetter__('__proto__', function (w) { });") },
        { "a getter under __proto__",
            QStringLiteral("this.__defineGetter__('__proto__', function () { return null; });") },
        { "a getter and a setter under __proto__ by defineProperty",
            QStringLiteral("Object.defineProperty(this, '__proto__', { get: function () { "
                           "return null; }, set: function (w) { }, configurable: true });") },
        { "a getter under __proto__ by defineProperties",
            QStringLiteral("var d = {}; Object.defineProperty(d, '__proto__', { value: { get: "
                           "function () { return null; } }, enumerable: true }); "
                           "Object.defineProperties(this, d);") },
    };
    for (const auto &accessor : accessors) {
        const QString setup = library.arg(accessor.definition);
        QTest::addRow("calling itself by its global name from finally, %s", accessor.name)
            << setup << "k = sq(h);" << byName;
        QTest::addRow("made by new Function, calling itself by a global name from finally, %s",
            accessor.name)
            << setup << "k = sq(h);" << byNewFunction;
    }
    const QString setter = library.arg(accessors[1].definition);
    const QString getter = library.arg(accessors[2].definition);
    QTest::newRow("calling itself by its global name from finally after a statement, a getter "
                  "under __proto__")
        << getter << "k = sq(h);"
        << "function h() { try { h(); } finally { var x = 1; h(); } } h();";
    QTest::newRow("found through the global object's prototype, calling itself from finally, a "
                  "setter under __proto__")
        << setter << "k = sq(h);" << "r();";
    QTest::newRow("calling itself through arguments.callee from finally, a setter under __proto__")
        << setter << "k = sq(h);"
        << "(function () { try { arguments.callee(); } finally { arguments.callee(); } })();";
}


// R1 gives the global object a prototype, R3 relies on it; a run of R2 stopped at the bound
// in between leaves it as R1 left it.
void TestScriptRunBound::stopLeavesTheGlobalPrototype()
{
    QFETCH(QString, setup);
    QFETCH(QString, probe);
    QFETCH(QString, stalled);
    QScriptEngine engine;
    const auto relation = [&engine](const QString &n_id, const QString &n_body,
                              const QString &n_input, const QString &n_output) {
        auto made = std::make_unique<RelationVertex>(n_id, n_body, &engine);
        made->addInputParameterType(n_input, QVariant::Double);
        made->addOutputParameterType(n_output, QVariant::Double);
        return made;
    };
    const auto first = relation("F1", setup, "a", "b");
    const auto endless = relation(
        "F2", stalled.isEmpty() ? "if (c == 9) { for (;;) {} } d = c;" : stalled, "c", "d");
    const auto probing = relation("F3", probe, "h", "k");
    boundHealthyWork();
    first->setInputParameterValue("a", 3.0);
    first->calculate();
    QCOMPARE(first->getOutputParameterValue("b").toDouble(), 9.0);
    probing->setInputParameterValue("h", 4.0);
    probing->calculate();
    QCOMPARE(probing->getOutputParameterValue("k").toDouble(), 16.0);
    boundHostileWork();
    endless->setInputParameterValue("c", 9.0);
    QElapsedTimer clock;
    clock.start();
    try {
        endless->calculate();
        QFAIL("the endless run must be stopped");
    } catch (const CalculationExceptionSelko &exception) {
        QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
    }
    QVERIFY2(clock.elapsed() < LATE_MS, qPrintable(QString::number(clock.elapsed())));
    boundHealthyWork();
    probing->setInputParameterValue("h", 5.0);
    try {
        probing->calculate();
    } catch (const CalculationExceptionSelko &exception) {
        QFAIL(qPrintable(exception.getScriptExceptionMessage()));
    }
    QCOMPARE(probing->getOutputParameterValue("k").toDouble(), 25.0);
}

// As a bare engine, the program sorts numbers by their difference without calling the comparator;
// a comparator that does more, or items that are no numbers, are sorted by calls.
void TestScriptRunBound::numberSortCallsNoComparator()
{
    boundHealthyWork();
    const QString numbers = QStringLiteral(
        "var x = []; for (var i = 0; i < 20000; i++) { x.push((i * 7919) % 20011); } %1");
    const auto entriesOf = [](const QString &n_text) {
        QScriptEngine engine;
        ScriptRunBound::Run run(&engine);
        run.evaluate(n_text);
        return run.functionEntries();
    };
    const int filled = entriesOf(numbers.arg(QString()));
    QVERIFY2(entriesOf(numbers.arg("x.sort(function (p, q) { return p - q; });")) < filled + 10,
        "the comparator was called");
    // A model's engine is watched from its start: code it evaluates before its first run
    // changes nothing.
    {
        QScriptEngine engine;
        ScriptRunBound::watchFromTheStart(&engine);
        engine.evaluate("var z = [2, 1].sort(function (p, q) { return p - q; });");
        ScriptRunBound::Run run(&engine);
        run.evaluate(numbers.arg("x.sort(function (p, q) { return p - q; });"));
        QVERIFY2(run.functionEntries() < filled + 10, "the comparator was called");
    }
    QVERIFY(entriesOf(numbers.arg("x.sort(function (p, q) { return q - p; });")) > filled + 20000);
    QVERIFY(entriesOf(numbers.arg("x[7] = '7'; x.sort(function (p, q) { return p - q; });"))
        > filled + 20000);
}

// An array whose first item is no number, sorted by a comparator the engine sorts numbers by
// without calling it, is handed to the engine's sort with that comparator at once: the engine
// sorts it once, as it sorts it by a comparator it does not recognise, giving the same calls.
void TestScriptRunBound::sortOfTextsByTheirDifferenceIsOneSortOfTheEngine()
{
    boundHealthyWork();
    const QString texts = QStringLiteral(
        "var x = []; for (var i = 0; i < 2000; i++) { x.push(String((i * 7919) % 2011)); } "
        "x.sort(%1);");
    const auto entriesOf = [](const QString &n_text) {
        QScriptEngine engine;
        ScriptRunBound::Run run(&engine);
        run.evaluate(n_text);
        return run.functionEntries();
    };
    QCOMPARE(entriesOf(texts.arg("function (p, q) { return p - q; }")),
        entriesOf(texts.arg("function (p, q) { return (p - q) * 1; }")));
}

// The program keeps the last comparator a sort read, with whether it is a plain difference, for
// the run alone: once the run is over, nothing of the program's holds it, nor what its closure
// holds.
void TestScriptRunBound::lastComparatorIsLetGoWithTheRun()
{
    boundHealthyWork();
    QScriptEngine engine;
    bool letGo = false;
    auto *held = new QObject;
    connect(held, &QObject::destroyed, [&letGo]() { letGo = true; });
    engine.globalObject().setProperty(
        "held", engine.newQObject(held, QScriptEngine::ScriptOwnership));
    {
        ScriptRunBound::Run run(&engine);
        run.evaluate("(function () { var h = held; [2, 1].sort(function (p, q) { h; "
                     "return p - q; }); })(); held = null;");
        QVERIFY(!run.isStopped());
    }
    engine.collectGarbage();
    QVERIFY(letGo);
}

// A run stopped while it sorts numbers by their difference leaves the array as it was, or sorted,
// never a mix of both: the next run finds every number once, in one of the two orders. The stops
// fall at several points of sorts and copies one after another.
void TestScriptRunBound::stoppedNumberSortLeavesTheArrayAsItWasOrSorted()
{
    QScriptEngine engine;
    boundHealthyWork();
    RelationVertex setup("F0",
        "var t = [], sum = 0; for (var i = 0; i < 300000; i++) { t.push((i * 7919) % 300007); "
        "sum += t[i]; } x = t.slice(); b = a;",
        &engine);
    setup.addInputParameterType("a", QVariant::Double);
    setup.addOutputParameterType("b", QVariant::Double);
    setup.setInputParameterValue("a", 1.0);
    setup.calculate();
    RelationVertex check("F2",
        "var sorted = true, same = true, s = 0; for (var i = 0; i < x.length; i++) { s += x[i]; "
        "sorted = sorted && (i === 0 || x[i - 1] <= x[i]); same = same && x[i] === t[i]; } "
        "b = (sorted || same) && s === sum && x.length === 300000 ? 1 : 0;",
        &engine);
    check.addInputParameterType("a", QVariant::Double);
    check.addOutputParameterType("b", QVariant::Double);
    check.setInputParameterValue("a", 1.0);
    for (const int boundMs : { 130, 170, 230, 290, 370, 430 }) {
        ScriptRunBound::setBoundMs(boundMs);
        RelationVertex sorting("F1",
            "for (;;) { x.sort(function (p, q) { return p - q; }); x = t.slice(); } b = a;",
            &engine);
        sorting.addInputParameterType("a", QVariant::Double);
        sorting.addOutputParameterType("b", QVariant::Double);
        sorting.setInputParameterValue("a", 1.0);
        try {
            sorting.calculate();
            QFAIL("the run must be stopped");
        } catch (const CalculationExceptionSelko &exception) {
            QCOMPARE(exception.getScriptExceptionMessage(), ScriptRunBound::timedOutMessage());
        }
        boundHealthyWork();
        check.calculate();
        QVERIFY2(check.getOutputParameterValue("b").toDouble() == 1.0,
            qPrintable(QStringLiteral("stopped at the bound of %1 ms").arg(boundMs)));
    }
}

// A sort of numbers by their difference costs what the array's items cost, not its slots: long
// arrays of few items, made by a run before, are sorted by the engine's own sort of numbers, as on
// a bare engine, without a call of the comparator. The runs have time enough on any machine.
void TestScriptRunBound::longArrayOfFewNumbersSortsWithoutCalls_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("sorts");
    const QString difference = QStringLiteral("function (p, q) { return p - q; }");
    QTest::newRow("two numbers in an array of 2^26 slots, sorted twice")
        << "x = [4, 1]; x.length = 67108864;"
        << "x.sort(" + difference + "); x.sort(" + difference
            + "); x[0] + ',' + x[1] + ',' + x[2] + ' ' + x.length;"
        << 2;
    QTest::newRow("six million numbers in an array of ninety million slots")
        << "x = []; for (var i = 0; i < 6000000; i++) { x[i * 10 + 20000] = i % 1000; } "
           "x.length = 90000000;"
        << "x.sort(" + difference
            + "); x[0] + ' ' + x[5999] + ' ' + x[6000] + ' ' + x[5999999] + ' ' + x[6000000] "
              "+ ' ' + x.length;"
        << 1;
}

void TestScriptRunBound::longArrayOfFewNumbersSortsWithoutCalls()
{
    QFETCH(QString, setup);
    QFETCH(QString, body);
    QFETCH(int, sorts);
    QScriptEngine bare;
    bare.evaluate(setup);
    const QString sorted = bare.evaluate(body).toString();

    QScriptEngine engine;
    {
        ScriptRunBound::Run making(&engine, AMPLE_SCRIPT_BOUND_MS);
        making.evaluate(setup);
        QVERIFY(!making.isStopped());
    }
    ScriptRunBound::Run sorting(&engine, AMPLE_SCRIPT_BOUND_MS);
    const QString result = sorting.evaluate(body).toString();
    QVERIFY(!sorting.isStopped());
    QCOMPARE(result, sorted);
    // The run enters its text; each sort, the program's sort, the engine's
    // Function.prototype.toString for a comparator not read before, and the engine's own sort. A
    // call of the comparator would enter one function more.
    QVERIFY2(sorting.functionEntries() <= 1 + 3 * sorts, "the comparator was called");
}

namespace {

// What a use of a guarded function of Array.prototype comes to.
enum class Guarded { StoppedNearTheBound, FailsAsWithoutTheDelete, SortedWithoutCalls };

// Runs n_body as a relation on n_engine with the number input a = n_input and the number output
// b, and gives b; a failed run throws.
double relationResult(QScriptEngine &n_engine, const QString &n_body, double n_input)
{
    RelationVertex relation("F0", n_body, &n_engine);
    relation.addInputParameterType("a", QVariant::Double);
    relation.addOutputParameterType("b", QVariant::Double);
    relation.setInputParameterValue("a", n_input);
    relation.calculate();
    return relation.getOutputParameterValue("b").toDouble();
}

// How a body ended on an engine that ran no body before.
struct BodyEnd
{
    bool stopped = false;
    QString error;
    int functionEntries = 0;
    qint64 elapsedMs = 0;
};

BodyEnd endOf(QScriptEngine &n_engine, const QString &n_body)
{
    n_engine.globalObject().setProperty("a", 1.0);
    ScriptRunBound::Run run(&n_engine);
    QElapsedTimer clock;
    clock.start();
    run.evaluate(n_body);
    BodyEnd end;
    end.elapsedMs = clock.elapsed();
    end.stopped = run.isStopped();
    end.error = n_engine.hasUncaughtException() ? n_engine.uncaughtException().toString()
                                                : QString();
    end.functionEntries = run.functionEntries();
    n_engine.clearExceptions();
    return end;
}

} // namespace

// The engine makes a function of Array.prototype that a script deletes anew, its own: whatever
// way a script deletes one of the program's there, the program's stays in force, for the run and
// for every later run of the engine.
void TestScriptRunBound::deletedGuardsStayInForce_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("guarded");
    // Each deletes Array.prototype's %1, in the body itself or in an earlier relation.
    const struct
    {
        const char *way;
        const char *earlier;
        const char *deletion;
    } ways[] = {
        { "plainly", "", "delete Array.prototype.%1;" },
        { "through eval", "", "eval('delete Array.prototype.%1');" },
        { "through new Function", "", "new Function('return delete Array.prototype.%1;')();" },
        { "by a computed name", "", "var k = '%1'.substring(0); delete Array.prototype[k];" },
        { "on the prototype of an array", "", "delete Object.getPrototypeOf([]).%1;" },
        { "on an array's __proto__", "", "delete [].__proto__.%1;" },
        { "in a getter", "",
            "var g = {}; g.__defineGetter__('d', function () { return delete "
            "Array.prototype.%1; }); g.d;" },
        { "in a callback", "", "[1].forEach(function () { delete Array.prototype.%1; });" },
        { "in a with", "", "with (Array.prototype) { delete %1; }" },
        // A run stopped at the bound runs no finally block of the script's.
        { "in the finally block of a loop's break", "",
            "for (;;) { try { break; } finally { delete Array.prototype.%1; } }" },
        { "in an earlier relation", "delete Array.prototype.%1; b = a;", "" },
    };
    const struct
    {
        const char *use;
        const char *name;
        const char *body;
        Guarded guarded;
    } uses[] = {
        { "join of 10^8 holes", "join",
            "var x = []; x.length = 100000000; b = x.join('ab').length;",
            Guarded::StoppedNearTheBound },
        { "join of the greatest length", "join",
            "var x = []; x.length = 4294967295; b = x.join().length;",
            Guarded::FailsAsWithoutTheDelete },
        { "text of the greatest length", "toString",
            "var x = []; x.length = 4294967295; b = (x + 'x').length;",
            Guarded::FailsAsWithoutTheDelete },
        { "locale text of the greatest length", "toLocaleString",
            "var x = []; x.length = 4294967295; b = x.toLocaleString().length;",
            Guarded::FailsAsWithoutTheDelete },
        { "sort by the difference written over three lines", "sort",
            "var x = []; for (var i = 0; i < 100000; i++) { x.push((i * 7919) % 100003); } "
            "x.sort(function (p, q) {\n    return p - q;\n}); b = x[0];",
            Guarded::SortedWithoutCalls },
    };
    for (const auto &way : ways) {
        for (const auto &use : uses) {
            const QString name = QString::fromLatin1(use.name);
            const auto named = [&](const char *n_text) {
                const QString text = QString::fromLatin1(n_text);
                return text.isEmpty() ? text : text.arg(name) + QLatin1Char(' ');
            };
            QTest::addRow("%s deleted %s, then a %s", use.name, way.way, use.use)
                << named(way.earlier) << named(way.deletion) + QString::fromLatin1(use.body)
                << int(use.guarded);
        }
    }
}

void TestScriptRunBound::deletedGuardsStayInForce()
{
    QFETCH(QString, earlier);
    QFETCH(QString, body);
    QFETCH(int, guarded);
    // The use as it ends on an engine where nothing was deleted; a use stopped at the bound is
    // stopped there too. Only such a use runs under the short bound: the earlier relation and a
    // use that must end on its own (a sort of a hundred thousand numbers, which a loaded machine
    // was seen stretching past the short bound) run under the ample one.
    const bool stoppedUse = Guarded(guarded) == Guarded::StoppedNearTheBound;
    boundHealthyWork();
    BodyEnd expected;
    if (!stoppedUse) {
        QScriptEngine untouched;
        expected = endOf(untouched, body.mid(body.indexOf(QLatin1String("var x = [];"))));
    }

    QScriptEngine engine;
    if (!earlier.isEmpty()) {
        QCOMPARE(relationResult(engine, earlier, 1.0), 1.0);
    }
    if (stoppedUse) {
        boundHostileWork();
    }
    const BodyEnd end = endOf(engine, body);
    switch (Guarded(guarded)) {
    case Guarded::StoppedNearTheBound:
        QVERIFY(end.stopped);
        QVERIFY2(
            end.elapsedMs < SHORT_BOUND_MS + MARGIN_MS, qPrintable(QString::number(end.elapsedMs)));
        break;
    case Guarded::FailsAsWithoutTheDelete:
        QVERIFY(!end.stopped);
        QVERIFY(!expected.error.isEmpty());
        QCOMPARE(end.error, expected.error);
        break;
    case Guarded::SortedWithoutCalls:
        QVERIFY(!end.stopped);
        QCOMPARE(end.error, QString());
        // Calls of the comparator would enter a function more than a million times; the deletion
        // enters a few.
        QVERIFY2(end.functionEntries < expected.functionEntries + 20,
            qPrintable(QString::number(end.functionEntries)));
        break;
    }

    // A healthy relation runs next on the same engine.
    boundHealthyWork();
    QCOMPARE(relationResult(engine, "b = a * 3;", 2.0), 6.0);
}

QTEST_GUILESS_MAIN(TestScriptRunBound)
#include "tst_scriptrunbound.moc"
