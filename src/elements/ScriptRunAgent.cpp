#include "ScriptRunAgent.h"

#include <QElapsedTimer>
#include <QScriptContext>
#include <QScriptEngine>

#include <ctime>

namespace {

const int RECENT_THROWS_KEPT = 16;

// Milliseconds on a monotonic clock. It is read before every statement of a bounded run, so
// the coarse clock is taken where there is one: it costs a few nanoseconds instead of tens.
qint64 nowMs()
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

// How far the clock can lag behind the time: a deadline moved on by this much is never
// reached before the bound has passed.
qint64 clockStepMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    static const qint64 step = [] {
        timespec resolution {};
        clock_getres(CLOCK_MONOTONIC_COARSE, &resolution);
        return qint64(resolution.tv_sec) * 1000 + (resolution.tv_nsec + 999999) / 1000000;
    }();
    return step;
#else
    return 0;
#endif
}

bool isStackOverflow(const QScriptValue &n_exception)
{
    return n_exception.isError()
        && n_exception.property(QStringLiteral("name")).toString() == QLatin1String("RangeError")
        && n_exception.property(QStringLiteral("message")).toString()
        == QLatin1String("Maximum call stack size exceeded.");
}

// A backtrace line ends with the line number of its frame.
void replaceLineNumber(QString *n_frame, int n_line)
{
    int end = n_frame->size();
    while (
        end > 0 && (n_frame->at(end - 1).isDigit() || n_frame->at(end - 1) == QLatin1Char('-'))) {
        --end;
    }
    n_frame->truncate(end);
    n_frame->append(QString::number(n_line));
}

} // namespace

ScriptRunAgent::ScriptRunAgent(QScriptEngine *n_engine)
    : QScriptEngineAgent(n_engine)
{
}

ScriptRunAgent *ScriptRunAgent::install(QScriptEngine *n_engine)
{
    QScriptEngineAgent *current = n_engine->agent();
    if (current == nullptr) {
        // The engine owns the agents made for it and deletes them with itself.
        auto *agent = new ScriptRunAgent(n_engine);
        n_engine->setAgent(agent);
        return agent;
    }
    return dynamic_cast<ScriptRunAgent *>(current);
}

ScriptRunAgent *ScriptRunAgent::find(QScriptEngine *n_engine)
{
    return dynamic_cast<ScriptRunAgent *>(n_engine->agent());
}

void ScriptRunAgent::start(Run &n_run, qint64 n_boundMs)
{
    n_run.deadlineMs = nowMs() + n_boundMs + clockStepMs();
    n_run.outer = m_run;
    m_run = &n_run;
}

void ScriptRunAgent::finish(Run &n_run)
{
    if (n_run.ownGlobal.isValid()) {
        engine()->setGlobalObject(n_run.ownGlobal);
        n_run.ownGlobal = QScriptValue();
    }
    m_run = n_run.outer;
    m_lastNoted = n_run.exceptionNoted;
    m_lastLine = n_run.exceptionLine;
    m_lastBacktrace = n_run.exceptionBacktrace;
}

bool ScriptRunAgent::lastUncaughtException(int *n_line, QStringList *n_backtrace) const
{
    if (!m_lastNoted) {
        return false;
    }
    *n_line = m_lastLine;
    *n_backtrace = m_lastBacktrace;
    return true;
}

void ScriptRunAgent::functionEntry(qint64)
{
    if (m_run != nullptr) {
        m_run->callerLines.append(m_run->line);
    }
}

void ScriptRunAgent::functionExit(qint64, const QScriptValue &)
{
    if (m_run != nullptr && !m_run->callerLines.isEmpty()) {
        m_run->line = m_run->callerLines.last();
        m_run->callerLines.removeLast();
    }
}

void ScriptRunAgent::checkDeadline()
{
    if (m_run != nullptr && nowMs() >= m_run->deadlineMs) {
        stop(*m_run);
    }
}

void ScriptRunAgent::positionChange(qint64, int n_lineNumber, int)
{
    if (m_run != nullptr) {
        m_run->line = n_lineNumber;
        checkDeadline();
    }
}

void ScriptRunAgent::exceptionThrow(qint64, const QScriptValue &n_exception, bool n_hasHandler)
{
    Run *run = m_run;
    if (run == nullptr || run->exceptionNoted) {
        return;
    }
    bool firstThrowOfObject = false;
    if (n_exception.isObject()) {
        const qint64 id = n_exception.objectId();
        firstThrowOfObject = !run->recentlyThrown.contains(id);
        if (firstThrowOfObject) {
            if (run->recentlyThrown.size() == RECENT_THROWS_KEPT) {
                run->recentlyThrown.removeFirst();
            }
            run->recentlyThrown.append(id);
        }
    }
    if (!n_hasHandler) {
        noteUncaughtException(*run, n_exception, firstThrowOfObject);
    }
}

void ScriptRunAgent::stop(Run &n_run)
{
    QScriptEngine *scriptEngine = engine();
    if (!n_run.stopped) {
        n_run.stopped = true;
        // A call between script functions that find each other through the global object
        // never looks for a pending abort, so such a recursion would run on. Under a stand-in
        // global object every lookup of them takes the way that does look.
        n_run.ownGlobal = scriptEngine->globalObject();
        scriptEngine->setGlobalObject(scriptEngine->newObject());
    }
    // The same holds for a method that calls itself through this.
    QScriptContext *context = scriptEngine->currentContext();
    if (context->parentContext() != nullptr) {
        context->setThisObject(scriptEngine->globalObject());
    }
    // Aborted again at every later statement: a script error raised before the abort took
    // effect replaces it, and the script may catch that error.
    scriptEngine->abortEvaluation();
}

void ScriptRunAgent::noteUncaughtException(
    Run &n_run, const QScriptValue &n_exception, bool n_firstThrowOfObject)
{
    n_run.exceptionNoted = true;
    // An object is given the line of its first throw; a value that is no object, or an object
    // thrown again, is placed at the statement that throws it.
    n_run.exceptionLine = n_firstThrowOfObject
        ? n_exception.property(QStringLiteral("lineNumber")).toInt32()
        : n_run.line;
    // The engine lists no frames for a stack overflow: there would be thousands.
    if (isStackOverflow(n_exception)) {
        return;
    }
    // The engine places the throwing frame at the noted line, and the agent mechanism at the
    // line of the thrown object: the frames that called it are placed alike.
    QStringList backtrace = engine()->currentContext()->backtrace();
    if (!backtrace.isEmpty()) {
        replaceLineNumber(&backtrace.first(), n_run.exceptionLine);
    }
    n_run.exceptionBacktrace = backtrace;
}
