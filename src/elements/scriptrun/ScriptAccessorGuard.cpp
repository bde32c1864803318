#include "ScriptAccessorGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What each replacement keeps in its function's data, beside the original.
const QString TO_STRING = QStringLiteral("toString");
const QString DEFINE_SETTER = QStringLiteral("defineSetter");
const QString KEYS = QStringLiteral("keys");
const QString NOTHING = QStringLiteral("nothing");
const QString MAKES_OBJECT = QStringLiteral("makesObject");

QScriptValue doNothing(QScriptContext *, QScriptEngine *, const QScriptValue &)
{
    return QScriptValue(QScriptValue::UndefinedValue);
}

// Gives n_object's property n_name a setter that does nothing when it has a getter and no
// setter.
void giveSetter(
    const QScriptValue &n_data, const QScriptValue &n_object, const QScriptValue &n_name)
{
    if (!n_object.isObject()) {
        return;
    }
    const ScriptBuiltins builtins = ScriptBuiltins::original(n_object.engine());
    const QScriptValueList name = QScriptValueList() << n_name;
    if (!ScriptBuiltins::call(builtins.lookupGetter, n_object, name).isFunction()
        || !ScriptBuiltins::call(builtins.lookupSetter, n_object, name).isUndefined()) {
        return;
    }
    // The engine's __defineSetter__ sets the setter of the accessor in place, whatever its
    // flags, and copies no name.
    n_data.property(DEFINE_SETTER)
        .call(n_object, QScriptValueList() << n_name << n_data.property(NOTHING));
}

// The names of the own enumerable properties of n_descriptors, which the engine's functions
// take as the names of the properties to define.
QScriptValue namesIn(const QScriptValue &n_data, const QScriptValue &n_descriptors)
{
    if (!n_descriptors.isObject()) {
        return QScriptValue();
    }
    return n_data.property(KEYS).call(QScriptValue(), QScriptValueList() << n_descriptors);
}

// Each step may run script code (a getter of the descriptors' names, a toString of the
// object's): the loop ends with the run.
void giveSetters(
    const QScriptValue &n_data, const QScriptValue &n_object, const QScriptValue &n_names)
{
    if (!n_names.isArray()) {
        return;
    }
    QScriptEngine *engine = n_names.engine();
    const quint32 count = ScriptValueText::lengthOfArray(n_names);
    for (quint32 i = 0; i < count && !Replacement::stopsRunIfOver(engine); ++i) {
        giveSetter(n_data, n_object, n_names.property(i));
    }
}

// Object.defineProperty(object, name, descriptor)
QScriptValue defineProperty(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &data)
{
    QScriptValue original = data.property(Replacement::ORIGINAL);
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue object = n_context->argument(0);
    if (!object.isObject() || arguments.size() < 2) {
        return original.call(Replacement::thisOf(n_context, n_engine), arguments);
    }
    if (!Replacement::toText(n_engine, data.property(TO_STRING), &arguments[1])) {
        return arguments.at(1);
    }
    const QScriptValue result = original.call(Replacement::thisOf(n_context, n_engine), arguments);
    if (!Replacement::threw(n_engine, result)) {
        giveSetter(data, object, arguments.at(1));
    }
    return result;
}

// Object.defineProperties(object, descriptors) and Object.create(prototype, descriptors); the
// properties are defined on the object given, or on the object made. A call refused part-way
// has defined the properties before the one refused: their accessors get their setters too.
QScriptValue defineProperties(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &data)
{
    const QScriptValue descriptors = n_context->argument(1);
    // A getter of the descriptors may change their names while the engine reads them.
    const QScriptValue namesBefore = namesIn(data, descriptors);
    const QScriptValue result
        = data.property(Replacement::ORIGINAL)
              .call(Replacement::thisOf(n_context, n_engine), Replacement::argumentsOf(n_context));
    const bool threw = Replacement::threw(n_engine, result);
    // Object.create that threw made no object a script can reach.
    if (n_context->argumentCount() < 2 || (threw && data.property(MAKES_OBJECT).toBool())) {
        return result;
    }
    const QScriptValue object
        = data.property(MAKES_OBJECT).toBool() ? result : n_context->argument(0);
    giveSetters(data, object, namesBefore);
    giveSetters(data, object, namesIn(data, descriptors));
    return result;
}

// Object.prototype.__defineGetter__(name, getter)
QScriptValue defineGetter(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &data)
{
    QScriptValue original = data.property(Replacement::ORIGINAL);
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    // The engine refuses a getter that is no function before it reads the name.
    if (arguments.size() < 2 || !arguments.at(1).isFunction()) {
        return original.call(Replacement::thisOf(n_context, n_engine), arguments);
    }
    if (!Replacement::toText(n_engine, data.property(TO_STRING), &arguments[0])) {
        return arguments.at(0);
    }
    const QScriptValue object = Replacement::thisOf(n_context, n_engine);
    const QScriptValue result = original.call(object, arguments);
    if (!Replacement::threw(n_engine, result)) {
        giveSetter(data, object, arguments.at(0));
    }
    return result;
}

} // namespace

void ScriptAccessorGuard::install(QScriptEngine *n_engine)
{
    QScriptValue global = n_engine->globalObject();
    QScriptValue object = global.property(QStringLiteral("Object"));
    QScriptValue prototype = object.property(QStringLiteral("prototype"));
    if (!object.isObject() || !prototype.isObject()) {
        return;
    }
    const auto dataFor = [&](bool n_makes) {
        QScriptValue data = n_engine->newObject();
        data.setProperty(TO_STRING, global.property(QStringLiteral("String")));
        data.setProperty(DEFINE_SETTER, prototype.property(QStringLiteral("__defineSetter__")));
        data.setProperty(KEYS, object.property(QStringLiteral("keys")));
        data.setProperty(NOTHING, Replacement::newFunction<doNothing>(n_engine, 1));
        data.setProperty(MAKES_OBJECT, n_makes);
        return data;
    };
    Replacement::replace<defineProperty>(
        n_engine, object, QStringLiteral("defineProperty"), 3, dataFor(false));
    Replacement::replace<defineProperties>(
        n_engine, object, QStringLiteral("defineProperties"), 2, dataFor(false));
    Replacement::replace<defineProperties>(
        n_engine, object, QStringLiteral("create"), 2, dataFor(true));
    Replacement::replace<defineGetter>(
        n_engine, prototype, QStringLiteral("__defineGetter__"), 2, dataFor(false));
}
