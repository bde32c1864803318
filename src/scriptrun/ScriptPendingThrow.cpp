// Sets aside what an engine holds of a throw while the program's own work runs, and holds a
// throw pending again afterwards.
#include "ScriptPendingThrow.h"

#include "ScriptBuiltins.h"
#include "ScriptEngineAgent.h"
#include "ScriptEngineChild.h"

#include <QScriptContext>
#include <QScriptEngine>

#include <utility>

namespace {

// A call of one of the engine's functions with a throw pending: the value thrown, and the first
// argument the function is given.
struct PendingCall
{
    QScriptValue thrown;
    QScriptValue argument;
};

// The call being set up on this thread, taken by the first read of the walked object's item.
thread_local const PendingCall *t_setUp = nullptr;

// The getter of the walked object's one item: throws the value of the call set up, and gives its
// argument, which the engine's map then hands the function it calls with that throw pending.
QScriptValue throwSetUp(QScriptContext *n_context, QScriptEngine *)
{
    const PendingCall *call = std::exchange(t_setUp, nullptr);
    if (call == nullptr) {
        return QScriptValue();
    }
    n_context->throwValue(call->thrown);
    return call->argument;
}

// What the calls with a throw pending need of one engine, a child of it so that it goes with it:
// the object the engine's own map walks, an item whose getter throws. The engine's map calls its
// callback once more after a getter of an item threw, while it holds that throw pending, as it
// calls a script's callback there, with the value the getter returned: a native getter such as
// this one returns one as it throws, where a getter of the script's that throws gives null. The
// object is the program's alone.
class PendingCalls : public QObject
{
public:
    explicit PendingCalls(QScriptEngine *n_engine)
        : QObject(n_engine)
        , walked(n_engine->newObject())
    {
        walked.setPrototype(n_engine->nullValue());
        walked.setProperty(QStringLiteral("length"), 1);
        walked.setProperty(
            QStringLiteral("0"), n_engine->newFunction(throwSetUp), QScriptValue::PropertyGetter);
    }

    static PendingCalls *of(QScriptEngine *n_engine)
    {
        if (PendingCalls *calls = ScriptEngineChild::find<PendingCalls>(n_engine)) {
            return calls;
        }
        // The engine deletes its children with itself.
        return new PendingCalls(n_engine);
    }

    QScriptValue walked;
};

} // namespace

ScriptPendingThrow::ScriptPendingThrow(QScriptEngine *n_engine, WorkThrows n_workThrows)
    : m_engine(n_engine)
    , m_workThrows(n_workThrows)
    , m_pending(n_engine->currentContext()->state() == QScriptContext::ExceptionState)
{
    if (!n_engine->hasUncaughtException()) {
        return;
    }
    if (m_pending) {
        m_thrown = n_engine->uncaughtException();
    }
    n_engine->clearExceptions();
}

ScriptPendingThrow::ScriptPendingThrow(QScriptEngine *n_engine)
    : m_engine(n_engine)
    , m_workThrows(WorkThrows::AreTheOutcome)
    , m_pending(true)
    , m_thrown(n_engine->uncaughtException())
{
    Q_ASSERT(n_engine->hasUncaughtException());
    n_engine->clearExceptions();
    refuseCallsWhilePending();
}

ScriptPendingThrow::~ScriptPendingThrow()
{
    m_refusal.reset();
    if (m_workThrows == WorkThrows::AreTheOutcome
        && (!m_pending || (m_workThrowStands && m_engine->hasUncaughtException()))) {
        return;
    }
    m_engine->clearExceptions();
    if (m_pending) {
        m_engine->currentContext()->throwValue(m_thrown);
    }
}

void ScriptPendingThrow::refuseCallsWhilePending()
{
    Q_ASSERT(m_pending && !m_refusal.has_value());
    m_refusal.emplace(m_engine);
}

QScriptValue ScriptPendingThrow::callWithThrowPending(
    const QScriptValue &n_function, const QScriptValue &n_this, const QScriptValue &n_argument)
{
    Q_ASSERT(m_pending && n_function.isFunction() && n_this.isObject());
    const QScriptValue map = ScriptBuiltins::original(m_engine).map;
    const PendingCall call { m_thrown, n_argument };
    t_setUp = &call;
    QScriptValue mapped;
    {
        // The script code the function calls runs as the engine runs it there.
        const ScriptEngineAgent::CallsAllowed allowed(m_engine);
        mapped = QScriptValue(map).call(
            PendingCalls::of(m_engine)->walked, QScriptValueList() << n_function << n_this);
    }
    t_setUp = nullptr;
    if (m_engine->currentContext()->state() == QScriptContext::ExceptionState) {
        m_thrown = m_engine->uncaughtException();
        m_engine->clearExceptions();
        return QScriptValue();
    }
    // Caught: the engine goes on as if no throw had been pending, and so does the work, whose
    // calls of script functions are no longer refused. A value in flight that a watched engine may
    // still record is no throw pending.
    m_engine->clearExceptions();
    m_pending = false;
    m_refusal.reset();
    return mapped.property(0);
}
