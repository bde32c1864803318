#ifndef BOUNDEDSCRIPTRUN_H
#define BOUNDEDSCRIPTRUN_H

#include <QScriptValue>
#include <QString>

class QScriptEngine;

// One trial run of a relation body, stopped when it outlives a short time limit, so that a
// body that never ends is reported instead of freezing the window. While the run lasts the
// window repaints but takes no mouse or keyboard input.
class BoundedScriptRun
{
public:
    static const int DEFAULT_TIME_LIMIT_MS = 3000;

    // Evaluates the program on the engine with no file name from line 1. Returns false when
    // the run was stopped at the limit; the engine then holds no uncaught exception.
    static bool evaluate(
        QScriptEngine &n_engine, const QString &n_program, QScriptValue *n_result = nullptr);

    static int timeLimit();
    // Tests keep the limit short; zero or less brings back the default.
    static void setTimeLimit(int n_milliseconds);
};

#endif // BOUNDEDSCRIPTRUN_H
