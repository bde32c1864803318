// The replacement of Array.prototype.sort, which sorts an object that is no array within the bound.
#ifndef SCRIPTSORTGUARD_H
#define SCRIPTSORTGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;

// Array.prototype.sort of an object that is no array (Array.prototype among them, which the
// engine sorts as one). The engine sorts such an object in a loop of its own that compares every
// pair left whatever was raised, a stop of the run included, and no watch can end that loop. The
// guard sorts it itself, step for step as that loop does: the same reads of the object's length
// and items, the same calls of the comparator (on the global object, with the same two items) or,
// without one, the same texts of the items, and the same writes of the items it swaps. An error
// raised on the way ends the sort there, and so does the end of the run: the guard looks at the
// bound between its steps. An array's own sort is the engine's; one by a comparator a bare engine
// sorts numbers by without calling it goes through ScriptNumberSort (docs/relation-runs.md, "The
// sort of an object that is no array").
class ScriptSortGuard
{
public:
    // Puts the guard on n_engine; to be called before any script runs on it.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);

private:
    ScriptSortGuard() = delete;
};

#endif // SCRIPTSORTGUARD_H
