#ifndef SCRIPTTHROWNOTES_H
#define SCRIPTTHROWNOTES_H

#include <QHash>
#include <QScriptValue>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class QScriptEngine;
class ScriptRunStop;
class ScriptTextOutline;

// Notes where the first throw of a run that no handler catches took place: its line and its
// backtrace, as an engine tells them when nothing watches its statements. An engine that has
// an agent (ScriptRunAgent) no longer notes them itself; the agent hands its reports of
// throws and catches here. Nothing here runs the script's code.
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

        // Each evaluation of a run notes its own uncaught throw.
        void startEvaluation() { uncaught = UncaughtThrow(); }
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
    // Keeps what the finished run noted as the last uncaught throw.
    void finish(RunNotes &n_notes);
    // Where the uncaught exception of n_inProgress, or else of the last finished run, was
    // thrown; false when that run noted no such exception.
    bool lastUncaughtException(RunNotes *n_inProgress, int *n_line, QStringList *n_backtrace);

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

    QHash<qint64, LoadedScript> m_scripts;
    UncaughtThrow m_last;
};

#endif // SCRIPTTHROWNOTES_H
