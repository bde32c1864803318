/*
 * Checks the integrity report of a class tree, and the saving and loading of such a tree. The
 * tests plant faults in a small tree that reports nothing and compare the message codes
 * checkClassIntegrity gives back, narrowed by codesOf where other findings could interfere. Saving
 * depends on the same check, which runs before the first write and stops it when there are errors.
 * A fake serializer records what save hands over and gives it back to load. Relations are not
 * among the saved sections, so a loading class needs a storage that already holds them.
 */
#include "../common/ClassTreeFixture.h"
#include "ClassTestSupport.h"
#include "FakeClassSerializer.h"

#include "CantSaveClassIntegrityErrors.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "IntegrityMsg.h"
#include "NoElementExceptionSelko.h"
#include "NoIdExceptionSelko.h"

#include <QtTest>

using namespace classtree;
using classtest::throwsWith;

namespace {

// Keeps the report's order and its repeats, so one comparison checks order and number of messages
// together. An empty n_only means no filter, not an empty result.
QList<int> codesOf(const ModelIntegrity &n_report, const QSet<int> &n_only = QSet<int>())
{
    QList<int> result;
    for (const IntegrityMsg &msg : n_report.getIntegrityMsgs()) {
        if (n_only.isEmpty() || n_only.contains(msg.getMsgCode()))
            result.append(msg.getMsgCode());
    }
    return result;
}

// As the tests below provoke them: 16 for constraints, 19 for rules, 20 for classes, 21 for
// parameters and 22 for relations that share a name, and 23 for a relation with an empty name.
const QSet<int> NAMING_CODES = { 16, 19, 20, 21, 22, 23 };

QSharedPointer<FakeObjectSerializer> elementContainer(const QHash<QString, QVariant> &n_fields)
{
    const QSharedPointer<FakeObjectSerializer> result
        = QSharedPointer<FakeObjectSerializer>::create();
    result->fields = n_fields;
    return result;
}

// The small tree with r2 (which gives back one of its own inputs, an error of the rule
// check) replaced by r3 at T: p2 and p3 give p1.
SmallTree buildCleanTree()
{
    SmallTree tree = buildSmallTree();
    // The true also cuts the old rule's links, so p2 and p3 no longer list it. The new rule takes
    // over the member r2 but has the id r3, which look-ups by id must use.
    tree.T->deleteRuleFromClass(tree.r2, true);
    tree.r2 = makeRule(
        tree.T, "r3", tree.rel2, { { "a", tree.p2 }, { "b", tree.p3 } }, { { "c", tree.p1 } });
    return tree;
}

} // namespace

class tst_ClassIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void cleanModelHasEmptyReport();
    void sameNamedParametersOfOneClass();
    void parametersNamedAlikeElsewhereAreFine();
    void sameNamedRulesOfOneRelation();
    void relationNames();
    void elementWithoutRelationIsReportedNotThrown();
    void messagesComeInTheirOrder();
    void largeModelReportsEveryNameClash();

    void saveWritesAttributesThenSections();
    void saveRefusesAClassWithErrors();
    void savedTreeLoadsBack();
    void loadFailures_data();
    void loadFailures();
};

void tst_ClassIntegrity::cleanModelHasEmptyReport()
{
    const SelkoClass::SelkoClassPtr empty
        = makeClass("E", QSharedPointer<RelationsStorage>::create());
    const ModelIntegrity report = empty->checkClassIntegrity();
    QVERIFY(report.getIntegrityMsgs().isEmpty());
    QVERIFY(!report.areAnyErrors());
    const ModelIntegrity treeReport = buildCleanTree().T->checkClassIntegrity();
    QVERIFY(treeReport.getIntegrityMsgs().isEmpty());
    QVERIFY(!treeReport.areAnyErrors());
}

void tst_ClassIntegrity::sameNamedParametersOfOneClass()
{
    const SmallTree tree = buildCleanTree();
    const ParameterModel::ParameterModelPtr twin = makeParameter("twin");
    twin->setShortName("p2");
    tree.A->addParameter(twin);
    const ModelIntegrity report = tree.T->checkClassIntegrity();
    // Has to stand before the loop: it proves that one message of code 21 exists, without which
    // the loop could end without comparing anything.
    QCOMPARE(codesOf(report, NAMING_CODES), QList<int>({ 21 }));
    QVERIFY(report.areAnyErrors());
    for (const IntegrityMsg &msg : report.getIntegrityMsgs()) {
        if (msg.getMsgCode() != 21)
            continue;
        QCOMPARE(msg.getMsgType(), IntegrityMsg::MSG_TYPE_ERROR);
        // The reasons are the two clashing parameters, then their class. Which twin comes first is
        // left open, so the pair is compared as a set.
        const QList<QSharedPointer<const BaseSelkoObj>> reasons = msg.getMsgReasons();
        QCOMPARE(reasons.size(), 3);
        QCOMPARE(
            classtest::setOf(QList<const BaseSelkoObj *>({ reasons[0].data(), reasons[1].data() })),
            classtest::setOf(QList<const BaseSelkoObj *>({ tree.p2.data(), twin.data() })));
        QCOMPARE(reasons[2].data(), static_cast<const BaseSelkoObj *>(tree.A.data()));
    }

    // Empty names clash like any other; three alike give two messages.
    const SelkoClass::SelkoClassPtr cls = makeClass("C", tree.storage);
    // The ids differ so that the class accepts all three. The first empty name meets no other; the
    // second and the third give one message each.
    for (const char *id : { "e1", "e2", "e3" }) {
        const ParameterModel::ParameterModelPtr p = makeParameter(id);
        p->setShortName(QString());
        cls->addParameter(p);
    }
    QCOMPARE(codesOf(cls->checkClassIntegrity(), NAMING_CODES), QList<int>({ 21, 21 }));
}

// Parameter names are compared within one class and with regard to case, so p2 in B and P2 in A
// both stand beside p2 in A without a message. For classes the siblings count: a second A1 under A
// gives 20, an error.
void tst_ClassIntegrity::parametersNamedAlikeElsewhereAreFine()
{
    const SmallTree tree = buildCleanTree();
    const ParameterModel::ParameterModelPtr elsewhere = makeParameter("elsewhere");
    elsewhere->setShortName("p2");
    tree.B->addParameter(elsewhere);
    const ParameterModel::ParameterModelPtr otherCase = makeParameter("otherCase");
    otherCase->setShortName("P2");
    tree.A->addParameter(otherCase);
    QVERIFY(codesOf(tree.T->checkClassIntegrity(), NAMING_CODES).isEmpty());

    const SelkoClass::SelkoClassPtr twinClass = makeClass("twinClass", tree.storage);
    twinClass->setShortName("A1");
    tree.A->addClass(twinClass);
    const ModelIntegrity report = tree.T->checkClassIntegrity();
    QCOMPARE(codesOf(report, NAMING_CODES), QList<int>({ 20 }));
    QVERIFY(report.areAnyErrors());
}

void tst_ClassIntegrity::sameNamedRulesOfOneRelation()
{
    SmallTree tree = buildCleanTree();
    // Same relation and same short name give 19. The next rule is named r1 too but uses rel3, so
    // it adds no message: the clash is judged per relation.
    const RuleModel::RuleModelPtr sameRelation
        = makeRule(tree.A, "r1b", tree.rel1, { { "x", tree.p1 } }, { { "y", tree.p2 } });
    sameRelation->setShortName("r1");
    const RuleModel::RuleModelPtr otherRelation = makeRule(
        tree.T, "r2b", tree.makeUnaryRelation("rel3"), { { "x", tree.p1 } }, { { "y", tree.p3 } });
    otherRelation->setShortName("r1");

    const ModelIntegrity report = tree.T->checkClassIntegrity();
    QCOMPARE(codesOf(report, NAMING_CODES), QList<int>({ 19 }));
    for (const IntegrityMsg &msg : report.getIntegrityMsgs()) {
        if (msg.getMsgCode() != 19)
            continue;
        QCOMPARE(msg.getMsgType(), IntegrityMsg::MSG_TYPE_WARNING);
        QCOMPARE(msg.getMsgReasons().size(), 2);
        QCOMPARE(
            msg.getMsgReasons().at(1).data(), static_cast<const BaseSelkoObj *>(tree.rel1.data()));
    }
    QVERIFY(!report.areAnyErrors());

    const ConstraintModel::ConstraintModelPtr k1
        = makeConstraint(tree.A1, "k1", tree.makeFlagRelation("flagRel"), { { "x", tree.p1 } });
    const ConstraintModel::ConstraintModelPtr k2
        = makeConstraint(tree.A1, "k2", tree.T->getRelationPtr("flagRel"), { { "x", tree.p1 } });
    k2->setShortName("k1");
    QCOMPARE(codesOf(tree.T->checkClassIntegrity(), NAMING_CODES), QList<int>({ 19, 16 }));
}

void tst_ClassIntegrity::relationNames()
{
    SmallTree tree = buildCleanTree();
    // Two empty names give two 23 and no 22: unlike with parameters, an empty relation name is a
    // finding of its own and not a clash. It does not count as an error.
    tree.makeUnaryRelation("e1")->setShortName(QString());
    tree.makeUnaryRelation("e2")->setShortName(QString());
    ModelIntegrity report = tree.T->checkClassIntegrity();
    QCOMPARE(codesOf(report, NAMING_CODES), QList<int>({ 23, 23 }));
    QVERIFY(!report.areAnyErrors());

    for (const char *id : { "d1", "d2", "d3" })
        tree.makeUnaryRelation(id)->setShortName("same");
    tree.makeUnaryRelation("d4")->setShortName("Same");
    // A1 reports the relations as well, because they belong to the storage the classes share.
    // Three times "same" gives two clashes, "Same" gives none, and the two 23 from above come
    // first.
    report = tree.A1->checkClassIntegrity();
    QCOMPARE(codesOf(report, NAMING_CODES), QList<int>({ 23, 23, 22, 22 }));
    QVERIFY(report.areAnyErrors());
}

void tst_ClassIntegrity::elementWithoutRelationIsReportedNotThrown()
{
    const SmallTree tree = buildCleanTree();
    // A null relation is accepted when the element is made. The check must get past the rule to
    // reach the constraint, since both codes are expected in one report.
    makeRule(tree.B, "unbound", RelationModel::RelationModelPtr(), {}, {});
    makeConstraint(tree.B, "unboundK", RelationModel::RelationModelPtr(), {});
    const ModelIntegrity report = tree.T->checkClassIntegrity();
    QVERIFY(codesOf(report).contains(IntegrityMsg::MSG_CODE_RULE_WITHOUT_RELATION));
    QVERIFY(codesOf(report).contains(IntegrityMsg::MSG_CODE_CONSTRAINT_WITHOUT_RELATION));
    QVERIFY(report.areAnyErrors());
}

// The faults are planted in exactly the reverse of the expected order: 22, 23, 19, 20, then 21
// twice. A report in order of creation would fail. The parameter clashes lie in A1 and in T, so
// messages are grouped by kind over the subtree, not class by class.
void tst_ClassIntegrity::messagesComeInTheirOrder()
{
    SmallTree tree = buildCleanTree();
    tree.rel2->setShortName("rel1");
    tree.makeUnaryRelation("unnamed")->setShortName(QString());
    const RuleModel::RuleModelPtr twinRule
        = makeRule(tree.A, "r1b", tree.rel1, { { "x", tree.p1 } }, { { "y", tree.p2 } });
    twinRule->setShortName("r1");
    const SelkoClass::SelkoClassPtr twinClass = makeClass("twinClass", tree.storage);
    twinClass->setShortName("B");
    tree.T->addClass(twinClass);
    const ParameterModel::ParameterModelPtr twinLeaf = makeParameter("twinLeaf");
    twinLeaf->setShortName("p1");
    tree.A1->addParameter(twinLeaf);
    const ParameterModel::ParameterModelPtr twinRoot = makeParameter("twinRoot");
    const ParameterModel::ParameterModelPtr rootParameter = makeParameter("rootParameter");
    twinRoot->setShortName("rootParameter");
    tree.T->addParameter(twinRoot);
    tree.T->addParameter(rootParameter);

    QCOMPARE(codesOf(tree.T->checkClassIntegrity(), NAMING_CODES),
        QList<int>({ 21, 21, 20, 19, 23, 22 }));
}

void tst_ClassIntegrity::largeModelReportsEveryNameClash()
{
    // 100 classes, 2,000 rules and 200 relations in pairs of one name: every clash is
    // reported once per pair, however the names are grouped. Its speed is the benchmark's.
    const QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    const SelkoClass::SelkoClassPtr root = makeClass("root", storage);
    QList<RelationModel::RelationModelPtr> relations;
    for (int i = 0; i < 200; ++i) {
        relations.append(makeRelation(storage, QString("rel%1").arg(i), "y = x;",
            { { "x", QVariant::Double } }, { { "y", QVariant::Double } }));
        // Integer division makes the pairs: rel0 and rel1 become name0, rel198 and rel199 become
        // name99, hence the 100 messages of code 22 below.
        relations.last()->setShortName(QString("name%1").arg(i / 2));
    }
    for (int c = 0; c < 100; ++c) {
        const SelkoClass::SelkoClassPtr cls = makeClass(QString("class%1").arg(c), storage);
        root->addClass(cls);
        const ParameterModel::ParameterModelPtr p = makeParameter(QString("p%1").arg(c));
        cls->addParameter(p);
        for (int r = 0; r < 20; ++r) {
            // Class c takes 20 relations in a row from c * 20 modulo 200, so classes 0 and 10 use
            // the same ones: r0_5 and r10_5 both have rel5 and the name rule5. Within one class no
            // relation occurs twice, so the clashes of code 19 lie between classes.
            const RuleModel::RuleModelPtr rule = makeRule(cls, QString("r%1_%2").arg(c).arg(r),
                relations.at((c * 20 + r) % 200), { { "x", p } }, { { "y", p } });
            rule->setShortName(QString("rule%1").arg(r % 10));
        }
    }
    const ModelIntegrity report = root->checkClassIntegrity();
    QCOMPARE(codesOf(report, { 22 }).size(), 100);
    QVERIFY(!codesOf(report, { 19 }).isEmpty());
}

void tst_ClassIntegrity::saveWritesAttributesThenSections()
{
    const SelkoClass::SelkoClassPtr cls
        = makeClass("C", QSharedPointer<RelationsStorage>::create());
    cls->setDescription("about");
    FakeClassSerializer serializer;
    cls->save(serializer);
    // The order of calls is fixed: attributes with id in front, then the four sections with
    // classes last. The sections are called even though this class has no elements.
    QCOMPARE(serializer.calls,
        QStringList({ "id", "shortName", "description", "GUID", "author", "parameters", "rules",
            "constraints", "classes" }));
    QCOMPARE(serializer.fields.value("description").toString(), QString("about"));
}

void tst_ClassIntegrity::saveRefusesAClassWithErrors()
{
    const SmallTree tree = buildCleanTree();
    const ParameterModel::ParameterModelPtr twin = makeParameter("twin");
    twin->setShortName("p1");
    tree.A1->addParameter(twin);
    FakeClassSerializer serializer;
    try {
        tree.T->save(serializer);
        QFAIL("saved a class with integrity errors");
    } catch (const CantSaveClassIntegrityErrors &e) {
        QCOMPARE(e.getExceptionId(), 539);
        QCOMPARE(e.getMethodName(), QString("save(ISerializerClass &n_object)"));
        QVERIFY(e.getModelIntegrity().areAnyErrors());
    }
    // The fault sits in A1, two levels below the saved class, and still nothing was written: the
    // whole subtree is checked first, so a refused save leaves no partial data.
    QVERIFY(serializer.calls.isEmpty());
}

void tst_ClassIntegrity::savedTreeLoadsBack()
{
    const SmallTree tree = buildCleanTree();
    makeConstraint(tree.A1, "k", tree.makeFlagRelation("flagRel"), { { "x", tree.p1 } });
    FakeClassSerializer serializer;
    tree.T->save(serializer);

    // Saved rules name their relation by id, so the new class gets the storage of the original.
    // Ids may repeat here because the loaded tree has a root of its own.
    const SelkoClass::SelkoClassPtr loaded = SelkoClass::SelkoClassPtr::create(tree.storage);
    loaded->load(serializer);

    QCOMPARE(loaded->getId(), QString("T"));
    QCOMPARE(loaded->getClassById("A1")->getParent(), loaded->getClassById("A"));
    QCOMPARE(loaded->getRule("r1")->getParent(), loaded->getClassById("A"));
    QCOMPARE(loaded->getRule("r1")->getInputParameter("x"), loaded->getParameter("p1"));
    QCOMPARE(loaded->getRule("r3")->getOutputParameter("c"), loaded->getParameter("p1"));
    QCOMPARE(loaded->getRule("r3")->m_relation.toStrongRef(), tree.rel2);
    QCOMPARE(loaded->getConstraint("k")->getInputParameter("x"), loaded->getParameter("p1"));
    QVERIFY(classtest::treeIsConsistent(loaded));
}

void tst_ClassIntegrity::loadFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("class without id") << "noClassId" << 520;
    QTest::newRow("rule of an unknown relation") << "unknownRelation" << 511;
    QTest::newRow("empty output links") << "emptyOutputs" << 501;
    QTest::newRow("parameter id twice") << "duplicateParameter" << 510;
}

void tst_ClassIntegrity::loadFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, code);

    const SmallTree tree = buildCleanTree();
    FakeClassSerializer serializer;
    serializer.fields.insert("id", fault == "noClassId" ? QString() : QString("L"));
    // Apart from the planted fault the data is valid, so the code points to that fault. A link
    // text pairs a name of the relation with a parameter id: "x:lp" binds lp to x.
    const QHash<QString, QVariant> parameter = { { "id", "lp" }, { "type", "double" } };
    serializer.parameters.append(elementContainer(parameter));
    if (fault == "duplicateParameter")
        serializer.parameters.append(elementContainer(parameter));
    serializer.rules.append(elementContainer({ { "id", "lr" }, { "initId", "x:lp" },
        { "resultId", fault == "emptyOutputs" ? QString() : QString("y:lp") },
        { "relation", fault == "unknownRelation" ? QString("nowhere") : QString("rel1") } }));

    const SelkoClass::SelkoClassPtr loaded = SelkoClass::SelkoClassPtr::create(tree.storage);
    QVERIFY(throwsWith<ExceptionSelko>([&] { loaded->load(serializer); }, code, "", ""));
    if (code == 511 || code == 501) {
        // The rule was taken in before its links failed; none of its edges was made.
        QVERIFY(loaded->rulesContains("lr"));
        // In the row with empty output links the input link "x:lp" is valid, yet the count is 0:
        // both link texts must be examined before the first edge is made.
        QCOMPARE(loaded->getRule("lr")->countOfInputParameters(), 0);
    }
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include follows
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_ClassIntegrity)
#include "tst_classintegrity.moc"
