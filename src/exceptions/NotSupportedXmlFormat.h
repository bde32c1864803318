/*
 * Declares the format error; details of the cause can travel only in the optional parent error.
 */
#ifndef NOTSUPPORTEDXMLFORMAT_H
#define NOTSUPPORTEDXMLFORMAT_H

#include "ExceptionSelko.h"

class NotSupportedXmlFormat : public ExceptionSelko
{
public:
    NotSupportedXmlFormat(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NotSupportedXmlFormat *clone() const override;
};

#endif // NOTSUPPORTEDXMLFORMAT_H
