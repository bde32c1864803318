#ifndef RULEPATHSET_H
#define RULEPATHSET_H

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>
#include <QSharedPointer>
#include <QVarLengthArray>
#include <QVector>
#include <QWeakPointer>

class RuleVertex;

// The rules on which the derivation of a vertex rests, one entry per rule object.
// Members are held weakly: rules of a cycle sit in each other's sets, and strong
// references would keep a whole model alive after its classes are gone. Members are
// compared by object identity; a member whose rule was destroyed still counts in size().
//
// Along a chain of derivations every set is the one before it plus one rule, so a set that
// copied its members at each step would make a chain of n rules hold n * n / 2 entries. The
// members are kept instead in a persistent hash trie, shared between copies, plus a short stack
// of rules added on top of it, shared as well. The stack is folded into the trie once it reaches
// a few entries; folding copies only the nodes on the way to the new rules' slots, so a chain
// costs memory in proportion to its length and every look-up a few steps.
//
// A rule with several inputs unites their sets, which mostly grew from one another: a union
// skips what the two sets share (the same nodes, the same stack below their tops) and looks only
// at what differs, and when one side already holds every member of the result the result is
// that side, so the sets further down the chain stay shared too.
class RulePathSet
{
    struct Entry
    {
        const RuleVertex *key;
        QWeakPointer<RuleVertex> rule;
    };
    struct Node;
    using NodePtr = QExplicitlySharedDataPointer<Node>;
    // One rule added on top of the rest of the set; shared between sets, so its rule and what
    // lies below never change once made. The outputs of one rule each fold the same trie and
    // stack: the first fold is kept with the stack's top (the trie it was folded onto and the
    // trie it gave), and the others take that trie, so that their sets stay shared.
    struct Added
    {
        QSharedPointer<Added> below;
        Entry entry;
        NodePtr foldedOnto;
        NodePtr folded;
    };

public:
    using RuleSharedPtr = QSharedPointer<RuleVertex>;

    // Walks the members in no particular order, depth first through the trie.
    class const_iterator
    {
    public:
        explicit const_iterator(const Node *n_root = nullptr);
        RuleSharedPtr operator*() const;
        const_iterator &operator++();
        bool operator==(const const_iterator &n_other) const;
        bool operator!=(const const_iterator &n_other) const { return !(*this == n_other); }

    private:
        friend class RulePathSet;
        const Entry &entry() const;

        struct Frame
        {
            const Node *node;
            int entry;
            int child;
        };
        void settle();

        QVarLengthArray<Frame, 16> m_frames;
    };

    RulePathSet();
    ~RulePathSet();
    RulePathSet(const RulePathSet &n_other);
    RulePathSet &operator=(const RulePathSet &n_other);

    int size() const { return m_size + m_stackSize; }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    void clear();

    bool contains(const RuleSharedPtr &n_rule) const;
    // A rule already present stays once; an entry left by a destroyed rule at the same
    // address is taken over by the new rule.
    void insert(const RuleSharedPtr &n_rule);
    RulePathSet &unite(const RulePathSet &n_other);

    // The live members, in no particular order.
    QList<RuleSharedPtr> values() const;

    const_iterator begin() const
    {
        fold();
        return const_iterator(m_root.data());
    }
    const_iterator end() const { return const_iterator(); }

    bool operator==(const RulePathSet &n_other) const;
    bool operator!=(const RulePathSet &n_other) const { return !(*this == n_other); }

private:
    static const int MAX_STACK = 16;

    const Entry *find(const RuleVertex *n_key) const;
    const Entry *findAdded(const RuleVertex *n_key) const;
    // The stack's keys are distinct and absent from the trie, so folding changes no member; it
    // only changes how the members are held.
    void fold() const;
    bool foldIsKnown() const;
    bool foldsInto(const NodePtr &n_root) const;
    // Enters n_entry in the trie, in place of an entry already there for its key.
    void put(const Entry &n_entry);
    static bool putBelow(NodePtr &n_node, const Entry &n_entry, quint64 n_hash, int n_level);
    // Whether n_incoming takes the place of n_present, an entry under the same address.
    static bool takesOver(const Entry &n_present, const Entry &n_incoming);
    struct Merged;
    static Merged merged(const NodePtr &n_mine, const NodePtr &n_other, int n_level);
    static NodePtr nodeOf(const Entry &n_entry, int n_level);
    void uniteStacks(const RulePathSet &n_other);
    void uniteEntry(const Entry &n_entry);
    void push(const Entry &n_entry);

    // Mutable only so that reading members in order, or uniting another set with this one, may
    // fold the stack first; the members themselves never change through a const operation.
    mutable NodePtr m_root;
    mutable int m_size = 0;
    mutable QSharedPointer<Added> m_stack;
    mutable int m_stackSize = 0;
};

#endif // RULEPATHSET_H
