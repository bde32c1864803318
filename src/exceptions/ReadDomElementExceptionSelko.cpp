/*
 * Builds, throws, copies and prints the exception for a failed read from a QDomElement, joining
 * the base error data with the element ID kept by IElementId.
 */
#include "ReadDomElementExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 535;
const char DEFAULT_DESCRIPTION[] = "Failed to create an element from QDomElement";
}

ReadDomElementExceptionSelko::ReadDomElementExceptionSelko(const QString &n_elementId,
    SelkoObjectType n_elementType, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , IElementId(n_elementId, n_elementType)
{
}

void ReadDomElementExceptionSelko::raise() const
{
    // Throwing from this override keeps the full type, so a handler can catch this class itself.
    throw *this;
}

ReadDomElementExceptionSelko *ReadDomElementExceptionSelko::clone() const
{
    return new ReadDomElementExceptionSelko(*this);
}

QString ReadDomElementExceptionSelko::toString(bool n_addEndLine) const
{
    // The base text is asked for without a line end, since the ID still follows.
    QString text = ExceptionSelko::toString(false);
    text += line("Element ID: ", getElementId());
    text += endLineIf(n_addEndLine);
    return text;
}
