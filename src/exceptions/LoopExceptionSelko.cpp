/*
 * Builds the error for a loop that ran past its limit, keeping the count reached and the limit for
 * the text and for handlers.
 */
#include "LoopExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 505;
const char DEFAULT_DESCRIPTION[] = "Number of iterations is exceeded";
}

// The two counts are stored as given and not compared; deciding that the limit is exceeded is up
// to the caller.
LoopExceptionSelko::LoopExceptionSelko(qint64 n_currentIteartionCount, qint64 n_limitIteartionCount,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_currentIteartionCount(n_currentIteartionCount)
    , m_limitIteartionCount(n_limitIteartionCount)
{
}

void LoopExceptionSelko::raise() const
{
    throw *this;
}

LoopExceptionSelko *LoopExceptionSelko::clone() const
{
    return new LoopExceptionSelko(*this);
}

QString LoopExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // Counts 1001 and 1000 add "Current Iteartion Count: 1001; Limit Iteration Count: 1000; " to
    // the base text, the line end coming last if asked for.
    text += QLatin1String("Current Iteartion Count: ") + QString::number(m_currentIteartionCount)
        + QLatin1String("; ");
    text += QLatin1String("Limit Iteration Count: ") + QString::number(m_limitIteartionCount)
        + QLatin1String("; ");
    text += endLineIf(n_addEndLine);
    return text;
}

qint64 LoopExceptionSelko::getCurrentIteartionCount() const
{
    return m_currentIteartionCount;
}

qint64 LoopExceptionSelko::getLimitIteartionCount() const
{
    return m_limitIteartionCount;
}
