/*
 * Checks the data layer beneath a class tree: the containers for parameters, rules and
 * constraints, and the edges that join them to each other and to relations. An edge is held at
 * both ends, for instance as a named input in a rule and as an entry in the parameter's list of
 * rules, so the tests look at both sides after a change or a refusal. Elements belong to classes,
 * while relations live in a storage shared by the whole tree. Failures are matched by code, class
 * name and method text, so rewording such a text in the library breaks these tests.
 */
#include "../common/ClassTreeFixture.h"
#include "ClassTestSupport.h"

#include "BadValueExceptionSelko.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NotSupportedEdgeType.h"
#include "PointerIsNull.h"
#include "TypesMismatchExceptionSelko.h"
#include "ValuesTypesMismatchExceptionSelko.h"

#include <QtTest>

using namespace classtree;
using classtest::throwsWith;

// Each slot builds its own objects, so the tests do not depend on the order in which they run.
class tst_ClassData : public QObject
{
    Q_OBJECT

private slots:
    void emptyContainers();
    void containerLookUpsAndDuplicates();
    void defaultValues();
    void containerCopyHoldsNewObjects();

    void kindById();
    void resetReachesEveryRelation();
    void relationConnections();
    void deletingRelationFromCommonData();

    void edgeByIdsRefusals_data();
    void edgeByIdsRefusals();
    void relationEdges();
    void parameterListedPerLink();
    void refusedEdgeLeavesBothEndsUnchanged();
    void deletingEdges();
    void deletingAllEdgesOfElements();
    void deepCopyRebuildsEdges();
    void diagnosticCounts();
};

void tst_ClassData::emptyContainers()
{
    const SelkoClass::SelkoClassPtr cls
        = makeClass("C", QSharedPointer<RelationsStorage>::create());
    QCOMPARE(cls->getParametersCount(), 0);
    QCOMPARE(cls->getRulesCount(), 0);
    QCOMPARE(cls->getConstraintsCount(), 0);
    QVERIFY(cls->getParametersHash().isEmpty());
    QVERIFY(!cls->parametersContains("any"));
    // Resetting a class without any elements must pass quietly; an exception here would fail the
    // test.
    cls->reset();
}

void tst_ClassData::containerLookUpsAndDuplicates()
{
    IParametersData parameters;
    const ParameterModel::ParameterModelPtr first = makeParameter("p");
    parameters.addParameterPtr(first);
    // Identity is decided by id alone: a different object with the id "p" is refused, and the
    // first one stays in place.
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>(
        [&] { parameters.addParameterPtr(makeParameter("p")); }, 510, "IParametersData",
        "addParameterPtr(IParametersData::ParameterSharedPtr n_parameter)"));
    QCOMPARE(parameters.getParameter("p"), first);
    // The error names the look-up and not the deletion, since deleting first fetches the element
    // by id. The two look-up methods report under their own names.
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { parameters.deleteParameter("q"); }, 511,
        "IParametersData", "getParameterSharedPtr(const QString &n_id)"));
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { parameters.getParameterPtr("q"); }, 511,
        "IParametersData", "getParameterPtr(const QString &n_id)"));

    IRuleData rules;
    QVERIFY(throwsWith<NoElementExceptionSelko>(
        [&] { rules.getRulePtr("r"); }, 511, "IRuleData", "getRulePtr(const QString &n_name)"));
    IConstraintsData constraints;
    constraints.addConstraint(ConstraintModel("k", QSharedPointer<SelkoClass>()));
    // The constraint is passed by value, yet the error names the pointer version, through which
    // this call goes.
    QVERIFY(throwsWith<ElementAlreadyExistExceptionSelko>(
        [&] { constraints.addConstraint(ConstraintModel("k", QSharedPointer<SelkoClass>())); }, 510,
        "IConstraintsData",
        "addConstraintPtr(IConstraintsData::ConstraintSharedPtr n_constraint)"));
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { constraints.deleteConstraint("x"); }, 511,
        "IConstraintsData", "getConstraintSharedPtr(const QString &n_id)"));
    constraints.deleteConstraint("k");
    QCOMPARE(constraints.getConstraintsCount(), 0);
}

void tst_ClassData::defaultValues()
{
    IParametersData parameters;
    const ParameterModel::ParameterModelPtr p = makeParameter("p");
    const ParameterModel::ParameterModelPtr q = makeParameter("q");
    parameters.addParameterPtr(p);
    parameters.addParameterPtr(q);
    const QString method = "setParameterDefaultValue(const QString &n_id, const QVariant &n_value)";
    // An invalid value is refused with the bad-value code before anything is stored.
    QVERIFY(throwsWith<BadValueExceptionSelko>(
        [&] { parameters.setParameterDefaultValue("p", QVariant()); }, 503, "IParametersData",
        method));
    // This variant has a type but holds no value. It counts as valid for QVariant and is null, so
    // a check for validity alone would let it through.
    QVERIFY(throwsWith<BadValueExceptionSelko>(
        [&] { parameters.setParameterDefaultValue("p", QVariant(QVariant::Double)); }, 503,
        "IParametersData", method));
    QVERIFY(throwsWith<ValuesTypesMismatchExceptionSelko>(
        [&] { parameters.setParameterDefaultValue("p", QVariant("text")); }, 529, "", ""));
    // None of the three refused calls may leave the parameter in the set.
    QVERIFY(parameters.getParametersDefaultValuesSet().isEmpty());

    parameters.setParameterDefaultValue("p", 2.5);
    // Setting a default again replaces the value, and the set still lists the parameter once.
    parameters.setParameterDefaultValue("p", 3.5);
    QCOMPARE(p->getDefaultValue(), QVariant(3.5));
    QCOMPARE(parameters.getParametersDefaultValuesSet().size(), 1);

    parameters.deleteParameter("p");
    // Deleting a parameter takes it out of the container but not out of the set of defaults, so
    // code that walks this set can meet parameters the container no longer has.
    QVERIFY(parameters.getParametersDefaultValuesSet().contains(p));

    // The loop stops at the first missing id, keeping what it set before it.
    QHash<QString, QVariant> values;
    values.insert("q", 1.0);
    values.insert("missing", 2.0);
    // QHash order is not fixed, so the test reads which key comes first and derives the result
    // from it: with "q" first, q gets its default before the error; with "missing" first, it gets
    // none.
    const bool qFirst = values.keys().first() == "q";
    QVERIFY(throwsWith<NoElementExceptionSelko>(
        [&] { parameters.setParametersDefaultValues(values); }, 511, "IParametersData", ""));
    QCOMPARE(q->hasDefaultValue(), qFirst);
}

void tst_ClassData::containerCopyHoldsNewObjects()
{
    IParametersData source;
    const ParameterModel::ParameterModelPtr p = makeParameter("p");
    const ParameterModel::ParameterModelPtr gone = makeParameter("gone");
    source.addParameterPtr(p);
    source.addParameterPtr(gone);
    source.setParameterDefaultValue("p", 1.5);
    source.setParameterDefaultValue("gone", 2.5);
    // The default-value set keeps a parameter the container no longer holds; copying must
    // pass over it instead of failing.
    source.deleteParameter("gone");

    IParametersData copy(source);
    // Only "p" is left: neither the container nor the set of the copy takes over "gone".
    QCOMPARE(copy.getParametersCount(), 1);
    QVERIFY(copy.getParameter("p") != p);
    QCOMPARE(copy.getParameter("p")->getDefaultValue(), QVariant(1.5));
    QCOMPARE(copy.getParametersDefaultValuesSet().size(), 1);
    // Changing the copied parameter must not show in the source, which proves that the objects are
    // not shared.
    copy.getParameter("p")->setShortName("changed");
    QCOMPARE(p->getShortName(), QString("p"));
}

void tst_ClassData::kindById()
{
    SmallTree tree = buildSmallTree();
    // Gives a relation the id of an existing parameter to see which kind wins; the look-up answers
    // with the parameter.
    makeRelation(
        tree.storage, "p1", "y = x;", { { "x", QVariant::Double } }, { { "y", QVariant::Double } });
    QCOMPARE(tree.A->getObjectTypeById("p1"), OBJECT_PARAMETER);
    QCOMPARE(tree.A->getObjectTypeById("r1"), OBJECT_RULE);
    // A finds rel2 although the rule that uses it belongs to T, because relations come from the
    // shared storage. The rule r2 itself lies outside A's subtree and is not found.
    QCOMPARE(tree.A->getObjectTypeById("rel2"), OBJECT_RELATION);
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { tree.A->getObjectTypeById("r2"); }, 511,
        "BaseClassCommonData", "getObjectTypeById(const QString &n_id)"));
}

void tst_ClassData::resetReachesEveryRelation()
{
    SmallTree tree = buildSmallTree();
    tree.p1->setValue(1.0);
    tree.rel2->setInputParameterValue("a", 4.0);
    // A1 has no rule of its own, yet its reset also clears the input of rel2: the reset goes
    // through all relations of the shared storage and not just those used below A1.
    tree.A1->reset();
    QVERIFY(!tree.p1->getValue().isValid());
    QVERIFY(!tree.rel2->getInputParameterValue("a").isValid());
    // A reset clears values and keeps the elements themselves.
    QCOMPARE(tree.T->getParametersCount(), 3);
}

void tst_ClassData::relationConnections()
{
    SmallTree tree = buildSmallTree();
    QCOMPARE(tree.T->getRelationConnections("rel1"), QList<RuleModel::RuleModelPtr>({ tree.r1 }));
    const RelationModel::RelationModelPtr unused = tree.makeUnaryRelation("unused");
    QVERIFY(tree.T->getRelationConnections(unused).isEmpty());
    // A single rule without a relation makes the search fail, even when another relation is asked
    // for, because the search reads the relation name of the rules it passes.
    makeRule(tree.B, "unbound", RelationModel::RelationModelPtr(), {}, {});
    QVERIFY(throwsWith<PointerIsNull>([&] { tree.T->getRelationConnections(unused); }, 526,
        "IPtrLinkerRelation", "getRelationName()"));
}

void tst_ClassData::deletingRelationFromCommonData()
{
    SmallTree tree = buildSmallTree();
    // This separate container holds the same rule objects as the tree and works on the same
    // storage, so a relation deleted here is gone for the tree as well.
    BaseClassCommonData data(tree.storage);
    data.addRulePtr(tree.r1);
    data.addRulePtr(tree.r2);
    const ConstraintModel::ConstraintModelPtr constraint
        = makeConstraint(tree.A1, "k", tree.makeFlagRelation("flagRel"), { { "x", tree.p1 } });
    data.addConstraintPtr(constraint);

    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { data.deleteRelation("nowhere"); }, 511,
        "IRelationData", "getRelationPtr(const QString &n_id"));
    // Deleting a relation removes it from the storage and also drops the rules bound to it from
    // this container. The rule r2 uses rel2 and stays.
    data.deleteRelation("rel1");
    QVERIFY(!tree.storage->relationsContains("rel1"));
    QVERIFY(!data.rulesContains("r1"));
    QVERIFY(data.rulesContains("r2"));
    // The dropped rule keeps its edges: p1 still lists r1, its only consumer. Dropping a rule this
    // way is not the same as deleting its edges.
    QCOMPARE(tree.p1->getOutputRules().size(), 1);
    // Constraints follow the same rule as rules: the one bound to the deleted relation goes with
    // it.
    data.deleteRelation("flagRel");
    QCOMPARE(data.getConstraintsCount(), 0);
}

void tst_ClassData::edgeByIdsRefusals_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("linkedName");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("method");

    // Some refusals add the kind of edge to the method text, so the shared part is kept here and
    // extended where needed.
    const QString add = "addEdge(const QString &n_vertex_1, const QString &n_vertex_2)";
    // Edges between a parameter and a rule or constraint need the variable name they are linked
    // under; an empty name is refused in either direction.
    QTest::newRow("parameter to rule without name") << "p1"
                                                    << "r1"
                                                    << "" << 514 << add + " Par->Rule";
    QTest::newRow("rule to parameter without name") << "r1"
                                                    << "p2"
                                                    << "" << 514 << add + " Rule->Par";
    QTest::newRow("parameter to constraint without name") << "p1"
                                                          << "k"
                                                          << "" << 514 << add + " Par->Const";
    // Two elements of the same kind get the type-mismatch code, unlike the unsupported pairs
    // below.
    QTest::newRow("two parameters") << "p1"
                                    << "p2"
                                    << "x" << 528 << add;
    // A name is given here, so the refusal comes from the direction alone: a constraint takes
    // parameters in and gives none out.
    QTest::newRow("constraint to parameter") << "k"
                                             << "p1"
                                             << "x" << 514 << add;
    QTest::newRow("parameter to relation") << "p1"
                                           << "rel1"
                                           << "x" << 514 << add;
    // The kinds of both ids are worked out first, so an unknown id is reported by that look-up and
    // not by addEdge.
    QTest::newRow("unknown id") << "p1"
                                << "nowhere"
                                << "x" << 511 << "getObjectTypeById(const QString &n_id)";
}

void tst_ClassData::edgeByIdsRefusals()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, linkedName);
    QFETCH(int, code);
    QFETCH(QString, method);

    SmallTree tree = buildSmallTree();
    makeConstraint(tree.A1, "k", tree.makeFlagRelation("flagRel"), {});
    // Taken before the call, so that a refused edge can be shown to leave p1's list of rules at
    // the same length.
    const int consumers = tree.p1->getOutputRules().size();
    // The base exception type accepts any subclass, so this check rests on the code and the two
    // texts.
    QVERIFY(throwsWith<ExceptionSelko>(
        [&] { tree.T->addEdge(first, second, linkedName); }, code, "BaseClassCommonData", method));
    QCOMPARE(tree.p1->getOutputRules().size(), consumers);
}

void tst_ClassData::relationEdges()
{
    SmallTree tree = buildSmallTree();
    const RelationModel::RelationModelPtr fresh
        = RelationModel::RelationModelPtr::create("fresh", "y = x;", nullptr);
    fresh->addInputParameterType("x", QVariant::Double);
    fresh->addOutputParameterType("y", QVariant::Double);
    // Linking a rule to a relation that the storage lacks also registers the relation there. The
    // rule has one relation at a time, so fresh takes the place of rel1, which stays in the
    // storage.
    tree.A->addEdge(tree.r1, fresh);
    QVERIFY(tree.storage->relationsContains("fresh"));
    QCOMPARE(tree.r1->m_relation.toStrongRef(), fresh);
    QVERIFY(tree.storage->relationsContains("rel1"));

    // The ids may also come in the order relation, then rule. A relation edge has no variable
    // name, so the third argument has no effect.
    tree.T->addEdge("rel1", "r1", "ignored");
    QCOMPARE(tree.r1->m_relation.toStrongRef(), tree.rel1);

    // The rule is bound to rel1 by now, so removing its edge to fresh changes nothing; only the
    // relation in use can be unlinked.
    tree.T->deleteEdge(tree.r1, fresh);
    QCOMPARE(tree.r1->m_relation.toStrongRef(), tree.rel1);
    tree.T->deleteEdge(tree.r1, tree.rel1);
    QVERIFY(tree.r1->m_relation.toStrongRef().isNull());
}

void tst_ClassData::parameterListedPerLink()
{
    SmallTree tree = buildSmallTreeWithoutRules();
    // The parameter p2 feeds the rule under two names, a and b, and so lists the rule twice, once
    // per link.
    const RuleModel::RuleModelPtr rule = makeRule(
        tree.A, "r", tree.rel2, { { "a", tree.p2 }, { "b", tree.p2 } }, { { "c", tree.p1 } });
    QCOMPARE(tree.p2->getOutputRules().size(), 2);

    const RelationModel::RelationModelPtr twoOutputs
        = makeRelation(tree.storage, "two", "y = x; z = x;", { { "x", QVariant::Double } },
            { { "y", QVariant::Double }, { "z", QVariant::Double } });
    const RuleModel::RuleModelPtr producer = makeRule(tree.A, "producer", twoOutputs,
        { { "x", tree.p1 } }, { { "y", tree.p2 }, { "z", tree.p2 } });
    // The output side counts differently: p2 receives both y and z but lists its producer once.
    QCOMPARE(tree.p2->getInputRules().size(), 1);

    // Removing the edges of a rule must clear both entries that p2 has for it; taking out one
    // entry per rule would leave a stale link.
    tree.A->deleteAllRuleEdges(rule);
    tree.A->deleteAllRuleEdges(producer);
    QVERIFY(tree.p2->getOutputRules().isEmpty());
    QVERIFY(tree.p2->getInputRules().isEmpty());
    QCOMPARE(producer->countOfOutputParameters(), 0);
}

void tst_ClassData::refusedEdgeLeavesBothEndsUnchanged()
{
    SmallTree tree = buildSmallTree();
    const ParameterModel::ParameterModelPtr text = makeParameter("text", QVariant::String);
    tree.A->addParameter(text);
    // Wrong type, unknown variable and a name already taken: the rule refuses, and the
    // parameter's list does not keep a half-made edge.
    QVERIFY(throwsWith<ExceptionSelko>([&] { tree.A->addEdge(text, "x", tree.r1); }, 529, "", ""));
    // The rule r1 has no variable "nope", so the name is looked up and not found.
    QVERIFY(throwsWith<ExceptionSelko>(
        [&] { tree.A->addEdge(tree.p2, "nope", tree.r1); }, 511, "", ""));
    // The variable x of r1 already belongs to p1, and a second parameter does not push the first
    // one out.
    QVERIFY(
        throwsWith<ExceptionSelko>([&] { tree.A->addEdge(tree.p2, "x", tree.r1); }, 510, "", ""));
    QVERIFY(text->getOutputRules().isEmpty());
    QCOMPARE(tree.p2->getOutputRules(), QList<RuleModel::RuleModelPtr>({ tree.r2 }));

    const ConstraintModel::ConstraintModelPtr constraint
        = makeConstraint(tree.A, "k", tree.makeFlagRelation("flagRel"), {});
    // A constraint checks the type in the same way, and the parameter's list of constraints must
    // stay empty too.
    QVERIFY(
        throwsWith<ExceptionSelko>([&] { tree.A->addEdge(text, "x", constraint); }, 529, "", ""));
    QVERIFY(text->getConstraints().isEmpty());
}

void tst_ClassData::deletingEdges()
{
    SmallTree tree = buildSmallTree();
    // The variable c of r2 holds p3, so naming p2 contradicts the stored link and is refused.
    QVERIFY(throwsWith<InconsistencyDataExceptionSelko>(
        [&] { tree.T->deleteEdge(tree.r2, tree.p2, "c"); }, 501, "BaseClassCommonData",
        "deleteEdge(BaseClassCommonData::RuleSharedPtr n_rule, "
        "BaseClassCommonData::ParameterSharedPtr n_parameter, const QString& n_linkedName)"));
    // The parameter p3 does feed r2, but under b and not a; the name must fit as well as the two
    // ends.
    QVERIFY(throwsWith<InconsistencyDataExceptionSelko>(
        [&] { tree.T->deleteEdge(tree.p3, tree.r2, "a"); }, 501, "BaseClassCommonData",
        "deleteEdge(BaseClassCommonData::ParameterSharedPtr n_parameter, "
        "BaseClassCommonData::RuleSharedPtr n_rule,const QString& n_linkedName)"));
    // Refused removals change neither end.
    QCOMPARE(tree.p3->getInputRules(), QList<RuleModel::RuleModelPtr>({ tree.r2 }));
    QCOMPARE(tree.p3->getOutputRules(), QList<RuleModel::RuleModelPtr>({ tree.r2 }));

    // With an empty name the link is found through the parameter itself. Here p3 sits under b, so
    // b is cleared and a keeps p2.
    tree.T->deleteEdge(tree.p3, tree.r2, QString());
    QVERIFY(tree.r2->getInputParameter("b").isNull());
    QCOMPARE(tree.r2->getInputParametersIds().keys(), QList<QString>({ "a" }));
    QVERIFY(tree.p3->getOutputRules().isEmpty());
    // p3 is both an input and the output of r2. These are separate edges, and the output edge goes
    // only with this call.
    tree.T->deleteEdge("r2", "p3", "c");
    QVERIFY(tree.p3->getInputRules().isEmpty());
    QVERIFY(throwsWith<TypesMismatchExceptionSelko>([&] { tree.T->deleteEdge("p1", "p2", ""); },
        528, "BaseClassCommonData",
        "deleteEdge(const QString &n_vertex_1, const QString &n_vertex_2)"));
}

void tst_ClassData::deletingAllEdgesOfElements()
{
    SmallTree tree = buildSmallTree();
    const ConstraintModel::ConstraintModelPtr constraint
        = makeConstraint(tree.A, "k", tree.makeFlagRelation("flagRel"), { { "x", tree.p2 } });

    // At this point p2 is the output of r1, an input of r2 and an input of the constraint; one
    // call must undo all three at both ends.
    tree.T->deleteAllParameterEdges(tree.p2);
    QVERIFY(tree.r1->getOutputParameter("y").isNull());
    QVERIFY(tree.r2->getInputParameter("a").isNull());
    QVERIFY(constraint->getInputParameter("x").isNull());
    QVERIFY(tree.p2->getConstraints().isEmpty());
    // The parameter belongs to a class outside B, so B refuses to touch its edges.
    QVERIFY(throwsWith<NoElementExceptionSelko>([&] { tree.B->deleteAllParameterEdges(tree.p2); },
        511, "BaseClassCommonData",
        "deleteAllParameterEdges(BaseClassCommonData::ParameterSharedPtr n_parameter)"));

    // Unlinks the rules from the relation but leaves the relation in the storage, unlike deleting
    // the relation itself.
    tree.T->deleteAllRelationEdges(tree.rel2);
    QVERIFY(tree.r2->m_relation.toStrongRef().isNull());
    QVERIFY(tree.storage->relationsContains("rel2"));

    // The id is resolved to a rule first; then its parameter links and its relation link are both
    // removed.
    tree.T->deleteAllObjectEdges("r1");
    QCOMPARE(tree.r1->countOfInputParameters(), 0);
    QVERIFY(tree.r1->m_relation.toStrongRef().isNull());
    QVERIFY(tree.p1->getOutputRules().isEmpty());
}

void tst_ClassData::deepCopyRebuildsEdges()
{
    const SmallTree tree = buildSmallTree();
    // Copies the elements of the whole subtree into one container, so r2 from T and p2 from below
    // it are both found there directly.
    const BaseClassCommonData copy(*tree.T, tree.storage);
    const RuleModel::RuleModelPtr r2 = copy.getRule("r2");
    QVERIFY(r2 != tree.r2);
    QCOMPARE(r2->getInputParameter("a"), copy.getParameter("p2"));
    QCOMPARE(r2->getOutputParameter("c"), copy.getParameter("p3"));
    QCOMPARE(r2->m_relation.toStrongRef(), tree.rel2);
    // The producer of the copied p2 must be the copied r1, so the links were rebuilt by id and not
    // taken over from the source.
    QCOMPARE(copy.getParameter("p2")->getInputRules(),
        QList<RuleModel::RuleModelPtr>({ copy.getRule("r1") }));

    QVERIFY(throwsWith<NoElementExceptionSelko>(
        [&] { BaseClassCommonData(*tree.T, QSharedPointer<RelationsStorage>::create()); }, 511,
        "BaseClassCommonData", "getObjectTypeById(const QString &n_id)"));
    const SelkoClass::SelkoClassPtr empty = makeClass("E", tree.storage);
    // Without rules or constraints there is no relation to look up, so even an empty storage is
    // enough here.
    const BaseClassCommonData emptyCopy(*empty, QSharedPointer<RelationsStorage>::create());
    QCOMPARE(emptyCopy.getParametersCount(), 0);
}

void tst_ClassData::diagnosticCounts()
{
    SmallTree tree = buildSmallTree();
    QCOMPARE(tree.T->countOfBadLinkedParameters(), 0);
    const ParameterModel::ParameterModelPtr tested = makeParameter("tested");
    tree.B->addParameter(tested);
    makeConstraint(tree.B, "k", tree.makeFlagRelation("flagRel"), { { "x", tested } });
    // A constraint without any input is counted as badly linked; the constraint k has one and is
    // not.
    makeConstraint(tree.B, "empty", tree.T->getRelationPtr("flagRel"), {});
    // This rule has an input but no output, which makes it the one badly linked rule. It also
    // gives the parameter "tested" a link to a rule, so the parameter count stays at 0 for now.
    makeRule(tree.B, "noOutput", tree.rel1, { { "x", tested } }, {});
    QCOMPARE(tree.T->countOfBadLinkedParameters(), 0);
    QCOMPARE(tree.T->countOfBadLinkedConstraints(), 1);
    QCOMPARE(tree.T->countOfBadLinkedRules(), 1);
    tree.B->deleteRuleFromClass(QString("noOutput"), true);
    // A parameter that only a constraint uses is linked to no rule.
    QCOMPARE(tree.T->countOfBadLinkedParameters(), 1);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_ClassData)
#include "tst_classdata.moc"
