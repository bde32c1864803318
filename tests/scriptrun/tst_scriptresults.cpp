#include "../common/AmpleScriptBound.h"
#include "../common/LongScriptTexts.h"

#include "CalculationExceptionSelko.h"
#include "RelationVertex.h"
#include "ScriptBacktrace.h"
#include "ScriptBuiltinReplacement.h"
#include "ScriptResultConversion.h"
#include "ScriptRunWatch.h"
#include "ScriptRunBound.h"
#include "ScriptTokenizer.h"
#include "ScriptValueText.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QtTest>

#include <memory>

#include <sys/resource.h>

namespace {

using namespace LongScriptTexts;

// What a run gave for b before results were converted within limits: the engine's own
// conversion, after the rules for values that are no number.
QVariant engineReading(const QString &n_body)
{
    QScriptEngine engine;
    engine.globalObject().setProperty("a", 2.0);
    engine.evaluate(n_body);
    const QScriptValue property = engine.globalObject().property("b");
    if (!property.isValid() || property.isNull() || property.isUndefined()) {
        return QVariant();
    }
    if (property.isNumber()) {
        const double number = property.toNumber();
        return qIsNaN(number) || (qIsInf(number) && number > 0) ? QVariant()
                                                                 : property.toVariant();
    }
    if (property.isBool()) {
        return property.toBool();
    }
    return ScriptResultConversion::spellsNoNumber(property.toString()) ? QVariant()
                                                                       : property.toVariant();
}

void failTheWork()
{
    throw std::bad_alloc();
}

// How much room the engine's stack has left after a caught overflow depends on the size of the
// frames that overflowed: bodies are tried with functions of this many sizes.
const int OVERFLOWING_SIZES = 16;

// A body that runs n_work right after it caught a stack overflow of frames of n_size more
// names, with n_before run first.
QString afterACaughtOverflow(int n_size, const QString &n_before, const QString &n_work)
{
    QString locals;
    for (int i = 0; i < n_size; ++i) {
        locals += QStringLiteral("var p%1 = n + %1; ").arg(i);
    }
    return QStringLiteral("var v0 = {}, v2 = new Error('m'); for (var i = 0; i < 3; i++) { "
                          "v2 = [v2, 1]; } %1try { (function r(n) { %2if (n > 0) { r(n - 1); } "
                          "v0.length = 1; })(100000); } catch (e) { %3 }")
        .arg(n_before, locals, n_work);
}

// The text of b after a run of each of n_bodies in turn, as relations of one engine, or "error:"
// and the message of the run's error.
QStringList programsOutcomes(const QStringList &n_bodies)
{
    QScriptEngine engine;
    QStringList outcomes;
    for (const QString &body : n_bodies) {
        RelationVertex relation("F1", body, &engine);
        relation.addOutputParameterType("b", QVariant::String);
        try {
            relation.calculate();
            outcomes.append(relation.getOutputParameterValue("b").toString());
        } catch (const CalculationExceptionSelko &exception) {
            outcomes.append(QStringLiteral("error:") + exception.getScriptExceptionMessage());
        }
    }
    return outcomes;
}

// The text of b after a run of n_body, or "error:" and the message of the run's error.
QString programsOutcome(const QString &n_body)
{
    return programsOutcomes({ n_body }).constFirst();
}

// The text of b after n_body ran on a bare engine, or on one carrying an agent that does nothing,
// or "error:" and what it threw.
QString bareOutcome(const QString &n_body, bool n_withEmptyAgent = false)
{
    QScriptEngine engine;
    if (n_withEmptyAgent) {
        engine.setAgent(new QScriptEngineAgent(&engine));
    }
    engine.evaluate(n_body);
    if (engine.hasUncaughtException()) {
        return QStringLiteral("error:") + engine.uncaughtException().toString();
    }
    return engine.globalObject().property("b").toString();
}

// What a process of this suite's own gives for the body on its standard input, where
// OUTCOME_OF_A_BODY and the kind of engine are its arguments: the outcome on the program's
// engine, or on one carrying an agent that does nothing.
const char *const OUTCOME_OF_A_BODY = "--outcome-of-a-body";
const char *const ON_THE_PROGRAMS_ENGINE = "program";
const char *const ON_AN_ENGINE_WITH_AN_EMPTY_AGENT = "engine-with-an-empty-agent";
// What outcomeInAProcessOfItsOwn gives for a process that ended by a signal.
const QString ENDED_BY_A_SIGNAL = QStringLiteral("ended by a signal");

// The outcome of n_body run by a process of its own on n_engine, one of the kinds above, or
// ENDED_BY_A_SIGNAL: for bodies that end the process running them.
QString outcomeInAProcessOfItsOwn(const QString &n_body, const char *n_engine)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
        QStringList() << QLatin1String(OUTCOME_OF_A_BODY) << QLatin1String(n_engine));
    process.write(n_body.toUtf8());
    process.closeWriteChannel();
    // Every body here ends its run at once or ends the process: there is nothing to stop.
    process.waitForFinished(-1);
    if (process.exitStatus() == QProcess::CrashExit) {
        return ENDED_BY_A_SIGNAL;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// An item of a generated array, as script text.
QString itemText(QRandomGenerator &n_random)
{
    const int value = n_random.bounded(-50, 50);
    switch (n_random.bounded(12)) {
    case 0:
        return QStringLiteral("undefined");
    case 1:
        return QStringLiteral("null");
    case 2:
        return QStringLiteral("NaN");
    case 3:
        return QStringLiteral("true");
    case 4:
    case 5:
        return QStringLiteral("item(%1)").arg(value);
    case 6:
    case 7:
    case 8:
        return QStringLiteral("'%1'").arg(value);
    default:
        return QString::number(value);
    }
}

// A body that sorts an array of a generated shape by the difference of its items, on its second
// line: of 1 to 20 slots or about 10,000, filled forwards, from its end or made by new Array,
// with holes, items that are no numbers, undefined among them and one item written far beyond
// the others, each item's valueOf reading the array or throwing at a given call. What the sort
// leaves, what the valueOf calls read and what was thrown make b.
QString generatedSort(QRandomGenerator &n_random)
{
    static const int LENGTHS[] = { 1, 2, 3, 5, 8, 20, 9999, 10000, 10001, 12000 };
    static const qint64 FAR[] = { -1, -1, 0, 15000, 100000, 4294967294LL };
    const int length = LENGTHS[n_random.bounded(int(std::size(LENGTHS)))];
    const bool longArray = length > 20;
    QString body = QStringLiteral("var log = [], calls = 0, a; function item(v) { return { "
                                  "valueOf: function () { calls++; ");
    switch (n_random.bounded(3)) {
    case 0:
        body += QStringLiteral("if (calls < 40) { log.push(String(a[%1]) + '/' + a.length); } ")
                    .arg(n_random.bounded(length + 2));
        break;
    case 1:
        body += QStringLiteral("if (calls == %1) { throw 'boom'; } ").arg(n_random.bounded(1, 6));
        break;
    default:
        break;
    }
    body += QStringLiteral("return v; }, toString: function () { return 'o' + v; } }; } ");
    const int fill = n_random.bounded(3);
    body += fill == 2 ? QStringLiteral("a = new Array(%1); ").arg(length) : QStringLiteral("a = []; ");
    if (longArray) {
        body += fill == 1 ? QStringLiteral("for (var i = %1; i >= 0; i--) ").arg(length - 1)
                          : QStringLiteral("for (var i = 0; i < %1; i++) ").arg(length);
        body += QStringLiteral("{ var v = (i * 7919) % 2011; a[i] = (i % 3) ? String(v) : v; } ");
        body += QStringLiteral("a[0] = %1; ").arg(itemText(n_random));
        for (int special = n_random.bounded(6); special > 0; --special) {
            body += QStringLiteral("a[%1] = %2; ")
                        .arg(n_random.bounded(1, length))
                        .arg(itemText(n_random));
        }
    } else {
        for (int i = 0; i < length; ++i) {
            const int at = fill == 1 ? length - 1 - i : i;
            body += QStringLiteral("a[%1] = %2; ").arg(at).arg(itemText(n_random));
        }
    }
    for (int hole = n_random.bounded(-2, 4); hole > 0; --hole) {
        body += QStringLiteral("delete a[%1]; ").arg(n_random.bounded(length));
    }
    const qint64 far = FAR[n_random.bounded(int(std::size(FAR)))];
    if (far >= 0) {
        body += QStringLiteral("a[%1] = %2; ")
                    .arg(far == 0 ? length + 5 : far)
                    .arg(itemText(n_random));
    }
    return body
        + QStringLiteral(
            "\nvar r; try { a.sort(function (p, q) { return p - q; }); r = 'sorted'; } catch (e) "
            "{ r = 'threw ' + e; } var keys = Object.keys(a); b = r + ' ' + calls + ' ' + "
            "log.join(';') + ' | ' + a.length + ' ' + keys.length + ' ' + a.slice(0, 30).join() "
            "+ ' ' + keys.slice(-5).join() + ' ' + a[keys[keys.length - 1]];");
}

// A body that gives a generated name a getter without a setter on a prototype, and then writes
// the name, or lets the engine's array functions write it, on an object of a generated shape
// that inherits the getter: a plain object, arrays dense, sparse, huge with few items, a
// function, arguments or a String object. Names are plain, escaped, array indexes up to the
// greatest, and texts that look like numbers but are no indexes; values are texts long and
// short, numbers and objects. The value, whether and with which flags the object holds it, its
// length, items and keys, and the holder's getter make b. The names a prototype holds a value of
// before its getter is defined are left out: a bare engine refuses every later write of them.
QString generatedWriteOverGetter(QRandomGenerator &n_random)
{
    static const char *const NAMES[] = { "zz", "0", "1", "2", "7", "100", "4294967294",
        "4294967295", "-1", "1.5", "", "a b", "\\u00e9", "01", "1e3", "-0" };
    static const char *const HOLDERS[] = { "Object.prototype", "Array.prototype", "P" };
    static const char *const GETTERS[] = { "H.__defineGetter__(N, function () { return 'G'; });",
        "Object.defineProperty(H, N, { get: function () { return 'G'; } });",
        "Object.defineProperty(H, N, { get: function () { return 'G'; }, configurable: true });" };
    static const char *const OBJECTS[] = { "{}", "[1, 2, 3]",
        "(function () { var a = []; a[100] = 1; a[3] = 'c'; return a; })()",
        "(function () { var a = [9]; a.length = 4294967295; return a; })()",
        "(function () { var a = []; a[4294967294] = 'e'; return a; })()", "Object.create(H)",
        "(function () {})", "(function () { return arguments; })(1, 2)", "new String('abc')" };
    static const char *const VALUES[]
        = { "'v'", "-2.5", "new Array(20001).join('ab')", "{ k: 1 }", "undefined" };
    static const char *const WRITES[] = { "o[N] = V;", "o[N] += V;", "o[N] = 1; o[N]++;",
        "for (o[N] in { k: 1 });", "var w = V; with (o) { eval(N + ' = w'); }",
        "o = { 'LITERAL': V };", "o = eval(\"({ 'LITERAL': 5 })\");", "o.push(V, 'w');",
        "o.unshift(V);", "o.sort();",
        "o.sort(function (x, y) { return String(y) < String(x) ? -1 : 1; });", "o.reverse();",
        "o.splice(1, 1, V, 't');" };
    // The writes from o.push on are the engine's array functions, run on arrays of few items:
    // over 2^32 - 1 items they never end on a bare engine.
    const int withWrite = 4;
    const int firstArrayWrite = 7;
    const int arrays[] = { 1, 2 };

    const QString name = NAMES[n_random.bounded(int(std::size(NAMES)))];
    const QString holder = HOLDERS[n_random.bounded(int(std::size(HOLDERS)))];
    int write = n_random.bounded(int(std::size(WRITES)));
    // A name written inside with is an identifier.
    if (write == withWrite && name != QStringLiteral("zz")
        && !name.startsWith(QLatin1Char('\\'))) {
        write = 0;
    }
    const QString object = write >= firstArrayWrite
        ? OBJECTS[arrays[n_random.bounded(int(std::size(arrays)))]]
        : OBJECTS[n_random.bounded(int(std::size(OBJECTS)))];
    const QString value = VALUES[n_random.bounded(int(std::size(VALUES)))];
    QString written = WRITES[write];
    written.replace(QStringLiteral("LITERAL"), name).replace(QLatin1Char('V'), value);
    QString body = QStringLiteral("var P = {}; var N = '%1'; %2 var o = %3; ")
                       .arg(name, GETTERS[n_random.bounded(int(std::size(GETTERS)))], object);
    if (holder == QStringLiteral("P")) {
        body += QStringLiteral("if (o instanceof Array) { P.__proto__ = Array.prototype; } if (!(o "
                               "instanceof String)) { o.__proto__ = P; } ");
    }
    body += written
        + QStringLiteral(" var d = Object.getOwnPropertyDescriptor(o, N), k = Object.keys(o); b "
                         "= [String(o[N]).length < 40 ? String(o[N]) : String(o[N]).length, "
                         "Object.prototype.hasOwnProperty.call(o, N), d ? [String(d.value).length, "
                         "d.writable, d.enumerable, d.configurable].join('/') : 'none', o.length, "
                         "o instanceof Array && o.length < 50 ? o.join('|').length : '-', "
                         "k.length < 50 ? k.join('|') : k.length, String(H[N])].join(' ; ');");
    return body.replace(QLatin1Char('H'), holder);
}

// A body whose push calls the program's sort as the setter of an object's item after the setter
// of the item before threw, so that the engine holds that throw pending: an object that is no array
// of a generated shape, dense or sparse (up to 300 slots with a few items), its items numbers,
// short or long texts, undefined and holes, sorted without a comparator or by one that is no
// function, and in one case of four a script step (a getter or a setter at an index, an item
// that is an object, a function comparator) whose runs are counted. What the sort left, what was
// caught and how many script steps ran make b; "claimed" tells whether the object is one the
// program sorts as the engine does there (no accessor of the script's at an index, whose write
// the program's sort ends at or the accessor guard keeps).
QString generatedSortWhilePending(QRandomGenerator &n_random, bool *n_claimed)
{
    static const char *const ITEMS[] = { "3", "-1", "0.5", "NaN", "'b'", "'a'", "'10'", "''",
        "undefined", "new Array(10001).join('z')", "new Array(10001).join('y') + 'x'" };
    const bool sparse = n_random.bounded(4) == 0;
    const int length = sparse ? 300 : n_random.bounded(0, 21);
    QString body = QStringLiteral("var n = 0, o = { length: %1 }; ").arg(length);
    const int items = sparse ? n_random.bounded(1, 6) : length;
    for (int i = 0; i < items; ++i) {
        const int at = sparse ? n_random.bounded(length) : i;
        if (!sparse && n_random.bounded(6) == 0) {
            continue;
        }
        body += QStringLiteral("o[%1] = %2; ")
                    .arg(at)
                    .arg(QLatin1String(ITEMS[n_random.bounded(int(std::size(ITEMS)))]));
    }
    QString comparator
        = n_random.bounded(2) == 0 ? QStringLiteral("undefined") : QStringLiteral("'y'");
    *n_claimed = true;
    if (length > 0 && n_random.bounded(4) == 0) {
        const int at = n_random.bounded(length);
        switch (n_random.bounded(4)) {
        case 0:
            *n_claimed = false;
            body += QStringLiteral("o.__defineGetter__('%1', function () { n++; return 'g'; }); ")
                        .arg(at);
            break;
        case 1:
            *n_claimed = false;
            body += QStringLiteral("o.__defineSetter__('%1', function (w) { n++; }); ").arg(at);
            break;
        case 2:
            body += QStringLiteral("o[%1] = { toString: function () { n++; return 'c'; }, valueOf: "
                                   "function () { n++; return 2; } }; ")
                        .arg(at);
            break;
        default:
            comparator = QStringLiteral("function (p, q) { n++; return String(p) < String(q) ? "
                                        "-1 : 1; }");
            break;
        }
    }
    return body
        + QStringLiteral(
            "o.__defineSetter__('%1', function () { throw 's0'; }); o.__defineSetter__('%2', "
            "Array.prototype.sort); var c = 'none'; try { Array.prototype.push.call(o, 'x', %3); "
            "} catch (e) { c = String(e); } var s = []; for (var i = 0; i < %1; i++) { var d = "
            "o.__lookupGetter__(i) || o.__lookupSetter__(i) ? 'accessor' : typeof o[i] == "
            "'object' ? 'object' : String(o[i]); s.push(d.length > 20 ? d.length : d); } b = c + "
            "'|' + n + '|' + s.join();")
              .arg(length)
              .arg(length + 1)
              .arg(comparator);
}

// A body that sorts an object that is no array, of up to eight items, where one step of the sort
// raises an error (the comparator at a given call, the result it gives made a number, an item's
// getter, setter or text) and later steps may meet it pending: a comparator or a text that catches
// it, a comparator that raises another or that Object.create refuses. Setters of the script's
// that a write meets once an error is pending are told by *n_claimed false: the program's sort
// ends before them. An item's getter is inherited, so that the sort writes the item as an own value
// of the object alike here and on the engine, which the accessor guard keeps otherwise for the
// getter's holder. b holds the outcome, what the steps logged and the items left.
QString generatedSortAfterAnError(QRandomGenerator &n_random, bool *n_claimed)
{
    static const char *const ITEMS[] = { "3", "-1", "0.5", "NaN", "'b'", "'a'", "'10'",
        "undefined", "null", "[2]", "{ toString: function () { log.push('t'); return 'o'; } }",
        "{ toString: function () { try { o.q; } catch (e) { log.push('ct ' + e); } return 'k'; "
        "} }" };
    const int length = n_random.bounded(1, 9);
    QString body = QStringLiteral("var log = [], n = 0, o = { length: %1 }; ").arg(length);
    for (int i = 0; i < length; ++i) {
        if (n_random.bounded(8) > 0) {
            body += QStringLiteral("o[%1] = %2; ")
                        .arg(i)
                        .arg(QLatin1String(ITEMS[n_random.bounded(int(std::size(ITEMS)))]));
        }
    }
    const int at = n_random.bounded(length);
    const int failingCall = n_random.bounded(1, 6);
    QString comparator = QStringLiteral(
        "function (p, q) { n++; %1 log.push(n + ':' + p + '/' + q); return %2; }");
    QString before;
    QString answer = QStringLiteral("String(p) < String(q) ? -1 : 1");
    switch (n_random.bounded(4)) {
    case 0:
        before = QStringLiteral("try { o.q; } catch (e) { log.push('c' + n + ' ' + e); }");
        break;
    case 1:
        before = QStringLiteral("if (n == %1) { throw 'T' + n; }").arg(failingCall + 2);
        break;
    case 2:
        answer = QStringLiteral("n == %1 ? Object.create(p, q) : -1").arg(failingCall + 1);
        break;
    default:
        break;
    }
    comparator = comparator.arg(before, answer);
    *n_claimed = true;
    switch (n_random.bounded(6)) {
    case 0:
        comparator.replace(QLatin1String("n++;"),
            QStringLiteral("n++; if (n == %1) { throw 'C'; }").arg(failingCall));
        break;
    case 1:
        comparator.replace(QLatin1String("n++;"),
            QStringLiteral("n++; if (n == %1) { return { valueOf: function () { throw 'V'; } }; }")
                .arg(failingCall));
        break;
    case 2:
        body += QStringLiteral("delete o[%1]; o.__proto__ = {}; o.__proto__.__defineGetter__(%1, "
                               "function () { throw 'G'; }); ")
                    .arg(at);
        break;
    case 3:
        *n_claimed = false;
        body += QStringLiteral("o.__defineSetter__(%1, function (v) { throw 'S'; }); ").arg(at);
        break;
    case 4:
        comparator = QStringLiteral("undefined");
        body += QStringLiteral("o[%1] = { toString: function () { throw 'X'; } }; ").arg(at);
        break;
    default:
        body += QStringLiteral("o.__defineGetter__('length', function () { throw 'L'; }); ");
        break;
    }
    if (n_random.bounded(4) == 0) {
        *n_claimed = false;
        body += QStringLiteral("o.__defineSetter__(%1, function (v) { try { o.q; } catch (e) { "
                               "log.push('cs ' + e); } log.push('set ' + v); }); ")
                    .arg(n_random.bounded(length));
    }
    return body
        + QStringLiteral("var c = 'done'; try { Array.prototype.sort.call(o, %1); } catch (e) { c "
                         "= String(e); } var s = []; for (var i = 0; i < %2; i++) { s.push("
                         "o.__lookupGetter__(i) || o.__lookupSetter__(i) ? 'accessor' : String("
                         "o[i])); } b = c + '|' + log.join() + '|' + s.join();")
              .arg(comparator)
              .arg(length);
}

// Which call of the program's native functions fails, and how; counted from 1.
int g_failingCall = 0;
bool g_failsForMemory = true;

void failTheNthCall()
{
    if (--g_failingCall == 0) {
        if (g_failsForMemory) {
            throw std::bad_alloc();
        }
        throw std::runtime_error("the program's work failed");
    }
}

// How many calls of the program's native functions ran their work.
int g_guardedCalls = 0;

void countTheCall()
{
    ++g_guardedCalls;
}

} // namespace

class TestScriptResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ordinaryResultsConvertAsBefore_data();
    void ordinaryResultsConvertAsBefore();
    void sortsOfEveryShapeAnswerAsABareEngine_data();
    void sortsOfEveryShapeAnswerAsABareEngine();
    void sortsAnswerOtherwiseWhereTheDocsSay_data();
    void sortsAnswerOtherwiseWhereTheDocsSay();
    void sortsWhileAThrowIsPendingAnswerOtherwiseWhereTheDocsSay_data();
    void sortsWhileAThrowIsPendingAnswerOtherwiseWhereTheDocsSay();
    void numbersSortedWhileAThrowIsPendingAnswerAsTheWatchedEngine_data();
    void numbersSortedWhileAThrowIsPendingAnswerAsTheWatchedEngine();
    void sortsWhileAThrowIsPendingAnswerAsTheEngine_data();
    void sortsWhileAThrowIsPendingAnswerAsTheEngine();
    void sortsGoingOnAfterAnErrorAnswerAsTheEngine_data();
    void sortsGoingOnAfterAnErrorAnswerAsTheEngine();
    void replacedBuiltinsShowWhatEveryNativeOfTheToolkitShows();
    void newOnAReplacedBuiltinPlacesItsErrorAsTheDocsSay_data();
    void newOnAReplacedBuiltinPlacesItsErrorAsTheDocsSay();
    void deletesOfReplacedBuiltinsAnswerAsStated_data();
    void deletesOfReplacedBuiltinsAnswerAsStated();
    void accessorsPutInPlaceOfValuesAreDescribedAsAccessors_data();
    void accessorsPutInPlaceOfValuesAreDescribedAsAccessors();
    void functionConstructorAnswersAsTheEngineWhereverItRuns_data();
    void functionConstructorAnswersAsTheEngineWhereverItRuns();
    void errorTextsAreTheEngines_data();
    void errorTextsAreTheEngines();
    void bodiesAnswerAsTheEngineTheirKindNames_data();
    void bodiesAnswerAsTheEngineTheirKindNames();
    void namesWrittenOverInheritedGettersAnswerAsTheEngine_data();
    void namesWrittenOverInheritedGettersAnswerAsTheEngine();
    void workAfterACaughtStackOverflowIsTheEnginesOrFails_data();
    void workAfterACaughtStackOverflowIsTheEnginesOrFails();
    void setterWithoutRoomAfterACaughtStackOverflowFails_data();
    void setterWithoutRoomAfterACaughtStackOverflowFails();
    void hostileResultsAndErrorsAreRefused_data();
    void hostileResultsAndErrorsAreRefused();
    void hostileBodiesEndAndTheEngineGoesOn_data();
    void hostileBodiesEndAndTheEngineGoesOn();
    void refusedOutputLeavesEveryOutputAsItWas();
    void failureOfTheProgramsNativeWorkFailsTheRunAlone_data();
    void failureOfTheProgramsNativeWorkFailsTheRunAlone();
    void replacedBuiltinsAnswerAsElsewhereInCodeRunAtAThrow_data();
    void replacedBuiltinsAnswerAsElsewhereInCodeRunAtAThrow();
    void replacedBuiltinsLeaveAPendingThrowPending_data();
    void replacedBuiltinsLeaveAPendingThrowPending();
    void builtinsReachingThemselvesEndAsTheDocsSay_data();
    void builtinsReachingThemselvesEndAsTheDocsSay();
    void anErrorAskedForItsTextWithinItsOwnIsRefusedAtOnce_data();
    void anErrorAskedForItsTextWithinItsOwnIsRefusedAtOnce();
};

// Every run here must reach its value or its error: some work on texts and lists of millions of
// characters and items, which a loaded machine stretches near the real bound.
void TestScriptResults::initTestCase()
{
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
}

void TestScriptResults::cleanupTestCase()
{
    ScriptRunBound::setBoundMs(0);
}

void TestScriptResults::ordinaryResultsConvertAsBefore_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("outputType");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    QTest::newRow("integer") << "b = a * 3;" << number;
    QTest::newRow("fraction") << "b = a / 3;" << number;
    QTest::newRow("negative infinity") << "b = -1 / 0;" << number;
    QTest::newRow("infinity") << "b = 1 / 0;" << number;
    QTest::newRow("not a number") << "b = 0 / 0;" << number;
    QTest::newRow("number object not a number") << "b = new Number(NaN);" << number;
    QTest::newRow("text") << "b = 'Привет, ' + a;" << int(QVariant::String);
    QTest::newRow("text spelling no number") << "b = 'NaN';" << int(QVariant::String);
    QTest::newRow("boolean") << "b = a > 1;" << int(QVariant::Bool);
    // Seen from the program, the global object's prototypes lead back to Object.prototype here.
    QTest::newRow("arrays joined where Object.prototype inherits the global object")
        << "this.__proto__ = null; Object.prototype.__proto__ = this; "
           "b = '<' + [] + '|' + [1, 2] + '|' + [[], [3]].join('-') + '|' + String([a]) + '>';"
        << int(QVariant::String);
    QTest::newRow("sort of an object that is no array")
        << "var o = { length: 5, 0: 3, 1: 1, 2: 5, 3: 2, 4: 4 }; Array.prototype.sort.call(o, "
           "function (x, y) { return y - x; }); b = [o[0], o[1], o[2], o[3], o[4]].join(' ');"
        << int(QVariant::String);
    // The program sorts such an object itself: its reads, calls and writes are the engine's, in
    // the same order, holes and undefined items included.
    QTest::newRow("reads, calls and writes of a sort of an object that is no array")
        << "var log = [], g = this, v4 = 5; var o = { 0: 3, 2: 1, 3: undefined, 5: 2 }; "
           "o.__defineGetter__('length', function () { log.push('n'); return 6; }); "
           "o.__defineGetter__(4, function () { log.push('r4'); return v4; }); "
           "o.__defineSetter__(4, function (x) { log.push('w4=' + x); v4 = x; }); "
           "Array.prototype.sort.call(o, function (x, y) { log.push(x + ':' + y + (this === g)); "
           "return { valueOf: function () { log.push('v'); return x - y; } }; }); "
           "b = log.join(' ') + ' | ' + [o[0], o[1], o[2], o[3], o[4], o[5]].join(',');"
        << int(QVariant::String);

    QTest::newRow("null") << "b = null;" << number;
    QTest::newRow("never assigned") << "var c = 1;" << number;
    QTest::newRow("date") << "b = new Date(0);" << number;
    QTest::newRow("flat list") << "b = [1, 2.5, 'x', true, null, undefined, -0];" << list;
    QTest::newRow("empty list") << "b = [];" << list;
    QTest::newRow("list with holes") << "b = [1]; b[4] = 5;" << list;
    QTest::newRow("nested list") << "b = [1, [2, [3, ['x']]], []];" << list;
    QTest::newRow("list holding itself") << "b = [1]; b.push(b);" << list;
    QTest::newRow("list of objects")
        << "b = [{ p: 1, q: [2, 'y'] }, new Date(5), /a+/g, function f(u) { return u; }];"
        << list;
    QTest::newRow("list of one that is no number") << "b = [NaN];" << list;
    QTest::newRow("list with its own text") << "b = [1, 2]; b.toString = function () { "
                                               "return 'Infinity'; };"
                                            << list;
    QTest::newRow("list at the limit") << "b = []; b.length = 1000000;" << list;
    QTest::newRow("list of one hole") << "b = [,];" << list;
    QTest::newRow("regular expression") << "b = /a+b/gi;" << number;
    QTest::newRow("text at the limit") << textOf(24) + "b = s;" << int(QVariant::String);
    QTest::newRow("texts of a list at the limit together")
        << textOf(20) + "b = []; for (var k = 0; k < 16; k++) { b.push(s); }" << list;
    // The declared type is not looked at: the parameter that takes the value refuses what
    // its type cannot hold.
    QTest::newRow("list on a number output") << "b = [1, 'two'];" << number;
    QTest::newRow("object on a number output") << "b = { x: 1, y: ['z'] };" << number;
    QTest::newRow("object on a text output") << "b = { x: 1 };" << int(QVariant::String);
    QTest::newRow("list on a boolean output") << "b = [true];" << int(QVariant::Bool);
    QTest::newRow("list on a string-list output") << "b = ['a', 'b'];" << int(QVariant::StringList);
    // Texts that spell no number, however the engine comes to them.
    QTest::newRow("list of a list of one that is no number") << "b = [['Infinity']];" << list;
    QTest::newRow("toString that throws a text that is no number")
        << "b = { toString: function () { throw 'nan'; } };" << number;
    QTest::newRow("valueOf giving a text that is no number")
        << "b = { toString: function () { return {}; }, "
           "valueOf: function () { return 'INFINITY'; } };"
        << number;
    QTest::newRow("lists whose text is replaced")
        << "Array.prototype.toString = function () { return 'NaN'; }; b = [1, 2];" << list;
    QTest::newRow("list of one text that is no number, with a long neighbour")
        << textOf(20) + "b = ['nan']; b[1] = s; b.length = 1;" << list;
    QTest::newRow("sparse list") << "b = []; b[3] = 'x'; b.length = 6;" << list;
    QTest::newRow("list with getters")
        << "b = [1, 2]; b.__defineGetter__(1, function () { return 'got'; });" << list;
    QTest::newRow("object holding itself") << "b = { p: 1 }; b.q = b; b.r = [b];" << number;
    QTest::newRow("object with a member left out of enumeration")
        << "b = { p: 1 }; Object.defineProperty(b, 'h', { value: 2, enumerable: false });"
        << number;
    QTest::newRow("object with a getter") << "b = { get p() { return [1, 'q']; } };" << number;
    QTest::newRow("member names of every kind")
        << "b = {}; b[''] = 1; b['\\ud83d\\ude00'] = 2; b[7] = 3; b['a b'] = 4;" << number;
    QTest::newRow("text object") << "b = new String('ab');" << number;
    QTest::newRow("text object with a member") << "b = new String('ab'); b.q = 1;" << number;
    QTest::newRow("number object") << "b = new Number(5);" << number;
    QTest::newRow("boolean object") << "b = new Boolean(false);" << number;
    QTest::newRow("arguments") << "b = (function () { return arguments; })(1, 'x');" << number;
    QTest::newRow("error") << "b = new TypeError('m');" << number;
    QTest::newRow("error named by an error") << "b = new Error('m'); b.name = new Error('n');"
                                             << number;
    QTest::newRow("function") << "b = function f(u) { return u; };" << number;
    QTest::newRow("list nested to the limit")
        << "b = []; for (var i = 1; i < 64; i++) { b = [b]; }" << list;
    QTest::newRow("text with a surrogate pair") << "b = 'x\\ud83d\\ude00y';" << int(QVariant::String);
    // Joins of ordinary length, the engine's own functions wrapped, give the engine's text.
    QTest::newRow("joins of every kind")
        << "b = [1, [2, 3], null].join(' - ') + String([4, , 5]) + [6, 7].toLocaleString() "
           "+ ([8, 9] + 'x') + [].join() + [1, 2].join(undefined) + [1, 2].join(3);"
        << int(QVariant::String);
    QTest::newRow("join with a separator whose text is counted")
        << "var n = 0; var s = { toString: function () { n++; return '+'; } }; "
           "b = [1, 2, 3].join(s) + n;"
        << int(QVariant::String);
    // The engine makes a separator's text once it has marked the array as being joined: the
    // array adds nothing to it, and a join of an array it is joining already makes none.
    QTest::newRow("join with a separator holding the list")
        << "var k = [1, 2]; b = k.join([k, 3]);" << int(QVariant::String);
    QTest::newRow("join with a separator whose text joins the list")
        << "var n = 0; var k = [1, [2, 3]]; k.push(k); b = k.join({ toString: function () { "
           "n++; return '<' + k.join('|') + '>'; } }) + n;"
        << int(QVariant::String);
    QTest::newRow("join of an object that is no array")
        << "b = Array.prototype.join.call({ length: 2, 0: 'a', 1: 'b' }, '-') "
           "+ Array.prototype.join.call('xyz');"
        << int(QVariant::String);
    // A length only script code tells is read once, after the separator's text.
    QTest::newRow("join of an object that is no array whose length a getter gives")
        << "var n = 0; var o = { 0: 'a', 1: { toString: function () { return 'B' + n; } }, 3: null, "
           "4: 7.5e-7 }; o.__defineGetter__('length', function () { n++; return 5; }); "
           "b = Array.prototype.join.call(o, { toString: function () { return n + ':'; } }) + n;"
        << int(QVariant::String);
    QTest::newRow("join of an object that is no array whose length is made a number")
        << "var o = { length: { valueOf: function () { return 3; } }, 0: 1, 2: [2, [3]] }; "
           "o[1] = o; o.toString = Array.prototype.join; b = String(o) + Array.prototype.join.call("
           "o, 0.1);"
        << int(QVariant::String);
    QTest::newRow("errors in a join of an object that is no array whose length a getter gives")
        << "var none = { valueOf: null, toString: null }; var o = { get length() { return 2; } }; "
           "b = ''; try { Array.prototype.join.call(o, none); } catch (e) { b += e + ';'; }\n"
           "o[1] = none; try { Array.prototype.join.call(o); } "
           "catch (e) { b += e.lineNumber + ' ' + e + ';'; }"
        << int(QVariant::String);
    // Joins of more slots than the engine walks are joined by the program, step for step.
    QTest::newRow("joins of two million slots")
        << "var k = []; for (var i = 0; i < 100000; i++) { k.push(i % 3 ? i * 1.5 : "
           "(i % 2 ? null : undefined)); } k[5] = [1, [2, k]]; k[7] = { toString: function () { "
           "return 'T' + k.join('+').length; } }; k[11] = 's'; k.length = 2000003; "
           "Array.prototype[2000001] = 'p'; var s = k.join('-'), t = String(k), "
           "u = k.join({ toString: function () { return '<' + k.join() + '>'; } }); "
           "b = s.length + s.slice(0, 80) + s.slice(-40) + t.length + t.slice(-40) + u.slice(0, "
           "40);"
        << int(QVariant::String);
    QTest::newRow("local text of two million slots")
        << "var n = 0; var k = []; k.length = 2000000; k[3] = 1234.5; k[5] = new Date(0); "
           "k[9] = { toLocaleString: function () { n++; return [this === k[9], 42]; } }; "
           "k[11] = { toLocaleString: 'none', toString: function () { return 'own'; } }; "
           "Number.prototype.toLocaleString = function () { n++; return typeof this + this; }; "
           "k[1999999] = 7; var t = k.toLocaleString(); b = t.length + t.slice(0, 90) + "
           "t.slice(-20) "
           "+ n;"
        << int(QVariant::String);
    // A long local text asks every item's object for its local text, a text's too.
    QTest::newRow("local text of two million slots holding texts")
        << "var x = []; x.length = 1400000; x[0] = 's'; x[1] = 't'; x[1399999] = 'u'; "
           "String.prototype.toLocaleString = function () { return 'L' + this; }; "
           "var t = x.toLocaleString(); delete String.prototype.toLocaleString; "
           "Object.prototype.toLocaleString = function () { return 'O' + typeof this; }; "
           "var u = x.toLocaleString(); b = t.slice(0, 9) + t.slice(-4) + u.slice(0, 9);"
        << int(QVariant::String);
    // Texts the program measures before the engine joins them, or joins itself where they are
    // too long for the engine to join in a moment; items read from the prototypes where the
    // array has none, and getters on slots, run once, whoever joins.
    QTest::newRow("joins of texts measured before they are joined")
        << "var t = new Array(1001).join('y'); var k = []; for (var i = 0; i < 10000; i++) { "
           "k.push(i % 2 ? t : i * 0.5 - 2000); } k[7] = true; k[9] = -0; k[11] = 1e20; "
           "k[13] = -Infinity; k[15] = null; k[19] = false; delete k[17]; "
           "Array.prototype[17] = 'p'; var s = k.join('+'); var w = k.slice(0, 30).join(); "
           "b = s.length + s.slice(0, 60) + s.slice(-30) + w.length + w.slice(0, 70) "
           "+ [1e-7, 2.5, -3, NaN, 123456789012, 1e21, -1e-300].join(' ');"
        << int(QVariant::String);
    QTest::newRow("joins of slots with getters")
        << "var n = 0; var k = [1, 2, 3]; k.length = 5; var m = [0, 1, , , 4]; "
           "m.__proto__ = ['p', 'q', 'r', 's']; var w = m.join() + k.join(); "
           "k.__defineGetter__(3, function () { n++; return 'g' + n; }); "
           "b = w + k.join() + n + String(k) + n + k.join('-') + n;"
        << int(QVariant::String);
    QTest::newRow("built-ins the program wraps, by their names and lengths")
        << "var f = [Object.defineProperty, Object.defineProperties, Object.create, "
           "Object.prototype.__defineGetter__, Object.prototype.__defineSetter__, [].join, "
           "[].toString, [].toLocaleString, Object.getOwnPropertyDescriptor, "
           "Object.prototype.__lookupSetter__, Error.prototype.toString, Function]; b = ''; "
           "for (var i = 0; i < f.length; i++) { "
           "b += f[i].name + f[i].length + ' ' + String(f[i]) + ';'; }"
        << int(QVariant::String);
    // A replaced built-in holds nothing a script can reach, and is no constructor.
    const QString replaced
        = QStringLiteral("var f = [Array.prototype.sort, [].join, [].toString, [].toLocaleString, "
                         "Object.defineProperty, Object.defineProperties, Object.create, "
                         "Object.prototype.__defineGetter__, Object.getOwnPropertyDescriptor, "
                         "Object.prototype.__lookupSetter__, Error.prototype.toString]; ");
    QTest::newRow("own names of the replaced built-ins")
        << replaced + "b = ''; for (var i = 0; i < f.length; i++) { "
                      "b += Object.getOwnPropertyNames(f[i]).join() + ' ' + ('prototype' in f[i]) "
                      "+ ' ' + typeof f[i].__qt_data__ + ';'; }"
        << int(QVariant::String);
    // Replacing a function leaves its holder's names in the engine's order.
    QTest::newRow("names of the holders of the replaced built-ins")
        << "b = Object.getOwnPropertyNames(Object).join() + ' | ' "
           "+ Object.getOwnPropertyNames(Object.prototype).join() + ' | ' "
           "+ Object.getOwnPropertyNames(Error.prototype).join() + ' | ' "
           "+ Object.getOwnPropertyNames(Function.prototype).join() + ' | ' "
           "+ Object.getOwnPropertyNames(this).join();"
        << int(QVariant::String);
    QTest::newRow("replaced built-ins called with new")
        << replaced + "b = ''; for (var i = 0; i < f.length; i++) { "
                      "try { new f[i]({}, 'x', {}); b += 'made;'; } "
                      "catch (e) { b += e.name + ';'; } }"
        << int(QVariant::String);
    // The setter the program gives a getter without one is told as none, as the engine tells it.
    QTest::newRow("setter of a getter without one")
        << "var o = {}, p = Object.create(o); o.__defineGetter__('x', function () { return 1; }); "
           "Object.defineProperty(o, 'y', { get: function () { return 2; } }); "
           "var d = Object.getOwnPropertyDescriptor(o, 'x'); "
           "b = typeof o.__lookupSetter__('x') + typeof p.__lookupSetter__('y') + typeof d.set "
           "+ ('set' in d) + typeof Object.getOwnPropertyDescriptor(o, 'y').get;"
        << int(QVariant::String);
    QTest::newRow("object made to inherit the global object")
        << "var o = Object.create(this), p = Object.create(this, { q: { value: 'own' } }); "
           "b = (Object.getPrototypeOf(o) === this) + ' ' + (Object.getPrototypeOf(p) === this) "
           "+ ' ' + p.q + ' ' + typeof o.Object;"
        << int(QVariant::String);
    QTest::newRow("caller of a comparator of a sort of an object that is no array")
        << "var c = []; Array.prototype.sort.call({ length: 2, 0: 1, 1: 2 }, function (x, y) { "
           "c.push(String(arguments.callee.caller)); return x - y; }); b = c.join();"
        << int(QVariant::String);
    // Without a comparator the engine compares the items' texts, the least one's first.
    const QString texts = QStringLiteral(
        "var log = []; function It(n) { this.n = n; } It.prototype.toString = function () { "
        "log.push(this.n); return String(this.n); }; "
        "var o = { length: 4, 0: new It(3), 1: new It(10), 3: new It(2), 4: 0 }; ");
    const QString textsRead = QStringLiteral(
        "b = log.join() + ' | ' + [o[0], o[1], o[2], o[3], o[4]].join();");
    QTest::newRow("sort of an object that is no array without a comparator")
        << texts + "Array.prototype.sort.call(o); " + textsRead << int(QVariant::String);
    QTest::newRow("sort of an object that is no array with a comparator that is no function")
        << texts + "Array.prototype.sort.call(o, null); Array.prototype.sort.call(o, 5); "
                   + textsRead
        << int(QVariant::String);
    QTest::newRow("sort of numbers and texts of an object that is no array")
        << "var o = { length: 6, 0: 10, 1: 9, 2: '8', 3: -1, 4: 1e21, 5: 0.5 }; "
           "Array.prototype.sort.call(o); b = [o[0], o[1], o[2], o[3], o[4], o[5]].join();"
        << int(QVariant::String);
    QTest::newRow("sort of Array.prototype")
        << "Array.prototype[0] = 3; Array.prototype[1] = 1; Array.prototype[2] = 2; "
           "var c = 0; Array.prototype.sort(function (x, y) { c++; return x - y; }); "
           "b = [Array.prototype[0], Array.prototype[1], Array.prototype[2], c].join();"
        << int(QVariant::String);
    // Numbers sorted by their difference are sorted as a bare engine sorts them, without a call
    // of the comparator: the order of equal ones (0 and -0, NaN against anything) shows it.
    const QString zeros = QStringLiteral(
        "function shown(x) { return x.map(function (v) { return v === 0 ? (1 / v > 0 ? '+0' : "
        "'-0') : String(v); }).join(' '); } "
        "function sorted(f) { var x = [0, -0, NaN, 1, -0, NaN, 0, -1, 2, NaN, -0, 1e300, "
        "-Infinity, 0.5]; x.sort(f); return shown(x); } ");
    QTest::newRow("numbers, zeros and NaN sorted by their difference")
        << zeros + "b = sorted(function (x, y) { return x - y; });" << int(QVariant::String);
    QTest::newRow("numbers sorted by comparators written every way") << zeros
            + "b = [sorted(function cmp(a, b) { return (a - b) }), "
              "sorted(function (a, b) /* c */ { // d\n return a\n - b; }), "
              "sorted(new Function('p', 'q', 'return ((p) - q);')), "
              "sorted(function (a, b) { return\n a - b; }), "
              "sorted(function (a, b) { return b - a; }), "
              "sorted(function (a, b) { return a - b + 0; }), "
              "sorted(function (a, a) { return a - a; }), "
              "sorted(function (a, b, c) { return a - b; }), "
              "sorted(function (a, b) { return a - b; } /* after */)].join(' | ');"
                                                                     << int(QVariant::String);
    QTest::newRow("numbers with holes and with an undefined sorted by their difference") << zeros
            + "var x = [3, , 1, NaN, , -0, 0]; x.length = 9; x.sort(function (p, q) { "
              "return p - q; }); var y = [2, undefined, 1, , NaN]; y.sort(function (p, q) { "
              "return p - q; }); b = shown(x) + '|' + x.length + Object.keys(x) + '|' "
              "+ shown(y) + '|' + Object.keys(y);" << int(QVariant::String);
    QTest::newRow("sparse array of the greatest length sorted by their difference")
        << "var x = []; x.length = 4294967295; x[5] = 3; x[7] = 1; x[100000] = -0; "
           "x[4294967294] = 2; x.sort(function (x, y) { return x - y; }); var s = []; "
           "for (var k in x) { s.push(k + '=' + (1 / x[k])); } b = s.join(' ') + ' ' + x.length;"
        << int(QVariant::String);
    // The engine sorts only the items its array holds, the sparse part in its own table's order,
    // and runs no script code: a getter or an attribute on an index is not its, nor read.
    const QString difference = QStringLiteral("function (p, q) { return p - q; }");
    QTest::newRow("numbers sorted by their difference past a getter that loops")
        << "var x = [3, , 1]; x.__defineGetter__(1, function () { for (;;) {} }); x.sort("
            + difference + "); b = x.join() + ' ' + x.length;"
        << int(QVariant::String);
    QTest::newRow("numbers sorted by their difference past a getter that throws")
        << "var x = [3, , 1]; x.__defineGetter__(1, function () { throw 7; }); x.sort("
            + difference + "); b = x.join() + ' ' + x.length;"
        << int(QVariant::String);
    QTest::newRow("numbers sorted by their difference past getters that shorten and sort the array")
        << "var n = 0, x = [3, , 1], y = [3, , 1]; x.__defineGetter__(1, function () { n++; "
           "x.length = 0; return 2; }); y.__defineGetter__(1, function () { n++; y.sort("
            + difference + "); return 2; }); x.sort(" + difference + "); y.sort(" + difference
            + "); b = x.join() + ' ' + x.length + ' ' + y.join() + ' ' + y.length + ' ' + n;"
        << int(QVariant::String);
    QTest::newRow("numbers sorted by their difference with a read-only index")
        << "var x = [3, 2, 1]; Object.defineProperty(x, '1', { value: 0, writable: false }); "
           "x.sort(" + difference + "); b = x.join() + ' ' + x.length;"
        << int(QVariant::String);
    QTest::newRow("numbers sorted by their difference with a getter over an item")
        << "var x = [5, 2]; x.__defineGetter__(0, function () { return 9; }); x.sort("
            + difference + "); b = x[0] + ',' + x[1];"
        << int(QVariant::String);
    QTest::newRow("sparse zeros sorted by their difference")
        << "var x = []; x[20000] = 0; x[30000] = -0; x[40000] = 0; x.sort(" + difference
            + "); b = (1 / x[0]) + ' ' + (1 / x[1]) + ' ' + (1 / x[2]);"
        << int(QVariant::String);
    QTest::newRow("sparse zeros and NaN past ten thousand sorted by their difference") << zeros
            + "var x = [1, -0]; for (var i = 0; i < 60; i++) { x[10000 + i * 977] = i % 3 ? "
              "(i % 2 ? 0 : -0) : NaN; } x.length = 200000; x.sort(" + difference
            + "); b = shown(x.slice(0, 64)) + ' ' + x.length;"
        << int(QVariant::String);
    // Items that are no numbers: the engine calls the script's comparator, in the order a bare
    // engine calls it, on the items as a bare engine holds them.
    QTest::newRow("numbers and others sorted by their difference")
        << "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () { "
           "log.push(this.n + (arguments.callee.caller === f)); return this.n; }; "
           "var f = function (p, q) { return p - q; }; var x = [3, new V(2), , 5, undefined, '1', "
           "new V(0), NaN, null, -0]; x[20000] = new V(9); x[15000] = 4; x.length = 30000; "
           "x.sort(f); b = log.join() + '|' + x.slice(0, 14).join() + '|' + x.length + '|' "
           "+ Object.keys(x).join();"
        << int(QVariant::String);
    // The program's own comparator is refused before it reads an item: no valueOf runs for
    // it, and the items keep the order the script's comparator is then handed.
    QTest::newRow("an item whose valueOf changes, and texts, sorted by their difference")
        << "var k = 0, log = []; var o = { valueOf: function () { log.push(k); "
           "return k++ ? -100 : 100; } }; var f = function (p, q) { return p - q; }; "
           "var x = [5, 2, o]; x.sort(f); var y = ['5', '2', '10', {}]; y.sort(f); "
           "b = log.join() + '|' + x.join() + '|' + y.join();"
        << int(QVariant::String);
    // Before it calls the comparator, a bare engine packs the array: holes go, undefined moves to
    // the end and items stored apart move in. An item's valueOf finds the array so, whatever the
    // array's first item, and what it writes or throws has the same effect.
    QTest::newRow("an item's valueOf writing a slot that packing filled")
        << "var done = false, a = []; function item(v) { return { valueOf: function () { "
           "if (!done) { done = true; a[2] = 7; } return v; }, toString: function () { "
           "return 'o' + v; } }; } a[0] = item(3); a[1] = item(1); a[3] = item(2);\n"
           "a.sort(function (p, q) { return p - q; }); b = a.join() + ' ' + a.length;"
        << int(QVariant::String);
    QTest::newRow("undefined stored apart beside an item whose valueOf throws")
        << "var n = 0; var o = { valueOf: function () { n++; throw 'boom'; } }; var x = [o]; "
           "x[100000] = undefined; var r;\ntry { x.sort(function (p, q) { return p - q; }); "
           "r = 'sorted'; } catch (e) { r = 'threw ' + e; } b = r + ' ' + n;"
        << int(QVariant::String);
    QTest::newRow("holes, undefined and items stored apart, each valueOf reading the array")
        << "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () { "
           "log.push(this.n + '@' + x.indexOf(this) + '/' + x.length + String(x[3]) + "
           "String(x[4])); return this.n; }; V.prototype.toString = function () { return 'v' + "
           "this.n; }; var x = ['b', , new V(2), undefined, '10', new V(1)]; x.length = 9; "
           "x[30000] = new V(7); x[40000] = new V(0);\nx.sort(function (p, q) { return p - q; }); "
           "b = log.join() + '|' + x.slice(0, 12).join() + '|' + Object.keys(x) + '|' + x.length;"
        << int(QVariant::String);
    QTest::newRow("a number first, a hole and an item whose valueOf reads the array")
        << "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () { "
           "log.push(this.n + ':' + x.join('.')); return this.n; }; var x = [5, , new V(2), "
           "undefined, new V(1)];\nx.sort(function (p, q) { return p - q; }); "
           "b = log.join() + '|' + x.join() + '|' + x.length;"
        << int(QVariant::String);
    // A packed array whose first item is no number is sorted by the calls as it stands; above
    // 10,000 slots it is packed all the same, whatever the order it was filled in.
    QTest::newRow("a packed array whose first item is no number, each valueOf reading it")
        << "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () { "
           "log.push(this.n + '@' + x.indexOf(this) + ':' + x.join('')); return this.n; }; "
           "var x = [new V(3), 'b', new V(2), '10', new V(1)];\n"
           "x.sort(function (p, q) { return p - q; }); b = log.join() + '|' + x.join();"
        << int(QVariant::String);
    for (const int length : { 10000, 10001 }) {
        QTest::newRow(qPrintable(QStringLiteral("a packed array of %1 slots filled from its end")
                                     .arg(length)))
            << QStringLiteral(
                   "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () "
                   "{ if (log.length < 20) { log.push(this.n + ':' + x.length + String(x[%1]) + "
                   "String(x[%2])); } return this.n; }; var x = []; for (var i = %2; i > 0; i--) "
                   "{ x[i] = String(i % 7); } x[0] = new V(3); x[5000] = new V(1);\n"
                   "x.sort(function (p, q) { return p - q; }); b = log.join() + '|' + "
                   "x.slice(0, 12).join() + '|' + x.length;")
                   .arg(length - 2)
                   .arg(length - 1)
            << int(QVariant::String);
    }
    // Holes and undefined last, the part stored apart in the engine's order, an array of
    // 2^32 - 1 slots left as it was.
    QTest::newRow("texts, holes and undefined sorted by their difference")
        << "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () { "
           "log.push(this.n); return this.n; }; var f = function (p, q) { return p - q; }; "
           "var x = ['b', , 'a', undefined, '10', new V(2)]; x.length = 9; x[30000] = '7'; "
           "x.sort(f); var y = []; y.length = 4294967295; y[0] = 'a'; y[5] = new V(3); "
           "y[4294967294] = 2;\ny.sort(f); b = log.join() + '|' + x.join() + '|' + Object.keys(x) "
           "+ '|' + y[0] + y[5] + y.length;"
        << int(QVariant::String);
    // A bare engine sorts by these without calling them: the order of NaN and -Infinity shows
    // whether a comparator was called.
    const QString calledOrNot = QStringLiteral(
        "function order(f) { var x = [5, 0, NaN, -Infinity]; x.sort(f); return x.join(); } ");
    QTest::newRow("numbers sorted by comparators a bare engine does not call") << calledOrNot
            + "b = [order(function (p, q) { return p - q;; }), "
              "order(function (p, q) { ; return p - q; }), "
              "order(function (p, q) { 'use strict'; return p - q; }), "
              "order(function (p, q) { \"use strict\"\n return p - q; }), "
              "order(function (p, q) { 1; debugger; null; true; 0x1e; .5e+3; (p); q; return p - q; }), "
              "order(function (p, q) { debugger\n return p - q; }), "
              "order(function (p, q) {\n<!-- a comment\n--> another\n return p <!-- more\n - q; }), "
              "order(function (p, q) { return\xEF\xBB\xBF p -\xEF\xBB\xBF q; }), "
              "order(function (\\u0070, q) { return p - \\u0071; }), "
              "order(function (p\xCC\x81, q) { return p\xCC\x81 - q; }), "
              "order(function (eval, q) { return eval - q; }), "
              "order(function (p, eval) { return p - eval; }), "
              "order(function (p, q) { return +p - q; }), "
              "order(function (p, q) { return p - +q; }), "
              "order(function (p, q) { return (+p) - (+q); }), "
              "order(function (p, q) { return (+(p) - q); }), "
              "order(function (p, q) { return p\n - q\n }), "
              "order(function (p, q) { -1; -(1); (-1); - -1; -(-(0x10)); -1.5e3; -.5\n return p - q; }), "
              "order(new Function('p', 'q', '1;\\n return p - q;;'))].join(' | ');"
        << int(QVariant::String);
    QTest::newRow("numbers sorted by comparators a bare engine calls") << calledOrNot
            + "b = [order(function (p, q) { { return p - q; } }), "
              "order(function (p, q) { l: return p - q; }), "
              "order(function (p, q) { var r; return p - q; }), "
              "order(function (p, q) { return q - p; }), "
              "order(function (p, q, r) { return p - q; }), "
              "order(function (p, q) { return + +p - q; }), "
              "order(function (p, q) { return p - -q; }), "
              "order(function (p, q) { return p - q; 1; }), "
              "order(function (p, q) { undefined; return p - q; }), "
              "order(function (p, q) { this; return p - q; }), "
              "order(function (p, q) { 'a' + 'b'; return p - q; }), "
              "order(function (p, q) { p\n+q\n return p - q; }), "
              "order(function (arguments, q) { return arguments - q; }), "
              "order(function (p, q) { if (0) {} return p - q; }), "
              "order(function (p, q) { +1; return p - q; }), "
              "order(function (p, q) { -'s'; return p - q; }), "
              "order(function (p, q) { -true; return p - q; }), "
              "order(function (p, q) { -p; return p - q; })].join(' | ');"
        << int(QVariant::String);
    // The text of a comparator is read once for sorts after sorts by it.
    QTest::newRow("sorts again and again by one comparator and by others")
        << "var f = function (p, q) { return p - q; }, g = function (p, q) { return q - p; }; "
           "var s = ''; for (var i = 0; i < 4; i++) { s += [5, NaN, 0, -Infinity].sort(i % 2 ? f : "
           "g) + ';' + [5, NaN, 0, -Infinity].sort(i < 2 ? f : g) + ';'; } b = s;"
        << int(QVariant::String);
    QTest::newRow("sort of a text")
        << "var r = Array.prototype.sort.call('cab'); b = typeof r + r + r.length;"
        << int(QVariant::String);
    QTest::newRow("errors in a sort of an object that is no array")
        << "var none = { valueOf: null, toString: null }; b = ''; "
           "try { Array.prototype.sort.call({ length: 2, 0: 1, 1: 2 }, function () { "
           "return none; }); } catch (e) { b += e.lineNumber + ' ' + e + ';'; }\n"
           "try { Array.prototype.sort.call({ length: none }); } "
           "catch (e) { b += e.lineNumber + ' ' + e + ';'; }\n"
           "try { Array.prototype.sort.call({ length: 2, 0: 1, 1: none }); } "
           "catch (e) { b += e.lineNumber + ' ' + e + ';'; }"
        << int(QVariant::String);
}

void TestScriptResults::ordinaryResultsConvertAsBefore()
{
    QFETCH(QString, body);
    QFETCH(int, outputType);
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addInputParameterType("a", QVariant::Double);
    relation.addOutputParameterType("b", static_cast<QVariant::Type>(outputType));
    relation.setInputParameterValue("a", 2.0);
    try {
        relation.calculate();
    } catch (const CalculationExceptionSelko &exception) {
        QFAIL(qPrintable(exception.getScriptExceptionMessage()));
    }
    const QVariant value = relation.getOutputParameterValue("b");
    const QVariant before = engineReading(body);
    QCOMPARE(value.type(), before.type());
    QCOMPARE(value, before);
}

// Sorts by the difference of the items, of arrays of generated shapes, each beside a bare
// engine. Only what the docs give as answered otherwise is left out: undefined among several
// items stored apart (one item is stored apart here at the most), and a valueOf that changes the
// array while it is sorted (shortens it, replaces or deletes an item, or writes items far past its
// end), which the engine's own sort does not survive.
void TestScriptResults::sortsOfEveryShapeAnswerAsABareEngine_data()
{
    QTest::addColumn<QString>("body");
    QRandomGenerator random(20261215);
    for (int row = 0; row < 300; ++row) {
        QTest::newRow(qPrintable(QStringLiteral("generated %1").arg(row))) << generatedSort(random);
    }
}

void TestScriptResults::sortsOfEveryShapeAnswerAsABareEngine()
{
    QFETCH(QString, body);
    QCOMPARE(programsOutcome(body), bareOutcome(body));
}

// Where the docs say a sort answers otherwise than a bare engine, it answers as they say.
void TestScriptResults::sortsAnswerOtherwiseWhereTheDocsSay_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("bare");
    QTest::addColumn<QString>("program");
    QTest::newRow("undefined among the items stored apart")
        << "var log = []; function V(n) { this.n = n; } V.prototype.valueOf = function () { "
           "log.push(this.n + '@' + x.indexOf(this) + String(x[4])); return this.n; }; "
           "V.prototype.toString = function () { return 'v' + this.n; }; var x = ['b', , "
           "new V(2), undefined, '10', new V(1)]; x[30000] = new V(7); "
           "x[40000] = undefined;\nx.sort(function (p, q) { return p - q; }); "
           "b = log.join() + '|' + x.slice(0, 8).join();"
        << "2@1undefined,2@1undefined,1@3undefined,2@1undefined,1@3undefined,7@5undefined,"
           "2@1undefined,7@5undefined|b,v1,v2,v7,10,,,"
        << "2@1v7,2@1v7,1@3v7,2@1v7,1@3v7,7@4v7,2@1v7,7@4v7|b,v1,v2,v7,10,,,";
    // The items stay referenced elsewhere, so that replacing one the sort has read is safe.
    const QString writing = QStringLiteral(
        "var log = [], w = 0, keep = []; function V(n) { this.n = n; keep.push(this); } "
        "V.prototype.valueOf = function () { if (!w++) { x[%1] = 'w'; } log.push(this.n + '@' + "
        "x.indexOf(this)); return this.n; }; V.prototype.toString = function () { return 'v' + "
        "this.n; }; var x = ['b', , new V(2), undefined, '10', new V(1)]; x[30000] = new V(7); "
        "x[40000] = undefined;\nx.sort(function (p, q) { return p - q; }); b = log.join() + '|' "
        "+ x.slice(0, 8).join() + '|' + x.length;");
    QTest::newRow("undefined among the items stored apart, written where it stands")
        << writing.arg(4)
        << "2@1,2@1,1@3,2@1,1@3,2@1,7@5,2@1,7@5|b,v1,v2,v7,10,w,,|40001"
        << "2@1,2@1,1@3,2@1,1@3,2@1|b,v1,v2,10,w,,,|40001";
    QTest::newRow("undefined among the items stored apart, written one slot higher")
        << writing.arg(5)
        << "2@1,2@1,1@3,2@1,1@3,2@1|b,v1,v2,10,w,,,|40001"
        << "2@1,2@1,1@3,2@1,1@3,7@4,2@1,7@4,2@1|b,v1,v2,v7,10,w,,|40001";
    QTest::newRow("a match array not read before")
        << "b = Array.prototype.sort.call(/(\\d)(\\d)(\\d)/.exec('312'), function (p, q) { "
           "return p - q; }).join();"
        << "312,3,1,2"
        << "1,2,3,312";
    QTest::newRow("a match array read before")
        << "var m = /(\\d)(\\d)(\\d)/.exec('312'); m.length; b = m.sort(function (p, q) { "
           "return p - q; }).join();"
        << "1,2,3,312"
        << "1,2,3,312";
}

void TestScriptResults::sortsAnswerOtherwiseWhereTheDocsSay()
{
    QFETCH(QString, body);
    QFETCH(QString, bare);
    QFETCH(QString, program);
    QCOMPARE(bareOutcome(body), bare);
    QCOMPARE(programsOutcome(body), program);
}

// Called while the engine holds a throw pending, the program's sort answers otherwise than a
// watched engine's own where the docs say: a sort of an object that is no array ends before a
// write that would run a setter of the script's, which the engine's own sort runs in part.
void TestScriptResults::sortsWhileAThrowIsPendingAnswerOtherwiseWhereTheDocsSay_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("watched");
    QTest::addColumn<QString>("program");
    QTest::newRow("an item written through a setter of the script's, by push after a setter threw")
        << "var n = 0, o = { length: 3, 0: 'c', 2: 'b' }; o.__defineSetter__('1', function (w) "
           "{ n++; }); o.__defineSetter__('3', function () { throw 's0'; }); "
           "o.__defineSetter__('4', Array.prototype.sort); try { "
           "Array.prototype.push.call(o, 'x', 'y'); } catch (e) { } b = [n, o[0], o[2]].join();"
        << "1,b,"
        << "0,b,c";
}

void TestScriptResults::sortsWhileAThrowIsPendingAnswerOtherwiseWhereTheDocsSay()
{
    QFETCH(QString, body);
    QFETCH(QString, watched);
    QFETCH(QString, program);
    QCOMPARE(bareOutcome(body, true), watched);
    QCOMPARE(programsOutcome(body), program);
}

// Called while the engine holds a throw pending, an array's sort calls no comparator and sorts
// numbers only by one the engine recognises itself as their difference, which an engine carrying
// an agent recognises only written on the first line, as its first statement: the program's sort
// sorts them as such an engine does, and as a bare engine where they agree. Each row sorts
// [2, , 1] by the comparator from a callback forEach calls after a getter threw.
void TestScriptResults::numbersSortedWhileAThrowIsPendingAnswerAsTheWatchedEngine_data()
{
    QTest::addColumn<QString>("comparator");
    QTest::addColumn<QString>("sorted");
    QTest::addColumn<bool>("bareAgrees");
    QTest::newRow("the difference on the first line")
        << "function (p, q) { return p - q; }" << "1,2," << true;
    QTest::newRow("the difference of the engine's own names")
        << "function (v1, v2) { return v1 - v2; }" << "1,2," << true;
    QTest::newRow("the difference past the first line")
        << "\nfunction (p, q) { return p - q; }" << "2,1," << false;
    QTest::newRow("a number before the difference")
        << "function (p, q) { 1; return p - q; }" << "2,1," << false;
    QTest::newRow("debugger before the difference")
        << "function (p, q) { debugger; return p - q; }" << "2,1," << false;
    QTest::newRow("use strict before the difference")
        << "function (p, q) { 'use strict'; return p - q; }" << "2,1," << false;
    QTest::newRow("a parameter before the difference")
        << "function (p, q) { p; return p - q; }" << "2,1," << false;
    QTest::newRow("the difference made by new Function")
        << "new Function('p', 'q', 'return p - q')" << "2,1," << false;
    QTest::newRow("the difference the other way round")
        << "function (p, q) { return q - p; }" << "2,1," << true;
}

void TestScriptResults::numbersSortedWhileAThrowIsPendingAnswerAsTheWatchedEngine()
{
    QFETCH(QString, comparator);
    QFETCH(QString, sorted);
    QFETCH(bool, bareAgrees);
    // f is called twice first, so that it reaches the sort before it takes the throw up.
    const QString body = QStringLiteral(
        "var a = { length: 1 }; a.__defineGetter__(0, function () { throw 0; }); var x = [2, , 1], "
        "s = [].sort, c = %1; function f() { s.call(x, c); } f(); f(); x = [2, , 1]; try { "
        "[].forEach.call(a, f); } catch (e) { } b = String(x);")
                             .arg(comparator);
    QCOMPARE(bareOutcome(body, true), sorted);
    QCOMPARE(programsOutcome(body), sorted);
    QCOMPARE(bareOutcome(body) == sorted, bareAgrees);
}

// Called while the engine holds a throw pending, the program's sort of an object that is no array
// sorts as the engine's own sort does there, comparators running in part, but for a write through
// a setter: one of the script's ends it, and one the accessor guard gave a getter keeps it.
void TestScriptResults::sortsWhileAThrowIsPendingAnswerAsTheEngine_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("claimed");
    QRandomGenerator random(20261217);
    for (int row = 0; row < 300; ++row) {
        bool claimed = false;
        const QString body = generatedSortWhilePending(random, &claimed);
        QTest::newRow(qPrintable(QStringLiteral("generated %1").arg(row))) << body << claimed;
    }
}

void TestScriptResults::sortsWhileAThrowIsPendingAnswerAsTheEngine()
{
    QFETCH(QString, body);
    QFETCH(bool, claimed);
    const QString answer = programsOutcome(body);
    QCOMPARE(answer.split(QLatin1Char('|')).value(0), QStringLiteral("s0"));
    if (claimed) {
        QCOMPARE(answer, bareOutcome(body, true));
    }
}

// The sort of an object that is no array goes on after an error raised in one of its steps, as
// the engine's sort does, with that error pending: later comparisons and texts run in part, one
// that catches it lets the sort go on as any other and end without an error, and a later error or
// refusal takes its place. Where a write meets a setter of the script's once an error is pending,
// the program's sort ends there, as the docs say.
void TestScriptResults::sortsGoingOnAfterAnErrorAnswerAsTheEngine_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("claimed");
    QTest::newRow("a getter that threw, a comparator that catches")
        << "var o = { length: 2, 1: 1 }; o.__defineGetter__(0, function () { throw 'G'; }); try "
           "{ [].sort.call(o, function () { try { o.q; } catch (e) { } }); b = 'done'; } catch "
           "(e) { b = e; }"
        << true;
    QTest::newRow("a comparator that threw first, then catches")
        << "var n = 0, o = { length: 3, 0: 3, 1: 1, 2: 2 }; try { [].sort.call(o, function (p, "
           "q) { n++; try { o.q; } catch (e) { } if (n == 1) { throw 'T'; } return p - q; }); "
           "b = 'done '; } catch (e) { b = e + ' '; } b += [o[0], o[1], o[2]].join('');"
        << true;
    QTest::newRow("a later refusal in place of the first error")
        << "b = [].sort.call({ length: 3, 0: 0, 1: 1, 2: [] }, Object.create);" << true;
    QTest::newRow("a later refusal of defineProperties in place of the first error")
        << "b = [].sort.call({ length: 3, 0: 0, 1: 1, 2: [] }, Object.defineProperties);" << true;
    QTest::newRow("a value replaced by a setter, read while the error is pending")
        << "var n = 0, o = { length: 3, 0: 'b', 2: 'c' }; o.__defineSetter__(2, function (v) { "
           "}); o.__proto__ = {}; o.__proto__.__defineGetter__(1, function () { throw 'G'; }); "
           "try { [].sort.call(o, function (p, q) { n++; if (n > 1) { try { o.q; } catch (e) { "
           "} } return String(p) < String(q) ? -1 : 1; }); b = 'done ' + n; } catch (e) { b = e + "
           "' ' + n; }"
        << true;
    QRandomGenerator random(20261218);
    for (int row = 0; row < 300; ++row) {
        bool claimed = false;
        const QString body = generatedSortAfterAnError(random, &claimed);
        QTest::newRow(qPrintable(QStringLiteral("generated %1").arg(row))) << body << claimed;
    }
}

void TestScriptResults::sortsGoingOnAfterAnErrorAnswerAsTheEngine()
{
    QFETCH(QString, body);
    QFETCH(bool, claimed);
    const QString answer = programsOutcome(body);
    if (claimed) {
        QCOMPARE(answer, bareOutcome(body, true));
    }
}

namespace {

// A native function of the toolkit's, as QScriptEngine::newFunction makes it, that refuses new
// as the replaced built-ins do.
QScriptValue nativeRefusingNew(QScriptContext *n_context, QScriptEngine *)
{
    return n_context->isCalledAsConstructor()
        ? n_context->throwError(QScriptContext::TypeError, QStringLiteral("not a constructor"))
        : QScriptValue();
}

} // namespace

// What the toolkit shows of every native function made for it, a replaced built-in shows alike
// where the engine's own shows otherwise: its class, and an error of new on it without the
// offsets of the expression the engine names in its own.
void TestScriptResults::replacedBuiltinsShowWhatEveryNativeOfTheToolkitShows()
{
    const QString shown = QStringLiteral(
        "var r; try { new f(); } catch (e) { r = e; } b = Object.prototype.toString.call(f) + ' ' "
        "+ r.name + ' ' + ('expressionBeginOffset' in r) + ('expressionCaretOffset' in r) "
        "+ ('expressionEndOffset' in r);");
    QScriptEngine bare;
    bare.globalObject().setProperty("f", bare.newFunction(nativeRefusingNew));
    bare.evaluate(shown);
    const QString native = bare.globalObject().property("b").toString();
    QCOMPARE(native, QStringLiteral("[object QtNativeFunctionWrapper] TypeError falsefalsefalse"));
    QScriptEngine engineOwn;
    engineOwn.evaluate("var f = [].join; " + shown);
    QCOMPARE(engineOwn.globalObject().property("b").toString(),
        QStringLiteral("[object Function] TypeError truetruetrue"));

    QScriptEngine engine;
    RelationVertex relation("F1", "var f = [].join; " + shown, &engine);
    relation.addOutputParameterType("b", QVariant::String);
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("b").toString(), native);
}

// The TypeError of new on one of the program's functions holds the place of the new as the
// engine's own error for new on one of its functions does, where a prototype holds no name of a
// place (the engine gives them then) and also where one does, but for the line (and the
// expression's offsets, which the first test holds).
void TestScriptResults::newOnAReplacedBuiltinPlacesItsErrorAsTheDocsSay_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("program");
    // Each name of a place of the program's error, beside the engine's own error for new on
    // push: where it is held (own, a prototype's or nowhere), and whether it matches the
    // engine's, flags and value.
    const QString compared = QStringLiteral(
        "var r, e; try { new Array.prototype.join(); } catch (x) { r = x; } try { new "
        "Array.prototype.push(); } catch (x) { e = x; } b = ['lineNumber', 'sourceId', "
        "'fileName'].map(function (k) { var p = Object.getOwnPropertyDescriptor(r, k), q = "
        "Object.getOwnPropertyDescriptor(e, k); return k + ':' + (p ? 'own' : k in r ? "
        "'inherited' : 'none') + (p && q && p.value === q.value && p.writable === q.writable && "
        "p.enumerable === q.enumerable && p.configurable === q.configurable ? ',as the engine' : "
        "'') + (!q ? ',none on the engine' : ''); }).join(' ');");
    QTest::newRow("no prototype holds a name of a place")
        << compared
        << "lineNumber:own,as the engine sourceId:own,as the engine fileName:own,as the engine";
    QTest::newRow("Object.prototype holds the line")
        << "Object.prototype.lineNumber = 5; " + compared
        << "lineNumber:inherited sourceId:own,as the engine fileName:own,as the engine";
    QTest::newRow("Error.prototype holds an offset, in code made by eval")
        << "Error.prototype.expressionEndOffset = 5; eval(\"" + compared + "\");"
        << "lineNumber:none sourceId:own,as the engine fileName:none,none on the engine";
    // Read through the toolkit, the prototypes close a circle there.
    QTest::newRow("Object.prototype inheriting the global object")
        << "this.__proto__ = null; Object.prototype.__proto__ = this; " + compared
        << "lineNumber:own,as the engine sourceId:own,as the engine fileName:own,as the engine";
    QTest::newRow("a getter of TypeError.prototype gives the line")
        << "var n = 0; TypeError.prototype.__defineGetter__('lineNumber', function () { n++; "
           "return 3; }); try { new Array.prototype.join(); } catch (x) { } b = n;"
        << "1";
}

void TestScriptResults::newOnAReplacedBuiltinPlacesItsErrorAsTheDocsSay()
{
    QFETCH(QString, body);
    QFETCH(QString, program);
    QCOMPARE(programsOutcome(body), program);
}

// A replacement on Array.prototype is a name the language cannot delete: the engine would make a
// deleted one anew, its own. Those on Object and Object.prototype go as the engine's own go.
void TestScriptResults::deletesOfReplacedBuiltinsAnswerAsStated_data()
{
    QTest::addColumn<QString>("body");
    // What the run answers; empty where it answers as a bare engine.
    QTest::addColumn<QString>("stated");
    const QString held = QStringLiteral(
        "var f = Array.prototype.%1; var d = delete Array.prototype.%1; "
        "b = [d, Array.prototype.%1 === f, "
        "Object.getOwnPropertyDescriptor(Array.prototype, '%1').configurable, "
        "Array.prototype.hasOwnProperty('%1'), Object.keys(Array.prototype).length].join();");
    for (const char *name : { "join", "toString", "toLocaleString", "sort" }) {
        QTest::addRow("Array.prototype.%s", name)
            << held.arg(QLatin1String(name)) << "false,true,false,true,0";
    }
    QTest::newRow("Array.prototype's replacement written over, then deleted")
        << "Array.prototype.join = function () { return 'own'; }; "
           "b = (delete Array.prototype.join) + [1].join();"
        << "falseown";
    QTest::newRow("Array.prototype's replacement made an accessor")
        << "try { Object.defineProperty(Array.prototype, 'sort', { get: function () { return 1; "
           "} }); b = 'defined'; } catch (e) { b = e.name; }"
        << "TypeError";
    QTest::newRow("Array.prototype's replacement given a getter, then deleted")
        << "Array.prototype.__defineGetter__('toString', function () { return 1; }); "
           "b = [delete Array.prototype.toString, Array.prototype.toString].join();"
        << "false,1";
    // Where the program put its functions, and where a script has read none of the engine's yet.
    QTest::newRow("the names of Array.prototype in their order")
        << "b = Object.getOwnPropertyNames(Array.prototype).join();"
        << "length,constructor,join,toString,toLocaleString,sort,reduceRight,some,push,forEach,"
           "map,splice,lastIndexOf,reduce,indexOf,slice,filter,concat,reverse,pop,shift,every,"
           "unshift";
    const QString gone = QStringLiteral("b = [delete %1, typeof %1, '%2' in %3].join();");
    for (const char *name : { "defineProperty", "defineProperties", "create",
             "getOwnPropertyDescriptor" }) {
        QTest::addRow("Object.%s", name)
            << gone.arg(QStringLiteral("Object.") + QLatin1String(name), QLatin1String(name),
                   QStringLiteral("Object"))
            << "";
    }
    for (const char *name : { "__defineGetter__", "__lookupSetter__" }) {
        QTest::addRow("Object.prototype.%s", name)
            << gone.arg(QStringLiteral("Object.prototype.") + QLatin1String(name),
                   QLatin1String(name), QStringLiteral("Object.prototype"))
            << "";
    }
    QTest::newRow("Error.prototype.toString")
        << "b = [delete Error.prototype.toString, Error.prototype.hasOwnProperty('toString'), "
           "String(new Error('m'))].join();"
        << "";
}

void TestScriptResults::deletesOfReplacedBuiltinsAnswerAsStated()
{
    QFETCH(QString, body);
    QFETCH(QString, stated);
    QScriptEngine bare;
    bare.evaluate(body);
    QVERIFY(!bare.hasUncaughtException());
    const QString engines = bare.globalObject().property("b").toString();

    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addOutputParameterType("b", QVariant::String);
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("b").toString(), stated.isEmpty() ? engines : stated);
}

// __defineGetter__ and __defineSetter__ put in place of a value an accessor the engine keeps with
// the value's attributes, and the engine's getOwnPropertyDescriptor gives its record of the
// accessor as the descriptor's value, which ends the engine where script code uses it. The
// program describes such a property as the accessor it is.
void TestScriptResults::accessorsPutInPlaceOfValuesAreDescribedAsAccessors_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("engineEnds");
    const QString described = QStringLiteral(
        "var d = Object.getOwnPropertyDescriptor(o, %1); b = [Object.getOwnPropertyNames(d), "
        "typeof d.get, typeof d.set, d.enumerable, d.configurable, '' + d.value].join(' ');");
    QTest::newRow("a setter in place of a value, its value made a text")
        << "var o = { x: 1 }; o.__defineSetter__('x', function (v) { }); "
            + described.arg("'x'")
        << "get,set,enumerable,configurable undefined function true true undefined" << true;
    QTest::newRow("a getter in place of an item, named by an object")
        << "var o = [1]; o.q = 0; o.__defineGetter__('q', function () { return 2; }); "
            + described.arg("{ toString: function () { return 'q'; } }")
        << "get,set,enumerable,configurable function undefined true true undefined" << false;
    QTest::newRow("a getter and a setter in place of a value that cannot be enumerated")
        << "var o = {}; Object.defineProperty(o, 'x', { value: 1, configurable: true, writable: "
           "true }); o.__defineGetter__('x', function () { return 2; }); o.__defineSetter__('x', "
           "function (v) { }); "
            + described.arg("'x'")
        << "get,set,enumerable,configurable function function false true undefined" << false;
}

void TestScriptResults::accessorsPutInPlaceOfValuesAreDescribedAsAccessors()
{
    QFETCH(QString, body);
    QFETCH(QString, program);
    QFETCH(bool, engineEnds);
    if (engineEnds) {
        QCOMPARE(outcomeInAProcessOfItsOwn(body, ON_AN_ENGINE_WITH_AN_EMPTY_AGENT),
            ENDED_BY_A_SIGNAL);
    }
    QCOMPARE(programsOutcome(body), program);
}

// The engine's Function ends the program where the engine runs it in a frame the toolkit made for
// native code: as a getter, toString or valueOf the program's own work meets (the text of a thrown
// value, of a backtrace's argument or of a result, a length its sort reads). The program's
// Function hands every call to the engine's own from a frame of script code: each row answers as
// an engine carrying an empty agent, a healthy body answering after it, or, for a result, as the
// program answers for any object it takes as a text output (an empty text).
void TestScriptResults::functionConstructorAnswersAsTheEngineWhereverItRuns_data()
{
    QTest::addColumn<QString>("body");
    // What the program answers; empty where it answers as the engine.
    QTest::addColumn<QString>("program");
    QTest::newRow("as the toString of a thrown object")
        << "var o = {}; o.toString = Function; throw o;" << QString();
    QTest::newRow("as the getter of a thrown error's name")
        << "var e = new Error('m'); e.__defineGetter__('name', Function); throw e;" << QString();
    QTest::newRow("as the toString of an argument in a backtrace")
        << "function f(a) { null.x; } f({ toString: Function });" << QString();
    QTest::newRow("as the getter of the length the sort of an object reads")
        << "var o = { length: 2, 0: 1, 1: 2 }; o.__defineGetter__('length', Function); "
           "b = String([].sort.call(o)[0]);"
        << QString();
    QTest::newRow("as the valueOf of a result whose toString is no function")
        << "b = { valueOf: Function, toString: 0 };" << "";
    QTest::newRow("as the getter of a result's member")
        << "b = (function () { var o = {}; o.__defineGetter__('x', Function); return o; })();"
        << "";
    QTest::newRow("called, with new, and as the constructor of functions")
        << "Function.prototype.apply = function () { return 'script'; }; b = [Function('return "
           "7')(), new Function('a', 'b', 'return a + b')(1, 2), Function.prototype.constructor "
           "=== Function, (function () {}).constructor === Function, (function () {}) "
           "instanceof Function, String(Function), Function.length, "
           "Object.getPrototypeOf(new Function()) === Function.prototype].join(' ');"
        << QString();
    QTest::newRow("the texts of its arguments, each made once")
        << "var n = 0, p = { toString: function () { n++; return 'a'; } }; b = Function(p, p, "
           "'return a')(5) + ' ' + n;"
        << QString();
    QTest::newRow("a text that makes no function")
        << "try { new Function('}'); } catch (e) { b = e + ' ' + e.lineNumber + ' ' + "
           "Object.getOwnPropertyNames(e); }"
        << QString();
    const QString pending = QStringLiteral(
        "var o = { length: 0 }; o.__defineSetter__(0, function () { throw 's0'; }); "
        "o.__defineSetter__(1, Function); try { [].push.call(o, 1, %1); } catch (e) { b = "
        "String(e); }");
    QTest::newRow("while a throw is pending") << pending.arg("'return 1'") << QString();
    QTest::newRow("while a throw is pending, texts that make no function")
        << pending.arg("'}'") << QString();
    QTest::newRow("while a throw is pending, an object's text taken as empty")
        << pending.arg("{ toString: function () { return '}'; } }") << QString();
    QTest::newRow("while a throw is pending, texts that make two functions")
        << pending.arg("'}), (function () {'") << QString();
}

void TestScriptResults::functionConstructorAnswersAsTheEngineWhereverItRuns()
{
    QFETCH(QString, body);
    QFETCH(QString, program);
    const QString healthy = QStringLiteral("b = 'healthy ' + [3, 1, 2].sort().join();");
    const QString expected = program.isNull() ? bareOutcome(body, true) : program;
    QCOMPARE(programsOutcomes({ body, healthy }), QStringList() << expected << "healthy 1,2,3");
}

// The message of an error a body leaves uncaught is the text the engine gives for what was
// thrown, value by value. Where the engine itself cannot give it (it ends the program or runs
// out of stack), the row states the program's answer.
void TestScriptResults::errorTextsAreTheEngines_data()
{
    QTest::addColumn<QString>("body");
    // The program's message where the engine cannot be asked; empty where the engine answers.
    QTest::addColumn<QString>("stated");

    const QString tooDeep = QStringLiteral("RangeError: Maximum call stack size exceeded.");
    const QString nested = QStringLiteral("var v = []; for (var i = 1; i < %1; i++) { v = [v]; } ");
    QTest::newRow("number") << "throw -0;" << "";
    QTest::newRow("not a number") << "throw NaN;" << "";
    QTest::newRow("infinity") << "throw -Infinity;" << "";
    QTest::newRow("null") << "throw null;" << "";
    QTest::newRow("undefined") << "throw undefined;" << "";
    QTest::newRow("text with a surrogate pair") << "throw 'x\\ud83d\\ude00y';" << "";
    QTest::newRow("list with holes") << "var v = [1, , 3]; v[6] = null; throw v;" << "";
    QTest::newRow("sparse list") << "var v = []; v[2] = 'x'; v.length = 40; throw v;" << "";
    QTest::newRow("nested lists") << "throw [1, [2, [3, ['x', []]]], [null, undefined]];" << "";
    QTest::newRow("list holding itself") << "var v = [1, 2]; v.push(v); v.push([v]); throw v;" << "";
    QTest::newRow("lists nested as deep as the engine joins them") << nested.arg(256) + "throw v;"
                                                                   << "";
    QTest::newRow("lists nested one deeper") << nested.arg(257) + "throw v;" << "";
    QTest::newRow("lists nested three hundred deep") << nested.arg(300) + "throw v;" << "";
    QTest::newRow("list with a getter") << "var v = [1, 2]; v.__defineGetter__(0, function () { "
                                           "return 'g'; }); throw v;"
                                        << "";
    // The sort of an object that is no array goes on calling a comparator that raised an error,
    // with the error pending: the later calls raise it again, their texts of the list empty.
    QTest::newRow("comparator raising an error in a sort of an object that is no array")
        << "var v = [1, 2]; Array.prototype.sort.call({ length: 3, 0: 3, 1: 2, 2: 1 }, function "
           "(x, y) { v(0); });"
        << QString();
    QTest::newRow("comparator raising one error in a sort of an object that is no array")
        << "Array.prototype.sort.call({ length: 3, 0: 3, 1: 2, 2: 1 }, function (x, y) { throw "
           "new Error('c'); });"
        << "";
    QTest::newRow("list whose item throws")
        << "throw [1, { toString: function () { throw 'inner'; } }];" << "";
    QTest::newRow("error") << "throw new Error('m');" << "";
    QTest::newRow("errors of every kind")
        << "throw [new TypeError('t'), new RangeError('r'), new SyntaxError('s'), "
           "new ReferenceError('f'), new EvalError('e'), new URIError('u'), new Error()];"
        << "";
    QTest::newRow("error of the engine") << "null.x;" << "";
    QTest::newRow("error with a number for a name")
        << "var e = new Error('m'); e.name = 5; throw e;" << "";
    QTest::newRow("error with a list for a message")
        << "var e = new Error('m'); e.message = [1, [2]]; throw e;" << "";
    QTest::newRow("error named by another error")
        << "var e = new Error('m'); e.name = new TypeError('n'); throw e;" << "";
    QTest::newRow("error described by a chain of errors")
        << "var e = new Error('end'); for (var i = 0; i < 300; i++) { var n = new Error('m'); "
           "n.message = e; e = n; } throw e;"
        << "";
    // The program's text of errors, which every level of the chain calls, makes it as the engine
    // does.
    QTest::newRow("chain of three thousand errors, each named by the next, made a text")
        << "var e = new Error('end'); for (var i = 0; i < 3000; i++) { var n = new Error('m'); "
           "n.name = e; e = n; } throw String(e).length + ' ' + (e + '').length;"
        << "";
    // Met again within its own text, but after a getter of the script's ran, which may end it:
    // the text goes on.
    const QString namedUntil = QStringLiteral(
        "var n = 0, e = new Error('m'); e.__defineGetter__('name', function () { return n++ < 3 "
        "? e : 'x'; }); ");
    QTest::newRow("error named by itself until its getter gives a text, made a text")
        << namedUntil + "throw String(e);" << "";
    QTest::newRow("error with a name of its prototype")
        << "function E(m) { this.message = m; } E.prototype = new Error(); "
           "E.prototype.name = 'E'; throw new E('m');"
        << "";
    QTest::newRow("errors without a name anywhere")
        << "var e = new Error('m'); delete Error.prototype.name; throw e;" << "";
    QTest::newRow("errors without a message anywhere")
        << "delete Error.prototype.message; throw new Error();" << "";
    QTest::newRow("errors named differently")
        << "Error.prototype.name = 'Changed'; throw new Error('m');" << "";
    QTest::newRow("error whose name getter throws")
        << "var e = new Error('m'); e.__defineGetter__('name', function () { throw 'NG'; }); "
           "throw e;"
        << "";
    QTest::newRow("error whose message getter throws")
        << "var e = new Error('m'); e.__defineGetter__('message', function () { throw 'MG'; }); "
           "throw e;"
        << "";
    QTest::newRow("object whose toString getter throws")
        << "var o = {}; o.__defineGetter__('toString', function () { throw 'GT'; }); throw o;"
        << "";
    QTest::newRow("object whose toString throws an object whose toString throws")
        << "throw { toString: function () { throw { toString: function () { throw 1; } }; } };"
        << "";
    QTest::newRow("object without a text")
        << "throw { toString: function () { return {}; }, valueOf: function () { return {}; } };"
        << "";
    QTest::newRow("object whose valueOf gives its text")
        << "throw { toString: null, valueOf: function () { return 'v'; } };" << "";
    QTest::newRow("text object") << "throw new String('ab');" << "";
    QTest::newRow("number object") << "throw new Number(-0.5);" << "";
    QTest::newRow("boolean object") << "throw new Boolean(false);" << "";
    QTest::newRow("date") << "throw new Date(86400000);" << "";
    QTest::newRow("regular expression") << "throw /a[b]+/gi;" << "";
    QTest::newRow("function") << "throw function f(u) {\n  return u; };" << "";
    QTest::newRow("text at the message's limit") << "throw new Array(10001).join('x');" << "";
    // Past the limit the message keeps its start, and never half of a character.
    QTest::newRow("text one over the message's limit")
        << "throw new Array(10002).join('x');" << QString(10000, QLatin1Char('x')) + "...";
    QTest::newRow("surrogate pair across the message's limit")
        << "throw new Array(10000).join('x') + '\\ud83d\\ude00';"
        << QString(9999, QLatin1Char('x')) + "...";
    // The engine itself follows these until it runs out of stack, and ends the program.
    QTest::newRow("error named by itself")
        << "var e = new Error('x'); e.name = e; throw e;" << tooDeep;
    QTest::newRow("error described by itself")
        << "var e = new Error('x'); e.message = e; throw e;" << tooDeep;
    QTest::newRow("errors named by errors, every one")
        << "Error.prototype.name = new Error('p'); throw new Error('boom');" << tooDeep;
    // The watch reads where an error was thrown only from a number, running no valueOf.
    QTest::newRow("error whose sourceId changes its message")
        << "var e = new Error('as thrown'); e.sourceId = { valueOf: function () { "
           "e.message = 'changed by valueOf'; return 1; } }; throw e;"
        << "";
    // The engine ends the program, or runs for minutes, on a join whose text it could not hold.
    const QString longest = QStringLiteral("var v1 = [1, 2]; v1.length = 4294967295; ");
    QTest::newRow("list of the greatest length joined by +") << longest + "v1 = v1 + 'x';"
                                                             << tooDeep;
    QTest::newRow("list of the greatest length joined") << longest + "v1 = v1.join('-');"
                                                        << tooDeep;
    QTest::newRow("list of the greatest length made text") << longest + "v1 = String(v1);"
                                                           << tooDeep;
    QTest::newRow("list of the greatest length made local text")
        << longest + "v1 = v1.toLocaleString();" << tooDeep;
    QTest::newRow("list of the greatest length joined by an object")
        << longest + "v1 = v1.join({ toString: function () { return '-'; } });" << tooDeep;
    // One separator more than the longest text the program holds.
    QTest::newRow("list whose separators pass the longest text, joined")
        << "var v1 = []; v1.length = 1073741812; v1 = v1.join('x');" << tooDeep;
    // Texts whose lengths alone pass the longest text: the engine ends the program.
    QTest::newRow("list of texts passing the longest text, joined")
        << textOf(20) + copiesOf(1100) + "v1 = k.join('');" << tooDeep;
    QTest::newRow("list of texts and numbers passing the longest text, made text")
        << textOf(20) + copiesOf(1100) + "k[1] = 12345; k[2] = true; v1 = String(k);" << tooDeep;
    QTest::newRow("error in an item's text of a join of two million slots")
        << "var v = []; v.length = 2000000; v[1999999] = { toString: function () { "
           "throw new Error('late'); } }; v.join('');"
        << "";
    QTest::newRow("chain of three thousand errors, each named by the next")
        << "var e = new Error('end'); for (var i = 0; i < 3000; i++) { var n = new Error('m'); "
           "n.name = e; e = n; } throw e;"
        << "";
    // Deeper than the stack has room for: a bare engine ends the program.
    QTest::newRow("chain of a hundred thousand errors, each named by the next")
        << "var e = new Error('end'); for (var i = 0; i < 100000; i++) { var n = new Error('m'); "
           "n.name = e; e = n; } throw e;"
        << tooDeep;
}

void TestScriptResults::errorTextsAreTheEngines()
{
    QFETCH(QString, body);
    QFETCH(QString, stated);
    QString expected = stated;
    if (expected.isEmpty()) {
        QScriptEngine bare;
        bare.evaluate(body);
        QVERIFY(bare.hasUncaughtException());
        expected = bare.uncaughtException().toString();
    }
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addOutputParameterType("b", QVariant::Double);
    try {
        relation.calculate();
        QFAIL("the body must fail the run");
    } catch (const CalculationExceptionSelko &exception) {
        QCOMPARE(exception.getScriptExceptionMessage(), expected);
    }
}

// Where the program answers otherwise than a bare engine given the body as written, by design,
// it answers as the engine its kind names: a watched engine, as the program's is, which makes the
// thrown value's lineNumber a number at each throw (running a getter there, and the valueOf or
// toString of what it gives) and makes no texts of a backtrace for a throw caught in the run; or a
// bare engine given the text the program gives its engine, without U+FEFF. A watched engine is
// one carrying an agent that does nothing.
void TestScriptResults::bodiesAnswerAsTheEngineTheirKindNames_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("watched");

    const QString prologue
        = QStringLiteral("var v0 = {}, v1 = [1, 2], v2 = new Error('m'), v3 = 'x';\n");
    QTest::newRow("thrown error's lineNumber whose valueOf changes its message")
        << prologue
            + "v2.lineNumber = { valueOf: function (p, q) { v2.message = 'inner'; return 1; } "
              "};\nthrow v2;"
        << true;
    QTest::newRow("thrown object's lineNumber whose toString counts, caught")
        << "var n = 0; var o = { lineNumber: { toString: function () { n++; return '1'; } } }; "
           "try { throw o; } catch (e) {} try { [1].forEach(function () { throw o; }); } "
           "catch (e) {} b = n;"
        << true;
    QTest::newRow("getter of every error's lineNumber, caught")
        << "var n = 0; Error.prototype.__defineGetter__('lineNumber', function () { n++; "
           "return 7; }); try { throw new TypeError('t'); } catch (e) {} try { null.x; } "
           "catch (e) {} b = n;"
        << true;
    QTest::newRow("thrown error's lineNumber whose getter throws a join, out of a callback")
        << prologue
            + "Object.defineProperty(v2, 'lineNumber', { get: function () { throw new "
              "Array(100).join('ab'); } });\ntry { [1, 2, 3].forEach(function (x, i) { throw v2; "
              "}); } catch (e) { b = e; }"
        << true;
    const QString counted = QStringLiteral(
        "var n = 0; var o = { valueOf: function () { throw 'v'; }, toString: function () { n++; "
        "return 'o'; } }; ");
    QTest::newRow("argument's text in the backtrace of a sort by the difference, caught")
        << counted + "try { [3, o].sort(function (p, q) { return p - q; }); } catch (e) {} b = n;"
        << true;
    QTest::newRow("argument's text in the backtrace of a function's call, caught")
        << counted + "function g(p) { return p - 1; } try { g(o); } catch (e) {} b = n;" << true;
    QTest::newRow("argument's text in the backtrace of a callback, caught")
        << prologue
            + "v1.push({ toString: function (p, q) { v3 = 'inner'; return 'x'; } });\ntry { "
              "v1.forEach(function (x, i) { throw v2; }); } catch (e) { b = v3; }"
        << true;
    const QString byteOrderMark = QString(QChar(0xFEFF));
    QTest::newRow("failing call after U+FEFF in a comparator's return")
        << "var v3 = 1;\nvar f = function (p, q) { return" + byteOrderMark + " p - q; };\nv3(0);"
        << false;
    QTest::newRow("failing call after U+FEFF in a sort's comparator and texts")
        << prologue
            + "b = (function () { var x = [0, -0, NaN, 1]; x.sort(function (eval, q\u0301) { "
              "return" + byteOrderMark + " eval - q\u0301; }); return x.join('" + byteOrderMark
            + "'); })();\nv3(0);"
        << false;
}

void TestScriptResults::bodiesAnswerAsTheEngineTheirKindNames()
{
    QFETCH(QString, body);
    QFETCH(bool, watched);
    const QString program = programsOutcome(body);
    const QString engineOfItsKind = watched
        ? bareOutcome(body, true)
        : bareOutcome(ScriptTokenizer::withoutByteOrderMarks(body));
    QCOMPARE(program, engineOfItsKind);
    // Else the row would try no rule.
    QVERIFY2(bareOutcome(body) != program, qPrintable(program));
}

// A name written to an object that inherits a getter without a setter (which the program gives
// a setter of its own) becomes that object's own value, as on a bare engine, whichever way it is
// written and whatever the object; the holder of the getter keeps it. Each row's b shows the
// values, and whether and with which flags the objects hold them. A row with the program's answer
// is one where a bare engine ends, or answers otherwise as docs/relation-runs.md says. Generated
// rows add names, objects, values and writes of every shape, the engine's array functions among
// the writes.
void TestScriptResults::namesWrittenOverInheritedGettersAnswerAsTheEngine_data()
{
    QTest::addColumn<QString>("body");
    // Empty where the program answers as a bare engine.
    QTest::addColumn<QString>("programs");

    const QString legacy
        = QStringLiteral("Object.prototype.__defineGetter__('zz', function () { return 1; }); ");
    const QString defined = QStringLiteral("Object.defineProperty(Object.prototype, 'zz', { get: "
                                           "function () { return 1; }, configurable: true }); ");
    // The value, whether it is the object's own, and its flags.
    const auto own = [](const QString &n_object, const QString &n_name = QStringLiteral("zz")) {
        return QStringLiteral("[%1[%2], %1.hasOwnProperty(%2), "
                              "JSON.stringify(Object.getOwnPropertyDescriptor(%1, %2))].join(' ')")
            .arg(n_object, QLatin1Char('\'') + n_name + QLatin1Char('\''));
    };
    QTest::newRow("a literal's member") << legacy + "var o = { zz: 5 }; b = " + own("o") + ";"
                                        << "";
    QTest::newRow("a literal's member named by a built-in getter defineProperty replaced")
        << "Object.defineProperty(Object.prototype, 'valueOf', { get: function () { return "
           "function () { return 1; }; } }); var o = { valueOf: function (p, q) { return 42; } "
           "}; b = [o + 1, " + own("o", "valueOf") + "].join(' ');"
        << "";
    QTest::newRow("an assignment") << defined + "var o = {}; o.zz = 3; b = " + own("o") + ";"
                                   << "";
    QTest::newRow("assignments that read the getter first")
        << legacy + "var o = {}, p = {}; o.zz += 3; p.zz++; b = " + own("o") + " + ' ' + "
            + own("p") + ";"
        << "";
    QTest::newRow("a for-in target, a write inside with, a computed name")
        << legacy + "var o = {}, p = {}, q = {}; for (o.zz in { k: 1 }); with (p) { zz = 7; } "
                    "q['z' + 'z'] = 8; b = " + own("o") + " + ' ' + " + own("p") + " + ' ' + "
            + own("q") + ";"
        << "";
    QTest::newRow("a constructor's member, its prototype holding the getter")
        << "function C(v) { this.zz = v; } Object.defineProperty(C.prototype, 'zz', { get: "
           "function () { return 1; } }); var c = new C(5); b = " + own("c")
            + " + ' ' + C.prototype.zz;"
        << "";
    QTest::newRow("an object made by Object.create from a prototype with the getter")
        << "var p = {}; Object.defineProperty(p, 'v', { get: function () { return 'pv'; } }); "
           "var o = Object.create(p); o.v = 'own'; b = " + own("o", "v") + " + ' ' + p.v;"
        << "";
    QTest::newRow("a literal made by eval")
        << legacy + "var o = eval('({ zz: 8 })'); eval('o.yy = 1; var q = {}; q.zz = 9;'); b = "
            + own("o") + " + ' ' + " + own("q") + ";"
        << "";
    QTest::newRow("descriptors given to Object.create and defineProperties as literals")
        << "Object.defineProperty(Object.prototype, 'enumerable', { get: function () { return "
           "false; } }); Object.prototype.__defineGetter__('value', function () { return 'g'; }); "
           "var o = Object.create({}, { x: { value: 1, enumerable: true } }); "
           "Object.defineProperties(o, { y: { value: 2, enumerable: true } }); b = [o.x, o.y, "
           "Object.keys(o)].join(' ');"
        << "";
    QTest::newRow("the global object's names: assigned, declared, a member of this")
        << "['p1', 'p2', 'p3'].forEach(function (n) { Object.prototype.__defineGetter__(n, "
           "function () { return 1; }); }); p1 = 2; var p2 = 3; this.p3 = 4; b = "
            + own("this", "p1") + " + ' ' + " + own("this", "p2") + " + ' ' + "
            + own("this", "p3") + " + ' ' + Object.getPrototypeOf(this).hasOwnProperty('p1');"
        << "";
    QTest::newRow("the global object's name beside a getter of its __proto__")
        << "this.__defineGetter__('__proto__', function () { return null; }); " + legacy
            + "zz = 3; b = " + own("this")
            + " + ' ' + (Object.getPrototypeOf(this) === Object.prototype);"
        << "";
    QTest::newRow("an object inheriting the global object, which holds the getter")
        << "this.__defineGetter__('zz', function () { return 1; }); var o = Object.create(this); "
           "o.zz = 3; b = " + own("o") + " + ' ' + zz;"
        << "";
    QTest::newRow("an array, a function, arguments, a String object, Math, a text")
        << defined
            + "var a = [1]; a.zz = 2; function f() {} f.zz = 3; var g = (function () { "
              "arguments.zz = 4; return arguments; })(); var s = new String('s'); s.zz = 5; "
              "Math.zz = 6; var t = 'x'; t.zz = 7; b = [" + own("a") + ", " + own("f") + ", "
            + own("g") + ", " + own("s") + ", " + own("Math") + ", t.zz, a.length].join(' ');"
        << "";
    QTest::newRow("members listed in the order written")
        << legacy + "var o = { a: 1 }; o.zz = 2; o.c = 3; var k = []; for (var n in o) { "
                    "k.push(n); } b = k.join() + ' ' + JSON.stringify(o);"
        << "";
    QTest::newRow("a name written, deleted and written again")
        << defined + "var o = {}; o.zz = 2; delete o.zz; var before = o.zz; o.zz = 3; b = before "
                     "+ ' ' + " + own("o") + ";"
        << "";
    QTest::newRow("an inherited setter of the script's")
        << legacy + "Object.prototype.__defineSetter__('zz', function (v) { this.w = v; }); var o "
                    "= { zz: 2 }; o.zz = 3; b = [o.zz, o.w, o.hasOwnProperty('zz')].join(' ');"
        << "";
    QTest::newRow("a setter of the script's between the object and the getter")
        << legacy + "var log = [], p = {}; p.__defineSetter__('zz', function (v) { log.push(v); "
                    "}); var o = Object.create(p); o.zz = 3; b = [o.zz, log, "
                    "o.hasOwnProperty('zz')].join(' ');"
        << "";
    QTest::newRow("the holder written twice, then an object inheriting it")
        << legacy + "Object.prototype.zz = 2; Object.prototype.zz = 3; var o = {}; o.zz = 4; b = "
                    "Object.prototype.zz + ' ' + " + own("o") + ";"
        << "1 4 true {\"value\":4,\"writable\":true,\"enumerable\":true,\"configurable\":true}";
    QTest::newRow("a getter __defineGetter__ put in place of a value, inherited")
        << "Object.prototype.zz = 2; " + legacy + "var o = { zz: 5 }; b = " + own("o") + ";"
        << "5 true {\"value\":5,\"writable\":true,\"enumerable\":true,\"configurable\":true}";
    QRandomGenerator random(20261216);
    for (int row = 0; row < 200; ++row) {
        QTest::newRow(qPrintable(QStringLiteral("generated %1").arg(row)))
            << generatedWriteOverGetter(random) << "";
    }
}

void TestScriptResults::namesWrittenOverInheritedGettersAnswerAsTheEngine()
{
    QFETCH(QString, body);
    QFETCH(QString, programs);
    const QString program = programsOutcome(body);
    if (programs.isEmpty()) {
        QCOMPARE(program, bareOutcome(body));
        return;
    }
    QCOMPARE(program, programs);
}

// Right after a script caught a stack overflow, the engine has room left for few calls of a
// function of the program's own (the text of an array, a property defined) made from one of
// its own. Where the room is missing, the work fails with the engine's error for a stack
// without room, as the engine's own work does for a script's function, and otherwise gives the
// engine's outcome; never another value. How much room is left depends on the size of the
// frames that overflowed, so each body is tried with functions of several sizes.
void TestScriptResults::workAfterACaughtStackOverflowIsTheEnginesOrFails_data()
{
    QTest::addColumn<QString>("work");
    // The outcome where the room is missing.
    QTest::addColumn<QString>("withoutRoom");

    const QString tooDeep = QStringLiteral("error:RangeError: Maximum call stack size exceeded.");
    QTest::newRow("a list added to a text") << "b = [1, 2] + '';" << tooDeep;
    QTest::newRow("lists in a list added to a text") << "b = v2 + '';" << tooDeep;
    QTest::newRow("lists in a list given to String") << "b = String(v2);" << tooDeep;
    QTest::newRow("lists in a list joined") << "b = v2.join('-');" << tooDeep;
    // The engine writes a value whose text failed as empty.
    QTest::newRow("lists named in the engine's error")
        << "b = v2(0);" << "error:TypeError: Result of expression 'v2' [] is not a function.";
    QTest::newRow("a property defined by a call of call")
        << "Function.prototype.call.call(Object.defineProperty, null, v0, 'x', { value: 'd' }); "
           "b = v0.x;"
        << tooDeep;
}

void TestScriptResults::workAfterACaughtStackOverflowIsTheEnginesOrFails()
{
    QFETCH(QString, work);
    QFETCH(QString, withoutRoom);
    for (int size = 0; size < OVERFLOWING_SIZES; ++size) {
        const QString body = afterACaughtOverflow(size, QString(), work);
        QScriptEngine bare;
        bare.evaluate(body);
        const QString engines = bare.hasUncaughtException()
            ? QStringLiteral("error:") + bare.uncaughtException().toString()
            : bare.globalObject().property("b").toString();
        const QString outcome = programsOutcome(body);
        if (outcome != engines && outcome != withoutRoom) {
            QFAIL(qPrintable(QStringLiteral("frames of %1 more names: %2, where the engine "
                                            "gives %3")
                                 .arg(size)
                                 .arg(outcome, engines)));
        }
    }
}

// The setter the program gives a getter without a setter is a function of the program's own:
// right after a caught stack overflow, where the engine has no room for its frame, it refuses
// with the engine's error for a stack without room instead of running in the frame of another
// call, which the engine would take off its stack afterwards. Given room, it works as anywhere
// else, also on the global object beside a getter of its __proto__.
void TestScriptResults::setterWithoutRoomAfterACaughtStackOverflowFails_data()
{
    QTest::addColumn<QString>("before");
    // Run in a function called with 'k' and 'l' as x and y.
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("withRoom");

    const QString inherited = QStringLiteral("Object.defineProperty(Object.prototype, 'zz', { "
                                             "get: function () { return 'G'; } }); ");
    QTest::newRow("the getter's holder written")
        << "Object.defineProperty(v0, 'g', { get: function () { return 'G'; } }); "
        << "v0.g = 5; b = x + y + v0.g;" << "klG";
    QTest::newRow("an object inheriting the getter written")
        << inherited << "var o = {}; o.zz = 5; b = x + y + o.zz;" << "kl5";
    QTest::newRow("the global object written") << inherited << "zz = 5; b = x + y + zz;" << "kl5";
    QTest::newRow("the global object written beside a getter of its __proto__")
        << "this.__defineGetter__('__proto__', function () { return null; }); " + inherited
        << "zz = 5; b = x + y + zz + (Object.getPrototypeOf(this) === Object.prototype);"
        << "kl5true";
}

void TestScriptResults::setterWithoutRoomAfterACaughtStackOverflowFails()
{
    QFETCH(QString, before);
    QFETCH(QString, work);
    QFETCH(QString, withRoom);
    int refused = 0;
    for (int size = 0; size < OVERFLOWING_SIZES; ++size) {
        const QString outcome = programsOutcome(afterACaughtOverflow(
            size, before, "(function (x, y) { " + work + " })('k', 'l');"));
        if (outcome == QStringLiteral("error:RangeError: Maximum call stack size exceeded.")) {
            ++refused;
        } else {
            QCOMPARE(outcome, withRoom);
        }
    }
    QVERIFY(refused > 0);
}

void TestScriptResults::hostileResultsAndErrorsAreRefused_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("outputType");
    // What the message of the refusal holds.
    QTest::addColumn<QString>("reason");
    // Whether the agent's work is made to run out of memory where the engine reports a throw.
    QTest::addColumn<bool>("failWork");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    const int text = QVariant::String;
    const QString deep = QStringLiteral("more than 64 deep");
    const QString items = QStringLiteral("more than 1000000 items");
    const QString characters = QStringLiteral("more than 16777216 characters");
    const QString typeError = QStringLiteral("TypeError");
    QTest::newRow("list nested a thousand deep")
        << "var x = []; for (var i = 0; i < 1000; i++) { x = [x]; } b = x;"
        << "b" << list << deep << false;
    QTest::newRow("object nested a thousand deep")
        << "var x = {}; for (var i = 0; i < 1000; i++) { x = { a: x }; } b = x;"
        << "b" << number << deep << false;
    QTest::newRow("list nested a thousand deep as a condition")
        << "var x = []; for (var i = 0; i < 1000; i++) { x = [x]; } flag = x;"
        << "flag" << int(QVariant::Bool) << deep << false;
    QTest::newRow("array of the greatest length") << "b = []; b.length = 4294967295;"
                                                  << "b" << number << items << false;
    QTest::newRow("list of a hundred million") << "b = []; b.length = 100000000;"
                                               << "b" << list << items << false;
    QTest::newRow("list one over the limit") << "b = []; b.length = 1000001;"
                                             << "b" << list << items << false;
    QTest::newRow("lists over the limit together")
        << "b = []; for (var i = 0; i < 3; i++) { b.push(new Array(400000)); }"
        << "b" << list << items << false;
    QTest::newRow("lists of lists of texts, counted before their text is made")
        << "var t = []; for (var i = 0; i < 300; i++) { t.push('ab'); } "
           "var u = []; for (var i = 0; i < 300; i++) { u.push(t); } "
           "b = []; for (var i = 0; i < 300; i++) { b.push(u); }"
        << "b" << list << items << false;
    QTest::newRow("text one over the limit") << textOf(24) + "b = s + 'x';"
                                             << "b" << text << characters << false;
    QTest::newRow("texts of a list over the limit together")
        << textOf(20) + "b = []; for (var k = 0; k < 17; k++) { b.push(s); }"
        << "b" << list << characters << false;
    QTest::newRow("texts of a list over the limit on a number output")
        << textOf(20) + "b = []; for (var k = 0; k < 17; k++) { b.push(s); }"
        << "b" << number << characters << false;
    QTest::newRow("names of an object over the limit together")
        << textOf(20) + "b = {}; for (var k = 0; k < 17; k++) { b[k + s] = k; }"
        << "b" << number << characters << false;
    QTest::newRow("text the engine cannot make") << doubledOf(30) + "b = s + s + s;"
                                                 << "b" << text << characters << false;
    QTest::newRow("text the engine cannot make, in a list") << doubledOf(30) + "b = [s + s + s];"
                                                            << "b" << list << characters << false;
    QTest::newRow("text of a thousand million pieces") << doubledOf(30) + "b = s;"
                                                       << "b" << text << characters << false;
    QTest::newRow("error of a call with a thousand long arguments")
        << "var s = new Array(1 << 20).join('x'); var k = []; "
           "for (var i = 0; i < 1000; i++) { k.push(s); } "
           "function f() { null.x; } f.apply(null, k);"
        << "b" << number << typeError << false;
    QTest::newRow("error a thousand frames deep, each with a long argument")
        << "var s = new Array(1 << 20).join('x'); "
           "function r(n, t) { if (n == 0) { null.x; } r(n - 1, t); } r(1000, s);"
        << "b" << number << typeError << false;
    QTest::newRow("error of a call with an array of long texts")
        << textOf(20)
            + "var k = []; for (var i = 0; i < 900; i++) { k.push(s); } "
              "function f(v) { null.x; } f(k);"
        << "b" << number << typeError << false;
    QTest::newRow("error of a call with an object whose text cannot be made")
        << doubledOf(30) + "function f(v) { null.x; } f({ toString: function () { return s; } });"
        << "b" << number << typeError << false;
    QTest::newRow("error a hundred frames deep, each with an object of a long text")
        << doubledOf(29)
            + "var o = { toString: function () { return s; } }; "
              "function r(n, t) { if (n == 0) { null.x; } r(n - 1, t); } r(100, o);"
        << "b" << number << typeError << false;
    QTest::newRow("thrown text over the message's limit")
        << textOf(20) + "throw s;"
        << "b" << number << QStringLiteral("xxx...") << false;
    QTest::newRow("thrown error whose message is over the limit")
        << textOf(20) + "throw new Error(s);"
        << "b" << number << QStringLiteral("Error: xxx") << false;
    QTest::newRow("thrown text the engine cannot make")
        << doubledOf(30) + "throw s + s + s;"
        << "b" << number << QStringLiteral("...") << false;
    QTest::newRow("thrown error whose message the engine cannot make")
        << doubledOf(30) + "var e = new RangeError('m'); e.message = s + s + s; throw e;"
        << "b" << number
        << QStringLiteral("RangeError: ...") << false;
    QTest::newRow("memory running out where the engine reports a throw")
        << "b = 1; null.x;"
        << "b" << number << QStringLiteral("ran out of memory") << true;
}

void TestScriptResults::hostileResultsAndErrorsAreRefused()
{
    QFETCH(QString, body);
    QFETCH(QString, output);
    QFETCH(int, outputType);
    QFETCH(QString, reason);
    QFETCH(bool, failWork);
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addInputParameterType("a", QVariant::Double);
    relation.addOutputParameterType(output, static_cast<QVariant::Type>(outputType));
    relation.setInputParameterValue("a", 2.0);
    if (failWork) {
        ScriptRunWatch::setThrowProbe(failTheWork);
    }
    try {
        relation.calculate();
        ScriptRunWatch::setThrowProbe(nullptr);
        QFAIL("the result must be refused");
    } catch (const CalculationExceptionSelko &exception) {
        ScriptRunWatch::setThrowProbe(nullptr);
        const QString message = exception.getScriptExceptionMessage();
        QVERIFY2(message.contains(reason), qPrintable(message.left(200)));
        QVERIFY(message.size() <= ScriptValueText::MAX_MESSAGE + ScriptValueText::CUT.size());
        const QStringList backtrace = exception.getScriptExceptionBacktrace();
        QVERIFY(backtrace.size() <= ScriptBacktrace::MAX_FRAMES + 1);
        for (const QString &frame : backtrace) {
            QVERIFY2(frame.size() <= ScriptBacktrace::MAX_LINE_TEXT, qPrintable(frame.left(200)));
        }
    }
    QVERIFY(!relation.getOutputParameterValue(output).isValid()
        || relation.getOutputParameterValue(output).isNull());

    // The engine goes on to the next run.
    RelationVertex next("F2", "y = a * 3;", &engine);
    next.addInputParameterType("a", QVariant::Double);
    next.addOutputParameterType("y", QVariant::Double);
    next.setInputParameterValue("a", 2.0);
    next.calculate();
    QCOMPARE(next.getOutputParameterValue("y").toDouble(), 6.0);
}

// Bodies that build values referring to themselves, accessors on the global names, and values
// the engine lists or names by the million: each run ends with its value or its error, runs the
// same the second time on the same engine, and leaves the engine to the next relation.
void TestScriptResults::hostileBodiesEndAndTheEngineGoesOn_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("outputType");
    // "value:" and the value's text, "error:" and the whole message, or "error with:" and a
    // part of it.
    QTest::addColumn<QString>("outcome");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    const int text = QVariant::String;
    const QString tooDeep = QStringLiteral("error:RangeError: Maximum call stack size exceeded.");
    const QString selfNamed = QStringLiteral("var e = new Error('x'); e.name = e; ");
    // Configurable, so that the second run may define it again.
    const QString getterOnly
        = QStringLiteral("{ get: function () { return 1; }, configurable: true }");
    QTest::newRow("error named by itself, thrown") << "" << selfNamed + "throw e;" << number
                                                   << tooDeep;
    // The program's own reads and writes of a run's values call no function of the engine's own
    // that would read its object again, without end: the step fails instead, where a bare engine
    // running the body never reads the value and lives.
    const QString runsNot = QStringLiteral(", which the program does not run on a run's values");
    QTest::newRow("result whose length pop gives")
        << "" << "b = {}; b.__defineGetter__('length', [].pop);" << number
        << "error:The getter of the result's length is the engine's pop" + runsNot + " (output b)";
    QTest::newRow("result whose item reached by its length pop gives")
        << "" << "b = { length: 1 }; b.__defineGetter__(0, [].pop);" << text
        << "error:The getter of the result's 0 is the engine's pop" + runsNot + " (output b)";
    QTest::newRow("the global object as the result, its length given by pop")
        << ""
        << "this.__defineGetter__('length', [].pop); this.__defineGetter__('b', {}.valueOf);"
        << text
        << "error:The getter of the result's length is the engine's pop" + runsNot + " (output b)";
    QTest::newRow("result whose getter of another name is pop, which meets no getter")
        << "" << "b = { length: 1, 0: 'z' }; b.__defineGetter__('x', [].pop);" << text
        << "value:";
    QTest::newRow("output whose getter pop reads an item pop gives")
        << ""
        << "this.length = 1; this.__defineGetter__(0, [].pop); this.__defineGetter__('b', [].pop);"
        << number << "error:The getter of the output b is the engine's pop" + runsNot;
    QTest::newRow("input whose setter slice reads an item pop gives, left by an earlier relation")
        << "this.length = 1; this.__defineGetter__(0, [].pop); "
           "Object.defineProperty(this, 'a', { set: [].slice, configurable: false });"
        << "b = 1;" << number << "error:The setter of the input a is the engine's slice" + runsNot;
    QTest::newRow("input whose setter slice reads an item pop gives, reset after the run")
        << "this.length = 1; this.__defineGetter__(0, [].pop); this.__defineSetter__('a', [].slice);"
        << "b = 2;" << number << "value:2";
    QTest::newRow("result whose toString, the program's join, reads an item pop gives")
        << "" << "b = { length: 1, toString: [].join }; b.__defineGetter__(0, [].pop);" << text
        << "error:The getter of the result's 0 is the engine's pop" + runsNot + " (output b)";
    QTest::newRow("thrown object whose toString, the program's join, reads an item pop gives")
        << "" << "var o = { length: 1, toString: [].join }; o.__defineGetter__(0, [].pop); throw o;"
        << number << tooDeep;
    QTest::newRow("thrown object whose toString is a method of texts")
        << "" << "throw { toString: ''.big };" << number << tooDeep;
    QTest::newRow("thrown object whose toString is pop, reading no getter")
        << "" << "throw { toString: [].pop };" << number << "error:undefined";
    QTest::newRow("thrown error whose name a method of texts gives")
        << ""
        << "var e = new Error('m'); Object.defineProperty(e, 'name', { get: ''.big, "
           "set: function (w) { }, configurable: true }); throw e;"
        << number << tooDeep;
    QTest::newRow("thrown regular expression that is its own toString")
        << "" << "var o = /a/g; o.toString = o; throw o;" << number << tooDeep;
    QTest::newRow("argument of a failing call whose toString is a method of texts")
        << "" << "function f(v) { null.x; } f({ toString: ''.big });" << number
        << "error with:TypeError";
    // A bare engine reads U+FEFF as if it were not there, but ends the program at the call of a
    // function written with one before its closing brace, and leaves that brace out of its text.
    const QString byteOrderMark = QString(QChar(0xFEFF));
    QTest::newRow("U+FEFF before a function's closing brace, the function called")
        << "" << "var f = function () { return 3; " + byteOrderMark + "}; b = f();" << number
        << "value:3";
    QTest::newRow("U+FEFF before a function's closing brace, the function's text")
        << "" << "var f = function (p) { return p; " + byteOrderMark + "}; b = String(f);" << text
        << "value:function (p) { return p; }";
    QTest::newRow("U+FEFF in a name, a number and a text")
        << "" << "var n" + byteOrderMark + "m = 1" + byteOrderMark + "2; b = n" + "m + '"
            + byteOrderMark + "'.length;"
        << number << "value:12";
    QTest::newRow("error named by itself, the result") << "" << selfNamed + "b = e;" << text
                                                       << "value:";
    QTest::newRow("error named by itself, an argument of a failing call")
        << "" << selfNamed + "function f(v) { null.x; } f(e);" << number << "error with:TypeError";
    QTest::newRow("error named by itself, thrown in a callback and caught")
        << "" << selfNamed + "try { [1].forEach(function () { throw e; }); } catch (c) {} b = 1;"
        << number << "value:1";
    QTest::newRow("a hundred thousand errors, each named by the next")
        << ""
        << "var e = new Error('end'); for (var i = 0; i < 100000; i++) { var n = new Error('m'); "
           "n.name = e; e = n; } throw e;"
        << number << tooDeep;
    QTest::newRow("every error named by an error")
        << "Error.prototype.name = new Error('p'); b = a + 1;" << "throw new Error('boom');"
        << number << tooDeep;
    QTest::newRow("getter without a setter on the output, assigned")
        << "" << "Object.defineProperty(this, 'b', " + getterOnly + "); b = 7;" << number
        << "value:1";
    QTest::newRow("getters without setters defined together, assigned")
        << "" << "Object.defineProperties(this, { b: " + getterOnly + " }); b = 7;" << number
        << "value:1";
    QTest::newRow("getter without a setter of the older kind, assigned")
        << "" << "this.__defineGetter__('b', function () { return 1; }); b = 7;" << number
        << "value:1";
    QTest::newRow("getter without a setter on the input, assigned")
        << "" << "Object.defineProperty(this, 'a', " + getterOnly + "); a = 7; b = a + 1;"
        << number << "value:2";
    QTest::newRow("getter without a setter on a text, then the output assigned")
        << ""
        << "'x'.__defineGetter__('b', function () { return 1; }); b = 3; "
           "(1).__defineGetter__('c', function () { return 1; }); b = b + typeof c;"
        << text << "value:3undefined";
    QTest::newRow("getter without a setter on an object, assigned twice")
        << ""
        << "var o = Object.create({}, { x: " + getterOnly + " }); o.x = 2; o.x = 3; b = o.x;"
        << number << "value:1";
    QTest::newRow("text object of two million characters")
        << "" << doubledOf(21) + "b = new String(s);" << list << "error with:more than 1000000 items";
    QTest::newRow("member named by 2^25 characters")
        << "" << doubledOf(25) + "var o = {}; o[s] = 1; s = null; b = o;" << list
        << "error with:more than 16777216 characters";
    QTest::newRow("function named by a million characters, called 150 deep")
        << ""
        << doubledOf(20)
            + "eval('var g = function f' + s + '(n) { if (n > 0) { return f' + s + "
              "'(n - 1); } throw 1; };'); s = null; g(150);"
        << number << "error:1";
    QTest::newRow("getter of a thrown error's sourceId, caught")
        << ""
        << "var o = new Error('m'); Object.defineProperty(o, 'sourceId', { get: function () { "
           "for (;;) {} } }); try { [1].forEach(function () { throw o; }); } catch (e) { "
           "b = 'caught ' + (e === o) + ' ' + String(e); }"
        << text << "value:caught true Error: m";
    // The engine itself reads the lineNumber of every value thrown while its statements are
    // watched, and what the getter throws there replaces the value thrown.
    QTest::newRow("getter of a thrown error's lineNumber, caught")
        << ""
        << "var o = new Error('m'); Object.defineProperty(o, 'lineNumber', { get: function () { "
           "throw 'inner'; } }); try { [1].forEach(function () { throw o; }); } catch (e) { "
           "b = 'caught ' + (e === o) + ' ' + String(e); }"
        << text << "error:inner";
    QTest::newRow("getter without a setter on an object inheriting the global object, assigned")
        << ""
        << "var o = Object.create(this, { x: " + getterOnly + " }); o.x = 2; o.x = 3; b = o.x;"
        << number << "value:1";
    // The replaced built-ins keep the engine's own functions, and what they need, where no
    // script reaches them.
    QTest::newRow("names of a replaced built-in's data changed")
        << ""
        << "var d = Object.defineProperties.__qt_data__; d.keys = function () { var x = []; "
           "x.length = 4294967295; return x; }; Object.defineProperties({}, {});"
        << number << "error with:TypeError";
    QTest::newRow("engine's own defineProperty called through a replacement's data")
        << ""
        << "var o = {}; Object.defineProperty.__qt_data__.original(o, 'x', { get: function () { "
           "return 1; } }); o.x = 1; o.x = 2;"
        << number << "error with:TypeError";
    QTest::newRow("engine's own sort called through a replacement's data")
        << ""
        << "var o = { length: 10000 }; for (var i = 0; i < 10000; i++) { o[i] = -i; } "
           "Array.prototype.sort.__qt_data__.original.call(o, function (x, y) { "
           "for (var k = 0; k < 10000; k++) {} return x - y; });"
        << number << "error with:TypeError";
    QTest::newRow("mark of a replacement taken from its data")
        << "" << "try { delete Array.prototype.join.__qt_data__.guarded; } catch (e) {} "
                 "b = [1, 2].join('-');"
        << text << "value:1-2";
    // The call defines x before it refuses y.
    QTest::newRow("getter without a setter defined by a call refused part-way, assigned")
        << ""
        << "var o = {}; Object.defineProperty(o, 'y', { value: 1 }); var t = 'none'; "
           "try { Object.defineProperties(o, { x: { get: function () { return 1; } }, "
           "y: { value: 2 } }); } catch (e) { t = e.name; } o.x = 5; o.x = 6; b = t + o.x;"
        << text << "value:TypeError1";
    // The engine counts a text's length in 32 bits, for an object that is no array as for an
    // array.
    const QString separator
        = QStringLiteral("var s = 'x'; for (var i = 0; i < 12; i++) { s += s; } ");
    QTest::newRow("join of an object that is no array, its separators past 2^31 characters")
        << "" << separator + "b = Array.prototype.join.call({ length: 524289 }, s);" << text
        << tooDeep;
    QTest::newRow("join of an object that is no array, its commas past 2^31 characters")
        << "" << "b = Array.prototype.join.call({ length: 2147483649 });" << text << tooDeep;
    QTest::newRow("join of an object that is no array, with a separator that is an object")
        << ""
        << separator + "b = Array.prototype.join.call({ length: 524289 }, { toString: "
                       "function () { return s; } });"
        << text << tooDeep;
    // The conversion asks for the result's text and takes the error it raises as its text, as
    // for any toString that throws; the object's members are the result.
    QTest::newRow("join of an object that is no array whose length a getter gives past 2^31")
        << "" << "b = Array.prototype.join.call({ get length() { return 2147483649; } });" << text
        << tooDeep;
    QTest::newRow("join of an object that is no array whose length is made past 2^31")
        << ""
        << separator + "b = Array.prototype.join.call({ length: { valueOf: function () { "
                       "return 524289; } } }, s);"
        << text << tooDeep;
    QTest::newRow("result whose text is a join past 2^31 characters")
        << "" << "b = { length: 2147483649, toString: Array.prototype.join };" << text
        << "value:";
}

void TestScriptResults::hostileBodiesEndAndTheEngineGoesOn()
{
    QFETCH(QString, setup);
    QFETCH(QString, body);
    QFETCH(int, outputType);
    QFETCH(QString, outcome);
    QScriptEngine engine;
    const auto relationOf = [&engine](const QString &n_id, const QString &n_body, int n_type) {
        auto relation = std::make_unique<RelationVertex>(n_id, n_body, &engine);
        relation->addInputParameterType("a", QVariant::Double);
        relation->addOutputParameterType("b", static_cast<QVariant::Type>(n_type));
        relation->setInputParameterValue("a", 1.0);
        return relation;
    };
    if (!setup.isEmpty()) {
        relationOf("F0", setup, QVariant::Double)->calculate();
    }
    const auto hostile = relationOf("F1", body, outputType);
    for (int run = 0; run < 2; ++run) {
        QString got;
        try {
            hostile->calculate();
            got = "value:" + hostile->getOutputParameterValue("b").toString();
        } catch (const CalculationExceptionSelko &exception) {
            got = "error:" + exception.getScriptExceptionMessage();
            for (const QString &frame : exception.getScriptExceptionBacktrace()) {
                QVERIFY2(frame.size() <= ScriptBacktrace::MAX_LINE_TEXT, qPrintable(frame.left(80)));
            }
        }
        const QString part = QStringLiteral("error with:");
        if (outcome.startsWith(part)) {
            QVERIFY2(got.startsWith("error:") && got.contains(outcome.mid(part.size())),
                qPrintable(got.left(200)));
        } else {
            QCOMPARE(got, outcome);
        }
    }

    RelationVertex next("F2", "y = q * 3;", &engine);
    next.addInputParameterType("q", QVariant::Double);
    next.addOutputParameterType("y", QVariant::Double);
    next.setInputParameterValue("q", 2.0);
    next.calculate();
    QCOMPARE(next.getOutputParameterValue("y").toDouble(), 6.0);
}

// Outputs are read back one by one: when a later one is refused, the ones read before it keep
// their values of before the run, whichever order the outputs are read in.
void TestScriptResults::refusedOutputLeavesEveryOutputAsItWas()
{
    QScriptEngine engine;
    RelationVertex relation("F1", "b = 5; c = 5; d = []; d.length = 4294967295; e = 5; f = 5;",
        &engine);
    const QStringList names = { "b", "c", "d", "e", "f" };
    for (const QString &name : names) {
        relation.addOutputParameterType(name, QVariant::Double);
        relation.setOutputParameterValue(name, 1.0);
    }
    QVERIFY_EXCEPTION_THROWN(relation.calculate(), CalculationExceptionSelko);
    for (const QString &name : names) {
        QCOMPARE(relation.getOutputParameterValue(name), QVariant(1.0));
    }
}

// The engine cannot carry a C++ exception through its frames: one that leaves a native function
// of the program's (the memory running out while it works) fails that run alone, with the
// program's own message, and the same relation runs again on the same engine.
void TestScriptResults::failureOfTheProgramsNativeWorkFailsTheRunAlone_data()
{
    QTest::addColumn<QString>("body");
    // Which call of the program's native functions fails.
    QTest::addColumn<int>("failingCall");
    QTest::addColumn<bool>("forMemory");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("value");

    const QString outOfMemory = QStringLiteral("The script ran out of memory");
    const QString getterOnly
        = QStringLiteral("var o = {}; Object.defineProperty(o, 'g', { get: function () { "
                         "return 'G'; } }); ");
    QTest::newRow("a list joined") << "b = [1, 2].join('-');" << 1 << true << outOfMemory << "1-2";
    QTest::newRow("a list added to a text")
        << "b = [1, 2] + '';" << 1 << true << outOfMemory << "1,2";
    QTest::newRow("an item's list made text by the engine's join")
        << "b = [[1, 2], 3].join('-');" << 2 << true << outOfMemory << "1,2-3";
    QTest::newRow("a getter defined") << getterOnly + "b = o.g;" << 1 << true << outOfMemory << "G";
    QTest::newRow("getters defined together")
        << "var o = Object.create({}, { g: { get: function () { return 'G'; } } }); b = o.g;" << 1
        << true << outOfMemory << "G";
    QTest::newRow("a getter without a setter, assigned")
        << getterOnly + "o.g = 'x'; b = o.g;" << 2 << true << outOfMemory << "G";
    QTest::newRow("another failure of the program")
        << "b = [1, 2].join('-');" << 1 << false
        << "The script was stopped after a failure of the program"
        << "1-2";
}

void TestScriptResults::failureOfTheProgramsNativeWorkFailsTheRunAlone()
{
    QFETCH(QString, body);
    QFETCH(int, failingCall);
    QFETCH(bool, forMemory);
    QFETCH(QString, message);
    QFETCH(QString, value);
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addOutputParameterType("b", QVariant::String);
    g_failingCall = failingCall;
    g_failsForMemory = forMemory;
    QString failure;
    {
        ScriptBuiltinReplacement::setCallProbe(failTheNthCall);
        const auto probeOff
            = qScopeGuard([]() { ScriptBuiltinReplacement::setCallProbe(nullptr); });
        try {
            relation.calculate();
        } catch (const CalculationExceptionSelko &exception) {
            failure = exception.getScriptExceptionMessage();
        }
    }
    QCOMPARE(failure, message);

    // The program lives on: the same relation runs again on the same engine.
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("b").toString(), value);
}

void TestScriptResults::replacedBuiltinsAnswerAsElsewhereInCodeRunAtAThrow_data()
{
    // A watched engine runs script code at the throw of an object, and again where the error
    // leaves a callback of one of its own functions: it reads the object's lineNumber, which a
    // getter on the error or its prototypes gives, or the valueOf or toString of the value there.
    // The engine holds the value in flight meanwhile. Each row uses the program's functions in
    // such code, WORK below, which leaves its answer in seen; the same work run where no throw
    // is in flight tells what the program answers, and an engine carrying an agent that does
    // nothing tells the engine's answer where the work is one a bare engine can run. The work
    // stands on the first line, the only one where a watched engine sorts numbers by the plain
    // difference without calls, as the program does everywhere.
    QTest::addColumn<QString>("atTheThrow");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<bool>("engineRunsIt");

    struct Work
    {
        const char *name;
        const char *code;
        // Whether an engine without the accessor guard runs it: a second write to a getter
        // without a setter ends the engine.
        bool engineRunsIt;
    };
    // e2 is the error in flight; calls counts the runs of the work, so that each defines a name
    // of its own.
    const Work works[] = {
        { "join",
            "seen = [1, 2, 3].join('-') + [[1, 2], [3]].join(';') "
            "+ Array.prototype.join.call({ length: 2, 0: 'x', 1: 'y' }, '~');",
            true },
        { "toString", "seen = [1, { toString: function () { return 'o'; } }].toString() "
                      "+ String([2, [3, 4]]);",
            true },
        { "toLocaleString",
            "seen = [1, 'x', { toLocaleString: function () { return 'o'; } }].toLocaleString();",
            true },
        { "sort",
            "var o = { length: 3, 0: 'c', 1: 'a', 2: 'b' }; Array.prototype.sort.call(o); "
            "seen = [3, 1, 2].sort(function (p, q) { return q - p; }) + ';' "
            "+ [1, NaN, 0].sort(function (p, q) { return p - q; }) + ';' + o[0] + o[1] + o[2];",
            true },
        { "defineProperty",
            "var k = 'g' + (++calls); var r = Object.defineProperty(e2, k, { get: function () { "
            "return 5; } }); e2[k] = 1; e2[k] = 2; seen = String(r === e2) + e2[k];",
            false },
        { "defineProperties",
            "var k = 'h' + (++calls), d = {}; d[k] = { get: function () { return 6; } }; "
            "var r = Object.defineProperties(e2, d); e2[k] = 1; e2[k] = 2; "
            "seen = String(r === e2) + e2[k];",
            false },
        { "create",
            "var c = Object.create(e2, { z: { get: function () { return 7; } } }); c.z = 1; "
            "c.z = 2; seen = String(Object.getPrototypeOf(c) === e2) + c.z;",
            false },
        { "getOwnPropertyDescriptor",
            "var o = {}; Object.defineProperty(o, 'x', { get: function () { return 8; } }); "
            "var d = Object.getOwnPropertyDescriptor(o, 'x'); "
            "seen = String(d.set) + d.get() + d.configurable;",
            true },
        { "__defineGetter__",
            "var k = 'w' + (++calls); e2.__defineGetter__(k, function () { return 9; }); "
            "e2[k] = 1; e2[k] = 2; seen = String(e2[k]) + typeof e2.__lookupGetter__(k);",
            false },
        { "__lookupSetter__",
            "var o = {}; Object.defineProperty(o, 'x', { get: function () { return 8; } }); "
            "o.__defineSetter__('y', function (v) { }); "
            "seen = typeof o.__lookupSetter__('x') + typeof o.__lookupSetter__('y');",
            true },
        { "the accessor guard's setter",
            "var p = {}; Object.defineProperty(p, 'v', { get: function () { return 1; } }); "
            "var c = Object.create(p); c.v = 4; seen = c.v + ',' + c.hasOwnProperty('v');",
            true },
    };
    struct Way
    {
        const char *name;
        const char *code;
    };
    const Way ways[] = {
        { "a getter of the error's",
            "Object.defineProperty(e2, 'lineNumber', { get: function () { work(); return 1; } });" },
        { "a getter of Error.prototype's",
            "Error.prototype.__defineGetter__('lineNumber', function () { work(); return 1; });" },
        { "a getter of Object.prototype's",
            "Object.defineProperty(Object.prototype, 'lineNumber', { get: function () { work(); "
            "return 1; } });" },
        { "the valueOf of the line",
            "e2.lineNumber = { valueOf: function () { work(); return 1; } };" },
        { "the toString of the line", "e2.lineNumber = { valueOf: function () { return {}; }, "
                                      "toString: function () { work(); return '1'; } };" },
    };
    const Way throws[] = {
        { "a plain throw", "throw e2;" },
        { "a throw out of a callback of forEach", "[1].forEach(function () { throw e2; });" },
        { "a throw out of a comparator", "[2, 1].sort(function () { throw e2; });" },
        { "a throw out of a callback of map", "[1].map(function () { throw e2; });" },
        { "a throw out of a valueOf the engine calls",
            "({ valueOf: function () { throw e2; } }) - 1;" },
    };
    // Where the throw happens: in the body, or in the text of the value the run ends with,
    // which the program makes itself once the body has thrown it.
    const Way carriers[] = {
        { "in the body", "try { THROW } catch (e) { caught = String(e); } b = seen + '|' + caught;" },
        { "in the text of the value thrown",
            "throw { toString: function () { try { THROW } catch (e) { caught = String(e); } "
            "return seen + '|' + caught; } };" },
    };
    const QString prologue = QStringLiteral(
        "var e2 = new Error('m'), seen = 'not run', caught = 'nothing', calls = 0; "
        "function work() { WORK }\n");
    for (const Work &work : works) {
        for (const Way &way : ways) {
            for (const Way &thrown : throws) {
                for (const Way &carrier : carriers) {
                    const QString start = QString(prologue).replace("WORK", work.code);
                    const QString atTheThrow = start + way.code + "\n"
                        + QString(carrier.code).replace("THROW", thrown.code);
                    const QString elsewhere = start + "\n"
                        + QString(carrier.code)
                              .replace("try { THROW } catch (e) { caught = String(e); }",
                                  "work(); caught = String(e2);");
                    QTest::addRow("%s in %s at %s, %s", work.name, way.name, thrown.name,
                        carrier.name)
                        << atTheThrow << elsewhere << work.engineRunsIt;
                }
            }
        }
    }
    // Past the first line a watched engine calls the plain difference, and places NaN otherwise.
    const QString pastTheFirstLine = QString(prologue)
        .replace("function work() { WORK }\n",
            "\nfunction work() { seen = [1, NaN, 0].sort(function (p, q) { return p - q; }); }\n");
    QTest::newRow("numbers sorted by the plain difference past the first line, at a throw out of "
                  "a comparator")
        << pastTheFirstLine + ways[1].code + "\n"
            + QString(carriers[0].code).replace("THROW", throws[2].code)
        << pastTheFirstLine + "work(); b = seen + '|' + String(e2);" << false;
}

void TestScriptResults::replacedBuiltinsAnswerAsElsewhereInCodeRunAtAThrow()
{
    QFETCH(QString, atTheThrow);
    QFETCH(QString, elsewhere);
    QFETCH(bool, engineRunsIt);
    const QString answer = programsOutcome(atTheThrow);
    QCOMPARE(answer, programsOutcome(elsewhere));
    if (engineRunsIt) {
        QCOMPARE(answer, bareOutcome(atTheThrow, true));
    }
}

namespace {
void addWhatTheEnginesOwnDoesWhileAThrowIsPending();
} // namespace

void TestScriptResults::replacedBuiltinsLeaveAPendingThrowPending_data()
{
    // The engine holds a throw pending where one of its own functions goes on after a setter it
    // called threw, and calls the next setter, and in a finally block it enters after a getter of
    // a thrown error's lineNumber threw, which a watched engine reads. The program's function is
    // called there, as the engine's own would be: the throw comes out after it, and only what the
    // engine's own function refuses at once there takes its place. Each row is compared with an
    // engine carrying an agent that does nothing; its text tells what was caught and what the
    // objects concerned hold afterwards.
    QTest::addColumn<QString>("body");

    struct Work
    {
        const char *name;
        // The program's function, which the engine calls as the setter of a name written later
        // by one of its own functions; null for the accessor guard's setter.
        const char *function;
        // The arguments it is called with in a finally block: v, the value of the row, and d
        // and ds, descriptors of a getter.
        const char *arguments;
    };
    const Work works[] = {
        { "join", "Array.prototype.join", "v" },
        { "toString", "Array.prototype.toString", "v" },
        { "toLocaleString", "Array.prototype.toLocaleString", "v" },
        { "sort", "Array.prototype.sort", "v" },
        { "defineProperty", "Object.defineProperty", "v, 'k', d" },
        { "defineProperties", "Object.defineProperties", "v, ds" },
        { "create", "Object.create", "v, ds" },
        { "getOwnPropertyDescriptor", "Object.getOwnPropertyDescriptor", "v, 'k'" },
        { "__defineGetter__", "Object.prototype.__defineGetter__", "'k', v" },
        { "__lookupSetter__", "Object.prototype.__lookupSetter__", "v" },
        { "the accessor guard's setter", nullptr, nullptr },
    };
    struct Way
    {
        const char *name;
        const char *code;
        // Whether the work is called with the value of the row.
        bool takesTheValue;
    };
    // o is the object written; the first write throws THROWN, the next one reaches the work.
    const Way ways[] = {
        { "a setter push calls",
            "o = { length: 0 }; o.__defineSetter__('0', function () { throw THROWN; }); "
            "PLACE(o, '1') Array.prototype.push.call(o, 'x', V);",
            true },
        { "a setter unshift calls",
            "o = { length: 0 }; o.__defineSetter__('0', function () { throw THROWN; }); "
            "PLACE(o, '1') Array.prototype.unshift.call(o, 'x', V);",
            true },
        { "a setter splice calls",
            "o = { length: 0 }; o.__defineSetter__('0', function () { throw THROWN; }); "
            "PLACE(o, '1') Array.prototype.splice.call(o, 0, 0, 'x', V);",
            true },
        { "a setter reverse calls",
            "o = { length: 2 }; o.__defineSetter__('0', function () { throw THROWN; }); "
            "o.__defineGetter__('0', function () { return V; }); PLACE(o, '1') "
            "Array.prototype.reverse.call(o);",
            true },
        { "the length setter pop calls",
            "o = {}; o.__defineGetter__('0', function () { throw THROWN; }); PLACE(o, 'length') "
            "Array.prototype.pop.call(o);",
            false },
        { "the length setter shift calls",
            "o = {}; o.__defineGetter__('0', function () { throw THROWN; }); PLACE(o, 'length') "
            "Array.prototype.shift.call(o);",
            false },
        { "a setter JSON.parse calls",
            "JSON.parse('{\"a\": 1}', function (k, w) { if (k === 'a') { o = this; delete this.a; "
            "PLACE(this, 'a') throw THROWN; } return w; });",
            false },
        { "a call in a finally block after a getter of lineNumber threw",
            "var E = new Error('m'); E.__defineGetter__('lineNumber', function () { throw THROWN; "
            "}); function f() { var v = G, o = O, d = { get: function () { return 5; } }, "
            "ds = { k: d }, j = FUNCTION; try { throw E; } finally { CALL } } f();",
            true },
    };
    // The last value's text is script code, which the engine's own function runs no further than
    // its first step while a throw is pending, and the program's not at all.
    const char *const values[] = { "'y'", "{}", "function () { return 7; }",
        "{ toString: function () { n++; return 'n'; } }" };
    // What the objects concerned hold: o, the value of the row and the global object's k, and
    // how many texts the value gave.
    const QString seen = QStringLiteral(
        "function own(x) { if (x === null || (typeof x != 'object' && typeof x != 'function')) { "
        "return String(x); } return Object.getOwnPropertyNames(x).map(function (k) { var g = "
        "x.__lookupGetter__(k), s = x.__lookupSetter__(k); return k + (g ? ':get' : '') + (s ? "
        "':set' : '') + (g || s ? '' : '=' + String(x[k]).slice(0, 12)); }).join(','); } "
        "function seen() { return own(o) + ' ; ' + own(G) + ' ; ' + own(O) + ' ; ' + typeof "
        "this.__lookupGetter__('k') + ' ; ' + n; }\n");
    for (const Work &work : works) {
        for (const Way &way : ways) {
            for (const char *value : values) {
                for (const bool caught : { true, false }) {
                    // The work placed at the name of the holder, whose getter gives 1; the guard's
                    // setter is given to a getter without a setter of the holder's prototype.
                    const QString place = work.function != nullptr
                        ? QStringLiteral("\\1.__defineGetter__(\\2, one); "
                                         "\\1.__defineSetter__(\\2, %1); ")
                              .arg(work.function)
                        : QStringLiteral("var P = {}; Object.defineProperty(P, \\2, { get: one "
                                         "}); \\1.__proto__ = P; ");
                    // A finally block entered with a throw pending reads no name but its own.
                    const QString call = work.function != nullptr
                        ? QStringLiteral("j(%1);").arg(work.arguments)
                        : QStringLiteral("o.p = v;");
                    QString code = QString(way.code);
                    code.replace(QRegularExpression("PLACE\\((\\w+), ('\\w+')\\) "), place);
                    code.replace("FUNCTION", work.function != nullptr ? work.function : "null")
                        .replace("CALL", call)
                        .replace("THROWN", caught ? "'s0'" : "new Error('s0')")
                        .replace("V", "G");
                    const QString prologue = QStringLiteral(
                        "function one() { return 1; } var n = 0, G = %1, P = {}; "
                        "Object.defineProperty(P, 'p', { get: one }); var O = Object.create(P), "
                        "o = {};\n")
                                                 .arg(value);
                    const QString body = prologue + seen
                        + (caught ? QStringLiteral("try { %1 b = 'no error'; } catch (e) { b = "
                                                   "'caught ' + e; } b += ' | ' + seen();")
                                        .arg(code)
                                  : code + QStringLiteral(" b = 'no error | ' + seen();"));
                    QTest::addRow("%s at %s, %s, with %s", work.name, way.name,
                        caught ? "caught" : "uncaught", value)
                        << body;
                }
                if (!way.takesTheValue) {
                    break;
                }
            }
        }
    }

    // Whole bodies: a throw that ends the run, a finally block that returns and one that does
    // not, a setter calling a join on and on, and sorts of an object that is no array that run
    // no script code of the script's.
    const QString pushing = QStringLiteral(
        "var o = { length: 0 }; o.__defineSetter__('0', function () { throw %1; }); %2 try { "
        "Array.prototype.push.call(o, 'x', 'y'); b = 'no error'; } catch (e) { b = 'caught ' + e; "
        "}");
    const QString lineNumberThrows
        = QStringLiteral("var E = new Error('m'); E.__defineGetter__('lineNumber', function () { "
                         "throw 'inner'; }); function f() { var j = Array.prototype.join; try { "
                         "throw E; } finally { %1 } } try { b = 'ret[' + f() + ']'; } catch (x) { "
                         "b = 'outer ' + x; }");
    QTest::newRow("join as the setter push calls after a setter threw")
        << pushing.arg("'s0'", "o.__defineSetter__('1', Array.prototype.join);");
    QTest::newRow("join as the setter push calls after a setter threw an error not caught")
        << "var o = { length: 0 }; o.__defineSetter__('0', function () { throw new Error('s0'); "
           "}); o.__defineSetter__('1', Array.prototype.join); Array.prototype.push.call(o, 'x', "
           "'y'); b = 'no error';";
    QTest::newRow("join called in a finally block that returns it")
        << lineNumberThrows.arg("return j();");
    QTest::newRow("join called in a finally block that goes on")
        << lineNumberThrows.arg("j(); b = 'finally went on';");
    QTest::newRow("a setter push calls after a setter threw, calling join again and again")
        << pushing.arg("'s0'",
               "var j = Array.prototype.join, n = 0; o.__defineSetter__('1', function () { for "
               "(; n < 100000; n++) { j(); } });")
            + " b += ' ' + n;";
    QTest::newRow("the accessor guard's setter reached by push after a setter threw")
        << "Object.defineProperty(Object.prototype, '1', { get: function () { return 1; } }); "
            + pushing.arg("'s0'", "") + " b += ' ' + Object.prototype.hasOwnProperty.call(o, '1');";
    const QString sorting = QStringLiteral(
        "var o = %1; o.__defineSetter__('5', function () { throw 's0'; }); "
        "o.__defineSetter__('6', Array.prototype.sort); try { Array.prototype.push.call(o, 'x', "
        "%2); b = 'no error'; } catch (e) { b = 'caught ' + e; } b += ' ' + [o[0], o[1], o[2], "
        "o[3], o[4]].join();");
    QTest::newRow("a sort by the items' texts, called by push after a setter threw")
        << sorting.arg("{ length: 5, 0: 'c', 1: 'a', 3: 'b' }", "'y'");
    QTest::newRow("a sort of numbers and texts, called by push after a setter threw")
        << sorting.arg("{ length: 5, 0: 'c', 1: 10, 2: 'b', 3: 9, 4: undefined }", "undefined");
    QTest::newRow("a sort by a comparator that reads a name first, called by push after a "
                  "setter threw")
        << sorting.arg("{ length: 5, 0: 'c', 1: 'a', 2: 'b' }",
               "function (p, q) { return String(p) < String(q) ? -1 : 1; }");

    // Script code the engine's own function runs with the throw pending catches it: the program's
    // function goes on as the engine's does, as at any other time.
    QTest::newRow("toLocaleString as a callback after a getter threw, its first item's catching")
        << "var a = { length: 1 }; a.__defineGetter__(0, function () { throw 'T'; }); var D0 = "
           "{}, x = [{ toLocaleString: function () { try { D0.q; } catch (e) { } return 'c'; } }, "
           "{ toLocaleString: function () { return 'd'; } }]; try { [].forEach.call(a, "
           "[].toLocaleString, x); b = 'no throw'; } catch (e) { b = 'caught ' + e; }";
    QTest::newRow("a sort of an object that is no array by push, its comparator catching")
        << "var D0 = {}, o = { length: 5, 0: 3, 1: 1, 2: 2 }; var c = function (p, q) { try { "
           "D0.q; } catch (e) { } return p - q; }; o.__defineSetter__('5', function () { throw "
           "'s0'; }); o.__defineSetter__('6', Array.prototype.sort); try { "
           "Array.prototype.push.call(o, 'x', c); b = 'no throw'; } catch (e) { b = 'caught ' + "
           "e; } b += ' ' + [o[0], o[1], o[2]];";

    addWhatTheEnginesOwnDoesWhileAThrowIsPending();
}

namespace {

// The three functions whose own engine's work there goes past a refusal, on the shapes that tell:
// sort on arrays with holes, undefined items, items held apart and numbers by their difference,
// and on objects that are no array, by a comparator or a getter; toLocaleString on items whose
// own toLocaleString is the script's; __defineGetter__ with names that are no text. Each is
// called on X, with c and g, through f, a function of the script's called twice beforehand, by
// every way above and by the callbacks of the array functions, which the engine calls once more
// after a getter of an item threw, and as such a callback itself, on X. Each row's text tells
// what was caught, how many steps of the script's ran, and what X holds; w is set once f is
// ready, where a loop is to run.
void addWhatTheEnginesOwnDoesWhileAThrowIsPending()
{
    struct Shape
    {
        const char *name;
        const char *function;
        // Makes X, and c and g, the arguments f passes.
        const char *making;
    };
    const char *const difference = "c = function (p, q) { return p - q; };";
    const Shape shapes[] = {
        { "an array with a hole", "Array.prototype.sort", "X = [, 1];" },
        { "undefined among numbers", "Array.prototype.sort", "X = [undefined, 3, 1];" },
        { "items held apart", "Array.prototype.sort",
            "X = [3, , 1]; X[30000] = 2; X[30001] = undefined; X[30002] = 0;" },
        { "numbers by their difference", "Array.prototype.sort", "X = [2, , 1];" },
        { "numbers, a text and undefined by their difference", "Array.prototype.sort",
            "X = [2, 'a', undefined, 1];" },
        { "numbers by a comparator of the script's", "Array.prototype.sort",
            "X = [2, , 1]; c = function (p, q) { n++; return q - p; };" },
        { "an object that is no array, by a comparator of the script's", "Array.prototype.sort",
            "X = { length: 3, 0: 3, 1: 1, 2: 2 }; c = function (p, q) { n++; return q - p; };" },
        { "an object that is no array, with an item a getter gives and an object item",
            "Array.prototype.sort",
            "var P = {}; Object.defineProperty(P, '1', { get: function () { n += 10; return 'b'; "
            "} }); X = { length: 3, 0: 'c', 2: { toString: function () { n++; return 'a'; } } "
            "}; X.__proto__ = P;" },
        { "items whose toLocaleString counts", "Array.prototype.toLocaleString",
            "X = [{ toLocaleString: function () { n++; } }, 1, , null, 'a', { toLocaleString: "
            "function () { n += 10; } }];" },
        { "an item whose toLocaleString throws, before another", "Array.prototype.toLocaleString",
            "X = [{ toLocaleString: function () { throw 't'; } }, { toLocaleString: function () { "
            "n++; } }];" },
        { "an item whose toLocaleString catches the throw, between others",
            "Array.prototype.toLocaleString",
            "X = [{ toLocaleString: function () { n++; } }, { toLocaleString: function () { try { "
            "n += 10; null.y; } catch (e) { n += 100; } } }, { toLocaleString: function () { n += "
            "1000; } }];" },
        { "an item whose toLocaleString catches the throw, before others",
            "Array.prototype.toLocaleString",
            "X = [{ toLocaleString: function () { try { X.q; } catch (e) { n += 100; } return 'c'; "
            "} }, { toLocaleString: function () { n++; return 'd'; } }, , { toLocaleString: "
            "function () { n += 10; } }];" },
        { "an array item, and an item whose toLocaleString a getter gives",
            "Array.prototype.toLocaleString",
            "X = [[{ toLocaleString: function () { n++; } }], {}]; "
            "X[1].__defineGetter__('toLocaleString', function () { n += 10; return function () { "
            "n += 100; }; });" },
        { "items whose toLocaleString loops, and an array holding itself",
            "Array.prototype.toLocaleString",
            "X = [, { toLocaleString: function () { n++; for (; w;) { } } }]; X[2] = X; X[3] = { "
            "toLocaleString: function () { n += 10; } };" },
        { "arrays nested deeper than the engine joins", "Array.prototype.toLocaleString",
            "X = []; for (var k = 0, y = X; k < 300; k++) { y[0] = []; y = y[0]; }" },
        { "an object that is no array, by a comparator that loops", "Array.prototype.sort",
            "X = { length: 3, 0: 3, 1: 1, 2: 2 }; c = function (p, q) { n++; for (; w;) { } };" },
        { "an object that is no array, by a comparator that catches the throw",
            "Array.prototype.sort",
            "X = { length: 3, 0: 3, 1: 1, 2: 2 }; c = function (p, q) { try { X.q; } catch (e) { "
            "n += 100; } n++; return p - q; };" },
        { "an object as the name", "Object.prototype.__defineGetter__",
            "X = {}; c = {}; g = function () { n++; };" },
        { "an object with a text of its own as the name", "Object.prototype.__defineGetter__",
            "X = {}; c = { toString: function () { n++; return 'q'; } }; g = function () { };" },
        { "a number as the name", "Object.prototype.__defineGetter__",
            "X = {}; c = 7; g = function () { };" },
        { "a getter that is no function", "Object.prototype.__defineGetter__",
            "X = {}; c = 'k'; g = 1;" },
    };
    struct Way
    {
        const char *name;
        // CALLED is the function called there, THISARG the this it is called on, where the way
        // passes one.
        const char *code;
        bool passesThis;
    };
    const QString throwing = QStringLiteral("function () { throw 's0'; }");
    const Way ways[] = {
        { "a setter push calls",
            "o = { length: 0 }; o.__defineSetter__('0', THROWING); o.__defineGetter__('1', one); "
            "o.__defineSetter__('1', CALLED); Array.prototype.push.call(o, 'x', 'y');",
            false },
        { "a setter unshift calls",
            "o = { length: 0 }; o.__defineSetter__('0', THROWING); o.__defineGetter__('1', one); "
            "o.__defineSetter__('1', CALLED); Array.prototype.unshift.call(o, 'x', 'y');",
            false },
        { "a setter splice calls",
            "o = { length: 0 }; o.__defineSetter__('0', THROWING); o.__defineGetter__('1', one); "
            "o.__defineSetter__('1', CALLED); Array.prototype.splice.call(o, 0, 0, 'x', 'y');",
            false },
        { "a setter reverse calls",
            "o = { length: 2 }; o.__defineSetter__('0', THROWING); o.__defineGetter__('0', "
            "function () { return 'y'; }); o.__defineGetter__('1', one); o.__defineSetter__('1', "
            "CALLED); Array.prototype.reverse.call(o);",
            false },
        { "the length setter pop calls",
            "o = {}; o.__defineGetter__('0', THROWING); o.__defineGetter__('length', one); "
            "o.__defineSetter__('length', CALLED); Array.prototype.pop.call(o);",
            false },
        { "the length setter shift calls",
            "o = {}; o.__defineGetter__('0', THROWING); o.__defineGetter__('length', one); "
            "o.__defineSetter__('length', CALLED); Array.prototype.shift.call(o);",
            false },
        { "a setter JSON.parse calls",
            "JSON.parse('{\"a\": 1}', function (k, w) { if (k === 'a') { o = this; delete "
            "this.a; this.__defineGetter__('a', one); this.__defineSetter__('a', CALLED); throw "
            "'s0'; "
            "} return w; });",
            false },
        { "a call in a finally block after a getter of lineNumber threw",
            "var E = new Error('m'); E.__defineGetter__('lineNumber', THROWING); (function () { "
            "var h = CALLED; try { throw E; } finally { h(); } })();",
            false },
        { "the callback forEach calls after a getter threw",
            "Array.prototype.forEach.call(a, CALLED, THISARG);", true },
        { "the callback map calls after a getter threw",
            "Array.prototype.map.call(a, CALLED, THISARG);", true },
        { "the callback filter calls after a getter threw",
            "Array.prototype.filter.call(a, CALLED, THISARG);", true },
        { "the callback some calls after a getter threw",
            "Array.prototype.some.call(a, CALLED, THISARG);", true },
        { "the callback every calls after a getter threw",
            "Array.prototype.every.call(a, CALLED, THISARG);", true },
        { "the callback reduce calls after a getter threw",
            "Array.prototype.reduce.call(a, CALLED, 0);", false },
        { "the callback reduceRight calls after a getter threw",
            "Array.prototype.reduceRight.call(a, CALLED, 0);", false },
    };
    const QString prologue = QStringLiteral(
        "function one() { return 1; } var o, n = 0, w = 0, X, c, g, s = %1; function make() { %2 } "
        "function f() { s.call(X, c, g); } function seen(x) { return "
        "Object.getOwnPropertyNames(x).sort().map(function (k) { var d = "
        "Object.getOwnPropertyDescriptor(x, k); return k + (d.get ? ':get' : '=' + "
        "String(d.value)); }).join(','); } make(); f(); f(); make(); n = 0; w = 1; var a = { "
        "length: 1 "
        "}; a.__defineGetter__(0, %3);\n");
    for (const Shape &shape : shapes) {
        const QString making
            = QString(shape.making)
                  .prepend(QString(shape.function) == QLatin1String("Array.prototype.sort")
                              && !QString(shape.making).contains(QLatin1String("c = "))
                          ? (QString(shape.name).contains(QLatin1String("difference"))
                                  ? QString(difference)
                                  : QStringLiteral("c = undefined;"))
                          : QString());
        for (const Way &way : ways) {
            for (const bool direct : { false, true }) {
                if (direct && !way.passesThis) {
                    continue;
                }
                QString code = QString(way.code);
                code.replace(QLatin1String("THROWING"), throwing)
                    .replace(
                        QLatin1String("CALLED"), direct ? QStringLiteral("s") : QStringLiteral("f"))
                    .replace(QLatin1String("THISARG"),
                        direct ? QStringLiteral("X") : QStringLiteral("undefined"));
                QTest::addRow("%s on %s, %s", shape.function, shape.name,
                    qPrintable(direct ? QStringLiteral("as %1 itself").arg(way.name)
                                      : QStringLiteral("at %1").arg(way.name)))
                    << prologue.arg(shape.function, making, throwing)
                        + QStringLiteral("try { %1 b = 'no error'; } catch (e) { b = 'caught ' + "
                                         "e; } b += ' | ' + n + ' | ' + seen(X);")
                              .arg(code);
            }
        }
    }
}

} // namespace

void TestScriptResults::replacedBuiltinsLeaveAPendingThrowPending()
{
    QFETCH(QString, body);
    QCOMPARE(programsOutcome(body), bareOutcome(body, true));
}

// A built-in function made the getter, the setter or the toString or valueOf hook of a name that
// it, or another built-in it calls, reads, or an error named by itself, so that the engine's
// functions call each other without a frame of the script's between them. Each row's statement
// runs in a try block of a body whose b tells what was caught. Where every level passes one of
// the program's functions (the replaced sort, join and text of errors), the body raises the
// engine's RangeError for a stack without room, which the script catches, and a healthy body on
// the same engine answers after it; an engine carrying an agent that does nothing ends there, in a
// process of its own, as does one on Function.prototype.connect or disconnect called on what is no
// object, which the program refuses as no signal. Through the engine's own functions alone, a row
// for each kind docs/relation-runs.md names, the program's process ends too. Rows where no engine
// ends answer as the engine does.
void TestScriptResults::builtinsReachingThemselvesEndAsTheDocsSay_data()
{
    QTest::addColumn<QString>("statement");
    // What the program catches; empty where the program's process ends as the engine's does.
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("engineEnds");

    const QString tooDeep
        = QStringLiteral("caught RangeError: Maximum call stack size exceeded.");
    QTest::newRow("the sort as the getter of the length it reads")
        << "var o = {}; o.__defineGetter__('length', [].sort); o.length;" << tooDeep << true;
    QTest::newRow("the sort as that getter, defined by Object.defineProperty")
        << "var o = {}; Object.defineProperty(o, 'length', { get: [].sort }); o.length;"
        << tooDeep << true;
    QTest::newRow("the sort as that getter, inherited from Object.prototype")
        << "Object.prototype.__defineGetter__('length', [].sort); [].sort.call({});" << tooDeep
        << true;
    QTest::newRow("the sort as the setter of an item it writes")
        << "var o = { length: 2, 1: 'a' }; o.__defineSetter__(0, [].sort); o[0] = 0;" << tooDeep
        << true;
    QTest::newRow("the sort as the toString of an item whose text it makes")
        << "var o = { length: 2, 1: 'a' }; o[0] = o; o.toString = [].sort; String(o);"
        << tooDeep << true;
    QTest::newRow("the sort as the valueOf of the length it makes a number")
        << "var o = {}; o.length = o; o.valueOf = [].sort; [].sort.call(o);" << tooDeep << true;
    QTest::newRow("the sort and the join as getters of what the other reads")
        << "var o = {}; o.__defineGetter__('length', [].sort); o.__defineGetter__(0, [].join); "
           "[].join.call(o);"
        << tooDeep << true;
    QTest::newRow("the sort as toString beside a method of texts as valueOf")
        << "String({ toString: [].sort, valueOf: ''.big });" << tooDeep << true;
    QTest::newRow("an error named by itself made a text")
        << "var o = new Error(); o.name = o; String(o);" << tooDeep << true;
    QTest::newRow("an error whose message is itself, added to a text")
        << "var o = new Error(); o.message = o; o + '';" << tooDeep << true;
    QTest::newRow("an error named by itself, caught and added to a text")
        << "var o = new Error(); o.name = o; try { throw o; } catch (x) { 'x' + x; }" << tooDeep
        << true;
    QTest::newRow("an error named by itself, joined")
        << "var o = new Error(); o.name = o; [o].join();" << tooDeep << true;
    QTest::newRow("the sort as the getter of an error's name")
        << "var o = new Error(); o.__defineGetter__('name', [].sort); String(o);" << tooDeep
        << true;
    QTest::newRow("a method of texts as the getter of an error's message")
        << "var o = new Error(); o.__defineGetter__('message', ''.big); String(o);" << tooDeep
        << true;
    QTest::newRow("the text of errors on a plain object named by itself")
        << "var o = { toString: Error.prototype.toString }; o.name = o; String(o);" << tooDeep
        << true;
    QTest::newRow("the text of errors as the getter of the name it reads")
        << "var o = {}; o.__defineGetter__('name', Error.prototype.toString); o.name;" << tooDeep
        << true;
    QTest::newRow("the join as the getter of the length it reads")
        << "var o = {}; o.__defineGetter__('length', [].join); o.length; b = 'no error';"
        << "no error" << false;
    QTest::newRow("the join as the toString of an array holding itself")
        << "var o = [1]; o[1] = o; o.toString = [].join; b = String(o);" << "1," << false;

    const QString noSignal
        = QStringLiteral("caught TypeError: Function.prototype.%1: this object is not a signal");
    QTest::newRow("connect on undefined")
        << "Function.prototype.connect.call(undefined, 1, 2);" << noSignal.arg("connect") << true;
    QTest::newRow("connect as the callback of reduce")
        << "[1, 2].reduce(Function.prototype.connect);" << noSignal.arg("connect") << true;
    QTest::newRow("connect on a number") << "Function.prototype.connect.call(7, 1);"
                                         << noSignal.arg("connect") << true;
    QTest::newRow("disconnect on null") << "Function.prototype.disconnect.call(null, 1);"
                                        << noSignal.arg("disconnect") << true;
    QTest::newRow("disconnect on a truth value")
        << "Function.prototype.disconnect.call(true, 1);" << noSignal.arg("disconnect") << true;
    QTest::newRow("connect on a text") << "Function.prototype.connect.call('s', 1);"
                                       << noSignal.arg("connect") << false;
    QTest::newRow("connect on an object") << "Function.prototype.connect.call({}, 1);"
                                          << noSignal.arg("connect") << false;
    QTest::newRow("disconnect on a function")
        << "Function.prototype.disconnect.call(function () { }, 1);"
        << noSignal.arg("disconnect") << false;
    QTest::newRow("connect on undefined without arguments")
        << "Function.prototype.connect.call(undefined);"
        << "caught Error: Function.prototype.connect: no arguments given" << false;

    QTest::newRow("pop as the getter of the length it reads")
        << "var o = {}; o.__defineGetter__('length', [].pop); o.length;" << QString() << true;
    QTest::newRow("indexOf as that getter, defined by Object.defineProperty")
        << "var o = {}; Object.defineProperty(o, 'length', { get: [].indexOf }); o.length;"
        << QString() << true;
    QTest::newRow("push as the setter of the length it writes")
        << "var o = {}; o.__defineSetter__('length', [].push); o.length = 0;" << QString() << true;
    QTest::newRow("reverse as the setter of an item it writes")
        << "var o = { length: 2, 1: 'a' }; o.__defineSetter__('0', [].reverse); o[0] = 1;"
        << QString() << true;
    QTest::newRow("pop as the getter of the item it reads")
        << "var o = { length: 1 }; o.__defineGetter__(0, [].pop); o[0];" << QString() << true;
    QTest::newRow("a method of texts as valueOf beside a toString that is no function")
        << "String({ toString: 0, valueOf: ''.big });" << QString() << true;
    QTest::newRow("a method of texts as the toString it calls")
        << "String({ toString: ''.big });" << QString() << true;
    QTest::newRow("toLocaleString of objects as the toString it calls")
        << "String({ toString: {}.toLocaleString });" << QString() << true;
    QTest::newRow("toJSON of dates as the toISOString it calls")
        << "({ toISOString: Date.prototype.toJSON }).toISOString();" << QString() << true;
    // An engine carrying an agent reads a thrown value's lineNumber at the throw, and makes it a
    // number; a bare engine reads nothing there, and lives.
    QTest::newRow("a method of texts making the lineNumber of a thrown object a number")
        << "throw { lineNumber: { toString: ''.big } };" << QString() << true;
    // The kinds compose: big, the getter of length, makes its object a text, whose toString, pop,
    // reads the length again.
    QTest::newRow("two functions in two places, each in a kind")
        << "var o = {}; o.__defineGetter__('length', ''.big); o.toString = [].pop; o.length;"
        << QString() << true;
}

void TestScriptResults::builtinsReachingThemselvesEndAsTheDocsSay()
{
    QFETCH(QString, statement);
    QFETCH(QString, program);
    QFETCH(bool, engineEnds);
    const QString body
        = QStringLiteral("try { %1 } catch (e) { b = 'caught ' + e; }").arg(statement);
    if (engineEnds) {
        QCOMPARE(outcomeInAProcessOfItsOwn(body, ON_AN_ENGINE_WITH_AN_EMPTY_AGENT),
            ENDED_BY_A_SIGNAL);
    } else {
        QCOMPARE(bareOutcome(body, true), program);
    }
    if (program.isEmpty()) {
        QCOMPARE(outcomeInAProcessOfItsOwn(body, ON_THE_PROGRAMS_ENGINE), ENDED_BY_A_SIGNAL);
        return;
    }
    const QString healthy = QStringLiteral("b = 'healthy ' + [3, 1, 2].sort().join();");
    QCOMPARE(programsOutcomes({ body, healthy }), QStringList() << program << "healthy 1,2,3");
}

// An error asked for its text again within its own, with no code of the script's run between, is
// refused at its second text, where the engine would ask again until the stack has no room: a
// handful of calls of the program's text of errors in all. A getter of the script's between lets
// the text go on, as on a bare engine.
void TestScriptResults::anErrorAskedForItsTextWithinItsOwnIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("statement");
    // What b is: the error caught, or what the statement left there.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("mostCalls");

    const QString tooDeep = QStringLiteral("RangeError: Maximum call stack size exceeded.");
    QTest::newRow("named by itself, made a text by the script")
        << "var o = new Error(); o.name = o; String(o);" << tooDeep << 3;
    QTest::newRow("its message itself, a getter of the engine's giving it back")
        << "var o = new Error(); o.__defineGetter__('message', [].reverse); o + '';" << tooDeep
        << 3;
    QTest::newRow("named by itself until a getter of the script's gives a text")
        << "var o = new Error('m'), n = 0; o.__defineGetter__('name', function () { "
           "return ++n < 20 ? o : 'E'; }); b = String(o);"
        << "E" + QString(": m").repeated(20) << 40;
}

void TestScriptResults::anErrorAskedForItsTextWithinItsOwnIsRefusedAtOnce()
{
    QFETCH(QString, statement);
    QFETCH(QString, value);
    QFETCH(int, mostCalls);
    const QString body
        = QStringLiteral("try { %1 } catch (e) { b = e.name + ': ' + e.message; }").arg(statement);
    g_guardedCalls = 0;
    QString outcome;
    {
        ScriptBuiltinReplacement::setCallProbe(countTheCall);
        const auto probeOff
            = qScopeGuard([]() { ScriptBuiltinReplacement::setCallProbe(nullptr); });
        outcome = programsOutcome(body);
    }
    QCOMPARE(outcome, value);
    QVERIFY2(g_guardedCalls <= mostCalls, qPrintable(QString::number(g_guardedCalls)));
}

// The suite, or with OUTCOME_OF_A_BODY the outcome of one body read from the standard input, on
// the engine its next argument names, written to the standard output. Such a process may be
// ended by the body: it leaves no core behind.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], OUTCOME_OF_A_BODY) == 0) {
        const rlimit noCore = { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        QFile input;
        input.open(stdin, QIODevice::ReadOnly);
        const QString body = QString::fromUtf8(input.readAll());
        const QString outcome = qstrcmp(argv[2], ON_THE_PROGRAMS_ENGINE) == 0
            ? programsOutcome(body)
            : bareOutcome(body, true);
        QFile output;
        output.open(stdout, QIODevice::WriteOnly);
        output.write(outcome.toUtf8());
        return 0;
    }
    TestScriptResults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scriptresults.moc"
