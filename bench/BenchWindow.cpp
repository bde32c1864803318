/*
 * Drives the main window through its own actions and widgets and times each step until the events
 * it caused have run out. IdleWait counts deliveries as an event filter on the application, so a
 * QApplication has to exist first and outlive it. BenchWindow answers boxes and dialogs through
 * static hooks, set before the window is built and cleared after it is gone, so two of them must
 * not be alive at once. What the boxes said is kept and goes into the reason of a failure, which
 * failBench() throws as an exception.
 */
#include "BenchWindow.h"

#include "ExceptionSelko.h"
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
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QTreeWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

template <class Area> Area *areaOf(const frmMainIDE &n_window)
{
    auto *found = n_window.findChild<Area *>();
    if (!found)
        failBench(QStringLiteral("an area of the window is missing"));
    return found;
}

template <class Area> QTreeWidget *treeOf(const frmMainIDE &n_window)
{
    // The template keyword is needed because the type of the area depends on the parameter.
    return areaOf<Area>(n_window)->template findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
}

template <class Area> QLineEdit *filterOf(const frmMainIDE &n_window)
{
    return areaOf<Area>(n_window)->template findChild<QLineEdit *>(QStringLiteral("leFilter"));
}

} // namespace

void failBench(const QString &n_what)
{
    throw ExceptionSelko(500, n_what, "bench", "window");
}

void reportProgress(const QString &n_label, const QString &n_step, double n_ms)
{
    // Qt::endl flushes, so the step shows as soon as it is done.
    QTextStream(stderr) << n_label << ' ' << n_step << ": " << QString::number(n_ms, 'f', 1)
                        << " ms" << Qt::endl;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmRSS:   204800 kB": past the six characters of the label, the
        // first word is the count in kilobytes, here 200 MB.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void giveFreePagesBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

IdleWait::IdleWait(BenchClock n_clock)
    : m_clock(n_clock)
{
    qApp->installEventFilter(this);
}

IdleWait::~IdleWait()
{
    qApp->removeEventFilter(this);
}

bool IdleWait::eventFilter(QObject *, QEvent *)
{
    ++m_delivered;
    // False lets the event go on to its receiver; the filter only counts.
    return false;
}

void IdleWait::settle()
{
    // The bound ends the wait when something keeps posting events, and settle() then returns
    // without having reached idle.
    for (int round = 0; round < 100000; ++round) {
        const quint64 before = m_delivered;
        QCoreApplication::sendPostedEvents();
        // Deferred deletes have to be asked for by type: the call above leaves them waiting for
        // control to return to an outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (m_delivered == before)
            return;
    }
}

double IdleWait::timed(const std::function<void()> &n_work)
{
    const double start = m_clock();
    n_work();
    // Inside the timing, so that layouts, paints and deletes the work has merely posted count as
    // part of it.
    settle();
    return m_clock() - start;
}

BenchClock IdleWait::clock() const
{
    return m_clock;
}

BenchWindow::BenchWindow(const QString &n_path)
{
    UserMessageBox::setPresenter(
        [this](QWidget *, QMessageBox::Icon, const QString &n_title, const QString &n_text,
            QMessageBox::StandardButtons n_buttons) {
            boxes << n_title + QStringLiteral(": ") + n_text;
            // Discard goes before Ok, so a question about unsaved changes does not save over the
            // model file. A box with neither button gets Cancel.
            if (n_buttons.testFlag(QMessageBox::Discard))
                return QMessageBox::Discard;
            return n_buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
        });
    const auto asker
        = [n_path](const QString &, const QString &, const QString &) { return n_path; };
    ControllerActionProject::setOpenFileAsker(asker);
    ControllerActionProject::setSaveFileAsker(asker);
    // Rejects the dialog without running it, as its own event loop would wait for a user.
    frmMainIDE::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
    // Built after the hooks, so that whatever it asks while it is being constructed is already
    // answered.
    window = std::make_unique<frmMainIDE>();
    window->resize(1280, 900);
    window->show();
}

BenchWindow::~BenchWindow()
{
    // The window and its deferred deletes go while the hooks still answer; then the hooks are
    // cleared, as the presenter points to this object.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UserMessageBox::setPresenter(nullptr);
    ControllerActionProject::setOpenFileAsker(nullptr);
    ControllerActionProject::setSaveFileAsker(nullptr);
    frmMainIDE::setDialogRunner(frmMainIDE::DialogRunner());
}

void BenchWindow::trigger(const char *n_action) const
{
    auto *action = window->findChild<QAction *>(QString::fromLatin1(n_action));
    if (!action)
        failBench(QStringLiteral("no action ") + n_action);
    action->trigger();
}

void BenchWindow::checkOpened() const
{
    if (projectTree()->topLevelItemCount() == 0
        || treeOf<wContainerRelationshipArea>(*window)->topLevelItemCount() == 0)
        failBench(QStringLiteral("the trees stayed empty: ") + boxesText());
}

// Needs checkOpened() first, which makes sure that there is a first row.
void BenchWindow::selectRootClass() const
{
    projectTree()->setCurrentItem(projectTree()->topLevelItem(0));
}

QTreeWidget *BenchWindow::projectTree() const
{
    return treeOf<wContainerProjectArea>(*window);
}

QLineEdit *BenchWindow::projectFilter() const
{
    return filterOf<wContainerProjectArea>(*window);
}

QLineEdit *BenchWindow::relationFilter() const
{
    return filterOf<wContainerRelationshipArea>(*window);
}

QTreeWidget *BenchWindow::testTree() const
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("workSpaceTabs"));
    QWidget *page = tabs ? tabs->currentWidget() : nullptr;
    auto *testArea = qobject_cast<wClassTestArea *>(page);
    // The tab's page may be the test area itself or a widget around it.
    if (!testArea && page)
        testArea = page->findChild<wClassTestArea *>();
    if (!testArea)
        failBench(QStringLiteral("no test tab: ") + boxesText());
    return testArea->findChild<QTreeWidget *>(QStringLiteral("objectsTree"));
}

int BenchWindow::errorRows() const
{
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("twErorr"));
    return list ? list->rowCount() : 0;
}

QString BenchWindow::boxesText() const
{
    return boxes.join(QLatin1Char('\n'));
}
