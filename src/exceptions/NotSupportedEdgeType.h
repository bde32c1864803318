/*
 * Declares the unsupported edge error.
 */
#ifndef NOTSUPPORTEDEDGETYPE_H
#define NOTSUPPORTEDEDGETYPE_H

#include "ExceptionSelko.h"

class NotSupportedEdgeType : public ExceptionSelko
{
public:
    NotSupportedEdgeType(const QString &n_firstObjectId, const QString &n_secondObjectId,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NotSupportedEdgeType *clone() const override;
    QString toString(bool n_addEndLine) const override;

private:
    // Unlike the ids in the sibling errors, these two have no getters; handlers see them only in
    // the toString() text.
    QString m_firstObjectId;
    QString m_secondObjectId;
};

#endif // NOTSUPPORTEDEDGETYPE_H
