/*
 * Checks the two-way links between parameters, rules and constraints and their place in the
 * classes that own them. Nearly every test builds a fresh Model, makes or cuts a link through one
 * end, then reads both ends, so a half-made link shows up at once. A link needs an owned
 * parameter, an owner that lists the rule or constraint, and a relation variable of the same name
 * and type; linking may also move the rule or constraint to another class. The refusal tests
 * compare the state afterwards with the state before, since a failed call must change nothing.
 */
#include "ConstraintModel.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NoParentException.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "ValuesTypesMismatchExceptionSelko.h"

#include <QtTest>

namespace {
typedef ParameterModel::ParameterModelPtr ParameterPtr;
typedef RuleModel::RuleModelPtr RulePtr;
typedef ConstraintModel::ConstraintModelPtr ConstraintPtr;
typedef QSharedPointer<RelationModel> RelationPtr;

// A root class with a child class, one rule relation (inputs x, z; output y, all Double)
// and one constraint relation (inputs a, b Double; output flag).
struct Model
{
    Model()
        : storage(new RelationsStorage())
        , root(new SelkoClass(QStringLiteral("root"), storage))
        , child(new SelkoClass(QStringLiteral("child"), storage))
        , ruleRelation(new RelationModel(QStringLiteral("rel"), QStringLiteral("y = x;"), nullptr))
        , constraintRelation(new RelationModel(QStringLiteral("crel"), QString(), nullptr))
    {
        // The child must hang under root: the placement tests rely on a rule or constraint moving
        // between these two levels.
        root->addClass(child);
        // These names and types are what links are checked against. A String parameter offered for
        // x is refused, and so is a Double offered under a name that is not declared here.
        ruleRelation->addInputParameterType(QStringLiteral("x"), QVariant::Double);
        ruleRelation->addInputParameterType(QStringLiteral("z"), QVariant::Double);
        ruleRelation->addOutputParameterType(QStringLiteral("y"), QVariant::Double);
        constraintRelation->addInputParameterType(QStringLiteral("a"), QVariant::Double);
        constraintRelation->addInputParameterType(QStringLiteral("b"), QVariant::Double);
        constraintRelation->addOutputParameterType(QStringLiteral("flag"), QVariant::Bool);
        storage->addRelationPtr(ruleRelation);
        storage->addRelationPtr(constraintRelation);
    }

    // Builds the parameter without an owner and lets addParameter set the link and the class's
    // list together. Passing the class to the constructor would set the link alone. A null class
    // yields a free parameter.
    ParameterPtr parameter(const QString &n_id, SelkoClass::SelkoClassPtr n_class,
        QVariant::Type n_type = QVariant::Double)
    {
        ParameterPtr parameter(
            new ParameterModel(n_id, n_type, QVariant(), SelkoClass::SelkoClassPtr()));
        if (!n_class.isNull())
            n_class->addParameter(parameter);
        return parameter;
    }

    // The relation is set even when no class is given, so a refusal on an unowned rule comes from
    // the missing owner and not from a missing relation.
    RulePtr rule(const QString &n_id, SelkoClass::SelkoClassPtr n_class)
    {
        RulePtr rule(new RuleModel(n_id, SelkoClass::SelkoClassPtr()));
        rule->m_relation = ruleRelation;
        if (!n_class.isNull())
            n_class->addRule(rule);
        return rule;
    }

    // Follows the same steps as rule(), with the constraint relation. All constraints of one Model
    // share that relation object, as all its rules share theirs.
    ConstraintPtr constraint(const QString &n_id, SelkoClass::SelkoClassPtr n_class)
    {
        ConstraintPtr constraint(new ConstraintModel(n_id, SelkoClass::SelkoClassPtr()));
        constraint->m_relation = constraintRelation;
        if (!n_class.isNull())
            n_class->addConstraint(constraint);
        return constraint;
    }

    // Members are initialised in the order of declaration, so storage has to stay above root and
    // child, whose constructors receive it.
    QSharedPointer<RelationsStorage> storage;
    SelkoClass::SelkoClassPtr root;
    SelkoClass::SelkoClassPtr child;
    RelationPtr ruleRelation;
    RelationPtr constraintRelation;
};

// Compares shared pointers by address, so another object with the same id does not count as
// listed.
template <class T>
bool lists(const QList<QSharedPointer<T>> &n_list, const QSharedPointer<T> &n_element)
{
    return n_list.contains(n_element);
}
}

// QtTest runs the private slots as tests in the order of declaration. A slot whose name ends in
// _data is not a test itself: it supplies the rows for the slot that shares the rest of its name.
class TestElementModelLinks : public QObject
{
    Q_OBJECT

private slots:
    void parameterOwnerHandshake();
    void parameterLinkedOnlyAndIdClash();
    void parameterRemoveParentCutsItsEdges();
    void ownerOperationsRefuseNullPointers();
    void parameterDisplayText_data();
    void parameterDisplayText();
    void neighbourViews();

    void ruleLinksBothEndsAndMovesToDeepestClass();
    void ruleRefusedLinkLeavesBothEnds_data();
    void ruleRefusedLinkLeavesBothEnds();
    void ruleOnUnregisteredOwnerMakesNoEdge();
    void ruleReplaceRelinksOrLeavesAsItWas();
    void ruleRemoveAndDelete();
    void ruleRemoveOnEmptyOrUnownedLink();
    void ruleOwnerHandshakeAndCopy();

    void constraintLinks();
    void constraintRefusedLinksLeaveBothEnds();
    void constraintOwnerHandshake();
};

// Drives ownership from the parameter's side only and checks that the class's list follows: join,
// join again, move, leave, and leave once too often.
void TestElementModelLinks::parameterOwnerHandshake()
{
    Model m;
    const ParameterPtr p = m.parameter(QStringLiteral("p"), SelkoClass::SelkoClassPtr());
    QVERIFY(!p->hasParent());

    p->setParent(m.root);
    QCOMPARE(p->getParent(), m.root);
    QVERIFY(m.root->isChild(p));
    // Joining the present owner again has to be harmless: it neither throws an id clash with
    // itself nor lists the parameter twice.
    p->setParent(m.root);
    QCOMPARE(m.root->getOwnParametersCount(), 1);

    // A move needs no removeParent() first; the old class drops the parameter as part of
    // setParent().
    p->setParent(m.child);
    QCOMPARE(p->getParent(), m.child);
    QVERIFY(m.child->isChild(p));
    QVERIFY(!m.root->isChild(p));

    p->removeParent();
    QVERIFY(!p->hasParent());
    QVERIFY(!m.child->isChild(p));
    // A try block is used instead of the macro because the exception's contents are checked too.
    // QFAIL returns from the slot, so a call that does not throw ends the test there.
    try {
        p->removeParent();
        QFAIL("a free parameter left a class");
    } catch (const NoParentException &e) {
        QCOMPARE(e.getObjectWithNoParnetId(), QStringLiteral("p"));
        QCOMPARE(e.getClassName(), QStringLiteral("ParameterModel"));
        QCOMPARE(e.getMethodName(), QStringLiteral("removeParent()"));
    }
}

void TestElementModelLinks::parameterLinkedOnlyAndIdClash()
{
    Model m;
    const ParameterPtr held = m.parameter(QStringLiteral("p"), m.root);
    // Shares the id of the listed parameter but is a separate object, which makes the pointer
    // comparison below meaningful.
    const ParameterPtr twin = m.parameter(QStringLiteral("p"), SelkoClass::SelkoClassPtr());
    QVERIFY_EXCEPTION_THROWN(twin->setParent(m.root), ElementAlreadyExistExceptionSelko);
    QVERIFY(!twin->hasParent());
    // The entry must still be the first object: a refused parameter may not overwrite the one
    // stored under its id.
    QCOMPARE(m.root->getOwnParametersHash().value(QStringLiteral("p")), held);

    // Linked by its constructor but not listed: leaving touches the link alone.
    const ParameterPtr linkedOnly(
        new ParameterModel(QStringLiteral("l"), QVariant::Double, QVariant(), m.root));
    QCOMPARE(linkedOnly->getParent(), m.root);
    linkedOnly->removeParent();
    QVERIFY(!linkedOnly->hasParent());
    // The one parameter counted is held. The other was never in the list, so its leaving must not
    // disturb the count or throw.
    QCOMPARE(m.root->getOwnParametersCount(), 1);
}

// Leaving a class also cuts the parameter's edges, because a link is only allowed between elements
// that have owners.
void TestElementModelLinks::parameterRemoveParentCutsItsEdges()
{
    Model m;
    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    const ParameterPtr q = m.parameter(QStringLiteral("q"), m.root);
    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);
    rule->addInputParameter(QStringLiteral("x"), p);
    rule->addOutputParameter(QStringLiteral("y"), q);

    p->removeParent();
    QVERIFY(!p->hasParent());
    QVERIFY(p->getOutputRules().isEmpty());
    // A null result, not an exception, means the name x is still known to the rule but leads
    // nowhere.
    QVERIFY(rule->getInputParameter(QStringLiteral("x")).isNull());
    // Counts live links and not names, so the emptied x gives 0.
    QCOMPARE(rule->countOfInputParameters(), 0);
}

void TestElementModelLinks::ownerOperationsRefuseNullPointers()
{
    Model m;
    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    QVERIFY_EXCEPTION_THROWN(p->setParent(SelkoClass::SelkoClassPtr()), PointerIsNull);
    QCOMPARE(p->getParent(), m.root);

    // Lives on the stack, so no shared pointer to it exists that a class could store. setParent()
    // has to throw before it touches the class, whose count stays at 1.
    ParameterModel outsideSharedPointer;
    QVERIFY_EXCEPTION_THROWN(outsideSharedPointer.setParent(m.root), PointerIsNull);
    QCOMPARE(m.root->getOwnParametersCount(), 1);

    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);
    QVERIFY_EXCEPTION_THROWN(
        rule->addInputParameter(QStringLiteral("x"), ParameterPtr()), PointerIsNull);
    // An owner is not removed by passing null; removeParent() is the call for that.
    QVERIFY_EXCEPTION_THROWN(rule->setParent(SelkoClass::SelkoClassPtr()), PointerIsNull);
    const ConstraintPtr constraint = m.constraint(QStringLiteral("c"), m.root);
    QVERIFY_EXCEPTION_THROWN(
        constraint->addInputParameter(QStringLiteral("a"), ParameterPtr()), PointerIsNull);
}

void TestElementModelLinks::parameterDisplayText_data()
{
    // The type travels as a plain int and is cast back in the test, which spares registering the
    // enum as a column type. The column names must match the QFETCH names.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("double 0.1") << int(QVariant::Double) << QVariant(0.1) << "0.1";
    QTest::newRow("double 3.0") << int(QVariant::Double) << QVariant(3.0) << "3";
    // Fifteen significant digits are shown: 1/3 gives fifteen threes, while 0.1 stays "0.1"
    // because its rounding error lies beyond the fifteenth digit.
    QTest::newRow("double 1/3") << int(QVariant::Double) << QVariant(1.0 / 3)
                                << "0.333333333333333";
    // The exponent form takes over when the exponent is below -4 or reaches the precision of 15.
    // Here it is 20, and in the next row -5, so both switch.
    QTest::newRow("double 1e20") << int(QVariant::Double) << QVariant(1e20) << "1e+20";
    QTest::newRow("double 0.00001") << int(QVariant::Double) << QVariant(0.00001) << "1e-05";
    // The parameter's type picks the format, not the type of the stored value: an int 7 in a
    // Double parameter is shown, while the int 5 in an Int parameter further down gives an empty
    // text.
    QTest::newRow("int in a double parameter") << int(QVariant::Double) << QVariant(7) << "7";
    QTest::newRow("string") << int(QVariant::String) << QVariant(QStringLiteral("abc")) << "abc";
    QTest::newRow("no value") << int(QVariant::String) << QVariant() << "";
    QTest::newRow("int") << int(QVariant::Int) << QVariant(5) << "";
    QTest::newRow("bool") << int(QVariant::Bool) << QVariant(true) << "";
}

void TestElementModelLinks::parameterDisplayText()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    // The value goes in as the default through the constructor and again as the current value
    // through setValue(), so one expected text serves both getters.
    ParameterModel parameter(
        QStringLiteral("p"), QVariant::Type(type), value, SelkoClass::SelkoClassPtr());
    // The row without a value skips setValue(), so the current value is read in its untouched
    // state.
    if (value.isValid())
        parameter.setValue(value);
    QCOMPARE(parameter.getValueStr(), text);
    QCOMPARE(parameter.getDefaultValueStr(), text);
}

void TestElementModelLinks::neighbourViews()
{
    Model m;
    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    QVERIFY(p->getInputRules().isEmpty() && p->getOutputRules().isEmpty()
        && p->getConstraints().isEmpty());

    const RulePtr twice = m.rule(QStringLiteral("r1"), m.root);
    twice->addInputParameter(QStringLiteral("x"), p);
    twice->addInputParameter(QStringLiteral("z"), p);
    // The view has one entry for each edge, not for each rule: r1 takes p as both x and z and
    // appears twice. The parentheses keep the comma in the list from splitting the macro's
    // arguments.
    QCOMPARE(p->getOutputRules(), QList<RulePtr>({ twice, twice }));

    // Not const, because the test must later give up its own reference to the constraint.
    ConstraintPtr constraint = m.constraint(QStringLiteral("c"), m.root);
    constraint->addInputParameter(QStringLiteral("a"), p);
    QCOMPARE(p->getConstraints(), QList<ConstraintPtr> { constraint });
    // With false the parameter's edge stays behind, and clearing the local pointer then lets the
    // constraint go. The edge does not keep it alive.
    m.root->deleteConstraintFromClass(constraint, false);
    constraint.clear();
    QCOMPARE(p->getConstraints().size(), 1);
    // A dead neighbour still takes a place in the list as a null pointer, so callers have to test
    // each entry before using it.
    QVERIFY(p->getConstraints().first().isNull());

    // Edges belong to the object and not to its data: a copied parameter starts with none,
    // although p still has its own.
    const ParameterModel copy(*p);
    QVERIFY(copy.getInputRules().isEmpty() && copy.getOutputRules().isEmpty()
        && copy.getConstraints().isEmpty());
}

// The rule starts in root while all its parameters sit in child. Linking them moves it down to
// child with no explicit setParent().
void TestElementModelLinks::ruleLinksBothEndsAndMovesToDeepestClass()
{
    Model m;
    const ParameterPtr x = m.parameter(QStringLiteral("px"), m.child);
    const ParameterPtr z = m.parameter(QStringLiteral("pz"), m.child);
    const ParameterPtr y = m.parameter(QStringLiteral("py"), m.child);
    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);

    rule->addInputParameter(QStringLiteral("x"), x);
    rule->addInputParameter(QStringLiteral("z"), z);
    rule->addOutputParameter(QStringLiteral("y"), y);

    QCOMPARE(rule->getInputParameter(QStringLiteral("x")), x);
    QCOMPARE(rule->getOutputParameter(QStringLiteral("y")), y);
    QVERIFY(lists(x->getOutputRules(), rule));
    QVERIFY(lists(y->getInputRules(), rule));
    // Both the owner link and the class's list must show the move.
    QCOMPARE(rule->getParent(), m.child);
    QVERIFY(m.child->isChild(rule));
    // The integrity check passes only now that x, z and y are all linked, so it runs last.
    QVERIFY(!rule->checkRuleIntegrity().areAnyErrors());
}

// Each row breaks a single condition and keeps the others valid, so the exception id tells which
// check refused the link.
void TestElementModelLinks::ruleRefusedLinkLeavesBothEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<int>("code");

    QTest::newRow("type unlike the variable's") << "x" << int(QVariant::String) << true << 529;
    QTest::newRow("name the relation lacks") << "q" << int(QVariant::Double) << true << 511;
    // The test body links z before it tries the row's name, which is what makes this name taken.
    QTest::newRow("name already linked") << "z" << int(QVariant::Double) << true << 510;
    QTest::newRow("parameter without owner") << "x" << int(QVariant::Double) << false << 523;
}

void TestElementModelLinks::ruleRefusedLinkLeavesBothEnds()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, owned);

    Model m;
    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);
    const ParameterPtr linked = m.parameter(QStringLiteral("linked"), m.root);
    rule->addInputParameter(QStringLiteral("z"), linked);
    // For the row without an owner the parameter stays free, though its type and name would fit.
    const ParameterPtr p = m.parameter(
        QStringLiteral("p"), owned ? m.root : SelkoClass::SelkoClassPtr(), QVariant::Type(type));
    // Holds just z at this point; the same list is expected after the refusal.
    const QStringList namesBefore = rule->getInputParameters().keys();

    try {
        rule->addInputParameter(name, p);
        QFAIL("the link was made");
    } catch (const ExceptionSelko &e) {
        // Compares the id with the code column of the current row.
        QTEST(e.getExceptionId(), "code");
    }
    QVERIFY(p->getOutputRules().isEmpty());
    QCOMPARE(rule->getInputParameters().keys(), namesBefore);
    // The earlier link must survive too: a refusal on one name may not disturb another.
    QCOMPARE(linked->getOutputRules(), QList<RulePtr> { rule });
}

void TestElementModelLinks::ruleOnUnregisteredOwnerMakesNoEdge()
{
    Model m;
    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    // The constructor sets the link to root, but addRule() is never called, so the rule names an
    // owner that does not list it. Such a rule may not get any edge.
    const RulePtr rule(new RuleModel(QStringLiteral("r"), m.root));
    rule->m_relation = m.ruleRelation;

    try {
        rule->addOutputParameter(QStringLiteral("y"), p);
        QFAIL("an unregistered rule got an output");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("IRuleData"));
    }
    QVERIFY_EXCEPTION_THROWN(
        rule->addInputParameter(QStringLiteral("x"), p), NoElementExceptionSelko);
    // Both ends are checked, since a name stored in the rule before the class refused the edge
    // would remain as a stray entry.
    QVERIFY(p->getOutputRules().isEmpty());
    QVERIFY(p->getInputRules().isEmpty());
    QVERIFY(rule->getInputParameters().isEmpty());
    QVERIFY(rule->getOutputParameters().isEmpty());

    const RulePtr unowned = m.rule(QStringLiteral("u"), SelkoClass::SelkoClassPtr());
    const ParameterPtr free = m.parameter(QStringLiteral("f"), SelkoClass::SelkoClassPtr());
    // With both ends unowned the error names f, so the parameter's owner is checked before the
    // rule's. The next attempt uses the owned p, and the error then names u.
    try {
        unowned->addInputParameter(QStringLiteral("x"), free);
        QFAIL("an unowned rule got an input");
    } catch (const NoParentException &e) {
        QCOMPARE(e.getObjectWithNoParnetId(), QStringLiteral("f"));
    }
    try {
        unowned->addInputParameter(QStringLiteral("x"), p);
        QFAIL("an unowned rule got an input");
    } catch (const NoParentException &e) {
        QCOMPARE(e.getObjectWithNoParnetId(), QStringLiteral("u"));
    }
}

// A replace either moves the edge completely, freeing the old parameter, or leaves the old edge as
// it was.
void TestElementModelLinks::ruleReplaceRelinksOrLeavesAsItWas()
{
    Model m;
    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);
    const ParameterPtr p1 = m.parameter(QStringLiteral("p1"), m.root);
    const ParameterPtr p2 = m.parameter(QStringLiteral("p2"), m.root);
    const ParameterPtr text = m.parameter(QStringLiteral("t"), m.root, QVariant::String);
    const ParameterPtr out1 = m.parameter(QStringLiteral("o1"), m.root);
    const ParameterPtr out2 = m.parameter(QStringLiteral("o2"), m.root);
    rule->addInputParameter(QStringLiteral("x"), p1);
    rule->addOutputParameter(QStringLiteral("y"), out1);

    // One edge moves from p1 to p2: p1 ends with no rule and p2 with exactly one entry.
    rule->replaceInputParameter(QStringLiteral("x"), p2);
    QCOMPARE(rule->getInputParameter(QStringLiteral("x")), p2);
    QVERIFY(p1->getOutputRules().isEmpty());
    QCOMPARE(p2->getOutputRules(), QList<RulePtr> { rule });

    rule->replaceOutputParameter(QStringLiteral("y"), out2);
    QCOMPARE(rule->getOutputParameter(QStringLiteral("y")), out2);
    QVERIFY(out1->getInputRules().isEmpty());
    QCOMPARE(out2->getInputRules(), QList<RulePtr> { rule });

    // The type check must come before the old edge is cut, or be undone after it, as p2 has to be
    // still linked when the exception arrives.
    QVERIFY_EXCEPTION_THROWN(
        rule->replaceInputParameter(QStringLiteral("x"), text), ValuesTypesMismatchExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(
        rule->replaceOutputParameter(QStringLiteral("y"), text), ValuesTypesMismatchExceptionSelko);
    // Adding never overwrites: y already leads to out2, so out1 is refused although it would fit.
    // Only a replace may change a linked name.
    QVERIFY_EXCEPTION_THROWN(
        rule->addOutputParameter(QStringLiteral("y"), out1), ElementAlreadyExistExceptionSelko);
    QCOMPARE(rule->getInputParameter(QStringLiteral("x")), p2);
    QCOMPARE(p2->getOutputRules(), QList<RulePtr> { rule });
    QCOMPARE(rule->getOutputParameter(QStringLiteral("y")), out2);
    QCOMPARE(out2->getInputRules(), QList<RulePtr> { rule });
    QVERIFY(out1->getInputRules().isEmpty());
    QVERIFY(text->getOutputRules().isEmpty() && text->getInputRules().isEmpty());

    // A parameter of another model passes the link checks; no class can then hold the
    // rule, and the placement's refusal undoes the new edge and restores the old one.
    Model other;
    // Owned by a root with its own storage, so its owner, name and type raise no objection and the
    // failure comes later, when a class for the rule is sought.
    const ParameterPtr foreign = other.parameter(QStringLiteral("f"), other.root);
    QVERIFY_EXCEPTION_THROWN(
        rule->replaceInputParameter(QStringLiteral("x"), foreign), ExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(
        rule->replaceOutputParameter(QStringLiteral("y"), foreign), ExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(rule->addInputParameter(QStringLiteral("z"), foreign), ExceptionSelko);
    QVERIFY(foreign->getOutputRules().isEmpty() && foreign->getInputRules().isEmpty());
    // The refused add of z must not leave its name behind, so x is the only key.
    QCOMPARE(rule->getInputParameters().keys(), QStringList { "x" });
    QCOMPARE(rule->getInputParameter(QStringLiteral("x")), p2);
    QCOMPARE(p2->getOutputRules(), QList<RulePtr> { rule });
    QCOMPARE(rule->getOutputParameter(QStringLiteral("y")), out2);
    QCOMPARE(out2->getInputRules(), QList<RulePtr> { rule });
    // The failed placements must not have moved the rule out of its class either.
    QCOMPARE(rule->getParent(), m.root);

    try {
        // A replace needs an existing name and does not fall back to adding one.
        rule->replaceInputParameter(QStringLiteral("absent"), p1);
        QFAIL("an absent name was replaced");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("absent"));
    }
}

// Remove cuts the edge and keeps the name with an empty link; delete drops the name as well.
void TestElementModelLinks::ruleRemoveAndDelete()
{
    Model m;
    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);
    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    const ParameterPtr out = m.parameter(QStringLiteral("o"), m.root);
    rule->addInputParameter(QStringLiteral("x"), p);
    rule->addOutputParameter(QStringLiteral("y"), out);

    rule->removeOutputParameter(QStringLiteral("y"));
    QVERIFY(rule->getOutputParameters().contains(QStringLiteral("y")));
    QVERIFY(rule->getOutputParameter(QStringLiteral("y")).isNull());
    QVERIFY(out->getInputRules().isEmpty());
    // Deleting also works on a name whose link is already empty.
    rule->deleteOutputParameter(QStringLiteral("y"));
    QVERIFY(!rule->getOutputParameters().contains(QStringLiteral("y")));

    // Here the link is still live, so a single delete must cut the edge at p and drop the name.
    rule->deleteInputParameter(QStringLiteral("x"));
    QVERIFY(rule->getInputParameters().isEmpty());
    QVERIFY(p->getOutputRules().isEmpty());

    try {
        rule->getOutputParameter(QStringLiteral("y"));
        QFAIL("a dropped name was found");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("y"));
        // The lookup error comes from the container that holds the links and reaches the caller
        // unchanged, so it names that container and not the rule.
        QCOMPARE(e.getClassName(), QStringLiteral("PtrLinkerHash"));
    }
}

void TestElementModelLinks::ruleRemoveOnEmptyOrUnownedLink()
{
    Model m;
    const RulePtr rule = m.rule(QStringLiteral("r"), m.root);
    ParameterPtr gone = m.parameter(QStringLiteral("gone"), m.root);
    rule->addInputParameter(QStringLiteral("x"), gone);
    // With false the rule keeps its name x, and clearing the local pointer leaves that name
    // without a parameter behind it.
    m.root->deleteParameterFromClass(gone, false);
    gone.clear();

    // Removing an already empty link must not throw, and it still keeps the name.
    rule->removeInputParameter(QStringLiteral("x"));
    QVERIFY(rule->getInputParameters().contains(QStringLiteral("x")));
    rule->deleteInputParameter(QStringLiteral("x"));
    QVERIFY(rule->getInputParameters().isEmpty());

    // Cutting an edge uses no class: an unowned rule loses it all the same.
    const RulePtr unowned = m.rule(QStringLiteral("u"), SelkoClass::SelkoClassPtr());
    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    // The edge is made through the class, because addInputParameter() refuses a rule without an
    // owner.
    m.root->addEdge(p, QStringLiteral("x"), unowned);
    unowned->deleteInputParameter(QStringLiteral("x"));
    QVERIFY(unowned->getInputParameters().isEmpty());
    QVERIFY(p->getOutputRules().isEmpty());
}

void TestElementModelLinks::ruleOwnerHandshakeAndCopy()
{
    Model m;
    const RulePtr rule = m.rule(QStringLiteral("r"), SelkoClass::SelkoClassPtr());
    // A name outside ASCII shows that the text comes through the copy intact.
    rule->setShortName(QStringLiteral("правило"));
    rule->addAdditionalField(QStringLiteral("colour"), QStringLiteral("red"));
    rule->setParent(m.root);
    QCOMPARE(rule->getParent(), m.root);
    QVERIFY(m.root->isChild(rule));
    rule->setParent(m.root);
    QCOMPARE(m.root->getOwnRulesCount(), 1);

    const ParameterPtr p = m.parameter(QStringLiteral("p"), m.root);
    rule->addInputParameter(QStringLiteral("x"), p);
    // A copy takes the descriptive data (id, short name, additional fields) but not the relation,
    // the links or the owner.
    const RuleModel copy(*rule);
    QCOMPARE(copy.getId(), rule->getId());
    QCOMPARE(copy.getShortName(), rule->getShortName());
    QCOMPARE(copy.getAdditionalFields(), rule->getAdditionalFields());
    QVERIFY(copy.getInputParameters().isEmpty());
    QVERIFY(copy.m_relation.isNull());
    QVERIFY(!copy.hasParent());
    // The copy lives on the stack and must not inherit the original's pointer to itself, which
    // would pass off the original as the copy.
    QVERIFY(copy.sharedFromThis().isNull());

    // As with a parameter, leaving the class also cuts the edges, so p no longer lists the rule.
    rule->removeParent();
    QVERIFY(!rule->hasParent());
    QVERIFY(!m.root->isChild(rule));
    QVERIFY(p->getOutputRules().isEmpty());
    try {
        rule->removeParent();
        QFAIL("an unowned rule left a class");
    } catch (const NoParentException &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("RuleModel"));
        QCOMPARE(e.getMethodName(), QStringLiteral("removeParent()"));
    }
}

void TestElementModelLinks::constraintLinks()
{
    Model m;
    const ConstraintPtr constraint = m.constraint(QStringLiteral("c"), m.root);
    const ParameterPtr a = m.parameter(QStringLiteral("pa"), m.child);
    const ParameterPtr b = m.parameter(QStringLiteral("pb"), m.child);
    const ParameterPtr b2 = m.parameter(QStringLiteral("pb2"), m.child);
    constraint->addInputParameter(QStringLiteral("a"), a);
    constraint->addInputParameter(QStringLiteral("b"), b);
    QCOMPARE(a->getConstraints(), QList<ConstraintPtr> { constraint });
    // The constraint was registered in root and follows its parameters down to child, as a rule
    // does.
    QCOMPARE(constraint->getParent(), m.child);

    constraint->replaceInputParameter(QStringLiteral("b"), b2);
    QCOMPARE(constraint->getInputParameter(QStringLiteral("b")), b2);
    QVERIFY(b->getConstraints().isEmpty());
    QCOMPARE(b2->getConstraints(), QList<ConstraintPtr> { constraint });

    constraint->removeInputParameter(QStringLiteral("a"));
    QVERIFY(constraint->getInputParameters().contains(QStringLiteral("a")));
    QVERIFY(constraint->getInputParameter(QStringLiteral("a")).isNull());
    // Two names are known, a and b, but a is empty, so only the link to b2 counts.
    QCOMPARE(constraint->countOfInputParameters(), 1);
    QVERIFY(a->getConstraints().isEmpty());
    constraint->deleteInputParameter(QStringLiteral("a"));
    // After the delete the name itself is unknown: the getter throws where it returned null a
    // moment ago.
    QVERIFY_EXCEPTION_THROWN(
        constraint->getInputParameter(QStringLiteral("a")), NoElementExceptionSelko);
}

void TestElementModelLinks::constraintRefusedLinksLeaveBothEnds()
{
    Model m;
    const ConstraintPtr constraint = m.constraint(QStringLiteral("c"), m.root);
    const ParameterPtr a = m.parameter(QStringLiteral("pa"), m.root);
    const ParameterPtr text = m.parameter(QStringLiteral("t"), m.root, QVariant::String);
    constraint->addInputParameter(QStringLiteral("a"), a);

    // The name b is declared and still free, so the String type is the only reason for the
    // refusal.
    QVERIFY_EXCEPTION_THROWN(constraint->addInputParameter(QStringLiteral("b"), text),
        ValuesTypesMismatchExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(constraint->replaceInputParameter(QStringLiteral("a"), text),
        ValuesTypesMismatchExceptionSelko);
    QVERIFY(text->getConstraints().isEmpty());
    QCOMPARE(constraint->getInputParameters().keys(), QStringList { "a" });
    QCOMPARE(constraint->getInputParameter(QStringLiteral("a")), a);
    QCOMPARE(a->getConstraints(), QList<ConstraintPtr> { constraint });

    Model other;
    // Passes the checks on owner, name and type, but no class of this model can reach it, so
    // placement fails and the edge has to be undone.
    const ParameterPtr foreign = other.parameter(QStringLiteral("g"), other.root);
    QVERIFY_EXCEPTION_THROWN(
        constraint->replaceInputParameter(QStringLiteral("a"), foreign), ExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(
        constraint->addInputParameter(QStringLiteral("b"), foreign), ExceptionSelko);
    QVERIFY(foreign->getConstraints().isEmpty());
    QCOMPARE(constraint->getInputParameters().keys(), QStringList { "a" });
    QCOMPARE(constraint->getInputParameter(QStringLiteral("a")), a);
    QCOMPARE(a->getConstraints(), QList<ConstraintPtr> { constraint });

    const ParameterPtr free = m.parameter(QStringLiteral("f"), SelkoClass::SelkoClassPtr());
    try {
        constraint->addInputParameter(QStringLiteral("b"), free);
        QFAIL("a free parameter was linked");
    } catch (const NoParentException &e) {
        QCOMPARE(e.getObjectWithNoParnetId(), QStringLiteral("f"));
        // The error names ConstraintModel, so the check is made on the constraint's side.
        QCOMPARE(e.getClassName(), QStringLiteral("ConstraintModel"));
    }
    const ConstraintPtr unowned = m.constraint(QStringLiteral("u"), SelkoClass::SelkoClassPtr());
    try {
        // The parameter is owned here, which leaves the constraint's missing owner as the cause.
        unowned->addInputParameter(QStringLiteral("a"), a);
        QFAIL("an unowned constraint was linked");
    } catch (const NoParentException &e) {
        QCOMPARE(e.getObjectWithNoParnetId(), QStringLiteral("u"));
    }
}

void TestElementModelLinks::constraintOwnerHandshake()
{
    Model m;
    const ConstraintPtr constraint = m.constraint(QStringLiteral("c"), SelkoClass::SelkoClassPtr());
    constraint->setParent(m.child);
    QCOMPARE(constraint->getParent(), m.child);
    QVERIFY(m.child->isChild(constraint));

    const ParameterPtr a = m.parameter(QStringLiteral("pa"), m.root);
    // Placement also works upwards: the constraint sits in child, its only parameter in root, so
    // it moves up to root.
    constraint->addInputParameter(QStringLiteral("a"), a);
    QCOMPARE(constraint->getParent(), m.root);

    constraint->removeParent();
    QVERIFY(!constraint->hasParent());
    QVERIFY(!m.root->isChild(constraint));
    QVERIFY(a->getConstraints().isEmpty());
    // The first call left no owner, so a second one is an error and not a silent success.
    QVERIFY_EXCEPTION_THROWN(constraint->removeParent(), NoParentException);
}

// Starts without a GUI application. The include below it is needed because a class with Q_OBJECT
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestElementModelLinks)
#include "tst_elementmodels_links.moc"
