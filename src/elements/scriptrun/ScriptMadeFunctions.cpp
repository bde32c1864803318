/*
 * Records each made function under its object id, in a table reached through the engine's
 * ScriptRunAgent.
 */
#include "ScriptMadeFunctions.h"

#include "ScriptRunAgent.h"

const ScriptMadeFunctions *ScriptMadeFunctions::of(QScriptEngine *n_engine)
{
    const ScriptRunAgent *agent = ScriptRunAgent::find(n_engine);
    // Still nullptr while ScriptRunAgent::install sets up its guards, as the agent is set only
    // after them.
    return agent != nullptr ? &agent->madeFunctions() : nullptr;
}

void ScriptMadeFunctions::add(const QScriptValue &n_function, ScriptBuiltinReplacement::Work n_work,
    const QScriptValue &n_data)
{
    m_functions.append(n_function);
    m_made.insert(n_function.objectId(), Made { n_work, n_data });
}

ScriptMadeFunctions::Made ScriptMadeFunctions::find(const QScriptValue &n_function) const
{
    // An id not in the table gives a default Made, whose work is nullptr.
    return m_made.value(n_function.objectId());
}
