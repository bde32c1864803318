/*
 * Builds the error for an object that belongs to no model or class, keeping the id of that object
 * for the text and for handlers.
 */
#include "NoParentException.h"

namespace {
const int EXCEPTION_ID = 523;
const char DEFAULT_DESCRIPTION[] = "Object not linked with any model or class";
}

NoParentException::NoParentException(const QString &n_objectWithNoParnetId,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_objectWithNoParnetId(n_objectWithNoParnetId)
{
}

void NoParentException::raise() const
{
    throw *this;
}

NoParentException *NoParentException::clone() const
{
    return new NoParentException(*this);
}

QString NoParentException::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // The label and the closing "; " are written out here: an id of p1 adds "Object Id with no
    // parent: p1; ". An empty id still leaves the label in place.
    text += QLatin1String("Object Id with no parent: ") + m_objectWithNoParnetId
        + QLatin1String("; ");
    text += endLineIf(n_addEndLine);
    return text;
}

QString NoParentException::getObjectWithNoParnetId() const
{
    return m_objectWithNoParnetId;
}
