/*
 * Reports a value type without the value itself, adding one line with the type's Qt name to the
 * common text.
 */
#include "BadValueTypeExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 519;
const char DEFAULT_DESCRIPTION[] = "Invalid type of value";
}

BadValueTypeExceptionSelko::BadValueTypeExceptionSelko(QVariant::Type n_valueType,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_valueType(n_valueType)
{
}

void BadValueTypeExceptionSelko::raise() const
{
    throw *this;
}

BadValueTypeExceptionSelko *BadValueTypeExceptionSelko::clone() const
{
    return new BadValueTypeExceptionSelko(*this);
}

QString BadValueTypeExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // The enum converts to the int that valueTypeName() takes. For QVariant::Invalid the line
    // keeps its label with nothing after it, unlike BadValueExceptionSelko, which writes
    // "Invalid".
    text += line("Value Type: ", valueTypeName(m_valueType));
    text += endLineIf(n_addEndLine);
    return text;
}

QVariant::Type BadValueTypeExceptionSelko::getValueType() const
{
    return m_valueType;
}
