#include "ScriptSortGuard.h"

#include "ScriptBuiltinReplacement.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What the replacement keeps in its function's data, beside the original: the function that
// puts a comparator behind the look at the stop.
const QString BEHIND_STOP = QStringLiteral("behindStop");
const QString STOPPED = QStringLiteral("stopped");

// Script code, so that the comparator is called as the engine's sort calls it: the call
// between two script functions hands on what the engine holds raised as it is. The stop is
// read from a property of an object no script can reach.
const QString BEHIND_STOP_MAKER
    = QStringLiteral("(function (state) {\n"
                     "    return function (compare) {\n"
                     "        return function (x, y) {\n"
                     "            return state.stopped ? 0 : compare(x, y);\n"
                     "        };\n"
                     "    };\n"
                     "})");

QScriptValue sort(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue data = n_context->callee().data();
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (!self.isArray() && !arguments.isEmpty() && arguments.at(0).isFunction()) {
        const QScriptValue guarded
            = data.property(BEHIND_STOP)
                  .call(QScriptValue(), QScriptValueList() << arguments.at(0));
        if (Replacement::threw(n_engine, guarded)) {
            return guarded;
        }
        arguments[0] = guarded;
    }
    return data.property(Replacement::ORIGINAL).call(self, arguments);
}

} // namespace

QScriptValue ScriptSortGuard::install(QScriptEngine *n_engine)
{
    const QScriptValue prototype = n_engine->newArray().prototype();
    QScriptValue state = n_engine->newObject();
    state.setProperty(STOPPED, false);
    const QScriptValue maker = n_engine->evaluate(BEHIND_STOP_MAKER);
    if (!prototype.isObject() || !maker.isFunction()) {
        return state;
    }
    QScriptValue data = n_engine->newObject();
    data.setProperty(
        BEHIND_STOP, QScriptValue(maker).call(QScriptValue(), QScriptValueList() << state));
    Replacement::replace<sort>(n_engine, prototype, QStringLiteral("sort"), 1, data);
    return state;
}

void ScriptSortGuard::setStopped(QScriptValue &n_state, bool n_stopped)
{
    n_state.setProperty(STOPPED, n_stopped);
}
