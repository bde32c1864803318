/*
 * Reports that an object could not be turned into a DOM element. The id and the object type go to
 * the IElementId base, and the text shows the id but not the type.
 */
#include "CreateDomElementExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 530;
const char DEFAULT_DESCRIPTION[] = "Can't create QDomElement from object";
}

CreateDomElementExceptionSelko::CreateDomElementExceptionSelko(const QString &n_elementId,
    SelkoObjectType n_elementType, const QString &n_details, const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , IElementId(n_elementId, n_elementType)
    , m_details(n_details)
{
}

void CreateDomElementExceptionSelko::raise() const
{
    throw *this;
}

CreateDomElementExceptionSelko *CreateDomElementExceptionSelko::clone() const
{
    return new CreateDomElementExceptionSelko(*this);
}

QString CreateDomElementExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // Reads the id back through IElementId, as this class has no copy of its own.
    text += line("Element ID: ", getElementId());
    text += endLineIf(n_addEndLine);
    return text;
}
