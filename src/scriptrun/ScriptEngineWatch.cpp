#include "ScriptEngineWatch.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValueIterator>

ScriptEngineWatch::ScriptEngineWatch(QScriptEngine *n_engine)
    : QScriptEngineAgent(n_engine)
{
}

const ScriptEngineWatch *ScriptEngineWatch::of(const QScriptEngine *n_engine)
{
    return dynamic_cast<const ScriptEngineWatch *>(n_engine->agent());
}

void ScriptEngineWatch::refuseCall()
{
    m_refusal = Refusal::Refused;
    engine()->currentContext()->throwValue(QScriptValue(QScriptValue::NullValue));
}

void ScriptEngineWatch::refuseStatement()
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

ScriptEngineWatch::CallRefusal::CallRefusal(QScriptEngine *n_engine)
    : m_watch(dynamic_cast<ScriptEngineWatch *>(n_engine->agent()))
{
    if (m_watch != nullptr) {
        Q_ASSERT(m_watch->m_refusal == Refusal::Off);
        m_watch->m_refusal = Refusal::On;
    }
}

ScriptEngineWatch::CallRefusal::~CallRefusal()
{
    if (m_watch != nullptr) {
        m_watch->m_refusal = Refusal::Off;
    }
}

bool ScriptEngineWatch::CallRefusal::refused() const
{
    return m_watch != nullptr && m_watch->m_refusal == Refusal::Refused;
}
