// Keeps an engine's built-ins as they were before any script ran, and reads script values by them.
#include "ScriptBuiltins.h"

#include <QScriptContext>
#include <QScriptEngine>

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

// Takes the engine's own global object where script code finds it, as this, before any script
// has run: the engine hands the program only its stand-in.
const QString GLOBAL_PROTOTYPE_READER_MAKER
    = QStringLiteral("(function (getPrototypeOf) {\n"
                     "    var global = this;\n"
                     "    return function () { return getPrototypeOf(global); };\n"
                     "})");

const KeptBuiltins *keptOf(const QScriptEngine *n_engine)
{
    for (const QObject *child : n_engine->children()) {
        if (const auto *kept = dynamic_cast<const KeptBuiltins *>(child)) {
            return kept;
        }
    }
    return nullptr;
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
    return builtins;
}

ScriptBuiltins ScriptBuiltins::original(QScriptEngine *n_engine)
{
    if (const KeptBuiltins *kept = keptOf(n_engine)) {
        return kept->builtins;
    }
    return current(n_engine);
}

void ScriptBuiltins::keepOriginals(QScriptEngine *n_engine)
{
    if (keptOf(n_engine) != nullptr) {
        return;
    }
    ScriptBuiltins kept = current(n_engine);
    kept.globalPrototypeReader
        = n_engine->evaluate(GLOBAL_PROTOTYPE_READER_MAKER)
              .call(QScriptValue(),
                  QScriptValueList() << n_engine->globalObject()
                                            .property(QStringLiteral("Object"))
                                            .property(QStringLiteral("getPrototypeOf")));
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

QScriptValue ScriptBuiltins::globalPrototypeOf(const QScriptValue &n_global) const
{
    const QString protoName = QStringLiteral("__proto__");
    // The name reads as the prototype unless the global object has an accessor of its own under
    // it, whatever its prototypes hold there; told without a call, for which a full stack may
    // have no room.
    const QScriptValue::PropertyFlags accessor
        = QScriptValue::PropertyGetter | QScriptValue::PropertySetter;
    if (!(n_global.propertyFlags(protoName, QScriptValue::ResolveLocal) & accessor)) {
        const QScriptValue read = n_global.property(protoName, QScriptValue::ResolveLocal);
        if (read.isObject() || read.isNull()) {
            return read;
        }
    }
    if (!globalPrototypeReader.isFunction()) {
        return QScriptValue();
    }
    QScriptEngine *engine = n_global.engine();
    const bool pending = engine->hasUncaughtException();
    const QScriptValue exception = engine->uncaughtException();
    const QScriptValue asked = QScriptValue(globalPrototypeReader).call();
    if (engine->hasUncaughtException()
        && !(pending && engine->uncaughtException().strictlyEquals(exception))) {
        // What the reader raised (no room left on the stack) replaces no error of the script's.
        engine->clearExceptions();
        if (pending) {
            engine->currentContext()->throwValue(exception);
        }
        return QScriptValue();
    }
    return asked.isObject() || asked.isNull() ? asked : QScriptValue();
}

bool ScriptBuiltins::defineGlobalValue(
    QScriptValue &n_global, const QString &n_name, const QScriptValue &n_value) const
{
    // Object.defineProperty assigns too on the global object, so the prototypes are taken off
    // for the time of the assignment. Setting __proto__ sets the prototype, whatever a script put
    // under that name.
    const QString protoName = QStringLiteral("__proto__");
    const QScriptValue prototype = globalPrototypeOf(n_global);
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

QScriptValue ScriptBuiltins::call(
    QScriptValue n_builtin, const QScriptValue &n_this, const QScriptValueList &n_arguments)
{
    return n_builtin.call(n_this, n_arguments);
}
