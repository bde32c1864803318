/*
 * Declares the ownership error with its two ids.
 */
#ifndef NOTOBJECTOWNER_H
#define NOTOBJECTOWNER_H

#include "ExceptionSelko.h"

class NotObjectOwner : public ExceptionSelko
{
public:
    // The object id comes first and the id of the class that is not its owner second; both are
    // strings, so order is not checked.
    NotObjectOwner(const QString &n_objectId, const QString &n_wrongOwnerId,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NotObjectOwner *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getObjectId() const;
    QString getWrongOwnerId() const;

private:
    QString m_objectId;
    QString m_wrongOwnerId;
};

#endif // NOTOBJECTOWNER_H
