#ifndef SCRIPTNUMBERSORT_H
#define SCRIPTNUMBERSORT_H

#include <QScriptValue>

class QScriptEngine;

// The engine's sort of an array of numbers by a comparator that returns the difference of its two
// arguments, such as function (x, y) { return x - y; }, reached under the program's watch.
//
// A bare engine recognises such a comparator by the code it compiles it to, and sorts the numbers
// its array holds in its own code, without calling it, in a fraction of the time the calls take.
// Under a watch the code of a function holds the lines of its statements, so the engine recognises
// only a comparator written on the line its own reference was compiled at. Here the comparator is
// recognised as a bare engine would recognise it, by its text: its two parameters, a body that
// returns the first minus the second, either of them perhaps made a number by a unary +, in
// parentheses or not, and before that only statements the engine compiles to nothing (an empty
// statement, a literal, a negated number, a parameter's name, debugger), comments, escapes and the
// marks of a name aside. The engine is then handed the program's own comparator in its place,
// written as the engine's reference is, which the engine recognises: the engine reads and sorts the
// array itself, as a bare engine does. Where the engine would call the comparator after all (an
// item is no number, undefined among them), the watch refuses that call before it reads an item,
// and the sort is handed to the engine with the script's own comparator, from where the engine had
// got: that sort calls it, as on a bare engine. The engine makes its reference once, with the first
// code it compiles; under the watch that must be code compiled under it, so the watch is put on an
// engine before it runs anything.
class ScriptNumberSort
{
public:
    enum class Outcome {
        // The engine sorted the array, or failed at it with an error of its own.
        Sorted,
        // The engine must call the comparator: it is to be sorted with the script's own.
        NeedsCalls,
        // The run was over before the sort began.
        Stopped
    };

    // The program's own comparator on the engine of n_engineSort, the engine's own
    // Array.prototype.sort, under the engine's watch: written as the engine's reference is, the
    // engine recognises it where it made that reference under the watch too. An invalid value
    // where the engine does not, having compiled code before the watch was put on.
    static QScriptValue engineComparatorOf(const QScriptValue &n_engineSort);

    // Whether n_comparator is a script function that a bare engine sorts numbers by without
    // calling it; n_functionText is the engine's own Function.prototype.toString.
    static bool isPlainDifference(
        const QScriptValue &n_comparator, const QScriptValue &n_functionText);
    // Whether a bare engine sorts numbers without calling it by the function whose text the
    // engine's Function.prototype.toString gives as n_text.
    static bool isPlainDifferenceText(const QString &n_text);

    // Sorts n_array by n_engineSort, the engine's own Array.prototype.sort, with
    // n_engineComparator, made by engineComparatorOf (invalid when it made none). When Sorted,
    // *n_result is what the engine's sort gave (the error it raised among it).
    static Outcome sort(const QScriptValue &n_array, const QScriptValue &n_engineSort,
        const QScriptValue &n_engineComparator, QScriptValue *n_result);

private:
    ScriptNumberSort() = delete;
};

#endif // SCRIPTNUMBERSORT_H
