// Sets aside the exception an engine holds while the program's own work runs, and puts it back.
#include "ScriptPendingThrow.h"

#include <QScriptContext>
#include <QScriptEngine>

ScriptPendingThrow::ScriptPendingThrow(QScriptEngine *n_engine, Afterwards n_afterwards)
    : m_engine(n_engine)
    , m_afterwards(n_afterwards)
    , m_held(n_engine->hasUncaughtException())
{
    if (m_held) {
        m_exception = n_engine->uncaughtException();
        n_engine->clearExceptions();
    }
}

ScriptPendingThrow::~ScriptPendingThrow()
{
    if (m_afterwards != Afterwards::PutBack) {
        return;
    }
    m_engine->clearExceptions();
    if (m_held) {
        m_engine->currentContext()->throwValue(m_exception);
    }
}
