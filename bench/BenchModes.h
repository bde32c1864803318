#ifndef BENCHMODES_H
#define BENCHMODES_H

// "lunor_bench [sizes...]" and "lunor_bench profile <chains|rich> <rules>": the core alone.
int runModelFilesBench(int argc, char **argv);

// "lunor_bench window [options] [sizes...]": the real main window around the core.
int runWindowBench(int argc, char **argv);

#endif // BENCHMODES_H
