#include "RulePathSet.h"

#include <QtGlobal>

// A node of the trie: each of its 32 slots is empty, holds one entry, or holds a node one level
// down in which the keys sharing that slot are told apart by the next five bits of their hash.
// Entries and nodes are kept in slot order, only for the slots in use.
struct RulePathSet::Node : QSharedData
{
    quint32 entryMap = 0;
    quint32 childMap = 0;
    QVector<Entry> entries;
    QVector<NodePtr> children;
};

namespace {

const int BITS_PER_LEVEL = 5;
const quint64 SLOT_MASK = (1u << BITS_PER_LEVEL) - 1;
// Sixty-four hash bits give thirteen levels; the last one uses the four bits left.
const int DEEPEST_LEVEL = 64 / BITS_PER_LEVEL;

// Spreads an address over 64 bits. Every step can be undone, so two keys never share a hash
// and two different keys always part by the deepest level.
quint64 hashOf(const RuleVertex *n_key)
{
    quint64 hash = quint64(quintptr(n_key));
    hash ^= hash >> 33;
    hash *= Q_UINT64_C(0xff51afd7ed558ccd);
    hash ^= hash >> 33;
    hash *= Q_UINT64_C(0xc4ceb9fe1a85ec53);
    hash ^= hash >> 33;
    return hash;
}

quint32 slotBit(quint64 n_hash, int n_level)
{
    return 1u << ((n_hash >> (n_level * BITS_PER_LEVEL)) & SLOT_MASK);
}

// Where the slot of n_bit lies among the slots in use below it.
int indexOf(quint32 n_map, quint32 n_bit)
{
    return qPopulationCount(n_map & (n_bit - 1));
}

} // namespace

RulePathSet::RulePathSet() = default;
RulePathSet::~RulePathSet() = default;
RulePathSet::RulePathSet(const RulePathSet &n_other) = default;
RulePathSet &RulePathSet::operator=(const RulePathSet &n_other) = default;

void RulePathSet::clear()
{
    m_root.reset();
    m_size = 0;
    m_stack.reset();
    m_stackSize = 0;
}

const RulePathSet::Entry *RulePathSet::find(const RuleVertex *n_key) const
{
    const quint64 hash = hashOf(n_key);
    const Node *node = m_root.data();
    for (int level = 0; node != nullptr; ++level) {
        const quint32 bit = slotBit(hash, level);
        if (node->entryMap & bit) {
            const Entry &entry = node->entries.at(indexOf(node->entryMap, bit));
            return entry.key == n_key ? &entry : nullptr;
        }
        node = node->childMap & bit ? node->children.at(indexOf(node->childMap, bit)).data()
                                    : nullptr;
    }
    return nullptr;
}

const RulePathSet::Entry *RulePathSet::findAdded(const RuleVertex *n_key) const
{
    for (const Added *added = m_stack.data(); added; added = added->below.data()) {
        if (added->entry.key == n_key)
            return &added->entry;
    }
    return nullptr;
}

bool RulePathSet::contains(const RuleSharedPtr &n_rule) const
{
    const Entry *entry = find(n_rule.data());
    if (entry == nullptr)
        entry = findAdded(n_rule.data());
    return entry != nullptr && entry->rule.toStrongRef() == n_rule;
}

void RulePathSet::fold() const
{
    if (m_stackSize == 0)
        return;
    if (!m_root)
        m_root = NodePtr(new Node);
    for (const Added *added = m_stack.data(); added; added = added->below.data()) {
        putBelow(m_root, added->entry, hashOf(added->entry.key), 0);
        ++m_size;
    }
    m_stack.reset();
    m_stackSize = 0;
}

// Enters n_entry below n_node, which is copied first when another set shares it, and so is
// every node on the way down. Answers whether the set gained a member.
bool RulePathSet::putBelow(NodePtr &n_node, const Entry &n_entry, quint64 n_hash, int n_level)
{
    Q_ASSERT(n_level <= DEEPEST_LEVEL);
    n_node.detach();
    const quint32 bit = slotBit(n_hash, n_level);
    Node &node = *n_node;
    if (node.childMap & bit) {
        return putBelow(node.children[indexOf(node.childMap, bit)], n_entry, n_hash, n_level + 1);
    }
    if (node.entryMap & bit) {
        const int at = indexOf(node.entryMap, bit);
        if (node.entries.at(at).key == n_entry.key) {
            node.entries[at].rule = n_entry.rule;
            return false;
        }
        // Two keys in one slot: a node one level down takes both.
        NodePtr child(new Node);
        const Entry present = node.entries.at(at);
        putBelow(child, present, hashOf(present.key), n_level + 1);
        putBelow(child, n_entry, n_hash, n_level + 1);
        node.entries.remove(at);
        node.entryMap &= ~bit;
        node.children.insert(indexOf(node.childMap, bit), child);
        node.childMap |= bit;
        return true;
    }
    node.entries.insert(indexOf(node.entryMap, bit), n_entry);
    node.entryMap |= bit;
    return true;
}

void RulePathSet::put(
    const RuleVertex *n_key, const QWeakPointer<RuleVertex> &n_rule, bool n_replace)
{
    // Asked first without touching: nodes shared with other sets are copied only when the
    // set really changes.
    if (const Entry *present = find(n_key)) {
        if (!n_replace || present->rule == n_rule) {
            return;
        }
    }
    if (!m_root) {
        m_root = NodePtr(new Node);
    }
    if (putBelow(m_root, Entry { n_key, n_rule }, hashOf(n_key), 0)) {
        ++m_size;
    }
}

// A new rule goes on the stack while there is room; a rule present already takes its entry over.
void RulePathSet::insert(const RuleSharedPtr &n_rule)
{
    if (n_rule.isNull())
        return;
    const RuleVertex *key = n_rule.data();
    if (m_stackSize < MAX_STACK && !find(key) && !findAdded(key)) {
        m_stack = QSharedPointer<Added>::create(Added { m_stack, Entry { key, n_rule.toWeakRef() } });
        ++m_stackSize;
        return;
    }
    fold();
    put(key, n_rule.toWeakRef(), true);
}

RulePathSet &RulePathSet::unite(const RulePathSet &n_other)
{
    // An empty set takes the other's trie as it is, and a set that shares it gains nothing:
    // both are the common case of a chain, and sharing keeps them cheap.
    if (isEmpty()) {
        *this = n_other;
        return *this;
    }
    if (n_other.isEmpty() || (m_root == n_other.m_root && m_stack == n_other.m_stack)) {
        return *this;
    }
    fold();
    // A live rule takes over the entry its address may have left; the entry of a destroyed
    // rule only fills an empty place.
    n_other.forEachEntry(
        [this](const Entry &n_entry) { put(n_entry.key, n_entry.rule, !n_entry.rule.isNull()); });
    return *this;
}

template <typename Visit> void RulePathSet::forEachEntry(Visit n_visit) const
{
    for (const_iterator it = const_iterator(m_root.data()); it != end(); ++it)
        n_visit(it.entry());
    for (const Added *added = m_stack.data(); added; added = added->below.data())
        n_visit(added->entry);
}

QList<RulePathSet::RuleSharedPtr> RulePathSet::values() const
{
    QList<RuleSharedPtr> result;
    result.reserve(size());
    for (const RuleSharedPtr &rule : *this) {
        if (!rule.isNull()) {
            result.append(rule);
        }
    }
    return result;
}

bool RulePathSet::operator==(const RulePathSet &n_other) const
{
    if (size() != n_other.size())
        return false;
    fold();
    n_other.fold();
    if (m_root == n_other.m_root)
        return true;
    for (const_iterator it = begin(); it != end(); ++it) {
        const Entry *other = n_other.find(it.entry().key);
        if (other == nullptr || other->rule != it.entry().rule) {
            return false;
        }
    }
    return true;
}

RulePathSet::const_iterator::const_iterator(const Node *n_root)
{
    if (n_root != nullptr) {
        m_frames.append({ n_root, 0, 0 });
        settle();
    }
}

const RulePathSet::Entry &RulePathSet::const_iterator::entry() const
{
    const Frame &top = m_frames.last();
    return top.node->entries.at(top.entry);
}

RulePathSet::RuleSharedPtr RulePathSet::const_iterator::operator*() const
{
    return entry().rule.toStrongRef();
}

RulePathSet::const_iterator &RulePathSet::const_iterator::operator++()
{
    ++m_frames.last().entry;
    settle();
    return *this;
}

bool RulePathSet::const_iterator::operator==(const const_iterator &n_other) const
{
    if (m_frames.size() != n_other.m_frames.size()) {
        return false;
    }
    return m_frames.isEmpty()
        || (m_frames.last().node == n_other.m_frames.last().node
            && m_frames.last().entry == n_other.m_frames.last().entry);
}

// Moves on to the next entry: those of a node first, then those below its children in turn.
void RulePathSet::const_iterator::settle()
{
    while (!m_frames.isEmpty()) {
        Frame &top = m_frames.last();
        if (top.entry < top.node->entries.size()) {
            return;
        }
        if (top.child < top.node->children.size()) {
            const Node *child = top.node->children.at(top.child++).data();
            m_frames.append({ child, 0, 0 });
            continue;
        }
        m_frames.removeLast();
    }
}
