// Tells what the program's own reads and writes of a run's values would call, running nothing.
#include "ScriptOwnTouch.h"

#include "ScriptBuiltins.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptEngineFunctions.h"
#include "ScriptRun.h"

#include <QScriptEngine>
#include <QSet>

namespace {

using Functions = ScriptEngineFunctions;

const QString LENGTH = QStringLiteral("length");
const QString TO_STRING = QStringLiteral("toString");
const QString VALUE_OF = QStringLiteral("valueOf");
const QString TO_ISO_STRING = QStringLiteral("toISOString");
const QString NAME = QStringLiteral("name");
const QString MESSAGE = QStringLiteral("message");

// How many names a look over an object's items reads between two looks at the run's bound.
constexpr int NAMES_BETWEEN_LOOKS = 1024;

// The engine calls a regular expression as a function.
bool isCallable(const QScriptValue &n_value)
{
    return n_value.isFunction() || n_value.isRegExp();
}

// A look at one object of one engine, running no script code: the functions noted there, and the
// engine's own functions that read without running script code.
class Look
{
public:
    // The engine's functions are noted right after its built-ins are kept: a look is on where
    // both are.
    explicit Look(const QScriptValue &n_object)
        : m_engine(n_object.isObject() ? n_object.engine() : nullptr)
        , m_functions(m_engine != nullptr ? Functions::of(m_engine) : nullptr)
        , m_builtins(m_functions != nullptr ? ScriptBuiltins::kept(m_engine) : nullptr)
    {
    }

    bool isOn() const { return m_builtins != nullptr; }
    const Functions &functions() const { return *m_functions; }

    QScriptValue getter(const QScriptValue &n_object, const QString &n_name) const
    {
        return ScriptBuiltins::call(
            m_builtins->lookupGetter, n_object, QScriptValueList() << n_name);
    }
    QScriptValue setter(const QScriptValue &n_object, const QString &n_name) const
    {
        return ScriptBuiltins::call(
            m_builtins->lookupSetter, n_object, QScriptValueList() << n_name);
    }

    // What reading n_name of n_object calls: its getter, or else the value found, read without
    // running a getter.
    QScriptValue hook(const QScriptValue &n_object, const QString &n_name) const
    {
        const QScriptValue found = getter(n_object, n_name);
        return isCallable(found) ? found : m_builtins->quietProperty(n_object, n_name);
    }

    // Whether n_function, called on n_object through n_name (the name of its getter or setter, or
    // a toString or valueOf; n_given where it is called with a value), calls itself without end:
    // it reads n_name, or one of the names it reads holds a function that does, through that
    // name (depth: how many such steps are looked through).
    bool loops(const QScriptValue &n_function, const QScriptValue &n_object,
        const QString &n_name, bool n_given, int n_depth = 2) const
    {
        const int reads = m_functions->readsOf(n_function);
        if (reads == Functions::ReadsNothing) {
            return false;
        }
        if ((reads & Functions::ReadsWhatItIsGiven) && n_given) {
            return true;
        }
        const QStringList names = namesRead(reads, n_object);
        const bool readsItems = reads & Functions::ReadsLengthAndItems;
        if (names.contains(n_name) || (readsItems && ScriptDefinedIndexes::isIndexName(n_name))) {
            return true;
        }
        if (n_depth == 0) {
            return false;
        }
        for (const QString &name : names) {
            if (loops(hook(n_object, name), n_object, name, false, n_depth - 1)) {
                return true;
            }
        }
        return readsItems && itemLoops(n_object, n_depth - 1);
    }

private:
    // The names a function that reads as n_reads does reads of n_object; its items aside.
    static QStringList namesRead(int n_reads, const QScriptValue &n_object)
    {
        QStringList names;
        if (n_reads & Functions::ReadsLengthAndItems) {
            names.append(LENGTH);
        }
        if ((n_reads & (Functions::MakesItAText | Functions::ReadsItsIsoText))
            || ((n_reads & Functions::RunsAnExpression) && n_object.isRegExp())) {
            names.append({ TO_STRING, VALUE_OF });
        }
        if (n_reads & Functions::ReadsItsIsoText) {
            names.append(TO_ISO_STRING);
        }
        if (n_reads & Functions::ReadsNameAndMessage) {
            names.append({ NAME, MESSAGE });
        }
        return names;
    }

    // Whether an item of n_object, its own or a prototype's, has a getter or setter that calls
    // itself through it. An item can hold one only where a script defined a property named by an
    // index, or set a setter there: the items are looked at there alone.
    bool itemLoops(const QScriptValue &n_object, int n_depth) const
    {
        if (!ScriptDefinedIndexes::mayHold(m_engine)) {
            return false;
        }
        QSet<qint64> seen;
        for (QScriptValue holder = n_object;
             holder.isObject() && !seen.contains(holder.objectId()); holder = holder.prototype()) {
            seen.insert(holder.objectId());
            const QScriptValue names = ScriptBuiltins::call(
                m_builtins->ownPropertyNames, QScriptValue(), QScriptValueList() << holder);
            const quint32 count = names.property(LENGTH).toUInt32();
            for (quint32 i = 0; i < count; ++i) {
                if (i % NAMES_BETWEEN_LOOKS == 0 && ScriptRun::isInnermostOver()) {
                    return true;
                }
                const QString name = names.property(i).toString();
                if (ScriptDefinedIndexes::isIndexName(name)
                    && (loops(getter(n_object, name), n_object, name, false, n_depth)
                        || loops(setter(n_object, name), n_object, name, true, n_depth))) {
                    return true;
                }
            }
        }
        return false;
    }

    QScriptEngine *m_engine;
    const Functions *m_functions;
    const ScriptBuiltins *m_builtins;
};

} // namespace

QScriptValue ScriptOwnTouch::refusedGetter(const QScriptValue &n_object, const QString &n_name)
{
    const Look look(n_object);
    if (!look.isOn()) {
        return QScriptValue();
    }
    const QScriptValue getter = look.getter(n_object, n_name);
    return isCallable(getter) && look.loops(getter, n_object, n_name, false) ? getter
                                                                               : QScriptValue();
}

QScriptValue ScriptOwnTouch::refusedSetter(
    const QScriptValue &n_object, const QString &n_name, const QScriptValue &n_value)
{
    const Look look(n_object);
    if (!look.isOn()) {
        return QScriptValue();
    }
    const QScriptValue setter = look.setter(n_object, n_name);
    if (!isCallable(setter)) {
        return QScriptValue();
    }
    // One of the engine's functions given an object may make it a text or a number.
    const bool loops = look.loops(setter, n_object, n_name, true)
        || (n_value.isObject() && look.functions().isEngines(setter)
            && (look.loops(look.hook(n_value, TO_STRING), n_value, TO_STRING, false)
                || look.loops(look.hook(n_value, VALUE_OF), n_value, VALUE_OF, false)));
    return loops ? setter : QScriptValue();
}

bool ScriptOwnTouch::isRefusedHook(
    const QScriptValue &n_object, const QString &n_hook, const QScriptValue &n_function)
{
    const Look look(n_object);
    return look.isOn() && look.loops(n_function, n_object, n_hook, false);
}

QString ScriptOwnTouch::refusal(const QString &n_place, const QScriptValue &n_function)
{
    return QStringLiteral("%1 is %2, which the program does not run on a run's values")
        .arg(n_place, ScriptEngineFunctions::describe(n_function));
}
