#ifndef SCRIPTRESULTCONVERSION_H
#define SCRIPTRESULTCONVERSION_H

#include "ScriptValueText.h"

#include <QScriptValue>
#include <QString>
#include <QVariant>

// A relation's result that is a string or an object, taken from the script engine as the
// engine converts it (QScriptValue::toVariant), to the same value, whatever the output's
// declared type: the parameter that takes the value refuses what its type cannot hold. A
// result whose text spells a number that is none gives no value.
//
// The result is taken within limits, each looked at before what passes it is made: at most
// MAX_LIST_ITEMS items over all the arrays and objects nested in it, nested MAX_NESTING deep at
// the most, and MAX_TEXT characters in all its texts together (the result's own text, its
// items', its members' names and its regular expressions' patterns). An object's members are
// counted before their names are copied, and a text object's by its length before the engine
// lists them (one per character); a string's length, a member's name's included, is read
// before its characters are copied, and the text of an array or an object is never asked of the
// engine as a whole (ScriptValueText). A result that passes a limit, or holds a text the engine
// could not make, is refused.
//
// One result converts otherwise than the engine converts it: the global object (b = this),
// which the engine meets under two identities and so lists once more inside itself before it
// gives an empty map, where the walk gives the empty map at its first repetition.
//
// Reading a result runs its own script code (toString, getters of its members), so the
// conversion is meant to run within the bound of the run: it looks at the bound before each item
// and member it reads, and goes no further once the run is over, leaving the value unfinished for
// the run to fail.
class ScriptResultConversion
{
public:
    // The most items a result holds, counted over all the arrays and objects in it.
    static constexpr quint32 MAX_LIST_ITEMS = 1000000;
    // The most arrays and objects a result may nest one inside the other.
    static constexpr int MAX_NESTING = 64;
    // The most characters a result's texts hold together.
    static constexpr int MAX_TEXT = ScriptValueText::MAX_MADE_TEXT;

    // Whether a result's text stands for a number that is none ("nan", "Infinity", any case).
    static bool spellsNoNumber(const QString &n_text);

    // n_value, a string or an object, as an output's value: no value (an invalid QVariant) or
    // the converted value; refused with *n_refusal set to the reason.
    static QVariant convert(const QScriptValue &n_value, QString *n_refusal);

private:
    ScriptResultConversion() = delete;
};

#endif // SCRIPTRESULTCONVERSION_H
