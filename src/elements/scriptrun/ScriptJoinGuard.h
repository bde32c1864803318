#ifndef SCRIPTJOINGUARD_H
#define SCRIPTJOINGUARD_H

class QScriptEngine;
class QScriptValue;

// Ends a join of an array whose text the engine could not hold with the error the engine
// gives for an array nested too deep, "RangeError: Maximum call stack size exceeded.", where
// the engine itself ends the program or runs without end. The engine counts a text's length in
// 32 bits: an array of 2^32 - 1 items, which its length makes at once, has a text of more
// than 2^31 characters in its commas alone.
//
// Array.prototype.join, toString and toLocaleString are replaced by functions that measure the
// separators of an array's text before they call the engine's own; an array of ordinary length
// is joined exactly as before, by the engine, unless the engine's stack has no room left for the
// replacement (ScriptBuiltinReplacement). So is an object that is no array, which join joins by
// its length, where that length is a value of its own or of its prototypes. A length a getter
// gives, or a valueOf makes a number, is script code, which must run once, where the engine
// reads it: such an object is joined here, step for step as the engine joins it, its text
// measured as it grows. A separator that is an object is handed on as a stand-in whose text,
// made where the engine makes the separator's, is the object's text, made once, and is measured
// there. A backtrace lists a replacement as the engine lists its
// own function (ScriptBacktrace), but where the engine makes an array a text on its own (an
// array added to a text, or given to String), an error in an item's text lists one frame
// more than the engine's, "toString() at -1": the replacement is a function of its own.
class ScriptJoinGuard
{
public:
    // Replaces the built-in functions of n_engine; to be called once, before any script runs.
    static void install(QScriptEngine *n_engine);
    // Whether n_function is one of the replacements made here: while a call of it runs, the
    // array it was called on is being joined.
    static bool isJoin(const QScriptValue &n_function);
    // Whether n_function makes the text of a separator that is an object, within the engine's
    // join, where the engine makes it without a frame of a function of its own.
    static bool isSeparatorText(const QScriptValue &n_function);

private:
    ScriptJoinGuard() = delete;
};

#endif // SCRIPTJOINGUARD_H
