/*
 * Declares the error for unset known parameters.
 */
#ifndef NOKNOWNPARAMETERSEXCEPTIONSELKO_H
#define NOKNOWNPARAMETERSEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class NoKnownParametersExceptionSelko : public ExceptionSelko
{
public:
    // The parent error is optional; leaving it out passes an empty pointer.
    NoKnownParametersExceptionSelko(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoKnownParametersExceptionSelko *clone() const override;
};

#endif // NOKNOWNPARAMETERSEXCEPTIONSELKO_H
