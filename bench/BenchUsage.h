#ifndef BENCHUSAGE_H
#define BENCHUSAGE_H

// What lunor_bench accepts on its command line: the usage of every mode, and the answer to an
// argument no mode takes.

#include <QString>
#include <QStringList>
#include <QVector>

class BenchUsage
{
public:
    // The usage of every mode.
    static QString text();
    // Whether the argument asks for the usage.
    static bool isHelp(const QString &n_argument);
    // Prints n_usage on the standard output; the exit code of a help that was asked for (0).
    static int help(const QString &n_usage = text());
    // Names the argument and prints n_usage on the error output; the exit code of a command line
    // that cannot be run (2).
    static int refuse(const QString &n_argument, const QString &n_usage = text());
    // Reads sizes in rules, each a whole number above zero, into n_sizes; false at the first
    // other argument, which n_refused then holds.
    static bool readSizes(
        const QStringList &n_arguments, QVector<int> &n_sizes, QString &n_refused);
    // Takes "--runs N" out of n_arguments, N a whole number above zero, into n_runs (left as it
    // is where the option is not given); false where its value is missing or no such number,
    // n_refused then holding the option and its value.
    static bool takeRuns(QStringList &n_arguments, int &n_runs, QString &n_refused);

private:
    BenchUsage() = delete;
};

#endif // BENCHUSAGE_H
