// The table of the native functions the program made on one engine, with what each does.
#include "ScriptMadeFunctions.h"

// Registers functions by object id and marks by value; a lookup tries the id first and compares
// the function's prototype with the marks only when that misses.
void ScriptMadeFunctions::add(const QScriptValue &n_function, Work n_work,
    const QScriptValue &n_data, PendingWork n_whilePending, Calls n_calls)
{
    m_functions.append(n_function);
    // A second add of the same function replaces its entry here.
    m_made.insert(n_function.objectId(), Made { n_work, n_data, n_whilePending, n_calls });
}

void ScriptMadeFunctions::addMark(const QScriptValue &n_mark, Work n_work)
{
    m_marks.append(Made { n_work, n_mark, nullptr, Calls() });
}

ScriptMadeFunctions::Made ScriptMadeFunctions::find(const QScriptValue &n_function) const
{
    const auto made = m_made.constFind(n_function.objectId());
    if (made != m_made.constEnd()) {
        return made.value();
    }
    if (!m_marks.isEmpty()) {
        const QScriptValue prototype = n_function.prototype();
        for (const Made &mark : m_marks) {
            if (prototype.strictlyEquals(mark.data)) {
                // The function replaces the mark as data, and default Calls means counted nesting
                // and new refused.
                return Made { mark.work, n_function, nullptr, Calls() };
            }
        }
    }
    return Made();
}
