// Function.prototype.connect and disconnect, refusing a this that is no object before the
// toolkit's own reads it.
#include "ScriptSignalGuard.h"

#include "ScriptBuiltinReplacement.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What each replacement keeps in its data, beside the original: its own name.
const QString NAME = QStringLiteral("name");

// Function.prototype.connect(...) and disconnect(...). The toolkit's own refuses a call without
// arguments first, whatever its this; the this is looked at only after that.
QScriptValue connectOrDisconnect(
    QScriptContext *n_context, QScriptEngine *, const QScriptValue &n_data)
{
    const QScriptValue self = n_context->thisObject();
    if (n_context->argumentCount() > 0 && !self.isObject()) {
        return n_context->throwError(QScriptContext::TypeError,
            QStringLiteral("Function.prototype.%1: this object is not a signal")
                .arg(n_data.property(NAME).toString()));
    }
    return n_data.property(Replacement::ORIGINAL).call(self, Replacement::argumentsOf(n_context));
}

} // namespace

void ScriptSignalGuard::install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made)
{
    const QScriptValue prototype = n_engine->globalObject()
                                       .property(QStringLiteral("Function"))
                                       .property(QStringLiteral("prototype"));
    for (const QString &name : { QStringLiteral("connect"), QStringLiteral("disconnect") }) {
        QScriptValue data = n_engine->newObject();
        data.setProperty(NAME, name);
        const int length = prototype.property(name).property(QStringLiteral("length")).toInt32();
        Replacement::replace<connectOrDisconnect>(n_made, n_engine, prototype, name, length, data);
    }
}
