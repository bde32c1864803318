/*
 * The error for an empty relation code: it adds no data to the base, only its own number, text and
 * type.
 */
#include "RelationNoCode.h"

namespace {
const int EXCEPTION_ID = 527;
const char DEFAULT_DESCRIPTION[] = "Relation code is empty";
}

RelationNoCode::RelationNoCode(const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void RelationNoCode::raise() const
{
    throw *this;
}

RelationNoCode *RelationNoCode::clone() const
{
    // A heap copy, which the caller must delete.
    return new RelationNoCode(*this);
}
