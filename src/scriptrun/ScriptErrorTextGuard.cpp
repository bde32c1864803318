// Error.prototype.toString handed to the engine's own, each call a guarded call of the program's.
#include "ScriptErrorTextGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptPendingThrow.h"
#include "ScriptRun.h"
#include "ScriptTextVisit.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptEngine>

#include <vector>

namespace {

using Replacement = ScriptBuiltinReplacement;

// The texts the engine's own function is making on this thread, outermost first.
thread_local std::vector<ScriptTextVisit> t_writing;

// One more text being made, while it lives.
class Making
{
public:
    explicit Making(const ScriptTextVisit &n_visit) { t_writing.push_back(n_visit); }
    ~Making() { t_writing.pop_back(); }
    Making(const Making &) = delete;
    Making &operator=(const Making &) = delete;
};

// Error.prototype.toString(). The engine's own makes a value that is no object its wrapper
// object, and works on the global object for undefined and null, as thisOf gives them. An object
// asked for its text again within its own, with no code of the script's run between (an error
// named by itself, or given back by a built-in as its own name), would be asked again and again
// until the stack runs out: it is refused at once, as the stack would refuse it.
QScriptValue errorText(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    const ScriptTextVisit visit = ScriptTextVisit::of(self, ScriptRun::inProgressOn(n_engine));
    if (visit.isRepeatIn(t_writing)) {
        return n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
    }
    const Making making(visit);
    return n_data.property(Replacement::ORIGINAL).call(self, Replacement::argumentsOf(n_context));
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
