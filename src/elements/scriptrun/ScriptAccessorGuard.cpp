#include "ScriptAccessorGuard.h"

#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

// What each replacement keeps in its function's data.
const QString ORIGINAL = QStringLiteral("original");
const QString TO_STRING = QStringLiteral("toString");
const QString LOOKUP_GETTER = QStringLiteral("lookupGetter");
const QString LOOKUP_SETTER = QStringLiteral("lookupSetter");
const QString DEFINE_SETTER = QStringLiteral("defineSetter");
const QString KEYS = QStringLiteral("keys");
const QString NOTHING = QStringLiteral("nothing");
const QString MAKES_OBJECT = QStringLiteral("makesObject");

QScriptValue doNothing(QScriptContext *, QScriptEngine *)
{
    return QScriptValue(QScriptValue::UndefinedValue);
}

// The arguments of n_context, each in its place.
QScriptValueList argumentsOf(QScriptContext *n_context)
{
    QScriptValueList arguments;
    for (int i = 0; i < n_context->argumentCount(); ++i) {
        arguments.append(n_context->argument(i));
    }
    return arguments;
}

// The object a call of the engine's own function works on: a context gives a text or a number
// it was called on as it is, and a call on a value that is no object goes to the global object,
// where the engine's function would work on the value's wrapper object.
QScriptValue thisOf(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue value = n_context->thisObject();
    if (value.isObject()) {
        return value;
    }
    const QScriptValue object = n_engine->toObject(value);
    return object.isValid() ? object : n_engine->globalObject();
}

// Whether the call that gave n_result threw it: it is then the replacement's own outcome.
bool threw(QScriptEngine *n_engine, const QScriptValue &n_result)
{
    return n_engine->hasUncaughtException() && n_engine->uncaughtException().strictlyEquals(n_result);
}

// A property name as the engine's own function turns it into one: a script object's text may be
// its own script code, which must run once, so its text is made here and handed on.
bool toName(QScriptEngine *n_engine, const QScriptValue &n_data, QScriptValue *n_name)
{
    if (!n_name->isObject()) {
        return true;
    }
    // What a throwing text threw takes the name's place, to be handed back as the outcome.
    *n_name = n_data.property(TO_STRING).call(QScriptValue(), QScriptValueList() << *n_name);
    return !threw(n_engine, *n_name);
}

// Gives n_object's property n_name a setter that does nothing when it has a getter and no
// setter.
void giveSetter(const QScriptValue &n_data, const QScriptValue &n_object, const QScriptValue &n_name)
{
    if (!n_object.isObject()) {
        return;
    }
    const QScriptValueList name = QScriptValueList() << n_name;
    if (!n_data.property(LOOKUP_GETTER).call(n_object, name).isFunction()
        || !n_data.property(LOOKUP_SETTER).call(n_object, name).isUndefined()) {
        return;
    }
    // The engine's __defineSetter__ sets the setter of the accessor in place, whatever its
    // flags, and copies no name.
    n_data.property(DEFINE_SETTER).call(n_object, QScriptValueList() << n_name << n_data.property(NOTHING));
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

void giveSetters(const QScriptValue &n_data, const QScriptValue &n_object, const QScriptValue &n_names)
{
    if (!n_names.isArray()) {
        return;
    }
    const quint32 count = ScriptValueText::lengthOfArray(n_names);
    for (quint32 i = 0; i < count; ++i) {
        giveSetter(n_data, n_object, n_names.property(i));
    }
}

// Object.defineProperty(object, name, descriptor)
QScriptValue defineProperty(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue data = n_context->callee().data();
    QScriptValue original = data.property(ORIGINAL);
    QScriptValueList arguments = argumentsOf(n_context);
    const QScriptValue object = n_context->argument(0);
    if (!object.isObject() || arguments.size() < 2) {
        return original.call(thisOf(n_context, n_engine), arguments);
    }
    if (!toName(n_engine, data, &arguments[1])) {
        return arguments.at(1);
    }
    const QScriptValue result = original.call(thisOf(n_context, n_engine), arguments);
    if (!threw(n_engine, result)) {
        giveSetter(data, object, arguments.at(1));
    }
    return result;
}

// Object.defineProperties(object, descriptors) and Object.create(prototype, descriptors); the
// properties are defined on the object given, or on the object made.
QScriptValue defineProperties(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue data = n_context->callee().data();
    const QScriptValue descriptors = n_context->argument(1);
    // A getter of the descriptors may change their names while the engine reads them.
    const QScriptValue namesBefore = namesIn(data, descriptors);
    const QScriptValue result
        = data.property(ORIGINAL).call(thisOf(n_context, n_engine), argumentsOf(n_context));
    if (threw(n_engine, result) || n_context->argumentCount() < 2) {
        return result;
    }
    const QScriptValue object = data.property(MAKES_OBJECT).toBool()
        ? result
        : n_context->argument(0);
    giveSetters(data, object, namesBefore);
    giveSetters(data, object, namesIn(data, descriptors));
    return result;
}

// Object.prototype.__defineGetter__(name, getter)
QScriptValue defineGetter(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue data = n_context->callee().data();
    QScriptValue original = data.property(ORIGINAL);
    QScriptValueList arguments = argumentsOf(n_context);
    // The engine refuses a getter that is no function before it reads the name.
    if (arguments.size() < 2 || !arguments.at(1).isFunction()) {
        return original.call(thisOf(n_context, n_engine), arguments);
    }
    if (!toName(n_engine, data, &arguments[0])) {
        return arguments.at(0);
    }
    const QScriptValue object = thisOf(n_context, n_engine);
    const QScriptValue result = original.call(object, arguments);
    if (!threw(n_engine, result)) {
        giveSetter(data, object, arguments.at(0));
    }
    return result;
}

void replace(QScriptEngine *n_engine, QScriptValue n_holder, const QString &n_name,
    QScriptEngine::FunctionSignature n_replacement, int n_length, QScriptValue n_data)
{
    const QScriptValue original = n_holder.property(n_name);
    if (!original.isFunction()) {
        return;
    }
    n_data.setProperty(ORIGINAL, original);
    QScriptValue replacement = n_engine->newFunction(n_replacement, n_length);
    replacement.setData(n_data);
    n_holder.setProperty(n_name, replacement, n_holder.propertyFlags(n_name));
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
        data.setProperty(LOOKUP_GETTER, prototype.property(QStringLiteral("__lookupGetter__")));
        data.setProperty(LOOKUP_SETTER, prototype.property(QStringLiteral("__lookupSetter__")));
        data.setProperty(DEFINE_SETTER, prototype.property(QStringLiteral("__defineSetter__")));
        data.setProperty(KEYS, object.property(QStringLiteral("keys")));
        data.setProperty(NOTHING, n_engine->newFunction(doNothing, 1));
        data.setProperty(MAKES_OBJECT, n_makes);
        return data;
    };
    replace(n_engine, object, QStringLiteral("defineProperty"), defineProperty, 3, dataFor(false));
    replace(n_engine, object, QStringLiteral("defineProperties"), defineProperties, 2, dataFor(false));
    replace(n_engine, object, QStringLiteral("create"), defineProperties, 2, dataFor(true));
    replace(n_engine, prototype, QStringLiteral("__defineGetter__"), defineGetter, 2, dataFor(false));
}
