/*
 * Exercises a class tree while it is built, rearranged and taken apart. A class has its own
 * elements and also sets that cover what lies below it, so an addition, move or deletion must be
 * carried through the chain of ancestors. Rules and constraints are placed according to where
 * their parameters live, so moving a parameter or a class can relocate rules too. Refusals are
 * checked by exception type and code, and must leave parents and sets as they were. The helper
 * treeIsConsistent is called after the changes to confirm that the levels still agree.
 */
#include "../common/ClassTreeFixture.h"
#include "ClassTestSupport.h"

#include "BadNewObjectParent.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NoParentException.h"
#include "NotObjectOwner.h"
#include "PointerIsNull.h"

#include <QtTest>

using namespace classtree;
using classtest::throwsWith;
using classtest::treeIsConsistent;

class tst_ClassTree : public QObject
{
    Q_OBJECT

private slots:
    void lookUps();
    void addedElementsClimbToTheRoot();
    void addingASubtreeFillsEveryAncestor();
    void duplicateIdsAreRefusedBeforeAnyChange();
    void cyclesAndForeignParentsAreRefused();
    void parentLinkOfAClass();

    void ruleGoesToDeepestLevel_data();
    void ruleGoesToDeepestLevel();
    void constraintFollowsItsParameters();
    void linkingThroughTheRuleReplacesIt();
    void refusedRuleMoveChangesNothing();
    void movedParameterReplacesItsRules();
    void movedClassTakesItsSubtree();
    void classCannotMoveUnderItself();
    void parameterMoveToAClassHoldingItsIdIsRefused();

    void deletingRules();
    void deletingChildClassCutsExternalEdges_data();
    void deletingChildClassCutsExternalEdges();
    void externalRules();
    void deletingRelationRemovesItsRulesModelWide();
    void deletingParameterSkipsDeadRuleEntries();
};

void tst_ClassTree::lookUps()
{
    const SmallTree tree = buildSmallTree();
    QCOMPARE(tree.T->getClassById("T"), tree.T);
    QCOMPARE(tree.T->getClassById("A1"), tree.A1);
    // getClassById finds T itself, but containment, the type look-up, the count and the set cover
    // just what lies below T. So the count is 3: A, A1 and B.
    QVERIFY(!tree.T->classContains("T"));
    QVERIFY(tree.T->classContains("A1"));
    // getOwnClassById looks at direct children and answers a miss with null, while getClassById
    // searches the whole subtree and throws on a miss.
    QVERIFY(tree.T->getOwnClassById("A1").isNull());
    QCOMPARE(tree.T->getOwnClassById("A"), tree.A);
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { tree.T->getClassById("nowhere"); }, 511,
        "SelkoClass", "getClassById(const QString &n_id)"));
    QCOMPARE(tree.T->getObjectTypeById("A1"), OBJECT_CLASS);
    QCOMPARE(tree.T->getObjectTypeById("p1"), OBJECT_PARAMETER);
    QCOMPARE(tree.T->getObjectTypeById("rel1"), OBJECT_RELATION);
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { tree.T->getObjectTypeById("T"); }, 511,
        "BaseClassCommonData", "getObjectTypeById(const QString &n_id)"));
    QCOMPARE(tree.T->getAllClassesCount(), 3);
    QCOMPARE(tree.T->getAllClassesSet(),
        classtest::setOf(QList<SelkoClass::SelkoClassPtr>({ tree.A, tree.A1, tree.B })));
    // isChild means owned directly: r1 belongs to A, so T denies it although T's rule set contains
    // it.
    QVERIFY(tree.T->isChild(tree.r2));
    QVERIFY(!tree.T->isChild(tree.r1));
    // Ownership is a matter of the object, not of its id.
    QVERIFY(!tree.A->isChild(makeParameter("p2")));
}

void tst_ClassTree::addedElementsClimbToTheRoot()
{
    const QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    const SelkoClass::SelkoClassPtr root = makeClass("R", storage);
    const SelkoClass::SelkoClassPtr a = makeClass("A", storage);
    const SelkoClass::SelkoClassPtr b = makeClass("B", storage);
    // The chain is linked before p arrives, so adding p to B has to pass it up through A to R. The
    // own counts 1, 0, 0 show that the upper classes know p without owning it.
    root->addClass(a);
    a->addClass(b);
    const ParameterModel::ParameterModelPtr p = makeParameter("P");
    b->addParameter(p);

    QCOMPARE(b->getOwnParametersCount(), 1);
    QCOMPARE(a->getOwnParametersCount(), 0);
    QCOMPARE(root->getOwnParametersCount(), 0);
    for (const auto &cls : { root, a, b })
        QCOMPARE(cls->getParameter("P"), p);
    QCOMPARE(p->getParent(), b);
    QCOMPARE(
        root->getAllClassesSet(), classtest::setOf(QList<SelkoClass::SelkoClassPtr>({ a, b })));
    QCOMPARE(b->getRelationsStorage(), storage);
    QVERIFY(treeIsConsistent(root));
}

void tst_ClassTree::addingASubtreeFillsEveryAncestor()
{
    const SmallTree tree = buildSmallTree();
    const SelkoClass::SelkoClassPtr branch = makeClass("C", tree.storage);
    const SelkoClass::SelkoClassPtr leaf = makeClass("C1", tree.storage);
    branch->addClass(leaf);
    const ParameterModel::ParameterModelPtr q = makeParameter("q");
    leaf->addParameter(q);
    const RuleModel::RuleModelPtr rule
        = makeRule(leaf, "rq", tree.rel1, { { "x", q } }, { { "y", q } });

    // The opposite order to the test above: the branch is filled while it stands alone, so this
    // one call must bring C1, q and rq into A1, A and T. B is no ancestor and must not learn of
    // them.
    tree.A1->addClass(branch);
    for (const auto &cls : { tree.A1, tree.A, tree.T }) {
        QVERIFY(cls->classContains("C1"));
        QCOMPARE(cls->getParameter("q"), q);
        QCOMPARE(cls->getRule("rq"), rule);
    }
    QVERIFY(!tree.B->parametersContains("q"));
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::duplicateIdsAreRefusedBeforeAnyChange()
{
    const SmallTree tree = buildSmallTree();
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>([&] { tree.A1->addParameter(tree.p1); },
        510, "SelkoClass", "addParameterToOwn(ParameterModel::ParameterModelPtr n_parameterPtr)"));
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>([&] { tree.A->addRuleToOwn(tree.r1); },
        510, "IRuleData", "addRulePtr(IRuleData::RuleSharedPtr n_rule)"));

    // The same id under another object, elsewhere in the tree: the first class up the chain
    // that holds it refuses, and no own hash or lower all set keeps a half-made entry.
    const ParameterModel::ParameterModelPtr twin = makeParameter("p3");
    // A1 and A do not hold p3, but T does through B, so the conflict appears only at the top of
    // the chain. The counts must stay at 1 for A1 (p1) and at 2 for A (p1 and p2).
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>([&] { tree.A1->addParameter(twin); }, 510,
        "IParametersData", "addParameterPtr(IParametersData::ParameterSharedPtr n_parameter)"));
    QCOMPARE(tree.A1->getOwnParametersCount(), 1);
    QCOMPARE(tree.A->getParametersCount(), 2);
    QVERIFY(!twin->hasParent());

    const ConstraintModel::ConstraintModelPtr constraint
        = ConstraintModel::ConstraintModelPtr::create("k", QSharedPointer<SelkoClass>());
    tree.B->addConstraint(constraint);
    const ConstraintModel::ConstraintModelPtr constraintTwin
        = ConstraintModel::ConstraintModelPtr::create("k", QSharedPointer<SelkoClass>());
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>(
        [&] { tree.A1->addConstraint(constraintTwin); }, 510, "IConstraintsData", ""));
    QCOMPARE(tree.A1->getConstraintsCount(), 0);

    const SelkoClass::SelkoClassPtr classTwin = makeClass("A1", tree.storage);
    // B has no A1 below it, but T holds one through A: class ids must be unique in the whole tree,
    // not just among siblings.
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>([&] { tree.B->addClass(classTwin); }, 510,
        "SelkoClass", "addClassToAll(SelkoClass::SelkoClassPtr n_childClass)"));
    QCOMPARE(tree.B->getOwnClassesCount(), 0);
    QVERIFY(!classTwin->hasParent());
    QVERIFY(treeIsConsistent(tree.T));

    QVERIFY(throwsWith<PointerIsNull>(
        [&] { tree.A->addParameter(ParameterModel::ParameterModelPtr()); }, 526, "SelkoClass",
        "addParameterToOwn(ParameterModel::ParameterModelPtr n_parameterPtr)"));
}

void tst_ClassTree::cyclesAndForeignParentsAreRefused()
{
    const SmallTree tree = buildSmallTree();
    // T has no parent, so a test for an existing parent would let it through; it must be refused
    // as an ancestor of A1. p1 further down is refused because it already belongs to A1: adding
    // does not move an element, changeParent does.
    QVERIFY(
        throwsWith<BadNewObjectParent>([&] { tree.A1->addClass(tree.T); }, 509, "SelkoClass", ""));
    QVERIFY(
        throwsWith<BadNewObjectParent>([&] { tree.A1->addClass(tree.A1); }, 509, "SelkoClass", ""));
    QVERIFY(throwsWith<BadNewObjectParent>(
        [&] { tree.B->addParameter(tree.p1); }, 509, "SelkoClass", ""));
    QCOMPARE(tree.p1->getParent(), tree.A1);
    QVERIFY(!tree.T->hasParent());
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::parentLinkOfAClass()
{
    const SmallTree tree = buildSmallTree();
    QVERIFY(throwsWith<NoParentException>(
        [&] { tree.T->removeParent(); }, 523, "SelkoClass", "removeParent()"));
    // Setting the parent a class already has is accepted and changes nothing, whereas removing a
    // parent that does not exist, as above, throws.
    tree.A1->setParent(tree.A);
    QCOMPARE(tree.A1->getParent(), tree.A);
    QVERIFY(throwsWith<PointerIsNull>([&] { tree.A1->setParent(SelkoClass::SelkoClassPtr()); }, 526,
        "SelkoClass", "setParent(SelkoClass::SelkoClassPtr n_parent)"));

    // setParent to another class moves the class like changeParent of its parent.
    tree.A1->setParent(tree.B);
    QCOMPARE(tree.A1->getParent(), tree.B);
    QVERIFY(tree.B->classContains("A1"));
    QVERIFY(!tree.A->classContains("A1"));
    // r1 joins p1, now below B, and p2 in A. T is the only class that holds both, so the rule has
    // climbed there from A.
    QCOMPARE(tree.r1->getParent(), tree.T);
    QVERIFY(treeIsConsistent(tree.T));

    tree.A1->removeParent();
    QVERIFY(!tree.A1->hasParent());
    QVERIFY(!tree.T->classContains("A1"));
    // Detaching A1 must also take its contents out of the sets of its former ancestors.
    QVERIFY(!tree.T->parametersContains("p1"));
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::ruleGoesToDeepestLevel_data()
{
    // The two lists hold names and parameter ids in turn: "x", "p1" binds p1 to x. p1 lives in A1,
    // p2 in A and p3 in B, so p1 with p2 needs A, and p2 with p3 needs T.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("p1 to p2 at T descends to A")
        << "T"
        << "rel1" << QStringList({ "x", "p1" }) << QStringList({ "y", "p2" }) << "A";
    QTest::newRow("p1 to p1 at T descends to A1")
        << "T"
        << "rel1" << QStringList({ "x", "p1" }) << QStringList({ "y", "p1" }) << "A1";
    QTest::newRow("p2 and p3 at A climbs to T")
        << "A"
        << "rel2" << QStringList({ "a", "p2", "b", "p3" }) << QStringList({ "c", "p2" }) << "T";
    // B is deeper and holds p3, but the climb from A1 ends at the first ancestor that holds the
    // parameters and does not go down another branch.
    QTest::newRow("p3 at A1 climbs to T, not into B")
        << "A1"
        << "rel1" << QStringList({ "x", "p3" }) << QStringList({ "y", "p3" }) << "T";
}

void tst_ClassTree::ruleGoesToDeepestLevel()
{
    QFETCH(QString, start);
    QFETCH(QString, relation);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    QFETCH(QString, expected);

    const SmallTree tree = buildSmallTreeWithoutRules();
    const auto links = [&tree](const QStringList &n_pairs) {
        Links result;
        // Walks in pairs, so the lists must have an even length; with an odd one at(i + 1) would
        // reach past the end.
        for (int i = 0; i < n_pairs.size(); i += 2)
            result.append({ n_pairs.at(i), tree.T->getParameter(n_pairs.at(i + 1)) });
        return result;
    };
    const SelkoClass::SelkoClassPtr owner = tree.T->getClassById(start);
    const RuleModel::RuleModelPtr rule
        = makeRule(owner, "r", tree.T->getRelationPtr(relation), links(inputs), links(outputs));
    // The rule is first made in the start class and then placed by this call, which has to go to a
    // class that holds the rule.
    owner->setMinLevelToRule(rule);
    QCOMPARE(rule->getParent()->getId(), expected);
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::constraintFollowsItsParameters()
{
    const SmallTree tree = buildSmallTree();
    const ConstraintModel::ConstraintModelPtr constraint
        = makeConstraint(tree.T, "k", tree.makeFlagRelation("flagRel"), { { "x", tree.p1 } });
    tree.T->setMinLevelToConstraint(constraint);
    QCOMPARE(constraint->getParent(), tree.A1);

    // A rule without parameters descends to a class without children.
    const RuleModel::RuleModelPtr bare = makeRule(tree.T, "bare", tree.rel1, {}, {});
    tree.T->setMinLevelToRule(bare);
    // With no parameter to stop it, the descent runs on to a leaf. A1 and B are both leaves, and
    // the test leaves open which one is chosen.
    QCOMPARE(bare->getParent()->getOwnClassesCount(), 0);

    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { tree.B->setMinLevelToRule(tree.r1); }, 511,
        "SelkoClass", "setRuleMinLevel(BaseClassCommonData::RuleSharedPtr n_rulePtr)"));
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::linkingThroughTheRuleReplacesIt()
{
    const SmallTree tree = buildSmallTreeWithoutRules();
    const RuleModel::RuleModelPtr rule = makeRule(tree.T, "r", tree.rel1, {}, {});
    // Linking through the rule also places it, without a call to setMinLevelToRule. With p1 at
    // both ends it goes from T to A1; once y is p2 it must climb to A, the lowest class that holds
    // both.
    rule->addInputParameter("x", tree.p1);
    rule->addOutputParameter("y", tree.p1);
    QCOMPARE(rule->getParent(), tree.A1);
    rule->replaceOutputParameter("y", tree.p2);
    QCOMPARE(rule->getParent(), tree.A);
    // The input rules of a parameter are those that yield it. p1 is still bound to x but no longer
    // to y, so its list is empty, while p2 has gained the rule.
    QVERIFY(tree.p1->getInputRules().isEmpty());
    QCOMPARE(tree.p2->getInputRules(), QList<RuleModel::RuleModelPtr>({ rule }));
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::refusedRuleMoveChangesNothing()
{
    const SmallTree tree = buildSmallTreeWithoutRules();
    const RuleModel::RuleModelPtr rule = makeRule(
        tree.T, "r", tree.rel2, { { "a", tree.p1 }, { "b", tree.p3 } }, { { "c", tree.p3 } });
    const QString method = "changeParent(BaseClassCommonData::RuleSharedPtr n_rulePtr, "
                           "SelkoClass::SelkoClassPtr n_newParent)";
    // A lacks p3, which the rule needs for b and c, so the move is refused. The second call names
    // T, where the rule already is, but fails because A is not the owner.
    QVERIFY(throwsWith<BadNewObjectParent>(
        [&] { tree.T->changeParent(rule, tree.A); }, 509, "SelkoClass", method));
    QCOMPARE(rule->getParent(), tree.T);
    QVERIFY(!tree.A->rulesContains("r"));
    QVERIFY(throwsWith<NotObjectOwner>(
        [&] { tree.A->changeParent(rule, tree.T); }, 513, "SelkoClass", method));
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::movedParameterReplacesItsRules()
{
    const SmallTree tree = buildSmallTreeWithoutRules();
    const RuleModel::RuleModelPtr rule
        = makeRule(tree.A1, "r", tree.rel1, { { "x", tree.p1 } }, { { "y", tree.p1 } });
    tree.A1->changeParent(tree.p1, tree.B);

    QCOMPARE(tree.p1->getParent(), tree.B);
    QVERIFY(!tree.A->parametersContains("p1"));
    // The rule has climbed from A1 to T, the first ancestor that holds p1 after the move. It does
    // not go down into B, just like the rule on p3 in the rows above.
    QCOMPARE(rule->getParent(), tree.T);
    QCOMPARE(rule->getInputParameter("x"), tree.p1);
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::movedClassTakesItsSubtree()
{
    const SmallTree tree = buildSmallTree();
    const RuleModel::RuleModelPtr local
        = makeRule(tree.A1, "local", tree.rel1, { { "x", tree.p1 } }, { { "y", tree.p1 } });

    // The rule named local uses p1 alone and travels with A1. r1 also needs p2, which stays in A,
    // so it climbs to T, and its link to p1 must survive that.
    tree.A->changeParent(tree.A1, tree.B);

    QCOMPARE(tree.A1->getParent(), tree.B);
    QVERIFY(tree.B->parametersContains("p1"));
    QVERIFY(!tree.A->parametersContains("p1"));
    QCOMPARE(local->getParent(), tree.A1);
    QCOMPARE(tree.r1->getParent(), tree.T);
    QCOMPARE(tree.r1->getInputParameter("x"), tree.p1);
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::classCannotMoveUnderItself()
{
    const SmallTree tree = buildSmallTree();
    const QString method = "changeParent(SelkoClass::SelkoClassPtr n_classPtr, "
                           "SelkoClass::SelkoClassPtr n_newParent)";
    QVERIFY(throwsWith<BadNewObjectParent>(
        [&] { tree.T->changeParent(tree.A, tree.A1); }, 509, "SelkoClass", method));
    QVERIFY(throwsWith<BadNewObjectParent>(
        [&] { tree.T->changeParent(tree.A, tree.A); }, 509, "SelkoClass", method));
    // setParent leaves the move to changeParent, so the exception names that method here too.
    QVERIFY(throwsWith<BadNewObjectParent>(
        [&] { tree.A->setParent(tree.A1); }, 509, "SelkoClass", method));
    QCOMPARE(tree.A->getParent(), tree.T);
    QCOMPARE(tree.A1->getParent(), tree.A);
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::parameterMoveToAClassHoldingItsIdIsRefused()
{
    const SmallTree tree = buildSmallTree();
    const SelkoClass::SelkoClassPtr other = makeClass("X", tree.storage);
    other->addParameter(makeParameter("p2"));

    // X is a tree of its own, so its p2 causes no conflict until the move. The refusal comes from
    // the new class, and by then p2 must not have been lost from A or T.
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>(
        [&] { tree.A->changeParent(tree.p2, other); }, 510, "SelkoClass",
        "addParameterToOwn(ParameterModel::ParameterModelPtr n_parameterPtr)"));
    QCOMPARE(tree.p2->getParent(), tree.A);
    QCOMPARE(tree.T->getParameter("p2"), tree.p2);
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::deletingRules()
{
    const SmallTree tree = buildSmallTree();
    const QString method = "deleteRuleFromClass(RuleModel::RuleModelPtr n_rulePtr)";
    // T's rule set contains r1, but A owns it, and only the owner may delete. A call by id looks
    // the rule up first, so an unknown id gives 511 instead of 513.
    QVERIFY(throwsWith<NotObjectOwner>(
        [&] { tree.T->deleteRuleFromClass(tree.r1, false); }, 513, "SelkoClass", method));
    QVERIFY(throwsWith<NotObjectOwner>(
        [&] { tree.T->deleteRuleFromClass("r1", false); }, 513, "SelkoClass", method));
    QVERIFY(
        throwsWith<NoElementExceptionSelko>([&] { tree.T->deleteRuleFromClass("nowhere", false); },
            511, "IRuleData", "getRuleSharedPtr(const QString &n_name)"));

    // With false the rule leaves the classes but keeps its links. With true, used for r2 below,
    // both sides are cleared, so p2 and p3 drop the rule from their lists.
    tree.A->deleteRuleFromClass(tree.r1, false);
    QVERIFY(!tree.A->rulesContains("r1"));
    QVERIFY(!tree.T->rulesContains("r1"));
    QVERIFY(!tree.r1->hasParent());
    QCOMPARE(tree.r1->getInputParameter("x"), tree.p1);

    tree.T->deleteRuleFromClass(tree.r2, true);
    QCOMPARE(tree.r2->countOfInputParameters(), 0);
    QCOMPARE(tree.r2->countOfOutputParameters(), 0);
    QVERIFY(tree.p3->getInputRules().isEmpty());
    QVERIFY(tree.p2->getOutputRules().isEmpty());
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::deletingChildClassCutsExternalEdges_data()
{
    QTest::addColumn<bool>("deleteEdges");
    QTest::newRow("with edge deletion") << true;
    QTest::newRow("without edge deletion") << false;
}

void tst_ClassTree::deletingChildClassCutsExternalEdges()
{
    QFETCH(bool, deleteEdges);
    const SmallTree tree = buildSmallTree();
    // A1 is a grandchild of T, and a class can delete only its direct children.
    QVERIFY(throwsWith<NotObjectOwner>([&] { tree.T->deleteChildClass(tree.A1, deleteEdges); }, 513,
        "SelkoClass", "deleteChildClass(SelkoClass::SelkoClassPtr n_classPtr)"));

    tree.T->deleteChildClass(tree.A, deleteEdges);

    QVERIFY(!tree.A->hasParent());
    QVERIFY(!tree.T->classContains("A"));
    QVERIFY(!tree.T->classContains("A1"));
    for (const char *id : { "p1", "p2" })
        QVERIFY(!tree.T->parametersContains(id));
    QVERIFY(!tree.T->rulesContains("r1"));
    // The detached branch must remain a complete tree: A still holds A1, p1 and r1.
    QVERIFY(tree.A->classContains("A1"));
    QCOMPARE(tree.A->getParameter("p1"), tree.p1);
    QCOMPARE(tree.r1->getParent(), tree.A);
    // r1 and p2 both belong to A, so this edge is not external and stays in both rows.
    QCOMPARE(tree.r1->getOutputParameter("y"), tree.p2);
    if (deleteEdges) {
        QVERIFY(tree.r2->getInputParameter("a").isNull());
        QVERIFY(tree.p2->getOutputRules().isEmpty());
        // r1 is outside the rules of p1's own class A1, so that link goes as well.
        QVERIFY(tree.r1->getInputParameter("x").isNull());
        QVERIFY(tree.p1->getOutputRules().isEmpty());
    } else {
        // r2 in T still points to p2, which T no longer holds; the consistency checks below must
        // accept this for both trees.
        QCOMPARE(tree.r2->getInputParameter("a"), tree.p2);
        QCOMPARE(tree.r1->getInputParameter("x"), tree.p1);
    }
    QVERIFY(treeIsConsistent(tree.T));
    QVERIFY(treeIsConsistent(tree.A));
}

void tst_ClassTree::externalRules()
{
    const SmallTree tree = buildSmallTree();
    QCOMPARE(SelkoClass::getExternalRules(tree.p2),
        classtest::setOf(QList<RuleModel::RuleModelPtr>({ tree.r2 })));
    // p1 contributes r1, which sits in A and not in p1's own class A1; p2 contributes r2 from T.
    // For p2 alone r1 does not count, since both belong to A.
    QCOMPARE(SelkoClass::getExternalRulesForClass(tree.A),
        classtest::setOf(QList<RuleModel::RuleModelPtr>({ tree.r1, tree.r2 })));
    // External is judged against the parameter's own class, so a parameter without a parent gets
    // an exception instead of an empty set.
    QVERIFY(throwsWith<PointerIsNull>(
        [&] { SelkoClass::getExternalInputRules(makeParameter("loose")); }, 526, "SelkoClass",
        "getExternalInputRules(const ParameterModel::ParameterModelPtr n_parameterPtr)"));
}

void tst_ClassTree::deletingRelationRemovesItsRulesModelWide()
{
    const SmallTree tree = buildSmallTree();
    const RuleModel::RuleModelPtr sibling
        = makeRule(tree.B, "r3", tree.rel1, { { "x", tree.p3 } }, { { "y", tree.p3 } });
    // A rule without any relation does not stand in the way.
    makeRule(tree.B, "unbound", RelationModel::RelationModelPtr(), {}, {});

    // A1 owns neither rule of rel1: r1 is in A and r3 in another branch. The deletion must
    // therefore reach beyond the subtree of the class it is called on, while r2, which uses rel2,
    // stays.
    tree.A1->deleteRelation("rel1");

    QVERIFY(!tree.T->rulesContains("r1"));
    QVERIFY(!tree.T->rulesContains("r3"));
    QVERIFY(!tree.r1->hasParent());
    QVERIFY(!sibling->hasParent());
    QCOMPARE(sibling->countOfInputParameters(), 0);
    QVERIFY(tree.r1->m_relation.toStrongRef().isNull());
    QVERIFY(tree.p1->getOutputRules().isEmpty());
    QVERIFY(!tree.storage->relationsContains("rel1"));
    QVERIFY(tree.T->rulesContains("r2"));
    QVERIFY(treeIsConsistent(tree.T));
}

void tst_ClassTree::deletingParameterSkipsDeadRuleEntries()
{
    const SmallTree tree = buildSmallTree();
    {
        // This rule is linked to p2 but not added to a class, so it is destroyed at the end of the
        // block while p2 keeps its entry. The size of 2 below counts r1 and this dead entry.
        const RuleModel::RuleModelPtr transient
            = RuleModel::RuleModelPtr::create("transient", QSharedPointer<SelkoClass>());
        tree.A->addEdge(transient, tree.rel1);
        tree.A->addEdge("y", transient, tree.p2);
    }
    QCOMPARE(tree.p2->getInputRules().size(), 2);

    // Cutting the edges must pass over the dead entry and still reach the live rules on both
    // sides: y of r1 and a of r2 end up null.
    tree.A->deleteParameterFromClass(tree.p2, true);

    QVERIFY(!tree.T->parametersContains("p2"));
    QVERIFY(tree.r1->getOutputParameter("y").isNull());
    QVERIFY(tree.r2->getInputParameter("a").isNull());
    QVERIFY(!tree.p2->hasParent());
    QVERIFY(treeIsConsistent(tree.T));
}

// Runs the slots in the order of their declaration. They build their own trees, so none relies on
// what another has left.
QTEST_GUILESS_MAIN(tst_ClassTree)
#include "tst_classtree.moc"
