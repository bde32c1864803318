#include "RulePathSet.h"

#include <QtGlobal>

// A node of the trie: each of its 32 slots is empty, holds one entry, or holds a node one level
// down in which the keys sharing that slot are told apart by the next five bits of their hash.
// Entries and nodes are kept in slot order, only for the slots in use. A slot holds a node only
// when two keys or more share it, so a set of keys has one shape of trie however it was built.
struct RulePathSet::Node : QSharedData
{
    quint32 entryMap = 0;
    quint32 childMap = 0;
    // The entries of this node and of all nodes below it.
    int size = 0;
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

// The bits set in n_map. Unless the build promises the processor's own instruction, the builtin
// becomes a call into the compiler's support library; a few shifts and adds inline cost less.
int bitCount(quint32 n_map)
{
#ifdef __POPCNT__
    return __builtin_popcount(n_map);
#else
    n_map -= (n_map >> 1) & 0x55555555u;
    n_map = (n_map & 0x33333333u) + ((n_map >> 2) & 0x33333333u);
    return int((((n_map + (n_map >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
#endif
}

// Where the slot of n_bit lies among the slots in use below it.
int indexOf(quint32 n_map, quint32 n_bit)
{
    return bitCount(n_map & (n_bit - 1));
}

} // namespace

// What the union of two nodes gives: the node, and whether it holds the very entries of either.
// Two nodes with the same entries may be different objects, so this is told by their entries,
// and a node made anew is never needed where one of the two serves.
struct RulePathSet::Merged
{
    NodePtr node;
    bool likeMine;
    bool likeOther;
};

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
    Added &top = *m_stack;
    if (!foldIsKnown()) {
        // The trie before folding stays as it is: other sets may hold it with this very stack.
        NodePtr root = m_root ? m_root : NodePtr(new Node);
        for (const Added *added = &top; added; added = added->below.data())
            putBelow(root, added->entry, hashOf(added->entry.key), 0);
        top.foldedOnto = m_root;
        top.folded = root;
    }
    m_root = top.folded;
    m_size += m_stackSize;
    m_stack.reset();
    m_stackSize = 0;
}

bool RulePathSet::foldIsKnown() const
{
    return m_stackSize > 0 && m_stack->folded && m_stack->foldedOnto == m_root;
}

bool RulePathSet::foldsInto(const NodePtr &n_root) const
{
    return foldIsKnown() && m_stack->folded == n_root;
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
        if (!putBelow(node.children[indexOf(node.childMap, bit)], n_entry, n_hash, n_level + 1))
            return false;
        ++node.size;
        return true;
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
        ++node.size;
        return true;
    }
    node.entries.insert(indexOf(node.entryMap, bit), n_entry);
    node.entryMap |= bit;
    ++node.size;
    return true;
}

void RulePathSet::put(const Entry &n_entry)
{
    if (!m_root) {
        m_root = NodePtr(new Node);
    }
    if (putBelow(m_root, n_entry, hashOf(n_entry.key), 0)) {
        ++m_size;
    }
}

// A new rule goes on the stack, folded into the trie first when the stack is full; a rule present
// already takes its entry over.
void RulePathSet::insert(const RuleSharedPtr &n_rule)
{
    if (!n_rule.isNull())
        uniteEntry(Entry { n_rule.data(), n_rule.toWeakRef() });
}

// A live rule takes over the entry its address may have left; the entry of a destroyed rule only
// fills an empty place.
bool RulePathSet::takesOver(const Entry &n_present, const Entry &n_incoming)
{
    return !n_incoming.rule.isNull() && n_incoming.rule != n_present.rule;
}

void RulePathSet::push(const Entry &n_entry)
{
    if (m_stackSize == MAX_STACK)
        fold();
    m_stack = QSharedPointer<Added>::create(Added { m_stack, n_entry, NodePtr(), NodePtr() });
    ++m_stackSize;
}

// Adds one entry of another set as a union does.
void RulePathSet::uniteEntry(const Entry &n_entry)
{
    const Entry *present = find(n_entry.key);
    if (present == nullptr)
        present = findAdded(n_entry.key);
    if (present == nullptr) {
        push(n_entry);
    } else if (takesOver(*present, n_entry)) {
        fold();
        put(n_entry);
    }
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
    if (m_root != n_other.m_root) {
        // Sets grown from one set may part only in how much of it they folded.
        if (n_other.foldsInto(m_root)) {
            n_other.fold();
        } else {
            fold();
            if (n_other.foldsInto(m_root))
                n_other.fold();
        }
    }
    if (m_root == n_other.m_root) {
        uniteStacks(n_other);
        return *this;
    }
    const Merged root = merged(m_root, n_other.m_root, 0);
    if (root.likeOther) {
        // Every member of this set is one of the other's trie, whose stack holds the rest.
        *this = n_other;
        return *this;
    }
    m_root = root.node;
    m_size = m_root->size;
    bool stackIsNew = true;
    for (const Added *added = n_other.m_stack.data(); added && stackIsNew;
         added = added->below.data()) {
        stackIsNew = find(added->entry.key) == nullptr;
    }
    if (stackIsNew) {
        m_stack = n_other.m_stack;
        m_stackSize = n_other.m_stackSize;
        return *this;
    }
    for (const Added *added = n_other.m_stack.data(); added; added = added->below.data())
        uniteEntry(added->entry);
    return *this;
}

// Both sets hold the same trie: only the rules added since their stacks parted can differ, and
// those are absent from the trie and from the part of the stacks both share.
void RulePathSet::uniteStacks(const RulePathSet &n_other)
{
    const Added *mine = m_stack.data();
    const Added *theirs = n_other.m_stack.data();
    for (int depth = m_stackSize; depth > n_other.m_stackSize; --depth)
        mine = mine->below.data();
    for (int depth = n_other.m_stackSize; depth > m_stackSize; --depth)
        theirs = theirs->below.data();
    while (mine != theirs) {
        mine = mine->below.data();
        theirs = theirs->below.data();
    }
    const Added *shared = mine;
    const auto entryAbove = [shared](const Added *n_top, const RuleVertex *n_key) -> const Entry * {
        for (const Added *added = n_top; added != shared; added = added->below.data()) {
            if (added->entry.key == n_key)
                return &added->entry;
        }
        return nullptr;
    };

    bool gainsNothing = true;
    for (const Added *added = n_other.m_stack.data(); added != shared && gainsNothing;
         added = added->below.data()) {
        const Entry *present = entryAbove(m_stack.data(), added->entry.key);
        gainsNothing = present != nullptr && !takesOver(*present, added->entry);
    }
    if (gainsNothing)
        return;
    bool heldByOther = true;
    for (const Added *added = m_stack.data(); added != shared && heldByOther;
         added = added->below.data()) {
        const Entry *present = entryAbove(n_other.m_stack.data(), added->entry.key);
        heldByOther = present != nullptr && present->rule == added->entry.rule;
    }
    if (heldByOther) {
        *this = n_other;
        return;
    }
    for (const Added *added = n_other.m_stack.data(); added != shared; added = added->below.data())
        uniteEntry(added->entry);
}

// A node at n_level holding n_entry alone.
RulePathSet::NodePtr RulePathSet::nodeOf(const Entry &n_entry, int n_level)
{
    NodePtr node(new Node);
    putBelow(node, n_entry, hashOf(n_entry.key), n_level);
    return node;
}

// The union of two nodes at n_level, with the entries of n_mine giving way as in unite. Nodes
// both share are taken as they are, so the work follows what the two differ in.
RulePathSet::Merged RulePathSet::merged(const NodePtr &n_mine, const NodePtr &n_other, int n_level)
{
    if (n_mine == n_other)
        return { n_mine, true, true };
    if (!n_other)
        return { n_mine, true, false };
    if (!n_mine)
        return { n_other, false, true };
    Q_ASSERT(n_level <= DEEPEST_LEVEL);
    const Node &mine = *n_mine;
    const Node &other = *n_other;

    // What each slot in use takes, found first: a node is built only when neither side serves.
    enum Source : quint8 { MineEntry, MineChild, OtherEntry, OtherChild, MergedChild };
    struct Choice
    {
        Source source;
        quint8 index;
    };
    QVarLengthArray<Choice, 32> choices;
    QVarLengthArray<Merged, 8> below;
    bool likeMine = true;
    bool likeOther = true;
    quint8 mineEntry = 0;
    quint8 mineChild = 0;
    quint8 otherEntry = 0;
    quint8 otherChild = 0;
    for (quint32 inUse = mine.entryMap | mine.childMap | other.entryMap | other.childMap; inUse;
         inUse &= inUse - 1) {
        const quint32 bit = inUse & (~inUse + 1);
        const bool myEntry = mine.entryMap & bit;
        const bool myChild = mine.childMap & bit;
        const bool theirEntry = other.entryMap & bit;
        const bool theirChild = other.childMap & bit;
        if (!theirEntry && !theirChild) {
            likeOther = false;
            choices.append(
                myEntry ? Choice { MineEntry, mineEntry++ } : Choice { MineChild, mineChild++ });
            continue;
        }
        if (!myEntry && !myChild) {
            likeMine = false;
            choices.append(theirEntry ? Choice { OtherEntry, otherEntry++ }
                                      : Choice { OtherChild, otherChild++ });
            continue;
        }
        if (myEntry && theirEntry) {
            const Entry &present = mine.entries.at(mineEntry);
            const Entry &incoming = other.entries.at(otherEntry);
            if (present.key == incoming.key) {
                const bool same = present.rule == incoming.rule;
                const bool theirs = !same && takesOver(present, incoming);
                likeMine = likeMine && !theirs;
                likeOther = likeOther && (same || theirs);
                choices.append(
                    theirs ? Choice { OtherEntry, otherEntry } : Choice { MineEntry, mineEntry });
                ++mineEntry;
                ++otherEntry;
                continue;
            }
        }
        // The slot holds different keys on the two sides: a node one level down takes them all.
        const NodePtr myNode = myChild ? mine.children.at(mineChild++)
                                       : nodeOf(mine.entries.at(mineEntry++), n_level + 1);
        const NodePtr theirNode = theirChild ? other.children.at(otherChild++)
                                             : nodeOf(other.entries.at(otherEntry++), n_level + 1);
        const Merged child = merged(myNode, theirNode, n_level + 1);
        likeMine = likeMine && myChild && child.likeMine;
        likeOther = likeOther && theirChild && child.likeOther;
        choices.append({ MergedChild, quint8(below.size()) });
        below.append(child);
    }
    if (likeMine)
        return { n_mine, true, likeOther };
    if (likeOther)
        return { n_other, false, true };

    NodePtr result(new Node);
    Node &node = *result;
    quint32 inUse = mine.entryMap | mine.childMap | other.entryMap | other.childMap;
    for (const Choice &choice : choices) {
        const quint32 bit = inUse & (~inUse + 1);
        inUse &= inUse - 1;
        const NodePtr *child = nullptr;
        switch (choice.source) {
        case MineEntry:
        case OtherEntry:
            node.entries.append(
                (choice.source == MineEntry ? mine : other).entries.at(choice.index));
            node.entryMap |= bit;
            ++node.size;
            continue;
        case MineChild:
            child = &mine.children.at(choice.index);
            break;
        case OtherChild:
            child = &other.children.at(choice.index);
            break;
        case MergedChild:
            child = &below.at(choice.index).node;
            break;
        }
        node.children.append(*child);
        node.childMap |= bit;
        node.size += (*child)->size;
    }
    return { result, false, false };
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
