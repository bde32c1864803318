#ifndef SCRIPTNUMBERSORT_H
#define SCRIPTNUMBERSORT_H

#include <QScriptValue>

#include <functional>
#include <vector>

class QScriptEngine;

// The engine's sort of an array of numbers by a comparator that returns the difference of its two
// arguments, such as function (x, y) { return x - y; }, done by the program.
//
// A bare engine recognises such a comparator and sorts the numbers in its own code without
// calling it, in a fraction of the time the calls take; an engine under a watch does so only for
// a comparator written on the line its own reference function was compiled at. Here the
// comparator is recognised by its text (its two parameters, and a body that returns the first
// minus the second, comments and parentheses aside), and the numbers are sorted as the engine
// sorts them: by their order as numbers, equal ones (0 and -0, and NaN against anything) kept in
// the order they came in, by a merge sort that splits as the engine's C library does, so that the
// order is the engine's to the last NaN and -0. The holes of the array are left at its end, as
// the engine leaves them, and its length is kept. The bound is looked at as the numbers are read,
// sorted and written back.
class ScriptNumberSort
{
public:
    enum class Outcome {
        Sorted,
        // An item is no number (undefined among them): the engine sorts such an array by calls.
        NotAllNumbers,
        // The run was over before the sort was done.
        Stopped
    };

    // Whether n_comparator is a script function returning the difference of its first argument
    // and its second and doing nothing else; n_functionText is the engine's own
    // Function.prototype.toString.
    static bool isPlainDifference(
        const QScriptValue &n_comparator, const QScriptValue &n_functionText);

    // Sorts the numbers of the array n_array in place, looking at the bound of the run in
    // progress on its engine; nothing is changed unless it is Sorted or Stopped.
    static Outcome sort(QScriptValue n_array);

    // Sorts n_numbers as the engine's C library sorts them by their order as numbers, looking at
    // n_isOver between steps of some thousands of moves; false when it said the run is over,
    // n_numbers then in no particular order.
    static bool sortNumbers(std::vector<double> *n_numbers, const std::function<bool()> &n_isOver);

private:
    ScriptNumberSort() = delete;
};

#endif // SCRIPTNUMBERSORT_H
