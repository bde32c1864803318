#ifndef SCRIPTSORTGUARD_H
#define SCRIPTSORTGUARD_H

class QScriptEngine;
class ScriptMadeFunctions;

// Array.prototype.sort of an object that is no array (Array.prototype among them, which the
// engine sorts as one). The engine sorts such an object in a loop of its own that compares every
// pair left, whatever the comparator or an item's text raised, a stop of the run included: after
// a stop it would go on comparing until the sort ends by itself, and no watch can end that loop.
// The guard sorts such an object itself, doing what the engine's loop does, in the same order:
// the same reads of the object's length and items, the same calls of the comparator (on the
// global object, with the same two items, called as the engine calls it) or, without one, the
// same texts of the items, and the same writes of the items it swaps. An error raised on the way
// (by the comparator, a getter or a setter of an item, a text or a number made) ends the sort
// there, where the engine would go on with the pairs left, and so does the end of the run: the
// guard looks at the bound between its steps. An array's own sort, which stops by itself, is the
// engine's; one by a comparator a bare engine sorts numbers by without calling it reaches the
// engine's own sort of numbers through a comparator of the program's (ScriptNumberSort).
class ScriptSortGuard
{
public:
    // Puts the guard on n_engine; to be called before any script runs on it.
    static void install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made);

private:
    ScriptSortGuard() = delete;
};

#endif // SCRIPTSORTGUARD_H
