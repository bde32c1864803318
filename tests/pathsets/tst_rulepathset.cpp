// Path sets share their members between the vertices of a derivation; these cases check that
// members, sizes and independence of copies are those of a plain set throughout.
#include "RulePathSet.h"
#include "RuleVertex.h"

#include <QtTest>

namespace {

QList<QSharedPointer<RuleVertex>> makeRules(int n_count)
{
    QList<QSharedPointer<RuleVertex>> rules;
    for (int i = 0; i < n_count; ++i) {
        rules.append(QSharedPointer<RuleVertex>::create(QString("r%1").arg(i)));
    }
    return rules;
}

RulePathSet setOf(const QList<QSharedPointer<RuleVertex>> &n_rules, int n_from, int n_to)
{
    RulePathSet set;
    for (int i = n_from; i < n_to; ++i) {
        set.insert(n_rules.at(i));
    }
    return set;
}

// A set built one rule at a time into a trie of its own, whatever other sets it was copied from.
RulePathSet plainCopy(const RulePathSet &n_set)
{
    RulePathSet plain;
    for (const QSharedPointer<RuleVertex> &rule : n_set.values()) {
        plain.insert(rule);
    }
    return plain;
}

void insertRange(RulePathSet &n_set, const QList<QSharedPointer<RuleVertex>> &n_rules,
    const QPair<int, int> &n_range)
{
    for (int i = n_range.first; i < n_range.second; ++i) {
        n_set.insert(n_rules.at(i));
    }
}

// Storage that outlives the rule made in it, so that a rule made after it takes its address.
class RulePlace
{
public:
    QSharedPointer<RuleVertex> make(const QString &n_id)
    {
        return QSharedPointer<RuleVertex>(
            new (m_storage) RuleVertex(n_id), [](RuleVertex *n_rule) { n_rule->~RuleVertex(); });
    }

private:
    alignas(RuleVertex) unsigned char m_storage[sizeof(RuleVertex)];
};

} // namespace

typedef QPair<int, int> RuleRange;
Q_DECLARE_METATYPE(RuleRange)

class TestRulePathSet : public QObject
{
    Q_OBJECT

private slots:
    void chainCopiesStayIndependent_data();
    void chainCopiesStayIndependent();
    void reinsertKeepsOneEntry();
    void uniteOfOverlappingSets();
    void destroyedMemberStillCounts();
    void uniteOfSharedSets_data();
    void uniteOfSharedSets();
    void uniteWithDestroyedRule_data();
    void uniteWithDestroyedRule();
};

void TestRulePathSet::chainCopiesStayIndependent_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("below the fold") << 5;
    QTest::newRow("past several folds") << 70;
    QTest::newRow("a long chain, deep in the trie") << 1500;
}

// Each step copies the set before it and adds one rule, as a derivation chain does.
void TestRulePathSet::chainCopiesStayIndependent()
{
    QFETCH(int, length);
    const QList<QSharedPointer<RuleVertex>> rules = makeRules(length);
    QList<RulePathSet> steps;
    RulePathSet current;
    for (const QSharedPointer<RuleVertex> &rule : rules) {
        current.insert(rule);
        steps.append(current);
    }
    for (int step = 0; step < length; ++step) {
        const RulePathSet &set = steps.at(step);
        QCOMPARE(set.size(), step + 1);
        for (int i = 0; i < length; ++i) {
            QCOMPARE(set.contains(rules.at(i)), i <= step);
        }
        QCOMPARE(set.values().size(), step + 1);
    }
    int iterated = 0;
    for (const QSharedPointer<RuleVertex> &member : steps.last()) {
        QVERIFY(rules.contains(member));
        ++iterated;
    }
    QCOMPARE(iterated, length);
}

void TestRulePathSet::reinsertKeepsOneEntry()
{
    const QList<QSharedPointer<RuleVertex>> rules = makeRules(40);
    RulePathSet set;
    for (const QSharedPointer<RuleVertex> &rule : rules) {
        set.insert(rule);
        set.insert(rules.first());
        set.insert(rule);
    }
    QCOMPARE(set.size(), 40);
    RulePathSet copy = set;
    copy.insert(rules.at(20));
    QVERIFY(copy == set);
    set.clear();
    QVERIFY(set.isEmpty() && !set.contains(rules.first()));
    QCOMPARE(copy.size(), 40);
}

void TestRulePathSet::uniteOfOverlappingSets()
{
    const QList<QSharedPointer<RuleVertex>> rules = makeRules(30);
    RulePathSet left;
    RulePathSet right;
    for (int i = 0; i < 20; ++i) {
        left.insert(rules.at(i));
    }
    for (int i = 10; i < 30; ++i) {
        right.insert(rules.at(i));
    }
    const RulePathSet leftBefore = left;
    left.unite(right);
    QCOMPARE(left.size(), 30);
    for (const QSharedPointer<RuleVertex> &rule : rules) {
        QVERIFY(left.contains(rule));
    }
    QCOMPARE(leftBefore.size(), 20);
    QVERIFY(!leftBefore.contains(rules.at(25)));
    RulePathSet empty;
    empty.unite(right);
    QVERIFY(empty == right);
    empty.unite(right);
    QCOMPARE(empty.size(), 20);
}

// A destroyed rule's entry keeps counting; a live rule never matches it.
void TestRulePathSet::destroyedMemberStillCounts()
{
    QList<QSharedPointer<RuleVertex>> rules = makeRules(3);
    RulePathSet set;
    for (const QSharedPointer<RuleVertex> &rule : rules) {
        set.insert(rule);
    }
    // Made before the removal, so that it cannot take over the freed address.
    const QSharedPointer<RuleVertex> fresh = QSharedPointer<RuleVertex>::create(QString("fresh"));
    rules.removeLast();
    QCOMPARE(set.size(), 3);
    QCOMPARE(set.values().size(), 2);
    RulePathSet other;
    other.insert(fresh);
    other.unite(set);
    QCOMPARE(other.size(), 4);
}

void TestRulePathSet::uniteOfSharedSets_data()
{
    QTest::addColumn<int>("ancestor");
    QTest::addColumn<RuleRange>("leftAdds");
    QTest::addColumn<RuleRange>("rightAdds");
    const RuleRange none(0, 0);

    QTest::newRow("common ancestor, different stacks")
        << 3000 << RuleRange(3000, 3005) << RuleRange(3003, 3009);
    QTest::newRow("common ancestor, the left folded past it")
        << 3000 << RuleRange(3000, 3040) << RuleRange(3020, 3026);
    QTest::newRow("common ancestor, the right folded past it")
        << 3000 << RuleRange(3020, 3026) << RuleRange(3000, 3040);
    QTest::newRow("common ancestor, both folded apart")
        << 3000 << RuleRange(3000, 3050) << RuleRange(3030, 3100);
    QTest::newRow("common ancestor with a full stack, both past it")
        << 3008 << RuleRange(3008, 3012) << RuleRange(3010, 3030);
    QTest::newRow("with itself") << 3000 << none << none;
    QTest::newRow("with a subset of it") << 3000 << RuleRange(3000, 3030) << none;
    QTest::newRow("with a superset of it") << 3000 << none << RuleRange(3000, 3030);
    QTest::newRow("with an empty set") << 0 << RuleRange(0, 40) << none;
    QTest::newRow("an empty set with another") << 0 << none << RuleRange(0, 40);
    QTest::newRow("small sets on one level") << 5 << RuleRange(5, 9) << RuleRange(7, 12);
    QTest::newRow("disjoint sets of many levels")
        << 0 << RuleRange(0, 1500) << RuleRange(1500, 3100);
}

// Both operands grow from one set, as the inputs of a rule do; the union must hold exactly the
// members of a set built from scratch, and leave both operands as they were.
void TestRulePathSet::uniteOfSharedSets()
{
    QFETCH(int, ancestor);
    QFETCH(RuleRange, leftAdds);
    QFETCH(RuleRange, rightAdds);
    const QList<QSharedPointer<RuleVertex>> rules = makeRules(3100);
    const RulePathSet common = setOf(rules, 0, ancestor);
    RulePathSet left = common;
    insertRange(left, rules, leftAdds);
    RulePathSet right = common;
    insertRange(right, rules, rightAdds);
    const RulePathSet plainLeft = plainCopy(left);
    const RulePathSet plainRight = plainCopy(right);
    RulePathSet expected = plainCopy(left);
    insertRange(expected, rules, rightAdds);
    QSet<const RuleVertex *> members;
    for (int i = 0; i < rules.size(); ++i) {
        const bool added = (i >= leftAdds.first && i < leftAdds.second)
            || (i >= rightAdds.first && i < rightAdds.second);
        if (i < ancestor || added)
            members.insert(rules.at(i).data());
    }

    for (bool leftFirst : { true, false }) {
        RulePathSet united = leftFirst ? left : right;
        united.unite(leftFirst ? right : left);
        QVERIFY(united == expected);
        QCOMPARE(united.size(), members.size());
        for (const QSharedPointer<RuleVertex> &rule : rules) {
            QCOMPARE(united.contains(rule), members.contains(rule.data()));
        }
        int iterated = 0;
        for (const QSharedPointer<RuleVertex> &member : united) {
            QVERIFY(members.contains(member.data()));
            ++iterated;
        }
        QCOMPARE(iterated, members.size());
        united.unite(united);
        QVERIFY(united == expected);
    }
    QVERIFY(left == plainLeft);
    QVERIFY(right == plainRight);
    QCOMPARE(common.size(), ancestor);
}

void TestRulePathSet::uniteWithDestroyedRule_data()
{
    // "d": a rule destroyed after it was added; "b": a rule made afterwards at the address the
    // destroyed one left; "x", "y": two other rules; "f": twenty more, past a fold. Reading a
    // set in order first moves its newest rules into its trie, where a union meets them node by
    // node.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("readFirst");
    QTest::newRow("destroyed entry on one side") << "dx"
                                                 << "y" << false;
    QTest::newRow("destroyed entry on both sides") << "dx"
                                                   << "dy" << false;
    QTest::newRow("destroyed entry and a rule at its address") << "d"
                                                               << "b" << false;
    QTest::newRow("destroyed entry and the rule, past a fold") << "df"
                                                               << "fb" << false;
    QTest::newRow("destroyed entry and the rule, read first") << "dx"
                                                              << "b" << true;
    QTest::newRow("destroyed entry on both sides, read first") << "dx"
                                                               << "dy" << true;
}

// A destroyed rule's entry keeps counting and only a live rule at its address takes it over,
// whichever side of the union either stands on.
void TestRulePathSet::uniteWithDestroyedRule()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, readFirst);
    const QList<QSharedPointer<RuleVertex>> rules = makeRules(2025);
    const QHash<QChar, RuleRange> ranges = { { 'x', RuleRange(2000, 2001) },
        { 'y', RuleRange(2001, 2002) }, { 'f', RuleRange(2002, 2022) } };
    RulePlace place;
    QSharedPointer<RuleVertex> destroyed = place.make("destroyed");
    const RulePathSet common = setOf(rules, 0, 2000);
    RulePathSet sides[2] = { common, common };
    RulePathSet expected = plainCopy(common);
    const QString codes[2] = { left, right };
    for (int side = 0; side < 2; ++side) {
        for (const QChar code : codes[side]) {
            if (code == 'd') {
                sides[side].insert(destroyed);
                expected.insert(destroyed);
            } else if (ranges.contains(code)) {
                insertRange(sides[side], rules, ranges.value(code));
                insertRange(expected, rules, ranges.value(code));
            }
        }
    }
    const RuleVertex *address = destroyed.data();
    destroyed.reset();
    const QSharedPointer<RuleVertex> successor = place.make("successor");
    QCOMPARE(successor.data(), address);
    for (int side = 0; side < 2; ++side) {
        if (codes[side].contains('b')) {
            sides[side].insert(successor);
            expected.insert(successor);
        }
        if (readFirst) {
            QCOMPARE(sides[side].values().size(), sides[side].size() - codes[side].count('d'));
        }
    }

    for (int first = 0; first < 2; ++first) {
        RulePathSet united = sides[first];
        united.unite(sides[1 - first]);
        QVERIFY(united == expected);
        QCOMPARE(united.size(), expected.size());
        QCOMPARE(united.contains(successor), expected.contains(successor));
        QCOMPARE(united.values().size(), expected.values().size());
    }
}

QTEST_GUILESS_MAIN(TestRulePathSet)
#include "tst_rulepathset.moc"
