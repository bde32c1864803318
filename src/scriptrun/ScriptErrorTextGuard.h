// The replacement of Error.prototype.toString, which bounds an error made a text through itself.
#ifndef SCRIPTERRORTEXTGUARD_H
#define SCRIPTERRORTEXTGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;

// Error.prototype.toString makes its this's name and message texts. Where the name or the message
// gives the error back (`e.name = e`, or a getter that answers its this, such as [].reverse or a
// method of String.prototype), that text is the error's own text again, and the engine's own
// function calls itself through the engine's conversions alone until the C stack runs out. The
// replacement hands every call to the engine's own, so that each level of such a recursion is a
// call of the program's, which the guard of the program's functions bounds by the room left on
// the stack alone (ScriptBuiltinReplacement, ScriptStackRoom): it ends with the engine's catchable
// "RangeError: Maximum call stack size exceeded.", and a chain of errors, each named by the next,
// is made a text as deep as the stack has room. An object whose text is asked for again within
// its own, with no code of the script's run between, is refused at once: the engine would ask
// again and again. Every other error's text is the engine's own
// (docs/relation-runs.md, "Arrays made text, and the stack").
class ScriptErrorTextGuard
{
public:
    // Puts the replacement on n_engine; to be called before any script runs on it, and before
    // the originals are kept, so that the program's walk of a text knows it for the engine's own.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);

private:
    ScriptErrorTextGuard() = delete;
};

#endif // SCRIPTERRORTEXTGUARD_H
