// Keeps an engine's built-ins as they were before any script ran, and reads script values by them.
#include "ScriptBuiltins.h"

#include "ScriptEngineChild.h"

#include <QScriptEngine>
#include <QSet>

namespace {

// The originals of one engine, a child of it, so that they go when the engine goes.
class KeptBuiltins : public QObject
{
public:
    KeptBuiltins(QScriptEngine *n_engine, const ScriptBuiltins &n_builtins)
        : QObject(n_engine)
        , builtins(n_builtins)
    {
    }

    const ScriptBuiltins builtins;
};

// Script code finds the engine's own global object as this, where the program is handed only
// the engine's stand-in.
const QString OWN_GLOBAL_HELD = QStringLiteral("[this]");

const KeptBuiltins *keptOf(const QScriptEngine *n_engine)
{
    return ScriptEngineChild::find<const KeptBuiltins>(n_engine);
}

} // namespace

ScriptBuiltins ScriptBuiltins::current(QScriptEngine *n_engine)
{
    const QScriptValue global = n_engine->globalObject();
    const QScriptValue object = global.property(QStringLiteral("Object"));
    const QScriptValue objectPrototype = object.property(QStringLiteral("prototype"));
    const QString toString = QStringLiteral("toString");
    ScriptBuiltins builtins;
    builtins.arrayToString = n_engine->newArray().prototype().property(toString);
    builtins.errorToString = global.property(QStringLiteral("Error"))
                                 .property(QStringLiteral("prototype"))
                                 .property(toString);
    builtins.substring = n_engine->toObject(QScriptValue(n_engine, QString()))
                             .prototype()
                             .property(QStringLiteral("substring"));
    builtins.rangeError = global.property(QStringLiteral("RangeError"));
    builtins.typeError = global.property(QStringLiteral("TypeError"));
    builtins.objectToString = objectPrototype.property(toString);
    builtins.ownPropertyNames = object.property(QStringLiteral("getOwnPropertyNames"));
    builtins.lookupGetter = objectPrototype.property(QStringLiteral("__lookupGetter__"));
    builtins.lookupSetter = objectPrototype.property(QStringLiteral("__lookupSetter__"));
    builtins.ownPropertyDescriptor = object.property(QStringLiteral("getOwnPropertyDescriptor"));
    builtins.map = n_engine->newArray().prototype().property(QStringLiteral("map"));
    return builtins;
}

ScriptBuiltins ScriptBuiltins::original(QScriptEngine *n_engine)
{
    if (const KeptBuiltins *kept = keptOf(n_engine)) {
        return kept->builtins;
    }
    return current(n_engine);
}

const ScriptBuiltins *ScriptBuiltins::kept(const QScriptEngine *n_engine)
{
    const KeptBuiltins *kept = keptOf(n_engine);
    return kept != nullptr ? &kept->builtins : nullptr;
}

void ScriptBuiltins::keepOriginals(QScriptEngine *n_engine)
{
    if (keptOf(n_engine) != nullptr) {
        return;
    }
    ScriptBuiltins kept = current(n_engine);
    const QScriptValue global = n_engine->globalObject();
    kept.prototypeOf
        = global.property(QStringLiteral("Object")).property(QStringLiteral("getPrototypeOf"));
    kept.apply = global.property(QStringLiteral("Function"))
                     .property(QStringLiteral("prototype"))
                     .property(QStringLiteral("apply"));
    kept.ownGlobalHeld = n_engine->evaluate(OWN_GLOBAL_HELD);
    kept.slice = n_engine->newArray().prototype().property(QStringLiteral("slice"));
    // The engine deletes its children with itself.
    new KeptBuiltins(n_engine, kept);
}

bool ScriptBuiltins::isOfClass(const QScriptValue &n_object, QLatin1String n_className) const
{
    // "[object " + class name + "]"
    const QLatin1String opening("[object ");
    const QString tag = call(objectToString, n_object).toString();
    return tag.size() == opening.size() + n_className.size() + 1 && tag.startsWith(opening)
        && tag.midRef(opening.size(), n_className.size()) == n_className
        && tag.endsWith(QLatin1Char(']'));
}

bool ScriptBuiltins::hasSetter(const QScriptValue &n_object, const QString &n_name) const
{
    return n_object.isObject()
        && call(lookupSetter, n_object, QScriptValueList() << n_name).isFunction();
}

bool ScriptBuiltins::hasAccessor(const QScriptValue &n_object, const QString &n_name) const
{
    return hasSetter(n_object, n_name)
        || (n_object.isObject()
            && call(lookupGetter, n_object, QScriptValueList() << n_name).isFunction());
}

QScriptValue ScriptBuiltins::globalPrototype() const
{
    if (!apply.isFunction() || !ownGlobalHeld.isArray()) {
        return QScriptValue();
    }
    // A call of one of the engine's own functions from native code takes no room on the engine's
    // stack, so the prototype is told also on a stack a recursion has filled; and apply hands
    // getPrototypeOf the global object the array holds, not the engine's stand-in for it. Neither
    // reads __proto__, so no accessor a script put under that name runs.
    const QScriptValue prototype = QScriptValue(apply).call(
        prototypeOf, QScriptValueList() << QScriptValue(QScriptValue::NullValue) << ownGlobalHeld);
    return prototype.isObject() || prototype.isNull() ? prototype : QScriptValue();
}

QScriptValue ScriptBuiltins::callOnObject(QScriptValue n_builtin, const QScriptValue &n_this,
    const QScriptValueList &n_arguments) const
{
    const QScriptValue object = n_arguments.value(0);
    if (!object.isObject() || !object.strictlyEquals(object.engine()->globalObject())
        || !apply.isFunction() || !slice.isFunction() || !ownGlobalHeld.isArray()) {
        return n_builtin.call(n_this, n_arguments);
    }
    // A copy of the array made by script code holds the global object itself; the arguments after
    // it are written to its items, which no setter meets. The engine's own calls of one another
    // take no room on its stack.
    QScriptValue arguments = call(slice, ownGlobalHeld);
    for (int i = 1; i < n_arguments.size(); ++i) {
        arguments.setProperty(quint32(i), n_arguments.at(i));
    }
    return QScriptValue(apply).call(n_builtin, QScriptValueList() << n_this << arguments);
}

bool ScriptBuiltins::defineGlobalValue(
    QScriptValue &n_global, const QString &n_name, const QScriptValue &n_value) const
{
    // Object.defineProperty assigns too on the global object, so the prototypes are taken off
    // for the time of the assignment. Setting __proto__ sets the prototype, whatever a script put
    // under that name.
    const QString protoName = QStringLiteral("__proto__");
    const QScriptValue prototype = globalPrototype();
    if (!prototype.isObject() && !prototype.isNull()) {
        return false;
    }
    n_global.setProperty(protoName, n_global.engine()->nullValue());
    n_global.setProperty(n_name, n_value);
    n_global.setProperty(protoName, prototype);
    return true;
}

QScriptValue ScriptBuiltins::quietProperty(
    const QScriptValue &n_object, const QString &n_name) const
{
    if (!n_object.isObject()) {
        return QScriptValue();
    }
    if (!call(lookupGetter, n_object, QScriptValueList() << n_name).isUndefined()) {
        return QScriptValue();
    }
    const QScriptValue value = n_object.property(n_name);
    return value.isValid() ? value : QScriptValue(QScriptValue::UndefinedValue);
}

QScriptValue ScriptBuiltins::readWhilePending(
    const QScriptValue &n_object, const QString &n_name, const QScriptValue &n_thrown) const
{
    // The toolkit reads an object's prototypes as the engine holds them, but for the global
    // object, which it hands over as a stand-in whose prototypes may lead back to an object
    // already passed: each is looked at once.
    QSet<qint64> seen;
    for (QScriptValue holder = n_object; holder.isObject() && !seen.contains(holder.objectId());
         holder = holder.prototype()) {
        seen.insert(holder.objectId());
        const QScriptValue own
            = call(ownPropertyDescriptor, QScriptValue(), QScriptValueList() << holder << n_name);
        if (!own.isObject()) {
            continue;
        }
        // The descriptor is a new object of the engine's: its own names alone are read.
        const QScriptValue value
            = own.property(QStringLiteral("value"), QScriptValue::ResolveLocal);
        if (value.isValid() && !isAccessorRecord(value)) {
            return value;
        }
        const QScriptValue getter = value.isValid()
            ? call(lookupGetter, holder, QScriptValueList() << n_name)
            : own.property(QStringLiteral("get"), QScriptValue::ResolveLocal);
        return getter.isFunction() ? n_thrown : QScriptValue(QScriptValue::UndefinedValue);
    }
    return QScriptValue(QScriptValue::UndefinedValue);
}

bool ScriptBuiltins::isAccessorRecord(const QScriptValue &n_value)
{
    return n_value.isValid() && !n_value.isUndefined() && !n_value.isNull() && !n_value.isBool()
        && !n_value.isNumber() && !n_value.isString() && !n_value.isObject();
}

QScriptValue ScriptBuiltins::call(
    QScriptValue n_builtin, const QScriptValue &n_this, const QScriptValueList &n_arguments)
{
    return n_builtin.call(n_this, n_arguments);
}
