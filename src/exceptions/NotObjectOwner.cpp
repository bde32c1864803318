/*
 * Builds the error for a class acting on an object it does not own, keeping the ids of the object
 * and of the class that tried.
 */
#include "NotObjectOwner.h"

namespace {
const int EXCEPTION_ID = 513;
const char DEFAULT_DESCRIPTION[] = "Current class can't do any action with this object, because "
                                   "class isn't owner of this object";
}

NotObjectOwner::NotObjectOwner(const QString &n_objectId, const QString &n_wrongOwnerId,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_objectId(n_objectId)
    , m_wrongOwnerId(n_wrongOwnerId)
{
}

void NotObjectOwner::raise() const
{
    throw *this;
}

NotObjectOwner *NotObjectOwner::clone() const
{
    return new NotObjectOwner(*this);
}

QString NotObjectOwner::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    text += line("Current object Id: ", m_objectId);
    // The would-be owner is labelled as the current class, matching the description; the text does
    // not name the real owner, which is not known here.
    text += line("Current class Id: ", m_wrongOwnerId);
    text += endLineIf(n_addEndLine);
    return text;
}

QString NotObjectOwner::getObjectId() const
{
    return m_objectId;
}

QString NotObjectOwner::getWrongOwnerId() const
{
    return m_wrongOwnerId;
}
