// How a body's run on one engine ended, read from what its process wrote and how it ended.
#ifndef SWEEPOUTCOME_H
#define SWEEPOUTCOME_H

#include "SweepPool.h"

#include <QString>

// A run's outcome, packed into a byte so that a sweep of millions of bodies keeps two a body.
class SweepOutcome
{
public:
    enum class Result : quint8 {
        // No process told of it.
        Unknown,
        // The body ran to its end; whether the healthy body then answered is told apart.
        Ran,
        // The program stopped it at its bound.
        Stopped,
        // It left an uncaught exception, which a body of the sweep run alone never does but for a
        // mistake in it, or one thrown out of it, with no relation's run to report it.
        Threw,
        // Run as relations (a touch of the program's), a run failed with its error.
        Failed,
        // Its process outlived its time limit.
        RanLong,
        // Its process ended: the C stack ran out, the engine crashed on purpose, another fault,
        // an abort, or another signal.
        EndedStack,
        EndedEngine,
        EndedOther,
        EndedAbort,
        EndedSignal,
    };

    // How far the process got: into the body, through it, through the healthy body after it, or
    // through the text of what the body caught or threw.
    enum class Stage : quint8 { Body, Healthy, Text, Done };

    SweepOutcome() = default;
    // Reads a process's outcome; n_text gets the text the body's error had, if it told one.
    static SweepOutcome read(const SweepPool::Outcome &n_outcome, QString *n_text);

    Result result() const { return Result(m_packed & 0x0f); }
    Stage stage() const { return Stage((m_packed >> 4) & 0x03); }
    // The healthy body answered as on an engine that runs as it should.
    bool healthy() const { return m_packed & 0x80; }
    bool ended() const { return result() >= Result::EndedStack; }
    // The program bounded the body: its process lives on and the healthy body answers, after a
    // run to its end, to its bound, or to the run's error.
    bool bounded() const
    {
        return (result() == Result::Ran || result() == Result::Stopped
                   || result() == Result::Failed)
            && healthy();
    }
    // The process lived through the body.
    bool lived() const
    {
        return result() == Result::Ran || result() == Result::Stopped || result() == Result::Threw
            || result() == Result::Failed;
    }

    static QString name(Result n_result);
    // The result's name, and for a process that ended, what it was running.
    QString describe() const;

private:
    quint8 m_packed = 0;
};

#endif // SWEEPOUTCOME_H
