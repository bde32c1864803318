// A relation's result taken out of the script engine as the engine converts it, within limits.
#ifndef SCRIPTRESULTCONVERSION_H
#define SCRIPTRESULTCONVERSION_H

#include "ScriptValueText.h"

#include <QScriptValue>
#include <QString>
#include <QVariant>

// A relation's result that is a string or an object, taken from the script engine as the engine
// converts it (QScriptValue::toVariant), whatever the output's declared type: the parameter that
// takes the value refuses what its type cannot hold. A result whose text spells a number that is
// none gives no value. The result is taken within limits (MAX_LIST_ITEMS, MAX_NESTING, MAX_TEXT),
// each looked at before what passes it is copied out of the engine (a string's length before its
// characters, an object's members before their names; the text of an array or an object is never
// asked of the engine as a whole, ScriptValueText). A result that passes a limit, or holds a text
// the engine could not make, is refused, and so is one whose member or item has a getter that is
// one of the engine's own functions reading their object again (ScriptOwnTouch). Reading a result
// runs its own script code (toString, getters), so the conversion looks at the run's bound before
// each item and member, and goes no further once the run is over, leaving the value unfinished for
// the run to fail (docs/relation-runs.md, "The limits on a result").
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
