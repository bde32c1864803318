#include "ScriptRunBound.h"

#include "ScriptRunAgent.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScriptEngine>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// The longest pause between two looks at the event queue while a script runs. The engine also
// raises a pending stop there, which is all that stops a loop that only catches errors it
// raises itself from local values: none of its statements looks anything up.
const int LONGEST_EVENTS_INTERVAL_MS = 10;

std::atomic<int> g_boundMs { ScriptRunBound::DEFAULT_BOUND_MS };

// Drops user input while a long script holds the thread: a click or a key handled in the
// middle of a run could start another run or delete what the running one works on.
class InputBlocker : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *n_event) override
    {
        switch (n_event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

// One bounded evaluation in progress; nested ones (a run started from an event handled while
// another runs) form a stack.
struct ActiveRun
{
    ScriptRunAgent *agent = nullptr;
    ActiveRun *outer = nullptr;
    std::unique_ptr<InputBlocker> blocker;
};

struct ThreadState
{
    ActiveRun *innermost = nullptr;
    QPointer<QAbstractEventDispatcher> watched;
    bool blocking = false;
};

thread_local ThreadState t_state;

// Called each time the thread's dispatcher wakes, which a bounded engine makes happen at
// short intervals while a script loops.
void duringRun()
{
    ActiveRun *run = t_state.innermost;
    if (run == nullptr) {
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    if (!t_state.blocking && application != nullptr
        && application->thread() == QThread::currentThread()) {
        run->blocker = std::make_unique<InputBlocker>();
        application->installEventFilter(run->blocker.get());
        t_state.blocking = true;
    }
    if (run->agent != nullptr) {
        run->agent->checkDeadline();
    }
}

void watchDispatcher()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr || dispatcher == t_state.watched.data()) {
        return;
    }
    t_state.watched = dispatcher;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::awake, dispatcher, &duringRun, Qt::DirectConnection);
}

template <typename Evaluation>
QScriptValue evaluateBounded(QScriptEngine *n_engine, bool *n_timedOut, Evaluation n_evaluate)
{
    if (n_timedOut != nullptr) {
        *n_timedOut = false;
    }
    if (n_engine == nullptr) {
        return QScriptValue();
    }
    watchDispatcher();

    ActiveRun run;
    run.outer = t_state.innermost;
    const int boundMs = ScriptRunBound::boundMs();
    const int previousInterval = n_engine->processEventsInterval();
    int interval = qBound(1, boundMs / 10, LONGEST_EVENTS_INTERVAL_MS);
    if (previousInterval > 0 && previousInterval < interval) {
        interval = previousInterval;
    }
    ScriptRunAgent *agent = ScriptRunAgent::install(n_engine);
    run.agent = agent;
    ScriptRunAgent::Run watch;

    // Put back on every way out, exceptions of event handlers included.
    struct Restore
    {
        QScriptEngine *engine;
        ActiveRun &run;
        int previousInterval;
        ScriptRunAgent *agent;
        ScriptRunAgent::Run &watch;
        ~Restore()
        {
            if (agent != nullptr) {
                agent->finish(watch);
            }
            engine->setProcessEventsInterval(previousInterval);
            t_state.innermost = run.outer;
            if (run.blocker) {
                if (QCoreApplication *application = QCoreApplication::instance()) {
                    application->removeEventFilter(run.blocker.get());
                }
                t_state.blocking = false;
            }
        }
    };

    QScriptValue result;
    {
        const Restore restore { n_engine, run, previousInterval, agent, watch };
        n_engine->setProcessEventsInterval(interval);
        t_state.innermost = &run;
        if (agent != nullptr) {
            agent->start(watch, boundMs);
        }
        result = n_evaluate();
    }
    if (watch.stopped) {
        // A stopped script may end on an error of its own instead of the abort.
        n_engine->clearExceptions();
        result = QScriptValue();
        if (n_timedOut != nullptr) {
            *n_timedOut = true;
        }
    }
    return result;
}

// Where the agent of n_engine saw the engine's uncaught exception thrown, when it saw it.
bool notedException(QScriptEngine *n_engine, int *n_line, QStringList *n_backtrace)
{
    ScriptRunAgent *agent = ScriptRunAgent::find(n_engine);
    return n_engine->hasUncaughtException() && agent != nullptr
        && agent->lastUncaughtException(n_line, n_backtrace);
}

} // namespace

int ScriptRunBound::boundMs()
{
    return g_boundMs.load(std::memory_order_relaxed);
}

void ScriptRunBound::setBoundMs(int n_ms)
{
    g_boundMs.store(n_ms > 0 ? n_ms : DEFAULT_BOUND_MS, std::memory_order_relaxed);
}

QScriptValue ScriptRunBound::evaluate(QScriptEngine *n_engine, const QString &n_program,
    const QString &n_fileName, int n_lineNumber, bool *n_timedOut)
{
    return evaluateBounded(n_engine, n_timedOut,
        [&]() { return n_engine->evaluate(n_program, n_fileName, n_lineNumber); });
}

QScriptValue ScriptRunBound::evaluate(
    QScriptEngine *n_engine, const QScriptProgram &n_program, bool *n_timedOut)
{
    return evaluateBounded(n_engine, n_timedOut, [&]() { return n_engine->evaluate(n_program); });
}

int ScriptRunBound::uncaughtExceptionLineNumber(QScriptEngine *n_engine)
{
    int line = -1;
    QStringList backtrace;
    return notedException(n_engine, &line, &backtrace) ? line
                                                       : n_engine->uncaughtExceptionLineNumber();
}

QStringList ScriptRunBound::uncaughtExceptionBacktrace(QScriptEngine *n_engine)
{
    int line = -1;
    QStringList backtrace;
    return notedException(n_engine, &line, &backtrace) ? backtrace
                                                       : n_engine->uncaughtExceptionBacktrace();
}

QString ScriptRunBound::timedOutMessage()
{
    const int bound = boundMs();
    if (bound % 1000 == 0) {
        return QStringLiteral("The script did not finish within %1 s and was stopped")
            .arg(bound / 1000);
    }
    return QStringLiteral("The script did not finish within %1 ms and was stopped").arg(bound);
}
