// The Function constructor handed to the engine's own through a frame of script code.
#include "ScriptFunctionConstructorGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptPendingThrow.h"

#include <QHash>
#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What the replacement keeps in its data, beside the original: the script function through which
// it calls the original. The original, which no script reaches once it is replaced, holds the
// engine's Function.prototype.apply as its own, so that the call finds no apply a script put on
// Function.prototype.
const QString THROUGH_SCRIPT = QStringLiteral("throughScript");
const QString THROUGH_SCRIPT_TEXT
    = QStringLiteral("(function (original, given) { return original.apply(undefined, given); })");

// Function(p1, ..., pn, body), with new or without.
QScriptValue makeFunction(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValueList given = Replacement::argumentsOf(n_context);
    QScriptValue list = n_engine->newArray(uint(given.size()));
    for (int i = 0; i < given.size(); ++i) {
        list.setProperty(quint32(i), given.at(i));
    }
    return n_data.property(THROUGH_SCRIPT)
        .call(QScriptValue(), QScriptValueList() << n_data.property(Replacement::ORIGINAL) << list);
}

// The text the engine's Function makes of a value while a throw is pending: an object's is empty.
QString pendingText(const QScriptValue &n_value)
{
    return n_value.isObject() ? QString() : n_value.toString();
}

// The error type of the engine's error named n_name.
QScriptContext::Error errorType(const QString &n_name)
{
    static const QHash<QString, QScriptContext::Error> types {
        { QStringLiteral("SyntaxError"), QScriptContext::SyntaxError },
        { QStringLiteral("RangeError"), QScriptContext::RangeError },
        { QStringLiteral("TypeError"), QScriptContext::TypeError },
        { QStringLiteral("ReferenceError"), QScriptContext::ReferenceError },
        { QStringLiteral("URIError"), QScriptContext::URIError },
    };
    return types.value(n_name, QScriptContext::UnknownError);
}

// Function called while the engine holds a throw pending: the engine's own makes every object's
// text empty and compiles the texts as a function; only where they make none does it raise
// anything, its error in the throw's place. The function it makes is never seen, as the throw
// comes out after it. So the texts are compiled by the engine's own Function on an engine of their
// own, which runs none of their code, and what makes a function, and the error's text, are the
// engine's.
QScriptValue makeFunctionWhilePending(
    QScriptContext *n_context, QScriptEngine *, const QScriptValue &, ScriptPendingThrow &)
{
    QScriptEngine compiler;
    const int count = n_context->argumentCount();
    QScriptValue texts = compiler.newArray(uint(count));
    for (int i = 0; i < count; ++i) {
        texts.setProperty(quint32(i), pendingText(n_context->argument(i)));
    }
    compiler.evaluate(THROUGH_SCRIPT_TEXT)
        .call(QScriptValue(),
            QScriptValueList() << compiler.globalObject().property(QStringLiteral("Function"))
                               << texts);
    if (!compiler.hasUncaughtException()) {
        return QScriptValue(QScriptValue::UndefinedValue);
    }
    const QScriptValue error = compiler.uncaughtException();
    return n_context->throwError(errorType(error.property(QStringLiteral("name")).toString()),
        error.property(QStringLiteral("message")).toString());
}

} // namespace

void ScriptFunctionConstructorGuard::install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made)
{
    QScriptValue global = n_engine->globalObject();
    const QString name = QStringLiteral("Function");
    QScriptValue original = global.property(name);
    QScriptValue prototype = original.property(QStringLiteral("prototype"));
    if (!original.isFunction() || !prototype.isObject()) {
        return;
    }
    original.setProperty(QStringLiteral("apply"), prototype.property(QStringLiteral("apply")),
        QScriptValue::ReadOnly | QScriptValue::Undeletable | QScriptValue::SkipInEnumeration);
    QScriptValue data = n_engine->newObject();
    data.setProperty(THROUGH_SCRIPT, n_engine->evaluate(THROUGH_SCRIPT_TEXT));
    QScriptValue replacement
        = Replacement::replace<makeFunction, makeFunctionWhilePending>(n_made, n_engine, global,
            name, 1, data, Replacement::Calls { Replacement::Nesting::Counted, true });
    if (!replacement.isFunction()) {
        return;
    }
    // After the name and length the toolkit gives every native function, which cannot be moved.
    replacement.setProperty(QStringLiteral("prototype"), prototype,
        QScriptValue::ReadOnly | QScriptValue::Undeletable | QScriptValue::SkipInEnumeration);
    Replacement::putAlsoInPlace(prototype, QStringLiteral("constructor"), replacement);
}
