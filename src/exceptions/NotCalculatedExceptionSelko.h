/*
 * Declares the error for calculations not yet made; with no added fields, the type and code carry
 * the meaning.
 */
#ifndef NOTCALCULATEDEXCEPTIONSELKO_H
#define NOTCALCULATEDEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class NotCalculatedExceptionSelko : public ExceptionSelko
{
public:
    NotCalculatedExceptionSelko(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NotCalculatedExceptionSelko *clone() const override;
};

#endif // NOTCALCULATEDEXCEPTIONSELKO_H
