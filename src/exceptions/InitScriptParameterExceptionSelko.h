#ifndef INITSCRIPTPARAMETEREXCEPTIONSELKO_H
#define INITSCRIPTPARAMETEREXCEPTIONSELKO_H

#include "BadValueExceptionSelko.h"
#include "IElementId.h"

// An input value that cannot be handed to the script engine. The parameter id is reached
// through getParameterId only, so IElementId stays a private base.
class InitScriptParameterExceptionSelko : public BadValueExceptionSelko, private IElementId
{
public:
    InitScriptParameterExceptionSelko(QString n_relationId, const QString &n_parameterId,
        const QVariant &n_value, const QString &n_description, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    InitScriptParameterExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getRelationId() const;
    QString getParameterId() const;

private:
    QString m_relationId;
};

#endif // INITSCRIPTPARAMETEREXCEPTIONSELKO_H
