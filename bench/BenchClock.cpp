/*
 * Reads the thread's CPU clock or the monotonic clock in milliseconds, keeps the least of several
 * timings of the same work, and asks glibc how many bytes are in use.
 */
#include "BenchClock.h"

#include <algorithm>
#include <ctime>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

double clockMs(clockid_t n_clock)
{
    timespec now {};
    clock_gettime(n_clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

double threadMs()
{
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

double wallMs()
{
    return clockMs(CLOCK_MONOTONIC);
}

double bestOf(int n_repeats, const std::function<void()> &n_work, BenchClock n_clock)
{
    // Negative marks that nothing has run yet, so n_repeats of zero returns -1.
    double best = -1;
    for (int i = 0; i < n_repeats; ++i) {
        const double start = n_clock();
        n_work();
        const double elapsed = n_clock() - start;
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

int repeatsFor(int n_rules)
{
    return n_rules >= 50000 ? 2 : n_rules >= 10000 ? 3 : 5;
}

double heapInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // Large blocks come straight from the kernel unless the mode raised the threshold.
    const struct mallinfo2 info = mallinfo2();
    // uordblks leaves out the blocks mapped on their own, which hblkhd counts.
    return double(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}
