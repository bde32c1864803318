#ifndef SCRIPTRUNBOUND_H
#define SCRIPTRUNBOUND_H

#include <QScriptProgram>
#include <QScriptValue>
#include <QString>
#include <QStringList>

class QScriptEngine;

// The time bound on one evaluation of a script: a text still running when the bound has
// passed is stopped with QScriptEngine::abortEvaluation and the call reports it. The
// engine stays usable for the next evaluation.
//
// The deadline is looked at before every statement the script runs (ScriptRunAgent), so the
// script is stopped within a few milliseconds of the bound whatever it does between two
// statements: loops whose iterations are slow, and recursion without a loop. No catch or
// finally block of the script runs for the stop. A single call of a built-in function that
// itself runs long (a regular expression that backtracks) is not interrupted; the script is
// stopped at its next statement. An engine that carries an agent of another kind cannot be
// watched; there the evaluation simply runs.
//
// While a bounded script loops, the engine also processes events at short intervals. The
// deadline is looked at there too, which stops a loop whose body runs no statement; that
// needs the thread's event dispatcher (a QCoreApplication or a QThread). User input and close
// requests reaching the application are dropped meanwhile, so that no handler changes what
// the script is working on.
class ScriptRunBound
{
public:
    // The bound on every run of a relation body and every trial run of a script text.
    static constexpr int DEFAULT_BOUND_MS = 10000;

    // The bound now in force, in milliseconds.
    static int boundMs();
    // Shortens (or restores) the bound for the whole program; a value of 0 or less brings
    // back DEFAULT_BOUND_MS. Meant for tests and fuzzing, which cannot wait ten seconds.
    static void setBoundMs(int n_ms);

    // Evaluates under the bound. *n_timedOut (when given) tells whether the text was
    // stopped; a stopped evaluation returns an invalid value and leaves no uncaught exception
    // in the engine.
    static QScriptValue evaluate(QScriptEngine *n_engine, const QString &n_program,
        const QString &n_fileName = QString(), int n_lineNumber = 1, bool *n_timedOut = nullptr);
    static QScriptValue evaluate(
        QScriptEngine *n_engine, const QScriptProgram &n_program, bool *n_timedOut = nullptr);

    // The line and the backtrace of the uncaught exception left by the last evaluation on
    // n_engine, as the engine tells them when nothing watches its runs: read them here rather
    // than from the engine after a bounded evaluation.
    static int uncaughtExceptionLineNumber(QScriptEngine *n_engine);
    static QStringList uncaughtExceptionBacktrace(QScriptEngine *n_engine);

    // The text telling that a script did not finish within the bound now in force.
    static QString timedOutMessage();

private:
    ScriptRunBound() = delete;
};

#endif // SCRIPTRUNBOUND_H
