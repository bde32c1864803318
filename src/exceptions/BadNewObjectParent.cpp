/*
 * Reports a refused change of parent by adding the ids of the object and of the proposed parent to
 * the common exception text.
 */
#include "BadNewObjectParent.h"

namespace {
const int EXCEPTION_ID = 509;
const char DEFAULT_DESCRIPTION[] = "New parent class can't be the parent for this object";
}

BadNewObjectParent::BadNewObjectParent(const QString &n_objectId, const QString &n_newParentId,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_objectId(n_objectId)
    , m_newParentId(n_newParentId)
{
}

void BadNewObjectParent::raise() const
{
    // Throws by the static type of *this, so each subclass needs its own override; the inherited
    // one would slice the object and lose both ids.
    throw *this;
}

BadNewObjectParent *BadNewObjectParent::clone() const
{
    return new BadNewObjectParent(*this);
}

QString BadNewObjectParent::toString(bool n_addEndLine) const
{
    // Passing false holds back the separator, so that the two id lines join the same block.
    QString text = ExceptionSelko::toString(false);
    text += line("Object Id: ", m_objectId);
    text += line("New Parent Id: ", m_newParentId);
    text += endLineIf(n_addEndLine);
    return text;
}

QString BadNewObjectParent::getObjectId() const
{
    return m_objectId;
}

QString BadNewObjectParent::getNewParentId() const
{
    return m_newParentId;
}
