#ifndef SCRIPTRUNCLOCK_H
#define SCRIPTRUNCLOCK_H

#include <QtGlobal>

#include <atomic>

class QScriptEngine;

// The clock bounded runs (ScriptRun) are timed by, and the engine's stop at their bound. Relies
// on nothing else of the room, so every part of it can ask.
class ScriptRunClock
{
public:
    // Milliseconds on the monotonic clock the deadlines are set on. Read at every tick of a
    // watched run, so the coarse clock is taken where there is one: it costs a few nanoseconds
    // instead of tens.
    static qint64 nowMs();
    // The deadline of a run that must end within n_boundMs from now. Set on the fine clock and
    // rounded up: the coarse clock, which lags behind it and drops the part of a millisecond
    // begun, reaches the deadline only once the whole bound has passed.
    static qint64 deadlineIn(qint64 n_boundMs);
    // Whether n_deadlineMs has passed: the one rule for "the bound is over".
    static bool isPast(qint64 n_deadlineMs) { return nowMs() >= n_deadlineMs; }

    // How often the clock has moved on by a millisecond while watched runs were in progress:
    // a thread of its own counts it while any such run is in progress (startTicking), and for a
    // second after. A watch looks at the clock only once the count has changed since its last
    // look, which costs a statement or a call a load of memory instead of a reading of the
    // clock.
    static quint64 ticks() { return s_ticks.load(std::memory_order_relaxed); }
    // Whether the clock's moves are counted; a watch looks at every call where they are not
    // (the thread could not be started).
    static bool isTicking();
    // A watched run starts: the count goes on while it is in progress, until stopTicking. False
    // when the clock's moves cannot be counted; stopTicking is then not to be called.
    static bool startTicking();
    static void stopTicking();

    // Stops the script code n_engine is running, also when native code made it run.
    static void abortEvaluation(QScriptEngine *n_engine);

private:
    class Ticker;

    ScriptRunClock() = delete;

    static std::atomic<quint64> s_ticks;
};

#endif // SCRIPTRUNCLOCK_H
