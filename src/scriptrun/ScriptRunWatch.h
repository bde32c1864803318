// The watch on an engine that follows a run's statements and calls, and stops it at its deadline.
#ifndef SCRIPTRUNWATCH_H
#define SCRIPTRUNWATCH_H

#include "ScriptEngineAgent.h"
#include "ScriptRunStop.h"
#include "ScriptTextOutline.h"
#include "ScriptThrowNotes.h"

#include <QScriptEngineAgent>
#include <QScriptValue>
#include <QStringList>

#include <memory>

class ScriptRun;
struct ScriptRunTrace;

// Follows the statements and calls an engine runs during a bounded run (ScriptRun) and
// stops the run at its deadline, whatever each statement does: a loop with slow iterations or a
// recursion without a loop is stopped when its next statement or call starts, and no handler
// of the script catches the stop. The clock is looked at only once it has moved on since the
// last look (ScriptRunClock::ticks), so a statement or a call costs the watch a few
// instructions. Once the run is stopped, every later statement and call raises the stop again
// at once, at no more cost. The watch is put on an engine at its first bounded run, or when a
// model's engine is made (ScriptRunBound::watchFromTheStart), and kept as long as the engine
// lives (the engine deletes it): only code compiled while the watch is on reports its
// statements. While the program refuses script calls (ScriptEngineAgent::CallRefusal), the
// watch raises at the entry of every script function and at each of its statements, and notes
// nothing of it.
//
// While the watch is on, the engine no longer notes where its uncaught exception was
// thrown; the watch hands what it sees of throws to ScriptThrowNotes, which notes it
// (docs/relation-runs.md, "The time bound").
class ScriptRunWatch final : public ScriptEngineAgent
{
public:
    // The watch of n_engine, installed when the engine has no agent yet; nullptr when the engine
    // carries an agent of another kind, which this one cannot stand beside.
    static ScriptRunWatch *install(QScriptEngine *n_engine);
    // The watch of n_engine, or nullptr when none was installed.
    static ScriptRunWatch *find(QScriptEngine *n_engine);

    ~ScriptRunWatch() override;

    // Watches n_run, noting what it sees in n_trace, until finish(n_trace).
    void start(ScriptRun &n_run, ScriptRunTrace &n_trace);
    // Ends the watch and puts back what stopping the run changed.
    void finish(ScriptRunTrace &n_trace);
    // Puts back the engine's own global object once the run is stopped, so that what follows
    // the stop (the names reset after a run) reaches it.
    void restoreGlobal(ScriptRunTrace &n_trace);
    // Stops the run in progress once its deadline has passed. The watch looks itself at
    // statements and calls; a loop with an empty body runs neither, so whoever gets control
    // while such a loop runs calls it.
    void checkDeadline();
    // Makes the next statement or call look at the run in progress: it was stopped by another
    // (the program's own work in it failed), and the watch keeps it stopped from there.
    void lookAtNextCall() { m_lookedAtTick = EVERY_CALL; }

    // Called first in the watch's work when the engine reports a throw; a test sets it to
    // raise there what that work may raise (std::bad_alloc). Null by default.
    static void setThrowProbe(void (*n_probe)());

    // Where the uncaught exception of the run in progress, or else of the last finished run,
    // was thrown, as the engine tells it when no agent is installed on it; false when the run noted
    // no such exception. The texts of the backtrace's arguments, which may be script code,
    // are made when first asked for, or else at the end of the run; a line the engine takes
    // from the code it compiled is asked of n_engineLine.
    bool lastUncaughtException(
        int *n_line, QStringList *n_backtrace, ScriptTextOutline::EngineLine n_engineLine);

    void scriptLoad(qint64 n_scriptId, const QString &n_program, const QString &n_fileName,
        int n_baseLineNumber) override;
    void scriptUnload(qint64 n_scriptId) override;
    void functionEntry(qint64 n_scriptId) override;
    void functionExit(qint64 n_scriptId, const QScriptValue &n_returnValue) override;
    void positionChange(qint64 n_scriptId, int n_lineNumber, int n_columnNumber) override;
    void exceptionThrow(
        qint64 n_scriptId, const QScriptValue &n_exception, bool n_hasHandler) override;
    void exceptionCatch(qint64 n_scriptId, const QScriptValue &n_exception) override;

private:
    class StoppingGlobal;

    // What the engine is given before its first watched run.
    void guardBuiltins();
    explicit ScriptRunWatch(QScriptEngine *n_engine);
    static ScriptRunWatch *ours(QScriptEngineAgent *n_agent);

    // Runs the watch's work for a call of the engine: an exception it raises fails the run.
    template <typename Work> void guarded(Work &&n_work) noexcept;
    // Stops the run in progress for n_failure of the watch's own work; nothing without a run.
    void failRun(ScriptRunStop::Reason n_failure) noexcept;

    // A tick the clock never reaches: every call looks.
    static constexpr quint64 EVERY_CALL = ~quint64(0);

    // Whether the run in progress is due a look: the clock has moved on since the last one,
    // or every call must look.
    inline bool isLookDue() const;
    // Where the engine calls the watch: in a frame of the script's code, whose this the watch
    // may set, or elsewhere (at one of the engine's own functions, in the event loop), where
    // the frame the engine tells need not be one whose this can be set.
    enum class At { ScriptFrame, OtherFrame };

    // Looks at the clock, and stops the run once its deadline has passed; keeps a stopped run
    // stopped.
    void look(At n_at);
    // The entry of a function where the callers' lines need more room or a look is due.
    void enterSlowly(bool n_scriptsWork, At n_at);
    void stop(ScriptRunStop::Reason n_why, At n_at = At::OtherFrame);
    void putStandIn(ScriptRunTrace &n_trace);
    // Raises the stop again, a script error raised meanwhile having replaced it, and in a
    // frame of the script's code makes the stand-in its this.
    void keepStopped(At n_at);
    // Makes the stand-in the this of the frame running now, when it is one of the script's code.
    void makeStandInThis(At n_at);
    // Makes the engine raise the stop in the frame running now.
    void raiseStop();
    static ScriptThrowNotes::Position positionOf(const ScriptRunTrace &n_trace);

    // The trace of the run in progress on the engine, nullptr between runs.
    ScriptRunTrace *m_trace = nullptr;
    ScriptThrowNotes m_notes;
    std::unique_ptr<StoppingGlobal> m_stoppingGlobal;
    // The stand-in global object, made once and put on at every stop.
    QScriptValue m_standIn;
    // What the engine raises for a stop, kept from the first one: raised again, it costs no
    // new object of the engine's.
    QScriptValue m_raisedStop;
    // The tick of the clock at the last look; EVERY_CALL while each call must look.
    quint64 m_lookedAtTick = EVERY_CALL;
    // While the watch does its own work, stopping a run or noting a throw: what the engine calls
    // for it meanwhile is not the script's, and is neither followed nor stopped.
    bool m_ownWork = false;
};

#endif // SCRIPTRUNWATCH_H
