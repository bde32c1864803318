// The engine's own sort of numbers by a comparator of their difference, reached under the watch.
#ifndef SCRIPTNUMBERSORT_H
#define SCRIPTNUMBERSORT_H

#include <QScriptValue>

class QScriptEngine;

// The engine's sort of an array of numbers by a comparator that returns the difference of its two
// arguments, such as function (x, y) { return x - y; }, reached under the program's watch. A bare
// engine recognises such a comparator by the code it compiles it to and sorts the numbers without
// calling it; under a watch that code holds the lines of its statements, so the engine recognises
// only a comparator written on the line its own reference was compiled at. Here the comparator is
// recognised by its text, as a bare engine would recognise it, and the engine is handed in its
// place the program's own comparator, written as the engine's reference is. Where the engine would
// call the comparator after all (an item is no number), the watch refuses that call before it reads
// an item, and the array goes to the engine with the script's own comparator. The engine makes its
// reference with the first code it compiles, so the watch is put on an engine before it runs
// anything (docs/relation-runs.md, "The time bound" and "The sort of an array").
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
