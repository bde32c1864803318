// The table of the native functions the program made on one engine, with what each does.
#ifndef SCRIPTMADEFUNCTIONS_H
#define SCRIPTMADEFUNCTIONS_H

#include <QHash>
#include <QList>
#include <QScriptValue>

class QScriptContext;
class QScriptEngine;
class ScriptPendingThrow;

// The native functions the program made on one engine (ScriptBuiltinReplacement), each with what
// its calls do and the data they are given, which no script reaches. The engine's agent
// (ScriptEngineAgent) holds them. Each function is held here as long as the engine lives, so
// that its id is never another object's. Functions made one for each use, which go with what
// holds them, are told instead by their prototype, a mark no script reaches.
class ScriptMadeFunctions
{
public:
    // What a function does on a call, given the data it was made with.
    using Work = QScriptValue (*)(
        QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data);
    // What a call does that the engine makes while it holds a throw pending, given the throw set
    // aside, through which it may call the engine's own functions with the throw pending again.
    using PendingWork = QScriptValue (*)(QScriptContext *n_context, QScriptEngine *n_engine,
        const QScriptValue &n_data, ScriptPendingThrow &n_pending);

    // How deep the calls of a function may nest in calls of the program's functions
    // (ScriptBuiltinReplacement).
    enum class Nesting {
        // A bounded number deep, and as far as the thread's stack has room.
        Counted,
        // As far as the thread's stack has room: a function the engine's own nests as deep as its
        // stack lets it (the text of errors, each named by the next).
        StackAlone
    };

    // How a function may be called, beside what it does.
    struct Calls
    {
        Nesting nesting = Nesting::Counted;
        // Whether new on it does its work, as on a constructor of the engine's; else new is
        // refused, as on the engine's other functions.
        bool withNew = false;
    };

    struct Made
    {
        Work work = nullptr;
        QScriptValue data;
        // What a call does that the engine makes while it holds a throw pending
        // (ScriptBuiltinReplacement); null where that is work too.
        PendingWork whilePending = nullptr;
        Calls calls;
    };

    void add(const QScriptValue &n_function, Work n_work, const QScriptValue &n_data,
        PendingWork n_whilePending, Calls n_calls);
    // Tells every function whose prototype is n_mark as one whose calls run n_work, given the
    // function itself as their data.
    void addMark(const QScriptValue &n_mark, Work n_work);
    // What n_function was made with; an empty entry when it is none of these.
    Made find(const QScriptValue &n_function) const;

private:
    QList<QScriptValue> m_functions;
    QHash<qint64, Made> m_made;
    // Each mark as the data of the work it tells.
    QList<Made> m_marks;
};

#endif // SCRIPTMADEFUNCTIONS_H
