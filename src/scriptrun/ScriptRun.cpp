// One bounded run on a script engine: the runs nested on a thread, the run's deadline and its stop.
#include "ScriptRun.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

thread_local ScriptRun *t_innermost = nullptr;

} // namespace

ScriptRun::ScriptRun(QScriptEngine *n_engine, qint64 n_boundMs)
    : m_engine(n_engine)
    , m_deadlineMs(ScriptRunClock::deadlineIn(n_boundMs))
{
    if (m_engine != nullptr) {
        m_outer = t_innermost;
        t_innermost = this;
    }
}

ScriptRun::~ScriptRun()
{
    if (m_engine != nullptr) {
        t_innermost = m_outer;
    }
}

ScriptRun *ScriptRun::innermost()
{
    return t_innermost;
}

ScriptRun *ScriptRun::inProgressOn(const QScriptEngine *n_engine)
{
    ScriptRun *run = t_innermost;
    return run != nullptr && run->m_engine == n_engine ? run : nullptr;
}

qint64 ScriptRun::innermostRemainingMs()
{
    return t_innermost != nullptr ? t_innermost->remainingMs() : -1;
}

bool ScriptRun::isInnermostOver()
{
    return t_innermost != nullptr && t_innermost->isOver();
}

void ScriptRun::abortEvaluation(QScriptEngine *n_engine)
{
    if (n_engine->isEvaluating()) {
        n_engine->abortEvaluation();
        return;
    }
    // Script code that native code made the engine run (a getter read through
    // QScriptValue::property, a toString) runs outside every evaluation, where the engine
    // ignores a stop; within a context pushed for the moment it takes it. A run holds a context
    // of its own there (enterOwnFrame), so this is left for an engine no run holds one on; a
    // stack without room for a context, which the engine gives back only once the code returns,
    // lets no stop through here.
    if (n_engine->pushContext() == nullptr) {
        return;
    }
    n_engine->abortEvaluation();
    n_engine->popContext();
}

bool ScriptRun::isRunsOwnFrame(const QScriptContext *n_context)
{
    for (const ScriptRun *run = t_innermost; run != nullptr; run = run->m_outer) {
        if (run->m_ownFrame != nullptr && run->m_ownFrame == n_context) {
            return true;
        }
    }
    return false;
}

void ScriptRun::enterOwnFrame()
{
    if (m_engine == nullptr || m_ownFrame != nullptr || m_engine->isEvaluating()) {
        return;
    }
    // Null where the engine has no room left for it.
    m_ownFrame = m_engine->pushContext();
}

void ScriptRun::leaveOwnFrame()
{
    if (m_ownFrame == nullptr) {
        return;
    }
    // Nothing but the run pushes a context between its evaluations.
    Q_ASSERT(m_engine->currentContext() == m_ownFrame);
    if (m_engine->currentContext() == m_ownFrame) {
        m_engine->popContext();
    }
    m_ownFrame = nullptr;
}

qint64 ScriptRun::remainingMs() const
{
    if (isStopped()) {
        return 0;
    }
    return qMax<qint64>(0, m_deadlineMs - ScriptRunClock::nowMs());
}

void ScriptRun::stopFor(ScriptRunStop::Reason n_reason) noexcept
{
    m_stop.stopFor(n_reason);
    if (m_engine != nullptr) {
        abortEvaluation(m_engine);
    }
    whenStopped();
}

bool ScriptRun::stopIfLate()
{
    if (m_engine != nullptr && !isStopped() && isPastDeadline()) {
        m_stop.stopFor(ScriptRunStop::Reason::AtBound);
    }
    return isStopped();
}
