/*
 * Builds the error for required parameters that were not set; it differs from
 * NoKnownParametersExceptionSelko in type, code and description.
 */
#include "NoRequiredParametersExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 507;
const char DEFAULT_DESCRIPTION[] = "Do not set the required parameters";
}

NoRequiredParametersExceptionSelko::NoRequiredParametersExceptionSelko(const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NoRequiredParametersExceptionSelko::raise() const
{
    // Must stay in this class, as an inherited raise() would throw a base object.
    throw *this;
}

NoRequiredParametersExceptionSelko *NoRequiredParametersExceptionSelko::clone() const
{
    return new NoRequiredParametersExceptionSelko(*this);
}
