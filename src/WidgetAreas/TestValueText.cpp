#include "TestValueText.h"

#include "ParameterModel.h"

#include <QStringList>

#include <cmath>
#include <limits>

const QString TestValueText::LIST_SEPARATOR = QStringLiteral("; ");

QString TestValueText::toText(const ParameterModel &n_parameter)
{
    const QVariant::Type declared = n_parameter.getValueType();
    if (declared == QVariant::Double || declared == QVariant::String)
        return n_parameter.getValueStr();
    return variantText(n_parameter.getValue());
}

bool TestValueText::fromText(const QString &n_text, QVariant::Type n_type, QVariant &n_value)
{
    switch (n_type) {
    case QVariant::String:
        n_value = n_text;
        return true;
    case QVariant::Int: {
        // A run may leave a fraction in an integer parameter (y = x / 2), and that result has to
        // read back: every number is taken, whole ones within range as integers.
        double number = 0;
        if (!readNumber(n_text, number))
            return false;
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max())
            n_value = int(number);
        else
            n_value = number;
        return true;
    }
    case QVariant::Bool: {
        const QString word = n_text.trimmed().toLower();
        if (word != QLatin1String("true") && word != QLatin1String("false"))
            return false;
        n_value = word == QLatin1String("true");
        return true;
    }
    case QVariant::List: {
        // A run may put words into a list as well as numbers; an item that reads as a number is
        // one, any other is kept as its text, so that every list written back reads back.
        QVariantList items;
        for (const QString &item : n_text.split(QLatin1Char(';'))) {
            double number = 0;
            if (readNumber(item, number))
                items.append(number);
            else
                items.append(item.trimmed());
        }
        n_value = items;
        return true;
    }
    case QVariant::StringList: {
        QStringList items;
        for (const QString &item : n_text.split(QLatin1Char(';')))
            items.append(item.trimmed());
        n_value = items;
        return true;
    }
    default: {
        double number = 0;
        if (!readNumber(n_text, number))
            return false;
        n_value = number;
        return true;
    }
    }
}

QString TestValueText::variantText(const QVariant &n_value)
{
    if (!n_value.isValid() || n_value.isNull())
        return QString();
    switch (n_value.type()) {
    case QVariant::Double:
        return QString::number(n_value.toDouble(), 'g', 15);
    case QVariant::Bool:
        return n_value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QVariant::List: {
        QStringList items;
        for (const QVariant &item : n_value.toList())
            items.append(variantText(item));
        return items.join(LIST_SEPARATOR);
    }
    case QVariant::StringList:
        return n_value.toStringList().join(LIST_SEPARATOR);
    default:
        return n_value.toString();
    }
}

bool TestValueText::readNumber(const QString &n_text, double &n_number)
{
    QString text = n_text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return false;
    n_number = number;
    return true;
}
