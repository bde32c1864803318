/*
 * Declares the error for unset required parameters; it does not say which ones, so the text gives
 * only the place.
 */
#ifndef NOREQUIREDPARAMETERSEXCEPTIONSELKO_H
#define NOREQUIREDPARAMETERSEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class NoRequiredParametersExceptionSelko : public ExceptionSelko
{
public:
    NoRequiredParametersExceptionSelko(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoRequiredParametersExceptionSelko *clone() const override;
};

#endif // NOREQUIREDPARAMETERSEXCEPTIONSELKO_H
