/*
 * Builds the error for a model whose format is not supported, with a fixed code and description.
 */
#include "NotSupportedXmlFormat.h"

namespace {
const int EXCEPTION_ID = 534;
const char DEFAULT_DESCRIPTION[] = "Bad model format";
}

NotSupportedXmlFormat::NotSupportedXmlFormat(const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
{
}

void NotSupportedXmlFormat::raise() const
{
    // Throws a copy, so this object may go out of scope while the error travels.
    throw *this;
}

NotSupportedXmlFormat *NotSupportedXmlFormat::clone() const
{
    return new NotSupportedXmlFormat(*this);
}
