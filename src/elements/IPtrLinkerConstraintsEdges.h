#ifndef IPTRLINKERCONSTRAINTSEDGES_H
#define IPTRLINKERCONSTRAINTSEDGES_H

#include <QList>
#include <QSharedPointer>
#include <QWeakPointer>

// Weak links of a parameter to the constraints that test it. The class tree's edge
// operations write the list directly.
template <class T> class IPtrLinkerConstraintsEdges
{
public:
    IPtrLinkerConstraintsEdges() = default;
    explicit IPtrLinkerConstraintsEdges(const QList<QSharedPointer<T>> &n_constraints)
    {
        for (const QSharedPointer<T> &constraint : n_constraints) {
            m_constraintsEdges.append(constraint.toWeakRef());
        }
    }
    virtual ~IPtrLinkerConstraintsEdges() = default;

    QList<QWeakPointer<T>> m_constraintsEdges;
};

#endif // IPTRLINKERCONSTRAINTSEDGES_H
