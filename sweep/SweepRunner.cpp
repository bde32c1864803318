// The sweep from start to end: the functions, the measurement, the space, every body on both
// engines, and the counts.
#include "SweepRunner.h"

#include "SweepEngines.h"
#include "SweepFunctions.h"
#include "SweepKinds.h"
#include "SweepMeasurement.h"
#include "SweepObjects.h"
#include "SweepPool.h"
#include "SweepReaders.h"
#include "SweepSpace.h"
#include "SweepTally.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <malloc.h>

namespace {

// Each line is flushed as it is written, so it shows at once even through a pipe, and no buffered
// text is left for a forked process to inherit and print again. The text goes in through "%s"
// because reader and name texts may hold percent signs.
void say(const QString &n_line)
{
    printf("%s\n", qPrintable(n_line));
    fflush(stdout);
}

// Gives the first three fields of the system's load file, the averages over one, five and fifteen
// minutes, and drops the process counts after them. Where the file cannot be opened the line still
// prints, with a question mark.
QString load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("?");
    }
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

// A shortest body as the kinds' table gives it, in a try block so that its error shows whether a
// script can catch it.
QString caught(const QString &n_shortest)
{
    // The variable has to be the one SweepReaders::CAUGHT names, since the bodies of the space
    // keep their errors under it too. The shortest body goes in as whole statements, with no
    // semicolon added after it.
    return QStringLiteral("try { %1 } catch (e) { caught = e; }\n").arg(n_shortest);
}

} // namespace

// The measurement and the space must be given the same readers in the same order, because the
// space asks for a trace by the reader's position in that list. The measurement lives only in this
// method, so its memory is released on return.
SweepSpace SweepRunner::measuredSpace(const SweepEngines &n_engines, const SweepPool &n_pool,
    const QVector<SweepFunctions::Function> &n_functions) const
{
    const QVector<SweepReaders::Reader> readers = SweepReaders::measured(n_functions);
    const QVector<int> objects = SweepObjects::swept(m_options.allObjects);
    SweepMeasurement measurement(n_engines, n_pool);
    measurement.measure(readers, objects);
    say(QStringLiteral("\nMeasured: %1 readers on %2 kinds of object with each of the probe's %3 "
                       "answers on both engines, %4 runs in processes of their own, of which %5 "
                       "ended their engine")
            .arg(readers.size())
            .arg(objects.size())
            .arg(SweepProbe::ANSWER_KINDS)
            .arg(measurement.runs())
            .arg(measurement.endings()));
    return SweepSpace(n_functions, readers, measurement, objects);
}

SweepRunner::SweepRunner(const Options &n_options)
    : m_options(n_options)
{
}

// Makes two passes over the pool. The first runs n_count bodies on two engines as 2 * n_count
// tasks, the second repeats chosen bodies on the empty agent. The pair at position i belongs to
// body i whatever order the outcomes come in.
QVector<SweepRunner::Pair> SweepRunner::runBodies(const SweepEngines &n_engines,
    const SweepPool &n_pool, int n_count, const Bodies &n_bodies, const QString &n_label,
    bool n_everyOnEmptyAgent) const
{
    QVector<Pair> pairs(n_count);
    const int count = n_count;
    // The program's engine gets the bound on top of the bare limit, rounded up to whole seconds: a
    // limit of 1 s and a bound of 500 ms give 1 + 1499 / 1000 = 2 s, so the bound can act before
    // the process is stopped.
    const int bareLimit = m_options.limitSeconds;
    // The program stops a run at its bound, but not a single long call of a built-in.
    const int programsLimit = m_options.limitSeconds + (m_options.boundMs + 999) / 1000;
    // Tasks below count are for the bare engine, the rest for the program's, and the remainder by
    // count is the body: with 3 bodies, task 4 is body 1 on the program's engine.
    n_pool.run(
        2 * count,
        [&n_engines, &n_bodies, count](int n_task, int n_fd) {
            n_engines.runBody(
                n_task < count ? SweepEngines::Engine::Bare : SweepEngines::Engine::Programs,
                n_bodies(n_task % count), n_fd);
        },
        [count, bareLimit, programsLimit](
            int n_task) { return n_task < count ? bareLimit : programsLimit; },
        [&pairs, count](int n_task, const SweepPool::Outcome &n_outcome) {
            Pair &pair = pairs[n_task % count];
            if (n_task < count) {
                pair.bare = SweepOutcome::read(n_outcome, nullptr);
                return;
            }
            // The program's text is told only of bodies that ended the bare engine (whose runs
            // all come before the program's): the others' texts would fill the memory every
            // later fork copies.
            QString text;
            pair.programs = SweepOutcome::read(n_outcome, &text);
            // This reads the bare outcome of the same body, so it holds only while the bare half
            // of the tasks is finished first. Tasks in another order would test an outcome not yet
            // filled in.
            if (pair.bare.ended() || pair.bare.result() == SweepOutcome::Result::Unknown) {
                pair.programsText = text;
            }
        },
        n_label);

    // Maps the second pass's task numbers to bodies: if it holds 2 and 7, task 1 runs body 7. A
    // body left out keeps a default emptyAgent outcome, which says nothing of that engine.
    QVector<int> again;
    for (int i = 0; i < count; ++i) {
        const Pair &pair = pairs.at(i);
        if (n_everyOnEmptyAgent || (pair.bare.lived() && pair.programs.ended())) {
            again.append(i);
        }
    }
    // Here every task has the bare engine's limit, without the seconds added for the program's
    // bound.
    n_pool.run(
        again.size(),
        [&n_engines, &n_bodies, &again](int n_task, int n_fd) {
            n_engines.runBody(SweepEngines::Engine::EmptyAgent, n_bodies(again.at(n_task)), n_fd);
        },
        [bareLimit](int) { return bareLimit; },
        [&pairs, &again](int n_task, const SweepPool::Outcome &n_outcome) {
            pairs[again.at(n_task)].emptyAgent = SweepOutcome::read(n_outcome, nullptr);
        },
        n_label + QStringLiteral(", on an engine carrying an empty agent"));
    return pairs;
}

// Pairs are matched to kinds by position, and the empty agent's outcome is read for each kind, so
// the caller must have run every body there, not only those that ended the program's engine.
bool SweepRunner::reportShortest(const SweepKinds &n_kinds, const QVector<Pair> &n_pairs) const
{
    say(QStringLiteral("\nEach kind's shortest body, in a try block, on each engine:"));
    bool allEnd = true;
    for (int kind = 0; kind < n_kinds.kinds().size(); ++kind) {
        const SweepKinds::Kind &entry = n_kinds.kinds().at(kind);
        const Pair &pair = n_pairs.at(kind);
        // A kind the bare engine lives through must end both other engines; for any other kind
        // only the bare engine's end counts. One failure keeps the result false, but the remaining
        // kinds are still printed.
        allEnd = allEnd
            && (entry.bareLives
                    ? pair.bare.lived() && pair.programs.ended() && pair.emptyAgent.ended()
                    : pair.bare.ended());
        // The six texts are filled in by one call of arg, so a percent sign followed by a digit in
        // a body or an error is not taken for a further place to fill.
        say(QStringLiteral("  %1. %2\n     %3\n     bare engine: %4; program: %5%6; with an "
                           "empty agent: %7")
                .arg(kind + 1)
                .arg(entry.name, entry.shortest, SweepOutcome::name(pair.bare.result()),
                    pair.programs.bounded() ? QStringLiteral("bounds it")
                                            : SweepOutcome::name(pair.programs.result()),
                    pair.programs.bounded() ? QStringLiteral(" (caught: %1; healthy body answers)")
                                                  .arg(pair.programsText)
                                            : QString(),
                    SweepOutcome::name(pair.emptyAgent.result())));
    }
    if (!allEnd) {
        say(QStringLiteral("A kind's shortest body did not end the engines its kind ends."));
    }
    return allEnd;
}

// A shortest body that fails does not stop the sweep: the result is kept and joined to the tally's
// at the end, so the whole report is printed before the exit code tells of it.
int SweepRunner::run()
{
    QElapsedTimer clock;
    clock.start();
    say(QStringLiteral("Sweep started %1, load %2, %3 jobs, %4 s of processor time a body on the "
                       "bare engine, the program's bound %5 ms")
            .arg(QDateTime::currentDateTime().toString(Qt::ISODate), load())
            .arg(m_options.jobs)
            .arg(m_options.limitSeconds)
            .arg(m_options.boundMs));
    const QVector<SweepFunctions::Function> functions = SweepFunctions::enumerate();
    // Used for the printed list alone. The set drops a path listed twice, and the sort further
    // down gives the list a fixed order, which a set has not.
    QSet<QString> programs;
    for (const SweepFunctions::Function &function : functions) {
        if (function.programs) {
            programs.insert(function.path);
        }
    }
    const SweepKinds kinds;
    const SweepEngines engines(m_options.boundMs);
    const SweepPool pool(m_options.jobs, m_options.memoryMb);

    QStringList shortest;
    for (const SweepKinds::Kind &kind : kinds.kinds()) {
        // Kept in the order of the kinds, which reportShortest relies on to match outcomes to
        // kinds.
        shortest.append(caught(kind.shortest));
    }
    const bool shortestEnd = reportShortest(kinds,
        runBodies(
            engines, pool, shortest.size(),
            [&shortest](int n_body) {
                SweepEngines::Script script;
                script.text = shortest.at(n_body);
                return script;
            },
            QStringLiteral("shortest bodies"), true));
    if (m_options.kindsOnly) {
        return shortestEnd ? 0 : 1;
    }

    // The measurement's notes are dropped once the space is made from them, so that the
    // processes forked for the bodies copy none of them.
    const SweepSpace space = measuredSpace(engines, pool, functions);
    // Freed memory may stay in the process's heap; this hands what it can back to the system
    // before the many forks below.
    malloc_trim(0);
    QStringList programsPaths = programs.values();
    programsPaths.sort();
    say(QStringLiteral("The program's functions: %1").arg(programsPaths.join(QLatin1String(", "))));
    say(QStringLiteral("\nThe space:"));
    for (const QString &line : space.description()) {
        say(QStringLiteral("  ") + line);
    }

    SweepTally tally(kinds, space);
    // At least one, so that the division below cannot be by zero.
    const qint64 every = qMax(1, m_options.every);
    // Rounded up so that the last partial step still gives a body: a space of 10 with every third
    // taken gives (10 + 2) / 3 = 4 bodies, at 0, 3, 6 and 9.
    const qint64 count = (space.size() + every - 1) / every;
    // The outcomes of a chunk of bodies at a time are kept, two bytes a body and the program's
    // texts of those the bare engine did not live through.
    const qint64 chunk = 500000;
    for (qint64 start = 0; start < count; start += chunk) {
        const int size = int(qMin(chunk, count - start));
        const QVector<Pair> pairs = runBodies(
            engines, pool, size,
            [&space, start, every](int n_body) {
                // Turns a place in the chunk into an index of the space: in the chunk starting at
                // 500000, with every second body taken, place 5 is body 1000010. The tally below
                // must be given the same index, or outcomes would be counted for other bodies.
                const SweepSpace::Body body = space.body((start + n_body) * every);
                return SweepEngines::Script { body.text, body.touch, body.name };
            },
            QStringLiteral("bodies %1 to %2 of %3").arg(start).arg(start + size).arg(count), false);
        for (int i = 0; i < pairs.size(); ++i) {
            tally.add((start + i) * every, pairs.at(i).bare, pairs.at(i).programs,
                pairs.at(i).programsText, pairs.at(i).emptyAgent);
        }
    }
    const bool clean = tally.report();
    say(QStringLiteral("\nSweep ended %1, load %2, after %3 s")
            .arg(QDateTime::currentDateTime().toString(Qt::ISODate), load())
            .arg(clock.elapsed() / 1000));
    return clean && shortestEnd ? 0 : 1;
}
