// The replacements of Array.prototype.join, toString and toLocaleString, which end near the bound.
#ifndef SCRIPTJOINGUARD_H
#define SCRIPTJOINGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;
class QScriptValue;

// Array.prototype.join, toString and toLocaleString, replaced so that every join ends near the
// bound whatever its length and separator, and a join whose text no string could hold fails: the
// engine's own join walks its slots in a loop of its own that no watch can end. The replacement
// joins step for step as the engine does (the separator's text, the length, read once, and each
// slot's item, looked up on the object and its prototypes, made a text where the engine makes it)
// and looks at the bound before every slot. The engine's own join is kept where its work is shown
// short before it starts. A join whose text would pass the longest text the program holds, or
// nested deeper than the engine joins, ends with the engine's error for an array nested too deep;
// an object joined again within its own text adds nothing to it, as the engine has it
// (docs/relation-runs.md, "The time bound" and "Arrays made text, and the stack").
class ScriptJoinGuard
{
public:
    // Replaces the built-in functions of n_engine; to be called once, before any script runs.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);
    // Whether n_function is one of the replacements made here: while a call of it runs, the
    // array it was called on is being joined.
    static bool isJoin(const QScriptValue &n_function);
    // Notes that a script defined the property n_name of n_object through one of the engine's
    // functions that define properties; a join then reads no slot on that engine as its own
    // (a property named by an index may be an accessor there) and leaves none to the engine.
    static void noteDefined(const QScriptValue &n_object, const QScriptValue &n_name);
    // Whether a script on n_engine may have defined a property named by an index through one of
    // those functions (noteDefined); true where the guard is not on the engine.
    static bool mayHoldDefinedIndex(const QScriptEngine *n_engine);

private:
    ScriptJoinGuard() = delete;
};

#endif // SCRIPTJOINGUARD_H
