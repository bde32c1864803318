#ifndef SCRIPTSORTGUARD_H
#define SCRIPTSORTGUARD_H

#include <QScriptValue>

class QScriptEngine;

// Array.prototype.sort of an object that is no array, with a comparator: the engine's sort of
// such an object calls the comparator for every pair it compares, whatever the comparator
// raised, a stop of the run included. A comparator that finds all its names in itself
// raises nothing that ends the sort, so a stopped run would go on until the sort ends by
// itself. The guard hands the engine's sort a function that calls the comparator only while
// the run is not stopped, and answers 0 once it is. The comparator is called as the engine
// calls it, with the same arguments, and its outcome is handed on as it is; an error raised in
// it lists one frame more in its backtrace, the function in between. An array's own sort
// (which stops by itself) and a sort without a comparator are the engine's, untouched.
class ScriptSortGuard
{
public:
    // Puts the guard on n_engine; to be called before any script runs on it. What it returns
    // tells the guard whether runs are stopped (setStopped).
    static QScriptValue install(QScriptEngine *n_engine);
    // Tells the guard of n_state whether the run in progress is stopped.
    static void setStopped(QScriptValue &n_state, bool n_stopped);

private:
    ScriptSortGuard() = delete;
};

#endif // SCRIPTSORTGUARD_H
