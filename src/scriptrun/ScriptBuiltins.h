// The engine's own built-ins, kept before any script runs, through which the program reads values.
#ifndef SCRIPTBUILTINS_H
#define SCRIPTBUILTINS_H

#include <QScriptValue>
#include <QString>

class QScriptEngine;

// The engine's own built-in functions that the program calls to read script values without
// running script code it did not ask for, or to make a text as the engine makes it. A script
// may replace any of them on the global object, so the program keeps them as they were
// before the first script ran on the engine (keepOriginals), and uses those.
class ScriptBuiltins
{
public:
    // Array.prototype.toString, which joins an array's items (as guarded by ScriptJoinGuard
    // on an engine that runs under a watch).
    QScriptValue arrayToString;
    // Error.prototype.toString, which writes an error as "name: message".
    QScriptValue errorToString;
    // String.prototype.substring.
    QScriptValue substring;
    // The RangeError and TypeError constructors, for the errors the engine raises itself when
    // it makes a text.
    QScriptValue rangeError;
    QScriptValue typeError;
    // Object.prototype.toString, which tells an object's class.
    QScriptValue objectToString;
    // Object.getOwnPropertyNames, which lists an object's own names as the engine's
    // conversions do, as script strings that are not copied out of the engine.
    QScriptValue ownPropertyNames;
    // Object.prototype.__lookupGetter__ and __lookupSetter__, which tell whether reading or
    // setting a property runs a function.
    QScriptValue lookupGetter;
    QScriptValue lookupSetter;
    // Object.getOwnPropertyDescriptor, which tells what the engine finds under a name of an
    // object's own, as its reads find it, without running a getter.
    QScriptValue ownPropertyDescriptor;
    // Array.prototype.map, through which the program calls one of the engine's functions while
    // the engine holds a throw pending (ScriptPendingThrow).
    QScriptValue map;
    // Object.getPrototypeOf and Function.prototype.apply, with an array that holds the engine's
    // own global object, which the engine hands to the program only as a stand-in of its own
    // (QScriptEngine::globalObject()) whose prototype is not the script's: the array was made by
    // script code, which holds the global object itself. Made by keepOriginals; invalid on an
    // engine never handed to it.
    QScriptValue prototypeOf;
    QScriptValue apply;
    QScriptValue ownGlobalHeld;
    // Array.prototype.slice, which copies ownGlobalHeld into an array of arguments.
    QScriptValue slice;

    // The built-ins of n_engine as its global object holds them now.
    static ScriptBuiltins current(QScriptEngine *n_engine);
    // The built-ins of n_engine as keepOriginals kept them; as current() gives them on an
    // engine that was never handed to keepOriginals.
    static ScriptBuiltins original(QScriptEngine *n_engine);
    // The built-ins keepOriginals kept of n_engine, without a copy; null where it kept none.
    static const ScriptBuiltins *kept(const QScriptEngine *n_engine);
    // Keeps the built-ins of n_engine as they are now, for as long as the engine lives; to be
    // called before any script runs on it. Nothing when they are kept already.
    static void keepOriginals(QScriptEngine *n_engine);

    // Whether n_value is the engine's own record of an accessor rather than a value of the
    // language: where __defineGetter__ or __defineSetter__ put an accessor in place of a value its
    // holder held, the engine keeps the attributes of a value, and getOwnPropertyDescriptor gives
    // that record as the descriptor's value, which ends the program wherever script code uses it.
    // Reads of the name find the accessor as they should (__lookupGetter__, __lookupSetter__).
    static bool isAccessorRecord(const QScriptValue &n_value);

    // Calls n_builtin, one of these, on n_this with n_arguments.
    static QScriptValue call(QScriptValue n_builtin, const QScriptValue &n_this,
        const QScriptValueList &n_arguments = QScriptValueList());

    // Calls n_builtin on n_this with n_arguments; where the first of them is the engine's stand-in
    // for its global object (QScriptEngine::globalObject()), the global object itself is handed
    // in its place. The engine's functions that define or describe a property take the stand-in
    // for an object of its own, which holds no property (Object.defineProperty would keep an
    // accessor it should replace). On an engine whose built-ins were never kept, n_arguments are
    // handed as they are.
    QScriptValue callOnObject(QScriptValue n_builtin, const QScriptValue &n_this,
        const QScriptValueList &n_arguments) const;

    // Whether the class of n_object, as Object.prototype.toString tells it, is n_className.
    bool isOfClass(const QScriptValue &n_object, QLatin1String n_className) const;
    // Whether setting n_object's property n_name runs a setter.
    bool hasSetter(const QScriptValue &n_object, const QString &n_name) const;
    // Whether n_object's property n_name, its own or a prototype's, has a getter or a setter.
    bool hasAccessor(const QScriptValue &n_object, const QString &n_name) const;
    // The prototype of the engine's global object as the engine holds it: asked of the
    // engine's own functions alone, with no script code run, whatever a script put under
    // __proto__, and with no room needed on the engine's stack. An invalid value on an engine
    // whose built-ins were never kept.
    QScriptValue globalPrototype() const;
    // Makes n_name an own value n_value of n_global, the engine's global object, which has no own
    // property of that name, running no setter of its prototypes as an assignment would. False,
    // and nothing done, when its prototype cannot be told.
    bool defineGlobalValue(
        QScriptValue &n_global, const QString &n_name, const QScriptValue &n_value) const;
    // The value of n_object's property n_name when reading it runs no script code: a data
    // property of the object or of its prototypes, or undefined when there is none. An
    // invalid value when a getter would give it.
    QScriptValue quietProperty(const QScriptValue &n_object, const QString &n_name) const;
    // What the engine's read of n_object's property n_name gives while it holds the throw
    // n_thrown pending, which runs no script code: the value of the first property of that name
    // along the object and its prototypes, as the engine finds it; n_thrown where that property
    // has a getter, which the engine does not call then; undefined where it has only a setter,
    // or where there is none.
    QScriptValue readWhilePending(
        const QScriptValue &n_object, const QString &n_name, const QScriptValue &n_thrown) const;
};

#endif // SCRIPTBUILTINS_H
