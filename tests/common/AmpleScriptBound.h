#ifndef AMPLESCRIPTBOUND_H
#define AMPLESCRIPTBOUND_H

// The bound on the script runs of a test that must reach their end, far above what they need on
// a shared, loaded machine: the heaviest take up to a second of work, which a loaded machine was
// seen stretching past nine seconds, near the real bound. A run that never ends still fails, at
// this bound.
constexpr int AMPLE_SCRIPT_BOUND_MS = 120000;

#endif // AMPLESCRIPTBOUND_H
