/*
 * Declares an exception that holds two ids, the object's and that of the parent it was to get.
 */
#ifndef BADNEWOBJECTPARENT_H
#define BADNEWOBJECTPARENT_H

#include "ExceptionSelko.h"

class BadNewObjectParent : public ExceptionSelko
{
public:
    // Four strings stand in a row, so the compiler can't notice a wrong order: object, new parent,
    // class, method.
    BadNewObjectParent(const QString &n_objectId, const QString &n_newParentId,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadNewObjectParent *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getObjectId() const;
    QString getNewParentId() const;

private:
    QString m_objectId;
    QString m_newParentId;
};

#endif // BADNEWOBJECTPARENT_H
