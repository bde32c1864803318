/*
 * Declares an error that adds no fields or text of its own to the base, yet can be caught
 * separately by its type.
 */
#ifndef RELATIONNOCODE_H
#define RELATIONNOCODE_H

#include "ExceptionSelko.h"

class RelationNoCode : public ExceptionSelko
{
public:
    RelationNoCode(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    RelationNoCode *clone() const override;
};

#endif // RELATIONNOCODE_H
