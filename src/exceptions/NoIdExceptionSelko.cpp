/*
 * Builds the error for an object without an id; it has no fields of its own, only a fixed code and
 * description.
 */
#include "NoIdExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 520;
const char DEFAULT_DESCRIPTION[] = "Not specified object id";
}

NoIdExceptionSelko::NoIdExceptionSelko(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NoIdExceptionSelko::raise() const
{
    // Throws this exact type, which a handler can catch by name.
    throw *this;
}

NoIdExceptionSelko *NoIdExceptionSelko::clone() const
{
    return new NoIdExceptionSelko(*this);
}
