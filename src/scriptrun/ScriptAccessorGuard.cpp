// The accessor guard's replacements of the functions that define accessors or tell their setters.
#include "ScriptAccessorGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptEngineAgent.h"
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
// What the replacements of defineProperty and defineProperties keep beside those: the engine's
// defineProperty, by which each defines one property.
const QString DEFINE_PROPERTY = QStringLiteral("defineProperty");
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
    ScriptDefinedIndexes::note(n_object, n_name);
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

// The names of a property descriptor, in the order the engine reads them.
const char *const DESCRIPTOR_NAMES[] = { "enumerable", "configurable", "value", "writable", "get",
    "set" };

// Whether the engine takes n_value as a getter or setter: it calls a regular expression as a
// function.
bool isCallable(const QScriptValue &n_value)
{
    return n_value.isFunction() || n_value.isRegExp();
}

// The engine's exception, which a step of the work left: the outcome of the call.
QScriptValue thrown(QScriptEngine *n_engine)
{
    return n_engine->uncaughtException();
}

// Reads the names of n_descriptor, an object, as the engine reads a descriptor: each along its
// prototypes, a getter run, and no name after a getter or setter the engine cannot call. What is
// found is kept in a new object without prototype, which the engine's own functions then read
// without running script code; an invalid value when a getter threw.
QScriptValue readDescriptor(QScriptEngine *n_engine, const QScriptValue &n_descriptor)
{
    QScriptValue read = n_engine->newObject();
    read.setPrototype(n_engine->nullValue());
    for (const char *descriptorName : DESCRIPTOR_NAMES) {
        const QString name = QLatin1String(descriptorName);
        const QScriptValue field = n_descriptor.property(name);
        if (n_engine->hasUncaughtException()) {
            return QScriptValue();
        }
        if (!field.isValid()) {
            continue;
        }
        read.setProperty(name, field);
        if ((name == QLatin1String("get") || name == QLatin1String("set")) && !field.isUndefined()
            && !isCallable(field)) {
            break;
        }
    }
    return read;
}

// Whether a descriptor read (readDescriptor) holds n_name, with a value other than undefined
// where n_definedOnly.
bool holds(const QScriptValue &n_read, const QString &n_name, bool n_definedOnly = false)
{
    const QScriptValue field = n_read.property(n_name, QScriptValue::ResolveLocal);
    return field.isValid() && !(n_definedOnly && field.isUndefined());
}

// A descriptor of attributes alone, which the engine takes as one that changes only the
// attributes of the property it meets: no value, no writable, and no getter or setter but
// undefined.
bool isOfAttributesAlone(const QScriptValue &n_read)
{
    return !holds(n_read, QStringLiteral("value")) && !holds(n_read, QStringLiteral("writable"))
        && !holds(n_read, QStringLiteral("get"), true)
        && !holds(n_read, QStringLiteral("set"), true);
}

// The attribute n_name (enumerable or configurable) that a descriptor n_read gives, or the one of
// n_current, the engine's descriptor of the property, where it gives none.
bool attribute(const QScriptValue &n_read, const QScriptValue &n_current, const QString &n_name)
{
    return (holds(n_read, n_name) ? n_read : n_current)
        .property(n_name, QScriptValue::ResolveLocal)
        .toBool();
}

// Where n_read, of attributes alone, changes the attributes of an accessor n_object holds as its
// own under n_name, and which its attributes let change, the engine writes nothing in the
// accessor's place, which ends the program at the next look at it: the descriptor given instead
// holds the accessor's getter and setter beside the attributes, with which the engine keeps the
// accessor and takes the attributes, as the language has it. n_read otherwise.
QScriptValue keepingAnAccessor(const ScriptBuiltins &n_builtins, const QScriptValue &n_object,
    const QScriptValue &n_name, const QScriptValue &n_read)
{
    if (!isOfAttributesAlone(n_read)) {
        return n_read;
    }
    const QScriptValueList name = QScriptValueList() << n_name;
    const QScriptValue current = n_builtins.callOnObject(
        n_builtins.ownPropertyDescriptor, QScriptValue(), QScriptValueList() << n_object << name);
    const QString configurable = QStringLiteral("configurable");
    const QString enumerable = QStringLiteral("enumerable");
    const bool accessor = holds(current, QStringLiteral("get"))
        || ScriptBuiltins::isAccessorRecord(
            current.property(QStringLiteral("value"), QScriptValue::ResolveLocal));
    // A descriptor that changes no attribute leaves the property as it is, and one that would
    // change an accessor the engine may not change is refused by it with its own error.
    if (!current.isObject() || !accessor || !attribute(current, current, configurable)
        || (attribute(n_read, current, configurable) == attribute(current, current, configurable)
            && attribute(n_read, current, enumerable)
                == attribute(current, current, enumerable))) {
        return n_read;
    }
    QScriptValue keeping = n_read.engine()->newObject();
    keeping.setPrototype(n_read.engine()->nullValue());
    const QScriptValue getter = ScriptBuiltins::call(n_builtins.lookupGetter, n_object, name);
    const QScriptValue setter = ScriptBuiltins::call(n_builtins.lookupSetter, n_object, name);
    if (getter.isFunction()) {
        keeping.setProperty(QStringLiteral("get"), getter);
    }
    if (setter.isFunction()) {
        keeping.setProperty(QStringLiteral("set"), setter);
    }
    keeping.setProperty(enumerable, attribute(n_read, current, enumerable));
    keeping.setProperty(configurable, attribute(n_read, current, configurable));
    return keeping;
}

// Defines n_name (a text, or a value that is no object) of n_object by the engine's
// Object.defineProperty, with the descriptor n_read (readDescriptor), on the global object itself
// where n_object is the engine's stand-in for it, and gives an accessor it made its setter.
QScriptValue defineRead(QScriptEngine *n_engine, const QScriptValue &n_data,
    const QScriptValue &n_this, const QScriptValue &n_object, const QScriptValue &n_name,
    const QScriptValue &n_read)
{
    const ScriptBuiltins builtins = ScriptBuiltins::original(n_engine);
    const QScriptValue descriptor = keepingAnAccessor(builtins, n_object, n_name, n_read);
    const QScriptValueList arguments = QScriptValueList() << n_object << n_name << descriptor;
    const QScriptValue result
        = builtins.callOnObject(n_data.property(DEFINE_PROPERTY), n_this, arguments);
    if (!Replacement::threw(n_engine, result)) {
        giveSetter(n_data, n_object, n_name);
    }
    return result;
}

// Object.defineProperty(object, name, descriptor): the engine refuses an object that is none
// first, then makes the name a text, then refuses a descriptor that is no object, then reads it.
QScriptValue defineProperty(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue object = n_context->argument(0);
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (object.isObject() && arguments.size() > 1
        && !Replacement::toText(n_engine, n_data.property(TO_STRING), &arguments[1])) {
        return arguments.at(1);
    }
    if (!object.isObject() || !n_context->argument(2).isObject()) {
        return n_data.property(DEFINE_PROPERTY).call(self, arguments);
    }
    const QScriptValue read = readDescriptor(n_engine, n_context->argument(2));
    if (!read.isValid()) {
        return thrown(n_engine);
    }
    return defineRead(n_engine, n_data, self, object, arguments.at(1), read);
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

// Object.defineProperties(object, descriptors): the engine reads every descriptor, in the order
// of the descriptors' own enumerable names, before it defines any; a descriptor that is no object
// refuses the call, as defineProperty refuses it. The properties are defined in that order, and
// one refused ends the call with those before it defined.
QScriptValue defineProperties(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValue object = n_context->argument(0);
    const QScriptValue descriptors = n_context->argument(1);
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (!object.isObject() || !descriptors.isObject()) {
        return n_data.property(Replacement::ORIGINAL).call(self, Replacement::argumentsOf(n_context));
    }
    QScriptValue define = n_data.property(DEFINE_PROPERTY);
    const QScriptValue names = namesIn(n_data, descriptors);
    const quint32 count = ScriptValueText::lengthOfArray(names);
    QVector<QScriptValue> read;
    for (quint32 i = 0; i < count; ++i) {
        if (Replacement::stopsRunIfOver(n_engine)) {
            return QScriptValue();
        }
        const QScriptValue descriptor = descriptors.property(names.property(i).toString());
        if (n_engine->hasUncaughtException()) {
            return thrown(n_engine);
        }
        if (!descriptor.isObject()) {
            return define.call(self, QScriptValueList() << object << names.property(i) << descriptor);
        }
        read.append(readDescriptor(n_engine, descriptor));
        if (!read.constLast().isValid()) {
            return thrown(n_engine);
        }
    }
    QScriptValue result = object;
    for (quint32 i = 0; i < count; ++i) {
        if (Replacement::stopsRunIfOver(n_engine)) {
            return QScriptValue();
        }
        const QScriptValue defined
            = defineRead(n_engine, n_data, self, object, names.property(i), read.at(int(i)));
        if (Replacement::threw(n_engine, defined)) {
            return defined;
        }
        result = defined;
    }
    return result;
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
    const QScriptValue defineOne = object.property(DEFINE_PROPERTY);
    const auto dataFor = [&]() {
        QScriptValue data = n_engine->newObject();
        data.setProperty(DEFINE_PROPERTY, defineOne);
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
