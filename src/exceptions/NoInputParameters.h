/*
 * Declares the missing input error; it names no object, only the class and method passed in.
 */
#ifndef NOINPUTPARAMETERS_H
#define NOINPUTPARAMETERS_H

#include "ExceptionSelko.h"

class NoInputParameters : public ExceptionSelko
{
public:
    NoInputParameters(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoInputParameters *clone() const override;
};

#endif // NOINPUTPARAMETERS_H
