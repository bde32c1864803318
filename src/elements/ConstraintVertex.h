/*
 * Declares the root of the constraint classes, which adds no data of its own to the base object.
 */
#ifndef CONSTRAINTVERTEX_H
#define CONSTRAINTVERTEX_H

#include "BaseSelkoObj.h"

// Identity of a constraint.
class ConstraintVertex : public BaseSelkoObj
{
public:
    ConstraintVertex();
    explicit ConstraintVertex(const QString &n_id);
    ConstraintVertex(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID);
    ConstraintVertex(const ConstraintVertex &n_other);
    ~ConstraintVertex() override;

    SelkoObjectType getSelkoObjectType() const override;

    // Not virtual: through a ConstraintVertex reference this comparison runs whatever the derived
    // type is.
    bool operator==(const ConstraintVertex &n_other) const;
    bool operator!=(const ConstraintVertex &n_other) const;
};

#endif // CONSTRAINTVERTEX_H
