// The accessor guard's replacements of the functions that define accessors or tell their setters.
#include "ScriptAccessorGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptEngineAgent.h"
#include "ScriptJoinGuard.h"
#include "ScriptPendingThrow.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What each replacement keeps in its function's data, beside the original.
const QString TO_STRING = QStringLiteral("toString");
const QString DEFINE_SETTER = QStringLiteral("defineSetter");
const QString KEYS = QStringLiteral("keys");
// The prototype of every setter of the guard's, by which they are told, an object no script
// reaches; it holds the setter the next accessor is given.
const QString SETTERS = QStringLiteral("setters");
const QString NEXT = QStringLiteral("next");
// What a setter of the guard's holds: the name it is the setter of.
const QString SETS = QStringLiteral("sets");
// What the replacement of Object.create keeps beside those: the engine's defineProperties, and
// a function that makes an object inheriting the global object.
const QString DEFINE_PROPERTIES = QStringLiteral("defineProperties");
const QString INHERITING_GLOBAL = QStringLiteral("inheritingGlobal");

// Takes the engine's own global object where script code finds it, as this, before any script
// has run.
const QString INHERITING_GLOBAL_MAKER
    = QStringLiteral("(function (create) {\n"
                     "    var global = this;\n"
                     "    return function () { return create(global); };\n"
                     "})");

// The guard's setter of one accessor, n_setter. The engine calls it, with the object written to
// as this, at a write of the accessor's name to its holder, which keeps its getter, and to every
// object inheriting it, which gets the name as a value of its own, writable, enumerable and
// deletable, as a bare engine gives it. The value is defined, running no setter; on the global
// object, where the engine assigns what is defined and so would meet this setter again, with the
// global object's prototypes taken off for the time.
QScriptValue writeOwn(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_setter)
{
    const QScriptValue undefined(QScriptValue::UndefinedValue);
    QScriptValue object = n_context->thisObject();
    const QString name = n_setter.property(SETS, QScriptValue::ResolveLocal).toString();
    // The flags are the guard's accessor's where the object is the holder: they tell no value the
    // engine corrupted.
    if (!object.isObject()
        || object.propertyFlags(name, QScriptValue::ResolveLocal)
               .testFlag(QScriptValue::PropertySetter)) {
        return undefined;
    }
    const QScriptValue value = n_context->argument(0);
    if (!object.strictlyEquals(n_engine->globalObject())) {
        object.setProperty(name, value, QScriptValue::PropertyFlags());
        return undefined;
    }
    // The global object's prototype is told on every engine the guard is put on, whose built-ins
    // are kept first; where it could not be, the write fails rather than meet this setter again.
    if (!ScriptBuiltins::original(n_engine).defineGlobalValue(object, name, value)) {
        return n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
    }
    return undefined;
}

// A setter of the guard's, to be given an accessor: made one for each, so that it goes with the
// accessor.
QScriptValue newSetter(QScriptEngine *n_engine, const QScriptValue &n_setters)
{
    return Replacement::newMarkedFunction<writeOwn>(n_engine, n_setters, 1);
}

// Whether n_setter is one of the guard's setters, which n_data tells.
bool isGuardSetter(const QScriptValue &n_data, const QScriptValue &n_setter)
{
    return n_setter.isFunction() && n_setter.prototype().strictlyEquals(n_data.property(SETTERS));
}

// Gives n_object's property n_name a setter of the guard's when it has a getter and no setter,
// and tells the join guard of the name defined. The name is no object: the replacements hand on
// an object's text.
void giveSetter(
    const QScriptValue &n_data, const QScriptValue &n_object, const QScriptValue &n_name)
{
    if (!n_object.isObject()) {
        return;
    }
    ScriptJoinGuard::noteDefined(n_object, n_name);
    const ScriptBuiltins builtins = ScriptBuiltins::original(n_object.engine());
    const QScriptValueList name = QScriptValueList() << n_name;
    if (!ScriptBuiltins::call(builtins.lookupGetter, n_object, name).isFunction()
        || !ScriptBuiltins::call(builtins.lookupSetter, n_object, name).isUndefined()) {
        return;
    }
    QScriptValue setters = n_data.property(SETTERS);
    QScriptValue setter = setters.property(NEXT, QScriptValue::ResolveLocal);
    setter.setProperty(SETS, n_name.toString());
    // The engine's __defineSetter__ sets the setter of the accessor in place, whatever its
    // flags, and copies no name.
    n_data.property(DEFINE_SETTER).call(n_object, QScriptValueList() << n_name << setter);
    // Making a function sets its member prototype, which would meet a getter without a setter of
    // that name: the next setter is made once this accessor has its own.
    setters.setProperty(NEXT, newSetter(n_object.engine(), setters));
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
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    QScriptValue original = n_data.property(Replacement::ORIGINAL);
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue object = n_context->argument(0);
    if (!object.isObject() || arguments.size() < 2) {
        return original.call(Replacement::thisOf(n_context, n_engine), arguments);
    }
    if (!Replacement::toText(n_engine, n_data.property(TO_STRING), &arguments[1])) {
        return arguments.at(1);
    }
    const QScriptValue result = original.call(Replacement::thisOf(n_context, n_engine), arguments);
    if (!Replacement::threw(n_engine, result)) {
        giveSetter(n_data, object, arguments.at(1));
    }
    return result;
}

// Calls n_define, the engine's Object.defineProperties or Object.create, with n_arguments, the
// second of them the descriptors, and gives each accessor it defined on n_object, or on the
// object made when that is invalid, its setter. A call refused part-way has defined the
// properties before the one refused: their accessors get their setters too.
QScriptValue defineAll(QScriptEngine *n_engine, const QScriptValue &n_data, QScriptValue n_define,
    const QScriptValue &n_this, const QScriptValueList &n_arguments, QScriptValue n_object)
{
    const QScriptValue descriptors = n_arguments.value(1);
    // A getter of the descriptors may change their names while the engine reads them.
    const QScriptValue namesBefore = namesIn(n_data, descriptors);
    const QScriptValue result = n_define.call(n_this, n_arguments);
    const bool threw = Replacement::threw(n_engine, result);
    if (!n_object.isValid()) {
        // An object whose making threw is out of every script's reach.
        if (threw) {
            return result;
        }
        n_object = result;
    }
    if (n_arguments.size() < 2) {
        return result;
    }
    giveSetters(n_data, n_object, namesBefore);
    giveSetters(n_data, n_object, namesIn(n_data, descriptors));
    return result;
}

// Object.defineProperties(object, descriptors)
QScriptValue defineProperties(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    return defineAll(n_engine, n_data, n_data.property(Replacement::ORIGINAL),
        Replacement::thisOf(n_context, n_engine), Replacement::argumentsOf(n_context),
        n_context->argument(0));
}

// Object.create(prototype, descriptors)
QScriptValue create(QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValueList arguments = Replacement::argumentsOf(n_context);
    if (!n_context->argument(0).strictlyEquals(n_engine->globalObject())) {
        return defineAll(n_engine, n_data, n_data.property(Replacement::ORIGINAL),
            Replacement::thisOf(n_context, n_engine), arguments, QScriptValue());
    }
    // The engine hands the program only a stand-in of its own for the global object: an object
    // inheriting the global object itself is made by script code, and its properties are defined
    // as the engine's create defines them.
    const QScriptValue made = n_data.property(INHERITING_GLOBAL).call();
    if (Replacement::threw(n_engine, made) || arguments.size() < 2
        || arguments.at(1).isUndefined()) {
        return made;
    }
    const QScriptValue defined = defineAll(n_engine, n_data, n_data.property(DEFINE_PROPERTIES),
        QScriptValue(), QScriptValueList() << made << arguments.at(1), made);
    return Replacement::threw(n_engine, defined) ? defined : made;
}

// The replacements called while the engine holds a throw pending. The engine's own functions
// run no toString, valueOf or getter of the script's then: they refuse what they refuse before
// they read anything they were given (an object that is none, a list of descriptors that is no
// object, a getter that is no function; not a descriptor that is no object, given to
// defineProperty), and otherwise give up before they define anything, but for __defineGetter__.
// The engine's function is called only where it refuses at once.
QScriptValue refuseOrNothing(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, bool n_refusesAtOnce)
{
    if (!n_refusesAtOnce) {
        return n_engine->nullValue();
    }
    return n_data.property(Replacement::ORIGINAL)
        .call(Replacement::thisOf(n_context, n_engine), Replacement::argumentsOf(n_context));
}

QScriptValue definePropertyWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &)
{
    return refuseOrNothing(n_context, n_engine, n_data, !n_context->argument(0).isObject());
}

QScriptValue definePropertiesWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &)
{
    return refuseOrNothing(n_context, n_engine, n_data,
        !n_context->argument(0).isObject() || !n_context->argument(1).isObject());
}

// Without descriptors, the engine's create makes the object and is done.
QScriptValue createWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &)
{
    const QScriptValue prototype = n_context->argument(0);
    return refuseOrNothing(n_context, n_engine, n_data,
        (!prototype.isObject() && !prototype.isNull()) || !n_context->argument(1).isObject());
}

QScriptValue ownPropertyDescriptorWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &)
{
    return refuseOrNothing(n_context, n_engine, n_data, !n_context->argument(0).isObject());
}

QScriptValue lookupSetterWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &)
{
    return refuseOrNothing(n_context, n_engine, n_data, false);
}

// Defines the getter n_getter of the object the call is on under the name n_name, a text or a
// value that is no object, whose text the engine makes without script code, and gives it the
// guard's setter.
QScriptValue defineGetterNamed(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, const QScriptValue &n_name, const QScriptValue &n_getter)
{
    const QScriptValue object = Replacement::thisOf(n_context, n_engine);
    const QScriptValue result = n_data.property(Replacement::ORIGINAL)
                                    .call(object, QScriptValueList() << n_name << n_getter);
    if (!Replacement::threw(n_engine, result)) {
        giveSetter(n_data, object, n_name);
    }
    return result;
}

// Object.prototype.__defineGetter__(name, getter)
QScriptValue defineGetter(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    // The engine refuses a getter that is no function before it reads the name.
    if (arguments.size() < 2 || !arguments.at(1).isFunction()) {
        return n_data.property(Replacement::ORIGINAL)
            .call(Replacement::thisOf(n_context, n_engine), arguments);
    }
    if (!Replacement::toText(n_engine, n_data.property(TO_STRING), &arguments[0])) {
        return arguments.at(0);
    }
    return defineGetterNamed(n_context, n_engine, n_data, arguments.at(0), arguments.at(1));
}

// __defineGetter__ called while the engine holds a throw pending defines the getter as at any
// other time, but for a name that is an object: the engine makes no text of an object then, and
// takes its text as empty.
QScriptValue defineGetterWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &)
{
    const QScriptValue getter = n_context->argument(1);
    if (!getter.isFunction()) {
        return refuseOrNothing(n_context, n_engine, n_data, true);
    }
    const QScriptValue name = n_context->argument(0);
    return defineGetterNamed(n_context, n_engine, n_data,
        name.isObject() ? QScriptValue(n_engine, QString()) : name, getter);
}

// The descriptor of an accessor the engine keeps with the attributes of the value it replaced
// (ScriptBuiltins::isAccessorRecord), told from n_data, the engine's descriptor: its getter and
// setter, as __lookupGetter__ and __lookupSetter__ find them on n_object, which holds n_name as
// its own, and its attributes.
QScriptValue accessorDescriptor(QScriptEngine *n_engine, const QScriptValue &n_data,
    const QScriptValue &n_object, const QScriptValue &n_name, const QScriptValue &n_engines)
{
    const ScriptBuiltins builtins = ScriptBuiltins::original(n_engine);
    const QScriptValue setter
        = ScriptBuiltins::call(builtins.lookupSetter, n_object, QScriptValueList() << n_name);
    QScriptValue descriptor = n_engine->newObject();
    descriptor.setProperty(QStringLiteral("get"),
        ScriptBuiltins::call(builtins.lookupGetter, n_object, QScriptValueList() << n_name));
    descriptor.setProperty(QStringLiteral("set"),
        isGuardSetter(n_data, setter) ? QScriptValue(QScriptValue::UndefinedValue) : setter);
    for (const QString &attribute :
        { QStringLiteral("enumerable"), QStringLiteral("configurable") }) {
        descriptor.setProperty(
            attribute, n_engines.property(attribute, QScriptValue::ResolveLocal));
    }
    return descriptor;
}

// Object.getOwnPropertyDescriptor(object, name): a descriptor of an accessor of the guard's
// tells no setter, as the engine's would. Where __defineGetter__ or __defineSetter__ put an
// accessor in place of a value, the engine's descriptor gives its record of the accessor as a
// value, which ends the program where script code uses it: the accessor's descriptor is given
// instead. A name that is an object is made a text once, as the engine makes it, after the object
// is found to be one.
QScriptValue ownPropertyDescriptor(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    if (arguments.size() > 1 && arguments.at(0).isObject()
        && !Replacement::toText(n_engine, n_data.property(TO_STRING), &arguments[1])) {
        return arguments.at(1);
    }
    QScriptValue descriptor = n_data.property(Replacement::ORIGINAL)
                                  .call(Replacement::thisOf(n_context, n_engine), arguments);
    if (Replacement::threw(n_engine, descriptor) || !descriptor.isObject()) {
        return descriptor;
    }
    // The descriptor is a new object of the engine's, its names values of its own.
    if (ScriptBuiltins::isAccessorRecord(
            descriptor.property(QStringLiteral("value"), QScriptValue::ResolveLocal))) {
        return accessorDescriptor(
            n_engine, n_data, arguments.at(0), arguments.value(1), descriptor);
    }
    const QString set = QStringLiteral("set");
    if (isGuardSetter(n_data, descriptor.property(set, QScriptValue::ResolveLocal))) {
        descriptor.setProperty(set, QScriptValue(QScriptValue::UndefinedValue));
    }
    return descriptor;
}

// Object.prototype.__lookupSetter__(name): the setter of the guard's is found as none.
QScriptValue lookupSetter(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValue setter
        = n_data.property(Replacement::ORIGINAL)
              .call(Replacement::thisOf(n_context, n_engine), Replacement::argumentsOf(n_context));
    return isGuardSetter(n_data, setter) ? QScriptValue(QScriptValue::UndefinedValue) : setter;
}

} // namespace

bool ScriptAccessorGuard::isGuardSetter(const QScriptValue &n_function)
{
    const ScriptEngineAgent *agent
        = n_function.isFunction() ? ScriptEngineAgent::of(n_function.engine()) : nullptr;
    return agent != nullptr && agent->madeFunctions().find(n_function).work == &writeOwn;
}

void ScriptAccessorGuard::install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made)
{
    QScriptValue global = n_engine->globalObject();
    QScriptValue object = global.property(QStringLiteral("Object"));
    QScriptValue prototype = object.property(QStringLiteral("prototype"));
    if (!object.isObject() || !prototype.isObject()) {
        return;
    }
    QScriptValue setters = n_engine->newObject();
    setters.setPrototype(n_engine->nullValue());
    n_made.addMark(setters, &writeOwn);
    setters.setProperty(NEXT, newSetter(n_engine, setters));
    const auto dataFor = [&]() {
        QScriptValue data = n_engine->newObject();
        data.setProperty(TO_STRING, global.property(QStringLiteral("String")));
        data.setProperty(DEFINE_SETTER, prototype.property(QStringLiteral("__defineSetter__")));
        data.setProperty(KEYS, object.property(QStringLiteral("keys")));
        data.setProperty(SETTERS, setters);
        return data;
    };
    QScriptValue creating = dataFor();
    creating.setProperty(DEFINE_PROPERTIES, object.property(QStringLiteral("defineProperties")));
    creating.setProperty(INHERITING_GLOBAL,
        n_engine->evaluate(INHERITING_GLOBAL_MAKER)
            .call(QScriptValue(), QScriptValueList() << object.property(QStringLiteral("create"))));
    Replacement::replace<defineProperty, definePropertyWhilePending>(
        n_made, n_engine, object, QStringLiteral("defineProperty"), 3, dataFor());
    Replacement::replace<defineProperties, definePropertiesWhilePending>(
        n_made, n_engine, object, QStringLiteral("defineProperties"), 2, dataFor());
    Replacement::replace<create, createWhilePending>(
        n_made, n_engine, object, QStringLiteral("create"), 2, creating);
    Replacement::replace<defineGetter, defineGetterWhilePending>(
        n_made, n_engine, prototype, QStringLiteral("__defineGetter__"), 2, dataFor());
    Replacement::replace<ownPropertyDescriptor, ownPropertyDescriptorWhilePending>(
        n_made, n_engine, object, QStringLiteral("getOwnPropertyDescriptor"), 2, dataFor());
    Replacement::replace<lookupSetter, lookupSetterWhilePending>(
        n_made, n_engine, prototype, QStringLiteral("__lookupSetter__"), 1, dataFor());
}
