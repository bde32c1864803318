// The sweep from start to end: the functions, the measurement, the space, every body on both
// engines, and the counts.
#ifndef SWEEPRUNNER_H
#define SWEEPRUNNER_H

#include "SweepEngines.h"
#include "SweepFunctions.h"
#include "SweepOutcome.h"
#include "SweepSpace.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class SweepKinds;
class SweepPool;

// Runs the sweep and prints what it found on the standard output (its progress goes to the
// standard error). Each kind's shortest body runs first, on every engine; then, unless only those
// were asked for, the measurement, the space it gives, and every body of the space, each in a
// process of its own on the bare engine and on the program's, followed there by the healthy body;
// a body that ended the program's engine where the bare engine lived runs again on an engine
// carrying an empty agent. The exit code is 1 when a body ended the bare engine in no kind, ended
// the program's engine where the bare engine lived in no kind that names it, or a kind's shortest
// body did not end the engines its kind ends (a bare engine; or the program's and one carrying an
// empty agent, a bare engine living); else 0.
class SweepRunner
{
public:
    struct Options
    {
        // The limits of a run of each kind's shortest body alone: such a body ends at once, and
        // the limits only stop one that would not, with room for a machine kept busy.
        static const int KINDS_LIMIT_SECONDS = 300;
        static const int KINDS_BOUND_MS = 60000;

        int jobs = 1;
        // The processor time a body may take on the bare engine, in seconds.
        int limitSeconds = 1;
        // The program's bound on a run, in milliseconds.
        int boundMs = 500;
        // What a body's process may take beyond the prepared one, in megabytes.
        int memoryMb = 2048;
        // Only each kind's shortest body.
        bool kindsOnly = false;
        // Every kind of object, not only those that matter (SweepObjects).
        bool allObjects = false;
        // Only every n-th body of the space, for a quick look.
        int every = 1;
    };

    explicit SweepRunner(const Options &n_options);

    int run();

private:
    struct Pair
    {
        SweepOutcome bare;
        SweepOutcome programs;
        QString programsText;
        // Run only where asked, or where the bare engine lived and the program's engine ended.
        SweepOutcome emptyAgent;
    };

    // The n-th body of a run, made in the process that runs it.
    using Bodies = std::function<SweepEngines::Script(int n_body)>;

    // Runs n_count bodies on the bare engine and the program's, each in a process of its own, and
    // on an engine carrying an empty agent those that ended the program's engine where the bare
    // engine lived, or every one where n_everyOnEmptyAgent.
    QVector<Pair> runBodies(const SweepEngines &n_engines, const SweepPool &n_pool, int n_count,
        const Bodies &n_bodies, const QString &n_label, bool n_everyOnEmptyAgent) const;
    SweepSpace measuredSpace(const SweepEngines &n_engines, const SweepPool &n_pool,
        const QVector<SweepFunctions::Function> &n_functions) const;
    bool reportShortest(const SweepKinds &n_kinds, const QVector<Pair> &n_pairs) const;

    Options m_options;
};

#endif // SWEEPRUNNER_H
