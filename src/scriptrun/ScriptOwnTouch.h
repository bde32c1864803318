// What the program's own reads and writes of a run's values would call, told before they call it.
#ifndef SCRIPTOWNTOUCH_H
#define SCRIPTOWNTOUCH_H

#include <QScriptValue>
#include <QString>

// The program's own reads and writes of a run's values, outside the script's evaluation: an input
// written, a name reset after a run, an output read and its value converted, the text of a thrown
// value or of a backtrace's argument. A read may run a getter, a write a setter and a text a
// toString or valueOf. Where that is one of the engine's own functions that read their object
// (ScriptEngineFunctions) and it reads there the name that made the program call it, or a name
// whose getter, setter, toString or valueOf is itself such a function, it calls itself without
// end inside the engine, where a bare engine running the same body never reads the value and
// lives. Each step looks first, running nothing, at the function it would call, and calls none of
// those: the step fails instead (docs/relation-runs.md, "The program's own reads and writes of a
// run's values").
class ScriptOwnTouch
{
public:
    // The getter that reading n_name of n_object would run, its own or a prototype's, where it
    // would call itself so; an invalid value otherwise.
    static QScriptValue refusedGetter(const QScriptValue &n_object, const QString &n_name);
    // The setter that writing n_value to n_name of n_object would run, where it would call itself
    // so, or where n_value is an object that one of the engine's functions, making it a text or a
    // number, would make a text without end; an invalid value otherwise.
    static QScriptValue refusedSetter(
        const QScriptValue &n_object, const QString &n_name, const QScriptValue &n_value);
    // Whether n_function, called as n_object's n_hook (toString or valueOf) to make a text of it,
    // would call itself so.
    static bool isRefusedHook(
        const QScriptValue &n_object, const QString &n_hook, const QScriptValue &n_function);
    // The failure of a step refused for n_function, which n_place names: "The getter of the
    // output b is the engine's pop, which the program does not run on a run's values".
    static QString refusal(const QString &n_place, const QScriptValue &n_function);

private:
    ScriptOwnTouch() = delete;
};

#endif // SCRIPTOWNTOUCH_H
