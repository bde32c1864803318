// The native functions the program gives an engine, replacements of its built-ins among them.
#ifndef SCRIPTBUILTINREPLACEMENT_H
#define SCRIPTBUILTINREPLACEMENT_H

#include "ScriptMadeFunctions.h"

#include <QScriptEngine>
#include <QScriptValue>
#include <QString>
#include <QStringList>

class QScriptContext;

// The native functions the program gives the engine, and what the replacements of the engine's
// built-in functions among them share: each replacement is put where the engine's own function
// was, under its name and length, keeps that function in its data (under ORIGINAL) and calls it
// as the engine would have been called. Each looks to a script as the engine's own natives do, and
// its data stays on the program's side: a script that could read it would find the engine's
// originals unguarded there, and one that could change it would turn the guards against the
// program.
//
// Every such function runs its work under one guard (newFunction). The engine gives a function
// that its own functions call (an item's text asked for by join, a setter run by an assignment) a
// frame of its own only where its stack has room; right after a script caught a stack overflow it
// may have none, and then hands on the context of whatever runs around, whose callee, this and
// arguments are not the call's, says nothing, and afterwards takes that context's frame off its
// stack. A call without a frame of its own does no work: it fails with "RangeError: Maximum call
// stack size exceeded.", and so does a call nested in 512 calls of these functions, which the
// engine's own functions can make call one another without end (one as the getter of a name
// another reads), where only the C stack would bound them. The work starts with no exception held
// by the engine (ScriptPendingThrow), also where the engine calls it in script code it runs at a
// throw, so a call of its that threw is told from one that did not. Where the engine calls it
// while it holds a throw pending, the call answers as the engine's own function answers there,
// which runs no toString, valueOf or getter of the script's, refuses what it refuses before it
// reads anything it was given (the same error then takes the throw's place) and leaves the throw
// to come out after it: a work of its own for that state runs, which runs script code only
// through the engine's own functions called with the throw pending again, as the engine runs it
// there, and the throw is held again afterwards unless that work refused. Where that script code
// catches the throw, the work goes on as at any other time. A C++ exception that leaves the work
// (the memory ran out) fails the run in progress (ScriptRunStop), or stops the script code where
// no run is in progress, and the function gives undefined (docs/relation-runs.md, "The replaced
// built-in functions").
class ScriptBuiltinReplacement
{
public:
    // What a function does on a call, given the data it was made with.
    using Work = ScriptMadeFunctions::Work;

    // The index under which a replacement's data holds the engine's own function: every call
    // reads it, and an index is found without the look-up a name costs.
    static constexpr quint32 ORIGINAL = 0;

    // A native function of n_length arguments whose every call runs Work under the guard;
    // n_data, or a new object when it is none, becomes its data. It is added to n_made, the
    // functions of the watch the engine is given.
    template <Work W>
    static QScriptValue newFunction(ScriptMadeFunctions &n_made, QScriptEngine *n_engine,
        int n_length, QScriptValue n_data = QScriptValue())
    {
        return guardedFunction(n_made, n_engine, &guarded<W>, W, n_length, n_data);
    }
    // A native function of n_length arguments whose every call runs Work under the guard, as
    // newFunction's do, made for one use and gone with whatever holds it: no table holds it, its
    // prototype is n_mark, a mark of W's (ScriptMadeFunctions::addMark), and its calls are given
    // the function itself as their data.
    template <Work W>
    static QScriptValue newMarkedFunction(
        QScriptEngine *n_engine, const QScriptValue &n_mark, int n_length)
    {
        return markedFunction(n_engine, &guarded<W>, n_mark, n_length);
    }
    // What a call does that the engine makes while it holds a throw pending.
    using PendingWork = ScriptMadeFunctions::PendingWork;

    using Nesting = ScriptMadeFunctions::Nesting;
    using Calls = ScriptMadeFunctions::Calls;

    // Puts a function made by newFunction<W> in place of n_holder's function n_name, with
    // n_data, to which the original is added, and gives it; nothing, and an invalid value, when
    // n_holder holds no such function. WhilePending, when given, is what a call does that the
    // engine makes while it holds a throw pending, in place of W; without it W runs then, which
    // must run no script code. n_calls tells how it may be called.
    template <Work W, PendingWork WhilePending = nullptr>
    static QScriptValue replace(ScriptMadeFunctions &n_made, QScriptEngine *n_engine,
        QScriptValue n_holder, const QString &n_name, int n_length, QScriptValue n_data,
        Calls n_calls = Calls())
    {
        return putInPlace(n_made, n_engine, n_holder, n_name, &guarded<W>, W, n_length, n_data,
            WhilePending, n_calls);
    }
    // Puts n_replacement, made by replace, in place of n_holder's own n_name too, where the name
    // stands, with the attributes the engine gave it.
    static void putAlsoInPlace(
        QScriptValue n_holder, const QString &n_name, const QScriptValue &n_replacement);

    // Makes every replacement that n_holder holds as its own an undeletable name of n_holder,
    // keeping the order in which the engine lists n_holder's names. For a holder whose functions
    // the engine makes anew from a table of its own when a script deletes them
    // (Array.prototype's): there a delete would bring the engine's own function back in place
    // of the program's, for every later run of the engine. A delete of such a name answers
    // false, as for any name the language cannot delete, and leaves it as it is.
    static void holdReplacements(QScriptEngine *n_engine, QScriptValue n_holder);
    // Makes n_holder's own names n_names undeletable, keeping the order in which the engine lists
    // n_holder's names.
    static void holdNames(QScriptEngine *n_engine, QScriptValue n_holder, const QStringList &n_names);

    // The data n_function was made with by newFunction or replace; an invalid value when it is
    // no such function.
    static QScriptValue dataOf(const QScriptValue &n_function);
    // Whether n_function is one of the replacements.
    static bool isReplacement(const QScriptValue &n_function);
    // Whether the run in progress on n_engine is over; it is then stopped, so that the script
    // code the engine goes on with is. The program's own loops over what a script gave look
    // here between their steps.
    static bool stopsRunIfOver(QScriptEngine *n_engine);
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

    // Called at the start of the work of every call that has a frame of its own; a test sets
    // it to raise there what the work may raise (std::bad_alloc). Null by default.
    static void setCallProbe(void (*n_probe)());

private:
    ScriptBuiltinReplacement() = delete;

    // One native function of the engine's for each Work, closure-free: the data of each call
    // is found by its callee on the program's side.
    template <Work W>
    static QScriptValue guarded(QScriptContext *n_context, QScriptEngine *n_engine)
    {
        return runGuarded(n_context, n_engine, W);
    }
    static QScriptValue runGuarded(
        QScriptContext *n_context, QScriptEngine *n_engine, Work n_work) noexcept;
    static QScriptValue guardedFunction(ScriptMadeFunctions &n_made, QScriptEngine *n_engine,
        QScriptEngine::FunctionSignature n_guarded, Work n_work, int n_length, QScriptValue n_data,
        PendingWork n_whilePending = nullptr, Calls n_calls = Calls());
    static QScriptValue markedFunction(QScriptEngine *n_engine,
        QScriptEngine::FunctionSignature n_guarded, const QScriptValue &n_mark, int n_length);
    static QScriptValue putInPlace(ScriptMadeFunctions &n_made, QScriptEngine *n_engine,
        QScriptValue n_holder, const QString &n_name, QScriptEngine::FunctionSignature n_guarded,
        Work n_work, int n_length, QScriptValue n_data, PendingWork n_whilePending, Calls n_calls);
};

#endif // SCRIPTBUILTINREPLACEMENT_H
