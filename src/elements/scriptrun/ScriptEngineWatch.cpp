/*
 * Finds an engine's watch again through its installed agent.
 */
#include "ScriptEngineWatch.h"

#include <QScriptEngine>

// Construction does not install the agent: of() finds it only after QScriptEngine::setAgent().
ScriptEngineWatch::ScriptEngineWatch(QScriptEngine *n_engine)
    : QScriptEngineAgent(n_engine)
{
}

const ScriptEngineWatch *ScriptEngineWatch::of(const QScriptEngine *n_engine)
{
    return dynamic_cast<const ScriptEngineWatch *>(n_engine->agent());
}
