#ifndef CHAINRUNBENCH_H
#define CHAINRUNBENCH_H

// A Run through one long chain of rules in the test tab of the real main window, its graph shown
// afterwards and printed in preview, next to the core's own run of the same known and wanted
// parameters in the same process.

#include <QString>
#include <QVector>

class BenchWindow;
class IdleWait;
class QTextStream;
class QTreeWidget;
class QTreeWidgetItem;
class dialogAlgGraph;

struct ChainFigures
{
    int rules = 0;
    double coreRun = 0;
    double tabRun = 0;
    double showGraph = 0;
    // Resident memory the Run and then Show graph added.
    double runMb = 0;
    double graphMb = 0;
    // False where the Run took longer than the cap: nothing after it was done.
    bool graphShown = false;

    bool printWanted = false;
    bool printed = false;
    int pages = 0;
    double printMs = 0;
    // The first pages rendered alone, and twice as many, from which the time of all pages is
    // foreseen: each preview also pays once for what every page shares.
    int probePages = 0;
    double probeMs = 0;
    int longerProbePages = 0;
    double longerProbeMs = 0;

    double msPerPage() const;
    double probeMsPerPage() const;
    double foreseenMs() const;
};

class ChainRunBench
{
public:
    ChainRunBench(IdleWait &n_idle, double n_capSeconds);

    // A flat model whose numbers form one chain of n_rules rules; with n_print, the graph's
    // print preview too.
    ChainFigures measure(int n_rules, bool n_print);

    // Each size's figures one a run: each figure the median of the runs, and with more runs than
    // one the range of every figure a goal judges.
    static void printTable(QTextStream &n_out, const QString &n_clock, double n_capSeconds,
        const QVector<QVector<ChainFigures>> &n_sizes);

private:
    void measureWindow(const QString &n_path, const QString &n_first, const QString &n_last,
        double n_expected, ChainFigures &n_figures);
    void enterRun(QTreeWidget *n_tree, QTreeWidgetItem *n_knownRow, QTreeWidgetItem *n_wantedRow);
    void measureRun(BenchWindow &n_window, ChainFigures &n_figures);
    dialogAlgGraph *measureShowGraph(BenchWindow &n_window, ChainFigures &n_figures);
    void measurePrint(dialogAlgGraph *n_dialog, ChainFigures &n_figures);
    void progress(const QString &n_step, double n_ms) const;

    IdleWait &m_idle;
    double m_capSeconds;
    QString m_label;
};

#endif // CHAINRUNBENCH_H
