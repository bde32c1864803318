// The table of the native functions the program made on one engine, with what each does.
#include "ScriptMadeFunctions.h"

void ScriptMadeFunctions::add(
    const QScriptValue &n_function, Work n_work, const QScriptValue &n_data)
{
    m_functions.append(n_function);
    m_made.insert(n_function.objectId(), Made { n_work, n_data });
}

ScriptMadeFunctions::Made ScriptMadeFunctions::find(const QScriptValue &n_function) const
{
    return m_made.value(n_function.objectId());
}
