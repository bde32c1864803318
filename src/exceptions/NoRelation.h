/*
 * Declares the missing relation error; the object itself is not identified in it.
 */
#ifndef NORELATION_H
#define NORELATION_H

#include "ExceptionSelko.h"

class NoRelation : public ExceptionSelko
{
public:
    NoRelation(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoRelation *clone() const override;
};

#endif // NORELATION_H
