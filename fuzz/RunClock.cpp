/*
 * Reads the system's monotonic and per-thread processor clocks in nanoseconds, and gives
 * differences cut to whole milliseconds.
 */
#include "RunClock.h"

#include <ctime>

namespace {

qint64 nowNs(clockid_t n_clock)
{
    timespec now {};
    clock_gettime(n_clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

RunClock::RunClock()
    : m_wallStartNs(nowNs(CLOCK_MONOTONIC))
    , m_processorStartNs(nowNs(CLOCK_THREAD_CPUTIME_ID))
{
}

qint64 RunClock::wallMs() const
{
    return (nowNs(CLOCK_MONOTONIC) - m_wallStartNs) / 1000000;
}

qint64 RunClock::processorMs() const
{
    // Call it on the constructing thread: this clock is the calling thread's own.
    return (nowNs(CLOCK_THREAD_CPUTIME_ID) - m_processorStartNs) / 1000000;
}
