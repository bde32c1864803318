/*
 * Supplies a fixed code and description to ExceptionSelko and adds no data, so the inherited
 * toString() already renders everything; raise() and clone() still have to preserve the class.
 */
#include "BadRelationType.h"

namespace {
const int EXCEPTION_ID = 517;
const char DEFAULT_DESCRIPTION[] = "Relation type is invalid";
}

BadRelationType::BadRelationType(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void BadRelationType::raise() const
{
    throw *this;
}

BadRelationType *BadRelationType::clone() const
{
    return new BadRelationType(*this);
}
