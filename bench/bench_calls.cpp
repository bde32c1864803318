// Measures what watching a script costs it: calls of a script function, a plain loop, sorts (of
// numbers of every kind of input, and by a long comparator), joins and the texts of errors, each
// evaluated on a bare engine, on an engine that carries an agent overriding nothing (the engine's
// own price of being watched) and within the program's bound, in turns in one run. Prints the best
// time of each and the ratios between them; a workload that does not give its value on one of the
// engines is named with what it gave, and the run fails. Its profile mode evaluates the calls
// alone on one of the engines, for a profiler to count their instructions.
#include "BenchClock.h"
#include "BenchModes.h"
#include "ScriptRunBound.h"

#include <QCoreApplication>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QTextStream>
#include <QVector>

#include <functional>
#include <optional>

namespace {

struct Workload
{
    QString name;
    QString text;
    double expected;
    // Evaluated before each timed evaluation, and not timed.
    QString setup = QString();
};

const int REPEATS = 5;

// The bound of a setup on the program's engine: the kept arrays of the largest sorts take seconds
// to make under the watch, and many times that on a busy machine, where the program's own bound,
// on the wall, would stop them part way and leave the timed runs a shorter array. No load reaches
// an hour.
const int SETUP_BOUND_MS = 60 * 60 * 1000;

// The engine's watch as it costs on its own: every hook the engine calls returns at once.
class AgentOverridingNothing : public QScriptEngineAgent
{
public:
    using QScriptEngineAgent::QScriptEngineAgent;
};

struct Times
{
    double bare = -1;
    double emptyAgent = -1;
    double watched = -1;
};

void keepBest(double *n_best, double n_ms)
{
    if (*n_best < 0 || n_ms < *n_best) {
        *n_best = n_ms;
    }
}

// What an evaluation gave, in words: its value, its error, or why there is none.
QString givenText(const QScriptValue &n_result, bool n_stopped)
{
    if (n_stopped) {
        return QStringLiteral("nothing: %1").arg(ScriptRunBound::timedOutMessage());
    }
    if (!n_result.isValid()) {
        return QStringLiteral("nothing");
    }
    return n_result.toString();
}

// The setup runs outside the program's bound, so that no load on the machine cuts it short.
// False, with *n_failure telling why, where it was stopped or threw.
bool setUp(const Workload &n_workload, QScriptEngine *n_engine, const QString &n_engineName,
    bool n_watched, QString *n_failure)
{
    QString stopped;
    if (n_watched) {
        ScriptRunBound::Run run(n_engine, SETUP_BOUND_MS);
        run.evaluate(n_workload.setup);
        if (run.isStopped()) {
            stopped = run.timedOut()
                ? QStringLiteral("it ran past its bound of %1 s").arg(SETUP_BOUND_MS / 1000)
                : run.stopMessage();
        }
    } else {
        n_engine->evaluate(n_workload.setup);
    }
    if (stopped.isEmpty() && !n_engine->hasUncaughtException()) {
        return true;
    }
    *n_failure = QStringLiteral("the setup of the workload \"%1\" on the %2 engine failed: %3")
                     .arg(n_workload.name, n_engineName,
                         stopped.isEmpty() ? n_engine->uncaughtException().toString() : stopped);
    return false;
}

// Sets n_workload up on n_engine and times its evaluation there (within the program's bound where
// n_watched) in thread CPU ms, kept in *n_best where it is the best so far. False, with
// *n_failure naming the workload, its expected value and what came, where it gave another.
bool timeOn(const Workload &n_workload, QScriptEngine *n_engine, const QString &n_engineName,
    bool n_watched, double *n_best, QString *n_failure)
{
    if (!setUp(n_workload, n_engine, n_engineName, n_watched, n_failure)) {
        return false;
    }
    bool stopped = false;
    const double start = threadMs();
    const QScriptValue result = n_watched
        ? ScriptRunBound::evaluate(n_engine, n_workload.text, QString(), 1, &stopped)
        : n_engine->evaluate(n_workload.text);
    const double elapsed = threadMs() - start;
    if (stopped || !result.isNumber() || result.toNumber() != n_workload.expected) {
        *n_failure
            = QStringLiteral("the workload \"%1\" on the %2 engine was to give %3 and gave %4")
                  .arg(n_workload.name, n_engineName, QScriptValue(n_workload.expected).toString(),
                      givenText(result, stopped));
        return false;
    }
    keepBest(n_best, elapsed);
    return true;
}

// The best times of n_workload on the three engines, or none, with *n_failure telling why.
std::optional<Times> measure(const Workload &n_workload, QString *n_failure)
{
    QScriptEngine bare;
    QScriptEngine watchedOnly;
    watchedOnly.setAgent(new AgentOverridingNothing(&watchedOnly));
    QScriptEngine bounded;
    Times times;
    // In turns, so that a change in the machine's load meets all three alike.
    for (int i = 0; i < REPEATS; ++i) {
        if (!timeOn(n_workload, &bare, QStringLiteral("bare"), false, &times.bare, n_failure)
            || !timeOn(n_workload, &watchedOnly, QStringLiteral("empty agent's"), false,
                &times.emptyAgent, n_failure)
            || !timeOn(
                n_workload, &bounded, QStringLiteral("watched"), true, &times.watched, n_failure)) {
            return std::nullopt;
        }
    }
    return times;
}

// The numbers of a sort's input, each made of its index i among count.
struct SortInput
{
    QString name;
    QString item;
};

const SortInput SORT_INPUTS[] = {
    { QStringLiteral("random"), QStringLiteral("(i * 7919) % 1000003 / 7") },
    { QStringLiteral("repeated"), QStringLiteral("(i * 7919) % 100") },
    { QStringLiteral("in order"), QStringLiteral("i") },
    { QStringLiteral("reversed"), QStringLiteral("count - i") },
    { QStringLiteral("all equal"), QStringLiteral("7") },
};

// n_count numbers of n_input sorted by their difference, only the sort timed: each evaluation
// sorts a copy of the numbers, made once, under the name n_kept.
Workload sortOf(const SortInput &n_input, int n_count, const QString &n_kept)
{
    return { QStringLiteral("%1 %2").arg(n_input.name).arg(n_count),
        QStringLiteral("x.sort(function (p, q) { return p - q; }); b = x.length;"), double(n_count),
        QStringLiteral("var count = %1; if (typeof %2 === 'undefined') { %2 = []; "
                       "for (var i = 0; i < count; i++) { %2.push(%3); } } x = %2.slice();")
            .arg(n_count)
            .arg(n_kept, n_input.item) };
}

// n_count items, each n_item of its index i, joined by commas, only the join timed: the items are
// made once, under the name n_kept. n_length is the joined text's length.
Workload joinOf(const QString &n_name, int n_count, const QString &n_item, double n_length,
    const QString &n_kept)
{
    return { n_name, QStringLiteral("b = %1.join(',').length;").arg(n_kept), n_length,
        QStringLiteral("if (typeof %1 === 'undefined') { %1 = []; "
                       "for (var i = 0; i < %2; i++) { %1.push(%3); } }")
            .arg(n_kept)
            .arg(n_count)
            .arg(n_item) };
}

const QString FIB
    = QStringLiteral("function fib(n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }");

} // namespace

// Not inlined, so that a profiler can count it alone: callgrind's
// --toggle-collect='*profiledCalls*'.
Q_NEVER_INLINE QScriptValue profiledCalls(const std::function<QScriptValue()> &n_evaluate)
{
    return n_evaluate();
}

int runCallProfile(const QString &n_engine)
{
    QScriptEngine engine;
    if (n_engine == QLatin1String("empty"))
        engine.setAgent(new AgentOverridingNothing(&engine));
    const auto evaluate = [&](const QString &n_text) {
        return n_engine == QLatin1String("watched") ? ScriptRunBound::evaluate(&engine, n_text)
                                                    : engine.evaluate(n_text);
    };
    // The function is defined and compiled before the count.
    evaluate(FIB + QStringLiteral(" b = fib(10);"));
    const QScriptValue result = profiledCalls([&] { return evaluate(QStringLiteral("fib(22)")); });
    if (result.toNumber() != 17711) {
        QTextStream(stderr) << "lunor_bench: fib(22) gave " << result.toString() << "\n";
        return 1;
    }
    return 0;
}

int runCallCostBench(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QVector<Workload> workloads = {
        { QStringLiteral("calls"), FIB + QStringLiteral(" b = fib(29);"), 514229 },
        { QStringLiteral("loop"),
            QStringLiteral("var s = 0; for (var i = 0; i < 3000000; i++) { s += i; } b = s;"),
            4499998500000.0 },
        // A million numbers sorted by their difference, only the sort timed.
        { QStringLiteral("sort"),
            QStringLiteral("x.sort(function (p, q) { return p - q; }); b = x[0] + x.length;"),
            1000000,
            QStringLiteral("var x = []; for (var i = 0; i < 1000000; i++) { "
                           "x.push((i * 7919) % 1000003 / 7); }") },
        // Sorts of two numbers by a comparator of 55 kB of text: its text is read once.
        { QStringLiteral("sorts55k"),
            QStringLiteral("var s = 0; for (var i = 0; i < 20000; i++) { "
                           "s += [2, 1].sort(f)[0]; } b = s;"),
            20000,
            QStringLiteral("var f = eval('(function (p, q) { /*' + new Array(55001).join('x') "
                           "+ '*/ return p - q; })');") },
        // Sorts of three numbers: what the program's look at the comparator costs a call.
        { QStringLiteral("sorts"),
            QStringLiteral("var s = 0; for (var i = 0; i < 100000; i++) { "
                           "s += [i, 2, 1].sort(function (p, q) { return p - q; })[0]; } b = s;"),
            99999 },
        // A million numbers joined, more slots than the engine's own join walks.
        { QStringLiteral("join"), QStringLiteral("b = x.join(',').length;"), 3889999,
            QStringLiteral("var x = []; for (var i = 0; i < 1000000; i++) { x.push(i % 1000); }") },
        // Joins of three items: what the program's join costs a call.
        { QStringLiteral("joins"),
            QStringLiteral("var s = 0; for (var i = 0; i < 100000; i++) { "
                           "s += [i, 2, 3].join('-').length; } b = s;"),
            888890 },
        // The texts of a plain error made by script code: what the program's watch costs an
        // error's text.
        { QStringLiteral("error texts"),
            QStringLiteral("var e = new Error('m'); var s = 0; for (var i = 0; i < 100000; i++) { "
                           "s += String(e).length; } b = s;"),
            800000 },
    };
    // Joins the program makes itself, of more slots than the engine's own join walks, and joins
    // of texts, which cost more to measure than numbers: the shortest the most, and those made by
    // adding to a text more still.
    workloads.append(joinOf(QStringLiteral("join 2000000"), 2000000, QStringLiteral("i % 1000"),
        7779999, QStringLiteral("keptNumbers")));
    workloads.append(joinOf(QStringLiteral("join texts 2-4"), 1000000,
        QStringLiteral("String(i % 1000 + 10)"), 3919999, QStringLiteral("keptTexts")));
    workloads.append(joinOf(QStringLiteral("join 't' + i"), 1000000,
        QStringLiteral("'t' + i % 1000"), 4889999, QStringLiteral("keptAddedTexts")));
    workloads.append(joinOf(QStringLiteral("join texts 1-2"), 100000,
        QStringLiteral("i % 2 ? 'a' : 'bc'"), 249999, QStringLiteral("keptShortTexts")));
    for (const SortInput &input : SORT_INPUTS) {
        for (const int count : { 100000, 1000000, 3000000 }) {
            workloads.append(sortOf(input, count, QStringLiteral("kept%1").arg(workloads.size())));
        }
    }
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7\n")
               .arg("workload", -16)
               .arg("bare", 9)
               .arg("empty agent", 11)
               .arg("watched", 9)
               .arg("empty/bare", 10)
               .arg("watched/bare", 12)
               .arg("watched/empty", 13);
    int failed = 0;
    for (const Workload &workload : workloads) {
        QString failure;
        const std::optional<Times> times = measure(workload, &failure);
        if (!times) {
            out.flush();
            QTextStream(stderr) << "lunor_bench calls: " << failure << "\n";
            ++failed;
            continue;
        }
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7\n")
                   .arg(workload.name, -16)
                   .arg(QStringLiteral("%1 ms").arg(times->bare, 0, 'f', 1), 9)
                   .arg(QStringLiteral("%1 ms").arg(times->emptyAgent, 0, 'f', 1), 11)
                   .arg(QStringLiteral("%1 ms").arg(times->watched, 0, 'f', 1), 9)
                   .arg(times->emptyAgent / times->bare, 10, 'f', 2)
                   .arg(times->watched / times->bare, 12, 'f', 2)
                   .arg(times->watched / times->emptyAgent, 13, 'f', 2);
        // Row by row: the whole run takes a minute, and longer on a busy machine.
        out.flush();
    }
    if (failed > 0) {
        QTextStream(stderr) << "lunor_bench calls: " << failed << " of " << workloads.size()
                            << " workloads gave no figures\n";
        return 1;
    }
    return 0;
}
