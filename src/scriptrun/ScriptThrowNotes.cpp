// Notes where a watched run's first uncaught throw took place, and makes its line and backtrace.
#include "ScriptThrowNotes.h"

#include "ScriptBuiltins.h"
#include "ScriptPendingThrow.h"
#include "ScriptRunStop.h"
#include "ScriptValueText.h"

#include <QScopedValueRollback>
#include <QScriptContext>
#include <QScriptEngine>

namespace {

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

void ScriptThrowNotes::scriptLoaded(
    qint64 n_scriptId, const QString &n_program, int n_baseLineNumber)
{
    if (ScriptTextOutline::isWorthOutlining(n_program)) {
        m_scripts.insert(n_scriptId, { n_program, n_baseLineNumber, {} });
    }
}

void ScriptThrowNotes::scriptUnloaded(qint64 n_scriptId)
{
    m_scripts.remove(n_scriptId);
}

QSharedPointer<const ScriptTextOutline> ScriptThrowNotes::outlineOf(qint64 n_scriptId)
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

void ScriptThrowNotes::finish(RunNotes &n_notes)
{
    // Most runs note no uncaught exception, after a run that noted none either.
    if (n_notes.uncaught.noted || m_last.noted) {
        m_last = std::move(n_notes.uncaught);
        // The values of frames never made into lines are let go.
        m_last.frames = ScriptBacktrace();
    }
}

bool ScriptThrowNotes::lastUncaughtException(RunNotes *n_inProgress, QScriptEngine *n_engine,
    ScriptTextOutline::EngineLine n_engineLine, int *n_line, QStringList *n_backtrace)
{
    // While a run is in progress, its evaluations are the last ones.
    UncaughtThrow &last = n_inProgress != nullptr ? n_inProgress->uncaught : m_last;
    if (!last.noted) {
        return false;
    }
    placeLine(last, n_engineLine);
    makeLines(last, n_engine);
    *n_line = last.line;
    *n_backtrace = last.backtrace;
    return true;
}

// The line of a throw that depends on the code the engine compiled for the statement, worked
// out when first asked.
void ScriptThrowNotes::placeLine(
    UncaughtThrow &n_uncaught, ScriptTextOutline::EngineLine n_engineLine)
{
    if (!n_uncaught.outline) {
        return;
    }
    n_uncaught.line = n_uncaught.rethrowingTry >= 0
        ? n_uncaught.outline->rethrowLine(n_uncaught.rethrowingTry, n_engineLine)
        : n_uncaught.outline->throwLine(n_uncaught.throwStatementLine, n_engineLine);
    if (!n_uncaught.backtrace.isEmpty()) {
        replaceLineNumber(&n_uncaught.backtrace.first(), n_uncaught.line);
    }
    n_uncaught.outline.reset();
}

void ScriptThrowNotes::makeLines(UncaughtThrow &n_uncaught, QScriptEngine *n_engine)
{
    if (n_uncaught.frames.isEmpty() || m_makingLines) {
        return;
    }
    // Taken first: the lines are made once, whatever the script code run for them does.
    const ScriptBacktrace frames = std::move(n_uncaught.frames);
    n_uncaught.frames = ScriptBacktrace();
    const QScopedValueRollback<bool> making(m_makingLines, true);
    // The engine's uncaught exception stays what the run left, whatever the texts throw.
    const ScriptPendingThrow setAside(n_engine, ScriptPendingThrow::WorkThrows::AreCleared);
    n_uncaught.backtrace = frames.lines(n_uncaught.line);
}

void ScriptThrowNotes::noteThrow(RunNotes &n_notes, Position n_at, qint64 n_scriptId,
    const QScriptValue &n_exception, bool n_hasHandler, QScriptEngine *n_engine,
    const ScriptRunStop &n_stop)
{
    if (m_makingLines) {
        return;
    }
    n_notes.lastRethrowingTry = takePendingFinally(n_notes, n_at, n_scriptId, n_exception);
    n_notes.lastThrowDepth = n_at.depth;
    if (!n_hasHandler && !n_notes.uncaught.noted) {
        noteUncaughtThrow(n_notes, n_at, n_scriptId, n_exception, n_engine, n_stop);
    }
}

// A finally block that catches n_exception holds it until the block ends.
void ScriptThrowNotes::noteCatch(
    RunNotes &n_notes, Position n_at, qint64 n_scriptId, const QScriptValue &n_exception)
{
    if (m_makingLines) {
        return;
    }
    const QSharedPointer<const ScriptTextOutline> outline = outlineOf(n_scriptId);
    if (!outline) {
        return;
    }
    const int after = n_notes.lastThrowDepth == n_at.depth ? n_notes.lastRethrowingTry : -1;
    const int tryStatement = outline->finallyTaking(n_at.line, after);
    if (tryStatement < 0) {
        return;
    }
    // Of the finally blocks already holding an exception, only those around this one can
    // still pass theirs on.
    QVector<PendingFinally> &pending = n_notes.pendingFinallies;
    while (!pending.isEmpty()
        && (pending.last().depth > n_at.depth
            || (pending.last().depth == n_at.depth
                && (pending.last().scriptId != n_scriptId
                    || !outline->isWithinFinallyOf(tryStatement, pending.last().tryStatement))))) {
        pending.removeLast();
    }
    pending.append({ n_at.depth, tryStatement, n_at.line, n_scriptId, n_exception });
}

// The try statement whose finally block passes n_exception on with this throw, -1 when the
// throw is not such a hidden one.
int ScriptThrowNotes::takePendingFinally(
    RunNotes &n_notes, Position n_at, qint64 n_scriptId, const QScriptValue &n_exception)
{
    QVector<PendingFinally> &pending = n_notes.pendingFinallies;
    while (!pending.isEmpty() && pending.last().depth > n_at.depth) {
        pending.removeLast();
    }
    for (int i = pending.size() - 1; i >= 0 && pending.at(i).depth == n_at.depth; --i) {
        const PendingFinally &holding = pending.at(i);
        if (holding.scriptId != n_scriptId || !holding.exception.strictlyEquals(n_exception)) {
            continue;
        }
        // The frame is still where the finally block caught it, or within that block; the
        // same value thrown by a statement of the block is a throw of its own.
        const QSharedPointer<const ScriptTextOutline> outline = outlineOf(n_scriptId);
        const bool inBlock = outline->isInFinallyBlock(holding.tryStatement, n_at.line);
        int lastLine = -1;
        const bool thrownByStatement
            = inBlock && outline->hasThrowStatementAt(n_at.line, &lastLine);
        if ((n_at.line == holding.caughtOnLine || inBlock) && !thrownByStatement) {
            const int tryStatement = holding.tryStatement;
            pending.resize(i);
            return tryStatement;
        }
    }
    return -1;
}

void ScriptThrowNotes::noteUncaughtThrow(RunNotes &n_notes, Position n_at, qint64 n_scriptId,
    const QScriptValue &n_exception, QScriptEngine *n_engine, const ScriptRunStop &n_stop)
{
    UncaughtThrow &uncaught = n_notes.uncaught;
    uncaught.noted = true;
    uncaught.line = n_at.line;
    // The engine places a throw at the code it runs: a hidden throw at the end of a finally
    // block after the code of its try or catch block, a throw statement after its expression,
    // and an error of the engine where it arose, which the error object tells when it was
    // placed in this script (an error of a text given to eval is placed in that text).
    const QSharedPointer<const ScriptTextOutline> outline = outlineOf(n_scriptId);
    // Read only where no getter of the script's would run for it.
    const ScriptBuiltins builtins = ScriptBuiltins::original(n_engine);
    // Taken only as a number: a script may have put any value there, and converting an
    // object would run its valueOf.
    const QScriptValue sourceId = builtins.quietProperty(n_exception, QStringLiteral("sourceId"));
    const bool placedHere = sourceId.isNumber() && sourceId.toNumber() == double(n_scriptId);
    const QScriptValue objectLine = placedHere
        ? builtins.quietProperty(n_exception, QStringLiteral("lineNumber"))
        : QScriptValue();
    const bool stackOverflow = isStackOverflow(builtins, n_exception);
    int lastLine = -1;
    if (n_notes.lastRethrowingTry >= 0) {
        uncaught.outline = outline;
        uncaught.rethrowingTry = n_notes.lastRethrowingTry;
    } else if (outline && outline->hasThrowStatementAt(n_at.line, &lastLine)
        && !(objectLine.isNumber() && objectLine.toInt32() >= n_at.line
            && objectLine.toInt32() <= lastLine)) {
        if (lastLine != n_at.line) {
            uncaught.outline = outline;
            uncaught.throwStatementLine = n_at.line;
        }
    } else if (objectLine.isNumber()) {
        uncaught.line = objectLine.toInt32();
    }
    // The engine lists no frames for a text it could not compile, which ran no statement, nor
    // for a stack overflow: there would be thousands.
    if ((n_at.line < 0 && n_at.depth <= 1) || stackOverflow || n_stop.isStopped()) {
        return;
    }
    // The agent mechanism places the throwing frame at the line of the thrown object; the
    // frames that called it are placed as the engine places them.
    uncaught.frames = ScriptBacktrace::at(n_engine->currentContext());
}
