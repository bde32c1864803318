// Measures what watching a script costs it: calls of a script function, a plain loop, sorts (of
// numbers of every kind of input, and by a long comparator) and joins, each evaluated on a bare
// engine, on an engine that carries an agent overriding nothing (the engine's own price of being
// watched) and within the program's bound, in turns in one run. Prints the best time of each and
// the ratios between them. Its profile mode evaluates the calls alone on one of the engines, for
// a profiler to count their instructions.
#include "BenchClock.h"
#include "BenchModes.h"
#include "ScriptRunBound.h"

#include <QCoreApplication>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QTextStream>
#include <QVector>

#include <functional>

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

// Evaluates n_evaluate, checking that it gave n_expected, in thread CPU ms.
double timed(const std::function<QScriptValue()> &n_evaluate, double n_expected)
{
    const double start = threadMs();
    const QScriptValue result = n_evaluate();
    const double elapsed = threadMs() - start;
    if (!result.isNumber() || result.toNumber() != n_expected) {
        qFatal("the evaluation gave %s", qPrintable(result.toString()));
    }
    return elapsed;
}

Times measure(const Workload &n_workload)
{
    QScriptEngine bare;
    QScriptEngine watchedOnly;
    watchedOnly.setAgent(new AgentOverridingNothing(&watchedOnly));
    QScriptEngine bounded;
    Times times;
    // In turns, so that a change in the machine's load meets all three alike.
    for (int i = 0; i < REPEATS; ++i) {
        bare.evaluate(n_workload.setup);
        keepBest(&times.bare,
            timed([&]() { return bare.evaluate(n_workload.text); }, n_workload.expected));
        watchedOnly.evaluate(n_workload.setup);
        keepBest(&times.emptyAgent,
            timed([&]() { return watchedOnly.evaluate(n_workload.text); }, n_workload.expected));
        ScriptRunBound::evaluate(&bounded, n_workload.setup);
        keepBest(&times.watched,
            timed([&]() { return ScriptRunBound::evaluate(&bounded, n_workload.text); },
                n_workload.expected));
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
    for (const Workload &workload : workloads) {
        const Times times = measure(workload);
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7\n")
                   .arg(workload.name, -16)
                   .arg(QStringLiteral("%1 ms").arg(times.bare, 0, 'f', 1), 9)
                   .arg(QStringLiteral("%1 ms").arg(times.emptyAgent, 0, 'f', 1), 11)
                   .arg(QStringLiteral("%1 ms").arg(times.watched, 0, 'f', 1), 9)
                   .arg(times.emptyAgent / times.bare, 10, 'f', 2)
                   .arg(times.watched / times.bare, 12, 'f', 2)
                   .arg(times.watched / times.emptyAgent, 13, 'f', 2);
    }
    out.flush();
    return 0;
}
