// Times what a user waits for in the real main window, offscreen, on the generated models at
// three sizes: opening the file until both trees are filled, the root class's test tab,
// expanding every row of its tree, Save, and a key typed into each tree's filter and taken back.
// Each figure stands next to the bare load of the same file or, for Save, next to the core's
// own save of the same model, measured in the same run.
#include "BenchClock.h"
#include "BenchModes.h"
#include "ExceptionSelko.h"
#include "GeneratedModel.h"
#include "ModelManager.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
#include "framework/ControllerActionProject.h"
#include "frmMainIDE.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const double MS_PER_S = 1000.0;
// The walk through the window is repeated, for the best of each figure, only while one walk
// takes less than this: a longer one is measurement enough and would make the run too long.
const double REPEATED_WALK_MS = 20000.0;
const double MB = 1024.0 * 1024.0;

void giveFreePagesBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

struct WindowOptions
{
    QVector<int> sizes = { 2000, 20000, 80000 };
    QStringList shapes;
    double capSeconds = 120;
    bool cpuClock = false;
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
    int rules = 0;
    double load = 0;
    double warmLoad = 0;
    double warmSave = 0;
    double coreSave = 0;
    WalkFigures walk;
};

// Counts the events delivered in this thread: the window is idle once a round of event
// processing delivers none.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++delivered;
        return false;
    }
    quint64 delivered = 0;
};

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void fail(const QString &n_what)
{
    throw ExceptionSelko(500, n_what, "bench", "window");
}

// The main window on one model file, every message box answered at once and every file
// dialog answered with that file.
class BenchWindow
{
public:
    explicit BenchWindow(const QString &n_path)
    {
        UserMessageBox::setPresenter(
            [this](QWidget *, QMessageBox::Icon, const QString &n_title, const QString &n_text,
                QMessageBox::StandardButtons n_buttons) {
                boxes << n_title + QStringLiteral(": ") + n_text;
                if (n_buttons.testFlag(QMessageBox::Discard))
                    return QMessageBox::Discard;
                return n_buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
            });
        const auto asker
            = [n_path](const QString &, const QString &, const QString &) { return n_path; };
        ControllerActionProject::setOpenFileAsker(asker);
        ControllerActionProject::setSaveFileAsker(asker);
        frmMainIDE::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
        window = std::make_unique<frmMainIDE>();
        window->resize(1280, 900);
        window->show();
    }

    ~BenchWindow()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserMessageBox::setPresenter(nullptr);
        ControllerActionProject::setOpenFileAsker(nullptr);
        ControllerActionProject::setSaveFileAsker(nullptr);
        frmMainIDE::setDialogRunner(frmMainIDE::DialogRunner());
    }

    void trigger(const char *n_action) const
    {
        auto *action = window->findChild<QAction *>(QString::fromLatin1(n_action));
        if (!action)
            fail(QStringLiteral("no action ") + n_action);
        action->trigger();
    }

    template <class Area> Area *area() const
    {
        auto *found = window->findChild<Area *>();
        if (!found)
            fail(QStringLiteral("an area of the window is missing"));
        return found;
    }
    template <class Area> QTreeWidget *tree() const
    {
        return area<Area>()->template findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    }
    template <class Area> QLineEdit *filterLine() const
    {
        return area<Area>()->template findChild<QLineEdit *>(QStringLiteral("leFilter"));
    }

    QTreeWidget *testTree() const
    {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("workSpaceTabs"));
        QWidget *page = tabs ? tabs->currentWidget() : nullptr;
        auto *testArea = qobject_cast<wClassTestArea *>(page);
        if (!testArea && page)
            testArea = page->findChild<wClassTestArea *>();
        if (!testArea)
            fail(QStringLiteral("no test tab: ") + boxes.join(QLatin1Char('\n')));
        return testArea->findChild<QTreeWidget *>(QStringLiteral("objectsTree"));
    }

    int errorRows() const
    {
        auto *list = window->findChild<QTableWidget *>(QStringLiteral("twErorr"));
        return list ? list->rowCount() : 0;
    }

    std::unique_ptr<frmMainIDE> window;
    QStringList boxes;
};

class WindowBench
{
public:
    explicit WindowBench(const WindowOptions &n_options)
        : m_options(n_options)
        , m_clock(n_options.cpuClock ? threadMs : wallMs)
    {
        qApp->installEventFilter(&m_counter);
    }
    ~WindowBench() { qApp->removeEventFilter(&m_counter); }

    WindowFigures measure(const ModelShape &n_shape, int n_rules);

private:
    void settle();
    double timed(const std::function<void()> &n_work);
    void measureCore(WindowFigures &n_figures, const QString &n_path, const QString &n_copy);
    void walkWindow(const QString &n_path, WalkFigures &n_figures);
    void expandEveryRow(QTreeWidget *n_tree, WalkFigures &n_figures);
    void saveThroughWindow(BenchWindow &n_window, const QString &n_path, WalkFigures &n_figures);
    void typeAndClear(QLineEdit *n_line, char n_key, double &n_typed, double &n_cleared);
    void progress(const QString &n_step, double n_ms) const;

    WindowOptions m_options;
    BenchClock m_clock;
    EventCounter m_counter;
    int m_repeats = 1;
    QString m_label;
};

// Posted events, deferred deletes included, and whatever the event loop has ready, until a
// round delivers nothing.
void WindowBench::settle()
{
    for (int round = 0; round < 100000; ++round) {
        const quint64 before = m_counter.delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (m_counter.delivered == before)
            return;
    }
}

double WindowBench::timed(const std::function<void()> &n_work)
{
    const double start = m_clock();
    n_work();
    settle();
    return m_clock() - start;
}

void WindowBench::progress(const QString &n_step, double n_ms) const
{
    QTextStream(stderr) << m_label << ' ' << n_step << ": " << QString::number(n_ms, 'f', 1)
                        << " ms" << Qt::endl;
}

// The core's load and save are timed where the window's Open and Save meet them: on a heap
// that has given its free pages back, as in a program just started, the save being the first
// one after the load. Done again right after one another, they reuse pages the process already
// holds and run about twice as fast; those figures are shown beside, for comparison with the
// core mode.
void WindowBench::measureCore(
    WindowFigures &n_figures, const QString &n_path, const QString &n_copy)
{
    const auto timedMs = [&](const std::function<void()> &n_work) {
        const double start = m_clock();
        n_work();
        return m_clock() - start;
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
        m_clock);
    manager.loadModel(file);
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    n_figures.warmSave = bestOf(
        m_repeats, [&] { manager.saveModelInFile(model, target); }, m_clock);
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
            settle();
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

// Save writes the file the model came from: it is removed beforehand, so that a save that
// stopped short shows.
void WindowBench::saveThroughWindow(
    BenchWindow &n_window, const QString &n_path, WalkFigures &n_figures)
{
    QFile::remove(n_path);
    n_figures.save = timed([&] { n_window.trigger("mSaveTabProject"); });
    if (!QFile::exists(n_path))
        fail(QStringLiteral("Save wrote nothing: ") + n_window.boxes.join(QLatin1Char('\n')));
}

void WindowBench::typeAndClear(QLineEdit *n_line, char n_key, double &n_typed, double &n_cleared)
{
    n_typed = timed([&] { QTest::keyClick(n_line, n_key); });
    if (n_line->text() != QString(QLatin1Char(n_key)))
        fail(QStringLiteral("the filter line did not take the key: ") + n_line->text());
    n_cleared = timed([&] { QTest::keyClick(n_line, Qt::Key_Backspace); });
    if (!n_line->text().isEmpty())
        fail(QStringLiteral("the filter line kept ") + n_line->text());
}

// One walk a user takes through a fresh window: open the file, test the root class, open
// every row of the test tree, save, and try each tree's filter.
void WindowBench::walkWindow(const QString &n_path, WalkFigures &n_figures)
{
    // Pages that earlier walks freed go back to the system, so that the resident set counts
    // this walk's memory and not the biggest one before it, and Open starts as the bare load.
    giveFreePagesBack();
    BenchWindow window(n_path);
    settle();
    const double heapBefore = heapInUse();

    n_figures.open = timed([&] { window.trigger("mOpenProject"); });
    QTreeWidget *projectTree = window.tree<wContainerProjectArea>();
    if (projectTree->topLevelItemCount() == 0
        || window.tree<wContainerRelationshipArea>()->topLevelItemCount() == 0)
        fail(QStringLiteral("the trees stayed empty: ") + window.boxes.join(QLatin1Char('\n')));
    progress(QStringLiteral("open"), n_figures.open);

    projectTree->setCurrentItem(projectTree->topLevelItem(0));
    settle();
    n_figures.testTab = timed([&] { window.trigger("mTestModel"); });
    QTreeWidget *testTree = window.testTree();
    n_figures.rssMb = residentMb();
    n_figures.heapMb = (heapInUse() - heapBefore) / MB;
    progress(QStringLiteral("test tab"), n_figures.testTab);

    expandEveryRow(testTree, n_figures);
    progress(QStringLiteral("expanded %1 of %2 rows, longest %3 ms")
                 .arg(n_figures.rowsExpanded)
                 .arg(n_figures.rows)
                 .arg(n_figures.longestExpansion, 0, 'f', 1),
        n_figures.expandAll);

    saveThroughWindow(window, n_path, n_figures);
    progress(
        QStringLiteral("save, %1 rows in the error list").arg(window.errorRows()), n_figures.save);

    // The first letters of the parameters' and of the rules' names: every row stays shown.
    typeAndClear(window.filterLine<wContainerProjectArea>(), 'p', n_figures.projectKey,
        n_figures.projectClear);
    progress(QStringLiteral("filter key, project"), n_figures.projectKey);
    progress(QStringLiteral("filter clear, project"), n_figures.projectClear);
    typeAndClear(window.filterLine<wContainerRelationshipArea>(), 'r', n_figures.relationKey,
        n_figures.relationClear);
    progress(QStringLiteral("filter key, relations"), n_figures.relationKey);
    progress(QStringLiteral("filter clear, relations"), n_figures.relationClear);
    if (!window.boxes.isEmpty())
        fail(QStringLiteral("message boxes: ") + window.boxes.join(QLatin1Char('\n')));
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
}

WindowFigures WindowBench::measure(const ModelShape &n_shape, int n_rules)
{
    m_label = n_shape.name + QLatin1Char(' ') + QString::number(n_rules);
    m_repeats = repeatsFor(n_rules);
    WindowFigures figures;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.xml"));
    {
        // The text goes before the window comes, so that it is not counted with the window.
        const GeneratedModel model = n_shape.make(n_rules);
        figures.rules = model.rules;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(model.text.toUtf8()) < 0)
            fail(QStringLiteral("cannot write ") + path);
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
    // What the goal is a ratio to, and the goal; none for the baselines themselves.
    Figure base;
    QString baseName;
    double goal;
    // False where the cap cut the work short.
    std::function<bool(const WindowFigures &)> done;
};

QVector<Row> windowRows()
{
    const Figure load = [](const WindowFigures &f) { return f.load; };
    const Figure none = [](const WindowFigures &) { return 0.0; };
    const auto always = [](const WindowFigures &) { return true; };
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
            3.0, [](const WindowFigures &f) { return f.walk.expandFinished; } },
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
const int CELL_WIDTH = 34;

QString cellText(const Row &n_row, const WindowFigures &n_f, double n_capSeconds)
{
    if (!n_row.done(n_f)) {
        return QString("not done in %1 s (%2/%3 rows)")
            .arg(n_capSeconds)
            .arg(n_f.walk.rowsExpanded)
            .arg(n_f.walk.rows);
    }
    QString ratio;
    if (!n_row.baseName.isEmpty()) {
        const double times = n_row.value(n_f) / n_row.base(n_f);
        ratio = QString("x%1%2 %3")
                    .arg(times, 0, 'f', 2)
                    .arg(times > n_row.goal ? "*" : " ")
                    .arg(n_row.baseName);
    }
    return QString("%1 ms %2").arg(n_row.value(n_f), 9, 'f', 1).arg(ratio, -18);
}

QString growthText(const Row &n_row, const WindowFigures &n_a, const WindowFigures &n_b)
{
    const QString growth = n_row.done(n_a) && n_row.done(n_b)
        ? QString::number(n_row.value(n_b) / n_row.value(n_a), 'f', 2) + "x"
        : QString("-");
    if (n_row.baseName.isEmpty())
        return QString("%1").arg(growth, 6);
    return QString("%1 (%2 %3x)")
        .arg(growth, 6)
        .arg(n_row.baseName)
        .arg(n_row.base(n_b) / n_row.base(n_a), 0, 'f', 2);
}

void printShape(QTextStream &n_out, const QString &n_title, const QString &n_clock,
    double n_capSeconds, const QVector<WindowFigures> &n_figures)
{
    n_out << "\n"
          << n_title << "\n"
          << "main window offscreen, " << n_clock
          << " ms, events processed until idle after each step\n";
    n_out << QString("%1").arg("rules", NAME_WIDTH);
    for (const WindowFigures &f : n_figures)
        n_out << QString(" | %1").arg(f.rules, CELL_WIDTH);
    for (int i = 1; i < n_figures.size(); ++i) {
        n_out << QString(" | growth %1->%2")
                     .arg(n_figures.at(i - 1).rules)
                     .arg(n_figures.at(i).rules);
    }
    n_out << "\n";
    for (const Row &row : windowRows()) {
        n_out << QString("%1").arg(row.name, NAME_WIDTH);
        for (const WindowFigures &f : n_figures)
            n_out << QString(" | %1").arg(cellText(row, f, n_capSeconds), -CELL_WIDTH);
        for (int i = 1; i < n_figures.size(); ++i)
            n_out << " | " << growthText(row, n_figures.at(i - 1), n_figures.at(i));
        n_out << "\n";
    }
    n_out << QString("%1").arg("longest expansion", NAME_WIDTH);
    for (const WindowFigures &f : n_figures) {
        const QString cell = QString("%1 ms%2 of %3 rows")
                                 .arg(f.walk.longestExpansion, 9, 'f', 1)
                                 .arg(f.walk.longestExpansion > 100 ? "*" : " ")
                                 .arg(f.walk.rowsExpanded);
        n_out << QString(" | %1").arg(cell, -CELL_WIDTH);
    }
    n_out << "\n" << QString("%1").arg("memory after test tab", NAME_WIDTH);
    for (const WindowFigures &f : n_figures) {
        n_out << QString(" | %1").arg(QString("heap +%1 MB, RSS %2 MB")
                                          .arg(f.walk.heapMb, 0, 'f', 0)
                                          .arg(f.walk.rssMb, 0, 'f', 0),
            -CELL_WIDTH);
    }
    n_out << "\n"
          << "* over the goal: open 1.5x load, test tab 0.5x load, every row 3x load and none "
             "over 100 ms, save 1.3x core save, filter key 0.2x load, filter clear 1x load"
          << Qt::endl;
}

bool parseOptions(const QStringList &n_arguments, WindowOptions &n_options)
{
    QVector<int> sizes;
    for (int i = 0; i < n_arguments.size(); ++i) {
        const QString &argument = n_arguments.at(i);
        const QString value = n_arguments.value(i + 1);
        bool number = false;
        if (argument == QLatin1String("--cap")) {
            n_options.capSeconds = value.toDouble(&number);
            ++i;
        } else if (argument == QLatin1String("--clock")) {
            number = value == QLatin1String("cpu") || value == QLatin1String("wall");
            n_options.cpuClock = value == QLatin1String("cpu");
            ++i;
        } else if (argument == QLatin1String("--shape")) {
            number = value == QLatin1String("chains") || value == QLatin1String("rich");
            n_options.shapes << value;
            ++i;
        } else {
            sizes.append(argument.toInt(&number));
        }
        if (!number)
            return false;
    }
    if (!sizes.isEmpty())
        n_options.sizes = sizes;
    return true;
}

} // namespace

int runWindowBench(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetGlobalQHashSeed(0);
    QApplication application(argc, argv);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QTextStream out(stdout);

    WindowOptions options;
    if (!parseOptions(application.arguments().mid(2), options)) {
        QTextStream(stderr) << "usage: lunor_bench window [--shape chains|rich] [--cap seconds] "
                               "[--clock wall|cpu] [rules...]"
                            << Qt::endl;
        return 2;
    }
    const QString clock
        = options.cpuClock ? QStringLiteral("thread CPU") : QStringLiteral("wall-clock");
    try {
        WindowBench bench(options);
        for (const ModelShape &shape : modelShapes()) {
            if (!options.shapes.isEmpty() && !options.shapes.contains(shape.name))
                continue;
            QVector<WindowFigures> figures;
            for (int size : qAsConst(options.sizes)) {
                figures.append(bench.measure(shape, size));
            }
            printShape(out, shape.title, clock, options.capSeconds, figures);
        }
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    return 0;
}
