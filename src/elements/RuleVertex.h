/*
 * Declares a rule as a BaseSelkoObj without fields of its own, a base for classes that add
 * connections and the type RulePathSet points to.
 */
#ifndef RULEVERTEX_H
#define RULEVERTEX_H

#include "BaseSelkoObj.h"

// Identity of a rule.
class RuleVertex : public BaseSelkoObj
{
public:
    RuleVertex();
    explicit RuleVertex(const QString &n_id);
    RuleVertex(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID);
    RuleVertex(const RuleVertex &n_other);
    ~RuleVertex() override;

    SelkoObjectType getSelkoObjectType() const override;
};

#endif // RULEVERTEX_H
