#ifndef NUMBERNOTATIONVALIDATOR_H
#define NUMBERNOTATIONVALIDATOR_H

#include <QDoubleValidator>
#include <QRegularExpression>

// What a number field takes: a number as the program writes it, whatever the locale. An
// optional sign, digits with at most one decimal point, written "." as the program writes it or
// "," as the run and the save read it, and, in scientific notation, an exponent. A group
// separator is refused, since nothing reads it: a field never shows a number that its reader
// would ignore.
class NumberNotationValidator : public QValidator
{
    Q_OBJECT

public:
    NumberNotationValidator(QDoubleValidator::Notation n_notation, QObject *parent = nullptr);

    QDoubleValidator::Notation notation() const;

    // Acceptable for a whole finite number, Intermediate for the beginning of one.
    State validate(QString &n_input, int &n_position) const override;

    // Reads a number as the fields hold it, with blanks around it: a comma stands for the point,
    // and an exponent is read in either notation. Answers false for any other text and for a
    // number beyond the range of doubles; n_number is then undefined.
    static bool read(const QString &n_text, double &n_number);

private:
    QDoubleValidator::Notation m_notation;
    QRegularExpression m_whole;
    QRegularExpression m_beginning;
};

#endif // NUMBERNOTATIONVALIDATOR_H
