// The replacements of Function.prototype.connect and disconnect, which refuse what is no object.
#ifndef SCRIPTSIGNALGUARD_H
#define SCRIPTSIGNALGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;

// Function.prototype.connect and disconnect, the toolkit's own, which tie a signal to a function.
// Called with arguments on a this that is no object (undefined, null, a number or a truth value,
// as where an engine's function calls one as a callback), the toolkit's own ends the program; a
// text there is refused as no signal. The replacements refuse a call with arguments on a this that
// is no object with that same TypeError, and hand every other call, one without arguments on any
// this among them, to the toolkit's own.
class ScriptSignalGuard
{
public:
    // Puts the replacements on n_engine; to be called before any script runs on it.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);

private:
    ScriptSignalGuard() = delete;
};

#endif // SCRIPTSIGNALGUARD_H
