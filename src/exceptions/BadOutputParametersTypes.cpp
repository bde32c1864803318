/*
 * Carries the types and ids of a set of output parameters as an exception, and renders them after
 * the common ExceptionSelko text, ids before types.
 */
#include "BadOutputParametersTypes.h"

namespace {
const int EXCEPTION_ID = 516;
const char DEFAULT_DESCRIPTION[] = "Bad output parameters types";
}

BadOutputParametersTypes::BadOutputParametersTypes(const QStringList &n_outputParametersTypes,
    const QStringList &n_outputParametersIds, const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_outputParametersTypes(n_outputParametersTypes)
    , m_outputParametersIds(n_outputParametersIds)
{
}

void BadOutputParametersTypes::raise() const
{
    throw *this;
}

BadOutputParametersTypes *BadOutputParametersTypes::clone() const
{
    return new BadOutputParametersTypes(*this);
}

QString BadOutputParametersTypes::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // An empty list leaves its label with nothing between it and the semicolon. With one id r and
    // one type X the addition reads "Output parameters: r; Output parameters types: X; ", and as
    // it has no line feed, a requested separator continues that line.
    text += QLatin1String("Output parameters: ") + m_outputParametersIds.join(QLatin1Char(','))
        + QLatin1String("; ");
    text += QLatin1String("Output parameters types: ")
        + m_outputParametersTypes.join(QLatin1Char(',')) + QLatin1String("; ");
    text += endLineIf(n_addEndLine);
    return text;
}

QStringList BadOutputParametersTypes::getOutputParametersTypes() const
{
    return m_outputParametersTypes;
}

QStringList BadOutputParametersTypes::getOutputParametersIds() const
{
    return m_outputParametersIds;
}
