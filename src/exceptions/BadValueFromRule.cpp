/*
 * Extends the bad value exception with the ids of a rule and a parameter. The value goes to the
 * base class and stays readable through getValue().
 */
#include "BadValueFromRule.h"

namespace {
const int EXCEPTION_ID = 518;
const char DEFAULT_DESCRIPTION[] = "Unable to compute the value of parameter";
}

BadValueFromRule::BadValueFromRule(const QString &n_ruleId, const QString &n_parameterId,
    const QVariant &n_value, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : BadValueExceptionSelko(EXCEPTION_ID, n_value, QString::fromLatin1(DEFAULT_DESCRIPTION),
        n_className, n_methodName, n_parentException)
    , m_ruleId(n_ruleId)
    , m_parameterId(n_parameterId)
{
}

void BadValueFromRule::raise() const
{
    throw *this;
}

BadValueFromRule *BadValueFromRule::clone() const
{
    return new BadValueFromRule(*this);
}

// The value is left out of the text: the ids tell the user where to look.
QString BadValueFromRule::toString(bool n_addEndLine) const
{
    // Calls the root class on purpose, past the direct base, whose toString() would add the value
    // lines. Data that BadValueExceptionSelko starts to render later will therefore not show up
    // here by itself.
    QString text = ExceptionSelko::toString(false);
    text += line("Rule Id: ", m_ruleId);
    text += line("Parameter Id: ", m_parameterId);
    text += endLineIf(n_addEndLine);
    return text;
}

QString BadValueFromRule::getRuleId() const
{
    return m_ruleId;
}

QString BadValueFromRule::getParameterId() const
{
    return m_parameterId;
}
