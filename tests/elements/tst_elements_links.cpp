/*
 * Checks how rules and constraints are linked to parameters by variable name, and how they compute
 * results with the script of a relation. The tests build up in layers: the bare link hash, then
 * vertices that check name and type against the relation, then calculations that read inputs,
 * evaluate the code and write outputs. Links and the relation pointer don't keep their targets
 * alive, so test bodies own the parameters and the fixture owns the relations and the script
 * engine. Several tests drop an owner on purpose to see how an expired link is treated.
 */
#include "CalculationExceptionSelko.h"
#include "ConstraintCalculation.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "InitScriptParameterExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "ParameterVertexPtrConn.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RuleCalculation.h"
#include "ValuesTypesMismatchExceptionSelko.h"

#include <QScriptEngine>
#include <QtTest>

#include <memory>

using ParameterPtr = QSharedPointer<ParameterVertexPtrConn>;
using RelationPtr = QSharedPointer<RelationModel>;

class TestElementsLinks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so script globals don't
    // carry over from one run to the next.
    void init();

    void linkStates();
    void linkHashRefusals();
    void replaceLinkedObject();
    void relationName();

    void checkedLinks_data();
    void checkedLinks();
    void checkedReplace();
    void linksWithoutRelation();
    void canBeExplored();
    void ruleSearchState();
    void ruleCopy();

    void ruleCalculation();
    void ruleCalculationSkipsOutputsWithoutValue();
    void ruleCalculationFailures();
    void ruleCalculationWithBrokenLinks();

    void constraintFlagAndCopy();
    void constraintLinks();
    void constraintCalculation_data();
    void constraintCalculation();
    void constraintAnswersAgainWithItsResult();
    void constraintRelationShape();

private:
    ParameterPtr parameter(const QString &n_id, QVariant::Type n_type);
    RelationPtr relation(const QString &n_code, const QHash<QString, QVariant::Type> &n_inputs,
        const QHash<QString, QVariant::Type> &n_outputs);

    // Relations receive this engine as a raw pointer. It is declared before m_relations so that
    // the relations are destroyed first.
    std::unique_ptr<QScriptEngine> m_engine;
    // Keeps the relations alive. A vertex holds its relation weakly, so one assigned straight from
    // relation() would otherwise expire at the end of that statement.
    QList<RelationPtr> m_relations;
};

void TestElementsLinks::init()
{
    // The relations go first, so that none is left pointing at the engine that reset() deletes.
    m_relations.clear();
    m_engine.reset(new QScriptEngine());
}

ParameterPtr TestElementsLinks::parameter(const QString &n_id, QVariant::Type n_type)
{
    // The parameter starts without a value, and tests that calculate set one with setValue(). The
    // caller has to keep the returned pointer, because a link will not.
    return ParameterPtr::create(n_id, n_type, QVariant());
}

RelationPtr TestElementsLinks::relation(const QString &n_code,
    const QHash<QString, QVariant::Type> &n_inputs, const QHash<QString, QVariant::Type> &n_outputs)
{
    // Relations made here share the id "REL" and the fixture's engine, so a global set by one
    // script is visible to later scripts in the same test.
    const RelationPtr result = RelationPtr::create("REL", n_code, m_engine.get());
    result->addInputParametersTypes(n_inputs);
    result->addOutputParametersTypes(n_outputs);
    m_relations.append(result);
    return result;
}

void TestElementsLinks::linkStates()
{
    PtrLinkerHash<ParameterVertexPtrConn> links;
    ParameterPtr x = parameter("PX", QVariant::Int);
    ParameterPtr y = parameter("PY", QVariant::Int);
    links.addLinkedObject("x", x);
    links.addLinkedObject("y", y);
    // A name may be added with a null pointer. It then exists in the hash but does not count as a
    // linked object, so the count below is 2 and not 3.
    links.addLinkedObject("z", ParameterPtr());
    QCOMPARE(links.countOfLinkedObjects(), 2);

    // Removing clears the pointer but keeps the name, so getObject() returns null instead of
    // throwing, and the name can be filled again with addLinkedObject().
    links.removeLinkedObject("x");
    QCOMPARE(links.countOfLinkedObjects(), 1);
    QVERIFY(!links.getLinkedObjectsIds().contains("x"));
    QVERIFY(links.getLinkedObjectsHash().contains("x"));
    QVERIFY(links.getLinkedObjectsHash().value("x").isNull());
    QVERIFY(links.getObject("x").isNull());
    links.addLinkedObject("x", x);
    QCOMPARE(links.getObject("x"), x);

    // Drops the last owner of y. The link turns null with no call on the hash: the count falls to
    // 1, while the converted hash still has the three names x, y and z.
    y.reset();
    QCOMPARE(links.countOfLinkedObjects(), 1);
    QCOMPARE(links.getLinkedObjectsIds(), (QHash<QString, QString> { { "x", "PX" } }));
    QVERIFY(links.getLinkedObjectsHashConvert<ParameterVertexPtrConn>().value("y").isNull());
    QCOMPARE(links.getLinkedObjectsHashConvert<ParameterVertexPtrConn>().size(), 3);
    // An expired link counts as free, so the name can be reused. The object x now sits under two
    // names, and the lookup may return either of them, so the next check asks just for a non-empty
    // name.
    links.addLinkedObject("y", x);
    QCOMPARE(links.getLinkedNameOfLinkedObject(x).isEmpty(), false);

    // Deleting removes the name as well, so getObject() now throws, where a removed link returned
    // null.
    links.deleteLinkedObject("y");
    try {
        links.getObject("y");
        QFAIL("deleted name still found");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("y"));
        QCOMPARE(e.getClassName(), QStringLiteral("PtrLinkerHash"));
    }
    // Purges the names without a live object. Here that is z, which never had one, and x stays.
    links.deleteAllNullPointers();
    QCOMPARE(links.getLinkedObjectsHash().keys(), QStringList { "x" });
}

void TestElementsLinks::linkHashRefusals()
{
    PtrLinkerHash<ParameterVertexPtrConn> links;
    const ParameterPtr x = parameter("PX", QVariant::Int);
    links.addLinkedObject("x", x);
    try {
        // A name with a live link cannot be added again, not even with the same object. The
        // exception carries the link name "x" and not the parameter id.
        links.addLinkedObject("x", x);
        QFAIL("live link overwritten");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getElementId(), QStringLiteral("x"));
    }
    QVERIFY_EXCEPTION_THROWN(links.containsLinkedObject(ParameterPtr()), PointerIsNull);
    QVERIFY_EXCEPTION_THROWN(links.getLinkedNameOfLinkedObject(ParameterPtr()), PointerIsNull);
    // An object that is not linked has no link name to report, so the exception carries the
    // parameter's own id.
    try {
        links.getLinkedNameOfLinkedObject(parameter("PO", QVariant::Int));
        QFAIL("unlinked parameter found");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("PO"));
    }
    QVERIFY_EXCEPTION_THROWN(links.removeLinkedObject("nope"), NoElementExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(links.deleteLinkedObject("nope"), NoElementExceptionSelko);
    // None of the refused calls above changed the hash.
    QCOMPARE(links.getLinkedObjectsIds(), (QHash<QString, QString> { { "x", "PX" } }));
}

void TestElementsLinks::replaceLinkedObject()
{
    PtrLinkerHash<ParameterVertexPtrConn> links;
    const ParameterPtr x = parameter("PX", QVariant::Int);
    const ParameterPtr y = parameter("PY", QVariant::Int);
    links.addLinkedObject("x", x);
    links.addLinkedObject("y", ParameterPtr());
    try {
        // Replacing an object with itself is refused at this level. The reported id is that of the
        // object, "PX", whereas addLinkedObject() reports the link name.
        links.replaceLinkedObject("x", x);
        QFAIL("replace with the linked object accepted");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getElementId(), QStringLiteral("PX"));
    }
    // Replacement also refuses an object already linked under another name, even though
    // addLinkedObject() allows that, as linkStates() shows.
    QVERIFY_EXCEPTION_THROWN(links.replaceLinkedObject("y", x), ElementAlreadyExistExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(links.replaceLinkedObject("nope", y), NoElementExceptionSelko);
    try {
        links.replaceLinkedObject("x", ParameterPtr());
        QFAIL("null accepted");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getMethodName(),
            QStringLiteral("replaceAdjacentInVertex(const QString& n_linkedName, "
                           "ObjectTemplateSharedPtr n_linkedObject)"));
    }
    // An existing name with an empty link can be filled by replacing as well as by adding.
    links.replaceLinkedObject("y", y);
    QCOMPARE(links.getObject("y"), y);
    QCOMPARE(links.getObject("x"), x);
}

void TestElementsLinks::relationName()
{
    RuleVertexPtrConn rule("R1");
    try {
        rule.getRelationName();
        QFAIL("rule without relation named one");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("IPtrLinkerRelation"));
        QCOMPARE(e.getMethodName(), QStringLiteral("getRelationName()"));
    }
    RelationPtr rel = relation("", {}, {});
    // The short name is set to show that getRelationName() ignores it and returns the id "REL".
    rel->setShortName("short");
    rule.m_relation = rel;
    QCOMPARE(rule.getRelationName(), QStringLiteral("REL"));
    // Both owners, the fixture list and the local pointer, must let go before the relation
    // expires. The rule then fails just as if no relation had been set.
    m_relations.clear();
    rel.reset();
    QVERIFY_EXCEPTION_THROWN(rule.getRelationName(), PointerIsNull);
}

void TestElementsLinks::checkedLinks_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("parameterType");
    // An empty failure means the link is accepted. Otherwise the word selects the exception
    // expected in checkedLinks(): "missing" for an unknown variable, "type" for a wrong type.
    QTest::addColumn<QString>("failure");
    QTest::newRow("input ok") << false << "a" << int(QVariant::Int) << "";
    QTest::newRow("output ok") << true << "out" << int(QVariant::Double) << "";
    // A name is looked up among the variables of its own direction, so an output's name is unknown
    // as an input even though the type fits.
    QTest::newRow("input named like output")
        << false << "out" << int(QVariant::Double) << "missing";
    QTest::newRow("output named like input") << true << "a" << int(QVariant::Int) << "missing";
    // Types must match exactly. An Int parameter is not widened for a Double variable.
    QTest::newRow("int for double variable") << true << "out" << int(QVariant::Int) << "type";
    QTest::newRow("string for int variable") << false << "a" << int(QVariant::String) << "type";
}

void TestElementsLinks::checkedLinks()
{
    QFETCH(bool, output);
    QFETCH(QString, name);
    QFETCH(int, parameterType);
    QFETCH(QString, failure);
    RuleVertexPtrConn rule("R1");
    rule.m_relation = relation("", { { "a", QVariant::Int } }, { { "out", QVariant::Double } });
    const ParameterPtr p = parameter("P1", QVariant::Type(parameterType));
    try {
        if (output) {
            rule.addOutputParameterConn(name, p);
            QCOMPARE(rule.getOutputParameterConn(name), p);
        } else {
            rule.addInputParameterConn(name, p);
            QCOMPARE(rule.getInputParameterConn(name), p);
        }
        // Reached when nothing was thrown, so a row that expects a refusal fails here.
        QVERIFY(failure.isEmpty());
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(failure, QStringLiteral("missing"));
        QCOMPARE(e.getDesiredId(), name);
        QCOMPARE(e.getClassName(), QStringLiteral("RuleVertexPtrConn"));
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QCOMPARE(failure, QStringLiteral("type"));
        QCOMPARE(e.getParameterId(), QStringLiteral("P1"));
        // External is the type of the parameter and internal the type of the relation's variable.
        // For "int for double variable" that is Int and Double.
        QCOMPARE(int(e.getExternalValueType()), parameterType);
        QCOMPARE(e.getInternalValueType(), output ? QVariant::Double : QVariant::Int);
    }
    // A refused link must leave no trace on either side, not even an empty name that counts as
    // linked.
    if (!failure.isEmpty()) {
        QCOMPARE(rule.countOfInputParameters() + rule.countOfOutputParameters(), 0);
    }
}

void TestElementsLinks::checkedReplace()
{
    RuleVertexPtrConn rule("R1");
    rule.m_relation = relation(
        "", { { "a", QVariant::Int }, { "b", QVariant::Int } }, { { "out", QVariant::Int } });
    const ParameterPtr pa = parameter("PA", QVariant::Int);
    const ParameterPtr pb = parameter("PB", QVariant::Int);
    const ParameterPtr pc = parameter("PC", QVariant::Int);
    rule.addInputParameterConn("a", pa);
    rule.addInputParameterConn("b", pb);
    // On a vertex, replacing a parameter with itself passes without effect, whereas the bare hash
    // refuses it.
    rule.replaceInputParameter("a", pa);
    QCOMPARE(rule.getInputParameterConn("a"), pa);
    try {
        // PB is already linked as "b", and replacement may not give one parameter two input names.
        rule.replaceInputParameter("a", pb);
        QFAIL("parameter linked twice");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getElementId(), QStringLiteral("PB"));
    }
    try {
        rule.replaceInputParameter("zz", pc);
        QFAIL("absent name replaced");
    } catch (const NoElementExceptionSelko &e) {
        // The missing name is reported by the hash's own lookup and not by the check against the
        // relation, which would name RuleVertexPtrConn as in checkedLinks().
        QCOMPARE(e.getClassName(), QStringLiteral("PtrLinkerHash"));
        QCOMPARE(e.getMethodName(), QStringLiteral("getObject(const QString& n_linkedName)"));
    }
    QVERIFY_EXCEPTION_THROWN(rule.replaceInputParameter("a", parameter("PS", QVariant::String)),
        ValuesTypesMismatchExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(rule.replaceInputParameter("a", ParameterPtr()), PointerIsNull);
    rule.replaceInputParameter("a", pc);
    QCOMPARE(rule.getInputParameterConn("a"), pc);

    rule.removeInputParameterConn("b");
    // Null is accepted here because the link is already empty. Four lines up, null over a live
    // link was refused, so a live link is cleared with removeInputParameterConn().
    rule.replaceInputParameter("b", ParameterPtr());
    QVERIFY(rule.getInputParameterConn("b").isNull());

    rule.addOutputParameterConn("out", pa);
    // Outputs follow the same replacement rule. PB can be used because its input link "b" was
    // removed above.
    rule.replaceOutputParameter("out", pb);
    QCOMPARE(rule.getOutputParameterConn("out"), pb);
    QCOMPARE(rule.getLinkedNameOfOutputeParameter(pb), QStringLiteral("out"));
    QVERIFY(rule.containsInOutputParameters(pb) && !rule.containsInOutputParameters(pa));
}

void TestElementsLinks::linksWithoutRelation()
{
    RuleVertexPtrConn rule("R1");
    const ParameterPtr p = parameter("P1", QVariant::Int);
    // addInputParameter() links without consulting the relation, so it works while none is set.
    // The Conn variants need the relation to look up the variable's type and throw without it.
    rule.addInputParameter("a", p);
    try {
        rule.addInputParameterConn("b", p);
        QFAIL("link without relation accepted");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("RuleVertexPtrConn"));
    }
    QVERIFY_EXCEPTION_THROWN(rule.addOutputParameterConn("b", p), PointerIsNull);
    QVERIFY_EXCEPTION_THROWN(rule.replaceInputParameter("a", p), PointerIsNull);
    // The unchecked link survives the refused calls.
    QCOMPARE(rule.countOfInputParameters(), 1);
    QCOMPARE(rule.getInputParametersIds(), (QHash<QString, QString> { { "a", "P1" } }));

    rule.m_relation = relation("", { { "a", QVariant::Int } }, {});
    // Null is refused before the occupied name is noticed: "a" still has a live link, yet the
    // exception is PointerIsNull.
    QVERIFY_EXCEPTION_THROWN(rule.addInputParameterConn("a", ParameterPtr()), PointerIsNull);
}

void TestElementsLinks::canBeExplored()
{
    RuleVertexPtrConn rule("R1");
    // With no inputs there is nothing to wait for, so the rule can be explored at once.
    QVERIFY(rule.canBeExplored());
    const ParameterPtr a = parameter("PA", QVariant::Int);
    rule.addInputParameter("a", a);
    // Having a value is not enough. The input's m_isExplored flag decides, and the rule becomes
    // explorable once it is set.
    a->setValue(3);
    QVERIFY(!rule.canBeExplored());
    a->m_isExplored = true;
    QVERIFY(rule.canBeExplored());
    // The name stays with an empty link, and canBeExplored() throws on it rather than skipping it.
    rule.removeInputParameterConn("a");
    try {
        rule.canBeExplored();
        QFAIL("empty link walked over");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("PtrLinkerHash"));
        QCOMPARE(e.getMethodName(), QStringLiteral("canBeExplored()"));
    }
}

void TestElementsLinks::ruleSearchState()
{
    const QSharedPointer<RuleVertexPtrConn> r1 = QSharedPointer<RuleVertexPtrConn>::create("R1");
    const QSharedPointer<RuleVertexPtrConn> r2 = QSharedPointer<RuleVertexPtrConn>::create("R2");
    const ParameterPtr a = parameter("PA", QVariant::Int);
    const ParameterPtr b = parameter("PB", QVariant::Int);
    a->m_pathSet.insert(r1);
    b->m_pathSet.insert(r2);
    RuleVertexPtrConn rule("R");
    // The parameter becomes the parent although it isn't linked, but its path is not taken over,
    // so the path set stays empty.
    rule.setBFSParent(a);
    QCOMPARE(rule.m_BFSParent.toStrongRef(), a);
    QVERIFY(rule.m_pathSet.isEmpty());

    rule.addInputParameter("a", a);
    rule.addInputParameter("b", b);
    // An empty input link does no harm here, unlike in canBeExplored().
    rule.addInputParameter("gone", ParameterPtr());
    rule.setBFSParent(a);
    rule.setBFSParent(b);
    QCOMPARE(rule.m_BFSParent.toStrongRef(), b);
    // The parent is the last one set, while the path set holds the rules of both linked inputs: r1
    // by way of a and r2 by way of b.
    QCOMPARE(rule.m_pathSet.size(), 2);
    QVERIFY(rule.m_pathSet.contains(r1) && rule.m_pathSet.contains(r2));
    QVERIFY(!rule.m_isExplored);

    rule.m_isExplored = true;
    // Clears the search state but keeps the links. The count is 2 because the empty link "gone" is
    // not counted.
    rule.reset();
    QVERIFY(!rule.m_isExplored && rule.m_BFSParent.isNull() && rule.m_pathSet.isEmpty());
    QCOMPARE(rule.countOfInputParameters(), 2);
}

void TestElementsLinks::ruleCopy()
{
    RuleVertexPtrConn rule("R1");
    rule.m_relation = relation("", { { "a", QVariant::Int } }, {});
    const ParameterPtr a = parameter("PA", QVariant::Int);
    rule.addInputParameterConn("a", a);
    rule.m_isExplored = true;
    rule.m_isRequired = true;
    rule.setBFSParent(a);
    // A copy takes the id and the two flags but no links, relation or parent. It has to be given a
    // relation and linked again before it can calculate.
    const RuleVertexPtrConn copy(rule);
    QCOMPARE(copy.getId(), QStringLiteral("R1"));
    QVERIFY(copy.m_isExplored && copy.m_isRequired);
    QVERIFY(copy.getInputParametersHash().isEmpty());
    QVERIFY(copy.m_relation.isNull() && copy.m_BFSParent.isNull());
}

void TestElementsLinks::ruleCalculation()
{
    RuleCalculation rule("R1");
    // The script counts its own runs in the global variable calls, which outlives a single
    // evaluation. The output runs therefore tells a real evaluation from a repeated answer.
    rule.m_relation = relation("y = x * 2; calls = (typeof calls == 'number' ? calls : 0) + 1;"
                               " runs = calls;",
        { { "x", QVariant::Int } }, { { "y", QVariant::Double }, { "runs", QVariant::Int } });
    const ParameterPtr x = parameter("PX", QVariant::Int);
    const ParameterPtr y = parameter("PY", QVariant::Double);
    const ParameterPtr runs = parameter("PR", QVariant::Int);
    rule.addInputParameterConn("x", x);
    rule.addOutputParameterConn("y", y);
    rule.addOutputParameterConn("runs", runs);
    x->setValue(21);
    QVERIFY(rule.calculate());
    QCOMPARE(y->getValue(), QVariant(42));
    QVERIFY(rule.isCalculated());
    // Results are keyed by parameter id, not by variable name. The value 21 * 2 = 42 belongs to
    // PY, and PR holds the first run.
    QCOMPARE(rule.getResultsMap(), (QMap<QString, QVariant> { { "PY", 42 }, { "PR", 1 } }));

    // Once calculated, a rule answers from its stored state and ignores the new input. Both y and
    // runs stay unchanged, so the script did not run again.
    x->setValue(1);
    QVERIFY(rule.calculate());
    QCOMPARE(y->getValue(), QVariant(42));
    QCOMPARE(runs->getValue(), QVariant(1));

    // After reset() the output parameters keep their old values until the next calculation. That
    // one reads x = 1, giving 1 * 2 = 2, and counts as the second run.
    rule.reset();
    QVERIFY(!rule.isCalculated());
    QCOMPARE(y->getValue(), QVariant(42));
    QVERIFY(rule.calculate());
    QCOMPARE(y->getValue(), QVariant(2));
    QCOMPARE(runs->getValue(), QVariant(2));
    QVERIFY(rule.getProblemParameter().isNull());
}

void TestElementsLinks::ruleCalculationSkipsOutputsWithoutValue()
{
    RuleCalculation rule("R1");
    // In the script 0 / 0 is NaN, which counts as no value. That output is skipped and y keeps its
    // 1.5, while z is still written and calculate() returns true.
    rule.m_relation
        = relation("y = 0 / 0; z = 5;", {}, { { "y", QVariant::Double }, { "z", QVariant::Int } });
    const ParameterPtr y = parameter("PY", QVariant::Double);
    const ParameterPtr z = parameter("PZ", QVariant::Int);
    y->setValue(1.5);
    rule.addOutputParameterConn("y", y);
    rule.addOutputParameterConn("z", z);
    QVERIFY(rule.calculate());
    QCOMPARE(y->getValue(), QVariant(1.5));
    QCOMPARE(z->getValue(), QVariant(5));
}

void TestElementsLinks::ruleCalculationFailures()
{
    const ParameterPtr a = parameter("PA", QVariant::Int);
    const ParameterPtr b = parameter("PB", QVariant::Int);
    const ParameterPtr out = parameter("PO", QVariant::Int);

    RuleCalculation missingValue("R1");
    missingValue.m_relation
        = relation("y = a;", { { "a", QVariant::Int } }, { { "y", QVariant::Int } });
    missingValue.addInputParameterConn("a", a);
    missingValue.addOutputParameterConn("y", out);
    try {
        // The input is linked with the right type but was never given a value, so the failure
        // comes while the script's inputs are being set.
        missingValue.calculate();
        QFAIL("input without value accepted");
    } catch (const InitScriptParameterExceptionSelko &e) {
        QCOMPARE(e.getDescription(), QStringLiteral("Unable to initialize the incoming value"));
    }
    QVERIFY(!missingValue.isCalculated());

    RuleCalculation tooFewLinks("R2");
    // Three inputs are declared and two get linked, which the count check must notice. The
    // relation is kept in a variable so that its inputs can be inspected afterwards.
    const RelationPtr three = relation("y = 1;",
        { { "a", QVariant::Int }, { "b", QVariant::Int }, { "c", QVariant::Int } },
        { { "y", QVariant::Int } });
    tooFewLinks.m_relation = three;
    tooFewLinks.addInputParameterConn("a", a);
    tooFewLinks.addInputParameterConn("b", b);
    a->setValue(7);
    try {
        tooFewLinks.calculate();
        QFAIL("input count mismatch accepted");
    } catch (const InconsistencyDataExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("RuleCalculation"));
        QCOMPARE(e.getMethodName(), QStringLiteral("initInputRelationValue()"));
    }
    // The count is compared before values are handed over: a holds 7, yet the relation's own a is
    // still a null Int.
    QCOMPARE(three->getInputParameterValue("a"), QVariant(QVariant::Int));

    // The first accepted output keeps its new value when a later one is refused.
    RuleCalculation typed("R3");
    // Text is not converted for an Int output. Output types are passed in a QHash with no fixed
    // order, so nothing is asserted about the value of first.
    typed.m_relation = relation("first = 3; second = 'text';", {},
        { { "first", QVariant::Int }, { "second", QVariant::Int } });
    const ParameterPtr first = parameter("PF", QVariant::Int);
    const ParameterPtr second = parameter("PS", QVariant::Int);
    typed.addOutputParameterConn("first", first);
    typed.addOutputParameterConn("second", second);
    QVERIFY_EXCEPTION_THROWN(typed.calculate(), ValuesTypesMismatchExceptionSelko);
    QVERIFY(!typed.isCalculated());
    QVERIFY(!second->getValue().isValid());

    RuleCalculation throwing("R4");
    throwing.m_relation = relation("throw new Error('no');", {}, { { "y", QVariant::Int } });
    throwing.addOutputParameterConn("y", out);
    // An error thrown inside the script surfaces as a CalculationExceptionSelko, and the linked
    // output receives nothing.
    QVERIFY_EXCEPTION_THROWN(throwing.calculate(), CalculationExceptionSelko);
    QVERIFY(!out->getValue().isValid());
}

void TestElementsLinks::ruleCalculationWithBrokenLinks()
{
    RuleCalculation noRelation("R1");
    QVERIFY_EXCEPTION_THROWN(noRelation.calculate(), PointerIsNull);

    RuleCalculation expiredInput("R2");
    expiredInput.m_relation
        = relation("y = a;", { { "a", QVariant::Int } }, { { "y", QVariant::Int } });
    ParameterPtr a = parameter("PA", QVariant::Int);
    const ParameterPtr out = parameter("PO", QVariant::Int);
    expiredInput.addInputParameterConn("a", a);
    expiredInput.addOutputParameterConn("y", out);
    const ParameterPtr extra = parameter("PE", QVariant::Int);
    // Linked without a check so that one live input remains when a expires. The count then still
    // matches the relation's single input, and the expired link itself has to cause the failure.
    expiredInput.addInputParameter("extra", extra);
    a.reset();
    QVERIFY_EXCEPTION_THROWN(expiredInput.calculate(), PointerIsNull);

    RuleCalculation lostOutput("R3");
    lostOutput.m_relation = relation("y = 1;", {}, { { "y", QVariant::Int } });
    ParameterPtr gone = parameter("PG", QVariant::Int);
    lostOutput.addOutputParameterConn("y", gone);
    gone.reset();
    // For an output the expiry shows up as a count mismatch: no live output against one declared.
    QVERIFY_EXCEPTION_THROWN(lostOutput.calculate(), InconsistencyDataExceptionSelko);
    QVERIFY(lostOutput.getResultsMap().isEmpty());
}

void TestElementsLinks::constraintFlagAndCopy()
{
    ConstraintCalculation first("C1");
    ConstraintCalculation second("C2");
    QCOMPARE(first.FLAG->getId(), QStringLiteral("FLAG"));
    QCOMPARE(first.FLAG->getValueType(), QVariant::Bool);
    QCOMPARE(first.FLAG->getDefaultValue(), QVariant(false));
    QCOMPARE(first.FLAG->getValue(), QVariant(false));
    // Each constraint has a flag parameter of its own. With a shared one, the result of one
    // constraint would overwrite that of another.
    QVERIFY(first.FLAG != second.FLAG);

    first.m_relation = relation("flag = true;", {}, { { "flag", QVariant::Bool } });
    QVERIFY(first.calculate());
    // The copy takes over the finished result but not the relation. Its calculate() can return
    // true because it answers from that result and needs no script.
    ConstraintCalculation copy(first);
    QVERIFY(copy.isCalculated());
    QVERIFY(copy.m_relation.isNull());
    QVERIFY(copy.FLAG != first.FLAG);
    QVERIFY(copy.calculate());

    // The same holds for a negative answer: false is a finished result, so the copy repeats it
    // instead of failing on the missing relation.
    ConstraintCalculation failed("C3");
    failed.m_relation = relation("flag = false;", {}, { { "flag", QVariant::Bool } });
    QVERIFY(!failed.calculate());
    ConstraintCalculation failedCopy(failed);
    QVERIFY(!failedCopy.calculate());
}

void TestElementsLinks::constraintLinks()
{
    ConstraintVertexPtrConn constraint("C1");
    const ParameterPtr p = parameter("P1", QVariant::String);
    try {
        constraint.addInputParameterConn("a", p);
        QFAIL("link without relation accepted");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("ConstraintVertexPtrConn"));
    }
    constraint.m_relation
        = relation("", { { "a", QVariant::Bool } }, { { "flag", QVariant::Bool } });
    try {
        constraint.addInputParameterConn("a", p);
        QFAIL("string for bool accepted");
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QCOMPARE(e.getExternalValueType(), QVariant::String);
        QCOMPARE(e.getInternalValueType(), QVariant::Bool);
    }
    // An output name is not accepted for an input. P1 also has the wrong type, but the name is
    // checked first.
    QVERIFY_EXCEPTION_THROWN(constraint.addInputParameterConn("flag", p), NoElementExceptionSelko);
    const ParameterPtr b = parameter("PB", QVariant::Bool);
    constraint.addInputParameterConn("a", b);
    try {
        // Name and type pass the check against the relation, so the refusal comes from the hash,
        // because "a" already has a live link.
        constraint.addInputParameterConn("a", parameter("PC", QVariant::Bool));
        QFAIL("live link overwritten");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("PtrLinkerHash"));
        QCOMPARE(e.getElementId(), QStringLiteral("a"));
    }
    constraint.replaceInputParameter("a", b);
    const ParameterPtr b2 = parameter("PB2", QVariant::Bool);
    constraint.replaceInputParameter("a", b2);
    QCOMPARE(constraint.getInputParameterConn("a"), b2);
    // Resetting a constraint drops neither its links nor its relation, so it can be calculated
    // again straight away.
    constraint.reset();
    QCOMPARE(constraint.countOfInputParameters(), 1);
    QVERIFY(!constraint.m_relation.isNull());
}

void TestElementsLinks::constraintCalculation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");
    // Both rows run with x = 5: 5 > 2 gives true and 5 < 2 gives false.
    QTest::newRow("holds") << "flag = x > 2;" << true;
    QTest::newRow("violated") << "flag = x < 2;" << false;
}

void TestElementsLinks::constraintCalculation()
{
    QFETCH(QString, code);
    QFETCH(bool, expected);
    ConstraintCalculation constraint("C1");
    constraint.m_relation
        = relation(code, { { "x", QVariant::Int } }, { { "flag", QVariant::Bool } });
    const ParameterPtr x = parameter("PX", QVariant::Int);
    constraint.addInputParameterConn("x", x);
    x->setValue(5);
    // The return value is the constraint's verdict, not a sign of success. A violated constraint
    // returns false and still counts as calculated.
    QCOMPARE(constraint.calculate(), expected);
    QVERIFY(constraint.isCalculated());
    QCOMPARE(constraint.FLAG->getValue(), QVariant(expected));
}

void TestElementsLinks::constraintAnswersAgainWithItsResult()
{
    ConstraintCalculation constraint("C1");
    const RelationPtr rel
        = relation("flag = x < 2;", { { "x", QVariant::Int } }, { { "flag", QVariant::Bool } });
    constraint.m_relation = rel;
    const ParameterPtr x = parameter("PX", QVariant::Int);
    constraint.addInputParameterConn("x", x);
    x->setValue(5);
    QVERIFY(!constraint.calculate());
    // With x = 1 the condition 1 < 2 would hold, but the stored false is returned until reset()
    // clears it. After that the new input is read and the answer is true.
    x->setValue(1);
    QVERIFY(!constraint.calculate());
    constraint.reset();
    QCOMPARE(constraint.FLAG->getValue(), QVariant(false));
    QVERIFY(constraint.calculate());
}

void TestElementsLinks::constraintRelationShape()
{
    ConstraintCalculation twoOutputs("C1");
    // The script would set the global ran if it were evaluated. Since ran stays undefined, the
    // number of outputs must be checked before the script runs.
    twoOutputs.m_relation
        = relation("ran = true;", {}, { { "flag", QVariant::Bool }, { "ran", QVariant::Bool } });
    try {
        twoOutputs.calculate();
        QFAIL("two outputs accepted");
    } catch (const InconsistencyDataExceptionSelko &e) {
        QCOMPARE(e.getMethodName(), QStringLiteral("initOutputRelationValue()"));
    }
    QVERIFY(!m_engine->globalObject().property("ran").isValid());

    // Here the count is right and the name is wrong. This is noticed when the result is read,
    // after the script has run, so the global seen is already set.
    ConstraintCalculation misnamed("C2");
    misnamed.m_relation = relation("ok = true; seen = true;", {}, { { "ok", QVariant::Bool } });
    try {
        misnamed.calculate();
        QFAIL("output not named flag accepted");
    } catch (const InconsistencyDataExceptionSelko &e) {
        QCOMPARE(e.getMethodName(), QStringLiteral("getOutputRelationValue()"));
    }
    QVERIFY(m_engine->globalObject().property("seen").toBool());

    // Neither script assigns a bool to flag: one assigns the number 1, which is not converted to
    // true, and the other assigns nothing to it. In both cases FLAG keeps false and the constraint
    // stays uncalculated.
    for (const QString &code : { QStringLiteral("flag = 1;"), QStringLiteral("var q;") }) {
        ConstraintCalculation notBool("C3");
        notBool.m_relation = relation(code, {}, { { "flag", QVariant::Bool } });
        QVERIFY_EXCEPTION_THROWN(notBool.calculate(), ValuesTypesMismatchExceptionSelko);
        QVERIFY(!notBool.isCalculated());
        QCOMPARE(notBool.FLAG->getValue(), QVariant(false));
    }
}

// This variant creates a QCoreApplication without a GUI, which QScriptEngine needs before it can
// be constructed.
QTEST_GUILESS_MAIN(TestElementsLinks)
#include "tst_elements_links.moc"
