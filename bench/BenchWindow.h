#ifndef BENCHWINDOW_H
#define BENCHWINDOW_H

// The real main window driven offscreen as a user drives it, and the waiting for it to be idle
// that every timed step of the window's benchmark ends with.

#include "BenchClock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLineEdit;
class QTreeWidget;
class frmMainIDE;

// Ends the benchmark with the reason; the mode prints it.
[[noreturn]] void failBench(const QString &n_what);

// One finished step on the error stream, for whoever watches a long run.
void reportProgress(const QString &n_label, const QString &n_step, double n_ms);

// Resident memory of the process in megabytes.
double residentMb();

// Hands the pages the allocator holds free back to the system, so that the resident set counts
// what is in use, as in a program just started.
void giveFreePagesBack();

// Counts the events delivered in this thread: the window is idle once a round of event
// processing delivers none.
class IdleWait : public QObject
{
public:
    explicit IdleWait(BenchClock n_clock);
    ~IdleWait() override;

    bool eventFilter(QObject *n_watched, QEvent *n_event) override;

    // Posted events, deferred deletes included, and whatever the event loop has ready, until a
    // round delivers nothing.
    void settle();
    // The work and the events it caused, in milliseconds of the clock.
    double timed(const std::function<void()> &n_work);
    BenchClock clock() const;

private:
    BenchClock m_clock;
    quint64 m_delivered = 0;
};

// The main window on one model file, every message box answered at once and every file
// dialog answered with that file.
class BenchWindow
{
public:
    explicit BenchWindow(const QString &n_path);
    ~BenchWindow();

    void trigger(const char *n_action) const;
    // Fails unless File > Open filled both trees.
    void checkOpened() const;
    // The root class chosen in the project tree, as Tools > Test model wants it.
    void selectRootClass() const;
    QTreeWidget *projectTree() const;
    QLineEdit *projectFilter() const;
    QLineEdit *relationFilter() const;
    // The tree of the current test tab.
    QTreeWidget *testTree() const;
    int errorRows() const;
    QString boxesText() const;

    std::unique_ptr<frmMainIDE> window;
    QStringList boxes;
};

#endif // BENCHWINDOW_H
