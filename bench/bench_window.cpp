// Times what a user waits for in the real main window, offscreen, on the generated models at
// three sizes: opening the file until both trees are filled, the root class's test tab,
// expanding every row of its tree, dragging its scroll bar from top to bottom, Save, and a key
// typed into each tree's filter and taken back. Each figure stands next to the bare load of the
// same file or, for Save, next to the core's own save of the same model, measured in the same
// run. A Run through one long chain of rules, its graph and the graph's print preview are timed
// next to the core's own run, and a key typed into the tab of a class of each size next to one in
// a class of three.
#include "BenchClock.h"
#include "BenchModes.h"
#include "BenchSpread.h"
#include "BenchUsage.h"
#include "BenchWindow.h"
#include "ChainRunBench.h"
#include "ExceptionSelko.h"
#include "GeneratedModel.h"
#include "MModel.h"
#include "ModelManager.h"
#include "RuntimeDirectory.h"
#include "TabKeyBench.h"
#include "TestTreeSight.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const double MS_PER_S = 1000.0;
// The walk through the window is repeated, for the best of each figure, only while one walk
// takes less than this: a longer one is measurement enough and would make the run too long.
const double REPEATED_WALK_MS = 20000.0;
const double MB = 1024.0 * 1024.0;
const double LONGEST_OPENING_GOAL_MS = 100.0;
const double SCROLL_STEP_GOAL_MS = 50.0;
// Opening every row may add this much up to the size below; the fields of the rows are then
// only those in sight.
const double OPENING_MEMORY_GOAL_MB = 40.0;
const int OPENING_MEMORY_GOAL_SIZE = 20000;

struct WindowOptions
{
    QVector<int> sizes = { 2000, 20000, 80000 };
    QStringList shapes;
    double capSeconds = 120;
    int runs = 1;
    bool cpuClock = false;
    bool walks = true;
    QVector<int> chainSizes;
    QVector<int> printSizes;
};

// What one walk through the window measured.
struct WalkFigures
{
    double open = 0;
    double testTab = 0;
    double expandAll = 0;
    double longestExpansion = 0;
    int rows = 0;
    int rowsExpanded = 0;
    bool expandFinished = false;
    double openingRssMb = 0;
    ScrollFigures scroll;
    double save = 0;
    double projectKey = 0;
    double projectClear = 0;
    double relationKey = 0;
    double relationClear = 0;
    double rssMb = 0;
    double heapMb = 0;
};

struct WindowFigures
{
    int size = 0;
    double load = 0;
    double warmLoad = 0;
    double warmSave = 0;
    double coreSave = 0;
    WalkFigures walk;
};

class WindowBench
{
public:
    WindowBench(const WindowOptions &n_options, IdleWait &n_idle)
        : m_options(n_options)
        , m_idle(n_idle)
    {
    }

    WindowFigures measure(const ModelShape &n_shape, int n_size);

private:
    double timed(const std::function<void()> &n_work) { return m_idle.timed(n_work); }
    void measureCore(WindowFigures &n_figures, const QString &n_path, const QString &n_copy);
    void walkWindow(const QString &n_path, WalkFigures &n_figures);
    void expandEveryRow(QTreeWidget *n_tree, WalkFigures &n_figures);
    void scrollTestTree(QTreeWidget *n_tree, WalkFigures &n_figures);
    void saveThroughWindow(BenchWindow &n_window, const QString &n_path, WalkFigures &n_figures);
    void typeAndClear(QLineEdit *n_line, char n_key, double &n_typed, double &n_cleared);
    void progress(const QString &n_step, double n_ms) const;

    WindowOptions m_options;
    IdleWait &m_idle;
    int m_repeats = 1;
    QString m_label;
    QSet<QString> m_classIds;
};

void WindowBench::progress(const QString &n_step, double n_ms) const
{
    reportProgress(m_label, n_step, n_ms);
}

// The core's load and save are timed where the window's Open and Save meet them: on a heap
// that has given its free pages back, as in a program just started, the save being the first
// one after the load. Done again right after one another, they reuse pages the process already
// holds and run about twice as fast; those figures are shown beside, for comparison with the
// core mode.
void WindowBench::measureCore(
    WindowFigures &n_figures, const QString &n_path, const QString &n_copy)
{
    const BenchClock clock = m_idle.clock();
    const auto timedMs = [&](const std::function<void()> &n_work) {
        const double start = clock();
        n_work();
        return clock() - start;
    };
    QFile target(n_copy);
    for (int i = 0; i < m_repeats; ++i) {
        giveFreePagesBack();
        // Only the load and the save are timed: the manager and its model go afterwards.
        ModelManager manager;
        QFile file(n_path);
        const double load = timedMs([&] { manager.loadModel(file); });
        const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
        const double save = timedMs([&] { manager.saveModelInFile(model, target); });
        n_figures.load = i == 0 ? load : std::min(n_figures.load, load);
        n_figures.coreSave = i == 0 ? save : std::min(n_figures.coreSave, save);
    }

    ModelManager manager;
    QFile file(n_path);
    n_figures.warmLoad = bestOf(
        m_repeats,
        [&] {
            ModelManager again;
            QFile sameFile(n_path);
            again.loadModel(sameFile);
        },
        clock);
    manager.loadModel(file);
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    n_figures.warmSave = bestOf(
        m_repeats, [&] { manager.saveModelInFile(model, target); }, clock);
}

// Every class row, parents before children, as a user opens them one by one, each brought
// into view first. Stops once the cap is passed.
void WindowBench::expandEveryRow(QTreeWidget *n_tree, WalkFigures &n_figures)
{
    for (QTreeWidgetItemIterator it(n_tree); *it; ++it) {
        if ((*it)->childCount() > 0)
            ++n_figures.rows;
    }
    QList<QTreeWidgetItem *> pending;
    for (int i = n_tree->topLevelItemCount() - 1; i >= 0; --i)
        pending.append(n_tree->topLevelItem(i));
    const double capEnd = wallMs() + m_options.capSeconds * MS_PER_S;
    while (!pending.isEmpty()) {
        QTreeWidgetItem *row = pending.takeLast();
        if (row->childCount() == 0)
            continue;
        if (wallMs() > capEnd)
            return;
        if (!row->isExpanded()) {
            n_tree->scrollToItem(row);
            m_idle.settle();
            const double elapsed = timed([&] { row->setExpanded(true); });
            n_figures.expandAll += elapsed;
            n_figures.longestExpansion = std::max(n_figures.longestExpansion, elapsed);
        }
        ++n_figures.rowsExpanded;
        // The expansion sorts the rows, so the children are taken once it is done.
        for (int i = row->childCount() - 1; i >= 0; --i)
            pending.append(row->child(i));
    }
    n_figures.expandFinished = true;
}

void WindowBench::scrollTestTree(QTreeWidget *n_tree, WalkFigures &n_figures)
{
    n_figures.scroll
        = dragToBottom(n_tree, m_classIds, m_idle, wallMs() + m_options.capSeconds * MS_PER_S);
    progress(QStringLiteral("scrolled %1 of %2 pages, %3 parameter rows checked, slowest %4 ms")
                 .arg(n_figures.scroll.steps)
                 .arg(n_figures.scroll.pages)
                 .arg(n_figures.scroll.rowsChecked)
                 .arg(n_figures.scroll.slowest, 0, 'f', 1),
        n_figures.scroll.total);
}

// Save writes the file the model came from: it is removed beforehand, so that a save that
// stopped short shows.
void WindowBench::saveThroughWindow(
    BenchWindow &n_window, const QString &n_path, WalkFigures &n_figures)
{
    QFile::remove(n_path);
    n_figures.save = timed([&] { n_window.trigger("mSaveTabProject"); });
    if (!QFile::exists(n_path))
        failBench(QStringLiteral("Save wrote nothing: ") + n_window.boxesText());
}

void WindowBench::typeAndClear(QLineEdit *n_line, char n_key, double &n_typed, double &n_cleared)
{
    n_typed = timed([&] { QTest::keyClick(n_line, n_key); });
    if (n_line->text() != QString(QLatin1Char(n_key)))
        failBench(QStringLiteral("the filter line did not take the key: ") + n_line->text());
    n_cleared = timed([&] { QTest::keyClick(n_line, Qt::Key_Backspace); });
    if (!n_line->text().isEmpty())
        failBench(QStringLiteral("the filter line kept ") + n_line->text());
}

// One walk a user takes through a fresh window: open the file, test the root class, open
// every row of the test tree, drag it from top to bottom, save, and try each tree's filter.
void WindowBench::walkWindow(const QString &n_path, WalkFigures &n_figures)
{
    // Pages that earlier walks freed go back to the system, so that the resident set counts
    // this walk's memory and not the biggest one before it, and Open starts as the bare load.
    giveFreePagesBack();
    BenchWindow window(n_path);
    m_idle.settle();
    const double heapBefore = heapInUse();

    n_figures.open = timed([&] { window.trigger("mOpenProject"); });
    window.checkOpened();
    progress(QStringLiteral("open"), n_figures.open);

    window.selectRootClass();
    m_idle.settle();
    n_figures.testTab = timed([&] { window.trigger("mTestModel"); });
    QTreeWidget *testTree = window.testTree();
    n_figures.rssMb = residentMb();
    n_figures.heapMb = (heapInUse() - heapBefore) / MB;
    progress(QStringLiteral("test tab"), n_figures.testTab);

    giveFreePagesBack();
    const double beforeOpening = residentMb();
    expandEveryRow(testTree, n_figures);
    n_figures.openingRssMb = residentMb() - beforeOpening;
    progress(QStringLiteral("expanded %1 of %2 rows, longest %3 ms, RSS +%4 MB")
                 .arg(n_figures.rowsExpanded)
                 .arg(n_figures.rows)
                 .arg(n_figures.longestExpansion, 0, 'f', 1)
                 .arg(n_figures.openingRssMb, 0, 'f', 0),
        n_figures.expandAll);
    scrollTestTree(testTree, n_figures);

    saveThroughWindow(window, n_path, n_figures);
    progress(
        QStringLiteral("save, %1 rows in the error list").arg(window.errorRows()), n_figures.save);

    // The first letters of the parameters' and of the rules' names: every row stays shown.
    typeAndClear(window.projectFilter(), 'p', n_figures.projectKey, n_figures.projectClear);
    progress(QStringLiteral("filter key, project"), n_figures.projectKey);
    progress(QStringLiteral("filter clear, project"), n_figures.projectClear);
    typeAndClear(window.relationFilter(), 'r', n_figures.relationKey, n_figures.relationClear);
    progress(QStringLiteral("filter key, relations"), n_figures.relationKey);
    progress(QStringLiteral("filter clear, relations"), n_figures.relationClear);
    if (!window.boxes.isEmpty())
        failBench(QStringLiteral("message boxes: ") + window.boxesText());
}

// A finished scroll beats one that stopped; of two finished, each figure is the best.
void keepBestScroll(ScrollFigures &n_best, const ScrollFigures &n_walk)
{
    if (!n_walk.finished)
        return;
    if (!n_best.finished) {
        n_best = n_walk;
        return;
    }
    const double slowest = std::min(n_best.slowest, n_walk.slowest);
    if (n_walk.mean() < n_best.mean())
        n_best = n_walk;
    n_best.slowest = slowest;
}

// The best of each figure over the walks; an expansion of every row beats one that stopped.
void keepBest(WalkFigures &n_best, const WalkFigures &n_walk)
{
    for (double WalkFigures::*figure : { &WalkFigures::open, &WalkFigures::testTab,
             &WalkFigures::longestExpansion, &WalkFigures::save, &WalkFigures::projectKey,
             &WalkFigures::projectClear, &WalkFigures::relationKey, &WalkFigures::relationClear }) {
        n_best.*figure = std::min(n_best.*figure, n_walk.*figure);
    }
    const bool better = n_walk.expandFinished
        ? !n_best.expandFinished || n_walk.expandAll < n_best.expandAll
        : !n_best.expandFinished && n_walk.rowsExpanded > n_best.rowsExpanded;
    if (better) {
        n_best.expandAll = n_walk.expandAll;
        n_best.rowsExpanded = n_walk.rowsExpanded;
        n_best.expandFinished = n_walk.expandFinished;
    }
    keepBestScroll(n_best.scroll, n_walk.scroll);
}

// A generated model that the core cannot load or run ends the benchmark before any window
// comes.
void checkCoreRuns(const GeneratedModel &n_model)
{
    MModel runner;
    prepareRun(runner, n_model);
    runner.calculate();
    if (!gaveExpectedOutputs(runner, n_model))
        failBench(QStringLiteral("the core's run of the generated model gave a wrong value"));
}

WindowFigures WindowBench::measure(const ModelShape &n_shape, int n_size)
{
    m_label = n_shape.name + QLatin1Char(' ') + QString::number(n_size);
    m_repeats = repeatsFor(n_size);
    WindowFigures figures;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.xml"));
    {
        // The text goes before the window comes, so that it is not counted with the window.
        const GeneratedModel model = n_shape.make(n_size);
        figures.size = n_shape.sizeOf(model);
        m_classIds = QSet<QString>(model.classIds.cbegin(), model.classIds.cend());
        checkCoreRuns(model);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(model.text.toUtf8()) < 0)
            failBench(QStringLiteral("cannot write ") + path);
    }
    measureCore(figures, path, folder.filePath(QStringLiteral("core.xml")));
    progress(QStringLiteral("bare load"), figures.load);
    progress(QStringLiteral("core save"), figures.coreSave);

    for (int walk = 0; walk < m_repeats; ++walk) {
        const double start = wallMs();
        WalkFigures walked;
        walkWindow(path, walked);
        if (walk == 0)
            figures.walk = walked;
        else
            keepBest(figures.walk, walked);
        if (wallMs() - start > REPEATED_WALK_MS)
            break;
    }
    return figures;
}

using Figure = std::function<double(const WindowFigures &)>;

struct Row
{
    QString name;
    Figure value;
    // What the goal is a ratio to, and the goal; without a base the goal is in milliseconds,
    // and none at all for the baselines themselves.
    Figure base;
    QString baseName;
    double goal;
    // What was done where the cap cut the work short, empty where all was done.
    std::function<QString(const WindowFigures &)> shortfall;
};

QVector<Row> windowRows()
{
    const Figure load = [](const WindowFigures &f) { return f.load; };
    const Figure none = [](const WindowFigures &) { return 0.0; };
    const auto always = [](const WindowFigures &) { return QString(); };
    const auto expansion = [](const WindowFigures &f) {
        return f.walk.expandFinished
            ? QString()
            : QString("%1/%2 rows").arg(f.walk.rowsExpanded).arg(f.walk.rows);
    };
    const auto scroll = [](const WindowFigures &f) {
        return f.walk.scroll.finished
            ? QString()
            : QString("%1/%2 steps").arg(f.walk.scroll.steps).arg(f.walk.scroll.pages);
    };
    return {
        { "bare load", load, none, QString(), 0, always },
        { "bare load, warm heap", [](const WindowFigures &f) { return f.warmLoad; }, none,
            QString(), 0, always },
        { "core save", [](const WindowFigures &f) { return f.coreSave; }, none, QString(), 0,
            always },
        { "core save, warm heap", [](const WindowFigures &f) { return f.warmSave; }, none,
            QString(), 0, always },
        { "open, both trees", [](const WindowFigures &f) { return f.walk.open; }, load, "load", 1.5,
            always },
        { "test tab", [](const WindowFigures &f) { return f.walk.testTab; }, load, "load", 0.5,
            always },
        { "expand every row", [](const WindowFigures &f) { return f.walk.expandAll; }, load, "load",
            3.0, expansion },
        { "scroll, slowest step", [](const WindowFigures &f) { return f.walk.scroll.slowest; },
            none, QString(), SCROLL_STEP_GOAL_MS, scroll },
        { "scroll, mean step", [](const WindowFigures &f) { return f.walk.scroll.mean(); }, none,
            QString(), 0, scroll },
        { "save", [](const WindowFigures &f) { return f.walk.save; },
            [](const WindowFigures &f) { return f.coreSave; }, "core save", 1.3, always },
        { "filter key, project", [](const WindowFigures &f) { return f.walk.projectKey; }, load,
            "load", 0.2, always },
        { "filter clear, project", [](const WindowFigures &f) { return f.walk.projectClear; }, load,
            "load", 1.0, always },
        { "filter key, relations", [](const WindowFigures &f) { return f.walk.relationKey; }, load,
            "load", 0.2, always },
        { "filter clear, relations", [](const WindowFigures &f) { return f.walk.relationClear; },
            load, "load", 1.0, always },
    };
}

const int NAME_WIDTH = -24;

// Each size's figures, one a run.
using WindowRuns = QVector<WindowFigures>;

// The cells make room for the ranges of several runs.
int cellWidth(int n_runs)
{
    return n_runs > 1 ? 46 : 34;
}

QString cellText(const Row &n_row, const WindowRuns &n_runs, double n_capSeconds)
{
    for (const WindowFigures &f : n_runs) {
        const QString shortfall = n_row.shortfall(f);
        if (!shortfall.isEmpty())
            return QString("not done in %1 s (%2)").arg(n_capSeconds).arg(shortfall);
    }
    const Spread value = spreadOver(n_runs, n_row.value);
    QString ratio;
    if (!n_row.baseName.isEmpty()) {
        const Spread times = spreadOver(
            n_runs, [&](const WindowFigures &f) { return n_row.value(f) / n_row.base(f); });
        ratio = QString("x%1%2 %3%4")
                    .arg(times.median, 0, 'f', 2)
                    .arg(times.mark(n_row.goal), n_row.baseName, times.rangeText(2));
    } else if (n_row.goal > 0) {
        ratio = value.mark(n_row.goal) + value.rangeText(1);
    }
    return QString("%1 ms %2").arg(value.median, 9, 'f', 1).arg(ratio, -18);
}

// A figure's growth, and its base's, from one size to the next within each run.
QString growthText(const Row &n_row, const WindowRuns &n_a, const WindowRuns &n_b)
{
    QVector<double> growths;
    QVector<double> baseGrowths;
    bool done = true;
    for (int run = 0; run < n_a.size(); ++run) {
        const WindowFigures &a = n_a.at(run);
        const WindowFigures &b = n_b.at(run);
        done = done && n_row.shortfall(a).isEmpty() && n_row.shortfall(b).isEmpty();
        growths.append(n_row.value(b) / n_row.value(a));
        baseGrowths.append(n_row.base(b) / n_row.base(a));
    }
    const QString growth
        = done ? QString::number(Spread::of(growths).median, 'f', 2) + "x" : QString("-");
    if (n_row.baseName.isEmpty())
        return QString("%1").arg(growth, 6);
    return QString("%1 (%2 %3x)")
        .arg(growth, 6)
        .arg(n_row.baseName)
        .arg(Spread::of(baseGrowths).median, 0, 'f', 2);
}

void printLine(QTextStream &n_out, const QString &n_name, const QVector<WindowRuns> &n_sizes,
    const std::function<QString(const WindowRuns &)> &n_cell)
{
    QString line = QString("%1").arg(n_name, NAME_WIDTH);
    for (const WindowRuns &runs : n_sizes)
        line += QString(" | %1").arg(n_cell(runs), -cellWidth(runs.size()));
    n_out << tableLine(line);
}

// Each figure the median of the runs, a ratio or a growth the median of those within each run;
// with more runs than one, the range of every figure a goal judges.
void printShape(QTextStream &n_out, const ModelShape &n_shape, const QString &n_clock,
    double n_capSeconds, const QVector<WindowRuns> &n_sizes)
{
    const int runs = n_sizes.first().size();
    const int width = cellWidth(runs);
    n_out << "\n"
          << n_shape.title << "\n"
          << "main window offscreen, " << n_clock
          << " ms, events processed until idle after each step";
    if (runs > 1)
        n_out << "; the median of " << runs << " runs (least-greatest)";
    n_out << "\n" << QString("%1").arg(n_shape.unit, NAME_WIDTH);
    for (const WindowRuns &sizeRuns : n_sizes)
        n_out << QString(" | %1").arg(sizeRuns.first().size, width);
    for (int i = 1; i < n_sizes.size(); ++i) {
        n_out << QString(" | growth %1->%2")
                     .arg(n_sizes.at(i - 1).first().size)
                     .arg(n_sizes.at(i).first().size);
    }
    n_out << "\n";
    for (const Row &row : windowRows()) {
        n_out << QString("%1").arg(row.name, NAME_WIDTH);
        for (const WindowRuns &sizeRuns : n_sizes)
            n_out << QString(" | %1").arg(cellText(row, sizeRuns, n_capSeconds), -width);
        for (int i = 1; i < n_sizes.size(); ++i)
            n_out << " | " << growthText(row, n_sizes.at(i - 1), n_sizes.at(i));
        n_out << "\n";
    }
    printLine(n_out, QStringLiteral("longest expansion"), n_sizes, [](const WindowRuns &n_runs) {
        const Spread longest
            = spreadOver(n_runs, [](const WindowFigures &f) { return f.walk.longestExpansion; });
        return QString("%1 ms%2 of %3 rows%4")
            .arg(longest.median, 9, 'f', 1)
            .arg(longest.mark(LONGEST_OPENING_GOAL_MS))
            .arg(n_runs.first().walk.rowsExpanded)
            .arg(longest.rangeText(1));
    });
    printLine(
        n_out, QStringLiteral("memory, every row open"), n_sizes, [](const WindowRuns &n_runs) {
            const Spread added
                = spreadOver(n_runs, [](const WindowFigures &f) { return f.walk.openingRssMb; });
            const QString mark = n_runs.first().size <= OPENING_MEMORY_GOAL_SIZE
                ? added.mark(OPENING_MEMORY_GOAL_MB).trimmed()
                : QString();
            return QString("RSS +%1 MB%2%3")
                .arg(added.median, 0, 'f', 0)
                .arg(mark, added.rangeText(0));
        });
    printLine(
        n_out, QStringLiteral("memory after test tab"), n_sizes, [](const WindowRuns &n_runs) {
            return QString("heap +%1 MB, RSS %2 MB")
                .arg(
                    spreadOver(n_runs, [](const WindowFigures &f) { return f.walk.heapMb; }).median,
                    0, 'f', 0)
                .arg(spreadOver(n_runs, [](const WindowFigures &f) { return f.walk.rssMb; }).median,
                    0, 'f', 0);
        });
    n_out << "* not met, ? within noise (" << verdictRule() << "): "
          << "open 1.5x load, test tab 0.5x load, every row 3x load and none over 100 ms, a "
             "scroll step (one page of rows) 50 ms, every row open +40 MB up to 20000, save 1.3x "
             "core save, filter key 0.2x load, filter clear 1x load"
          << Qt::endl;
}

// "3750,15000"
bool parseSizes(const QString &n_text, QVector<int> &n_sizes)
{
    for (const QString &item : n_text.split(QLatin1Char(','))) {
        bool number = false;
        const int size = item.toInt(&number);
        if (!number || size <= 0)
            return false;
        n_sizes.append(size);
    }
    return true;
}

QString windowUsage()
{
    return QStringLiteral(
        "usage: lunor_bench window [--shape chains|rich|flat]... [--cap seconds] "
        "[--clock wall|cpu] [--chain rules,...] [--print rules,...] [--runs N] [sizes...]\n"
        "  sizes         models of each shape, in rules (in parameters for flat); "
        "2000 20000 80000 unless given\n"
        "  --shape       walk only this shape (may be repeated)\n"
        "  --chain       Run through one chain of so many rules in a flat model, and Show "
        "graph, next to the core's run\n"
        "  --print       the same, and the graph's print preview\n"
        "  --cap         seconds above zero after which a phase stops and shows \"not done\" "
        "(120)\n"
        "  --clock       times on the wall (wall, the default) or the thread's CPU time (cpu)\n"
        "  --runs        runs it all N times: each figure the median of the runs, and the range "
        "of those a goal judges\n"
        "  Shapes or sizes alone walk the window only; --chain or --print alone run only "
        "those; nothing given runs the walks, --chain 3750,15000 and --print 2000,20000.\n");
}

// Giving shapes or sizes runs only the walks; giving chain or print sizes only those phases;
// giving none runs everything at the default sizes. n_refused holds the argument that cannot be
// taken, empty where a value is missing.
bool parseOptions(const QStringList &n_arguments, WindowOptions &n_options, QString &n_refused)
{
    QVector<int> sizes;
    bool chainsGiven = false;
    for (int i = 0; i < n_arguments.size(); ++i) {
        const QString &argument = n_arguments.at(i);
        const QString value = n_arguments.value(i + 1);
        bool valid = false;
        if (argument == QLatin1String("--cap")) {
            // A cap of no time would stop every phase before its first step.
            n_options.capSeconds = value.toDouble(&valid);
            valid = valid && std::isfinite(n_options.capSeconds) && n_options.capSeconds > 0;
            ++i;
        } else if (argument == QLatin1String("--runs")) {
            n_options.runs = value.toInt(&valid);
            valid = valid && n_options.runs > 0;
            ++i;
        } else if (argument == QLatin1String("--clock")) {
            valid = value == QLatin1String("cpu") || value == QLatin1String("wall");
            n_options.cpuClock = value == QLatin1String("cpu");
            ++i;
        } else if (argument == QLatin1String("--shape")) {
            valid = value == QLatin1String("chains") || value == QLatin1String("rich")
                || value == QLatin1String("flat");
            n_options.shapes << value;
            ++i;
        } else if (argument == QLatin1String("--chain") || argument == QLatin1String("--print")) {
            valid = parseSizes(value,
                argument == QLatin1String("--chain") ? n_options.chainSizes : n_options.printSizes);
            chainsGiven = true;
            ++i;
        } else {
            const int size = argument.toInt(&valid);
            valid = valid && size > 0;
            sizes.append(size);
        }
        if (!valid) {
            n_refused = argument.startsWith(QLatin1String("--")) && !value.isEmpty()
                ? argument + QLatin1Char(' ') + value
                : argument;
            return false;
        }
    }
    if (!sizes.isEmpty())
        n_options.sizes = sizes;
    const bool walksGiven = !n_options.shapes.isEmpty() || !sizes.isEmpty();
    n_options.walks = walksGiven || !chainsGiven;
    if (!walksGiven && !chainsGiven) {
        n_options.chainSizes = { 3750, 15000 };
        n_options.printSizes = { 2000, 20000 };
    }
    return true;
}

// What every run of the mode measured: each shape's sizes, the keys' classes and the chains'
// sizes, each with its figures one a run.
struct WindowResults
{
    QVector<QVector<WindowRuns>> walks;
    QVector<QVector<TabKeyBench::Figures>> keys;
    QVector<QVector<ChainFigures>> chains;
};

QVector<ModelShape> walkedShapes(const WindowOptions &n_options)
{
    QVector<ModelShape> shapes;
    for (const ModelShape &shape : windowShapes()) {
        if (n_options.shapes.isEmpty() || n_options.shapes.contains(shape.name))
            shapes.append(shape);
    }
    return shapes;
}

QVector<int> chainSizes(const WindowOptions &n_options)
{
    QVector<int> sizes = n_options.chainSizes + n_options.printSizes;
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

// One run of the mode, its figures added to n_results.
void runOnce(const WindowOptions &n_options, IdleWait &n_idle, WindowResults &n_results)
{
    if (n_options.walks) {
        WindowBench bench(n_options, n_idle);
        const QVector<ModelShape> shapes = walkedShapes(n_options);
        n_results.walks.resize(shapes.size());
        for (int k = 0; k < shapes.size(); ++k) {
            n_results.walks[k].resize(n_options.sizes.size());
            for (int i = 0; i < n_options.sizes.size(); ++i)
                n_results.walks[k][i].append(bench.measure(shapes.at(k), n_options.sizes.at(i)));
        }
        TabKeyBench keys(n_idle);
        const QVector<int> classes = QVector<int> { 3 } + n_options.sizes;
        n_results.keys.resize(classes.size());
        for (int i = 0; i < classes.size(); ++i)
            n_results.keys[i].append(keys.measure(classes.at(i)));
    }
    const QVector<int> sizes = chainSizes(n_options);
    ChainRunBench bench(n_idle, n_options.capSeconds);
    n_results.chains.resize(sizes.size());
    for (int i = 0; i < sizes.size(); ++i)
        n_results.chains[i].append(
            bench.measure(sizes.at(i), n_options.printSizes.contains(sizes.at(i))));
}

void printResults(QTextStream &n_out, const WindowOptions &n_options,
    const WindowResults &n_results, const QString &n_clock)
{
    const QVector<ModelShape> shapes = walkedShapes(n_options);
    for (int k = 0; k < n_results.walks.size(); ++k)
        printShape(n_out, shapes.at(k), n_clock, n_options.capSeconds, n_results.walks.at(k));
    TabKeyBench::printTable(n_out, n_clock, n_results.keys);
    if (!n_results.chains.isEmpty())
        ChainRunBench::printTable(n_out, n_clock, n_options.capSeconds, n_results.chains);
}

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform notes, for every window given a least or greatest size, that it keeps
// no size hints: a line about the platform, not about the window timed, that would come between
// the figures some twenty times a run. Every other message goes on as before.
void dropSizeHintNotes(QtMsgType n_type, const QMessageLogContext &n_context, const QString &n_text)
{
    if (n_type == QtWarningMsg
        && n_text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (g_previousHandler)
        g_previousHandler(n_type, n_context, n_text);
}

} // namespace

int runWindowBench(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetGlobalQHashSeed(0);
    // As the program does, so that a shell without a session's runtime folder stays quiet.
    RuntimeDirectory::provide();
    g_previousHandler = qInstallMessageHandler(dropSizeHintNotes);
    QApplication application(argc, argv);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QTextStream out(stdout);

    const QStringList arguments = application.arguments().mid(2);
    if (std::any_of(arguments.begin(), arguments.end(), BenchUsage::isHelp))
        return BenchUsage::help(windowUsage());
    WindowOptions options;
    QString refused;
    if (!parseOptions(arguments, options, refused))
        return BenchUsage::refuse(refused, windowUsage());
    const QString clock
        = options.cpuClock ? QStringLiteral("thread CPU") : QStringLiteral("wall-clock");
    try {
        IdleWait idle(options.cpuClock ? threadMs : wallMs);
        WindowResults results;
        for (int run = 0; run < options.runs; ++run) {
            if (options.runs > 1)
                QTextStream(stderr) << "run " << run + 1 << " of " << options.runs << Qt::endl;
            runOnce(options, idle, results);
        }
        printResults(out, options, results, clock);
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    return 0;
}
