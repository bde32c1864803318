// Reads arbitrary bytes as choices of a grammar of hostile relation bodies (RelationBodyGrammar)
// and runs the bodies as the relations of rules and constraints of one model, each the way a
// test run goes, under a shortened script time bound; after each body, and once more after the
// last, a healthy rule runs on the same engine in a run of its own, as a user runs the test tab
// again. A finding is: a crash, a sanitizer report or a leak; a run whose work outlasts its
// bounds by more than a margin; the reset at the start of a run failing; the healthy rule
// failing, giving another value, working longer than one bound and the margin, or running a
// search a body wrote (an accessor that stalls, left on a name its run should have reset); a
// run leaving the global object another prototype, where no body that ran so far may give it one
// in that run; the first body's result or error text differing from a bare engine's, unless an
// engine watched by an agent that does nothing answers otherwise than the bare one and as the
// program does. The engines compared run in a process of their own (ComparedEngineProcess): one
// that crashes there, or passes its limits, leaves the body uncompared, never a finding.
//
// Five flags of its own, which libFuzzer passes over as it does every flag starting with "--":
//   --print-bodies       prints the bodies of every input before they run, and how each run
//                        ended, to reproduce a finding; an input run again at once prints only
//                        how its runs ended; and at the end, how many first bodies were compared
//                        (also printed with libFuzzer's -print_final_stats=1)
//   --print-work         prints after every input the work its runs took on the processor, the
//                        program's and the compared engines' process's, and how many of its
//                        bodies' runs the program stopped; scripts/fuzz.sh reports them for the
//                        seeds, whose marks (RelationBodySeeds) were measured by them
//   --write-seeds=DIR    writes the seed inputs (RelationBodySeeds) into DIR and exits
//   --quick-seeds=DIR    with --write-seeds, also writes the quick seeds, those marked to start
//                        the corpus of the share, into DIR
//   --compared-engine-server=PID
//                        serves the compared engines' runs for the fuzz target PID
//                        (ComparedEngineServer); the fuzz target starts it so itself
#include "BareEngineComparison.h"
#include "BareEngineRun.h"
#include "ComparedEngineProcess.h"
#include "ComparedEngineServer.h"
#include "ComparisonTally.h"
#include "FuzzChoices.h"
#include "RelationBodiesModel.h"
#include "RelationBodyGrammar.h"
#include "RelationBodySeeds.h"
#include "RunClock.h"
#include "ScriptRunBound.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Long enough for nearly every body the grammar writes (of 1,345 runs that ended in a share, 8
// took longer, 180 ms at the most), and short enough for many runs a second: a run stopped at the
// bound costs it and more, and the fuzzer keeps finding such runs, which took two thirds of the
// share at 250 ms.
const int FUZZ_BOUND_MS = 100;
// The healthy rule runs nothing a body wrote, so no bound need stop it: it runs under the real
// bound, which its few milliseconds of work never near, where a loaded machine could keep it
// waiting past the short one. What it ran of a body's shows all the same (runHealthy).
const int HEALTHY_BOUND_MS = ScriptRunBound::DEFAULT_BOUND_MS;
// What a run may work past its bounds, with the sanitizers on: the program's own work that no
// bound stops (converting a million items before refusing them) takes up to a second and a half
// on an idle machine. The work is counted on the processor: on the wall, a loaded machine
// stretched such a run to ten seconds, as far as a run that escaped its bound goes.
const qint64 MARGIN_MS = 8000;
// How much of a body a report prints.
const int PRINTED_BODY = 4000;
// The runs of script code, each under a bound of its own, that a run of a body and a run of the
// healthy rule hold: the body's relation and the texts and values the program takes from its
// outcome; the healthy rule's relation. The reset at the start of a run runs no script code.
const int BODY_RUN_BOUNDS = 2;
const int HEALTHY_RUN_BOUNDS = 1;

bool g_printBodies = false;
bool g_printWork = false;
ComparisonTally g_tally;
// The work on the processor of the compared engines' runs the current input finished, and the
// runs of its bodies the program stopped.
qint64 g_comparedWorkMs = 0;
int g_stoppedRuns = 0;
// The last input whose bodies were printed. libFuzzer runs an input once more at once when its
// run allocated more than it freed, to look for a leak: its bodies are those printed just before.
QByteArray g_lastPrinted;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

const char *outputName(RelationBodyGrammar::Output n_output)
{
    switch (n_output) {
    case RelationBodyGrammar::NumberOutput:
        return "rule, number output";
    case RelationBodyGrammar::TextOutput:
        return "rule, text output";
    case RelationBodyGrammar::ListOutput:
        return "rule, list output";
    case RelationBodyGrammar::TruthOutput:
        return "rule, boolean output";
    case RelationBodyGrammar::TextListOutput:
        return "rule, text list output";
    case RelationBodyGrammar::ConditionOutput:
    default:
        return "constraint";
    }
}

void printBodies(const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    for (int i = 0; i < n_bodies.size(); ++i) {
        const RelationBodyGrammar::Body &body = n_bodies.at(i);
        QString text = body.text;
        if (text.size() > PRINTED_BODY) {
            text = text.left(PRINTED_BODY) + QStringLiteral("...");
        }
        std::fprintf(stderr, "--- body %d (%s)%s\n%s\n", i, outputName(body.output),
            body.differenceByDesign.isEmpty()
                ? ""
                : qPrintable(QStringLiteral(", not compared, a difference by design: ")
                    + body.differenceByDesign),
            qPrintable(text));
    }
}

[[noreturn]] void report(
    const QString &n_finding, const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    std::fprintf(stderr, "\n==== FINDING: %s\n", qPrintable(n_finding));
    printBodies(n_bodies);
    std::fflush(stderr);
    std::abort();
}

void checkTime(const RunClock &n_clock, int n_bounds, const QString &n_run,
    const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    const qint64 worked = n_clock.processorMs();
    const qint64 boundsMs = qint64(n_bounds) * FUZZ_BOUND_MS;
    if (worked > boundsMs + MARGIN_MS) {
        report(QStringLiteral("%1 worked %2 ms (%3 ms on the wall), past its bounds of %4 ms and "
                              "the margin")
                   .arg(n_run)
                   .arg(worked)
                   .arg(n_clock.wallMs())
                   .arg(boundsMs),
            n_bodies);
    }
}

QString prototypeText(const QScriptValue &n_prototype)
{
    if (n_prototype.isNull()) {
        return QStringLiteral("null");
    }
    return n_prototype.isObject() ? QStringLiteral("an object") : QStringLiteral("none");
}

// A stop, or a reset that runs a script's setter, must leave the global object as the script
// left it, its prototype included.
void checkPrototypeKept(RelationBodiesModel &n_model, const QScriptValue &n_before,
    const QString &n_run, const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    const QScriptValue after = n_model.globalPrototype();
    if (!after.strictlyEquals(n_before)) {
        report(QStringLiteral("%1 gave the global object another prototype (%2 before, %3 "
                              "after), where nothing it ran gives one")
                   .arg(n_run, prototypeText(n_before), prototypeText(after)),
            n_bodies);
    }
}

void printRun(const QString &n_run, const QString &n_outcome, const RunClock &n_clock)
{
    if (g_printBodies) {
        std::fprintf(stderr, "%s: %s (%lld ms, %lld ms of work)\n", qPrintable(n_run),
            qPrintable(n_outcome), static_cast<long long>(n_clock.wallMs()),
            static_cast<long long>(n_clock.processorMs()));
    }
}

void printComparedRun(const QString &n_run, const ComparedEngineProcess::Result &n_result)
{
    if (g_printBodies) {
        const QString outcome = n_result.notCompared.isEmpty()
            ? BareEngineComparison::describe(n_result.outcome)
            : QStringLiteral("not compared: ") + n_result.notCompared;
        std::fprintf(stderr, "%s: %s (%lld ms, %lld ms of work, %lld ms waited)\n",
            qPrintable(n_run), qPrintable(outcome), static_cast<long long>(n_result.wallMs),
            static_cast<long long>(n_result.workMs), static_cast<long long>(n_result.waitedMs));
    }
}

void printTally()
{
    if (g_tally.inputs() > 0) {
        std::fprintf(stderr, "%s\n", qPrintable(g_tally.summary()));
    }
}

ComparedEngineProcess &comparedEngines()
{
    static ComparedEngineProcess process;
    return process;
}

// Starts the bare engine's run of the first body in the compared engines' process, where the
// grammar marked no difference by design: it works while the program runs the bodies.
void startComparison(
    const RelationBodiesModel &n_model, const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    if (n_bodies.first().differenceByDesign.isEmpty()) {
        comparedEngines().start(n_bodies.first(), n_model.declaredNames(),
            RelationBodiesModel::INPUT, BareEngineRun::Engine::Bare);
    }
}

// Runs the healthy rule, which runs nothing any body left: not at the reset at the start of its
// run, nor where it gives its input and reads its output. So its run makes none of the bodies'
// searches and keeps the global object's prototype whatever the bodies gave it.
void runHealthy(RelationBodiesModel &n_model, const QString &n_run,
    const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    const QScriptValue prototype = n_model.globalPrototype();
    n_model.markSearches();
    ScriptRunBound::setBoundMs(HEALTHY_BOUND_MS);
    const RunClock clock;
    const QString unhealthy = n_model.runHealthy();
    ScriptRunBound::setBoundMs(FUZZ_BOUND_MS);
    printRun(n_run, unhealthy.isEmpty() ? QStringLiteral("its value") : unhealthy, clock);
    checkTime(clock, HEALTHY_RUN_BOUNDS, n_run, n_bodies);
    if (!unhealthy.isEmpty()) {
        report(n_run + QStringLiteral(": ") + unhealthy, n_bodies);
    }
    if (n_model.searchedSinceMark()) {
        report(n_run + QStringLiteral(" ran a search a body wrote (%1 ms)").arg(clock.wallMs()),
            n_bodies);
    }
    checkPrototypeKept(n_model, prototype, n_run, n_bodies);
}

// Runs every body, each followed by the healthy rule, then the healthy rule once more, and gives
// the first body's outcome.
RelationRunOutcome runAll(
    RelationBodiesModel &n_model, const QVector<RelationBodyGrammar::Body> &n_bodies)
{
    using Body = RelationBodyGrammar::Body;
    RelationRunOutcome first;
    // Whether a body run so far left a function that replaces the prototype when it runs.
    bool prototypeGivenLater = false;
    for (int i = 0; i < n_bodies.size(); ++i) {
        const QString run = QStringLiteral("the run of body %1").arg(i);
        prototypeGivenLater
            = prototypeGivenLater || n_bodies.at(i).globalPrototype == Body::InLaterRuns;
        const bool prototypeGiven
            = prototypeGivenLater || n_bodies.at(i).globalPrototype != Body::Kept;
        const QScriptValue prototype = n_model.globalPrototype();
        const RunClock clock;
        QString fault;
        const RelationRunOutcome outcome = n_model.runBody(i, &fault);
        printRun(run, BareEngineComparison::describe(outcome), clock);
        checkTime(clock, BODY_RUN_BOUNDS, run, n_bodies);
        if (outcome.kind == RelationRunOutcome::Kind::Stopped) {
            ++g_stoppedRuns;
        }
        if (!fault.isEmpty()) {
            report(run + QStringLiteral(": ") + fault, n_bodies);
        }
        if (!prototypeGiven) {
            checkPrototypeKept(n_model, prototype, run, n_bodies);
        }
        if (i == 0) {
            first = outcome;
            if (first.kind == RelationRunOutcome::Kind::Stopped) {
                // A run the program stopped is not compared: the bare engine's run of it, which
                // may never end, is given up at once rather than after the other bodies.
                comparedEngines().abandon();
            }
        }
        runHealthy(n_model, QStringLiteral("the healthy run after body %1").arg(i), n_bodies);
    }
    runHealthy(n_model, QStringLiteral("the healthy run again after every body"), n_bodies);
    return first;
}

// Notes what a compared engine's run cost, and why it gives nothing to compare, where it does
// not.
bool comparedRunEnded(const ComparedEngineProcess::Result &n_result)
{
    using End = ComparedEngineProcess::End;
    g_tally.noteCost(n_result.waitedMs, n_result.workMs);
    g_comparedWorkMs += n_result.workMs;
    switch (n_result.end) {
    case End::Answered:
        if (n_result.notCompared.isEmpty()) {
            return false;
        }
        g_tally.note(ComparisonTally::EngineCrashed);
        return true;
    case End::Crashed:
        g_tally.note(ComparisonTally::EngineCrashed);
        return true;
    case End::PastMemory:
        g_tally.note(ComparisonTally::EnginePastMemory);
        return true;
    case End::PastTime:
        g_tally.note(ComparisonTally::EnginePastTime);
        return true;
    }
    return true;
}

// The program's engine is watched, and a watched engine runs other script code at a throw than a
// bare one (BareEngineRun::Engine): where an engine carrying an agent that does nothing answers
// otherwise than a bare engine, the program is to answer as the watched one. Both are given the
// text the program gives its engine, and run in the compared engines' process, where the bare
// one's run started before the program's runs (startComparison). A run the program stopped is
// not compared: a bare engine would run on.
void compareWithBareEngine(const RelationBodiesModel &n_model,
    const QVector<RelationBodyGrammar::Body> &n_bodies, const RelationRunOutcome &n_first)
{
    if (!n_bodies.first().differenceByDesign.isEmpty()) {
        g_tally.note(ComparisonTally::ByDesign);
        return;
    }
    if (n_first.kind == RelationRunOutcome::Kind::Stopped) {
        g_tally.note(ComparisonTally::StoppedByProgram);
        return;
    }
    const ComparedEngineProcess::Result bare = comparedEngines().finish();
    printComparedRun(QStringLiteral("the bare engine's run of body 0"), bare);
    if (comparedRunEnded(bare)) {
        return;
    }
    const QString difference = BareEngineComparison::difference(n_first, bare.outcome);
    if (difference.isEmpty()) {
        g_tally.note(ComparisonTally::Compared);
        return;
    }
    comparedEngines().start(n_bodies.first(), n_model.declaredNames(), RelationBodiesModel::INPUT,
        BareEngineRun::Engine::WithEmptyAgent);
    const ComparedEngineProcess::Result watched = comparedEngines().finish();
    printComparedRun(QStringLiteral("the run of body 0 on an engine with an empty agent"), watched);
    if (comparedRunEnded(watched)) {
        return;
    }
    g_tally.note(ComparisonTally::Compared);
    const bool watchMatters = !BareEngineComparison::enginesAgree(bare.outcome, watched.outcome);
    if (watchMatters && BareEngineComparison::difference(n_first, watched.outcome).isEmpty()) {
        return;
    }
    report(QStringLiteral(
               "body 0: %1\n  program: %2\n  bare engine: %3\n  engine with an empty agent: %4")
               .arg(difference, BareEngineComparison::describe(n_first),
                   BareEngineComparison::describe(bare.outcome),
                   BareEngineComparison::describe(watched.outcome)),
        n_bodies);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *n_argc, char ***n_argv)
{
    qSetGlobalQHashSeed(0);
    qInstallMessageHandler(silenceMessages);
    static QCoreApplication application(*n_argc, *n_argv);
    ScriptRunBound::setBoundMs(FUZZ_BOUND_MS);
    const QString seedsFlag = QStringLiteral("--write-seeds=");
    const QString quickSeedsFlag = QStringLiteral("--quick-seeds=");
    const QString serverFlag = QString::fromLatin1(ComparedEngineServer::FLAG);
    bool printTallyAtExit = false;
    QString seedsDirectory;
    QString quickSeedsDirectory;
    for (int i = 1; i < *n_argc; ++i) {
        const QString argument = QString::fromLocal8Bit((*n_argv)[i]);
        if (argument == QLatin1String("--print-bodies")) {
            g_printBodies = true;
            printTallyAtExit = true;
        } else if (argument == QLatin1String("--print-work")) {
            g_printWork = true;
        } else if (argument == QLatin1String("-print_final_stats=1")) {
            printTallyAtExit = true;
        } else if (argument.startsWith(seedsFlag)) {
            seedsDirectory = argument.mid(seedsFlag.size());
        } else if (argument.startsWith(quickSeedsFlag)) {
            quickSeedsDirectory = argument.mid(quickSeedsFlag.size());
        } else if (argument.startsWith(serverFlag)) {
            ComparedEngineServer::serve(argument.mid(serverFlag.size()).toLongLong());
        }
    }
    if (!seedsDirectory.isEmpty()) {
        std::exit(RelationBodySeeds::write(seedsDirectory, quickSeedsDirectory) ? 0 : 1);
    }
    if (printTallyAtExit) {
        std::atexit(printTally);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *n_data, size_t n_size)
{
    const RunClock inputClock;
    g_comparedWorkMs = 0;
    g_stoppedRuns = 0;
    FuzzChoices choices(n_data, n_size);
    const QVector<RelationBodyGrammar::Body> bodies = RelationBodyGrammar::bodies(choices);
    if (g_printBodies) {
        const QByteArray input(reinterpret_cast<const char *>(n_data), int(n_size));
        if (input == g_lastPrinted) {
            std::fprintf(stderr, "--- the same input again, its bodies as above\n");
        } else {
            printBodies(bodies);
            g_lastPrinted = input;
        }
    }
    RelationBodiesModel model(bodies);
    const QString refused = model.load();
    if (!refused.isEmpty()) {
        report(QStringLiteral("the fuzzer's model did not load: ") + refused, bodies);
    }
    startComparison(model, bodies);
    const RelationRunOutcome first = runAll(model, bodies);
    compareWithBareEngine(model, bodies, first);
    if (g_printWork) {
        const qint64 programMs = inputClock.processorMs();
        std::fprintf(stderr,
            "Worked %lld ms on the processor, %d runs stopped: the program %lld ms, the compared "
            "engines %lld ms\n",
            static_cast<long long>(programMs + g_comparedWorkMs), g_stoppedRuns,
            static_cast<long long>(programMs), static_cast<long long>(g_comparedWorkMs));
    }
    return 0;
}
