#include "ScriptRunAgent.h"

#include "ScriptAccessorGuard.h"
#include "ScriptBuiltins.h"
#include "ScriptJoinGuard.h"
#include "ScriptRunBound.h"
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
class ScriptRunAgent::StoppingGlobal : public QScriptClass
{
public:
    StoppingGlobal(QScriptEngine *n_engine, ScriptRunAgent *n_agent)
        : QScriptClass(n_engine)
        , m_agent(n_agent)
    {
    }

    QueryFlags queryProperty(
        const QScriptValue &, const QScriptString &, QueryFlags n_flags, uint *) override
    {
        if (!isStopping()) {
            return QueryFlags();
        }
        m_agent->raiseStop();
        return n_flags;
    }

    QScriptValue property(const QScriptValue &, const QScriptString &, uint) override
    {
        m_agent->raiseStop();
        return QScriptValue();
    }

    void setProperty(QScriptValue &, const QScriptString &, uint, const QScriptValue &) override
    {
        m_agent->raiseStop();
    }

private:
    bool isStopping() const
    {
        return m_agent->m_run != nullptr && m_agent->m_run->stop.isStopped();
    }

    ScriptRunAgent *m_agent;
};

ScriptRunAgent::ScriptRunAgent(QScriptEngine *n_engine, const QScriptValue &n_sortGuard)
    : QScriptEngineAgent(n_engine)
    , m_sortGuard(n_sortGuard)
{
}

bool ScriptRunAgent::isLookDue() const
{
    return ScriptRunBound::clockTicks() != m_lookedAtTick;
}

template <typename Work> void ScriptRunAgent::guarded(Work &&n_work) noexcept
{
    try {
        n_work();
    } catch (const std::bad_alloc &) {
        failRun(ScriptRunStop::Reason::OutOfMemory);
    } catch (...) {
        failRun(ScriptRunStop::Reason::Fault);
    }
}

void ScriptRunAgent::setThrowProbe(void (*n_probe)())
{
    g_throwProbe = n_probe;
}

void ScriptRunAgent::failRun(ScriptRunStop::Reason n_failure) noexcept
{
    if (m_run == nullptr) {
        return;
    }
    try {
        stop(*m_run, n_failure);
    } catch (...) {
        // Stopping the engine needs no memory of ours; what failed is the stand-in global.
        m_run->stop.stopFor(n_failure);
        ScriptRunBound::abortEvaluation(engine());
    }
}

ScriptRunAgent::~ScriptRunAgent() = default;

ScriptRunAgent *ScriptRunAgent::install(QScriptEngine *n_engine)
{
    QScriptEngineAgent *current = n_engine->agent();
    if (current == nullptr) {
        // No script has run under a watch yet: what the program relies on is made safe and
        // kept first. An array's text is the guarded join's, which the program's walk of a
        // text recognises as the engine's own.
        ScriptJoinGuard::install(n_engine);
        const QScriptValue sortGuard = ScriptSortGuard::install(n_engine);
        ScriptBuiltins::keepOriginals(n_engine);
        ScriptAccessorGuard::install(n_engine);
        // The engine owns the agents made for it and deletes them with itself.
        auto *agent = new ScriptRunAgent(n_engine, sortGuard);
        n_engine->setAgent(agent);
        return agent;
    }
    return ours(current);
}

ScriptRunAgent *ScriptRunAgent::find(QScriptEngine *n_engine)
{
    return ours(n_engine->agent());
}

// Asked at every run: the exact type is told faster than a cast through the hierarchy.
ScriptRunAgent *ScriptRunAgent::ours(QScriptEngineAgent *n_agent)
{
    return n_agent != nullptr && typeid(*n_agent) == typeid(ScriptRunAgent)
        ? static_cast<ScriptRunAgent *>(n_agent)
        : nullptr;
}

void ScriptRunAgent::start(Run &n_run, qint64 n_deadlineMs)
{
    n_run.deadlineMs = n_deadlineMs;
    n_run.outer = m_run;
    m_run = &n_run;
    tellSorts(false);
    m_lookedAtTick = ScriptRunBound::isClockTicking() ? ScriptRunBound::clockTicks() : EVERY_CALL;
}

void ScriptRunAgent::finish(Run &n_run)
{
    // The texts of the backtrace's arguments may be script code: made while the run's bound
    // still holds, and before a stop they may cause is settled.
    if (!n_run.stop.isStopped()) {
        m_notes.makeBacktrace(n_run.notes, engine());
    }
    restoreGlobal(n_run);
    m_run = n_run.outer;
    m_notes.finish(n_run.notes);
    tellSorts(m_run != nullptr && m_run->stop.isStopped());
    // The run around looks at its next call.
    m_lookedAtTick = EVERY_CALL;
}

void ScriptRunAgent::restoreGlobal(Run &n_run)
{
    if (n_run.ownGlobal.isValid()) {
        engine()->setGlobalObject(n_run.ownGlobal);
        // The engine gives the global object back the prototype it was made with.
        if (n_run.ownPrototype.isObject() || n_run.ownPrototype.isNull()) {
            n_run.ownGlobal.setPrototype(n_run.ownPrototype);
        }
        n_run.ownGlobal = QScriptValue();
        n_run.ownPrototype = QScriptValue();
    }
}

bool ScriptRunAgent::lastUncaughtException(int *n_line, QStringList *n_backtrace)
{
    Run *run = m_run;
    if (run == nullptr) {
        return m_notes.lastUncaughtException(nullptr, engine(), n_line, n_backtrace);
    }
    // The functions the texts of the backtrace call are the notes', not the run's.
    const int functionEntries = run->functionEntries;
    const bool noted = m_notes.lastUncaughtException(&run->notes, engine(), n_line, n_backtrace);
    run->functionEntries = functionEntries;
    return noted;
}

void ScriptRunAgent::scriptLoad(
    qint64 n_scriptId, const QString &n_program, const QString &, int n_baseLineNumber)
{
    guarded([&]() { m_notes.scriptLoaded(n_scriptId, n_program, n_baseLineNumber); });
}

void ScriptRunAgent::scriptUnload(qint64 n_scriptId)
{
    guarded([&]() { m_notes.scriptUnloaded(n_scriptId); });
}

// The engine tells no statement of code made by eval or new Function, and runs no check of its
// own in code without a loop: a recursion there is stopped where it calls. Near the top of the
// stack such a call fails before the function starts, and the engine runs one of its own
// functions instead (the error's constructor): the look is taken there too. One of the
// engine's own functions that the program itself calls, outside the script's code, is the
// program's work and is never stopped.
void ScriptRunAgent::functionEntry(qint64 n_scriptId)
{
    Run *run = m_run;
    if (run == nullptr || m_stopping) {
        return;
    }
    QVarLengthArray<int, 32> &callerLines = run->callerLines;
    const bool scriptsWork = n_scriptId != -1 || !callerLines.isEmpty();
    ++run->functionEntries;
    // The common path calls nothing.
    if (callerLines.size() < callerLines.capacity() && !(scriptsWork && isLookDue())) {
        callerLines.append(run->line);
        return;
    }
    enterSlowly(scriptsWork, n_scriptId != -1 ? At::ScriptFrame : At::OtherFrame);
}

void ScriptRunAgent::enterSlowly(bool n_scriptsWork, At n_at)
{
    guarded([this]() { m_run->callerLines.append(m_run->line); });
    if (n_scriptsWork && isLookDue()) {
        guarded([this, n_at]() { look(n_at); });
    }
}

void ScriptRunAgent::functionExit(qint64, const QScriptValue &)
{
    Run *run = m_run;
    if (run != nullptr && !m_stopping && !run->callerLines.isEmpty()) {
        run->line = run->callerLines.last();
        run->callerLines.removeLast();
    }
}

void ScriptRunAgent::checkDeadline()
{
    if (m_run != nullptr && !m_stopping) {
        look(At::OtherFrame);
    }
}

void ScriptRunAgent::positionChange(qint64, int n_lineNumber, int)
{
    Run *run = m_run;
    if (run != nullptr) {
        run->line = n_lineNumber;
        if (isLookDue()) {
            guarded([this]() { look(At::ScriptFrame); });
        }
    }
}

void ScriptRunAgent::look(At n_at)
{
    Run &run = *m_run;
    if (run.stop.isStopped() && run.standInPut) {
        keepStopped(n_at);
        return;
    }
    // The tick is taken first: the clock read after it is at least as late.
    m_lookedAtTick = ScriptRunBound::isClockTicking() ? ScriptRunBound::clockTicks() : EVERY_CALL;
    // A run found late once its work ended is stopped here at its next call.
    if (run.stop.isStopped() || ScriptRunBound::clockMs() >= run.deadlineMs) {
        stop(run, ScriptRunStop::Reason::AtBound, n_at);
    }
}

ScriptThrowNotes::Position ScriptRunAgent::positionOf(const Run &n_run)
{
    return { n_run.line, n_run.callerLines.size() };
}

void ScriptRunAgent::exceptionThrow(
    qint64 n_scriptId, const QScriptValue &n_exception, bool n_hasHandler)
{
    Run *run = m_run;
    if (run == nullptr || run->stop.isStopped()) {
        return;
    }
    guarded([&]() {
        if (g_throwProbe != nullptr) {
            g_throwProbe();
        }
        // The functions the notes call are the agent's, not the run's.
        const int functionEntries = run->functionEntries;
        m_notes.noteThrow(run->notes, positionOf(*run), n_scriptId, n_exception, n_hasHandler,
            engine(), run->stop);
        run->functionEntries = functionEntries;
    });
}

void ScriptRunAgent::exceptionCatch(qint64 n_scriptId, const QScriptValue &n_exception)
{
    Run *run = m_run;
    if (run == nullptr) {
        return;
    }
    if (run->stop.isStopped()) {
        // Any error raised replaces a pending stop, and this handler would go on with it.
        guarded([this]() { look(At::ScriptFrame); });
        return;
    }
    guarded([&]() { m_notes.noteCatch(run->notes, positionOf(*run), n_scriptId, n_exception); });
}

void ScriptRunAgent::stop(Run &n_run, ScriptRunStop::Reason n_why, At n_at)
{
    // What the engine calls for the agent's own work below is not the script's.
    const QScopedValueRollback<bool> stopping(m_stopping, true);
    QScriptEngine *scriptEngine = engine();
    n_run.stop.stopFor(n_why);
    if (!n_run.standInPut) {
        n_run.standInPut = true;
        putStandIn(n_run);
    }
    tellSorts(true);
    // The same holds for a method that calls itself through this.
    QScriptContext *context = scriptEngine->currentContext();
    if (n_at == At::ScriptFrame && context->parentContext() != nullptr) {
        context->setThisObject(scriptEngine->globalObject());
    }
    const bool evaluating = scriptEngine->isEvaluating();
    ScriptRunBound::abortEvaluation(scriptEngine);
    if (evaluating && !m_raisedStop.isValid() && scriptEngine->hasUncaughtException()) {
        m_raisedStop = scriptEngine->uncaughtException();
    }
    // Stopped again at every later statement and call: a script error raised before the stop
    // took effect replaces it.
    m_lookedAtTick = EVERY_CALL;
}

// Cheap, as it may come for every statement and call of a comparator that one of the engine's
// own functions calls on and on after the stop: no clock, no new value of the engine's.
void ScriptRunAgent::keepStopped(At n_at)
{
    QScriptContext *frame = engine()->currentContext();
    if (n_at == At::ScriptFrame && frame->parentContext() != nullptr) {
        frame->setThisObject(m_standIn);
    }
    raiseStop();
}

void ScriptRunAgent::raiseStop()
{
    QScriptEngine *scriptEngine = engine();
    // Once the engine stopped an evaluation, it stops every loop of it until the next one
    // starts: raising the stop again is all that is left to do.
    if (m_raisedStop.isValid() && scriptEngine->isEvaluating()) {
        scriptEngine->currentContext()->throwValue(m_raisedStop);
        return;
    }
    ScriptRunBound::abortEvaluation(scriptEngine);
}

void ScriptRunAgent::tellSorts(bool n_stopped)
{
    if (n_stopped != m_sortsStopped) {
        m_sortsStopped = n_stopped;
        ScriptSortGuard::setStopped(m_sortGuard, n_stopped);
    }
}

void ScriptRunAgent::putStandIn(Run &n_run)
{
    // A call between script functions that find each other through the global object never
    // looks for a pending stop, so such a recursion would run on. Under the stand-in every
    // lookup of them raises the stop.
    if (n_run.ownGlobal.isValid()) {
        return;
    }
    QScriptEngine *scriptEngine = engine();
    const ScriptBuiltins builtins = ScriptBuiltins::original(scriptEngine);
    n_run.ownGlobal = scriptEngine->globalObject();
    // The prototype a script gave the global object, which only its __proto__ tells; none
    // when a getter of the script's would give it.
    n_run.ownPrototype = builtins.quietProperty(n_run.ownGlobal, QStringLiteral("__proto__"));
    if (!m_stoppingGlobal) {
        m_stoppingGlobal = std::make_unique<StoppingGlobal>(scriptEngine, this);
        m_standIn = scriptEngine->newObject(m_stoppingGlobal.get());
    }
    // Code made by eval or new Function keeps where it last found a global name, and looks
    // again only once the global object has changed its shape: a name added and taken away
    // sends it to the stand-in too. A name the script holds itself is left to it.
    const QString reshape = QStringLiteral("\u0001stopping");
    if (builtins.quietProperty(n_run.ownGlobal, reshape).isUndefined()) {
        builtins.defineValue(n_run.ownGlobal, reshape, true);
        n_run.ownGlobal.setProperty(reshape, QScriptValue());
    }
    scriptEngine->setGlobalObject(m_standIn);
}
