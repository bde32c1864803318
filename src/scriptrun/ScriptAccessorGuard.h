// Gives the getters that scripts define through the engine's functions a setter of the program's.
#ifndef SCRIPTACCESSORGUARD_H
#define SCRIPTACCESSORGUARD_H

class QScriptEngine;
class QScriptValue;
class ScriptMadeFunctions;

// Gives every accessor property that a script defines through the built-in functions a setter.
//
// Object.defineProperty, Object.defineProperties, Object.create and
// Object.prototype.__defineGetter__ are replaced by functions (keeping their names and lengths)
// that call the engine's own and then give each accessor that has a getter and no setter a setter
// of the program's, also where defineProperties refused a property after it had defined others:
// the engine writes an assignment to such an accessor over it, keeping its flags, and ends the
// program at the next assignment to it or look at its flags. The engine calls that setter for a
// write of the name to the accessor's holder, which keeps its getter, and to every object
// inheriting it, which gets the name as a value of its own, as a bare engine makes it. Each
// accessor is given a setter of its own, which goes with it, that no script reaches:
// Object.getOwnPropertyDescriptor and Object.prototype.__lookupSetter__ are replaced too and tell
// no setter, so nothing one run puts on one reaches the accessors of a later run. An accessor of
// an object literal is the engine's own making and stays unguarded (docs/relation-runs.md, "The
// accessor guard").
class ScriptAccessorGuard
{
public:
    // Replaces the built-in functions of n_engine; to be called once, before any script runs.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);
    // Whether n_function is a setter the guard gave an accessor; a write through it defines the
    // value written, running no script code.
    static bool isGuardSetter(const QScriptValue &n_function);

private:
    ScriptAccessorGuard() = delete;
};

#endif // SCRIPTACCESSORGUARD_H
