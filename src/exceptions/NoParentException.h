/*
 * Declares the error for an unlinked object.
 */
#ifndef NOPARENTEXCEPTION_H
#define NOPARENTEXCEPTION_H

#include "ExceptionSelko.h"

class NoParentException : public ExceptionSelko
{
public:
    // The first string is the id of the object without a parent; the next two name the class and
    // method reporting the error.
    NoParentException(const QString &n_objectWithNoParnetId, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoParentException *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getObjectWithNoParnetId() const;

private:
    QString m_objectWithNoParnetId;
};

#endif // NOPARENTEXCEPTION_H
