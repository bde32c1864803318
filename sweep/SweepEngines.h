// The two engines every body runs on, made once before the sweep forks, and a body's run on one.
#ifndef SWEEPENGINES_H
#define SWEEPENGINES_H

#include <QScriptEngine>
#include <QScriptValue>
#include <QString>

#include <memory>

// A bare engine (a QScriptEngine as the toolkit gives it, no agent) and the program's engine (one
// carrying the program's watch from its start, with its replacements of built-ins, whose runs go
// through ScriptRunBound::Run as a relation's do). Both are made before any fork and never run
// anything in the process that made them: each child runs on its own copy, as a fresh engine.
class SweepEngines
{
public:
    enum class Engine { Bare, Programs };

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

    // Runs a body and then the healthy body on the same engine, telling n_fd as it goes: "E" and
    // how the body ended ("stopped", "threw", "ran"), "H" and what the healthy body gave, "T" and
    // the text of the value the body caught in `caught`, or threw, made last, since making it can
    // end the engine too: the engine's own text on the bare engine, the text the program's report
    // of a thrown value shows on the program's. Runs in a child.
    void runBody(Engine n_engine, const QString &n_body, int n_fd) const;

private:
    QString textOf(Engine n_engine, const QScriptValue &n_value) const;

    std::unique_ptr<QScriptEngine> m_bare;
    std::unique_ptr<QScriptEngine> m_programs;
};

#endif // SWEEPENGINES_H
