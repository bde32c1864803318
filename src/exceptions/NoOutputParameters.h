/*
 * Declares the missing output error, a type separate from NoInputParameters, so catching one does
 * not catch the other.
 */
#ifndef NOOUTPUTPARAMETERS_H
#define NOOUTPUTPARAMETERS_H

#include "ExceptionSelko.h"

class NoOutputParameters : public ExceptionSelko
{
public:
    NoOutputParameters(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoOutputParameters *clone() const override;
};

#endif // NOOUTPUTPARAMETERS_H
