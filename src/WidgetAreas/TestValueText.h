#ifndef TESTVALUETEXT_H
#define TESTVALUETEXT_H

#include <QString>
#include <QVariant>

class ParameterModel;

// The one text form of parameter values in the model test tab: a result is written into the
// inputs and the console in the form in which the next run reads it back as a known value.
class TestValueText
{
public:
    // Double and String values as the parameter shows them; a value of any other type by its
    // own text (true/false, an integer, list items separated by "; "); no value gives "".
    static QString toText(const ParameterModel &n_parameter);

    // Reads a text as a value of the given type. A decimal comma stands for the point in every
    // number; an integer parameter takes any number. Answers false when the text is no value of
    // that type; n_value is then untouched.
    static bool fromText(const QString &n_text, QVariant::Type n_type, QVariant &n_value);

    static const QString LIST_SEPARATOR;

private:
    static QString variantText(const QVariant &n_value);
    static bool readNumber(const QString &n_text, double &n_number);
};

#endif // TESTVALUETEXT_H
