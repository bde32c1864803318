/*
 * Hands a rule's identifying texts on to BaseSelkoObj, leaves copying to the defaulted member-wise
 * constructor, and reports OBJECT_RULE as the kind of object it is.
 */
#include "RuleVertex.h"

RuleVertex::RuleVertex() = default;

RuleVertex::RuleVertex(const QString &n_id)
    : BaseSelkoObj(n_id)
{
}

RuleVertex::RuleVertex(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : BaseSelkoObj(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

RuleVertex::RuleVertex(const RuleVertex &n_other) = default;

RuleVertex::~RuleVertex() = default;

SelkoObjectType RuleVertex::getSelkoObjectType() const
{
    return OBJECT_RULE;
}
