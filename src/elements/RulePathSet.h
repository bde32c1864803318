#ifndef RULEPATHSET_H
#define RULEPATHSET_H

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QWeakPointer>

class RuleVertex;

// The rules on which the derivation of a vertex rests, one entry per rule object.
// Members are held weakly: rules of a cycle sit in each other's sets, and strong
// references would keep a whole model alive after its classes are gone. Members are
// compared by object identity; a member whose rule was destroyed still counts in size().
class RulePathSet
{
public:
    using RuleSharedPtr = QSharedPointer<RuleVertex>;

    class const_iterator
    {
    public:
        explicit const_iterator(
            QHash<const RuleVertex *, QWeakPointer<RuleVertex>>::const_iterator n_it)
            : m_it(n_it)
        {
        }
        RuleSharedPtr operator*() const { return m_it.value().toStrongRef(); }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator &n_other) const { return m_it == n_other.m_it; }
        bool operator!=(const const_iterator &n_other) const { return m_it != n_other.m_it; }

    private:
        QHash<const RuleVertex *, QWeakPointer<RuleVertex>>::const_iterator m_it;
    };

    int size() const { return m_rules.size(); }
    int count() const { return m_rules.size(); }
    bool isEmpty() const { return m_rules.isEmpty(); }
    void clear() { m_rules.clear(); }

    bool contains(const RuleSharedPtr &n_rule) const
    {
        const auto it = m_rules.constFind(n_rule.data());
        return it != m_rules.constEnd() && it.value().toStrongRef() == n_rule;
    }

    // A rule already present stays once; an entry left by a destroyed rule at the same
    // address is taken over by the new rule.
    void insert(const RuleSharedPtr &n_rule)
    {
        if (!n_rule.isNull()) {
            m_rules.insert(n_rule.data(), n_rule.toWeakRef());
        }
    }

    RulePathSet &unite(const RulePathSet &n_other)
    {
        for (auto it = n_other.m_rules.cbegin(); it != n_other.m_rules.cend(); ++it) {
            const RuleSharedPtr rule = it.value().toStrongRef();
            if (!rule.isNull()) {
                insert(rule);
            } else if (!m_rules.contains(it.key())) {
                m_rules.insert(it.key(), it.value());
            }
        }
        return *this;
    }

    // The live members, in no particular order.
    QList<RuleSharedPtr> values() const
    {
        QList<RuleSharedPtr> result;
        result.reserve(m_rules.size());
        for (const QWeakPointer<RuleVertex> &weak : m_rules) {
            const RuleSharedPtr rule = weak.toStrongRef();
            if (!rule.isNull()) {
                result.append(rule);
            }
        }
        return result;
    }

    const_iterator begin() const { return const_iterator(m_rules.cbegin()); }
    const_iterator end() const { return const_iterator(m_rules.cend()); }

    bool operator==(const RulePathSet &n_other) const { return m_rules == n_other.m_rules; }
    bool operator!=(const RulePathSet &n_other) const { return !(*this == n_other); }

private:
    QHash<const RuleVertex *, QWeakPointer<RuleVertex>> m_rules;
};

#endif // RULEPATHSET_H
