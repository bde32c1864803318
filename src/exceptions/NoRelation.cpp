/*
 * Builds the error for an object without a relation, from a fixed code and description alone.
 */
#include "NoRelation.h"

namespace {
const int EXCEPTION_ID = 524;
const char DEFAULT_DESCRIPTION[] = "Object hasn't relation";
}

NoRelation::NoRelation(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NoRelation::raise() const
{
    // Keeps the type NoRelation in flight, so handlers can single it out.
    throw *this;
}

NoRelation *NoRelation::clone() const
{
    return new NoRelation(*this);
}
