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
//
// Along a chain of derivations every set is the one before it plus one rule, so copying a
// flat set at each step would make a chain of n rules cost n * n / 2 entries. A set is kept
// instead as a flat part, shared between copies, plus a short stack of rules added on top of
// it, shared as well; the stack is folded into the flat part once it reaches a few entries,
// which keeps look-ups short and the copying down to a small fraction.
class RulePathSet
{
    using Entries = QHash<const RuleVertex *, QWeakPointer<RuleVertex>>;

public:
    using RuleSharedPtr = QSharedPointer<RuleVertex>;

    class const_iterator
    {
    public:
        explicit const_iterator(Entries::const_iterator n_it)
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
        Entries::const_iterator m_it;
    };

    int size() const { return m_flat.size() + m_stackSize; }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    void clear()
    {
        m_flat.clear();
        m_stack.reset();
        m_stackSize = 0;
    }

    bool contains(const RuleSharedPtr &n_rule) const
    {
        const auto it = m_flat.constFind(n_rule.data());
        if (it != m_flat.constEnd()) {
            return it.value().toStrongRef() == n_rule;
        }
        const Added *added = findAdded(n_rule.data());
        return added && added->rule.toStrongRef() == n_rule;
    }

    // A rule already present stays once; an entry left by a destroyed rule at the same
    // address is taken over by the new rule.
    void insert(const RuleSharedPtr &n_rule)
    {
        if (n_rule.isNull()) {
            return;
        }
        const RuleVertex *key = n_rule.data();
        // Asked first without touching: a flat part shared with other sets is copied only
        // when it really changes.
        if (m_flat.contains(key)) {
            m_flat.insert(key, n_rule.toWeakRef());
            return;
        }
        if (!findAdded(key) && m_stackSize < MAX_STACK) {
            m_stack = QSharedPointer<Added>::create(Added { m_stack, key, n_rule.toWeakRef() });
            ++m_stackSize;
            return;
        }
        fold();
        m_flat.insert(key, n_rule.toWeakRef());
    }

    RulePathSet &unite(const RulePathSet &n_other)
    {
        // An empty set takes the other's entries as they are, and a set that shares them gains
        // nothing: both are the common case of a chain, and sharing keeps them O(1).
        if (isEmpty()) {
            *this = n_other;
            return *this;
        }
        // Nothing to add: folding here would copy a flat part shared along a chain at every
        // rule whose other input is a known value, n * n / 2 entries over a chain of n rules.
        if (n_other.isEmpty()) {
            return *this;
        }
        if (m_flat.isSharedWith(n_other.m_flat) && m_stack == n_other.m_stack) {
            return *this;
        }
        fold();
        for (auto it = n_other.m_flat.cbegin(); it != n_other.m_flat.cend(); ++it) {
            uniteEntry(it.key(), it.value());
        }
        for (const Added *added = n_other.m_stack.data(); added; added = added->below.data()) {
            uniteEntry(added->key, added->rule);
        }
        return *this;
    }

    // The live members, in no particular order.
    QList<RuleSharedPtr> values() const
    {
        fold();
        QList<RuleSharedPtr> result;
        result.reserve(m_flat.size());
        for (const QWeakPointer<RuleVertex> &weak : m_flat) {
            const RuleSharedPtr rule = weak.toStrongRef();
            if (!rule.isNull()) {
                result.append(rule);
            }
        }
        return result;
    }

    const_iterator begin() const
    {
        fold();
        return const_iterator(m_flat.cbegin());
    }
    const_iterator end() const
    {
        fold();
        return const_iterator(m_flat.cend());
    }

    bool operator==(const RulePathSet &n_other) const
    {
        fold();
        n_other.fold();
        return m_flat == n_other.m_flat;
    }
    bool operator!=(const RulePathSet &n_other) const { return !(*this == n_other); }

private:
    // One rule added on top of the rest of the set; shared between sets, so never changed
    // once made.
    struct Added
    {
        QSharedPointer<Added> below;
        const RuleVertex *key;
        QWeakPointer<RuleVertex> rule;
    };

    static const int MAX_STACK = 16;

    const Added *findAdded(const RuleVertex *n_key) const
    {
        for (const Added *added = m_stack.data(); added; added = added->below.data()) {
            if (added->key == n_key) {
                return added;
            }
        }
        return nullptr;
    }

    // The stack's keys are distinct and absent from the flat part, so folding changes no
    // member; it only changes how the members are held.
    void fold() const
    {
        if (m_stackSize == 0) {
            return;
        }
        m_flat.reserve(m_flat.size() + m_stackSize);
        for (const Added *added = m_stack.data(); added; added = added->below.data()) {
            m_flat.insert(added->key, added->rule);
        }
        m_stack.reset();
        m_stackSize = 0;
    }

    void uniteEntry(const RuleVertex *n_key, const QWeakPointer<RuleVertex> &n_rule)
    {
        const RuleSharedPtr rule = n_rule.toStrongRef();
        if (!rule.isNull()) {
            m_flat.insert(rule.data(), n_rule);
        } else if (!m_flat.contains(n_key)) {
            m_flat.insert(n_key, n_rule);
        }
    }

    // Mutable only so that reading members in order may fold the stack first; the members
    // themselves never change through a const operation.
    mutable Entries m_flat;
    mutable QSharedPointer<Added> m_stack;
    mutable int m_stackSize = 0;
};

#endif // RULEPATHSET_H
