// Makes the program's native functions and replacements on an engine, and guards their calls.
#include "ScriptBuiltinReplacement.h"

#include "ScriptEngineAgent.h"
#include "ScriptPendingThrow.h"
#include "ScriptRun.h"
#include "ScriptStackRoom.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptContextInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

ScriptMadeFunctions::Made madeOf(const QScriptValue &n_function)
{
    if (!n_function.isFunction()) {
        return ScriptMadeFunctions::Made();
    }
    const ScriptEngineAgent *watch = ScriptEngineAgent::of(n_function.engine());
    return watch != nullptr ? watch->madeFunctions().find(n_function) : ScriptMadeFunctions::Made();
}

void (*g_callProbe)() = nullptr;

// The contexts of the guarded functions running on this thread, outermost first, and how many of
// them count towards MOST_NESTED.
thread_local std::vector<QScriptContext *> t_running;
thread_local std::size_t t_counted = 0;

// How many guarded calls may run nested in one another on a thread. One of the engine's own
// functions calls another without a look at its stack (a getter, a setter, an item's text, a
// comparator or a toString hook that is itself a built-in function), so the program's functions
// can call one another for ever without a frame of the script's between them, where the C stack
// alone bounds them: each takes a kilobyte and a half of it, several with the sanitizers. The
// engine lets script code be called from its native functions 256 deep, and joins arrays 256 deep:
// this allows every such level two calls of the program's, and stays far inside the stack.
constexpr std::size_t MOST_NESTED = 512;

// A call of a guarded function, while it runs. It has a frame of its own when its callee is a
// function made for its work, no guarded function still running was given the same context, the
// thread's stack has room, and, for a function whose nesting is counted, fewer than MOST_NESTED
// such calls run around it.
class Call
{
public:
    Call(QScriptContext *n_context, ScriptBuiltinReplacement::Work n_work)
        : m_made(madeOf(n_context->callee()))
        , m_counted(m_made.calls.nesting == ScriptMadeFunctions::Nesting::Counted)
        , m_own(m_made.work == n_work && (!m_counted || t_counted < MOST_NESTED)
              && std::find(t_running.cbegin(), t_running.cend(), n_context) == t_running.cend()
              && !ScriptStackRoom::isShort())
    {
        if (m_own) {
            t_running.push_back(n_context);
            t_counted += m_counted ? 1 : 0;
        }
    }
    ~Call()
    {
        if (m_own) {
            t_running.pop_back();
            t_counted -= m_counted ? 1 : 0;
        }
    }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    bool hasOwnFrame() const { return m_own; }
    bool worksWithNew() const { return m_made.calls.withNew; }
    const QScriptValue &data() const { return m_made.data; }
    // What the call does while the engine holds a throw pending; null where that is its work.
    ScriptBuiltinReplacement::PendingWork whilePending() const { return m_made.whilePending; }

private:
    const ScriptMadeFunctions::Made m_made;
    const bool m_counted;
    const bool m_own;
};

// The names by which the engine places an error it raises, and which it gives the error thrown
// out of a native function only where the error holds none of them, as its own or a prototype's.
const char *const PLACE_NAMES[] = { "lineNumber", "sourceId", "fileName", "expressionBeginOffset",
    "expressionCaretOffset", "expressionEndOffset" };

// Whether n_error or one of its prototypes holds one of PLACE_NAMES; no script code runs. The
// prototypes are read as the toolkit tells them, which closes a circle where Object.prototype
// inherits the global object: each is looked at once. The walk ends with the run.
bool holdsAPlaceName(const QScriptValue &n_error)
{
    QSet<qint64> seen;
    for (QScriptValue holder = n_error; holder.isObject() && !seen.contains(holder.objectId());
         holder = holder.prototype()) {
        seen.insert(holder.objectId());
        if (ScriptBuiltinReplacement::stopsRunIfOver(holder.engine())) {
            return false;
        }
        for (const char *name : PLACE_NAMES) {
            const QString placeName = QLatin1String(name);
            // A property without flags is a plain value, read without running a getter.
            if (holder.propertyFlags(placeName, QScriptValue::ResolveLocal) != 0
                || holder.property(placeName, QScriptValue::ResolveLocal).isValid()) {
                return true;
            }
        }
    }
    return false;
}

// The engine's own error for new on one of its functions that makes no object; the expression
// the engine names there is given by the function's name. The engine's own error holds the script
// and file of the new (no file for code made by eval) as names of its own that no script writes
// or deletes; the engine gives them to this one only where no prototype holds a name of its
// places, and they are given here where one does. The line of the new is not told to a native
// function called with new.
QScriptValue notAConstructor(QScriptContext *n_context)
{
    const QString name = n_context->callee()
                             .property(QStringLiteral("name"), QScriptValue::ResolveLocal)
                             .toString();
    QScriptValue error = n_context->throwError(QScriptContext::TypeError,
        QStringLiteral("Result of expression '%1' [function %1() {\n    [native code]\n}] is not "
                       "a constructor.")
            .arg(name));
    if (!holdsAPlaceName(error)) {
        return error;
    }
    const QScriptContextInfo at(n_context->parentContext());
    const QScriptValue::PropertyFlags flags = QScriptValue::ReadOnly | QScriptValue::Undeletable;
    error.setProperty(QStringLiteral("sourceId"), double(at.scriptId()), flags);
    if (!at.fileName().isNull()) {
        error.setProperty(QStringLiteral("fileName"), at.fileName(), flags);
    }
    return error;
}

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

// The own names of n_holder, in the order the engine lists them.
QStringList ownNamesOf(QScriptEngine *n_engine, const QScriptValue &n_holder)
{
    const QScriptValue names = n_engine->globalObject()
                                   .property(QStringLiteral("Object"))
                                   .property(QStringLiteral("getOwnPropertyNames"))
                                   .call(QScriptValue(), QScriptValueList() << n_holder);
    return names.isArray() ? names.toVariant().toStringList() : QStringList();
}

// Defines n_holder's own names n_names anew, in turn, each with its value and flags, undeletable
// where n_held names it: the engine lists a name defined last after the others, so they come to
// stand in the order of n_names after the names before them.
void defineAnew(
    QScriptValue &n_holder, const QStringList &n_names, const QStringList &n_held = QStringList())
{
    for (const QString &name : n_names) {
        const QScriptValue value = n_holder.property(name, QScriptValue::ResolveLocal);
        QScriptValue::PropertyFlags flags
            = n_holder.propertyFlags(name, QScriptValue::ResolveLocal);
        if (n_held.contains(name)) {
            flags |= QScriptValue::Undeletable;
        }
        n_holder.setProperty(name, QScriptValue());
        n_holder.setProperty(name, value, flags);
    }
}

} // namespace

QScriptValue ScriptBuiltinReplacement::runGuarded(
    QScriptContext *n_context, QScriptEngine *n_engine, Work n_work) noexcept
{
    QScriptValue result;
    ScriptRun::guarded(
        [&]() {
            // The engine may hold the value of a throw in flight, or a throw pending: the work
            // tells the throws of its own calls.
            ScriptPendingThrow pending(n_engine, ScriptPendingThrow::WorkThrows::AreTheOutcome);
            const Call call(n_context, n_work);
            if (!call.hasOwnFrame()) {
                result
                    = n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
                return;
            }
            if (n_context->isCalledAsConstructor() && !call.worksWithNew()) {
                result = notAConstructor(n_context);
                return;
            }
            if (g_callProbe != nullptr) {
                g_callProbe();
            }
            if (!pending.isThrowPending()) {
                result = n_work(n_context, n_engine, call.data());
                return;
            }
            // The work for that state runs no script code but through the engine's own
            // functions, called with the throw pending, as the engine's own function runs it
            // there; the refusal holds it to that until script code they run catches the throw.
            // An error it raises itself is the refusal of the engine's own function there.
            pending.refuseCallsWhilePending();
            result = call.whilePending() != nullptr
                ? call.whilePending()(n_context, n_engine, call.data(), pending)
                : n_work(n_context, n_engine, call.data());
            if (!pending.refusedACall()) {
                pending.takeThrowsPlace();
            }
        },
        [&](ScriptRunStop::Reason n_failure) {
            result = QScriptValue();
            failRunOn(n_engine, n_failure);
        });
    return result;
}

QScriptValue ScriptBuiltinReplacement::guardedFunction(ScriptMadeFunctions &n_made,
    QScriptEngine *n_engine, QScriptEngine::FunctionSignature n_guarded, Work n_work, int n_length,
    QScriptValue n_data, PendingWork n_whilePending, Calls n_calls)
{
    QScriptValue data = n_data.isObject() ? n_data : n_engine->newObject();
    // No getter a script puts on Object.prototype meets a read of the data.
    data.setPrototype(n_engine->nullValue());
    // Without a prototype object the engine gives the function no prototype member, as it gives
    // none to its own natives.
    QScriptValue function = n_engine->newFunction(n_guarded, QScriptValue(), n_length);
    n_made.add(function, n_work, data, n_whilePending, n_calls);
    return function;
}

QScriptValue ScriptBuiltinReplacement::markedFunction(QScriptEngine *n_engine,
    QScriptEngine::FunctionSignature n_guarded, const QScriptValue &n_mark, int n_length)
{
    QScriptValue function = n_engine->newFunction(n_guarded, QScriptValue(), n_length);
    function.setPrototype(n_mark);
    return function;
}

QScriptValue ScriptBuiltinReplacement::putInPlace(ScriptMadeFunctions &n_made,
    QScriptEngine *n_engine, QScriptValue n_holder, const QString &n_name,
    QScriptEngine::FunctionSignature n_guarded, Work n_work, int n_length, QScriptValue n_data,
    PendingWork n_whilePending, Calls n_calls)
{
    const QScriptValue original = n_holder.property(n_name);
    if (!original.isFunction()) {
        return QScriptValue();
    }
    QScriptValue data = n_data.isObject() ? n_data : n_engine->newObject();
    data.setProperty(ORIGINAL, original);
    QScriptValue replacement = guardedFunction(
        n_made, n_engine, n_guarded, n_work, n_length, data, n_whilePending, n_calls);
    // The engine makes a native function nameless; its name is read-only, so it is defined
    // anew with the flags the engine gives it.
    const QString name = QStringLiteral("name");
    replacement.setProperty(name, n_name, replacement.propertyFlags(name));
    putAlsoInPlace(n_holder, n_name, replacement);
    return replacement;
}

void ScriptBuiltinReplacement::putAlsoInPlace(
    QScriptValue n_holder, const QString &n_name, const QScriptValue &n_replacement)
{
    // An assignment writes the value where it stands, keeping the attributes the engine gave
    // the name and the place it lists it at. Given flags, the name would be defined anew instead,
    // last, and on the global object with every attribute dropped: the engine makes each name it
    // defines there enumerable, writable and deletable, whatever the flags say. No script has run
    // yet, so no setter meets the assignment, and no name the program replaces is read-only.
    n_holder.setProperty(n_name, n_replacement);
    Q_ASSERT(n_holder.property(n_name, QScriptValue::ResolveLocal).strictlyEquals(n_replacement));
}

void ScriptBuiltinReplacement::holdReplacements(QScriptEngine *n_engine, QScriptValue n_holder)
{
    QStringList held;
    for (const QString &name : ownNamesOf(n_engine, n_holder)) {
        if (isReplacement(n_holder.property(name, QScriptValue::ResolveLocal))) {
            held.append(name);
        }
    }
    holdNames(n_engine, n_holder, held);
}

void ScriptBuiltinReplacement::holdNames(
    QScriptEngine *n_engine, QScriptValue n_holder, const QStringList &n_names)
{
    const QStringList names = ownNamesOf(n_engine, n_holder);
    // An undeletable name stays where it stands when it is defined anew: the names from the first
    // one held on are defined anew together, so that each comes to stand where it stood.
    int first = 0;
    while (first < names.size() && !n_names.contains(names.at(first))) {
        ++first;
    }
    defineAnew(n_holder, names.mid(first), n_names);
}

void ScriptBuiltinReplacement::setCallProbe(void (*n_probe)())
{
    g_callProbe = n_probe;
}

QScriptValue ScriptBuiltinReplacement::dataOf(const QScriptValue &n_function)
{
    return madeOf(n_function).data;
}

bool ScriptBuiltinReplacement::isReplacement(const QScriptValue &n_function)
{
    const QScriptValue data = dataOf(n_function);
    return data.isObject() && data.property(ORIGINAL).isValid();
}

bool ScriptBuiltinReplacement::stopsRunIfOver(QScriptEngine *n_engine)
{
    ScriptRun *run = ScriptRun::inProgressOn(n_engine);
    if (run == nullptr || !run->isOver()) {
        return false;
    }
    run->stopFor(ScriptRunStop::Reason::AtBound);
    return true;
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
