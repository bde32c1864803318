// The program's agent on an engine: the functions the program made there, and its refusal of calls.
#ifndef SCRIPTENGINEAGENT_H
#define SCRIPTENGINEAGENT_H

#include "ScriptMadeFunctions.h"

#include <QScriptEngineAgent>

class QScriptEngine;

// The program's agent on one engine: holds the functions the program made there, and refuses
// script calls while the program asks it to.
//
// It is the engine's agent, made once per engine, so that a call of one of those functions finds
// them through the engine at once. The watch of runs (ScriptRunWatch) is made as one.
class ScriptEngineAgent : public QScriptEngineAgent
{
public:
    // While one lives, the agent refuses every call of a script function on its engine: the
    // call raises an error at its entry, and the refusal notes it. The program hands one of the
    // engine's own functions a function of the program's that the engine is meant never to call;
    // that it called it all the same is seen here. The engine runs the first statement of a
    // function whose entry raised before it takes the error up, so the function's parameters
    // and variables are made undefined before that statement runs: it then reads no value of the
    // script's, and calls no script code (a valueOf of an item), whatever it was called with.
    // A refusal made while another lives refuses on until it goes, and a call it refused counts
    // as refused by the other too.
    class CallRefusal
    {
    public:
        // Refuses the calls on n_engine; nothing is refused when n_engine has no such agent.
        explicit CallRefusal(QScriptEngine *n_engine);
        ~CallRefusal();
        CallRefusal(const CallRefusal &) = delete;
        CallRefusal &operator=(const CallRefusal &) = delete;

        // Whether a call was refused; the error it raised is then the engine's pending one.
        bool refused() const;

    private:
        ScriptEngineAgent *m_agent;
        // The calls the agent had refused when this refusal was made.
        quint64 m_refusedBefore;
    };

    // While one lives, no refusal made before it refuses a call: the program lets script code
    // run where the engine itself runs it (ScriptPendingThrow). A refusal made while it lives
    // refuses as usual, and what such refusals refused counts as refused by none made before it.
    class CallsAllowed
    {
    public:
        explicit CallsAllowed(QScriptEngine *n_engine);
        ~CallsAllowed();
        CallsAllowed(const CallsAllowed &) = delete;
        CallsAllowed &operator=(const CallsAllowed &) = delete;

    private:
        ScriptEngineAgent *m_agent;
        int m_refusals = 0;
        quint64 m_refusedCalls = 0;
    };

    // The agent of n_engine; nullptr when the engine carries an agent of another kind, or none.
    static const ScriptEngineAgent *of(const QScriptEngine *n_engine);

    // The native functions the program made on the engine, replacements of its built-in
    // functions among them.
    const ScriptMadeFunctions &madeFunctions() const { return m_madeFunctions; }

protected:
    explicit ScriptEngineAgent(QScriptEngine *n_engine);

    // Whether a call of a script function entered now is refused; asked at every entry, so
    // it costs one load.
    bool isRefusingCalls() const { return m_refusals > 0; }
    // Refuses the script function the engine entered now: raises at its entry.
    void refuseCall();
    // Refuses the statement the engine is about to run in a refused function: empties the
    // function's parameters and variables first, and raises again.
    void refuseStatement();

    ScriptMadeFunctions m_madeFunctions;

private:
    // The refusals living, and the calls refused so far.
    int m_refusals = 0;
    quint64 m_refusedCalls = 0;
};

#endif // SCRIPTENGINEAGENT_H
