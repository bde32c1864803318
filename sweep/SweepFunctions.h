// Every built-in function of a fresh engine, found by walking what its global object reaches.
#ifndef SWEEPFUNCTIONS_H
#define SWEEPFUNCTIONS_H

#include <QString>
#include <QStringList>
#include <QVector>

class QScriptEngine;

// The built-in functions the sweep puts under names and calls as readers, each by the path that
// reaches it from the global object ("Array.prototype.join", "Math.max", "parseInt"): a walk over
// every own property, enumerable or not, of the global object, of every object it holds and of
// theirs (three levels reach every prototype's methods), each function once under its shortest
// path. Walked on a bare engine and on the program's, whose replacements stand under the same
// paths: a path names the engine's function in a body run on a bare engine and the program's in
// one run on the program's engine.
class SweepFunctions
{
public:
    struct Function
    {
        QString path;
        // Its own length: how many arguments it declares.
        int length = 0;
        // A value of the kind whose prototype holds it, as script text ("[]" for
        // Array.prototype), or empty for a function held elsewhere.
        QString ownThis;
        // A constructor, which a reader also calls with new.
        bool constructs = false;
        // The program's own function under that path on the program's engine.
        bool programs = false;
    };

    // Walks a bare engine and one carrying the program's watch; neither runs any script.
    static QVector<Function> enumerate();
    // The paths of n_functions.
    static QStringList paths(const QVector<Function> &n_functions);
};

#endif // SWEEPFUNCTIONS_H
