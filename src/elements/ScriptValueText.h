#ifndef SCRIPTVALUETEXT_H
#define SCRIPTVALUETEXT_H

#include <QScriptValue>
#include <QString>

class QScriptEngine;

// The text of a script value, as QScriptValue::toString() gives it, taken only as far as a
// number of characters and measured before it is made: a string's length is read without
// copying its characters, an array's text is put together item by item as the engine joins
// it and an error's from its name and message as the engine puts them together (neither text is
// ever asked of the engine as a whole), and any other object's text is the value its own
// toString or valueOf gives, measured in turn. A toString that throws gives the text of
// what it threw, as the engine has it. Nothing longer than the limit is ever copied out of the
// engine.
//
// The engine may still do work of its own on its side: a string built piece by piece is joined
// into one before its first characters can be read (at most MAX_MADE_TEXT characters of it). An
// object's text runs its own script code, so these are meant to run within the bound of a run; an
// error the script raises meanwhile is cleared again when the engine had none before.
class ScriptValueText
{
public:
    enum class Outcome {
        Made,
        // Longer than the limit: the text, when asked for whole, is left empty.
        TooLong,
        // The engine could not make the text (a string too long for the memory left).
        Failed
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

    // The length of the string n_string, read without making its text.
    static qint64 lengthOf(const QScriptValue &n_string);

    // *n_text becomes n_value's text when it has at most n_limit characters.
    static Outcome whole(const QScriptValue &n_value, int n_limit, QString *n_text);
    // *n_text becomes n_value's text, or its first n_limit characters followed by CUT.
    static Outcome head(const QScriptValue &n_value, int n_limit, QString *n_text);

    // The text of a thrown value, as an error's report shows it: at most MAX_MESSAGE
    // characters of it followed by CUT, or a message telling that the engine could not make it.
    static QString errorMessage(const QScriptValue &n_thrown);

    // The engine's own Array.prototype.toString, Error.prototype.toString and
    // String.prototype.substring.
    struct Builtins
    {
        QScriptValue arrayToString;
        QScriptValue errorToString;
        QScriptValue substring;

        // As they are now on n_engine.
        static Builtins present(QScriptEngine *n_engine);
        // As n_engine's watch (ScriptRunAgent) kept them when it was put on the engine, before
        // any script could replace them; as they are now on an engine without it.
        static Builtins of(QScriptEngine *n_engine);
    };

private:
    ScriptValueText() = delete;
};

#endif // SCRIPTVALUETEXT_H
