#include "BoundedScriptRun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QScriptEngine>
#include <QTimer>

namespace {

// How often a running script lets the event loop deliver the stopping timer.
const int PROCESS_EVENTS_INTERVAL_MS = 50;

int &currentTimeLimit()
{
    static int limit = BoundedScriptRun::DEFAULT_TIME_LIMIT_MS;
    return limit;
}

// Events are delivered while a script runs only so that the stopping timer fires: input
// and close requests are dropped, or a click could delete the editor whose script runs.
class SwallowUserInput : public QObject
{
public:
    bool eventFilter(QObject *n_watched, QEvent *n_event) override
    {
        switch (n_event->type()) {
        case QEvent::Close:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Quit:
            return true;
        default:
            break;
        }
        if (dynamic_cast<QInputEvent *>(n_event))
            return true;
        return QObject::eventFilter(n_watched, n_event);
    }
};

} // namespace

bool BoundedScriptRun::evaluate(
    QScriptEngine &n_engine, const QString &n_program, QScriptValue *n_result)
{
    SwallowUserInput swallow;
    QCoreApplication *application = QCoreApplication::instance();
    if (application)
        application->installEventFilter(&swallow);

    bool stopped = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&n_engine, &stopped]() {
        if (n_engine.isEvaluating()) {
            stopped = true;
            n_engine.abortEvaluation();
        }
    });

    const int previousInterval = n_engine.processEventsInterval();
    n_engine.setProcessEventsInterval(PROCESS_EVENTS_INTERVAL_MS);
    deadline.start(timeLimit());
    const QScriptValue result = n_engine.evaluate(n_program, QString(), 1);
    deadline.stop();
    n_engine.setProcessEventsInterval(previousInterval);

    if (application)
        application->removeEventFilter(&swallow);
    if (n_result)
        *n_result = result;
    return !stopped;
}

int BoundedScriptRun::timeLimit()
{
    return currentTimeLimit();
}

void BoundedScriptRun::setTimeLimit(int n_milliseconds)
{
    currentTimeLimit() = n_milliseconds > 0 ? n_milliseconds : DEFAULT_TIME_LIMIT_MS;
}
