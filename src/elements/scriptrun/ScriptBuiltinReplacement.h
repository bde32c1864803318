#ifndef SCRIPTBUILTINREPLACEMENT_H
#define SCRIPTBUILTINREPLACEMENT_H

#include <QScriptEngine>
#include <QScriptValue>
#include <QString>

class QScriptContext;

// What the program's replacements of the engine's built-in functions share: each is put where
// the engine's own function was, under its name and length, keeps that function in its data
// (under ORIGINAL) and calls it as the engine would have been called.
class ScriptBuiltinReplacement
{
public:
    // The name under which a replacement's data holds the engine's own function.
    static const QString ORIGINAL;

    // A call of a replacement, while it runs. The engine gives a function that its own
    // functions call (the text of an array's item, asked for by join; a value made text by +)
    // a frame of its own only where its stack has room for one. Right after a script caught a
    // stack overflow it may have none; the engine then hands on the context of whatever runs
    // around, whose callee, this and arguments are not the call's, and says nothing. Such a
    // call does not work on them: it fails with the engine's error for a stack without room.
    class Call
    {
    public:
        explicit Call(QScriptContext *n_context);
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

        // Whether the call has a frame of its own: its callee is a replacement, and no
        // replacement still running was given its context.
        bool hasOwnFrame() const { return m_own; }
        // The outcome of a call without a frame of its own: "RangeError: Maximum call stack
        // size exceeded.", thrown.
        QScriptValue refused() const;

    private:
        QScriptContext *m_context;
        bool m_own;
    };

    // Puts n_replacement in place of n_holder's function n_name, with n_data, to which the
    // original is added; nothing when n_holder holds no such function.
    static void replace(QScriptEngine *n_engine, QScriptValue n_holder, const QString &n_name,
        QScriptEngine::FunctionSignature n_replacement, int n_length, QScriptValue n_data);
    // Whether n_function is one of the replacements.
    static bool isReplacement(const QScriptValue &n_function);
    // The arguments of n_context, each in its place.
    static QScriptValueList argumentsOf(QScriptContext *n_context);
    // The object a call of the engine's own function works on: a context gives a text or a
    // number it was called on as it is, and a call on a value that is no object goes to the
    // global object, where the engine's function would work on the value's wrapper object.
    static QScriptValue thisOf(QScriptContext *n_context, QScriptEngine *n_engine);
    // Whether the call that gave n_result threw it: it is then the replacement's own outcome.
    static bool threw(QScriptEngine *n_engine, const QScriptValue &n_result);
    // Turns *n_value into its text with n_toString (the engine's String) when it is an object,
    // as the engine's own function would: a script object's text may be its own script code,
    // which must run once, so the text is made here and handed on. False when making it threw;
    // what it threw is then in *n_value, to be handed back as the outcome.
    static bool toText(
        QScriptEngine *n_engine, const QScriptValue &n_toString, QScriptValue *n_value);

private:
    ScriptBuiltinReplacement() = delete;
};

#endif // SCRIPTBUILTINREPLACEMENT_H
