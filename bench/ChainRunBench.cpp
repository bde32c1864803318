/*
 * Measures a generated chain model first in the core alone and then in the real main window: Run,
 * Show graph and the print preview. measure() writes the model to a temporary file, times the core
 * on it and hands the path to measureWindow(), which repeats the same run by typing and clicking;
 * both check their result against the model's expected output. The steps fill one ChainFigures in
 * turn, and a step that does not fit in the cap leaves its flag unset for the table. printTable()
 * sets the figures of several runs and sizes side by side and marks them against the goals.
 */
#include "ChainRunBench.h"

#include "BaseAlgorithm.h"
#include "BaseAlgorithmData.h"
#include "BenchSpread.h"
#include "BenchWindow.h"
#include "GeneratedModel.h"
#include "ModelIntegrity.h"
#include "ModelManager.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/dialogAlgGraph.h"
#include "PrimitiveWidgets/widgetLineEditWithUIDMember.h"
#include "SelkoClass.h"
#include "TestTreeSight.h"
#include "frmMainIDE.h"
#include "graphVisualization/LayeredGraphWidget.h"

#include <QCheckBox>
#include <QFile>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>

namespace {

const double MS_PER_S = 1000.0;
// Pages rendered alone first: their time foretells whether all pages fit in the cap.
const int PROBE_PAGES = 20;
// printTable() repeats the goals in words in its legend, which has to change along with these
// numbers.
const double RUN_GOAL = 5.0;
const double GRAPH_GOAL = 5.0;
const double RUN_GROWTH_GOAL = 1.25;
const double MEMORY_GOAL_MB = 500.0;
const double PAGE_GROWTH_GOAL = 1.5;
// A negative width makes QString::arg() pad on the right, so names stand at the left of their
// column.
const int NAME_WIDTH = -24;
const int CELL_WIDTH = 40;

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *n_event) override
    {
        if (n_event->type() == QEvent::Paint)
            ++paints;
        // False lets the widget go on to paint, so counting does not change what is measured.
        return false;
    }
    int paints = 0;
};

// Resets the print preview's seam however the measuring ends.
struct PreviewRunnerScope
{
    explicit PreviewRunnerScope(LayeredGraphWidget::PreviewRunner n_runner)
    {
        LayeredGraphWidget::setPreviewRunner(std::move(n_runner));
    }
    // The runner is static and refers to local variables of measurePrint(), so it must not outlast
    // that call, also when an exception ends it.
    ~PreviewRunnerScope() { LayeredGraphWidget::setPreviewRunner({}); }
};

// What the test tab makes known besides what is typed: every input that shows a default.
QHash<QString, QVariant> shownDefaults(const SelkoClass &n_class)
{
    QHash<QString, QVariant> known;
    const auto parameters = n_class.getParametersHash();
    for (const QSharedPointer<ParameterModel> &parameter : parameters) {
        if (!parameter->getDefaultValueStr().isEmpty())
            known.insert(parameter->getId(), parameter->getDefaultValue());
    }
    return known;
}

// The core's run as the test tab makes it: the integrity check, then the class reset and given
// the runtime algorithm with default values off and constraints on, the first parameter and
// every shown default known and the last parameter wanted. Fails unless the run gives the
// expected value.
double coreRun(const QString &n_path, const QString &n_first, const QString &n_last,
    double n_expected, int n_repeats, BenchClock n_clock)
{
    ModelManager manager;
    QFile file(n_path);
    manager.loadModel(file);
    const QSharedPointer<SelkoClass> root = manager.getActiveModel()->getRootClass();
    QHash<QString, QVariant> known = shownDefaults(*root);
    // After the defaults, so that the typed value replaces a default that the first parameter may
    // have.
    known.insert(n_first, 1.0);
    bool refused = false;
    const double best = bestOf(
        n_repeats,
        [&] {
            // Kept for the check after the timing; each repeat overwrites it, and the last one
            // stands.
            refused = root->checkClassIntegrity().areAnyErrors();
            // Part of each repeat, so that a later one does not start from the values the one
            // before it has calculated.
            root->reset();
            root->setSearchAlgorithm(BaseAlgorithm::SEARCH_RUNTIME,
                QSharedPointer<BaseAlgorithmData>::create(true, true));
            const QSharedPointer<BaseAlgorithm> algorithm = root->getSearchAlgorithm();
            // The defaults that the tab shows reach the algorithm through known instead.
            algorithm->setUseDefaultValues(false);
            algorithm->addKnownParameters(known);
            algorithm->addRequiredParameters(QList<QString> { n_last });
            algorithm->calculate();
        },
        n_clock);
    if (refused)
        failBench(QStringLiteral("the chain model has integrity errors"));
    const QVariant value = root->getParameter(n_last)->getValue();
    // Compared without a tolerance, so the generated model's expected output has to be a number
    // that the chain's arithmetic hits exactly.
    if (value.toDouble() != n_expected)
        failBench(QStringLiteral("the core's run gave ") + value.toString());
    return best;
}

// Looks only at the direct children and compares the id kept under Qt::UserRole in the first
// column. It does not return null, as failBench() throws.
QTreeWidgetItem *rowOf(QTreeWidgetItem *n_parent, const QString &n_uid)
{
    for (int i = 0; i < n_parent->childCount(); ++i) {
        if (n_parent->child(i)->data(0, Qt::UserRole).toString() == n_uid)
            return n_parent->child(i);
    }
    failBench(QStringLiteral("no row for ") + n_uid);
}

// Takes the first view that findChildren() meets, so the view of the whole solution has to come
// before other views of the dialog.
LayeredGraphWidget *wholeView(dialogAlgGraph *n_dialog)
{
    const auto views = n_dialog->findChildren<LayeredGraphWidget *>();
    if (views.isEmpty())
        failBench(QStringLiteral("the graph dialog has no view"));
    return views.first();
}

QString ratioText(const Spread &n_times, double n_goal, const QString &n_baseName)
{
    // A median of 2.45 in a range of 2.30 to 2.60 against a goal of 2.5 gives "x2.45? core run
    // (2.30-2.60)": the question mark, as 2.60 widens past the goal and 2.30 / 1.1 stays below it.
    return QString("x%1%2 %3%4")
        .arg(n_times.median, 0, 'f', 2)
        .arg(n_times.mark(n_goal), n_baseName, n_times.rangeText(2));
}

using ChainRuns = QVector<ChainFigures>;

// A figure over the runs.
Spread spread(const ChainRuns &n_runs, double (*n_figure)(const ChainFigures &))
{
    return spreadOver(n_runs, n_figure);
}

// A figure of each run against the same run's figure at another size.
Spread spreadAgainst(
    const ChainRuns &n_runs, const ChainRuns &n_bases, double (*n_figure)(const ChainFigures &))
{
    // Runs are paired by their index, so n_bases needs at least as many runs as n_runs.
    return spreadOfRatios(n_runs, n_bases, n_figure);
}

bool all(const ChainRuns &n_runs, bool (*n_holds)(const ChainFigures &))
{
    return std::all_of(n_runs.begin(), n_runs.end(), n_holds);
}

QString msText(double n_ms)
{
    return QString("%1 ms").arg(n_ms, 9, 'f', 1);
}

} // namespace

double ChainFigures::msPerPage() const
{
    return pages > 0 ? printMs / pages : 0;
}

double ChainFigures::probeMsPerPage() const
{
    // Taking the difference of two probes drops the cost that does not depend on the pages. With
    // 20 pages in 300 ms and 40 in 500 ms a page costs 200 / 20 = 10 ms, while the first probe
    // alone would give 15.
    if (longerProbePages > probePages)
        return (longerProbeMs - probeMs) / (longerProbePages - probePages);
    return probePages > 0 ? probeMs / probePages : 0;
}

// Needs pages to hold the full count already, before the printing itself.
double ChainFigures::foreseenMs() const
{
    // In the same example 300 - 10 * 20 = 100 ms are shared, and 400 pages are foreseen at 100 +
    // 4000 = 4100 ms. Noise can make the difference negative, hence the floor at zero. After a
    // single probe nothing is left as shared.
    const double shared = std::max(0.0, probeMs - probeMsPerPage() * probePages);
    return shared + probeMsPerPage() * pages;
}

ChainRunBench::ChainRunBench(IdleWait &n_idle, double n_capSeconds)
    : m_idle(n_idle)
    , m_capSeconds(n_capSeconds)
{
}

void ChainRunBench::progress(const QString &n_step, double n_ms) const
{
    reportProgress(m_label, n_step, n_ms);
}

ChainFigures ChainRunBench::measure(int n_rules, bool n_print)
{
    m_label = QStringLiteral("chain ") + QString::number(n_rules);
    ChainFigures figures;
    figures.rules = n_rules;
    figures.printWanted = n_print;
    // Removes the file on return, when measureWindow() has already closed the window that has it
    // open as its model.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chain.xml"));
    QString first;
    QString last;
    double expected = 0;
    {
        // The block ends before anything is measured: it closes the file, which writes out what is
        // still buffered before the core reads it, and frees the model's text.
        const GeneratedModel model = flatChainModel(n_rules);
        first = model.inputs.first();
        last = model.outputs.first();
        expected = model.expectedOutput;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(model.text.toUtf8()) < 0)
            failBench(QStringLiteral("cannot write ") + path);
    }
    figures.coreRun = coreRun(path, first, last, expected, repeatsFor(n_rules), m_idle.clock());
    progress(QStringLiteral("core run"), figures.coreRun);
    measureWindow(path, first, last, expected, figures);
    return figures;
}

// The user opens the file and the root class's test tab, opens its row, types the first
// parameter's value and ticks the last parameter, each row brought into sight first; then Run,
// and Show graph.
void ChainRunBench::measureWindow(const QString &n_path, const QString &n_first,
    const QString &n_last, double n_expected, ChainFigures &n_figures)
{
    // The core run has just freed its model, and those pages would otherwise still count as
    // resident.
    giveFreePagesBack();
    BenchWindow window(n_path);
    // The events of the window's start are worked off here, so that they do not fall into a later
    // step.
    m_idle.settle();
    m_idle.timed([&] { window.trigger("mOpenProject"); });
    window.checkOpened();
    // The test tab is opened for the class chosen in the tree, so this has to come before
    // mTestModel.
    window.selectRootClass();
    m_idle.settle();
    m_idle.timed([&] { window.trigger("mTestModel"); });
    QTreeWidget *tree = window.testTree();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    progress(QStringLiteral("root row opened"), m_idle.timed([&] { root->setExpanded(true); }));
    QTreeWidgetItem *lastRow = rowOf(root, n_last);
    enterRun(tree, rowOf(root, n_first), lastRow);

    measureRun(window, n_figures);
    tree->scrollToItem(lastRow);
    m_idle.settle();
    // Read from the tab's own field rather than from the model, so the check also covers the way
    // of the result onto the screen.
    const QString result
        = static_cast<widgetLineEditWithUIDMember *>(widgetInSight(tree, lastRow, 1))->getValue();
    if (result.toDouble() != n_expected)
        failBench(QStringLiteral("the Run wrote ") + result);
    // A Run slower than the cap ends the measuring here: with a cap of 60 s, anything above 60000
    // ms. graphShown is then not set, and the table says "not done".
    if (n_figures.tabRun > m_capSeconds * MS_PER_S)
        return;
    dialogAlgGraph *dialog = measureShowGraph(window, n_figures);
    if (n_figures.printWanted)
        measurePrint(dialog, n_figures);
}

void ChainRunBench::enterRun(
    QTreeWidget *n_tree, QTreeWidgetItem *n_knownRow, QTreeWidgetItem *n_wantedRow)
{
    n_tree->scrollToItem(n_knownRow);
    m_idle.settle();
    // The cast is unchecked and relies on the tab placing this type of field in column 1 and a
    // check box in column 2.
    auto *field = static_cast<widgetLineEditWithUIDMember *>(widgetInSight(n_tree, n_knownRow, 1));
    // The same 1 that coreRun() enters as known; with another value the two runs would not be
    // comparable and the expected output would not come out.
    QTest::keyClicks(field->findChild<QLineEdit *>(), QStringLiteral("1"));
    n_tree->scrollToItem(n_wantedRow);
    m_idle.settle();
    // click() toggles, so this relies on the box being unticked in a newly opened tab.
    static_cast<QCheckBox *>(widgetInSight(n_tree, n_wantedRow, 2))->click();
    m_idle.settle();
}

void ChainRunBench::measureRun(BenchWindow &n_window, ChainFigures &n_figures)
{
    // Free pages the allocator still holds would be reused by the Run without the resident set
    // growing, and the memory added would come out too small.
    giveFreePagesBack();
    const double before = residentMb();
    n_figures.tabRun = m_idle.timed([&] { n_window.trigger("mRun"); });
    n_figures.runMb = residentMb() - before;
    progress(QStringLiteral("tab Run"), n_figures.tabRun);
    // The list has been filling since the window was built, so a box from opening the file or the
    // tab fails the measurement here too.
    if (!n_window.boxes.isEmpty())
        failBench(QStringLiteral("the Run showed: ") + n_window.boxesText());
}

// Until the whole-solution view has painted.
dialogAlgGraph *ChainRunBench::measureShowGraph(BenchWindow &n_window, ChainFigures &n_figures)
{
    auto *dialog = n_window.window->findChild<dialogAlgGraph *>();
    if (!dialog)
        failBench(QStringLiteral("the test tab has no graph dialog"));
    PaintCounter painted;
    // A graphics view draws on its viewport, so the paint events have to be watched there.
    QWidget *viewport = wholeView(dialog)->viewport();
    viewport->installEventFilter(&painted);
    giveFreePagesBack();
    const double before = residentMb();
    n_figures.showGraph = m_idle.timed([&] { n_window.trigger("mGraph"); });
    n_figures.graphMb = residentMb() - before;
    viewport->removeEventFilter(&painted);
    // Without a paint the time would be that of an action which drew nothing, so it must not enter
    // the table.
    if (!dialog->isVisible() || painted.paints == 0)
        failBench(QStringLiteral("Show graph painted no graph"));
    n_figures.graphShown = true;
    progress(QStringLiteral("show graph"), n_figures.showGraph);
    return dialog;
}

// The print button's preview, rendered without its window: the first pages alone, then twice as
// many, and then every page when those two foretell that all fit in the cap.
void ChainRunBench::measurePrint(dialogAlgGraph *n_dialog, ChainFigures &n_figures)
{
    // One end for probes and printing together, on the wall clock: of a cap of 60 s, probes that
    // took 2 s leave 58 s for all the pages.
    const double capEnd = wallMs() + m_capSeconds * MS_PER_S;
    LayeredGraphWidget *view = wholeView(n_dialog);
    // Only installed here; it is the click on the print button further down that leads to it.
    PreviewRunnerScope scope([&](QPrintPreviewDialog *n_preview) {
        auto *pages = n_preview->findChild<QPrintPreviewWidget *>();
        QPrinter *printer = n_preview->printer();
        if (!pages)
            return;
        const QRectF drawing = view->scene()->itemsBoundingRect();
        const QRectF page = printer->pageRect(QPrinter::DevicePixel);
        // Columns times rows: a drawing three pages wide and four high takes 12. An empty drawing
        // still counts as one page.
        const int total = std::max(1,
            LayeredGraphWidget::pagesCount(drawing.width(), page.width())
                * LayeredGraphWidget::pagesCount(drawing.height(), page.height()));
        printer->setPrintRange(QPrinter::PageRange);
        const auto probe = [&](int n_pages, double &n_ms) {
            // The range stops at the last page, so a drawing of 12 pages is probed with 12. The
            // count returned is what the preview really rendered.
            printer->setFromTo(1, std::min(total, n_pages));
            n_ms = m_idle.timed([&] { pages->updatePreview(); });
            return pages->pageCount();
        };
        n_figures.pages = total;
        n_figures.probePages = probe(PROBE_PAGES, n_figures.probeMs);
        // Fewer pages than asked for mean that the whole drawing has been rendered, and a longer
        // probe would add none. At exactly 20 pages in all, both probes give 20, and
        // probeMsPerPage() goes back to the first one alone.
        if (n_figures.probePages == PROBE_PAGES)
            n_figures.longerProbePages = probe(2 * PROBE_PAGES, n_figures.longerProbeMs);
        if (n_figures.probePages == 0 || wallMs() + n_figures.foreseenMs() > capEnd)
            return;
        // Lifts the page range of the probes, which would otherwise limit this rendering as well.
        printer->setPrintRange(QPrinter::AllPages);
        n_figures.printMs = m_idle.timed([&] { pages->updatePreview(); });
        // The preview's own count takes the place of the one worked out from the sizes, so that
        // msPerPage() divides by the pages really rendered.
        n_figures.pages = pages->pageCount();
        n_figures.printed = true;
    });
    auto *button = n_dialog->findChild<QPushButton *>(QStringLiteral("printButton"));
    if (!button)
        failBench(QStringLiteral("the graph dialog has no print button"));
    button->click();
    m_idle.settle();
    if (n_figures.probePages == 0)
        failBench(QStringLiteral("the print preview rendered no page"));
    progress(QStringLiteral("print preview, %1 pages%2")
                 .arg(n_figures.pages)
                 .arg(n_figures.printed ? QString() : QStringLiteral(" (first pages only)")),
        n_figures.printed ? n_figures.printMs : n_figures.probeMs);
}

// Takes one entry a size, each with its runs. There has to be at least one size with one run, and
// sizes that are compared need equally many runs, as their ratios are taken run by run.
void ChainRunBench::printTable(QTextStream &n_out, const QString &n_clock, double n_capSeconds,
    const QVector<QVector<ChainFigures>> &n_sizes)
{
    const int runs = n_sizes.first().size();
    // Several runs add a range such as " (2.30-2.60)" to a cell, which takes 12 characters.
    const int width = runs > 1 ? CELL_WIDTH + 12 : CELL_WIDTH;
    const auto line
        = [&](const QString &n_name, const std::function<QString(const ChainRuns &)> &n_cell) {
              QString text = QString("%1").arg(n_name, NAME_WIDTH);
              for (const ChainRuns &sizeRuns : n_sizes)
                  text += QString(" | %1").arg(n_cell(sizeRuns), -width);
              n_out << tableLine(text);
          };
    const auto quarter = [&](const ChainRuns &n_runs) -> const ChainRuns * {
        for (const ChainRuns &other : n_sizes) {
            // Only a size of exactly a quarter will do: 20000 finds 5000, but beside 2000 it finds
            // nothing and its growth cell shows "-".
            if (other.first().rules * 4 == n_runs.first().rules)
                return &other;
        }
        return nullptr;
    };
    const auto printed = [](const ChainFigures &f) { return f.printed; };
    const ChainRuns *firstPrinted = nullptr;
    // Goes by the order of n_sizes, so the sizes have to ascend for this to be the one with the
    // fewest rules.
    for (const ChainRuns &sizeRuns : n_sizes) {
        if (!firstPrinted && all(sizeRuns, printed))
            firstPrinted = &sizeRuns;
    }
    const QString notDone = QString("not done in %1 s").arg(n_capSeconds);
    const auto coreRunMs = [](const ChainFigures &f) { return f.coreRun; };
    const auto tabRunMs = [](const ChainFigures &f) { return f.tabRun; };
    // Divided within each run, so that a load which slows both parts of a run largely cancels out;
    // the median is then taken of these ratios.
    const auto runRatio = [](const ChainFigures &f) { return f.tabRun / f.coreRun; };
    const auto graphRatio = [](const ChainFigures &f) { return f.showGraph / f.coreRun; };
    const auto msPerPage = [](const ChainFigures &f) { return f.msPerPage(); };

    n_out << "\nchain run: a flat model whose numbers form one chain of one-input rules; the test "
             "tab's Run (graph not shown), Show graph until painted and the graph's print preview, "
             "next to the core's run of the same known and wanted parameters\n"
          << "main window offscreen, " << n_clock
          << " ms, events processed until idle after each step";
    if (runs > 1)
        n_out << "; the median of " << runs << " runs (least-greatest)";
    n_out << "\n";
    line(QStringLiteral("rules"),
        [](const ChainRuns &n_runs) { return QString::number(n_runs.first().rules); });
    line(QStringLiteral("core run"),
        [&](const ChainRuns &n_runs) { return msText(spread(n_runs, coreRunMs).median); });
    line(QStringLiteral("tab Run"), [&](const ChainRuns &n_runs) {
        return msText(spread(n_runs, tabRunMs).median) + ' '
            + ratioText(spread(n_runs, runRatio), RUN_GOAL, "core run");
    });
    line(QStringLiteral("tab Run ratio growth"), [&](const ChainRuns &n_runs) {
        const ChainRuns *base = quarter(n_runs);
        if (!base)
            return QString("-");
        return ratioText(spreadAgainst(n_runs, *base, runRatio), RUN_GROWTH_GOAL,
            QString("ratio at %1").arg(base->first().rules));
    });
    line(QStringLiteral("show graph"), [&](const ChainRuns &n_runs) {
        // One run without a graph makes the whole cell "not done", as its unset time would pull
        // the median down.
        if (!all(n_runs, [](const ChainFigures &f) { return f.graphShown; }))
            return notDone;
        return msText(spread(n_runs, [](const ChainFigures &f) { return f.showGraph; }).median)
            + ' ' + ratioText(spread(n_runs, graphRatio), GRAPH_GOAL, "core run");
    });
    line(QStringLiteral("memory added"), [](const ChainRuns &n_runs) {
        // The goal is judged by each run's sum, not by the two medians: 200 MB for the Run and 250
        // MB for the graph make 450, which widens to 495 and is still met.
        const Spread added
            = spreadOver(n_runs, [](const ChainFigures &f) { return f.runMb + f.graphMb; });
        return QString("run +%1 MB, graph +%2 MB%3%4")
            .arg(
                spreadOver(n_runs, [](const ChainFigures &f) { return f.runMb; }).median, 0, 'f', 0)
            .arg(spreadOver(n_runs, [](const ChainFigures &f) { return f.graphMb; }).median, 0, 'f',
                0)
            .arg(added.mark(MEMORY_GOAL_MB).trimmed(),
                added.runs > 1 ? QStringLiteral(", both ") + added.text(0) : QString());
    });
    line(QStringLiteral("print preview"), [&](const ChainRuns &n_runs) {
        const ChainFigures &first = n_runs.first();
        if (!first.printWanted)
            return QString("-");
        if (!all(n_runs, [](const ChainFigures &f) { return f.probePages > 0; }))
            return notDone;
        // Where a run stopped after the probes, the cell gives the page count worked out from the
        // drawing and the cost per page from the probes, marked "~" as an estimate.
        if (!all(n_runs, printed)) {
            return QString("%1: %2 pages, ~%3 ms/page")
                .arg(notDone)
                .arg(first.pages)
                .arg(spreadOver(n_runs, [](const ChainFigures &f) { return f.probeMsPerPage(); })
                         .median,
                    0, 'f', 1);
        }
        return QString("%1 pages, %2 ms/page")
            .arg(first.pages)
            .arg(spread(n_runs, msPerPage).median, 0, 'f', 2);
    });
    line(QStringLiteral("print, growth per page"), [&](const ChainRuns &n_runs) {
        // The size that serves as the base is known by its address, which works because line()
        // passes on references to the entries of n_sizes and not copies.
        if (!all(n_runs, printed) || !firstPrinted || &n_runs == firstPrinted)
            return QString("-");
        return ratioText(spreadAgainst(n_runs, *firstPrinted, msPerPage), PAGE_GROWTH_GOAL,
            QString("at %1").arg(firstPrinted->first().rules));
    });
    n_out << "* not met, ? within noise (" << verdictRule() << "): "
          << "tab Run 5x core run and its ratio 1.25x that at a quarter of the rules, show graph "
             "5x core run, run and graph 500 MB, a page of the preview 1.5x one at the fewest "
             "rules; ~ from the first "
          << PROBE_PAGES << " and " << 2 * PROBE_PAGES << " pages alone" << Qt::endl;
}
