// One bounded run on a script engine: the runs nested on a thread, the run's deadline and its stop.
#include "ScriptRun.h"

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
    // ignores a stop; within a context pushed for the moment it takes it.
    n_engine->pushContext();
    n_engine->abortEvaluation();
    n_engine->popContext();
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
