#ifndef COMPARISONTALLY_H
#define COMPARISONTALLY_H

#include <QString>
#include <QtGlobal>

// How the first bodies of the inputs a fuzz run ran fared beside the engines they are compared
// with: compared, or why not. Printed at the end of a run, to tell how much of what the fuzzer
// writes the comparison reaches.
class ComparisonTally
{
public:
    enum Fate {
        Compared,
        // The grammar marked the body: its texts differ from a bare engine's by design.
        ByDesign,
        // The program stopped the run, where a bare engine would run on.
        StoppedByProgram,
        // The compared engine's process ended, by a crash, a sanitizer or a lost answer.
        EngineCrashed,
        EnginePastMemory,
        EnginePastTime,
        FATE_COUNT
    };

    void note(Fate n_fate);
    // What a compared engine's run cost: the time the input waited for it, and its process's
    // work on the processor.
    void noteCost(qint64 n_waitedMs, qint64 n_workMs);
    qint64 inputs() const;
    // One line: the inputs, the share compared, each reason the others were not, and what the
    // compared engines' runs cost an input on average.
    QString summary() const;

private:
    qint64 m_counts[FATE_COUNT] = {};
    qint64 m_waitedMs = 0;
    qint64 m_workMs = 0;
};

#endif // COMPARISONTALLY_H
