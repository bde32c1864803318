#ifndef IRULEDATA_H
#define IRULEDATA_H

#include <QHash>
#include <QSharedPointer>
#include <QString>

class RuleModel;

// Rules of a class (or of an algorithm bound to one), keyed by id.
class IRuleData
{
public:
    typedef QSharedPointer<RuleModel> RuleSharedPtr;

    IRuleData();
    IRuleData(const IRuleData &n_other);
    virtual ~IRuleData();

    virtual RuleSharedPtr getRule(const QString &n_name) const;
    virtual QHash<QString, RuleSharedPtr> getRulesHash() const;
    virtual int getRulesCount() const;
    virtual bool rulesContains(const QString &n_name) const;

    RuleSharedPtr getRulePtr(const QString &n_name) const;
    RuleSharedPtr getRuleSharedPtr(const QString &n_name) const;

    void addRulePtr(RuleSharedPtr n_rule);
    void addRule(const RuleModel &n_rule);
    void deleteRule(const QString &n_name);

    void resetRules();
    void copyRules(const IRuleData &n_other);

protected:
    // Open to derived classes: an algorithm shares it with the class it is bound to.
    QHash<QString, RuleSharedPtr> m_rules;
};

#endif // IRULEDATA_H
