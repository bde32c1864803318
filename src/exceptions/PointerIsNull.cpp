/*
 * Builds the error for a null pointer met where an object was needed.
 */
#include "PointerIsNull.h"

namespace {
const int EXCEPTION_ID = 526;
const char DEFAULT_DESCRIPTION[] = "Pointer is null";
}

PointerIsNull::PointerIsNull(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void PointerIsNull::raise() const
{
    throw *this;
}

PointerIsNull *PointerIsNull::clone() const
{
    // The covariant return type gives callers a PointerIsNull without a cast; they own the copy.
    return new PointerIsNull(*this);
}
