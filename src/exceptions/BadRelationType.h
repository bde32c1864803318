/*
 * Declares an exception with no fields of its own, told from its siblings by its class and its
 * code.
 */
#ifndef BADRELATIONTYPE_H
#define BADRELATIONTYPE_H

#include "ExceptionSelko.h"

class BadRelationType : public ExceptionSelko
{
public:
    BadRelationType(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadRelationType *clone() const override;
};

#endif // BADRELATIONTYPE_H
