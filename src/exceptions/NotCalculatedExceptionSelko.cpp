/*
 * Builds the error for results asked for before the calculations were made, with a fixed code and
 * description.
 */
#include "NotCalculatedExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 508;
const char DEFAULT_DESCRIPTION[] = "Calculations have not been made";
}

NotCalculatedExceptionSelko::NotCalculatedExceptionSelko(const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NotCalculatedExceptionSelko::raise() const
{
    throw *this;
}

NotCalculatedExceptionSelko *NotCalculatedExceptionSelko::clone() const
{
    // Copies the whole error to the heap under its own type; the receiver has to free it.
    return new NotCalculatedExceptionSelko(*this);
}
