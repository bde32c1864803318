/*
 * Builds the error for a lookup that found nothing, keeping the id that was sought so that it
 * appears in the text and can be read by a handler.
 */
#include "NoElementExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 511;
const char DEFAULT_DESCRIPTION[] = "Seeking an element not found";
}

NoElementExceptionSelko::NoElementExceptionSelko(const QString &n_desiredId,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_desiredId(n_desiredId)
{
}

void NoElementExceptionSelko::raise() const
{
    throw *this;
}

NoElementExceptionSelko *NoElementExceptionSelko::clone() const
{
    // A heap copy that includes the id; whoever receives the pointer has to delete it.
    return new NoElementExceptionSelko(*this);
}

QString NoElementExceptionSelko::toString(bool n_addEndLine) const
{
    // Base text first, without its line end, so the id stays on the same line.
    QString text = ExceptionSelko::toString(false);
    text += line("Desired Id : ", m_desiredId);
    text += endLineIf(n_addEndLine);
    return text;
}

QString NoElementExceptionSelko::getDesiredId() const
{
    return m_desiredId;
}
