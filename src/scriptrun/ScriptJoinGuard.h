#ifndef SCRIPTJOINGUARD_H
#define SCRIPTJOINGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;
class QScriptValue;

// Array.prototype.join, toString and toLocaleString, replaced so that every join ends near the
// bound whatever its length and separator, and a join whose text no string could hold fails.
//
// The engine's own join walks its slots in a loop of its own that no watch can end: an array of
// 2^32 - 1 empty slots, which its length makes at once, keeps it for minutes whatever the
// separator, and so do a few hundred thousand texts of some thousand characters, which it copies
// at a few hundredths of a microsecond a character. The replacement joins step for step as the
// engine does (the separator's text, the length, read once, and each slot's item, looked up on
// the object and its prototypes, made a text where the engine makes it) and looks at the bound
// before every slot. The engine's own join, which gives the same text at its own speed, is kept
// where its work is shown short before it starts: an array whose walk is short (a few million
// lookups of a slot at most), whose slots are read without script code (no script put a property
// on an index through a function, and its prototypes are the engine's), whose items are
// primitives, and whose text, measured item by item, has a few million characters at most.
// Measuring reads every slot once more, which costs about what the engine's join of numbers costs
// and several times its join of short texts; a join the program walks costs about three times
// what it costs the engine.
//
// A join whose text would pass the longest text the program holds (1,073,741,810 characters,
// a QString's) ends with the error the engine gives for an array nested too deep, "RangeError:
// Maximum call stack size exceeded.": at once where its separators alone, or its items' measured
// texts, would pass it, else where its text grows past it. So does a join nested deeper than the engine joins. An object
// joined again within its own text adds nothing to it, as the engine has it. A backtrace lists a
// replacement as the engine lists its own function (ScriptBacktrace), but where the engine makes
// an array a text on its own (an array added to a text, or given to String), an error in an
// item's text lists one frame more than the engine's, "toString() at -1": the replacement is a
// function of its own.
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
