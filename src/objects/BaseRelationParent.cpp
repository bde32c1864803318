/*
 * Keeps a weak link to a RelationsStorage and hands it out as a strong pointer, null once the
 * storage is gone.
 */
#include "BaseRelationParent.h"

#include "PointerIsNull.h"
#include "RelationsStorage.h"

BaseRelationParent::BaseRelationParent() = default;

BaseRelationParent::BaseRelationParent(const BaseRelationParent &n_other) = default;

BaseRelationParent::BaseRelationParent(QSharedPointer<RelationsStorage> n_parent)
    : m_parent(n_parent.toWeakRef())
{
}

BaseRelationParent::~BaseRelationParent() = default;

void BaseRelationParent::setParent(QSharedPointer<RelationsStorage> n_parent)
{
    // The check comes before the assignment. The constructor and setWeakParent do accept a null
    // pointer, and removeParent is the way to clear the link on purpose.
    if (n_parent.isNull()) {
        throw PointerIsNull(QStringLiteral("BaseRelationParent"),
            QStringLiteral("setParent(RelationsStoragePtr n_parent)"));
    }
    m_parent = n_parent.toWeakRef();
}

void BaseRelationParent::removeParent()
{
    m_parent.clear();
}

void BaseRelationParent::setWeakParent(QWeakPointer<RelationsStorage> n_parent)
{
    m_parent = n_parent;
}

QSharedPointer<RelationsStorage> BaseRelationParent::getParent()
{
    return m_parent.toStrongRef();
}

bool BaseRelationParent::hasParent() const
{
    return !m_parent.toStrongRef().isNull();
}
