// Where the first uncaught throw of a watched run took place: its line and its backtrace.
#ifndef SCRIPTTHROWNOTES_H
#define SCRIPTTHROWNOTES_H

#include "ScriptBacktrace.h"
#include "ScriptTextOutline.h"

#include <QHash>
#include <QScriptValue>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class QScriptEngine;
class ScriptRunStop;

// Notes where the first throw of a run that no handler catches took place: its line and its
// backtrace, as an engine tells them when nothing watches its statements. An engine that has
// the watch (ScriptRunWatch) no longer notes them itself; the watch hands its reports of
// throws and catches here. Noting runs no code of the script's: the frames of the backtrace
// are taken as they stand (ScriptBacktrace), and its lines, where an argument's text may be
// the script's own code, are made once the throw is over, when they are first asked for
// (lastUncaughtException) or at the end of the run (makeBacktrace). What that code throws
// meanwhile is no throw of the run's and is not noted (docs/relation-runs.md, "A thrown value's
// line, and the backtrace's arguments").
class ScriptThrowNotes
{
public:
    // Where the watched code is: the line of the statement running in the innermost frame, and
    // how many frames called into it.
    struct Position
    {
        int line;
        int depth;
    };

    // A finally block that caught an exception and passes it on when it ends, unless it
    // leaves otherwise.
    struct PendingFinally
    {
        int depth;
        int tryStatement;
        // The line the frame was on when the finally block caught the exception.
        int caughtOnLine;
        qint64 scriptId;
        QScriptValue exception;
    };

    // Where the first throw that no handler catches took place. Its line may depend on the
    // code the engine compiled for the statement: it is then worked out when first asked.
    struct UncaughtThrow
    {
        bool noted = false;
        int line = -1;
        // The frames at the throw until the lines are made from them.
        ScriptBacktrace frames;
        QStringList backtrace;
        QSharedPointer<const ScriptTextOutline> outline;
        int rethrowingTry = -1;
        int throwStatementLine = -1;
    };

    // What is noted for one run.
    struct RunNotes
    {
        // The finally blocks holding an exception, innermost last: one per try statement
        // around the running code at the most, whatever the script throws.
        QVector<PendingFinally> pendingFinallies;
        // The frame of the last throw, and the try statement whose finally block it ended.
        int lastThrowDepth = -1;
        int lastRethrowingTry = -1;
        UncaughtThrow uncaught;

        // Each evaluation of a run notes its own uncaught throw; most note none.
        void startEvaluation()
        {
            if (uncaught.noted) {
                uncaught = UncaughtThrow();
            }
        }
    };

    void scriptLoaded(qint64 n_scriptId, const QString &n_program, int n_baseLineNumber);
    void scriptUnloaded(qint64 n_scriptId);

    // The engine throws n_exception at n_at; n_hasHandler when a handler of the script
    // catches it.
    void noteThrow(RunNotes &n_notes, Position n_at, qint64 n_scriptId,
        const QScriptValue &n_exception, bool n_hasHandler, QScriptEngine *n_engine,
        const ScriptRunStop &n_stop);
    // A handler at n_at catches n_exception.
    void noteCatch(
        RunNotes &n_notes, Position n_at, qint64 n_scriptId, const QScriptValue &n_exception);
    // Makes the lines of the backtrace n_notes holds, unless they are made already; the
    // arguments' texts may run script code on n_engine.
    void makeBacktrace(RunNotes &n_notes, QScriptEngine *n_engine)
    {
        if (!n_notes.uncaught.frames.isEmpty()) {
            makeLines(n_notes.uncaught, n_engine);
        }
    }
    // Keeps what the finished run noted as the last uncaught throw.
    void finish(RunNotes &n_notes);
    // Where the uncaught exception of n_inProgress, or else of the last finished run, was
    // thrown; false when that run noted no such exception. Makes the lines of the backtrace
    // when they are not made yet; a line the engine takes from the code it compiled is asked of
    // n_engineLine.
    bool lastUncaughtException(RunNotes *n_inProgress, QScriptEngine *n_engine,
        ScriptTextOutline::EngineLine n_engineLine, int *n_line, QStringList *n_backtrace);

private:
    // A loaded script whose text has try or throw statements, outlined when first needed.
    struct LoadedScript
    {
        QString text;
        int firstLine;
        QSharedPointer<const ScriptTextOutline> outline;
    };

    QSharedPointer<const ScriptTextOutline> outlineOf(qint64 n_scriptId);
    int takePendingFinally(
        RunNotes &n_notes, Position n_at, qint64 n_scriptId, const QScriptValue &n_exception);
    void noteUncaughtThrow(RunNotes &n_notes, Position n_at, qint64 n_scriptId,
        const QScriptValue &n_exception, QScriptEngine *n_engine, const ScriptRunStop &n_stop);
    static void placeLine(UncaughtThrow &n_uncaught, ScriptTextOutline::EngineLine n_engineLine);
    void makeLines(UncaughtThrow &n_uncaught, QScriptEngine *n_engine);

    QHash<qint64, LoadedScript> m_scripts;
    UncaughtThrow m_last;
    // Whether the lines of a backtrace are being made.
    bool m_makingLines = false;
};

#endif // SCRIPTTHROWNOTES_H
