#ifndef SCRIPTSORTGUARD_H
#define SCRIPTSORTGUARD_H

class QScriptEngine;

// Array.prototype.sort of an object that is no array, with a comparator. The engine sorts such an
// object in a loop of its own that compares every pair left, whatever the comparator raised, a
// stop of the run included: after a stop it would go on calling the comparator until the sort
// ends by itself, and no watch can end that loop. The guard sorts such an object with script code
// of the program's own that does what the engine's loop does, in the same order: the same reads
// of the object's length and items, the same calls of the comparator (on the global object, with
// the same two items), and the same writes of the items it swaps. As script code it is stopped
// with the run, at once; so is an error raised on the way (by the comparator, a getter or a
// setter of an item), which ends the sort there, where the engine would go on with the pairs left.
// An error raised in the comparator lists one frame more in its backtrace, the program's
// function. An array's own sort (which stops by itself) and a sort without a comparator are the
// engine's, untouched.
class ScriptSortGuard
{
public:
    // Puts the guard on n_engine; to be called before any script runs on it.
    static void install(QScriptEngine *n_engine);

private:
    ScriptSortGuard() = delete;
};

#endif // SCRIPTSORTGUARD_H
