// The counts of a sweep: how each body ended on each engine, by kind, and what falls in no kind.
#include "SweepTally.h"

#include "SweepKinds.h"
#include "SweepObjects.h"
#include "SweepSpace.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

namespace {

// The most groups a list of what no check depends on shows; the rest are counted. The bodies a
// check fails for are listed whole.
const int LISTED = 40;
// Passed to list() as its limit, this makes both the loop bound and the "more groups" test
// ineffective, so the whole list is printed.
const int ALL = std::numeric_limits<int>::max();

void say(const QString &n_line)
{
    // The line goes in as an argument and not as the format, so a percent sign in a body's text is
    // printed as it stands.
    printf("%s\n", qPrintable(n_line));
}

QString sorted(const QSet<QString> &n_set)
{
    // A QSet gives its values in no fixed order; sorting them lets the reports of two runs be
    // compared line by line.
    QStringList list = n_set.values();
    list.sort();
    return list.join(QLatin1String(", "));
}

// The reader as a report names it: a touch of the program's by what the program does.
QString readerName(const SweepSpace::Body &n_body)
{
    switch (n_body.touch) {
    case SweepReaders::Touch::None:
        break;
    case SweepReaders::Touch::Result:
        return QStringLiteral("taken out as the result");
    case SweepReaders::Touch::Thrown:
        return QStringLiteral("thrown out of the run");
    case SweepReaders::Touch::Input:
        return QStringLiteral("written as an input");
    }
    // Reached for Touch::None, where the reader's own script text is its name.
    return n_body.reader;
}

// Bodies with equal keys are counted as one group by addTo(). The text of a script reader is left
// out, so bodies that differ only in which script reads the name fall together, while each touch
// of the program's keeps groups of its own.
QString groupKey(const SweepSpace::Body &n_body, const QString &n_how)
{
    // All six texts go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%1" inside a name or an outcome would itself be replaced by the next text.
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
        .arg(SweepSpace::wayName(n_body.way, n_body.companion),
            n_body.name.isEmpty() ? QStringLiteral("-") : n_body.name,
            n_body.function.isEmpty() ? QStringLiteral("-") : n_body.function,
            SweepObjects::kinds().at(n_body.kind).name,
            n_body.touch == SweepReaders::Touch::None ? QStringLiteral("read by the script")
                                                      : readerName(n_body),
            n_how);
}

// Everything but EndedStack becomes Other, even an outcome that ended nothing, so callers test
// ended() first, as add() does.
SweepKinds::Ending endingOf(const SweepOutcome &n_outcome)
{
    return n_outcome.result() == SweepOutcome::Result::EndedStack ? SweepKinds::Ending::Stack
                                                                  : SweepKinds::Ending::Other;
}

// Prints a title with the totals, then the groups from the largest count down, each with its
// shortest body as a sample. The totals cover every group, also those past n_listed.
template <typename Group>
void list(const QString &n_title, const QMap<QString, Group> &n_groups, int n_listed = LISTED)
{
    qint64 bodies = 0;
    for (const Group &group : n_groups) {
        bodies += group.count;
    }
    say(QStringLiteral("\n%1: %2 bodies in %3 groups (way | name | function | object | reader "
                       "| ending)")
            .arg(n_title)
            .arg(bodies)
            .arg(n_groups.size()));
    QVector<QString> keys = n_groups.keys().toVector();
    // The keys leave the QMap in ascending order and the sort is stable, so groups of equal count
    // stay in alphabetical order and the report does not vary between runs.
    std::stable_sort(keys.begin(), keys.end(), [&n_groups](const QString &a, const QString &b) {
        return n_groups.value(a).count > n_groups.value(b).count;
    });
    for (int i = 0; i < keys.size() && i < n_listed; ++i) {
        say(QStringLiteral("  %1  %2\n      shortest: %3")
                .arg(n_groups.value(keys.at(i)).count, 8)
                .arg(keys.at(i), n_groups.value(keys.at(i)).shortest.trimmed()));
    }
    if (keys.size() > n_listed) {
        say(QStringLiteral("  ... and %1 more groups").arg(keys.size() - n_listed));
    }
}

} // namespace

SweepTally::SweepTally(const SweepKinds &n_kinds, const SweepSpace &n_space)
    : m_kinds(n_kinds)
    , m_space(n_space)
    , m_perKind(n_kinds.kinds().size())
{
}

// An empty kept text means that nothing is kept yet. Of two bodies of equal length the first one
// added stays, so the sample depends on the order in which bodies are added.
void SweepTally::keepShortest(QString *n_kept, const QString &n_body)
{
    if (n_kept->isEmpty() || n_body.size() < n_kept->size()) {
        *n_kept = n_body;
    }
}

void SweepTally::addTo(QMap<QString, Group> *n_groups, const QString &n_key, const QString &n_body)
{
    // The first body under a key creates its group here.
    Group &group = (*n_groups)[n_key];
    ++group.count;
    keepShortest(&group.shortest, n_body);
}

// Counts one body under a kind. n_kind indexes m_perKind directly, so a negative answer of
// classify() must be turned away before the call, as both callers in add() do.
void SweepTally::addToKind(int n_kind, const SweepSpace::Body &n_body, const QString &n_programs,
    const SweepOutcome &n_programsOutcome, const QString &n_programsText)
{
    PerKind &per = m_perKind[n_kind];
    ++per.count;
    ++per.programs[n_programs];
    ++per.programsByWay[SweepSpace::wayName(n_body.way, n_body.companion)][n_programs];
    // The test of keepShortest() is written out here because the error text has to change together
    // with the body. It is cleared when the new shortest body was not bounded, or the report would
    // show an error that belongs to another body.
    if (per.shortest.isEmpty() || n_body.text.size() < per.shortest.size()) {
        per.shortest = n_body.text;
        per.text = n_programsOutcome.bounded() ? n_programsText : QString();
    }
    per.functions.insert(n_body.function.isEmpty() ? QStringLiteral("(none)") : n_body.function);
    per.names.insert(n_body.name);
    per.ways.insert(SweepSpace::wayName(n_body.way, n_body.companion));
    per.objects.insert(SweepObjects::kinds().at(n_body.kind).name);
    per.readers.insert(readerName(n_body));
}

// Counts one swept body, then puts it in at most one place: a kind, or one of the lists of what
// falls in no kind. The checks run in order: nothing to tell, the bare engine ended, the program's
// engine ended, and last the bodies that ended neither.
void SweepTally::add(qint64 n_index, const SweepOutcome &n_bare, const SweepOutcome &n_programs,
    const QString &n_programsText, const SweepOutcome &n_emptyAgent)
{
    ++m_swept;
    ++m_bare[n_bare.describe()];
    const SweepReaders::Touch touch = m_space.touch(n_index);
    if (touch != SweepReaders::Touch::None) {
        PerTouch &per = m_perTouch[int(touch)];
        ++per.count;
        per.bareEnded += n_bare.ended() ? 1 : 0;
        per.boundedWhereBareEnded += n_bare.ended() && n_programs.bounded() ? 1 : 0;
        per.failed += n_programs.result() == SweepOutcome::Result::Failed ? 1 : 0;
        per.programsEnded += n_programs.ended() ? 1 : 0;
    }
    // The healthy body ran where the process lived through the body and was not killed.
    const bool healthyRan = !n_programs.ended()
        && n_programs.result() != SweepOutcome::Result::RanLong
        && n_programs.result() != SweepOutcome::Result::Unknown;
    // report() reads these texts again: it counts a key ending in "the healthy body answering" as
    // bounded and one starting with "ended" as ended. Changing the wording here changes its
    // verdicts. "Answering otherwise" does not match the first test, and so is not counted as
    // bounded.
    const QString programs = n_programs.bounded()
        ? (n_programs.result() == SweepOutcome::Result::Ran
                ? QStringLiteral("ran, the healthy body answering")
                : n_programs.result() == SweepOutcome::Result::Failed
                ? QStringLiteral("the run failed with its error, the healthy body answering")
                : QStringLiteral("stopped at the bound, the healthy body answering"))
        : n_programs.describe()
            + (healthyRan && !n_programs.healthy()
                    ? QStringLiteral(", the healthy body answering otherwise")
                    : QString());
    ++m_programs[programs];
    // A bare run past its time limit has neither lived nor ended, and is handled apart below.
    const bool bareLived = n_bare.result() == SweepOutcome::Result::Ran
        || n_bare.result() == SweepOutcome::Result::Threw;
    // The expected case: the bare engine did not end and the program bounded the body. Only a long
    // bare run is listed. For the others the function returns before m_space.body() is called, so
    // no body is made just to be counted.
    if (!n_bare.ended() && !n_programs.ended() && n_programs.bounded()
        && (bareLived || n_bare.result() == SweepOutcome::Result::RanLong)) {
        if (n_bare.result() == SweepOutcome::Result::RanLong) {
            const SweepSpace::Body body = m_space.body(n_index);
            addTo(&m_bareLong, groupKey(body, programs), body.text);
        }
        return;
    }
    const SweepSpace::Body body = m_space.body(n_index);
    if (n_bare.ended()) {
        // The bare engine's ending decides the kind here, whatever the program's engine did; the
        // program's outcome is only recorded under that kind.
        const int kind = m_kinds.classify(body, endingOf(n_bare), false);
        if (kind < 0) {
            addTo(&m_inNoKind, groupKey(body, n_bare.describe()), body.text);
            return;
        }
        addToKind(kind, body, programs, n_programs, n_programsText);
        return;
    }
    if (n_programs.ended()) {
        // A kind is looked up only if the bare engine lived and an engine with an empty agent
        // ended as well. If the empty agent's engine lives, the body goes to the lists below.
        if (bareLived && n_emptyAgent.ended()) {
            const int kind = m_kinds.classify(body, endingOf(n_programs), true);
            if (kind >= 0) {
                addToKind(kind, body, programs, n_programs, n_programsText);
                return;
            }
        }
        // The choice of list matters to the result: an entry in m_programAlone makes report()
        // return false, one in m_programAfterLong does not. The key carries the empty agent's
        // outcome, so bodies that differ in it are listed apart.
        addTo(n_bare.result() == SweepOutcome::Result::RanLong ? &m_programAfterLong
                                                               : &m_programAlone,
            groupKey(body,
                n_programs.describe() + QStringLiteral("; with an empty agent: ")
                    + n_emptyAgent.describe()),
            body.text);
        return;
    }
    // Neither engine ended, but the program did not bound the body either; the bounded long runs
    // were listed further up.
    if (n_bare.result() == SweepOutcome::Result::RanLong) {
        addTo(&m_bareLong, groupKey(body, programs), body.text);
        return;
    }
    addTo(&m_unhealthy, groupKey(body, programs), body.text);
}

// Prints the whole tally and returns true only if no body ended the bare engine outside the kinds
// and none is in m_programAlone. Those two lists are printed uncut; the other three are for
// information and do not affect the result.
bool SweepTally::report() const
{
    say(QStringLiteral("\nBodies swept: %1").arg(m_swept));
    say(QStringLiteral("On the bare engine:"));
    for (auto it = m_bare.cbegin(); it != m_bare.cend(); ++it) {
        say(QStringLiteral("  %1  %2").arg(it.value(), 8).arg(it.key()));
    }
    say(QStringLiteral("On the program's engine:"));
    for (auto it = m_programs.cbegin(); it != m_programs.cend(); ++it) {
        say(QStringLiteral("  %1  %2").arg(it.value(), 8).arg(it.key()));
    }
    say(QStringLiteral("The program's touches after the reader (bodies; ended the bare engine, of "
                       "which the program bounded; the run failed with its error; ended the "
                       "program's engine):"));
    for (auto it = m_perTouch.cbegin(); it != m_perTouch.cend(); ++it) {
        // Only the touch needs to be set: readerName() uses the reader's text for Touch::None
        // alone, and add() never counts that one here.
        SweepSpace::Body named;
        named.touch = SweepReaders::Touch(it.key());
        say(QStringLiteral("  %1: %2; %3, %4; %5; %6")
                .arg(readerName(named))
                .arg(it.value().count)
                .arg(it.value().bareEnded)
                .arg(it.value().boundedWhereBareEnded)
                .arg(it.value().failed)
                .arg(it.value().programsEnded));
    }

    say(QStringLiteral("\nBodies that ended the bare engine, by kind (the last where a bare engine "
                       "lives, ending the program's engine and one carrying an empty agent):"));
    for (int kind = 0; kind < m_perKind.size(); ++kind) {
        const PerKind &per = m_perKind.at(kind);
        QString verdict = QStringLiteral("none swept");
        if (per.count > 0 && m_kinds.kinds().at(kind).bareLives) {
            verdict = QStringLiteral("a bare engine lives, the program's engine ends");
        } else if (per.count > 0) {
            qint64 ended = 0;
            qint64 bounded = 0;
            // With 10 bodies in the kind, 10 bounded gives "bounded by the program", 10 ended
            // gives "the program ends too", and 6 bounded with 4 ended gives "mixed".
            for (auto it = per.programs.cbegin(); it != per.programs.cend(); ++it) {
                ended += it.key().startsWith(QLatin1String("ended")) ? it.value() : 0;
                bounded += it.key().endsWith(QLatin1String("the healthy body answering"))
                    ? it.value()
                    : 0;
            }
            verdict = bounded == per.count ? QStringLiteral("bounded by the program")
                : ended == per.count       ? QStringLiteral("the program ends too")
                                           : QStringLiteral("mixed");
        }
        say(QStringLiteral("  %1. %2: %3 bodies; %4")
                .arg(kind + 1)
                .arg(m_kinds.kinds().at(kind).name)
                .arg(per.count)
                .arg(verdict));
        // The kind's line is already printed, so a kind that no body fell in still shows as "none
        // swept".
        if (per.count == 0) {
            continue;
        }
        for (auto it = per.programs.cbegin(); it != per.programs.cend(); ++it) {
            say(QStringLiteral("       program: %1  %2").arg(it.value(), 8).arg(it.key()));
        }
        // With a single outcome every way shares it, and the breakdown by way would add nothing.
        if (per.programs.size() > 1) {
            for (auto way = per.programsByWay.cbegin(); way != per.programsByWay.cend(); ++way) {
                QStringList outcomes;
                for (auto it = way.value().cbegin(); it != way.value().cend(); ++it) {
                    outcomes.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
                }
                say(QStringLiteral("         %1: %2")
                        .arg(way.key(), outcomes.join(QLatin1String("; "))));
            }
        }
        say(QStringLiteral("       shortest swept: %1").arg(per.shortest.trimmed()));
        if (!per.text.isEmpty()) {
            say(QStringLiteral("       its error on the program's engine: %1").arg(per.text));
        }
        say(QStringLiteral("       functions: %1").arg(sorted(per.functions)));
        say(QStringLiteral("       names: %1").arg(sorted(per.names)));
        say(QStringLiteral("       ways: %1").arg(sorted(per.ways)));
        say(QStringLiteral("       objects: %1").arg(sorted(per.objects)));
        // The readers, where they are few enough to read: a reader of a kind whose rule names
        // none is any reader that reaches the name.
        if (per.readers.size() <= LISTED) {
            QStringList readers = per.readers.values();
            readers.sort();
            say(QStringLiteral("       readers: %1").arg(readers.join(QLatin1String(" ; "))));
        } else {
            say(QStringLiteral("       readers: %1").arg(per.readers.size()));
        }
    }
    list(QStringLiteral("Bodies that ended the bare engine in no kind (a kind is missing)"),
        m_inNoKind, ALL);
    list(QStringLiteral("Bodies that ended the program's engine where the bare engine lived"),
        m_programAlone, ALL);
    list(QStringLiteral("Bodies that ended the program's engine where the bare engine ran past its "
                        "time limit"),
        m_programAfterLong);
    list(
        QStringLiteral("Bodies the bare engine ran past its time limit, neither engine ending (the "
                       "program's outcome last)"),
        m_bareLong);
    list(QStringLiteral("Bodies the bare engine ran, the program's engine living through them "
                        "otherwise than by answering the healthy body after a run to its end or "
                        "its bound"),
        m_unhealthy);
    // Writes the report out now, since stdout may be buffered when it goes to a file or a pipe.
    fflush(stdout);
    return m_inNoKind.isEmpty() && m_programAlone.isEmpty();
}
