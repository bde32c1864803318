#ifndef SCRIPTRUNAGENT_H
#define SCRIPTRUNAGENT_H

#include <QScriptEngineAgent>
#include <QScriptValue>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

// Follows the statements an engine runs during a bounded run (ScriptRunBound) and stops the run
// at its deadline, whatever each statement does: a loop with slow iterations or a recursion
// without a loop is stopped when its next statement starts. An agent is put on an engine at its
// first bounded run and kept as long as the engine lives (the engine deletes it): only code
// compiled while an agent is installed reports its statements.
//
// While an agent is installed the engine no longer notes where its uncaught exception was
// thrown, so the agent notes it as the engine does: the line and the backtrace of the first
// throw of the run that no handler catches.
class ScriptRunAgent : public QScriptEngineAgent
{
public:
    // What the agent keeps for one bounded run. A run started on the same engine while
    // another runs (from an event handled meanwhile) nests inside it.
    struct Run
    {
        qint64 deadlineMs = 0;
        bool stopped = false;
        // The engine's own global object while a stand-in replaces it, see stop().
        QScriptValue ownGlobal;
        // The line of the statement running in the innermost frame, and of the statements
        // that called into it; kept inline, as every run enters at least its own frame.
        int line = -1;
        QVarLengthArray<int, 32> callerLines;
        // The objects thrown last: a thrown object keeps the line of its first throw. A few
        // are enough to see one thrown again from its handler; a script that throws in a loop
        // must not make the list grow.
        QVector<qint64> recentlyThrown;
        bool exceptionNoted = false;
        int exceptionLine = -1;
        QStringList exceptionBacktrace;
        Run *outer = nullptr;
    };

    // The agent of n_engine, installed when the engine has none yet; nullptr when the engine
    // carries an agent of another kind, which this one cannot stand beside.
    static ScriptRunAgent *install(QScriptEngine *n_engine);
    // The agent of n_engine, or nullptr when none was installed.
    static ScriptRunAgent *find(QScriptEngine *n_engine);

    // Watches n_run, which must end within n_boundMs from now, until finish(n_run).
    void start(Run &n_run, qint64 n_boundMs);
    // Ends the watch and puts back what stopping the run changed.
    void finish(Run &n_run);
    // Stops the run in progress once its deadline has passed. Called before every statement;
    // a loop with an empty body runs no statements, so whoever gets control while such a
    // loop runs calls it too.
    void checkDeadline();

    // Where the uncaught exception of the last finished run was thrown, as the engine tells
    // it when no agent is installed; false when the run noted no such exception.
    bool lastUncaughtException(int *n_line, QStringList *n_backtrace) const;

    void functionEntry(qint64 n_scriptId) override;
    void functionExit(qint64 n_scriptId, const QScriptValue &n_returnValue) override;
    void positionChange(qint64 n_scriptId, int n_lineNumber, int n_columnNumber) override;
    void exceptionThrow(
        qint64 n_scriptId, const QScriptValue &n_exception, bool n_hasHandler) override;

private:
    explicit ScriptRunAgent(QScriptEngine *n_engine);

    void stop(Run &n_run);
    void noteUncaughtException(
        Run &n_run, const QScriptValue &n_exception, bool n_firstThrowOfObject);

    Run *m_run = nullptr;
    bool m_lastNoted = false;
    int m_lastLine = -1;
    QStringList m_lastBacktrace;
};

#endif // SCRIPTRUNAGENT_H
