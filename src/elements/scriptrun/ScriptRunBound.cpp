#include "ScriptRunBound.h"

#include "ScriptRunAgent.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScriptEngine>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The longest pause between two looks at the event queue while a script runs. The engine also
// raises a pending stop there, which is all that stops a loop that only catches errors it
// raises itself from local values: none of its statements looks anything up.
const int LONGEST_EVENTS_INTERVAL_MS = 10;

std::atomic<int> g_boundMs { ScriptRunBound::DEFAULT_BOUND_MS };

// The time now on the fine monotonic clock, in whole milliseconds rounded up. The coarse clock
// (clockMs) reads the same clock as it stood at its last tick, never later than this.
qint64 fineClockCeilMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + (now.tv_nsec + 999999) / 1000000;
#else
    return ScriptRunBound::clockMs() + 1;
#endif
}

// Drops user input of every kind while a long script holds the thread: a click, a key or a
// text committed by an input method handled in the middle of a run could start another run or
// delete what the running one works on. What only ends an interaction begun before the run (a
// drag leaving, a touch cancelled, a pen leaving the tablet) goes through, so that no widget
// is left in the middle of one.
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
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TabletEnterProximity:
        case QEvent::Gesture:
        case QEvent::GestureOverride:
        case QEvent::NativeGesture:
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

struct ThreadState
{
    ScriptRunBound::Scope *innermost = nullptr;
    QPointer<QAbstractEventDispatcher> watched;
    bool blocking = false;
};

thread_local ThreadState t_state;

// Where the agent of n_engine saw the engine's uncaught exception thrown, when it saw it.
bool notedException(QScriptEngine *n_engine, int *n_line, QStringList *n_backtrace)
{
    ScriptRunAgent *agent = ScriptRunAgent::find(n_engine);
    return n_engine->hasUncaughtException() && agent != nullptr
        && agent->lastUncaughtException(n_line, n_backtrace);
}

} // namespace

std::atomic<quint64> ScriptRunBound::s_clockTicks { 0 };

// Counts the clock's moves by a millisecond while watched runs are in progress, and for a
// second after the last one ended, so that the runs of a model one after another find it
// counting. Made at the first watched run and never destroyed: its thread sleeps while no run
// is in progress and ends with the program.
class ScriptRunBound::ClockTicker
{
public:
    // The ticker; nullptr when its thread could not be started.
    static ClockTicker *instance()
    {
        static ClockTicker *const ticker = []() -> ClockTicker * {
            try {
                auto ticker = std::make_unique<ClockTicker>();
                std::thread(&ClockTicker::count, ticker.get()).detach();
                return ticker.release();
            } catch (...) {
                return nullptr;
            }
        }();
        return ticker;
    }

    void runStarted()
    {
        // The thread either sees this run before it sleeps, or has said it sleeps and is woken.
        if (m_runs.fetch_add(1) == 0 && m_asleep.load()) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_wake.notify_one();
        }
    }

    void runEnded() { m_runs.fetch_sub(1); }

private:
    void count()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_asleep.store(true);
            m_wake.wait(lock, [this]() { return m_runs.load() > 0; });
            m_asleep.store(false);
            lock.unlock();
            auto lastRun = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - lastRun < std::chrono::seconds(1)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                s_clockTicks.fetch_add(1, std::memory_order_relaxed);
                if (m_runs.load() > 0) {
                    lastRun = std::chrono::steady_clock::now();
                }
            }
            lock.lock();
        }
    }

    std::atomic<int> m_runs { 0 };
    std::atomic<bool> m_asleep { false };
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

void ScriptRunBound::Scope::watchDispatcher()
{
    // A thread has one dispatcher at a time: the one watched stays until it is destroyed.
    if (!t_state.watched.isNull()) {
        return;
    }
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return;
    }
    t_state.watched = dispatcher;
    // Each time the dispatcher wakes, which a bounded engine makes happen at short intervals
    // while a script loops.
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
        []() {
            if (t_state.innermost != nullptr) {
                t_state.innermost->duringRun();
            }
        },
        Qt::DirectConnection);
}

void ScriptRunBound::Scope::duringRun()
{
    // Called from the event dispatcher, which no C++ exception may pass through.
    try {
        QCoreApplication *application = QCoreApplication::instance();
        if (!t_state.blocking && application != nullptr
            && application->thread() == QThread::currentThread()) {
            m_blocker = std::make_unique<InputBlocker>();
            application->installEventFilter(m_blocker.get());
            t_state.blocking = true;
        }
        checkDeadline();
    } catch (const std::bad_alloc &) {
        failRun(ScriptRunStop::Reason::OutOfMemory);
    } catch (...) {
        failRun(ScriptRunStop::Reason::Fault);
    }
}

void ScriptRunBound::Scope::failRun(ScriptRunStop::Reason n_failure) noexcept
{
    if (m_agent != nullptr) {
        m_agent->failRun(n_failure);
        return;
    }
    m_watch.stop.stopFor(n_failure);
    abortEvaluation(m_engine);
}

ScriptRunBound::Scope::Scope(QScriptEngine *n_engine, int n_boundMs, Watch n_watch)
    : m_engine(n_engine)
{
    if (m_engine == nullptr) {
        return;
    }
    watchDispatcher();
    m_outer = t_state.innermost;
    m_previousInterval = m_engine->processEventsInterval();
    int interval = qBound(1, n_boundMs / 10, LONGEST_EVENTS_INTERVAL_MS);
    if (m_previousInterval > 0 && m_previousInterval < interval) {
        interval = m_previousInterval;
    }
    m_engine->setProcessEventsInterval(interval);
    if (n_watch == Watch::Statements) {
        m_agent = ScriptRunAgent::install(m_engine);
    }
    if (m_agent != nullptr) {
        m_ticker = ClockTicker::instance();
        if (m_ticker != nullptr) {
            m_ticker->runStarted();
        }
    }
    m_deadlineMs = deadlineIn(n_boundMs);
    if (m_agent != nullptr) {
        m_agent->start(m_watch, m_deadlineMs);
    }
    t_state.innermost = this;
}

ScriptRunBound::Scope::~Scope()
{
    if (m_engine == nullptr) {
        return;
    }
    if (m_agent != nullptr) {
        m_agent->finish(m_watch);
    }
    if (m_ticker != nullptr) {
        m_ticker->runEnded();
    }
    m_engine->setProcessEventsInterval(m_previousInterval);
    t_state.innermost = m_outer;
    if (m_blocker) {
        if (QCoreApplication *application = QCoreApplication::instance()) {
            application->removeEventFilter(m_blocker.get());
        }
        t_state.blocking = false;
    }
    if (stopped()) {
        // A stop leaves the engine aborting whatever script code it runs next, until an
        // evaluation starts afresh; the next run may set its inputs through setters first.
        m_engine->evaluate(QString());
        m_engine->clearExceptions();
    }
}

QString ScriptRunBound::Scope::stopMessage() const
{
    switch (m_watch.stop.reason()) {
    case ScriptRunStop::Reason::None:
    case ScriptRunStop::Reason::AtBound:
        break;
    case ScriptRunStop::Reason::OutOfMemory:
        return outOfMemoryMessage();
    case ScriptRunStop::Reason::Fault:
        return QStringLiteral("The script was stopped after a failure of the program");
    }
    return timedOutMessage();
}

// Work that ends after the bound is as late as work that was stopped: no watch stops one long
// call of a built-in function, nor the engine joining a text built piece by piece.
bool ScriptRunBound::Scope::stopIfLate()
{
    if (m_engine != nullptr && !stopped() && clockMs() >= m_deadlineMs) {
        m_watch.stop.stopFor(ScriptRunStop::Reason::AtBound);
    }
    return stopped();
}

const QScriptValue &ScriptRunBound::Scope::globalObject()
{
    // Once stopped, the engine's global object is a stand-in until the stop is settled.
    if (!m_global.isValid() && m_engine != nullptr) {
        m_global = m_engine->globalObject();
    }
    return m_global;
}

qint64 ScriptRunBound::Scope::remainingMs() const
{
    if (stopped()) {
        return 0;
    }
    return qMax<qint64>(0, m_deadlineMs - clockMs());
}

void ScriptRunBound::Scope::checkDeadline()
{
    if (m_agent != nullptr) {
        m_agent->checkDeadline();
    } else if (stopIfLate()) {
        abortEvaluation(m_engine);
    }
}

// Once stopped, the engine's own global object is put back and its pending error dropped:
// what the run does after the stop, resetting its names, reaches the engine as usual.
void ScriptRunBound::Scope::settleStop()
{
    if (!stopped()) {
        return;
    }
    // Also after a stop the watch put on once the run was already found late.
    if (m_agent != nullptr) {
        m_agent->restoreGlobal(m_watch);
    }
    m_global = QScriptValue();
    m_engine->clearExceptions();
}

template <typename Evaluation>
QScriptValue ScriptRunBound::Scope::evaluateWith(Evaluation n_evaluate)
{
    if (m_engine == nullptr || stopped()) {
        return QScriptValue();
    }
    QScriptValue result = n_evaluate();
    if (stopIfLate()) {
        settleStop();
        result = QScriptValue();
    }
    return result;
}

QScriptValue ScriptRunBound::Scope::evaluate(const QScriptProgram &n_program)
{
    return evaluateWith([&]() {
        m_watch.notes.startEvaluation();
        return m_engine->evaluate(n_program);
    });
}

QScriptValue ScriptRunBound::Scope::evaluate(
    const QString &n_program, const QString &n_fileName, int n_lineNumber)
{
    return evaluateWith([&]() {
        m_watch.notes.startEvaluation();
        return m_engine->evaluate(n_program, n_fileName, n_lineNumber);
    });
}

ScriptRunBound::Scope *ScriptRunBound::Scope::inProgressOn(const QScriptEngine *n_engine)
{
    Scope *run = t_state.innermost;
    return run != nullptr && run->m_engine == n_engine ? run : nullptr;
}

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
    Scope run(n_engine);
    const QScriptValue result = run.evaluate(n_program, n_fileName, n_lineNumber);
    if (n_timedOut != nullptr) {
        *n_timedOut = run.timedOut();
    }
    return result;
}

QScriptValue ScriptRunBound::evaluate(
    QScriptEngine *n_engine, const QScriptProgram &n_program, bool *n_timedOut)
{
    Scope run(n_engine);
    const QScriptValue result = run.evaluate(n_program);
    if (n_timedOut != nullptr) {
        *n_timedOut = run.timedOut();
    }
    return result;
}

bool ScriptRunBound::isClockTicking()
{
    return ClockTicker::instance() != nullptr;
}

qint64 ScriptRunBound::remainingMs()
{
    return t_state.innermost != nullptr ? t_state.innermost->remainingMs() : -1;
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

// Read at every tick of a bounded run, so the coarse clock is taken where there is one: it costs
// a few nanoseconds instead of tens.
qint64 ScriptRunBound::clockMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
#endif
}

// Set on the fine clock and rounded up: the coarse clock, which lags behind it and drops the
// part of a millisecond begun, reaches the deadline only once the whole bound has passed.
qint64 ScriptRunBound::deadlineIn(qint64 n_boundMs)
{
    return fineClockCeilMs() + n_boundMs;
}

void ScriptRunBound::abortEvaluation(QScriptEngine *n_engine)
{
    if (n_engine->isEvaluating()) {
        n_engine->abortEvaluation();
        return;
    }
    // Script code that native code made the engine run (a getter read through
    // QScriptValue::property, a toString) runs outside every evaluation, where the engine
    // ignores a stop; within a context pushed for the moment it takes it.
    n_engine->pushContext();
    n_engine->abortEvaluation();
    n_engine->popContext();
}

QString ScriptRunBound::outOfMemoryMessage()
{
    return QStringLiteral("The script ran out of memory");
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
