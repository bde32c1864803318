#ifndef BASERELATIONPARENT_H
#define BASERELATIONPARENT_H

#include <QSharedPointer>
#include <QWeakPointer>

class RelationsStorage;

// Weak link from a relation to the relations storage that holds it.
class BaseRelationParent
{
public:
    BaseRelationParent();
    BaseRelationParent(const BaseRelationParent &n_other);
    explicit BaseRelationParent(QSharedPointer<RelationsStorage> n_parent);
    virtual ~BaseRelationParent();

    BaseRelationParent &operator=(const BaseRelationParent &n_other) = default;

    // A null storage is refused and the old link stays.
    virtual void setParent(QSharedPointer<RelationsStorage> n_parent);
    virtual void removeParent();

    void setWeakParent(QWeakPointer<RelationsStorage> n_parent);
    QSharedPointer<RelationsStorage> getParent();
    bool hasParent() const;

private:
    QWeakPointer<RelationsStorage> m_parent;
};

#endif // BASERELATIONPARENT_H
