#ifndef SCRIPTRUNBOUND_H
#define SCRIPTRUNBOUND_H

#include <QScriptProgram>
#include <QScriptValue>
#include <QString>

class QScriptEngine;

// The time bound on one evaluation of a script: a text still running when the bound has
// passed is stopped with QScriptEngine::abortEvaluation and the call reports it. The
// engine stays usable for the next evaluation.
//
// The deadline is checked while the script runs: the engine is asked to process events at
// short intervals during a bounded evaluation, and the check sits on the thread's event
// dispatcher, so it fires in a QCoreApplication whether or not exec() runs. While a long
// script runs, user input and close requests reaching the application are dropped, so that
// no handler changes what the script is working on. A thread without an event dispatcher
// (no QCoreApplication, no QThread) cannot be bounded; there the evaluation simply runs.
//
// Every loop is checked; a script that recurses without looping is only stopped once it
// returns or overflows its stack.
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

    // The text telling that a script did not finish within the bound now in force.
    static QString timedOutMessage();

private:
    ScriptRunBound() = delete;
};

#endif // SCRIPTRUNBOUND_H
