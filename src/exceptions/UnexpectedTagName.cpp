/*
 * Reports an XML tag other than the one expected, keeping both names for the getters and for the
 * printed text.
 */
#include "UnexpectedTagName.h"

namespace {
const int EXCEPTION_ID = 536;
const char DEFAULT_DESCRIPTION[] = "Unexpected tag while reading xml";
}

// Four strings in a row: a wrong order still compiles, so keep the expected tag before the one
// found.
UnexpectedTagName::UnexpectedTagName(const QString &n_expectedTag, const QString &n_problemTag,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_expectedTag(n_expectedTag)
    , m_problemTag(n_problemTag)
{
}

void UnexpectedTagName::raise() const
{
    throw *this;
}

UnexpectedTagName *UnexpectedTagName::clone() const
{
    return new UnexpectedTagName(*this);
}

QString UnexpectedTagName::toString(bool n_addEndLine) const
{
    // The line end is held back here and left to the last step, after both tags.
    QString text = ExceptionSelko::toString(false);
    text += line("Expected tag: ", m_expectedTag);
    text += line("Problem tag: ", m_problemTag);
    text += endLineIf(n_addEndLine);
    return text;
}

QString UnexpectedTagName::getExpectedTag() const
{
    return m_expectedTag;
}

QString UnexpectedTagName::getProblemTag() const
{
    return m_problemTag;
}
