// Bounded runs and their evaluations, the looks at their deadline from the event loop, the input
// dropped meanwhile, and the probes of a throw's line.
#include "ScriptRunBound.h"

#include "ScriptRunWatch.h"
#include "ScriptTokenizer.h"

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

// How long a copy of a statement may run to find the line of its throw; it throws at once
// unless the text was misread. A copy that throws at once takes well under a millisecond of
// work, but on a loaded machine the time that passes meanwhile can be a hundred times that: cut
// off, it would report another line than the engine's. Reached only by a misread copy, and
// never past what is left of the run.
const int PROBE_PATIENCE_MS = 1000;
// The functions a copy that throws at once enters: its program and the function around it.
const int PROBE_FUNCTION_ENTRIES = 2;

// Takes from an engine what would let two runs of the same text differ.
void makeSteady(QScriptEngine &n_engine)
{
    QScriptValue global = n_engine.globalObject();
    global.setProperty(QStringLiteral("Date"), QScriptValue());
    global.property(QStringLiteral("Math")).setProperty(QStringLiteral("random"), QScriptValue());
}

bool threwOne(const QScriptEngine &n_engine)
{
    const QScriptValue thrown = n_engine.uncaughtException();
    return n_engine.hasUncaughtException() && thrown.isNumber() && thrown.toInt32() == 1;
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
    QPointer<QAbstractEventDispatcher> watched;
    bool blocking = false;
};

thread_local ThreadState t_state;

} // namespace

void ScriptRunBound::Run::watchDispatcher()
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
            // Every ScriptRun is made as a Run.
            if (ScriptRun *run = ScriptRun::innermost()) {
                static_cast<Run *>(run)->duringRun();
            }
        },
        Qt::DirectConnection);
}

void ScriptRunBound::Run::duringRun()
{
    // Called from the event dispatcher, which no C++ exception may pass through.
    ScriptRun::guarded(
        [this]() {
            QCoreApplication *application = QCoreApplication::instance();
            if (!t_state.blocking && application != nullptr
                && application->thread() == QThread::currentThread()) {
                m_blocker = std::make_unique<InputBlocker>();
                application->installEventFilter(m_blocker.get());
                t_state.blocking = true;
            }
            checkDeadline();
        },
        [this](ScriptRunStop::Reason n_failure) { stopFor(n_failure); });
}

ScriptRunBound::Run::Run(QScriptEngine *n_engine, int n_boundMs, Watch n_watch)
    : ScriptRun(n_engine, n_boundMs)
{
    QScriptEngine *scriptEngine = engine();
    if (scriptEngine == nullptr) {
        return;
    }
    watchDispatcher();
    if (n_watch == Watch::Statements) {
        m_watch = ScriptRunWatch::install(scriptEngine);
    }
    m_previousInterval = scriptEngine->processEventsInterval();
    int interval = qBound(1, n_boundMs / 10, LONGEST_EVENTS_INTERVAL_MS);
    if (m_previousInterval > 0 && m_previousInterval < interval) {
        interval = m_previousInterval;
    }
    scriptEngine->setProcessEventsInterval(interval);
    if (m_watch != nullptr) {
        m_ticking.start();
        m_watch->start(*this, m_trace);
    }
    // Entered once the watch is on: the guards it puts on a new engine compile code of their own
    // in the global context.
    enterOwnFrame();
}

ScriptRunBound::Run::~Run()
{
    QScriptEngine *scriptEngine = engine();
    if (scriptEngine == nullptr) {
        return;
    }
    // The texts the watch makes as it finishes may be script code, run in the run's own context.
    if (m_watch != nullptr) {
        m_watch->finish(m_trace);
    }
    leaveOwnFrame();
    scriptEngine->setProcessEventsInterval(m_previousInterval);
    if (m_blocker) {
        if (QCoreApplication *application = QCoreApplication::instance()) {
            application->removeEventFilter(m_blocker.get());
        }
        t_state.blocking = false;
    }
    if (isStopped()) {
        // A stop leaves the engine aborting whatever script code it runs next, until an
        // evaluation starts afresh; the next run may set its inputs through setters first.
        scriptEngine->evaluate(QString());
        scriptEngine->clearExceptions();
    }
}

void ScriptRunBound::Run::whenStopped() noexcept
{
    if (m_watch != nullptr) {
        m_watch->lookAtNextCall();
    }
}

QString ScriptRunBound::Run::stopMessage() const
{
    switch (stop().reason()) {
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

const QScriptValue &ScriptRunBound::Run::globalObject()
{
    // Once stopped, the engine's global object is a stand-in until the stop is settled.
    if (!m_global.isValid() && engine() != nullptr) {
        m_global = engine()->globalObject();
    }
    return m_global;
}

void ScriptRunBound::watchFromTheStart(QScriptEngine *n_engine)
{
    ScriptRunWatch::install(n_engine);
}

QScriptValue ScriptRunBound::globalObjectOf(QScriptEngine *n_engine)
{
    if (Run *run = Run::inProgressOn(n_engine)) {
        return run->globalObject();
    }
    return n_engine->globalObject();
}

void ScriptRunBound::Run::checkDeadline()
{
    if (m_watch != nullptr) {
        m_watch->checkDeadline();
    } else if (isOver()) {
        // A stopped evaluation may still be running one of the engine's own functions.
        stopFor(ScriptRunStop::Reason::AtBound);
    }
}

// Once stopped, the engine's own global object is put back and its pending error dropped:
// what the run does after the stop, resetting its names, reaches the engine as usual.
void ScriptRunBound::Run::settleStop()
{
    if (!isStopped()) {
        return;
    }
    // Also after a stop the watch put on once the run was already found late.
    if (m_watch != nullptr) {
        m_watch->restoreGlobal(m_trace);
    }
    m_global = QScriptValue();
    engine()->clearExceptions();
}

template <typename Evaluation> QScriptValue ScriptRunBound::Run::evaluateWith(Evaluation n_evaluate)
{
    if (engine() == nullptr || isStopped()) {
        return QScriptValue();
    }
    // A body runs in the engine's global context, where its declarations are global.
    leaveOwnFrame();
    QScriptValue result = n_evaluate();
    enterOwnFrame();
    if (stopIfLate()) {
        settleStop();
        result = QScriptValue();
    }
    return result;
}

QScriptValue ScriptRunBound::Run::evaluate(const QScriptProgram &n_program)
{
    return evaluateWith([&]() {
        m_trace.throws.startEvaluation();
        return engine()->evaluate(n_program);
    });
}

QScriptValue ScriptRunBound::Run::evaluate(
    const QString &n_program, const QString &n_fileName, int n_lineNumber)
{
    return evaluateWith([&]() {
        m_trace.throws.startEvaluation();
        return engine()->evaluate(
            ScriptTokenizer::withoutByteOrderMarks(n_program), n_fileName, n_lineNumber);
    });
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
    Run run(n_engine);
    const QScriptValue result = run.evaluate(n_program, n_fileName, n_lineNumber);
    if (n_timedOut != nullptr) {
        *n_timedOut = run.timedOut();
    }
    return result;
}

QScriptValue ScriptRunBound::evaluate(
    QScriptEngine *n_engine, const QScriptProgram &n_program, bool *n_timedOut)
{
    Run run(n_engine);
    const QScriptValue result = run.evaluate(n_program);
    if (n_timedOut != nullptr) {
        *n_timedOut = run.timedOut();
    }
    return result;
}

// Where the watch of n_engine saw the engine's uncaught exception thrown, when it saw it.
bool ScriptRunBound::notedException(QScriptEngine *n_engine, int *n_line, QStringList *n_backtrace)
{
    ScriptRunWatch *watch = ScriptRunWatch::find(n_engine);
    return n_engine->hasUncaughtException() && watch != nullptr
        && watch->lastUncaughtException(n_line, n_backtrace, &probedEngineLine);
}

// Should the outline have misread the text, the copy could run anything, for ever. An engine
// notes the line of its uncaught exception only while no agent watches it, and then a recursion
// without a loop cannot be stopped: so the copy runs first under a watch of every statement, and
// only a copy that threw at once there, entering no function of its own, runs again unwatched,
// to the same end on an engine alike. A copy that does not end within its time leaves the line
// the outline found; so does one that runs while a run has no time left.
int ScriptRunBound::probedEngineLine(const QString &n_copy, int n_firstLine, int n_fallback)
{
    qint64 patience = PROBE_PATIENCE_MS;
    const qint64 runLeft = ScriptRun::innermostRemainingMs();
    if (runLeft >= 0) {
        patience = qMin(patience, runLeft);
    }
    if (patience <= 0) {
        return n_fallback;
    }
    {
        QScriptEngine watched;
        makeSteady(watched);
        Run run(&watched, int(patience));
        run.evaluate(n_copy, QString(), n_firstLine);
        if (run.isStopped() || run.functionEntries() > PROBE_FUNCTION_ENTRIES
            || !threwOne(watched)) {
            return n_fallback;
        }
    }
    QScriptEngine engine;
    makeSteady(engine);
    Run run(&engine, int(patience), Run::Watch::EventChecks);
    run.evaluate(n_copy, QString(), n_firstLine);
    if (!run.isStopped() && threwOne(engine)) {
        return engine.uncaughtExceptionLineNumber();
    }
    return n_fallback;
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
