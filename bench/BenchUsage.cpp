// The usage of lunor_bench and the refusal of an argument no mode takes, so that a mistyped word
// is never read as a model size.
#include "BenchUsage.h"

#include <QTextStream>

#include <cstdio>

QString BenchUsage::text()
{
    // The default sizes and the words each mode takes are written out by hand here and have to be
    // kept in step with the modes.
    return QStringLiteral(
        "usage: lunor_bench [--runs N] [sizes...]\n"
        "       lunor_bench profile chains|rich|constant|two-outputs|lagged rules\n"
        "       lunor_bench profile calls bare|empty|watched\n"
        "       lunor_bench shapes [--runner program] [sizes...]\n"
        "       lunor_bench window [options] [sizes...]\n"
        "       lunor_bench calls\n"
        "       lunor_bench --help\n"
        "\n"
        "  (no mode)  model files, integrity check and test runs of the chains and rich models\n"
        "             against bare Qt, at 2000 20000 80000 rules unless sizes are given, and\n"
        "             the goals; --runs repeats it N times and gives each figure's median, and\n"
        "             the range of those the goals judge\n"
        "  profile    loads one model of a shape of the core or of the shapes mode and runs it\n"
        "             three times, or calls fib(22) on a bare engine, one with an empty agent or\n"
        "             the program's watched one, for a profiler\n"
        "  shapes     one chain of rules in three shapes, each file loaded and run in a process\n"
        "             of its own, at 5000 20000 rules unless sizes are given; --runner runs the\n"
        "             files with another build of this program\n"
        "  window     the real main window offscreen around the core; its options:\n"
        "             lunor_bench window --help\n"
        "  calls      what watching a script costs calls of a script function, a loop, sorts of\n"
        "             numbers, joins and the texts of errors, next to a bare engine; where a\n"
        "             workload does not give its value, names it and what came, and exits 1\n"
        "\n"
        "Sizes are whole numbers of rules above zero. Run it with QT_HASH_SEED=0 for figures\n"
        "that compare from run to run.\n");
}

bool BenchUsage::isHelp(const QString &n_argument)
{
    return n_argument == QLatin1String("--help") || n_argument == QLatin1String("-h");
}

int BenchUsage::help(const QString &n_usage)
{
    // The temporary stream writes out its buffer when it is destroyed at the end of the statement.
    QTextStream(stdout) << n_usage;
    return 0;
}

int BenchUsage::refuse(const QString &n_argument, const QString &n_usage)
{
    QTextStream error(stderr);
    // takeRuns() hands over an empty text when --runs is the last argument, and there is then
    // nothing to quote.
    if (n_argument.isEmpty())
        error << "lunor_bench: an argument is missing\n";
    else
        error << "lunor_bench: cannot take \"" << n_argument << "\"\n";
    error << n_usage;
    return 2;
}

// Sizes read before the refused argument stay in n_sizes, so its content counts only when the
// result is true.
bool BenchUsage::readSizes(
    const QStringList &n_arguments, QVector<int> &n_sizes, QString &n_refused)
{
    for (const QString &argument : n_arguments) {
        bool number = false;
        const int size = argument.toInt(&number);
        // toInt() clears number for text that is no whole number and for one beyond the range of
        // int, so "20k" and "3000000000" are refused here along with 0 and -5.
        if (!number || size <= 0) {
            n_refused = argument;
            return false;
        }
        n_sizes.append(size);
    }
    return true;
}

// Has to run before readSizes(), which would refuse the word --runs as no number. Only the first
// --runs is taken out; a second one stays in the list.
bool BenchUsage::takeRuns(QStringList &n_arguments, int &n_runs, QString &n_refused)
{
    const int at = n_arguments.indexOf(QStringLiteral("--runs"));
    if (at < 0)
        return true;
    // value() gives an empty string past the end of the list, where at() must not be called, so a
    // missing value fails the number test below.
    const QString value = n_arguments.value(at + 1);
    bool number = false;
    const int runs = value.toInt(&number);
    if (!number || runs <= 0) {
        n_refused = value.isEmpty() ? QString() : n_arguments.at(at) + QLatin1Char(' ') + value;
        return false;
    }
    n_runs = runs;
    // Takes out the option and its value together: of 2000 --runs 3 20000, with at being 1, 2000
    // 20000 remain. Both are there, since a missing value has returned above.
    n_arguments.erase(n_arguments.begin() + at, n_arguments.begin() + at + 2);
    return true;
}
