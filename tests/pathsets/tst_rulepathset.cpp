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

} // namespace

class TestRulePathSet : public QObject
{
    Q_OBJECT

private slots:
    void chainCopiesStayIndependent_data();
    void chainCopiesStayIndependent();
    void reinsertKeepsOneEntry();
    void uniteOfOverlappingSets();
    void destroyedMemberStillCounts();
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

QTEST_GUILESS_MAIN(TestRulePathSet)
#include "tst_rulepathset.moc"
