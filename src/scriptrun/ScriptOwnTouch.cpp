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
    explicit Look(const QScriptValue &n_object)
        : m_engine(n_object.isObject() ? n_object.engine() : nullptr)
        , m_functions(m_engine != nullptr ? Functions::of(m_engine) : nullptr)
    {
        if (m_functions != nullptr) {
            m_builtins = ScriptBuiltins::original(m_engine);
        }
    }

    bool isOn() const { return m_functions != nullptr; }
    const Functions &functions() const { return *m_functions; }

    QScriptValue getter(const QScriptValue &n_object, const QString &n_name) const
    {
        return ScriptBuiltins::call(
            m_builtins.lookupGetter, n_object, QScriptValueList() << n_name);
    }
    QScriptValue setter(const QScriptValue &n_object, const QString &n_name) const
    {
        return ScriptBuiltins::call(
            m_builtins.lookupSetter, n_object, QScriptValueList() << n_name);
    }

    // Whether n_function, called on n_object through n_name (the name of its getter or setter, or
    // a toString or valueOf), calls itself without end.
    bool loops(const QScriptValue &n_function, const QScriptValue &n_object,
        const QString &n_name, bool n_given) const
    {
        const int reads = m_functions->readsOf(n_function);
        return ((reads & Functions::ReadsLengthAndItems) && itemsLoop(n_object, n_name))
            || ((reads & Functions::MakesItAText)
                && (n_name == TO_STRING || n_name == VALUE_OF || textLoops(n_object)))
            || ((reads & Functions::ReadsItsIsoText)
                && (n_name == TO_ISO_STRING
                    || (m_functions->readsOf(hook(n_object, TO_ISO_STRING))
                        & Functions::ReadsItsIsoText)))
            || ((reads & Functions::RunsAnExpression) && n_object.isRegExp()
                && (n_name == TO_STRING || n_name == VALUE_OF || textLoops(n_object)))
            || ((reads & Functions::ReadsWhatItIsGiven) && n_given);
    }

    // Whether making n_object a text or a number reads first, as its toString or valueOf or their
    // getter, one of the engine's functions that makes it a text again.
    bool textLoops(const QScriptValue &n_object) const
    {
        for (const QString &name : { TO_STRING, VALUE_OF }) {
            const int reads = m_functions->readsOf(hook(n_object, name));
            if ((reads & Functions::MakesItAText)
                || ((reads & Functions::RunsAnExpression) && n_object.isRegExp())) {
                return true;
            }
        }
        return false;
    }

private:
    // What reading n_name of n_object calls: its getter, or else the value found, read without
    // running a getter.
    QScriptValue hook(const QScriptValue &n_object, const QString &n_name) const
    {
        const QScriptValue found = getter(n_object, n_name);
        return isCallable(found) ? found : m_builtins.quietProperty(n_object, n_name);
    }

    // Whether one of the engine's functions that reads an object's length and items, called on
    // n_object through n_name, reads n_name, or an accessor under the length or an item, its own
    // or a prototype's, that is such a function. An item can hold one only where a script defined
    // a property named by an index, or set its setter: the items are looked at there alone.
    bool itemsLoop(const QScriptValue &n_object, const QString &n_name) const
    {
        if (n_name == LENGTH || ScriptDefinedIndexes::isIndexName(n_name) || readsItems(n_object, LENGTH)) {
            return true;
        }
        if (!ScriptDefinedIndexes::mayHold(m_engine)) {
            return false;
        }
        QSet<qint64> seen;
        for (QScriptValue holder = n_object;
             holder.isObject() && !seen.contains(holder.objectId()); holder = holder.prototype()) {
            seen.insert(holder.objectId());
            const QScriptValue names = ScriptBuiltins::call(
                m_builtins.ownPropertyNames, QScriptValue(), QScriptValueList() << holder);
            const quint32 count = names.property(LENGTH).toUInt32();
            for (quint32 i = 0; i < count; ++i) {
                if (i % NAMES_BETWEEN_LOOKS == 0 && ScriptRun::isInnermostOver()) {
                    return true;
                }
                const QString name = names.property(i).toString();
                if (ScriptDefinedIndexes::isIndexName(name) && readsItems(holder, name)) {
                    return true;
                }
            }
        }
        return false;
    }

    bool readsItems(const QScriptValue &n_object, const QString &n_name) const
    {
        return ((m_functions->readsOf(getter(n_object, n_name))
                    | m_functions->readsOf(setter(n_object, n_name)))
                   & Functions::ReadsLengthAndItems)
            != 0;
    }

    QScriptEngine *m_engine;
    const Functions *m_functions;
    ScriptBuiltins m_builtins;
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
    const bool loops = look.loops(setter, n_object, n_name, true)
        || (n_value.isObject() && look.functions().isEngines(setter) && look.textLoops(n_value));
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
