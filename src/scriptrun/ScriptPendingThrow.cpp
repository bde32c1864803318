// Sets aside what an engine holds of a throw while the program's own work runs, and holds a
// throw pending again afterwards.
#include "ScriptPendingThrow.h"

#include <QScriptContext>
#include <QScriptEngine>

ScriptPendingThrow::ScriptPendingThrow(QScriptEngine *n_engine, WorkThrows n_workThrows)
    : m_engine(n_engine)
    , m_workThrows(n_workThrows)
    , m_pending(n_engine->currentContext()->state() == QScriptContext::ExceptionState)
{
    if (!n_engine->hasUncaughtException()) {
        return;
    }
    if (m_pending) {
        m_thrown = n_engine->uncaughtException();
    }
    n_engine->clearExceptions();
}

ScriptPendingThrow::~ScriptPendingThrow()
{
    if (m_workThrows == WorkThrows::AreTheOutcome
        && (!m_pending || (m_workThrowStands && m_engine->hasUncaughtException()))) {
        return;
    }
    m_engine->clearExceptions();
    if (m_pending) {
        m_engine->currentContext()->throwValue(m_thrown);
    }
}
