// The time bound on the script code of a run, and the bounded runs and evaluations that keep it.
#ifndef SCRIPTRUNBOUND_H
#define SCRIPTRUNBOUND_H

#include "ScriptRun.h"
#include "ScriptRunClock.h"
#include "ScriptRunTrace.h"

#include <QScriptProgram>
#include <QScriptValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QObject;
class QScriptEngine;
class ScriptRunWatch;

// The time bound on the script code of one run: code still running when the bound has passed is
// stopped with QScriptEngine::abortEvaluation, no catch or finally block of the script running for
// the stop, and the run reports it; the engine stays usable for the next run. The deadline is
// looked at before the statements and calls the script runs (ScriptRunWatch), and where the engine
// looks at the event queue, which stops a loop whose body runs no statement and needs the thread's
// event dispatcher (a QCoreApplication or a QThread); user input and close requests reaching the
// application are dropped meanwhile. A single long call of a built-in function is not interrupted:
// the script is stopped at its next statement, and work of a run that ends after the bound counts
// as stopped (stopIfLate). An engine that carries an agent of another kind cannot be watched;
// there the evaluation simply runs (docs/relation-runs.md, "The time bound" and "What is not
// stopped").
//
// The room around it: ScriptRun is one run as every part sees it, and ScriptRunClock the clock runs
// are timed by; ScriptRunWatch the watch of statements and calls, which keeps its notes of a run in
// ScriptRunTrace and ScriptThrowNotes; ScriptJoinGuard, ScriptSortGuard (with ScriptNumberSort)
// and ScriptAccessorGuard the built-in functions replaced where the engine's own could not be
// stopped or mishandle a value (ScriptBuiltinReplacement, their table ScriptMadeFunctions held by
// the watch as ScriptEngineAgent, the originals kept in ScriptBuiltins); ScriptValueText,
// ScriptBacktrace and ScriptResultConversion the program's own walks over values, which look at
// the bound between items; ScriptTokenizer the one reader of script text, for ScriptTextOutline
// and ScriptNumberSort; ScriptProgramCache the compiled bodies of each engine.
class ScriptRunBound
{
public:
    // The bound on every run of a relation body and every trial run of a script text.
    static constexpr int DEFAULT_BOUND_MS = 10000;

    // The bound now in force, in milliseconds.
    static int boundMs();
    // Shortens (or restores) the bound for the whole program; a value of 0 or less brings
    // back DEFAULT_BOUND_MS. Meant for tests and fuzzing, which cannot wait ten seconds.
    static void setBoundMs(int n_ms);

    // One bounded run on an engine: every piece of script code the engine runs while the
    // run lives shares its one deadline: the evaluations and also what native code makes the
    // engine run (a getter or a setter of a property, a value's toString). Once stopped, the
    // run evaluates nothing more, and script code run for native work stops at once.
    class Run : public ScriptRun
    {
    public:
        // How a run is watched: before every statement and at every look at the event queue,
        // or at the looks at the event queue alone, which keeps the engine free of an agent
        // (an engine notes the lines of its uncaught exceptions only without one) but cannot
        // stop a recursion without a loop.
        enum class Watch { Statements, EventChecks };

        explicit Run(QScriptEngine *n_engine, int n_boundMs = ScriptRunBound::boundMs(),
            Watch n_watch = Watch::Statements);
        ~Run() override;

        // Evaluates within the bound; a stopped evaluation returns an invalid value and
        // leaves no uncaught exception in the engine. A text is evaluated without its U+FEFF,
        // as a program of ScriptProgramCache is compiled.
        QScriptValue evaluate(const QScriptProgram &n_program);
        QScriptValue evaluate(
            const QString &n_program, const QString &n_fileName = QString(), int n_lineNumber = 1);
        // Runs native work that may make the engine run script code; the bound stops that
        // code too, at once when it has passed already. False when the run is stopped.
        template <typename Work> bool runNativeWork(Work &&n_work)
        {
            n_work();
            if (!isStopped()) {
                return true;
            }
            settleStop();
            return false;
        }
        // Whether the run was stopped at its bound, also one whose evaluation ended after it.
        bool timedOut() const { return stop().isAtBound(); }
        // What a report of the stop says.
        QString stopMessage() const;
        // The innermost run in progress on this thread when it runs on n_engine, else nullptr.
        static Run *inProgressOn(const QScriptEngine *n_engine)
        {
            // Every ScriptRun is made as a Run.
            return static_cast<Run *>(ScriptRun::inProgressOn(n_engine));
        }
        // How many functions, native ones included, the run has entered so far, those the
        // watch calls for its own notes left out; counted only under a watch of statements.
        int functionEntries() const { return m_trace.functionEntries; }
        // The engine's own global object, asked of the engine once a run: the steps of a run
        // read and write it again and again.
        const QScriptValue &globalObject();

    protected:
        void whenStopped() noexcept override;

    private:
        static void watchDispatcher();
        template <typename Evaluation> QScriptValue evaluateWith(Evaluation n_evaluate);
        void duringRun();
        void checkDeadline();
        void settleStop();

        ScriptRunWatch *m_watch = nullptr;
        // Counts the clock's moves while a watch of statements follows the run.
        ScriptRunClock::Ticking m_ticking;
        // What the watch notes of the run, when there is one.
        ScriptRunTrace m_trace;
        int m_previousInterval = -1;
        std::unique_ptr<QObject> m_blocker;
        QScriptValue m_global;
    };

    // The bound of the run in progress on an engine, so that what a step of the run makes the
    // engine run shares it; a bound of its own when no run is in progress there.
    class RunInProgressOrOwn
    {
    public:
        explicit RunInProgressOrOwn(QScriptEngine *n_engine)
            : m_run(Run::inProgressOn(n_engine))
        {
            if (m_run == nullptr) {
                m_run = &m_own.emplace(n_engine);
            }
        }
        Run *operator->() const { return m_run; }
        Run &operator*() const { return *m_run; }

    private:
        std::optional<Run> m_own;
        Run *m_run;
    };

    // The engine's own global object: the one the run in progress on n_engine works on, or the
    // engine's when no run is in progress there. Starts no run.
    static QScriptValue globalObjectOf(QScriptEngine *n_engine);

    // Puts the watch on a new engine before it runs anything, as its first run would. The
    // engine's own sort of numbers is reached under the watch only on an engine that compiled no
    // code before it (ScriptNumberSort); elsewhere such a sort calls the comparator.
    static void watchFromTheStart(QScriptEngine *n_engine);

    // Evaluates in a run of its own. *n_timedOut (when given) tells whether the text was
    // stopped; a stopped evaluation returns an invalid value and leaves no uncaught exception
    // in the engine.
    static QScriptValue evaluate(QScriptEngine *n_engine, const QString &n_program,
        const QString &n_fileName = QString(), int n_lineNumber = 1, bool *n_timedOut = nullptr);
    static QScriptValue evaluate(
        QScriptEngine *n_engine, const QScriptProgram &n_program, bool *n_timedOut = nullptr);

    // The line and the backtrace of the uncaught exception left by the last evaluation on
    // n_engine, as the engine tells them when nothing watches its runs: read them here rather
    // than from the engine after a bounded evaluation.
    static int uncaughtExceptionLineNumber(QScriptEngine *n_engine);
    static QStringList uncaughtExceptionBacktrace(QScriptEngine *n_engine);

    // The text telling that a script did not finish within the bound now in force.
    static QString timedOutMessage();
    // The text telling that a run was stopped because the memory ran out.
    static QString outOfMemoryMessage();

private:
    ScriptRunBound() = delete;

    // The line an engine reports for a copy of a statement made to throw at once
    // (ScriptTextOutline::EngineLine), asked of engines of its own under a bound.
    static int probedEngineLine(const QString &n_copy, int n_firstLine, int n_fallback);
    static bool notedException(QScriptEngine *n_engine, int *n_line, QStringList *n_backtrace);
};

#endif // SCRIPTRUNBOUND_H
