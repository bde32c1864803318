/*
 * Judges typed text with two patterns built once for the notation: m_whole for a finished number,
 * m_beginning for one still being typed. read() does the conversion, and validate() uses it to
 * confirm the range.
 */
#include "NumberNotationValidator.h"

#include <cmath>

namespace {

// Only the digits 0 to 9: a reader of the text would not take any other.
const QString SIGN = QStringLiteral("[+-]?");
// Needs a digit on at least one side of the point: "5." and ",5" match, "." does not.
const QString MANTISSA = QStringLiteral("(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)");
const QString MANTISSA_BEGINNING = QStringLiteral("[0-9]*(?:[.,][0-9]*)?");
const QString EXPONENT = QStringLiteral("[eE][+-]?[0-9]+");
const QString EXPONENT_BEGINNING = QStringLiteral("[eE][+-]?[0-9]*");

QRegularExpression wholeText(const QString &n_pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(n_pattern));
}

} // namespace

NumberNotationValidator::NumberNotationValidator(
    QDoubleValidator::Notation n_notation, QObject *parent)
    : QValidator(parent)
    , m_notation(n_notation)
{
    if (m_notation == QDoubleValidator::ScientificNotation) {
        m_whole
            = wholeText(SIGN + MANTISSA + QStringLiteral("(?:") + EXPONENT + QStringLiteral(")?"));
        // An exponent may only follow a complete mantissa: "1e-" is a beginning, ".e" is not.
        m_beginning = wholeText(SIGN + QStringLiteral("(?:") + MANTISSA_BEGINNING + QLatin1Char('|')
            + MANTISSA + EXPONENT_BEGINNING + QLatin1Char(')'));
    } else {
        m_whole = wholeText(SIGN + MANTISSA);
        m_beginning = wholeText(SIGN + MANTISSA_BEGINNING);
    }
}

QDoubleValidator::Notation NumberNotationValidator::notation() const
{
    return m_notation;
}

QValidator::State NumberNotationValidator::validate(QString &n_input, int &) const
{
    double number = 0;
    // In scientific notation "1e999" has the right form but is no finite double, so it falls
    // through to Intermediate.
    if (m_whole.match(n_input).hasMatch() && read(n_input, number))
        return Acceptable;
    return m_beginning.match(n_input).hasMatch() ? Intermediate : Invalid;
}

bool NumberNotationValidator::read(const QString &n_text, double &n_number)
{
    bool converted = false;
    n_number = QString(n_text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&converted);
    return converted && std::isfinite(n_number);
}
