#include "ScriptBuiltinReplacement.h"

#include "ScriptRun.h"
#include "ScriptValueText.h"

#include <QScriptContext>

#include <algorithm>
#include <vector>

const QString ScriptBuiltinReplacement::ORIGINAL = QStringLiteral("original");

namespace {

// The name under which the data of every function made by newFunction marks it as guarded.
const QString GUARDED = QStringLiteral("guarded");

void (*g_callProbe)() = nullptr;

// The contexts of the guarded functions running on this thread, outermost first.
thread_local std::vector<QScriptContext *> t_running;

// A function's data is out of the script's reach; only the data's own properties are read,
// so that no getter a script put on Object.prototype runs.
bool dataHas(const QScriptValue &n_function, const QString &n_name)
{
    if (!n_function.isFunction()) {
        return false;
    }
    const QScriptValue data = n_function.data();
    return data.isObject() && data.property(n_name, QScriptValue::ResolveLocal).isValid();
}

// A call of a guarded function, while it runs. It has a frame of its own when its callee is a
// guarded function and no guarded function still running was given the same context.
class Call
{
public:
    explicit Call(QScriptContext *n_context)
        : m_own(dataHas(n_context->callee(), GUARDED)
            && std::find(t_running.cbegin(), t_running.cend(), n_context) == t_running.cend())
    {
        if (m_own) {
            t_running.push_back(n_context);
        }
    }
    ~Call()
    {
        if (m_own) {
            t_running.pop_back();
        }
    }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    bool hasOwnFrame() const { return m_own; }

private:
    bool m_own;
};

// Fails the run in progress on n_engine for n_failure; without one, the script code the engine
// runs is stopped all the same.
void failRunOn(QScriptEngine *n_engine, ScriptRunStop::Reason n_failure) noexcept
{
    if (ScriptRun *run = ScriptRun::inProgressOn(n_engine)) {
        run->stopFor(n_failure);
    } else {
        ScriptRun::abortEvaluation(n_engine);
    }
}

} // namespace

QScriptValue ScriptBuiltinReplacement::runGuarded(QScriptContext *n_context,
    QScriptEngine *n_engine, QScriptEngine::FunctionSignature n_work) noexcept
{
    QScriptValue result;
    ScriptRun::guarded(
        [&]() {
            const Call call(n_context);
            if (!call.hasOwnFrame()) {
                result
                    = n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
                return;
            }
            if (g_callProbe != nullptr) {
                g_callProbe();
            }
            result = n_work(n_context, n_engine);
        },
        [&](ScriptRunStop::Reason n_failure) {
            result = QScriptValue();
            failRunOn(n_engine, n_failure);
        });
    return result;
}

QScriptValue ScriptBuiltinReplacement::guardedFunction(QScriptEngine *n_engine,
    QScriptEngine::FunctionSignature n_guarded, int n_length, QScriptValue n_data)
{
    QScriptValue data = n_data.isObject() ? n_data : n_engine->newObject();
    data.setProperty(GUARDED, true);
    QScriptValue function = n_engine->newFunction(n_guarded, n_length);
    function.setData(data);
    return function;
}

void ScriptBuiltinReplacement::putInPlace(
    QScriptValue n_holder, const QString &n_name, QScriptValue n_replacement)
{
    const QScriptValue original = n_holder.property(n_name);
    if (!original.isFunction()) {
        return;
    }
    n_replacement.data().setProperty(ORIGINAL, original);
    // The engine makes a native function nameless; its name is read-only, so it is defined
    // anew with the flags the engine gives it.
    const QString name = QStringLiteral("name");
    n_replacement.setProperty(name, n_name, n_replacement.propertyFlags(name));
    n_holder.setProperty(n_name, n_replacement, n_holder.propertyFlags(n_name));
}

void ScriptBuiltinReplacement::setCallProbe(void (*n_probe)())
{
    g_callProbe = n_probe;
}

bool ScriptBuiltinReplacement::isReplacement(const QScriptValue &n_function)
{
    return dataHas(n_function, ORIGINAL);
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
