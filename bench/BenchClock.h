#ifndef BENCHCLOCK_H
#define BENCHCLOCK_H

// Clocks, repetition and the allocator's count that every mode of the benchmark reads.

#include <functional>

using BenchClock = double (*)();

// CPU time of this thread in milliseconds: other programs on a busy machine delay the work
// without adding to it.
double threadMs();

// Time as a user waits for it, in milliseconds.
double wallMs();

// The best of a few runs, in milliseconds: the least disturbed measurement of the same work.
double bestOf(int n_repeats, const std::function<void()> &n_work, BenchClock n_clock = threadMs);

// How often work on a model of the size is repeated: bigger models vary less and cost more.
int repeatsFor(int n_rules);

// Bytes the allocator has handed out and not taken back.
double heapInUse();

#endif // BENCHCLOCK_H
