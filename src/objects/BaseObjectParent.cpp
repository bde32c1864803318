/*
 * Holds a non-owning link to a SelkoClass and turns it into a strong pointer on request, which is
 * null once the owner is gone.
 */
#include "BaseObjectParent.h"

#include "SelkoClass.h"

BaseObjectParent::BaseObjectParent() = default;

BaseObjectParent::BaseObjectParent(const BaseObjectParent &n_other) = default;

BaseObjectParent::BaseObjectParent(QSharedPointer<SelkoClass> n_parent)
    : m_parent(n_parent.toWeakRef())
{
}

BaseObjectParent::~BaseObjectParent() = default;

void BaseObjectParent::setParent(QSharedPointer<SelkoClass> n_parent)
{
    m_parent = n_parent.toWeakRef();
}

void BaseObjectParent::removeParent()
{
    m_parent.clear();
}

void BaseObjectParent::setWeakParent(QWeakPointer<SelkoClass> n_parent)
{
    m_parent = n_parent;
}

QSharedPointer<SelkoClass> BaseObjectParent::getParent()
{
    return m_parent.toStrongRef();
}

bool BaseObjectParent::hasParent() const
{
    // The link is promoted rather than tested for having been set, so an owner already destroyed
    // counts as no parent.
    return !m_parent.toStrongRef().isNull();
}
