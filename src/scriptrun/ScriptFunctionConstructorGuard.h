// The replacement of the Function constructor, which the engine cannot run from the program's
// frames.
#ifndef SCRIPTFUNCTIONCONSTRUCTORGUARD_H
#define SCRIPTFUNCTIONCONSTRUCTORGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;

// Function, the constructor that makes a function of texts, ends the program where the engine runs
// it in a frame the toolkit made for native code rather than in one of script code: as the getter,
// toString or valueOf the program's own work meets (the text of a thrown value or of a result, a
// length its sort reads), or called from such a frame. The replacement, under the global name
// Function and as Function.prototype.constructor, hands every call, with new or without, to the
// engine's own through a script function of the program's, so that the engine's runs in a frame of
// script code, with the same arguments and the same outcome. While the engine holds a throw pending
// it runs no script code: as the engine's own there, it takes every object's text as empty, and
// has the texts compiled by the engine's own Function on an engine of their own, raising its error
// in the throw's place where they make no function (docs/relation-runs.md, "The replaced built-in
// functions").
class ScriptFunctionConstructorGuard
{
public:
    // Puts the replacement on n_engine; to be called before any script runs on it.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);

private:
    ScriptFunctionConstructorGuard() = delete;
};

#endif // SCRIPTFUNCTIONCONSTRUCTORGUARD_H
