// The text of a script value as the engine makes it, measured first and taken up to a limit.
#ifndef SCRIPTVALUETEXT_H
#define SCRIPTVALUETEXT_H

#include <QScriptValue>
#include <QString>
#include <QVector>

class QScriptString;

// The text of a script value, as QScriptValue::toString() gives it, taken only as far as a
// number of characters and measured before it is made: nothing longer than the limit is copied out
// of the engine, and a text cut at the limit keeps no half of a character. An array's text is put
// together item by item as the engine joins it and an error's from its name and message, neither
// asked of the engine as a whole; any other object's text is what its toString or valueOf gives;
// a reading that throws gives the text of what it threw, as the engine has it. Arrays inside
// arrays are followed MAX_TEXT_NESTING deep, as the engine joins them, and errors and arrays inside
// one another as deep as the thread's stack has room (ScriptStackRoom), deeper than the engine
// follows a chain of errors before its stack runs out; deeper, the text is the engine's for an
// array nested too deep, so no value ends the walk. So is the text of an error met again within its
// own with no code of the script's run between (an error named by itself), which would be met
// again and again, at once; and so is a text that would run a getter, toString or valueOf that is
// one of the engine's own functions reading their object again (ScriptOwnTouch), which could call
// itself without end inside the engine. An object's text runs its own script code: the walk looks at the run's
// bound before each step that may run it and goes no further once the run is over; an error the
// script raises meanwhile is cleared again, and the engine holds afterwards the exception it held
// before (docs/relation-runs.md, "Arrays made text, and the stack").
class ScriptValueText
{
public:
    enum class Outcome {
        Made,
        // Longer than the limit: the text, when asked for whole, is left empty.
        TooLong,
        // The engine could not make the text (a string too long for the memory left).
        Failed,
        // The run the text was made in was over before the text was whole: it is left empty.
        Stopped
    };

    // How deep arrays inside arrays are followed for a text, as deep as the engine joins them.
    static constexpr int MAX_TEXT_NESTING = 256;
    // The most characters of an error's message kept for its report.
    static constexpr int MAX_MESSAGE = 10000;
    // The longest text the engine is ever asked to make for the program. Making a string built
    // piece by piece joins all its pieces first, work no bound can stop: the start of a longer
    // one is not taken, and "..." alone stands for it.
    static constexpr int MAX_MADE_TEXT = 16777216;
    // What stands for the part of a text that was left out.
    static const QString CUT;
    // The message of the error the engine raises for a value nested too deep.
    static const QString TOO_DEEP;

    // The length of the string n_string, read without making its text.
    static qint64 lengthOf(const QScriptValue &n_string);
    // The same, for a walk over many strings, with the name "length" made once (a handle of the
    // strings' engine, QScriptEngine::toStringHandle).
    static qint64 lengthOf(const QScriptValue &n_string, const QScriptString &n_lengthName);
    // The length of the array n_array, as the engine holds it.
    static quint32 lengthOfArray(const QScriptValue &n_array);
    // How many of n_text's first n_count characters a cut after them keeps: the first half of
    // a surrogate pair is left out with the second.
    static int headLength(const QString &n_text, int n_count);

    // *n_text becomes n_value's text when it has at most n_limit characters. The arrays of
    // the objects n_joined, which the engine is joining, add nothing, as they add nothing to
    // a text the engine makes meanwhile.
    static Outcome whole(const QScriptValue &n_value, int n_limit, QString *n_text,
        const QVector<qint64> &n_joined = QVector<qint64>());
    // *n_text becomes n_value's text, or its first n_limit characters followed by CUT.
    static Outcome head(const QScriptValue &n_value, int n_limit, QString *n_text);

    // The text of a thrown value, as an error's report shows it: at most MAX_MESSAGE
    // characters of it followed by CUT, or a message telling that the engine could not make it;
    // empty when the run was over before it was made.
    static QString errorMessage(const QScriptValue &n_thrown);

private:
    ScriptValueText() = delete;
};

#endif // SCRIPTVALUETEXT_H
