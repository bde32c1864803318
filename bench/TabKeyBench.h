#ifndef TABKEYBENCH_H
#define TABKEYBENCH_H

// What a key typed into a class's tab costs with the project tree expanded, for a class of many
// parameters against a class of three in a small model.

#include <QTextStream>
#include <QVector>

class IdleWait;

class TabKeyBench
{
public:
    explicit TabKeyBench(IdleWait &n_idle);

    // Times the keys in the tab of a class of n_parameters parameters; fails the bench when the
    // tab or its tree node does not take the mark.
    struct Figures
    {
        int parameters = 0;
        // The first key, which marks the tab and its node; the mean of the keys after it.
        double firstKey = 0;
        double nextKey = 0;
    };
    Figures measure(int n_parameters);

    // The class of three first, each class of many beside it as a ratio to the class of three
    // in the same run; each class's figures one a run, each figure the median of the runs.
    static void printTable(
        QTextStream &n_out, const QString &n_clock, const QVector<QVector<Figures>> &n_classes);

private:
    IdleWait &m_idle;
};

#endif // TABKEYBENCH_H
