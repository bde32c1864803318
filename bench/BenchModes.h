#ifndef BENCHMODES_H
#define BENCHMODES_H

#include <QString>

// "lunor_bench [--runs N] [sizes...]": the core alone against bare Qt.
int runModelFilesBench(int argc, char **argv);

// "lunor_bench profile <shape> <rules>" and "lunor_bench profile calls <engine>": one piece of
// work alone, for a profiler.
int runProfileBench(int argc, char **argv);

// "lunor_bench shapes [--runner program] [sizes...]": a chain of two-input rules in three shapes,
// each loaded and run by the core in a process of its own ("lunor_bench shapes-run").
int runChainShapesBench(int argc, char **argv);

// "lunor_bench window [options] [sizes...]": the real main window around the core.
int runWindowBench(int argc, char **argv);

// "lunor_bench calls": what watching a script costs its calls, its loops, its sorts, its joins
// and the texts of its errors, next to a bare engine and to an engine carrying an agent that
// overrides nothing. 1 where a workload did not give its value on one of them.
int runCallCostBench(int argc, char **argv);

// "lunor_bench profile calls bare|empty|watched": the calls of fib(22) on one engine, counted
// alone by a profiler in profiledCalls.
int runCallProfile(const QString &n_engine);

#endif // BENCHMODES_H
