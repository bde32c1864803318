// One bounded run on a script engine, as every part of the room sees it.
#ifndef SCRIPTRUN_H
#define SCRIPTRUN_H

#include "ScriptRunClock.h"
#include "ScriptRunStop.h"

#include <QScriptValue>

#include <new>

class QScriptContext;
class QScriptEngine;

// One bounded run on an engine, as every part of the room sees it: its engine, its one
// deadline and its one stop state (ScriptRunStop). Runs on a thread nest: a run started while
// another is in progress (from an event handled meanwhile, on the same engine or another) is
// the innermost until it ends. Made only as a ScriptRunBound::Run, which watches it.
class ScriptRun
{
public:
    ScriptRun(const ScriptRun &) = delete;
    ScriptRun &operator=(const ScriptRun &) = delete;

    // The innermost run in progress on this thread, nullptr when none is.
    static ScriptRun *innermost();
    // The innermost run in progress on this thread when it runs on n_engine, else nullptr.
    static ScriptRun *inProgressOn(const QScriptEngine *n_engine);
    // What is left of the bound of the innermost run in progress on this thread, in
    // milliseconds; -1 when no run is in progress.
    static qint64 innermostRemainingMs();
    // Whether the innermost run in progress on this thread is over (isOver); false when no run is
    // in progress. The program's own walks over a value, each of whose items may run script code
    // (a toString, a getter), look here between items, as the watch looks between the calls of
    // the engine's own walks.
    static bool isInnermostOver();
    // Stops the script code n_engine is running, also when native code made it run.
    static void abortEvaluation(QScriptEngine *n_engine);
    // Whether n_context is the context a run in progress on this thread holds between its
    // evaluations (enterOwnFrame): no frame of the script's, and no line of a backtrace.
    static bool isRunsOwnFrame(const QScriptContext *n_context);

    // Runs n_work, which no C++ exception may leave (it runs within a call of the engine, which
    // cannot carry one through its frames); one that does is handed to n_fail as the reason of
    // the failure: the memory ran out, or another fault.
    template <typename Work, typename Fail>
    static void guarded(Work &&n_work, Fail &&n_fail) noexcept
    {
        try {
            n_work();
        } catch (const std::bad_alloc &) {
            n_fail(ScriptRunStop::Reason::OutOfMemory);
        } catch (...) {
            n_fail(ScriptRunStop::Reason::Fault);
        }
    }

    QScriptEngine *engine() const { return m_engine; }
    const ScriptRunStop &stop() const { return m_stop; }
    // Whether the run was stopped: at its bound, or because the program's own work in it failed.
    bool isStopped() const { return m_stop.isStopped(); }
    // Whether the deadline of the run has passed.
    bool isPastDeadline() const { return ScriptRunClock::isPast(m_deadlineMs); }
    // Whether the run is over: stopped, or past its deadline. The one condition on which the
    // script code of a run is stopped.
    bool isOver() const { return isStopped() || isPastDeadline(); }
    // What is left of the bound, in milliseconds; 0 once it has passed or the run is stopped.
    qint64 remainingMs() const;

    // Stops the run for n_reason (ScriptRunStop tells which reason a report gives) and stops the
    // script code its engine runs. A watch of statements (ScriptRunWatch) takes the stop up at
    // the next statement or call and keeps the run stopped.
    void stopFor(ScriptRunStop::Reason n_reason) noexcept;
    // Counts the run as stopped at its bound once the bound has passed, without stopping the
    // engine: work that ends after the bound is as late as work that was stopped. Whether the
    // run is stopped.
    bool stopIfLate();

    // The last comparator a sort of the run read (ScriptSortGuard), and whether the engine sorts
    // numbers by it without calling it: a sort called again and again with one comparator reads
    // its text once. Kept as long as the run, and let go with it, the closure it holds with it.
    struct ReadComparator
    {
        QScriptValue comparator;
        bool isPlainDifference = false;
    };
    ReadComparator &lastComparator() { return m_lastComparator; }

    // How many functions of script code the run has entered so far, as its watch counts them.
    // Where the count has not changed, the engine has run none of the script's code since: what
    // the engine's own functions did since, they do again, given the same.
    qint64 scriptEntries() const { return m_scriptEntries; }
    void noteScriptEntry() { ++m_scriptEntries; }

protected:
    // The run on n_engine (none when it is null) is the innermost on this thread until it is
    // destroyed; it must end within n_boundMs.
    ScriptRun(QScriptEngine *n_engine, qint64 n_boundMs);
    virtual ~ScriptRun();
    // Called once stopFor has stopped the run: the watch of the run learns of it here.
    virtual void whenStopped() noexcept { }

    // The script code the program itself makes the engine run between the run's evaluations
    // (a setter of an input, a getter or the text of a result, the text of a thrown value or of
    // a backtrace's argument) runs outside every evaluation, where the engine takes a stop only
    // within a context of the program's. Once that code has caught a stack overflow, no context
    // can be pushed until it returns, so the run pushes its own first and stays in it between
    // its evaluations: enterOwnFrame when the engine evaluates nothing (a run begun inside an
    // evaluation has that evaluation's), leaveOwnFrame before an evaluation, which must run in
    // the engine's global context, and before the run ends.
    void enterOwnFrame();
    void leaveOwnFrame();

private:
    QScriptEngine *m_engine;
    qint64 m_scriptEntries = 0;
    QScriptContext *m_ownFrame = nullptr;
    qint64 m_deadlineMs;
    ScriptRunStop m_stop;
    ScriptRun *m_outer = nullptr;
    ReadComparator m_lastComparator;
};

#endif // SCRIPTRUN_H
