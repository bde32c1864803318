/*
 * Builds one comparison of a condition, an operator and a constant, from a combo box and a line
 * edit. The type set last decides both which operators are offered and how the text becomes a
 * literal: text is escaped and quoted, anything else is parsed as a number and printed anew. The
 * validator only guides typing, so hasValidValue has to be asked before getBaseComparison, whose
 * value part is empty when the number does not parse.
 */
#include "wBaseComparisonConstraint.h"
#include "ui_wBaseComparisonConstraint.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

const QStringList NUMBER_OPERATORS = { QStringLiteral(">"), QStringLiteral("<"),
    QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("=="), QStringLiteral("!=") };
const QStringList TEXT_OPERATORS = { QStringLiteral("=="), QStringLiteral("!=") };

// A decimal number with an optional sign and exponent; a comma may stand for the point.
// Partial input (a lone sign, "1e") is only intermediate for the validator.
const QString NUMBER_PATTERN = QStringLiteral("[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?");

} // namespace

wBaseComparisonConstraint::wBaseComparisonConstraint(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wBaseComparisonConstraint)
{
    ui->setupUi(this);
    // Going through the setter makes the operators and the validator match the initial type; it
    // needs the widgets that setupUi has just created.
    setTypeConstrain(QVariant::Double);
}

wBaseComparisonConstraint::~wBaseComparisonConstraint() = default;

void wBaseComparisonConstraint::setTypeConstrain(QVariant::Type n_type)
{
    m_type = n_type;
    ui->comboBox->clear();
    if (m_type == QVariant::String) {
        ui->comboBox->addItems(TEXT_OPERATORS);
        ui->lineEdit->setValidator(nullptr);
    } else {
        ui->comboBox->addItems(NUMBER_OPERATORS);
        ui->lineEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(NUMBER_PATTERN), ui->lineEdit));
    }
    ui->comboBox->setCurrentIndex(0);
}

QVariant::Type wBaseComparisonConstraint::getTypeConstrain() const
{
    return m_type;
}

bool wBaseComparisonConstraint::hasValidValue() const
{
    double number = 0;
    // A text row passes even when empty, as it still yields a quoted literal; an empty number row
    // fails.
    return m_type == QVariant::String || readNumber(ui->lineEdit->text(), number);
}

QString wBaseComparisonConstraint::getBaseComparison() const
{
    const QString blank = QStringLiteral(" ");
    return blank + ui->comboBox->currentText() + blank + valueLiteral() + blank;
}

bool wBaseComparisonConstraint::readNumber(const QString &n_text, double &n_number)
{
    static const QRegularExpression wholeNumber(
        QRegularExpression::anchoredPattern(NUMBER_PATTERN));
    const QString text = n_text.trimmed();
    // The whole text must match, which also keeps out words such as "inf" and "nan".
    if (!wholeNumber.match(text).hasMatch())
        return false;
    bool converted = false;
    // "1,5" becomes "1.5" and reads as 1.5 whatever the user's locale. "1e999" passes the pattern
    // but is refused below as out of range. n_number may be overwritten even then, so callers use
    // it only on true.
    n_number = QLocale::c().toDouble(
        QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &converted);
    return converted && std::isfinite(n_number);
}

QString wBaseComparisonConstraint::quotedText(const QString &n_text)
{
    QString result = QStringLiteral("\"");
    for (const QChar character : n_text) {
        switch (character.unicode()) {
        case '\\':
            result += QStringLiteral("\\\\");
            break;
        case '"':
            result += QStringLiteral("\\\"");
            break;
        case '\n':
            result += QStringLiteral("\\n");
            break;
        case '\r':
            result += QStringLiteral("\\r");
            break;
        // The script language counts U+2028 and U+2029 as line ends, which would break the literal
        // just as a raw newline does.
        case 0x2028:
            result += QStringLiteral("\\u2028");
            break;
        case 0x2029:
            result += QStringLiteral("\\u2029");
            break;
        default:
            result += character;
        }
    }
    return result + QLatin1Char('"');
}

// A number is written in its shortest exact form: a typed "010" must not turn into an
// octal literal, and a typed comma must become the script's decimal point.
QString wBaseComparisonConstraint::valueLiteral() const
{
    const QString text = ui->lineEdit->text();
    if (m_type == QVariant::String)
        return quotedText(text);
    double number = 0;
    if (!readNumber(text, number))
        return QString();
    // "010" gives "10" and "1,50" gives "1.5".
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}
