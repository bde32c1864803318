/*
 * Builds the error for contradictory element data, either with the fixed description or with one
 * supplied by the caller. Both ways lead to the same code, so a handler that looks only at the
 * code cannot tell them apart.
 */
#include "InconsistencyDataExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 501;
const char DEFAULT_DESCRIPTION[] = "Inconsistency in element data";
}

InconsistencyDataExceptionSelko::InconsistencyDataExceptionSelko(const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

// Private, and reached through withDescription(), which makes the choice of a custom text visible
// at the call.
InconsistencyDataExceptionSelko::InconsistencyDataExceptionSelko(const QString &n_description,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, n_description, n_className, n_methodName, n_parentException)
{
}

InconsistencyDataExceptionSelko InconsistencyDataExceptionSelko::withDescription(
    const QString &n_description, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
{
    // Only builds and returns the error by value; the caller still has to throw it or call
    // raise().
    return InconsistencyDataExceptionSelko(
        n_description, n_className, n_methodName, n_parentException);
}

void InconsistencyDataExceptionSelko::raise() const
{
    throw *this;
}

InconsistencyDataExceptionSelko *InconsistencyDataExceptionSelko::clone() const
{
    return new InconsistencyDataExceptionSelko(*this);
}
