/*
 * Reports that two objects cannot be connected because of their types: both types are stored as
 * given and turned into text only when toString() is called.
 */
#include "TypesMismatchExceptionSelko.h"

#include "BaseSelkoObj.h"

namespace {
const int EXCEPTION_ID = 528;
const char DEFAULT_DESCRIPTION[]
    = "Objects types are not suitable for creating connections between objects";
}

// The first two arguments have the same type, so swapping them compiles and just changes which
// object is reported as first.
TypesMismatchExceptionSelko::TypesMismatchExceptionSelko(SelkoObjectType n_firstObject,
    SelkoObjectType n_secondObject, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_firstObject(n_firstObject)
    , m_secondObject(n_secondObject)
{
}

void TypesMismatchExceptionSelko::raise() const
{
    throw *this;
}

TypesMismatchExceptionSelko *TypesMismatchExceptionSelko::clone() const
{
    return new TypesMismatchExceptionSelko(*this);
}

QString TypesMismatchExceptionSelko::toString(bool n_addEndLine) const
{
    // Base text first, without a line end; the two type lines follow, and the caller's choice of
    // line end is applied once, at the close.
    QString text = ExceptionSelko::toString(false);
    text
        += line("Type First Object: ", BaseSelkoObj::convertSelkoObjectTypeToString(m_firstObject));
    text += line(
        "Type Second Object: ", BaseSelkoObj::convertSelkoObjectTypeToString(m_secondObject));
    text += endLineIf(n_addEndLine);
    return text;
}

SelkoObjectType TypesMismatchExceptionSelko::getFirstObject() const
{
    return m_firstObject;
}

SelkoObjectType TypesMismatchExceptionSelko::getSecondObject() const
{
    return m_secondObject;
}
