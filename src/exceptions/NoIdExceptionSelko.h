/*
 * Declares the missing id error, whose text comes wholly from the base because toString() is not
 * overridden.
 */
#ifndef NOIDEXCEPTIONSELKO_H
#define NOIDEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class NoIdExceptionSelko : public ExceptionSelko
{
public:
    NoIdExceptionSelko(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoIdExceptionSelko *clone() const override;
};

#endif // NOIDEXCEPTIONSELKO_H
