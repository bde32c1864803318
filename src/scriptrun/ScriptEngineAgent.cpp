// The program's agent on a script engine: how it is found, and how it refuses script calls.
#include "ScriptEngineAgent.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValueIterator>

#include <utility>

ScriptEngineAgent::ScriptEngineAgent(QScriptEngine *n_engine)
    : QScriptEngineAgent(n_engine)
{
}

const ScriptEngineAgent *ScriptEngineAgent::of(const QScriptEngine *n_engine)
{
    return dynamic_cast<const ScriptEngineAgent *>(n_engine->agent());
}

void ScriptEngineAgent::refuseCall()
{
    ++m_refusedCalls;
    engine()->currentContext()->throwValue(QScriptValue(QScriptValue::NullValue));
}

void ScriptEngineAgent::refuseStatement()
{
    QScriptContext *call = engine()->currentContext();
    QScriptValue locals = call->activationObject();
    const QScriptValue undefined(QScriptValue::UndefinedValue);
    for (QScriptValueIterator local(locals); local.hasNext();) {
        local.next();
        locals.setProperty(local.scriptName(), undefined);
    }
    refuseCall();
}

ScriptEngineAgent::CallRefusal::CallRefusal(QScriptEngine *n_engine)
    : m_agent(dynamic_cast<ScriptEngineAgent *>(n_engine->agent()))
    , m_refusedBefore(m_agent != nullptr ? m_agent->m_refusedCalls : 0)
{
    if (m_agent != nullptr) {
        ++m_agent->m_refusals;
    }
}

ScriptEngineAgent::CallRefusal::~CallRefusal()
{
    if (m_agent != nullptr) {
        --m_agent->m_refusals;
    }
}

bool ScriptEngineAgent::CallRefusal::refused() const
{
    return m_agent != nullptr && m_agent->m_refusedCalls != m_refusedBefore;
}

ScriptEngineAgent::CallsAllowed::CallsAllowed(QScriptEngine *n_engine)
    : m_agent(dynamic_cast<ScriptEngineAgent *>(n_engine->agent()))
{
    if (m_agent != nullptr) {
        m_refusals = std::exchange(m_agent->m_refusals, 0);
        m_refusedCalls = m_agent->m_refusedCalls;
    }
}

ScriptEngineAgent::CallsAllowed::~CallsAllowed()
{
    if (m_agent != nullptr) {
        m_agent->m_refusals = m_refusals;
        m_agent->m_refusedCalls = m_refusedCalls;
    }
}
