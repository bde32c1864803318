/*
 * Carries an unusable QVariant together with the thrower's description, and renders its type and
 * text after the common lines. Both constructors end in the one that takes a code, which lets
 * subclasses reuse the value storage.
 */
#include "BadValueExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 503;
}

BadValueExceptionSelko::BadValueExceptionSelko(const QVariant &n_value,
    const QString &n_description, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : BadValueExceptionSelko(
        EXCEPTION_ID, n_value, n_description, n_className, n_methodName, n_parentException)
{
}

BadValueExceptionSelko::BadValueExceptionSelko(int n_exceptionId, const QVariant &n_value,
    const QString &n_description, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(n_exceptionId, n_description, n_className, n_methodName, n_parentException)
    , m_value(n_value)
{
}

void BadValueExceptionSelko::raise() const
{
    throw *this;
}

BadValueExceptionSelko *BadValueExceptionSelko::clone() const
{
    return new BadValueExceptionSelko(*this);
}

QString BadValueExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // An invalid QVariant has no type name, so it gets the word "Invalid" instead of an empty
    // field. userType() is used because type() would give the same UserType for every custom type.
    const QString typeText
        = m_value.isValid() ? valueTypeName(m_value.userType()) : QStringLiteral("Invalid");
    text += line("Value Type: ", typeText);
    // Empty when the value has no conversion to a string; the type line then still identifies it.
    text += line("Value : ", m_value.toString());
    text += endLineIf(n_addEndLine);
    return text;
}

QVariant BadValueExceptionSelko::getValue() const
{
    return m_value;
}
