// The engine's own functions, noted before any script ran, and those that read their object again.
#ifndef SCRIPTENGINEFUNCTIONS_H
#define SCRIPTENGINEFUNCTIONS_H

#include <QObject>
#include <QScriptValue>
#include <QHash>
#include <QSet>
#include <QString>

class QScriptEngine;

// The engine's own functions (those of its global object, of the objects and constructors it
// holds and of their prototypes), noted before any script ran, and what those that read the
// object they are called on read of it, the program's own in place of the engine's among them:
// the methods of arrays its length and items; the methods of texts but toString and valueOf, and
// Object.prototype.toLocaleString, its toString and valueOf, to make it a text;
// Date.prototype.toJSON its toISOString too; RegExp.prototype.exec and test, Function.prototype.call
// and apply, and a regular expression, which the engine runs when it is called, run a regular
// expression, whose error for a missing input makes it a text; JSON.stringify reads what it is
// given; Error.prototype.toString its name and message. Made the getter, setter, toString or
// valueOf of a name such a function reads, it calls
// itself through that name without end, with no code of the script's or of the program's between,
// until the stack runs out (docs/relation-runs.md, "What ends the program inside the engine"). A
// function the engine makes anew where a script deleted one of a prototype is told by its name and
// its text, which only the engine's own functions have.
class ScriptEngineFunctions : public QObject
{
public:
    // What a function reads of the object it is called on, or of what it is given.
    enum Reads {
        ReadsNothing = 0,
        ReadsLengthAndItems = 1,
        MakesItAText = 2,
        ReadsItsIsoText = 4,
        RunsAnExpression = 8,
        ReadsWhatItIsGiven = 16,
        ReadsNameAndMessage = 32
    };

    // Notes the functions of n_engine as they are now, once; to be called before any script runs.
    static void note(QScriptEngine *n_engine);
    // The functions noted on n_engine; nullptr where none were.
    static const ScriptEngineFunctions *of(const QScriptEngine *n_engine);

    // Whether n_function is one of the engine's own functions rather than the script's or the
    // program's.
    bool isEngines(const QScriptValue &n_function) const;
    // What n_value, called as a function, reads (Reads, or'ed): ReadsNothing for a function of
    // the script's, and for the engine's and the program's others; RunsAnExpression for a regular
    // expression.
    int readsOf(const QScriptValue &n_value) const;
    // What a report calls n_value: "the engine's pop", "a regular expression".
    static QString describe(const QScriptValue &n_value);

private:
    explicit ScriptEngineFunctions(QScriptEngine *n_engine);

    // Whether n_function, which was not noted, has the text only the engine's own functions have,
    // and is no function of the program's.
    bool isMadeAnewByTheEngine(const QScriptValue &n_function) const;

    QScriptValue m_functionToString;
    // Held, so that no other object takes one of their ids while the engine lives.
    QScriptValueList m_held;
    QSet<qint64> m_engines;
    // What the functions that read read, by their ids, and by their names for a function made
    // anew: a name two of them share reads what both read.
    QHash<qint64, int> m_reads;
    QHash<QString, int> m_readsByName;
};

#endif // SCRIPTENGINEFUNCTIONS_H
