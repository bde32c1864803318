#ifndef IPTRLINKERRELATION_H
#define IPTRLINKERRELATION_H

#include "PointerIsNull.h"

#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

// Weak link from a rule or a constraint to its relation; the edge operations of the class
// assign and clear m_relation directly.
template <class T> class IPtrLinkerRelation
{
public:
    virtual ~IPtrLinkerRelation() = default;

    QString getRelationName() const
    {
        const QSharedPointer<T> relation = m_relation.toStrongRef();
        if (relation.isNull()) {
            throw PointerIsNull(QStringLiteral("IPtrLinkerRelation"),
                QStringLiteral("getRelationName()"), QSharedPointer<ExceptionSelko>());
        }
        return relation->getId();
    }

    QWeakPointer<T> m_relation;
};

#endif // IPTRLINKERRELATION_H
