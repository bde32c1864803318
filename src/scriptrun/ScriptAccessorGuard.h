#ifndef SCRIPTACCESSORGUARD_H
#define SCRIPTACCESSORGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;

// Gives every accessor property that a script defines through the built-in functions a setter.
//
// The engine mishandles an assignment to a property that has a getter and no setter: it writes
// the value over the accessor and keeps the accessor's flags, and the next assignment to that
// property, or a look at its flags, reads the value as an accessor and ends the program. By
// the language's rules such an assignment does nothing, and so does the setter given here, a
// function of the program's (ScriptBuiltinReplacement) like the replacements below: right
// after a script caught a stack overflow, where the engine has no room left for its frame, the
// assignment fails with "RangeError: Maximum call stack size exceeded." instead.
//
// That is where a script sees a bare engine's answer change, as the engine's own answers
// differ by path: an assignment to a name whose getter an object inherits (the global object
// from Object.prototype, or an object made by Object.create from a prototype with the getter)
// leaves the getter's value and the object without a property of its own, where the engine
// defines the name on the object; an assignment to a getter an earlier evaluation left does
// nothing, where the engine throws "TypeError: setting a property that has only a getter";
// one within the evaluation that defined the getter does nothing, where the engine writes over
// the getter.
//
// Object.defineProperty, Object.defineProperties, Object.create and
// Object.prototype.__defineGetter__ are replaced by functions (keeping their names and lengths)
// that call the engine's own and then give each accessor that has a getter and no setter the
// setter that does nothing, also where the engine's defineProperties refused a property after it
// had defined others. Those are the only ways to put an accessor on an object that
// already exists, so the names of the global object, which every run sets and resets, stay
// safe. An object literal with a getter and no setter ({ get x() {...} }) is made by the engine
// itself: a script that assigns such a property, and then assigns it again or looks at it,
// still ends the program, as it ends any program that runs it on this engine.
//
// The one setter given to every such accessor is out of every script's reach:
// Object.getOwnPropertyDescriptor and Object.prototype.__lookupSetter__ are replaced too, and
// tell such an accessor as having no setter, as the engine tells one. So nothing a run could put
// on that setter reaches the accessors of a later run.
class ScriptAccessorGuard
{
public:
    // Replaces the built-in functions of n_engine; to be called once, before any script runs.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);

private:
    ScriptAccessorGuard() = delete;
};

#endif // SCRIPTACCESSORGUARD_H
