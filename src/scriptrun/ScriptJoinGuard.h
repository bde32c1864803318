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

private:
    ScriptJoinGuard() = delete;
};

#endif // SCRIPTJOINGUARD_H
