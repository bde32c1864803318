// The watch of an engine's runs: its looks at the deadline, its stop of a run, its stand-in global.
#include "ScriptRunWatch.h"

#include "ScriptAccessorGuard.h"
#include "ScriptBuiltins.h"
#include "ScriptBuiltinReplacement.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptEngineFunctions.h"
#include "ScriptErrorTextGuard.h"
#include "ScriptFunctionConstructorGuard.h"
#include "ScriptJoinGuard.h"
#include "ScriptRun.h"
#include "ScriptRunClock.h"
#include "ScriptRunTrace.h"
#include "ScriptSignalGuard.h"
#include "ScriptSortGuard.h"

#include <QScopedValueRollback>
#include <QScriptClass>
#include <QScriptContext>
#include <QScriptEngine>

#include <typeinfo>

namespace {

void (*g_throwProbe)() = nullptr;

} // namespace

// The engine's global object once a run is stopped. Every name the script looks up through
// it, and every property of this, stops the run again: the lookup raises the stop itself
// instead of an error the script could catch. Outside a stopped run it is an empty object,
// should the script have kept it.
class ScriptRunWatch::StoppingGlobal : public QScriptClass
{
public:
    StoppingGlobal(QScriptEngine *n_engine, ScriptRunWatch *n_watch)
        : QScriptClass(n_engine)
        , m_watch(n_watch)
    {
    }

    QueryFlags queryProperty(
        const QScriptValue &, const QScriptString &, QueryFlags n_flags, uint *) override
    {
        if (!isStopping()) {
            return QueryFlags();
        }
        m_watch->raiseStop();
        return n_flags;
    }

    QScriptValue property(const QScriptValue &, const QScriptString &, uint) override
    {
        m_watch->raiseStop();
        return QScriptValue();
    }

    void setProperty(QScriptValue &, const QScriptString &, uint, const QScriptValue &) override
    {
        m_watch->raiseStop();
    }

private:
    bool isStopping() const
    {
        return m_watch->m_trace != nullptr && m_watch->m_trace->run->isStopped();
    }

    ScriptRunWatch *m_watch;
};

ScriptRunWatch::ScriptRunWatch(QScriptEngine *n_engine)
    : ScriptEngineAgent(n_engine)
{
}

bool ScriptRunWatch::isLookDue() const
{
    return ScriptRunClock::ticks() != m_lookedAtTick;
}

template <typename Work> void ScriptRunWatch::guarded(Work &&n_work) noexcept
{
    ScriptRun::guarded(std::forward<Work>(n_work),
        [this](ScriptRunStop::Reason n_failure) { failRun(n_failure); });
}

void ScriptRunWatch::setThrowProbe(void (*n_probe)())
{
    g_throwProbe = n_probe;
}

void ScriptRunWatch::failRun(ScriptRunStop::Reason n_failure) noexcept
{
    if (m_trace == nullptr) {
        return;
    }
    try {
        stop(n_failure);
    } catch (...) {
        // Stopping the engine needs no memory of ours; what failed is the stand-in global.
        m_trace->run->stopFor(n_failure);
    }
}

ScriptRunWatch::~ScriptRunWatch() = default;

ScriptRunWatch *ScriptRunWatch::install(QScriptEngine *n_engine)
{
    QScriptEngineAgent *current = n_engine->agent();
    if (current == nullptr) {
        // The engine owns the agents made for it and deletes them with itself. The watch is on
        // before the guards compile code of their own: the engine makes the reference it
        // recognises a comparator of numbers by with the first code it compiles, and under a
        // watch only a reference made under one matches the program's comparator
        // (ScriptNumberSort). No script runs until the guards are in place.
        auto *watch = new ScriptRunWatch(n_engine);
        n_engine->setAgent(watch);
        watch->guardBuiltins();
        return watch;
    }
    return ours(current);
}

// The one place the order of the guards lives; no run starts on the engine before it is done,
// so no run is watched without them. No script has run under a watch yet.
void ScriptRunWatch::guardBuiltins()
{
    QScriptEngine *scriptEngine = engine();
    // 0. What tells whether a script may have put a getter on an index, which the guards read.
    ScriptDefinedIndexes::keepTrack(scriptEngine);
    // 1. The join and the sort are replaced before the originals are kept: an array's text is
    //    the guarded join's, which the program's walk of a text recognises as the engine's own,
    //    and no sort the program calls escapes the stop.
    ScriptJoinGuard::install(scriptEngine, m_madeFunctions);
    ScriptSortGuard::install(scriptEngine, m_madeFunctions);
    //    So is an error's text, which the walk follows as the engine's own.
    ScriptErrorTextGuard::install(scriptEngine, m_madeFunctions);
    //    The engine makes a function of Array.prototype that a script deletes anew, its own and
    //    unguarded: the replacements there cannot be deleted.
    ScriptBuiltinReplacement::holdReplacements(scriptEngine, scriptEngine->newArray().prototype());
    // 2. The originals the program's own work calls, which the accessor guard uses too, and the
    //    engine's own functions, which the program's own reads and writes of a run's values tell
    //    from the script's.
    ScriptBuiltins::keepOriginals(scriptEngine);
    ScriptEngineFunctions::note(scriptEngine);
    // 3. The accessor guard last: the originals kept are the engine's functions, not its
    //    replacements.
    ScriptAccessorGuard::install(scriptEngine, m_madeFunctions);
    // 4. The signal functions of the toolkit, which no original of the program's work calls,
    //    and the Function constructor.
    ScriptSignalGuard::install(scriptEngine, m_madeFunctions);
    ScriptFunctionConstructorGuard::install(scriptEngine, m_madeFunctions);
}

ScriptRunWatch *ScriptRunWatch::find(QScriptEngine *n_engine)
{
    return ours(n_engine->agent());
}

// Asked at every run: the exact type is told faster than a cast through the hierarchy.
ScriptRunWatch *ScriptRunWatch::ours(QScriptEngineAgent *n_agent)
{
    return n_agent != nullptr && typeid(*n_agent) == typeid(ScriptRunWatch)
        ? static_cast<ScriptRunWatch *>(n_agent)
        : nullptr;
}

void ScriptRunWatch::start(ScriptRun &n_run, ScriptRunTrace &n_trace)
{
    n_trace.run = &n_run;
    n_trace.outer = m_trace;
    m_trace = &n_trace;
    m_lookedAtTick = ScriptRunClock::isTicking() ? ScriptRunClock::ticks() : EVERY_CALL;
}

void ScriptRunWatch::finish(ScriptRunTrace &n_trace)
{
    // The texts of the backtrace's arguments may be script code: made while the run's bound
    // still holds, and before a stop they may cause is settled.
    if (!n_trace.run->isStopped()) {
        m_notes.makeBacktrace(n_trace.throws, engine());
    }
    restoreGlobal(n_trace);
    m_trace = n_trace.outer;
    m_notes.finish(n_trace.throws);
    // The run around looks at its next call.
    m_lookedAtTick = EVERY_CALL;
}

void ScriptRunWatch::restoreGlobal(ScriptRunTrace &n_trace)
{
    if (n_trace.standIn != ScriptRunTrace::StandIn::On) {
        return;
    }
    engine()->setGlobalObject(n_trace.ownGlobal);
    // The engine gives the global object back the prototype it was made with.
    if (n_trace.ownPrototype.isObject() || n_trace.ownPrototype.isNull()) {
        n_trace.ownGlobal.setPrototype(n_trace.ownPrototype);
    }
    n_trace.ownGlobal = QScriptValue();
    n_trace.ownPrototype = QScriptValue();
    n_trace.standIn = ScriptRunTrace::StandIn::TakenOff;
}

bool ScriptRunWatch::lastUncaughtException(
    int *n_line, QStringList *n_backtrace, ScriptTextOutline::EngineLine n_engineLine)
{
    ScriptRunTrace *trace = m_trace;
    if (trace == nullptr) {
        return m_notes.lastUncaughtException(nullptr, engine(), n_engineLine, n_line, n_backtrace);
    }
    // The functions the texts of the backtrace call are the notes', not the run's.
    const int functionEntries = trace->functionEntries;
    const bool noted = m_notes.lastUncaughtException(
        &trace->throws, engine(), n_engineLine, n_line, n_backtrace);
    trace->functionEntries = functionEntries;
    return noted;
}

void ScriptRunWatch::scriptLoad(
    qint64 n_scriptId, const QString &n_program, const QString &, int n_baseLineNumber)
{
    guarded([&]() { m_notes.scriptLoaded(n_scriptId, n_program, n_baseLineNumber); });
}

void ScriptRunWatch::scriptUnload(qint64 n_scriptId)
{
    guarded([&]() { m_notes.scriptUnloaded(n_scriptId); });
}

// The engine tells no statement of code made by eval or new Function, and runs no check of its
// own in code without a loop: a recursion there is stopped where it calls. Near the top of the
// stack such a call fails before the function starts, and the engine runs one of its own
// functions instead (the error's constructor): the look is taken there too. One of the
// engine's own functions that the program itself calls, outside the script's code, is the
// program's work and is never stopped.
void ScriptRunWatch::functionEntry(qint64 n_scriptId)
{
    if (isRefusingCalls() && n_scriptId != -1) {
        refuseCall();
        return;
    }
    ScriptRunTrace *trace = m_trace;
    if (trace == nullptr || m_ownWork) {
        return;
    }
    QVarLengthArray<int, 32> &callerLines = trace->callerLines;
    const bool scriptsWork = n_scriptId != -1 || !callerLines.isEmpty();
    ++trace->functionEntries;
    if (n_scriptId != -1) {
        trace->run->noteScriptEntry();
    }
    // The common path calls nothing.
    if (callerLines.size() < callerLines.capacity() && !(scriptsWork && isLookDue())) {
        callerLines.append(trace->line);
        return;
    }
    enterSlowly(scriptsWork, n_scriptId != -1 ? At::ScriptFrame : At::OtherFrame);
}

void ScriptRunWatch::enterSlowly(bool n_scriptsWork, At n_at)
{
    guarded([this]() { m_trace->callerLines.append(m_trace->line); });
    if (n_scriptsWork && isLookDue()) {
        guarded([this, n_at]() { look(n_at); });
    }
}

void ScriptRunWatch::functionExit(qint64 n_scriptId, const QScriptValue &)
{
    // A refused call was never entered.
    if (isRefusingCalls() && n_scriptId != -1) {
        return;
    }
    ScriptRunTrace *trace = m_trace;
    if (trace != nullptr && !m_ownWork && !trace->callerLines.isEmpty()) {
        trace->line = trace->callerLines.last();
        trace->callerLines.removeLast();
    }
}

void ScriptRunWatch::checkDeadline()
{
    if (m_trace != nullptr && !m_ownWork) {
        look(At::OtherFrame);
    }
}

void ScriptRunWatch::positionChange(qint64, int n_lineNumber, int)
{
    if (isRefusingCalls()) {
        refuseStatement();
        return;
    }
    ScriptRunTrace *trace = m_trace;
    if (trace != nullptr && !m_ownWork) {
        trace->line = n_lineNumber;
        if (isLookDue()) {
            guarded([this]() { look(At::ScriptFrame); });
        }
    }
}

void ScriptRunWatch::look(At n_at)
{
    const ScriptRun &run = *m_trace->run;
    if (run.isStopped() && m_trace->standIn != ScriptRunTrace::StandIn::NotPut) {
        keepStopped(n_at);
        return;
    }
    // The tick is taken first: the clock read after it is at least as late.
    m_lookedAtTick = ScriptRunClock::isTicking() ? ScriptRunClock::ticks() : EVERY_CALL;
    // A run stopped by another (found late once its work ended, or failed in the program's own
    // work) is stopped here at its next call as the watch stops it.
    if (run.isOver()) {
        stop(ScriptRunStop::Reason::AtBound, n_at);
    }
}

ScriptThrowNotes::Position ScriptRunWatch::positionOf(const ScriptRunTrace &n_trace)
{
    return { n_trace.line, n_trace.callerLines.size() };
}

void ScriptRunWatch::exceptionThrow(
    qint64 n_scriptId, const QScriptValue &n_exception, bool n_hasHandler)
{
    ScriptRunTrace *trace = m_trace;
    // What a refusal raises is the program's, and taken back by it.
    if (trace == nullptr || m_ownWork || trace->run->isStopped() || isRefusingCalls()) {
        return;
    }
    guarded([&]() {
        // The notes run nothing of the script's: the engine's functions they call are the
        // watch's, and a bound that passes meanwhile stops the run at its next statement or call,
        // once the notes are whole. Stopped in their midst, the notes could no longer read a
        // function's name quietly, and would copy it whole into every frame.
        const QScopedValueRollback<bool> ownWork(m_ownWork, true);
        if (g_throwProbe != nullptr) {
            g_throwProbe();
        }
        m_notes.noteThrow(trace->throws, positionOf(*trace), n_scriptId, n_exception, n_hasHandler,
            engine(), trace->run->stop());
    });
}

void ScriptRunWatch::exceptionCatch(qint64 n_scriptId, const QScriptValue &n_exception)
{
    ScriptRunTrace *trace = m_trace;
    if (trace == nullptr || m_ownWork) {
        return;
    }
    if (trace->run->isStopped()) {
        // Any error raised replaces a pending stop, and this handler would go on with it.
        guarded([this]() { look(At::ScriptFrame); });
        return;
    }
    guarded(
        [&]() { m_notes.noteCatch(trace->throws, positionOf(*trace), n_scriptId, n_exception); });
}

void ScriptRunWatch::stop(ScriptRunStop::Reason n_why, At n_at)
{
    // What the engine calls for the watch's own work below is not the script's.
    const QScopedValueRollback<bool> ownWork(m_ownWork, true);
    QScriptEngine *scriptEngine = engine();
    if (m_trace->standIn == ScriptRunTrace::StandIn::NotPut) {
        putStandIn(*m_trace);
    }
    makeStandInThis(n_at);
    const bool evaluating = scriptEngine->isEvaluating();
    m_trace->run->stopFor(n_why);
    if (evaluating && !m_raisedStop.isValid() && scriptEngine->hasUncaughtException()) {
        m_raisedStop = scriptEngine->uncaughtException();
    }
    // Stopped again at every later statement and call: a script error raised before the stop
    // took effect replaces it.
    m_lookedAtTick = EVERY_CALL;
}

// Cheap, as it may come for every statement and call of a comparator that one of the engine's
// own functions calls on and on after the stop: no clock, no new value of the engine's.
void ScriptRunWatch::keepStopped(At n_at)
{
    makeStandInThis(n_at);
    raiseStop();
}

// What holds for the names the script finds through the global object holds for a method that
// calls itself through this: in a frame of the script's code, the stand-in becomes its this. A
// method made by eval that calls itself again from a finally block through this keeps the stack
// full, and would otherwise never let it unwind.
void ScriptRunWatch::makeStandInThis(At n_at)
{
    QScriptContext *frame = engine()->currentContext();
    if (n_at == At::ScriptFrame && frame->parentContext() != nullptr
        && m_trace->standIn == ScriptRunTrace::StandIn::On) {
        frame->setThisObject(m_standIn);
    }
}

void ScriptRunWatch::raiseStop()
{
    QScriptEngine *scriptEngine = engine();
    // Once the engine stopped an evaluation, it stops every loop of it until the next one
    // starts: raising the stop again is all that is left to do.
    if (m_raisedStop.isValid() && scriptEngine->isEvaluating()) {
        scriptEngine->currentContext()->throwValue(m_raisedStop);
        return;
    }
    ScriptRun::abortEvaluation(scriptEngine);
}

void ScriptRunWatch::putStandIn(ScriptRunTrace &n_trace)
{
    // A call between script functions that find each other through the global object never
    // looks for a pending stop, so such a recursion would run on. Under the stand-in every
    // lookup of them raises the stop. Putting it on changes the global object's shape, so code
    // made by eval or new Function, which keeps where it last found a global name until then,
    // looks there too. Nothing of the script's runs meanwhile: the global object is not
    // written, and its prototype is read as the engine holds it, also on a full stack.
    QScriptEngine *scriptEngine = engine();
    // The prototype a script gave the global object, which the engine's stand-in for it does
    // not tell, and which taking the stand-in off gives back: the global object never loses its
    // prototype, nor gets one that closes a circle of prototypes, in which every later lookup of
    // a missing name would run without end.
    const QScriptValue prototype = ScriptBuiltins::original(scriptEngine).globalPrototype();
    if (!prototype.isObject() && !prototype.isNull()) {
        return;
    }
    if (!m_stoppingGlobal) {
        m_stoppingGlobal = std::make_unique<StoppingGlobal>(scriptEngine, this);
        m_standIn = scriptEngine->newObject(m_stoppingGlobal.get());
        // While the stand-in is on, the engine gives the global object the stand-in's prototype.
        // Object.prototype there would close a circle where a script made Object.prototype
        // inherit the global object, and each write of a name no object on it holds, which the
        // engine looks up along the prototypes and the program's own work makes too (a function
        // it makes is given its prototype member), would run without end.
        m_standIn.setPrototype(scriptEngine->nullValue());
    }
    n_trace.ownGlobal = scriptEngine->globalObject();
    n_trace.ownPrototype = prototype;
    scriptEngine->setGlobalObject(m_standIn);
    n_trace.standIn = ScriptRunTrace::StandIn::On;
}
