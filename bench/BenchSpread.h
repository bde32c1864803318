#ifndef BENCHSPREAD_H
#define BENCHSPREAD_H

// One figure over several runs of a mode: its median and its range, and how it stands against a
// goal that it may reach at most. One run alone says little on a shared machine, whose load moves
// a timing by a fifth or more from run to run; the range shows that noise beside the figure, and
// a goal is judged by the range widened by the noise that the load brings from one set of runs to
// the next (LOAD_NOISE).

#include <QString>
#include <QVector>

struct Spread
{
    double median = 0;
    double least = 0;
    double greatest = 0;
    int runs = 0;

    // Of n_values, one a run; none gives a spread of no runs.
    static Spread of(QVector<double> n_values);

    // Beyond the range of one set of runs, the load moves a ratio by up to this share from one set
    // to the next: the core mode's ratio of the rich model's run to bare evaluation at 2,000 rules
    // was 1.68 to 1.93 in five runs at a load of 6, and 2.04 to 2.17 in three at 10 to 19.
    static constexpr double LOAD_NOISE = 0.1;

    enum class Verdict {
        // Every run within the goal, and so far that the noise of the load leaves it there.
        Met,
        // The range, widened by the noise of the load, spans the goal.
        WithinNoise,
        // Every run past the goal, and so far that the noise of the load leaves it there.
        NotMet
    };
    // Against a goal of at most n_limit, or of less than it where reaching it fails the goal.
    enum class Limit { Reached, Passed };
    Verdict against(double n_limit, Limit n_fails = Limit::Passed) const;

    // "2.45" for one run, "2.45 (2.30-2.60)" for more, with n_decimals decimals.
    QString text(int n_decimals) const;
    // " (2.30-2.60)" for more runs than one, nothing for one.
    QString rangeText(int n_decimals) const;
    // A table's mark of the verdict: "*" not met, "?" within noise, " " met.
    QString mark(double n_limit, Limit n_fails = Limit::Passed) const;
};

// The spread of n_measure over n_runs, figures of one run each.
template <typename Figures, typename Measure>
Spread spreadOver(const QVector<Figures> &n_runs, Measure n_measure)
{
    QVector<double> values;
    for (const Figures &figures : n_runs)
        values.append(n_measure(figures));
    return Spread::of(values);
}

// The spread of each run's n_measure over the same run's n_measure of n_bases: a growth from one
// size to the next, or a figure against its base, taken within each run.
template <typename Figures, typename Measure>
Spread spreadOfRatios(
    const QVector<Figures> &n_runs, const QVector<Figures> &n_bases, Measure n_measure)
{
    QVector<double> values;
    for (int run = 0; run < n_runs.size(); ++run)
        values.append(n_measure(n_runs.at(run)) / n_measure(n_bases.at(run)));
    return Spread::of(values);
}

// "met", "within noise", "not met".
QString verdictText(Spread::Verdict n_verdict);

// How the verdicts are given, for a table's legend.
QString verdictRule();

// A line of a table without the padding of its last cell, and its end.
QString tableLine(QString n_line);

#endif // BENCHSPREAD_H
