#ifndef BASEOBJECTPARENT_H
#define BASEOBJECTPARENT_H

#include <QSharedPointer>
#include <QWeakPointer>

class SelkoClass;

// Weak link from an element or a class to the class that owns it; the owner is never kept
// alive by its elements.
class BaseObjectParent
{
public:
    BaseObjectParent();
    BaseObjectParent(const BaseObjectParent &n_other);
    explicit BaseObjectParent(QSharedPointer<SelkoClass> n_parent);
    virtual ~BaseObjectParent() = 0;

    BaseObjectParent &operator=(const BaseObjectParent &n_other) = default;

    // A null owner clears the link.
    virtual void setParent(QSharedPointer<SelkoClass> n_parent);
    virtual void removeParent();

    void setWeakParent(QWeakPointer<SelkoClass> n_parent);
    QSharedPointer<SelkoClass> getParent();
    bool hasParent() const;

private:
    QWeakPointer<SelkoClass> m_parent;
};

#endif // BASEOBJECTPARENT_H
