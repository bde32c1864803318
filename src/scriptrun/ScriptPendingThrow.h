// The exception an engine holds while the program's own work runs script code, set aside for it.
#ifndef SCRIPTPENDINGTHROW_H
#define SCRIPTPENDINGTHROW_H

#include <QScriptValue>

class QScriptEngine;

// Sets aside the exception an engine holds for the time of the program's own work, so that the
// work tells whether one of its calls threw by the engine's state (a thrown value held after
// the call) as it tells it anywhere else.
//
// An engine holds an exception where no call of the work threw one. One that carries an agent
// (the watch of runs) holds each value thrown from the throw until a handler takes it, and runs
// script code at such a throw: it reads the thrown object's lineNumber, which a getter, a
// valueOf or a toString of the script's may give. A function of the program's called there
// (a join, a sort, a definition the accessor guard follows) would otherwise take every call it
// makes for one that threw the value in flight. An engine also holds the error an evaluation
// ended with until it is cleared, while the program makes the texts of that error.
class ScriptPendingThrow
{
public:
    // What becomes of the exception set aside once the work is done.
    enum class Afterwards {
        // The engine holds it again by itself: the work is a function the engine called. A call
        // through QScriptValue::call that throws nothing puts back the exception held before it,
        // and an agent holds the value in flight again once the code it ran at the throw
        // returns. What the work throws is its call's outcome, and is left to the engine.
        LeftToTheEngine,
        // The work runs between the engine's calls (the texts of a finished run's error): what
        // its script code threw is cleared, and the exception set aside is held again, so the
        // engine's state is the one the work found.
        PutBack
    };

    ScriptPendingThrow(QScriptEngine *n_engine, Afterwards n_afterwards);
    ~ScriptPendingThrow();
    ScriptPendingThrow(const ScriptPendingThrow &) = delete;
    ScriptPendingThrow &operator=(const ScriptPendingThrow &) = delete;

private:
    QScriptEngine *m_engine;
    Afterwards m_afterwards;
    bool m_held;
    QScriptValue m_exception;
};

#endif // SCRIPTPENDINGTHROW_H
