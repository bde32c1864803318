// What an engine holds of a throw when the program's own work starts, set aside for the work.
#ifndef SCRIPTPENDINGTHROW_H
#define SCRIPTPENDINGTHROW_H

#include "ScriptEngineAgent.h"

#include <QScriptValue>

#include <optional>

class QScriptEngine;

// Sets aside what an engine holds of a throw for the time of the program's own work, so that the
// work tells whether one of its calls threw by the engine's state (a thrown value held after the
// call) as it tells it anywhere else. An engine holds a throw in one of two ways, which its
// current context tells apart:
//
// - A throw pending: the engine has a thrown value it has not acted on yet, and the context's
//   state is QScriptContext::ExceptionState. One of the engine's own functions may go on after a
//   call it made threw and call more (push calls a setter for each item, whichever threw before),
//   and one of the program's functions called there is called while the throw is pending. So is
//   one called in a finally block the engine enters while a throw is pending, which a getter of
//   lineNumber that threw at a watched throw leaves. The throw comes out once the call returns:
//   it is set aside for the work and held again afterwards, and only a throw of the work's own
//   that takeThrowsPlace() lets stand replaces it, as the refusal of the engine's own function
//   there replaces it. The work may call the engine's own functions with the throw pending again
//   (callWithThrowPending), so that they run as they run there: script code they call runs in
//   part, and may throw in its place or catch it.
// - The record of a value in flight: an engine that carries an agent (the watch of runs) keeps
//   each value thrown from the throw until a handler takes it, and reads the thrown object's
//   lineNumber at such a throw, which runs script code (a getter, a valueOf or a toString of the
//   script's) in the NormalState. A function of the program's called there would otherwise take
//   every call it makes for one that threw the value in flight. The record is cleared for the
//   work; the agent keeps it again at its next throw and drops it where a handler takes the
//   throw, so nothing puts it back.
class ScriptPendingThrow
{
public:
    // What becomes of what the work itself throws.
    enum class WorkThrows {
        // It is the outcome of a call of a native function of the program's, left to the engine;
        // where a throw was pending it gives way to that throw unless takeThrowsPlace() was
        // called.
        AreTheOutcome,
        // It is cleared: the work runs between the engine's calls (the texts of a finished run's
        // error), and leaves the engine holding the throw pending it found.
        AreCleared
    };

    ScriptPendingThrow(QScriptEngine *n_engine, WorkThrows n_workThrows);
    // A throw that one of the work's own calls raised, where the engine's function the work stands
    // in for goes on with it pending (the engine's sort of an object that is no array compares the
    // pairs left after an error): taken from the engine as the throw pending, and thrown again
    // once this ends unless script code caught it. Calls are refused as refuseCallsWhilePending()
    // refuses them. Only while the engine holds that throw.
    explicit ScriptPendingThrow(QScriptEngine *n_engine);
    ~ScriptPendingThrow();
    ScriptPendingThrow(const ScriptPendingThrow &) = delete;
    ScriptPendingThrow &operator=(const ScriptPendingThrow &) = delete;

    // Whether the engine holds a throw pending: it held one when the work started, and no script
    // code that callWithThrowPending ran caught it since.
    bool isThrowPending() const { return m_pending; }
    // The value of the throw pending, set aside.
    const QScriptValue &thrown() const { return m_thrown; }
    // Calls n_function, one of the engine's own functions, on n_this, an object, with n_argument
    // as its first argument, while the engine holds the throw pending, as the engine itself calls
    // its functions then: a getter it reads gives the value thrown, an object's text is empty and
    // its number 0, and a function of the script's it calls runs only up to its first step that
    // takes the throw up, where a handler of its own may catch it. What the engine holds pending
    // afterwards, the throw or another that script code threw in its place, is set aside as the
    // throw. Where script code caught it and none is pending any more, what n_function gave is
    // given; else an invalid value. Only while a throw is pending.
    QScriptValue callWithThrowPending(const QScriptValue &n_function, const QScriptValue &n_this,
        const QScriptValue &n_argument = QScriptValue());
    // Lets the work's throw, if it threw, take the place of the throw pending, as the refusal
    // of the engine's own function there takes it.
    void takeThrowsPlace() { m_workThrowStands = true; }
    // Refuses every call of a script function on the engine that the work makes otherwise than
    // through callWithThrowPending (ScriptEngineAgent::CallRefusal), for as long as the throw is
    // pending: where script code that callWithThrowPending ran caught it, the refusal is lifted,
    // and the work goes on as at any other time, its calls of script functions among it.
    void refuseCallsWhilePending();
    // Whether the refusal refused a call while the throw was pending; its error is then the
    // engine's pending one.
    bool refusedACall() const { return m_refusal.has_value() && m_refusal->refused(); }

private:
    QScriptEngine *m_engine;
    WorkThrows m_workThrows;
    bool m_pending;
    bool m_workThrowStands = false;
    QScriptValue m_thrown;
    std::optional<ScriptEngineAgent::CallRefusal> m_refusal;
};

#endif // SCRIPTPENDINGTHROW_H
