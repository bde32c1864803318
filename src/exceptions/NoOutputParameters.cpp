/*
 * Builds the error for an object that needs at least one output parameter and has none, the
 * counterpart of NoInputParameters with its own code, 522 against 521.
 */
#include "NoOutputParameters.h"

namespace {
const int EXCEPTION_ID = 522;
const char DEFAULT_DESCRIPTION[] = "Object hasn't output parameters, but it must have at least one";
}

NoOutputParameters::NoOutputParameters(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NoOutputParameters::raise() const
{
    throw *this;
}

NoOutputParameters *NoOutputParameters::clone() const
{
    return new NoOutputParameters(*this);
}
