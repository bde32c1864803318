#ifndef SCRIPTRESULTCONVERSION_H
#define SCRIPTRESULTCONVERSION_H

#include <QScriptValue>
#include <QString>
#include <QVariant>

// A relation's result taken from the script engine, looked at only as deep and as wide as the
// output's type can hold. A result that is an object converts as the engine converts it
// (QScriptValue::toVariant), to the same value, but only when the output can take it: a list
// output takes an array, holding at most MAX_LIST_ITEMS items over all the arrays and objects
// nested in it, MAX_NESTING deep at the most; an output of a map takes a plain object within
// the same limits. Dates, regular expressions and wrapped native values convert without a
// walk, whatever the output. Anything else is refused, unless its text spells a number that
// is none: that gives no value, as it does for every result that is not a number or a
// boolean.
//
// An array's text is asked of the engine only for the lengths a list can hold. The conversion
// runs the result's own script code (toString, getters of its members), so it is meant to run
// within the bound of the run.
class ScriptResultConversion
{
public:
    // The most items a list result holds, counted over all the arrays and objects in it.
    static constexpr quint32 MAX_LIST_ITEMS = 1000000;
    // The most arrays and objects a result may nest one inside the other.
    static constexpr int MAX_NESTING = 64;

    // Whether a result's text stands for a number that is none ("nan", "Infinity", any case).
    static bool spellsNoNumber(const QString &n_text);

    // n_value, an object, as the value of an output of type n_type: no value (an invalid
    // QVariant) or the converted value; refused with *n_refusal set to the reason.
    static QVariant objectResult(
        const QScriptValue &n_value, QVariant::Type n_type, QString *n_refusal);

private:
    ScriptResultConversion() = delete;
};

#endif // SCRIPTRESULTCONVERSION_H
