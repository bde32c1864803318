/*
 * Gives constraints their object type and an equality that rests wholly on the base object.
 */
#include "ConstraintVertex.h"

ConstraintVertex::ConstraintVertex() = default;

ConstraintVertex::ConstraintVertex(const QString &n_id)
    : BaseSelkoObj(n_id)
{
}

ConstraintVertex::ConstraintVertex(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : BaseSelkoObj(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

ConstraintVertex::ConstraintVertex(const ConstraintVertex &n_other) = default;

ConstraintVertex::~ConstraintVertex() = default;

SelkoObjectType ConstraintVertex::getSelkoObjectType() const
{
    return OBJECT_CONSTRAINT;
}

// Inputs, relation and FLAG belong to derived classes and play no part, so two constraints with
// different links can still compare equal.
bool ConstraintVertex::operator==(const ConstraintVertex &n_other) const
{
    return BaseSelkoObj::operator==(n_other);
}

bool ConstraintVertex::operator!=(const ConstraintVertex &n_other) const
{
    return !(*this == n_other);
}
