/*
 * Keeps rules in a hash under their ids and shares them out by pointer. Despite the parameter name
 * n_name, lookups, checks and deletions match the id that addRulePtr took from getId. Unknown ids
 * in lookups and deletions and repeated ids in additions raise exceptions, and copying fills the
 * receiver with new RuleModel objects instead of sharing the source's.
 */
#include "IRuleData.h"

#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "RuleModel.h"

namespace {
const QString CLASS_NAME = QStringLiteral("IRuleData");
}

IRuleData::IRuleData() = default;

IRuleData::IRuleData(const IRuleData &n_other)
{
    copyRules(n_other);
}

IRuleData::~IRuleData() = default;

IRuleData::RuleSharedPtr IRuleData::getRule(const QString &n_name) const
{
    return getRuleSharedPtr(n_name);
}

QHash<QString, IRuleData::RuleSharedPtr> IRuleData::getRulesHash() const
{
    return m_rules;
}

int IRuleData::getRulesCount() const
{
    return m_rules.size();
}

bool IRuleData::rulesContains(const QString &n_name) const
{
    return m_rules.contains(n_name);
}

IRuleData::RuleSharedPtr IRuleData::getRulePtr(const QString &n_name) const
{
    const auto it = m_rules.constFind(n_name);
    if (it == m_rules.constEnd())
        throw NoElementExceptionSelko(
            n_name, CLASS_NAME, QStringLiteral("getRulePtr(const QString &n_name)"));
    return it.value();
}

IRuleData::RuleSharedPtr IRuleData::getRuleSharedPtr(const QString &n_name) const
{
    const auto it = m_rules.constFind(n_name);
    if (it == m_rules.constEnd())
        throw NoElementExceptionSelko(
            n_name, CLASS_NAME, QStringLiteral("getRuleSharedPtr(const QString &n_name)"));
    return it.value();
}

void IRuleData::addRulePtr(RuleSharedPtr n_rule)
{
    // Read once as the key; the entry is not moved if the rule's id changes later.
    const QString id = n_rule->getId();
    if (m_rules.contains(id))
        throw ElementAlreadyExistExceptionSelko(
            id, CLASS_NAME, QStringLiteral("addRulePtr(IRuleData::RuleSharedPtr n_rule)"));
    m_rules.insert(id, n_rule);
}

void IRuleData::addRule(const RuleModel &n_rule)
{
    addRulePtr(RuleSharedPtr::create(n_rule));
}

void IRuleData::deleteRule(const QString &n_name)
{
    getRuleSharedPtr(n_name);
    // Just this container's reference goes; a rule still held elsewhere lives on.
    m_rules.remove(n_name);
}

void IRuleData::resetRules()
{
    // qAsConst keeps the loop from detaching the hash, which would copy it whenever a hash from
    // getRulesHash is still around.
    for (const RuleSharedPtr &rule : qAsConst(m_rules))
        rule->reset();
}

void IRuleData::copyRules(const IRuleData &n_other)
{
    for (const RuleSharedPtr &rule : qAsConst(n_other.m_rules))
        addRule(*rule);
}
