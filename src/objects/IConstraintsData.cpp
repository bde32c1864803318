/*
 * Keeps constraints in a hash under their ids and gives out shared pointers to them. Both add
 * methods end in addConstraintPtr, which refuses an id already present, and lookups of an unknown
 * id throw instead of returning null. Copying makes a new ConstraintModel from each source
 * constraint, while the getters hand out pointers to the stored objects themselves.
 */
#include "IConstraintsData.h"

#include "ConstraintModel.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"

namespace {
const QString CLASS_NAME = QStringLiteral("IConstraintsData");
}

IConstraintsData::IConstraintsData() = default;

IConstraintsData::IConstraintsData(const IConstraintsData &n_other)
{
    copyConstraints(n_other);
}

IConstraintsData::~IConstraintsData() = default;

IConstraintsData::ConstraintSharedPtr IConstraintsData::getConstraint(const QString &n_id) const
{
    return getConstraintSharedPtr(n_id);
}

QHash<QString, IConstraintsData::ConstraintSharedPtr> IConstraintsData::getConstraintsHash() const
{
    // The hash is returned by value: adding to it or removing from it leaves the container alone,
    // but its pointers still lead to the stored constraints.
    return m_constraints;
}

int IConstraintsData::getConstraintsCount() const
{
    return m_constraints.size();
}

bool IConstraintsData::constraintsContains(const QString &n_id) const
{
    return m_constraints.contains(n_id);
}

IConstraintsData::ConstraintSharedPtr IConstraintsData::getConstraintPtr(const QString &n_id) const
{
    const auto it = m_constraints.constFind(n_id);
    if (it == m_constraints.constEnd())
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getConstraintPtr(const QString &n_id)"));
    return it.value();
}

IConstraintsData::ConstraintSharedPtr IConstraintsData::getConstraintSharedPtr(
    const QString &n_id) const
{
    const auto it = m_constraints.constFind(n_id);
    if (it == m_constraints.constEnd())
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getConstraintSharedPtr(const QString &n_id)"));
    return it.value();
}

void IConstraintsData::addConstraintPtr(ConstraintSharedPtr n_constraint)
{
    const QString id = n_constraint->getId();
    if (m_constraints.contains(id))
        throw ElementAlreadyExistExceptionSelko(id, CLASS_NAME,
            QStringLiteral("addConstraintPtr(IConstraintsData::ConstraintSharedPtr n_constraint)"));
    m_constraints.insert(id, n_constraint);
}

void IConstraintsData::addConstraint(const ConstraintModel &n_constraint)
{
    addConstraintPtr(ConstraintSharedPtr::create(n_constraint));
}

void IConstraintsData::deleteConstraint(const QString &n_id)
{
    // Called for its throw on an unknown id; remove alone would pass over it silently.
    getConstraintSharedPtr(n_id);
    m_constraints.remove(n_id);
}

void IConstraintsData::resetConstraints()
{
    for (const ConstraintSharedPtr &constraint : qAsConst(m_constraints))
        constraint->reset();
}

void IConstraintsData::copyConstraints(const IConstraintsData &n_other)
{
    // An id the receiver already holds throws and ends the loop, and the constraints added before
    // it stay. QHash has no defined order, so which ones those are is not fixed.
    for (const ConstraintSharedPtr &constraint : qAsConst(n_other.m_constraints))
        addConstraint(*constraint);
}
