// The kinds of bodies that end a bare engine, each with its name and shortest body, and which kind
// a body that ended one falls in.
#ifndef SWEEPKINDS_H
#define SWEEPKINDS_H

#include "SweepSpace.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

// The table of docs/relation-runs.md, "What ends the program inside the engine": the kinds of
// bodies that end a bare engine, a body being one of the sweep's (a built-in put under a name of an
// object in a way, read by a reader), each kind with the shortest body that shows it. A body that
// ended a bare engine falls in the first kind whose rule it meets and whose ending it shows: an
// endless recursion of built-ins ends where the C stack runs out; a call the engine makes of
// nothing ends at once elsewhere. The table does not say whether the program ends too: the sweep
// tells that from what the runs give.
class SweepKinds
{
public:
    // How a run ended its engine, as the child's fault note tells.
    enum class Ending { Stack, Other };

    struct Kind
    {
        QString name;
        QString shortest;
        Ending ending;
        std::function<bool(const SweepSpace::Body &)> holds;
    };

    // n_programs: the paths under which the program's engine holds a function of the program's.
    explicit SweepKinds(const QSet<QString> &n_programs);

    const QVector<Kind> &kinds() const { return m_kinds; }
    // The kind n_body falls in, ending as n_ending, or -1 for none.
    int classify(const SweepSpace::Body &n_body, Ending n_ending) const;

private:
    QVector<Kind> m_kinds;
};

#endif // SWEEPKINDS_H
