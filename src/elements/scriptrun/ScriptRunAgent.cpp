#include "ScriptRunAgent.h"

#include "ScriptAccessorGuard.h"
#include "ScriptBacktrace.h"
#include "ScriptBuiltins.h"
#include "ScriptJoinGuard.h"
#include "ScriptTextOutline.h"
#include "ScriptValueText.h"

#include <QElapsedTimer>
#include <QScriptClass>
#include <QScriptContext>
#include <QScriptEngine>

#include <ctime>
#include <typeinfo>

namespace {

void (*g_throwProbe)() = nullptr;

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

// Whether n_value is a string that spells n_text; only a string as short is copied.
bool spells(const QScriptValue &n_value, QLatin1String n_text)
{
    return n_value.isString() && ScriptValueText::lengthOf(n_value) == n_text.size()
        && n_value.toString() == n_text;
}

// Whether n_exception is the engine's error for a stack that ran out, told from its name and
// message as far as reading them runs no script code.
bool isStackOverflow(const ScriptBuiltins &n_builtins, const QScriptValue &n_exception)
{
    return n_exception.isError()
        && spells(n_builtins.quietProperty(n_exception, QStringLiteral("name")),
            QLatin1String("RangeError"))
        && spells(n_builtins.quietProperty(n_exception, QStringLiteral("message")),
            QLatin1String("Maximum call stack size exceeded."));
}

// A backtrace line ends with the line number of its frame, unless it was cut before it.
void replaceLineNumber(QString *n_frame, int n_line)
{
    if (n_frame->endsWith(ScriptValueText::CUT)) {
        return;
    }
    int end = n_frame->size();
    while (
        end > 0 && (n_frame->at(end - 1).isDigit() || n_frame->at(end - 1) == QLatin1Char('-'))) {
        --end;
    }
    n_frame->truncate(end);
    n_frame->append(QString::number(n_line));
}

} // namespace

// The engine's global object once a run is stopped. Every name the script looks up through
// it, and every property of this, stops the run again: the lookup raises the stop itself
// instead of an error the script could catch. Outside a stopped run it is an empty object,
// should the script have kept it.
class ScriptRunAgent::StoppingGlobal : public QScriptClass
{
public:
    StoppingGlobal(QScriptEngine *n_engine, const ScriptRunAgent *n_agent)
        : QScriptClass(n_engine)
        , m_agent(n_agent)
    {
    }

    QueryFlags queryProperty(
        const QScriptValue &, const QScriptString &, QueryFlags n_flags, uint *) override
    {
        if (!isStopping()) {
            return QueryFlags();
        }
        ScriptRunAgent::abortEvaluation(engine());
        return n_flags;
    }

    QScriptValue property(const QScriptValue &, const QScriptString &, uint) override
    {
        ScriptRunAgent::abortEvaluation(engine());
        return QScriptValue();
    }

    void setProperty(QScriptValue &, const QScriptString &, uint, const QScriptValue &) override
    {
        ScriptRunAgent::abortEvaluation(engine());
    }

private:
    bool isStopping() const { return m_agent->m_run != nullptr && m_agent->m_run->isStopped(); }

    const ScriptRunAgent *m_agent;
};

ScriptRunAgent::ScriptRunAgent(QScriptEngine *n_engine)
    : QScriptEngineAgent(n_engine)
{
}

template <typename Work> void ScriptRunAgent::guarded(Work &&n_work) noexcept
{
    try {
        n_work();
    } catch (const std::bad_alloc &) {
        failRun(Stop::OutOfMemory);
    } catch (...) {
        failRun(Stop::Fault);
    }
}

void ScriptRunAgent::setThrowProbe(void (*n_probe)())
{
    g_throwProbe = n_probe;
}

void ScriptRunAgent::failRun(Stop n_failure) noexcept
{
    if (m_run == nullptr) {
        return;
    }
    try {
        stop(*m_run, n_failure);
    } catch (...) {
        // Stopping the engine needs no memory of ours; what failed is the stand-in global.
        m_run->stop = n_failure;
        abortEvaluation(engine());
    }
}

ScriptRunAgent::~ScriptRunAgent() = default;

ScriptRunAgent *ScriptRunAgent::install(QScriptEngine *n_engine)
{
    QScriptEngineAgent *current = n_engine->agent();
    if (current == nullptr) {
        // No script has run under a watch yet: what the program relies on is made safe and
        // kept first. An array's text is the guarded join's, which the program's walk of a
        // text recognises as the engine's own.
        ScriptJoinGuard::install(n_engine);
        ScriptBuiltins::keepOriginals(n_engine);
        ScriptAccessorGuard::install(n_engine);
        // The engine owns the agents made for it and deletes them with itself.
        auto *agent = new ScriptRunAgent(n_engine);
        n_engine->setAgent(agent);
        return agent;
    }
    return ours(current);
}

ScriptRunAgent *ScriptRunAgent::find(QScriptEngine *n_engine)
{
    return ours(n_engine->agent());
}

// Asked at every run: the exact type is told faster than a cast through the hierarchy.
ScriptRunAgent *ScriptRunAgent::ours(QScriptEngineAgent *n_agent)
{
    return n_agent != nullptr && typeid(*n_agent) == typeid(ScriptRunAgent)
        ? static_cast<ScriptRunAgent *>(n_agent)
        : nullptr;
}

void ScriptRunAgent::abortEvaluation(QScriptEngine *n_engine)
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

qint64 ScriptRunAgent::clockMs()
{
    return nowMs();
}

qint64 ScriptRunAgent::deadlineIn(qint64 n_boundMs)
{
    return nowMs() + n_boundMs + clockStepMs();
}

void ScriptRunAgent::start(Run &n_run, qint64 n_deadlineMs)
{
    n_run.deadlineMs = n_deadlineMs;
    n_run.outer = m_run;
    m_run = &n_run;
}

void ScriptRunAgent::finish(Run &n_run)
{
    restoreGlobal(n_run);
    m_run = n_run.outer;
    // Most runs note no uncaught exception, after a run that noted none either.
    if (n_run.uncaught.noted || m_last.noted) {
        m_last = std::move(n_run.uncaught);
    }
}

void ScriptRunAgent::restoreGlobal(Run &n_run)
{
    if (n_run.ownGlobal.isValid()) {
        engine()->setGlobalObject(n_run.ownGlobal);
        // The engine gives the global object back the prototype it was made with.
        if (n_run.ownPrototype.isObject() || n_run.ownPrototype.isNull()) {
            n_run.ownGlobal.setPrototype(n_run.ownPrototype);
        }
        n_run.ownGlobal = QScriptValue();
        n_run.ownPrototype = QScriptValue();
    }
}

bool ScriptRunAgent::lastUncaughtException(int *n_line, QStringList *n_backtrace)
{
    // While a run is in progress, its evaluations are the last ones.
    UncaughtThrow &last = m_run != nullptr ? m_run->uncaught : m_last;
    if (!last.noted) {
        return false;
    }
    if (last.outline) {
        last.line = last.rethrowingTry >= 0 ? last.outline->rethrowLine(last.rethrowingTry)
                                            : last.outline->throwLine(last.throwStatementLine);
        if (!last.backtrace.isEmpty()) {
            replaceLineNumber(&last.backtrace.first(), last.line);
        }
        last.outline.reset();
    }
    *n_line = last.line;
    *n_backtrace = last.backtrace;
    return true;
}

void ScriptRunAgent::scriptLoad(
    qint64 n_scriptId, const QString &n_program, const QString &, int n_baseLineNumber)
{
    guarded([&]() {
        if (ScriptTextOutline::isWorthOutlining(n_program)) {
            m_scripts.insert(n_scriptId, { n_program, n_baseLineNumber, {} });
        }
    });
}

void ScriptRunAgent::scriptUnload(qint64 n_scriptId)
{
    guarded([&]() { m_scripts.remove(n_scriptId); });
}

QSharedPointer<const ScriptTextOutline> ScriptRunAgent::outlineOf(qint64 n_scriptId)
{
    const auto script = m_scripts.find(n_scriptId);
    if (script == m_scripts.end()) {
        return {};
    }
    if (!script->outline) {
        script->outline
            = QSharedPointer<const ScriptTextOutline>::create(script->text, script->firstLine);
    }
    return script->outline;
}

void ScriptRunAgent::functionEntry(qint64)
{
    if (m_run != nullptr) {
        guarded([this]() { m_run->callerLines.append(m_run->line); });
        ++m_run->functionEntries;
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
        stop(*m_run, Stop::AtBound);
    }
}

void ScriptRunAgent::positionChange(qint64, int n_lineNumber, int)
{
    if (m_run != nullptr) {
        m_run->line = n_lineNumber;
        guarded([this]() { checkDeadline(); });
    }
}

void ScriptRunAgent::exceptionThrow(
    qint64 n_scriptId, const QScriptValue &n_exception, bool n_hasHandler)
{
    Run *run = m_run;
    if (run == nullptr || run->isStopped()) {
        return;
    }
    guarded([&]() {
        if (g_throwProbe != nullptr) {
            g_throwProbe();
        }
        run->lastRethrowingTry = takePendingFinally(*run, n_scriptId, n_exception);
        run->lastThrowDepth = run->callerLines.size();
        if (!n_hasHandler && !run->uncaught.noted) {
            // The functions the note calls are the agent's, not the run's.
            const int functionEntries = run->functionEntries;
            noteUncaughtThrow(*run, n_scriptId, n_exception);
            run->functionEntries = functionEntries;
        }
    });
}

void ScriptRunAgent::exceptionCatch(qint64 n_scriptId, const QScriptValue &n_exception)
{
    Run *run = m_run;
    if (run == nullptr) {
        return;
    }
    if (run->isStopped()) {
        // Any error raised replaces a pending stop, and this handler would go on with it.
        ScriptRunAgent::abortEvaluation(engine());
        return;
    }
    guarded([&]() { notePendingFinally(*run, n_scriptId, n_exception); });
}

// A finally block that catches n_exception holds it until the block ends.
void ScriptRunAgent::notePendingFinally(
    Run &n_run, qint64 n_scriptId, const QScriptValue &n_exception)
{
    const QSharedPointer<const ScriptTextOutline> outline = outlineOf(n_scriptId);
    if (!outline) {
        return;
    }
    const int depth = n_run.callerLines.size();
    const int after = n_run.lastThrowDepth == depth ? n_run.lastRethrowingTry : -1;
    const int tryStatement = outline->finallyTaking(n_run.line, after);
    if (tryStatement < 0) {
        return;
    }
    // Of the finally blocks already holding an exception, only those around this one can
    // still pass theirs on.
    QVector<PendingFinally> &pending = n_run.pendingFinallies;
    while (!pending.isEmpty()
        && (pending.last().depth > depth
            || (pending.last().depth == depth
                && (pending.last().scriptId != n_scriptId
                    || !outline->isWithinFinallyOf(tryStatement, pending.last().tryStatement))))) {
        pending.removeLast();
    }
    pending.append({ depth, tryStatement, n_run.line, n_scriptId, n_exception });
}

// The try statement whose finally block passes n_exception on with this throw, -1 when the
// throw is not such a hidden one.
int ScriptRunAgent::takePendingFinally(
    Run &n_run, qint64 n_scriptId, const QScriptValue &n_exception)
{
    QVector<PendingFinally> &pending = n_run.pendingFinallies;
    const int depth = n_run.callerLines.size();
    while (!pending.isEmpty() && pending.last().depth > depth) {
        pending.removeLast();
    }
    for (int i = pending.size() - 1; i >= 0 && pending.at(i).depth == depth; --i) {
        const PendingFinally &holding = pending.at(i);
        if (holding.scriptId != n_scriptId || !holding.exception.strictlyEquals(n_exception)) {
            continue;
        }
        // The frame is still where the finally block caught it, or within that block; the
        // same value thrown by a statement of the block is a throw of its own.
        const QSharedPointer<const ScriptTextOutline> outline = outlineOf(n_scriptId);
        const bool inBlock = outline->isInFinallyBlock(holding.tryStatement, n_run.line);
        int lastLine = -1;
        const bool thrownByStatement
            = inBlock && outline->hasThrowStatementAt(n_run.line, &lastLine);
        if ((n_run.line == holding.caughtOnLine || inBlock) && !thrownByStatement) {
            const int tryStatement = holding.tryStatement;
            pending.resize(i);
            return tryStatement;
        }
    }
    return -1;
}

void ScriptRunAgent::stop(Run &n_run, Stop n_why)
{
    QScriptEngine *scriptEngine = engine();
    // A failure of the agent's own work tells more than the bound it came after.
    if (!n_run.isStopped() || (n_run.stop == Stop::AtBound && n_why != Stop::AtBound)) {
        n_run.stop = n_why;
    }
    if (!n_run.standInPut) {
        n_run.standInPut = true;
        putStandIn(n_run);
    }
    // The same holds for a method that calls itself through this.
    QScriptContext *context = scriptEngine->currentContext();
    if (context->parentContext() != nullptr) {
        context->setThisObject(scriptEngine->globalObject());
    }
    // Stopped again at every later statement: a script error raised before the stop took
    // effect replaces it.
    abortEvaluation(scriptEngine);
}

void ScriptRunAgent::putStandIn(Run &n_run)
{
    // A call between script functions that find each other through the global object never
    // looks for a pending stop, so such a recursion would run on. Under the stand-in every
    // lookup of them raises the stop.
    if (n_run.ownGlobal.isValid()) {
        return;
    }
    QScriptEngine *scriptEngine = engine();
    n_run.ownGlobal = scriptEngine->globalObject();
    // The prototype a script gave the global object, which only its __proto__ tells; none
    // when a getter of the script's would give it.
    n_run.ownPrototype = ScriptBuiltins::original(scriptEngine)
                             .quietProperty(n_run.ownGlobal, QStringLiteral("__proto__"));
    if (!m_stoppingGlobal) {
        m_stoppingGlobal = std::make_unique<StoppingGlobal>(scriptEngine, this);
    }
    scriptEngine->setGlobalObject(scriptEngine->newObject(m_stoppingGlobal.get()));
}

void ScriptRunAgent::noteUncaughtThrow(
    Run &n_run, qint64 n_scriptId, const QScriptValue &n_exception)
{
    UncaughtThrow &uncaught = n_run.uncaught;
    uncaught.noted = true;
    uncaught.line = n_run.line;
    // The engine places a throw at the code it runs: a hidden throw at the end of a finally
    // block after the code of its try or catch block, a throw statement after its expression,
    // and an error of the engine where it arose, which the error object tells when it was
    // placed in this script (an error of a text given to eval is placed in that text).
    const QSharedPointer<const ScriptTextOutline> outline = outlineOf(n_scriptId);
    // Read only where no getter of the script's would run for it.
    const ScriptBuiltins builtins = ScriptBuiltins::original(engine());
    // Taken only as a number: a script may have put any value there, and converting an
    // object would run its valueOf.
    const QScriptValue sourceId = builtins.quietProperty(n_exception, QStringLiteral("sourceId"));
    const bool placedHere = sourceId.isNumber() && sourceId.toNumber() == double(n_scriptId);
    const QScriptValue objectLine = placedHere
        ? builtins.quietProperty(n_exception, QStringLiteral("lineNumber"))
        : QScriptValue();
    const bool stackOverflow = isStackOverflow(builtins, n_exception);
    int lastLine = -1;
    if (n_run.lastRethrowingTry >= 0) {
        uncaught.outline = outline;
        uncaught.rethrowingTry = n_run.lastRethrowingTry;
    } else if (outline && outline->hasThrowStatementAt(n_run.line, &lastLine)
        && !(objectLine.isNumber() && objectLine.toInt32() >= n_run.line
            && objectLine.toInt32() <= lastLine)) {
        if (lastLine != n_run.line) {
            uncaught.outline = outline;
            uncaught.throwStatementLine = n_run.line;
        }
    } else if (objectLine.isNumber()) {
        uncaught.line = objectLine.toInt32();
    }
    // The engine lists no frames for a text it could not compile, which ran no statement, nor
    // for a stack overflow: there would be thousands.
    if ((n_run.line < 0 && n_run.callerLines.size() <= 1) || stackOverflow || n_run.isStopped()) {
        return;
    }
    // The agent mechanism places the throwing frame at the line of the thrown object; the
    // frames that called it are placed as the engine places them.
    uncaught.backtrace = ScriptBacktrace::of(engine()->currentContext());
    if (!uncaught.backtrace.isEmpty()) {
        replaceLineNumber(&uncaught.backtrace.first(), uncaught.line);
    }
}
