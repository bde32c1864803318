/*
 * Checks how a class tree is duplicated, either with the same ids through copy or with new ids
 * through clone. The tests build a small tree, duplicate its root T and then follow parent,
 * parameter, rule and relation links to see that they end in the duplicate. Parameters, rules and
 * constraints become new objects, while relations come from a storage: the source's own when a
 * null pointer is passed, otherwise the given one. Default values are checked separately because
 * each class keeps its own set of them.
 */
#include "../common/ClassTreeFixture.h"
#include "ClassTestSupport.h"

#include "NoElementExceptionSelko.h"
#include "NoIdExceptionSelko.h"

#include <QtTest>

using namespace classtree;
using classtest::throwsWith;

class tst_ClassCopy : public QObject
{
    Q_OBJECT

private slots:
    void singleClassIdentity();
    void copyKeepsIdsAndRebuildsEdges();
    void copyOntoAnotherStorage();
    void cloneGivesFreshIds();
    void defaultValuesFollowTheCopy();
    void classWithoutIdCannotBeCopied();
};

void tst_ClassCopy::singleClassIdentity()
{
    const SelkoSingleClass single("S");
    QCOMPARE(single.getSelkoObjectType(), OBJECT_CLASS);
    QVERIFY(single.getSearchAlgorithm().isNull());
    QVERIFY(!single.getRelationsStorage().isNull());
    // The id is checked on construction, so an object with an empty id never comes into being.
    QVERIFY(throwsWith<NoIdExceptionSelko>([] { SelkoSingleClass unnamed { QString() }; }, 520,
        "BaseSelkoObj", "BaseSelkoObj(const QString &n_Id)"));
    const SelkoSingleClass full("S", "short", "description", "author", "guid");
    const QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    // The second argument decides the storage; the texts come from the source object.
    const SelkoSingleClass copy(full, storage);
    QCOMPARE(copy.getShortName(), QString("short"));
    QCOMPARE(copy.getGUID(), QString("guid"));
    QCOMPARE(copy.getRelationsStorage(), storage);
}

void tst_ClassCopy::copyKeepsIdsAndRebuildsEdges()
{
    const SmallTree tree = buildSmallTree();
    const ConstraintModel::ConstraintModelPtr constraint
        = makeConstraint(tree.A1, "k", tree.makeFlagRelation("flagRel"), { { "x", tree.p1 } });
    tree.T->setDescription("root class");

    // A null storage means that the copy goes on using the storage of the source, as checked
    // below.
    const SelkoClass::SelkoClassPtr copy = tree.T->copy(QSharedPointer<RelationsStorage>());

    QCOMPARE(copy->getId(), QString("T"));
    QCOMPARE(copy->getDescription(), QString("root class"));
    QVERIFY(!copy->hasParent());
    QCOMPARE(copy->getRelationsStorage(), tree.storage);
    // The root is not part of its own class hash, which leaves A, A1 and B.
    QCOMPARE(copy->getAllClassesHash().keys().size(), 3);
    for (const QString &id : tree.T->getParametersHash().keys()) {
        QVERIFY(copy->getParameter(id) != tree.T->getParameter(id));
        QCOMPARE(copy->getParameter(id)->getShortName(), id);
    }
    const RuleModel::RuleModelPtr r1 = copy->getRule("r1");
    QVERIFY(r1 != tree.r1);
    QCOMPARE(r1->getParent(), copy->getClassById("A"));
    QCOMPARE(r1->getInputParameter("x"), copy->getParameter("p1"));
    QCOMPARE(r1->getOutputParameter("y"), copy->getParameter("p2"));
    // Rules are new objects but relations are not: with a shared storage, both r1 objects point to
    // the same relation.
    QCOMPARE(r1->m_relation.toStrongRef(), tree.rel1);
    QCOMPARE(copy->getRule("r2")->getOutputParameter("c"), copy->getParameter("p3"));
    QCOMPARE(copy->getConstraint("k")->getInputParameter("x"), copy->getParameter("p1"));
    QVERIFY(copy->getConstraint("k") != constraint);
    // The list must hold the copied r2 alone. A leftover link to the source rule would tie the two
    // trees together.
    QCOMPARE(copy->getParameter("p2")->getOutputRules(),
        QList<RuleModel::RuleModelPtr>({ copy->getRule("r2") }));
    QVERIFY(classtest::treeIsConsistent(copy));
    // The source is untouched.
    QCOMPARE(tree.p2->getOutputRules(), QList<RuleModel::RuleModelPtr>({ tree.r2 }));
}

void tst_ClassCopy::copyOntoAnotherStorage()
{
    const SmallTree tree = buildSmallTree();
    // The copied storage knows the same relation ids, which is what lets the rules of the copy
    // find their relations again.
    const QSharedPointer<RelationsStorage> copiedStorage
        = QSharedPointer<RelationsStorage>::create(*tree.storage);
    const SelkoClass::SelkoClassPtr copy = tree.T->copy(copiedStorage);
    QCOMPARE(copy->getClassById("A1")->getRelationsStorage(), copiedStorage);
    QCOMPARE(copy->getRule("r1")->m_relation.toStrongRef(), copiedStorage->getRelationPtr("rel1"));

    // Relations are looked up by id in the target storage. An empty storage has neither rel1 nor
    // rel2, so the copy fails instead of leaving rules without a relation.
    QVERIFY(throwsWith<NoElementExceptionSelko>(
        [&] { tree.T->copy(QSharedPointer<RelationsStorage>::create()); }, 511,
        "BaseClassCommonData", "getObjectTypeById(const QString &n_id)"));
}

void tst_ClassCopy::cloneGivesFreshIds()
{
    const SmallTree tree = buildSmallTree();
    const SelkoClass::SelkoClassPtr clone = tree.T->clone(QSharedPointer<RelationsStorage>());

    // 36 characters is the length of a UUID written with its four dashes and without braces.
    QCOMPARE(clone->getId().size(), 36);
    QVERIFY(clone->getId() != "T");
    QStringList oldIds = { "A", "A1", "B", "p1", "p2", "p3", "r1", "r2" };
    for (const QString &id : oldIds) {
        QVERIFY(!clone->classContains(id));
        QVERIFY(!clone->parametersContains(id));
        QVERIFY(!clone->rulesContains(id));
    }
    for (const SelkoClass::SelkoClassPtr &cls : clone->getAllClassesHash()) {
        // Looking each class up by its own id shows that the hash keys were renewed together with
        // the ids; a key left at the old id would fail here.
        QCOMPARE(clone->getClassById(cls->getId()), cls);
        QVERIFY(classtest::treeIsConsistent(cls));
    }
    for (const auto &parameter : clone->getParametersHash())
        QCOMPARE(clone->getParameter(parameter->getId()), parameter);
    // The new id cannot be known in advance, so the clone of r2 is found as the only rule that the
    // root owns.
    const RuleModel::RuleModelPtr rule = clone->getOwnRulesHash().values().first();
    QCOMPARE(clone->getRule(rule->getId()), rule);
    // The clone renews the ids of its elements but still uses the source's relation.
    QCOMPARE(rule->m_relation.toStrongRef(), tree.rel2);
    QCOMPARE(rule->getInputParametersIds().size(), 2);
    QVERIFY(classtest::treeIsConsistent(clone));
    QVERIFY(tree.T->rulesContains("r2"));
}

void tst_ClassCopy::defaultValuesFollowTheCopy()
{
    const SmallTree tree = buildSmallTree();
    // The default of p1 is given through A and that of p3 through T, so the two land in the sets
    // of different classes.
    tree.A->setParameterDefaultValue("p1", 1.5);
    tree.T->setParameterDefaultValue("p3", 2.5);
    // A parameter removed after its default was set stays in the set; the copy skips it.
    const ParameterModel::ParameterModelPtr gone = makeParameter("gone");
    tree.B->addParameter(gone);
    tree.T->setParameterDefaultValue("gone", 3.5);
    tree.B->deleteParameterFromClass(gone, true);

    for (const SelkoClass::SelkoClassPtr &target :
        { tree.T->copy(QSharedPointer<RelationsStorage>()),
            tree.T->clone(QSharedPointer<RelationsStorage>()) }) {
        // Clone changes the ids, so the defaults are compared by value, which works for both kinds
        // of duplicate.
        QList<QVariant> defaults;
        for (const auto &parameter : target->getParametersHash()) {
            if (parameter->hasDefaultValue())
                defaults.append(parameter->getDefaultValue());
        }
        // The parameters come from a hash in no fixed order, so the values are sorted before they
        // are compared.
        std::sort(defaults.begin(), defaults.end(),
            [](const QVariant &a, const QVariant &b) { return a.toDouble() < b.toDouble(); });
        QCOMPARE(defaults, QList<QVariant>({ 1.5, 2.5 }));
        // Each class keeps the defaults that were given through it.
        QCOMPARE(target->getParametersDefaultValuesSet().size(), 1);
        int inSubtree = 0;
        for (const SelkoClass::SelkoClassPtr &cls : target->getAllClassesHash())
            inSubtree += cls->getParametersDefaultValuesSet().size();
        // Only A contributes, with p1; A1 and B were given no defaults.
        QCOMPARE(inSubtree, 1);
    }
}

void tst_ClassCopy::classWithoutIdCannotBeCopied()
{
    const QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    const SelkoClass::SelkoClassPtr unnamed = SelkoClass::SelkoClassPtr::create(storage);
    unnamed->addParameter(makeParameter("p"));
    QVERIFY(throwsWith<NoIdExceptionSelko>(
        [&] { unnamed->copy(storage); }, 520, "BaseSelkoObj", "BaseSelkoObj(const QString &n_Id)"));
    // The failed copy must leave the source as it was, with its parameter still in place.
    QCOMPARE(unnamed->getOwnParametersCount(), 1);
}

QTEST_GUILESS_MAIN(tst_ClassCopy)
#include "tst_classcopy.moc"
