/*
 * Reports a value refused for a script parameter, joining the bad-value error with the ids of the
 * relation and the parameter. The parameter id lives in the IElementId base and the relation id in
 * a member, and toString() puts both after the bad-value text.
 */
#include "InitScriptParameterExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 504;
}

InitScriptParameterExceptionSelko::InitScriptParameterExceptionSelko(QString n_relationId,
    const QString &n_parameterId, const QVariant &n_value, const QString &n_description,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : BadValueExceptionSelko(
        EXCEPTION_ID, n_value, n_description, n_className, n_methodName, n_parentException)
    , IElementId(n_parameterId, OBJECT_PARAMETER)
    , m_relationId(n_relationId)
{
}

void InitScriptParameterExceptionSelko::raise() const
{
    throw *this;
}

InitScriptParameterExceptionSelko *InitScriptParameterExceptionSelko::clone() const
{
    // The copy takes in both bases and the member, so the clone keeps both ids.
    return new InitScriptParameterExceptionSelko(*this);
}

QString InitScriptParameterExceptionSelko::toString(bool n_addEndLine) const
{
    // The line end is held back here and added after the ids.
    QString text = BadValueExceptionSelko::toString(false);
    text += line("Relation Id: ", m_relationId);
    text += line("Parameter Id: ", getElementId());
    text += endLineIf(n_addEndLine);
    return text;
}

QString InitScriptParameterExceptionSelko::getRelationId() const
{
    return m_relationId;
}

QString InitScriptParameterExceptionSelko::getParameterId() const
{
    return getElementId();
}
