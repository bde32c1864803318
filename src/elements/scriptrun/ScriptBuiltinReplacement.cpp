#include "ScriptBuiltinReplacement.h"

#include "ScriptValueText.h"

#include <QScriptContext>

#include <algorithm>
#include <vector>

const QString ScriptBuiltinReplacement::ORIGINAL = QStringLiteral("original");

namespace {

// The contexts of the replacements running on this thread, outermost first.
thread_local std::vector<QScriptContext *> t_running;

} // namespace

ScriptBuiltinReplacement::Call::Call(QScriptContext *n_context)
    : m_context(n_context)
    , m_own(isReplacement(n_context->callee())
          && std::find(t_running.cbegin(), t_running.cend(), n_context) == t_running.cend())
{
    if (m_own) {
        t_running.push_back(n_context);
    }
}

ScriptBuiltinReplacement::Call::~Call()
{
    if (m_own) {
        t_running.pop_back();
    }
}

QScriptValue ScriptBuiltinReplacement::Call::refused() const
{
    return m_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
}

void ScriptBuiltinReplacement::replace(QScriptEngine *n_engine, QScriptValue n_holder,
    const QString &n_name, QScriptEngine::FunctionSignature n_replacement, int n_length,
    QScriptValue n_data)
{
    const QScriptValue original = n_holder.property(n_name);
    if (!original.isFunction()) {
        return;
    }
    n_data.setProperty(ORIGINAL, original);
    QScriptValue replacement = n_engine->newFunction(n_replacement, n_length);
    replacement.setData(n_data);
    // The engine makes a native function nameless; its name is read-only, so it is defined
    // anew with the flags the engine gives it.
    const QString name = QStringLiteral("name");
    replacement.setProperty(name, n_name, replacement.propertyFlags(name));
    n_holder.setProperty(n_name, replacement, n_holder.propertyFlags(n_name));
}

bool ScriptBuiltinReplacement::isReplacement(const QScriptValue &n_function)
{
    // A function's data is out of the script's reach.
    return n_function.isFunction() && n_function.data().isObject()
        && n_function.data().property(ORIGINAL).isFunction();
}

QScriptValueList ScriptBuiltinReplacement::argumentsOf(QScriptContext *n_context)
{
    QScriptValueList arguments;
    for (int i = 0; i < n_context->argumentCount(); ++i) {
        arguments.append(n_context->argument(i));
    }
    return arguments;
}

QScriptValue ScriptBuiltinReplacement::thisOf(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue value = n_context->thisObject();
    if (value.isObject()) {
        return value;
    }
    const QScriptValue object = n_engine->toObject(value);
    return object.isValid() ? object : n_engine->globalObject();
}

bool ScriptBuiltinReplacement::threw(QScriptEngine *n_engine, const QScriptValue &n_result)
{
    return n_engine->hasUncaughtException()
        && n_engine->uncaughtException().strictlyEquals(n_result);
}

bool ScriptBuiltinReplacement::toText(
    QScriptEngine *n_engine, const QScriptValue &n_toString, QScriptValue *n_value)
{
    if (!n_value->isObject()) {
        return true;
    }
    *n_value = QScriptValue(n_toString).call(QScriptValue(), QScriptValueList() << *n_value);
    return !threw(n_engine, *n_value);
}
