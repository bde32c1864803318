/*
 * Builds the error for a tag that serialization needs and did not find, keeping the tag for the
 * text and for handlers.
 */
#include "NoRequiredTag.h"

namespace {
const int EXCEPTION_ID = 538;
const char DEFAULT_DESCRIPTION[] = "Required tag for serialization didn't found";
}

NoRequiredTag::NoRequiredTag(const QString &n_requiredTag, const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_requiredTag(n_requiredTag)
{
}

void NoRequiredTag::raise() const
{
    throw *this;
}

NoRequiredTag *NoRequiredTag::clone() const
{
    return new NoRequiredTag(*this);
}

QString NoRequiredTag::toString(bool n_addEndLine) const
{
    // The tag is added between the base text and the optional line end, so one error stays on one
    // line.
    QString text = ExceptionSelko::toString(false);
    text += line("Required tag: ", m_requiredTag);
    text += endLineIf(n_addEndLine);
    return text;
}

QString NoRequiredTag::getRequiredTag() const
{
    return m_requiredTag;
}
