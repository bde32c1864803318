/*
 * An exception type with no fields of its own: its constructor takes only the class, the method
 * and an optional parent exception.
 */
#ifndef POINTERISNULL_H
#define POINTERISNULL_H

#include "ExceptionSelko.h"

class PointerIsNull : public ExceptionSelko
{
public:
    PointerIsNull(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    PointerIsNull *clone() const override;
};

#endif // POINTERISNULL_H
