/*
 * Carries the types and ids of a set of input parameters as an exception, and appends both lists
 * to the text built by ExceptionSelko as items ended by semicolons on one line.
 */
#include "BadInputParametersTypes.h"

namespace {
const int EXCEPTION_ID = 515;
const char DEFAULT_DESCRIPTION[] = "Bad input parameters types";
}

BadInputParametersTypes::BadInputParametersTypes(const QStringList &n_inputParametersTypes,
    const QStringList &n_inputParametersIds, const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_inputParametersTypes(n_inputParametersTypes)
    , m_inputParametersIds(n_inputParametersIds)
{
}

void BadInputParametersTypes::raise() const
{
    throw *this;
}

BadInputParametersTypes *BadInputParametersTypes::clone() const
{
    return new BadInputParametersTypes(*this);
}

QString BadInputParametersTypes::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // The lists are joined separately and their lengths are not compared: ids a and b with types X
    // and Y give "Input parameters: a,b; Input parameters types: X,Y; ". No line feed follows, so
    // the dashes of a closing separator land on this same line.
    text += QLatin1String("Input parameters: ") + m_inputParametersIds.join(QLatin1Char(','))
        + QLatin1String("; ");
    text += QLatin1String("Input parameters types: ")
        + m_inputParametersTypes.join(QLatin1Char(',')) + QLatin1String("; ");
    text += endLineIf(n_addEndLine);
    return text;
}

QStringList BadInputParametersTypes::getInputParametersTypes() const
{
    return m_inputParametersTypes;
}

QStringList BadInputParametersTypes::getInputParametersIds() const
{
    return m_inputParametersIds;
}
