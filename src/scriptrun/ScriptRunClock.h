// The clock bounded runs are timed by, and the count of its moves while watched runs go on.
#ifndef SCRIPTRUNCLOCK_H
#define SCRIPTRUNCLOCK_H

#include <QtGlobal>

#include <atomic>

// The clock bounded runs (ScriptRun) are timed by. Relies on nothing else of the room, so every
// part of it can ask.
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

    // How often the clock has moved on by a millisecond while watched runs were in progress: the
    // tick thread counts it while any Ticking lives, and for a second after. A watch looks at the
    // clock only once the count has changed since its last look, which costs a statement or a
    // call a load of memory instead of a reading of the clock.
    static quint64 ticks() { return s_ticks.load(std::memory_order_relaxed); }
    // Whether the clock's moves are being counted; a watch looks at every call where they are
    // not (the tick thread could not be started). Only asks: the count is started by a Ticking.
    static bool isTicking();

    // Keeps the clock's moves counted from start() for as long as it lives: a watched run holds
    // one, so that the count stops however the run ends, its start included.
    class Ticking
    {
    public:
        Ticking() = default;
        ~Ticking();
        Ticking(const Ticking &) = delete;
        Ticking &operator=(const Ticking &) = delete;

        // Starts the count; false when the clock's moves cannot be counted.
        bool start();

    private:
        bool m_started = false;
    };

private:
    class Ticker;

    ScriptRunClock() = delete;

    static std::atomic<quint64> s_ticks;
    // The tick thread, once started; it is never stopped.
    static std::atomic<Ticker *> s_ticker;
};

#endif // SCRIPTRUNCLOCK_H
