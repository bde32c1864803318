// Error.prototype.toString handed to the engine's own, each call a guarded call of the program's.
#include "ScriptErrorTextGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptPendingThrow.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// Error.prototype.toString(). The engine's own makes a value that is no object its wrapper
// object, and works on the global object for undefined and null, as thisOf gives them.
QScriptValue errorText(QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    return n_data.property(Replacement::ORIGINAL)
        .call(Replacement::thisOf(n_context, n_engine), Replacement::argumentsOf(n_context));
}

// Error.prototype.toString called while the engine holds a throw pending: the engine's own, with
// the throw pending, reads the name and the message as it reads them there.
QScriptValue errorTextWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &n_pending)
{
    return n_pending.callWithThrowPending(
        n_data.property(Replacement::ORIGINAL), Replacement::thisOf(n_context, n_engine));
}

} // namespace

void ScriptErrorTextGuard::install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made)
{
    const QScriptValue prototype = n_engine->globalObject()
                                       .property(QStringLiteral("Error"))
                                       .property(QStringLiteral("prototype"));
    if (!prototype.isObject()) {
        return;
    }
    // A chain of errors, each named by the next, is made a text as deep as the stack lets it, as
    // the engine's own makes it.
    Replacement::replace<errorText, errorTextWhilePending>(n_made, n_engine, prototype,
        QStringLiteral("toString"), 0, QScriptValue(),
        Replacement::Calls { Replacement::Nesting::StackAlone, false });
}
