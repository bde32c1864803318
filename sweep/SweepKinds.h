// The kinds of bodies that end a bare engine, each with its name and shortest body, and which kind
// a body that ended one falls in.
#ifndef SWEEPKINDS_H
#define SWEEPKINDS_H

#include "SweepSpace.h"

#include <QString>
#include <QVector>

#include <functional>

// The table of docs/relation-runs.md, "What ends the program inside the engine": the kinds of
// bodies that end a bare engine, a body being one of the sweep's (a built-in put under a name of an
// object in a way, read by a reader), each kind with the shortest body that shows it. A body that
// ended a bare engine falls in the first kind whose rule it meets and whose ending it shows: an
// endless recursion of built-ins ends where the C stack runs out; a call the engine makes of
// nothing ends at once elsewhere. The table does not say whether the program ends too: the sweep
// tells that from what the runs give. One kind ends the program's engine where a bare engine
// lives: what an engine carrying an agent reads at a throw, which ends one carrying an empty agent
// as well, and which falls in that kind only where it does.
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
        // It ends the program's engine, and one carrying an empty agent, where a bare engine
        // lives: the engine, once it carries an agent, reads what a bare engine does not.
        bool bareLives = false;
    };

    SweepKinds();

    const QVector<Kind> &kinds() const { return m_kinds; }
    // The kind n_body falls in, ending as n_ending, among the kinds that end a bare engine or,
    // where n_bareLives, those that end the program's engine where a bare engine lives; -1 for
    // none.
    int classify(const SweepSpace::Body &n_body, Ending n_ending, bool n_bareLives) const;

private:
    QVector<Kind> m_kinds;
};

#endif // SWEEPKINDS_H
