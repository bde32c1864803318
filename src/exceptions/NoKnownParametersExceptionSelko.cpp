/*
 * Builds the error for known parameters that were not set, with a fixed code and description and
 * no list of the parameters concerned.
 */
#include "NoKnownParametersExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 506;
const char DEFAULT_DESCRIPTION[] = "Do not set the known parameters";
}

NoKnownParametersExceptionSelko::NoKnownParametersExceptionSelko(const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NoKnownParametersExceptionSelko::raise() const
{
    throw *this;
}

NoKnownParametersExceptionSelko *NoKnownParametersExceptionSelko::clone() const
{
    // The new object belongs to the caller, independent of the one being copied.
    return new NoKnownParametersExceptionSelko(*this);
}
