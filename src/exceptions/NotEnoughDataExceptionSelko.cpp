/*
 * Builds the error for an operation that has too few elements, keeping the number needed and the
 * number present. The counts are stored as given; the comparison that leads to the error is the
 * caller's.
 */
#include "NotEnoughDataExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 512;
const char DEFAULT_DESCRIPTION[] = "Not enough elements to perform the operation";
}

NotEnoughDataExceptionSelko::NotEnoughDataExceptionSelko(qint64 n_desiredElementsCounts,
    qint64 n_currentElementsCounts, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_desiredElementsCounts(n_desiredElementsCounts)
    , m_currentElementsCounts(n_currentElementsCounts)
{
}

void NotEnoughDataExceptionSelko::raise() const
{
    throw *this;
}

NotEnoughDataExceptionSelko *NotEnoughDataExceptionSelko::clone() const
{
    return new NotEnoughDataExceptionSelko(*this);
}

QString NotEnoughDataExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // The counts are turned into decimal text before they go to line(). With 3 wanted and 2
    // present, the desired entry shows 3 and the current entry 2, both ahead of the optional line
    // end.
    text += line("Desired Elements Counts: ", QString::number(m_desiredElementsCounts));
    text += line("Current Elements Counts: ", QString::number(m_currentElementsCounts));
    text += endLineIf(n_addEndLine);
    return text;
}

qint64 NotEnoughDataExceptionSelko::getDesiredElementsCounts() const
{
    return m_desiredElementsCounts;
}

qint64 NotEnoughDataExceptionSelko::getCurrentElementsCounts() const
{
    return m_currentElementsCounts;
}
