#ifndef BADVALUEFROMRULE_H
#define BADVALUEFROMRULE_H

#include "BadValueExceptionSelko.h"

// A calculated rule left one of its output parameters without a valid value.
class BadValueFromRule : public BadValueExceptionSelko
{
public:
    BadValueFromRule(const QString &n_ruleId, const QString &n_parameterId, const QVariant &n_value,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadValueFromRule *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getRuleId() const;
    QString getParameterId() const;

private:
    QString m_ruleId;
    QString m_parameterId;
};

#endif // BADVALUEFROMRULE_H
