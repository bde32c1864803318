/*
 * Reports a parameter whose external and internal values differ in type: the constructor stores
 * the ID and both types, the getters return them unchanged and toString() adds them to the base
 * text.
 */
#include "ValuesTypesMismatchExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 529;
const char DEFAULT_DESCRIPTION[] = "Do not match the types of values";
}

// The external type comes before the internal one; both are QVariant::Type, so the compiler does
// not notice a swap.
ValuesTypesMismatchExceptionSelko::ValuesTypesMismatchExceptionSelko(const QString &n_parameterId,
    QVariant::Type n_externalValueType, QVariant::Type n_internalValueType,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_parameterId(n_parameterId)
    , m_externalValueType(n_externalValueType)
    , m_internalValueType(n_internalValueType)
{
}

void ValuesTypesMismatchExceptionSelko::raise() const
{
    // Throws a copy with its full type, so the parameter ID and both types reach the handler.
    throw *this;
}

ValuesTypesMismatchExceptionSelko *ValuesTypesMismatchExceptionSelko::clone() const
{
    return new ValuesTypesMismatchExceptionSelko(*this);
}

QString ValuesTypesMismatchExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    text += line("Parameter id: ", m_parameterId);
    // The stored enum value goes through valueTypeName() to become text for the message.
    text += line("External Value Type: ", valueTypeName(m_externalValueType));
    text += line("Internal Value Type: ", valueTypeName(m_internalValueType));
    text += endLineIf(n_addEndLine);
    return text;
}

QString ValuesTypesMismatchExceptionSelko::getParameterId() const
{
    return m_parameterId;
}

QVariant::Type ValuesTypesMismatchExceptionSelko::getExternalValueType() const
{
    return m_externalValueType;
}

QVariant::Type ValuesTypesMismatchExceptionSelko::getInternalValueType() const
{
    return m_internalValueType;
}
