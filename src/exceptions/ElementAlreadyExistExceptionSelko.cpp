/*
 * Reports an element id that is already taken, adding it as one line to the common exception text.
 */
#include "ElementAlreadyExistExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 510;
const char DEFAULT_DESCRIPTION[] = "Element already exist";
}

ElementAlreadyExistExceptionSelko::ElementAlreadyExistExceptionSelko(const QString &n_elementId,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_elementId(n_elementId)
{
}

void ElementAlreadyExistExceptionSelko::raise() const
{
    throw *this;
}

ElementAlreadyExistExceptionSelko *ElementAlreadyExistExceptionSelko::clone() const
{
    return new ElementAlreadyExistExceptionSelko(*this);
}

QString ElementAlreadyExistExceptionSelko::toString(bool n_addEndLine) const
{
    // The base text comes first and includes the blocks of any parent exceptions, so the id line
    // belongs to this exception's block, the last one.
    QString text = ExceptionSelko::toString(false);
    text += line("Added Element Id: ", m_elementId);
    text += endLineIf(n_addEndLine);
    return text;
}

QString ElementAlreadyExistExceptionSelko::getElementId() const
{
    return m_elementId;
}
