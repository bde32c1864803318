/*
 * Builds the error for an object that needs at least one input parameter and has none.
 */
#include "NoInputParameters.h"

namespace {
const int EXCEPTION_ID = 521;
const char DEFAULT_DESCRIPTION[] = "Object hasn't input parameters, but it must have at least one";
}

NoInputParameters::NoInputParameters(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NoInputParameters::raise() const
{
    // Repeated in each of these classes because throw copies the static type; an inherited version
    // would lose it.
    throw *this;
}

NoInputParameters *NoInputParameters::clone() const
{
    return new NoInputParameters(*this);
}
