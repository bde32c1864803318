// The engines every body runs on, made once before the sweep forks, and a body's run on one.
#ifndef SWEEPENGINES_H
#define SWEEPENGINES_H

#include "SweepReaders.h"

#include <QScriptEngine>
#include <QScriptValue>
#include <QString>

#include <memory>

// A bare engine (a QScriptEngine as the toolkit gives it, no agent), the program's engine (one
// carrying the program's watch from its start, with its replacements of built-ins, whose runs go
// through ScriptRunBound::Run as a relation's do) and an engine carrying an agent that does
// nothing, which tells where the engine itself, once watched, reads what a bare engine does not.
// All are made before any fork and never run anything in the process that made them: each child
// runs on its own copy, as a fresh engine.
//
// A body whose reader is one of the program's touches (SweepReaders::Touch) runs on the program's
// engine as relations of a test run: each relation reset before the run, as a test run resets
// them, then run in turn; its result, its input and its error are the relation's. On the other
// engines the body is evaluated, an input is written on the global object from outside as the
// program writes it, no result is asked for, and the error's text is the engine's own.
class SweepEngines
{
public:
    enum class Engine { Bare, Programs, EmptyAgent };

    // A body to run: its script and what the program does after it.
    struct Script
    {
        QString text;
        SweepReaders::Touch touch = SweepReaders::Touch::None;
        // The name an input writes.
        QString name;
    };

    // How a script's run ended, and what it left.
    struct Ran
    {
        enum class State { Ran, Stopped, Threw, Failed };
        State state = State::Ran;
        // The uncaught exception, left by a run of the script alone.
        QScriptValue thrown;
        // The message of a relation's failed run.
        QString failure;
    };

    // What the healthy body gives on an engine that still runs as it should.
    static const QString HEALTHY_ANSWER;

    // n_boundMs is the bound of a run on the program's engine.
    explicit SweepEngines(int n_boundMs);
    ~SweepEngines();

    QScriptEngine *engine(Engine n_engine) const;

    // Runs n_text on n_engine, in a run of its own on the program's engine; n_stopped tells
    // whether the program stopped it at its bound. Gives the uncaught exception, if any, and
    // leaves the engine without one.
    QScriptValue run(Engine n_engine, const QString &n_text, bool *n_stopped = nullptr) const;
    // Runs n_script with its touch on n_engine, as a body runs.
    Ran runScript(Engine n_engine, const Script &n_script) const;
    // The text of a value the body caught or threw, as each engine makes it: the engine's own on a
    // bare engine, the text the program's report of a thrown value shows on the program's.
    QString textOf(Engine n_engine, const QScriptValue &n_value) const;

    // Runs a body and then the healthy body on the same engine, telling n_fd as it goes: "E" and
    // how the body ended ("stopped", "threw", "failed", "ran"), "H" and what the healthy body
    // gave, "T" and the message of the relation's failed run, or else the text of the value the
    // body caught in `caught`, or threw, made last, since making it can end the engine too. Runs in
    // a child.
    void runBody(Engine n_engine, const Script &n_script, int n_fd) const;

private:
    Ran runAsRelations(const Script &n_script) const;
    QString healthyAnswer(Engine n_engine, SweepReaders::Touch n_touch) const;

    std::unique_ptr<QScriptEngine> m_bare;
    std::unique_ptr<QScriptEngine> m_programs;
    std::unique_ptr<QScriptEngine> m_emptyAgent;
};

#endif // SWEEPENGINES_H
