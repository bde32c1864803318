/*
 * Checks how a parameter vertex guards its value and keeps its links to rules. The first group of
 * tests works on the type check in the value setters, on defaults and on equality. The second
 * adds, blanks and drops entries in the lists of producing and consuming rules, whose order and
 * null slots are read straight from the public members. The last group covers construction,
 * copying, reset and the search state, where a parameter takes a parent rule together with that
 * rule's path set. Rules are held by shared pointers local to each test, so a test can let one die
 * and see what the parameter still reports.
 */
#include "ConstraintVertexPtrConn.h"
#include "NoElementExceptionSelko.h"
#include "NoIdExceptionSelko.h"
#include "ParameterVertexPtrConn.h"
#include "PointerIsNull.h"
#include "RuleVertexPtrConn.h"
#include "ValuesTypesMismatchExceptionSelko.h"

#include <QtTest>

using ParameterPtr = QSharedPointer<ParameterVertexPtrConn>;
using RulePtr = QSharedPointer<RuleVertexPtrConn>;

// Qt Test runs each private slot as a test and feeds typeRule() once for each row of
// typeRule_data(). The tests share no fixture, since each builds its own parameters and rules, so
// their order does not matter.
class TestElementsParameters : public QObject
{
    Q_OBJECT

private slots:
    void typeRule_data();
    void typeRule();
    void mismatchReportsHeldType();
    void untypedParameterTakesAnything();
    void defaults();
    void comparison();
    void emptyIdRefused();

    void producingListKeepsOneEntryPerRule();
    void consumingListAndExpiredEntries();
    void removeAndDeleteByIdAndIndex();
    void refusalsLeaveListUnchanged();

    void constructorsAndCopy();
    void resetKeepsDefaultAndLinks();
    void bfsParentChoice();
    void bfsParentOfExploredParameter();
    void pathSetsDoNotKeepRulesAlive();
};

void TestElementsParameters::typeRule_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    // Int and double are interchangeable in both directions, and nothing is rounded: 2.5 put into
    // an Int parameter is still held as a double.
    QTest::newRow("int into double") << int(QVariant::Double) << QVariant(3) << true;
    QTest::newRow("double into int") << int(QVariant::Int) << QVariant(2.5) << true;
    // QVariant could convert between bool and numbers, but the check compares types and does not
    // try a conversion. The same goes for qlonglong below, even for a value as small as 1.
    QTest::newRow("bool into double") << int(QVariant::Double) << QVariant(true) << false;
    QTest::newRow("int into bool") << int(QVariant::Bool) << QVariant(1) << false;
    QTest::newRow("longlong into int") << int(QVariant::Int) << QVariant(qlonglong(1)) << false;
    // An invalid QVariant is refused by a typed parameter, so setValue() cannot be used to clear
    // one.
    QTest::newRow("no value into typed") << int(QVariant::Int) << QVariant() << false;
    QTest::newRow("string list") << int(QVariant::StringList) << QVariant(QStringList { "a" })
                                 << true;
    QTest::newRow("list into string list")
        << int(QVariant::StringList) << QVariant(QVariantList { 1 }) << false;
}

// The verdict is checked on both paths: a value wrongly let in fails at QVERIFY(accepted), and one
// wrongly refused fails in the handler.
void TestElementsParameters::typeRule()
{
    QFETCH(int, declared);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    ParameterVertexValue parameter("P1", QVariant::Type(declared));
    try {
        parameter.setValue(value);
        QVERIFY(accepted);
        // The type is compared, not the number, because this is what shows that the value was
        // stored unconverted.
        QCOMPARE(parameter.getValue().type(), value.type());
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QVERIFY(!accepted);
        QCOMPARE(e.getExternalValueType(), QVariant::Type(value.type()));
        QCOMPARE(e.getClassName(), QStringLiteral("ParameterVertexValue"));
        QCOMPARE(e.getMethodName(), QStringLiteral("setValue(const QVariant &n_value)"));
        QVERIFY(!parameter.getValue().isValid());
    }
    // The default goes through the same rule in its own try block, so that a refusal by setValue()
    // above does not skip it.
    try {
        parameter.setDefaultValue(value);
        QVERIFY(accepted);
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QVERIFY(!accepted);
        QCOMPARE(
            e.getMethodName(), QStringLiteral("setDefaultValue(const QVariant &n_defaultValue)"));
    }
}

void TestElementsParameters::mismatchReportsHeldType()
{
    // The internal type in the exception is that of the value held at the time, not the declared
    // type. With nothing set yet it is Invalid although the parameter is declared String; once "s"
    // is held it is String.
    ParameterVertexValue parameter("P1", QVariant::String);
    try {
        parameter.setValue(1.5);
        QFAIL("double accepted");
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QCOMPARE(e.getInternalValueType(), QVariant::Invalid);
        QCOMPARE(e.getParameterId(), QStringLiteral("P1"));
    }
    parameter.setValue(QString("s"));
    try {
        parameter.setValue(1.5);
        QFAIL("double accepted");
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QCOMPARE(e.getInternalValueType(), QVariant::String);
    }
    // The refused 1.5 must not have replaced the earlier value.
    QCOMPARE(parameter.getValue(), QVariant(QString("s")));

    // The third constructor argument is the default and the fourth the value. Changing the
    // declared type neither converts nor drops what is held, so 2.5 stays in a String parameter,
    // and the new type takes effect only at the next setValue().
    ParameterVertexValue retyped("P2", QVariant::Double, QVariant(), QVariant(2.5));
    retyped.setValueType(QVariant::String);
    QCOMPARE(retyped.getValue(), QVariant(2.5));
    QVERIFY_EXCEPTION_THROWN(retyped.setValue(3.5), ValuesTypesMismatchExceptionSelko);
}

void TestElementsParameters::untypedParameterTakesAnything()
{
    ParameterVertexValue parameter;
    QCOMPARE(parameter.getValueType(), QVariant::Invalid);
    parameter.setValue(QString("x"));
    // Without a declared type even an invalid QVariant is accepted, so here setValue() does clear
    // the value.
    parameter.setValue(QVariant());
    QVERIFY(!parameter.getValue().isValid());
    QVERIFY(ParameterVertexValue::isSameValue(QVariant::Invalid, QVariant::Invalid));
    // Invalid as the first argument is no wildcard: it matches Invalid but not Int.
    QVERIFY(!ParameterVertexValue::isSameValue(QVariant::Invalid, QVariant::Int));
}

void TestElementsParameters::defaults()
{
    // A default counts by being present, not by being truthy, so false here and 0 below are real
    // defaults.
    ParameterVertexValue parameter("P1", QVariant::Bool, QVariant(false));
    QVERIFY(parameter.hasDefaultValue());
    parameter.setDefaultValueToValue();
    QCOMPARE(parameter.getValue(), QVariant(false));

    // QVariant(QVariant::String) is valid but null. It carries a type and no content, and is not
    // counted as a default.
    ParameterVertexValue nullDefault("P2", QVariant::String, QVariant(QVariant::String));
    QVERIFY(!nullDefault.hasDefaultValue());
    ParameterVertexValue zero("P3", QVariant::Int, QVariant(0));
    QVERIFY(zero.hasDefaultValue());

    ParameterVertexValue noDefault("P4", QVariant::Int);
    QVERIFY(!noDefault.hasDefaultValue());
    // A missing default is refused by setValue() itself, which the method name in the exception
    // shows: the invalid default is passed on as an ordinary value and fails the type check.
    try {
        noDefault.setDefaultValueToValue();
        QFAIL("missing default accepted");
    } catch (const ValuesTypesMismatchExceptionSelko &e) {
        QCOMPARE(e.getExternalValueType(), QVariant::Invalid);
        QCOMPARE(e.getMethodName(), QStringLiteral("setValue(const QVariant &n_value)"));
    }

    // The constructor stores a default without checking its type, while setDefaultValue() refuses
    // the very same string. Code that reads a default therefore cannot assume it fits the declared
    // type.
    ParameterVertexValue wrongDefault("P5", QVariant::Int, QVariant(QString("x")));
    QCOMPARE(wrongDefault.getDefaultValue(), QVariant(QString("x")));
    QVERIFY_EXCEPTION_THROWN(
        wrongDefault.setDefaultValue(QString("x")), ValuesTypesMismatchExceptionSelko);
    wrongDefault.resetDefaultValue();
    QVERIFY(!wrongDefault.getDefaultValue().isValid());
}

void TestElementsParameters::comparison()
{
    // The defaults 1 and 2 differ and the objects are still equal, so defaults take no part in the
    // comparison. The declared type does.
    ParameterVertexValue a("P1", QVariant::Int, QVariant(1), QVariant(5));
    ParameterVertexValue b("P1", QVariant::Int, QVariant(2), QVariant(5));
    QVERIFY(a == b);
    b.setValueType(QVariant::Double);
    QVERIFY(a != b);
    // ParameterVertex has a looser equality: the same id is enough here, although the types are
    // Int and String.
    ParameterVertex v1("P1", QVariant::Int);
    ParameterVertex v2("P1", QVariant::String);
    QVERIFY(v1 == v2);
}

void TestElementsParameters::emptyIdRefused()
{
    QVERIFY_EXCEPTION_THROWN(ParameterVertexValue("", QVariant::Int), NoIdExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(
        ParameterVertexPtrConn("", QVariant::Int, QVariant()), NoIdExceptionSelko);
    // This longer constructor takes an empty id without throwing, so having an object does not
    // prove that its id is set.
    ParameterVertexValue unchecked("", "s", "", "", "", QVariant::Int);
    QVERIFY(unchecked.getId().isEmpty());
}

// The two lists treat duplicates differently. Adding the same rule twice leaves one producing
// entry but two consuming ones, and removing it from the consuming list takes out one occurrence
// for each call, from 2 to 1.
void TestElementsParameters::producingListKeepsOneEntryPerRule()
{
    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant());
    const RulePtr rule = RulePtr::create("R1");
    parameter.addAdjacentInVertex(rule);
    parameter.addAdjacentInVertex(rule);
    QCOMPARE(parameter.m_adjacentInVertices.size(), 1);
    parameter.removeAdjacentInVertex(rule);
    QVERIFY(parameter.m_adjacentInVertices.isEmpty());

    parameter.addAdjacentOutVertex(rule);
    parameter.addAdjacentOutVertex(rule);
    QCOMPARE(parameter.countOfAdjacentOutVertex(), 2);
    parameter.removeAdjacentOutVertex(rule);
    QCOMPARE(parameter.countOfAdjacentOutVertex(), 1);
}

void TestElementsParameters::consumingListAndExpiredEntries()
{
    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant());
    RulePtr rule = RulePtr::create("R1");
    parameter.addAdjacentOutVertex(rule);
    // The parameter does not own its rules, so this drops the last strong reference. The entry
    // stays in the list and now yields a null pointer.
    rule.reset();
    // The count and the list of ids disagree from here on: the expired entry is still counted but
    // has no id to report. Do not use one as the size of the other.
    QCOMPARE(parameter.countOfAdjacentOutVertex(), 1);
    QCOMPARE(parameter.getAdjacentOutVertices(), QList<RulePtr> { RulePtr() });
    QVERIFY(parameter.getOutputIdsList().isEmpty());
    // Sweeping leaves the expired consuming entry in place. In removeAndDeleteByIdAndIndex() a
    // producing entry that was blanked explicitly is swept away.
    parameter.deleteAllOutputNullPointersVertices();
    QCOMPARE(parameter.countOfAdjacentOutVertex(), 1);
    // Lookup by id needs a living rule to compare with, so the dead R1 is reported as not found.
    try {
        parameter.removeAdjacentOutVertex(QStringLiteral("R1"));
        QFAIL("expired entry matched by id");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("R1"));
    }
}

// "Remove" and "delete" swap meaning with the kind of argument. By id or pointer, delete blanks
// the slot and remove drops the entry; by index, remove blanks the slot and delete drops it.
void TestElementsParameters::removeAndDeleteByIdAndIndex()
{
    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant());
    const RulePtr r1 = RulePtr::create("R1");
    const RulePtr r2 = RulePtr::create("R2");
    const RulePtr r3 = RulePtr::create("R3");
    for (const RulePtr &rule : { r1, r2, r3 }) {
        parameter.addAdjacentInVertex(rule);
    }
    // Blanking keeps the size at 3, so the indexes of the other rules stay valid until the sweep,
    // after which R3 moves from index 2 to 1.
    parameter.deleteAdjacentInVertex(QStringLiteral("R2"));
    QCOMPARE(parameter.m_adjacentInVertices.size(), 3);
    QVERIFY(parameter.m_adjacentInVertices.at(1).isNull());
    parameter.deleteAllInputNullPointersVertices();
    QCOMPARE(parameter.m_adjacentInVertices.size(), 2);
    QCOMPARE(parameter.m_adjacentInVertices.at(1).toStrongRef(), r3);

    // The list is now R1, R3, R2. Removing index 1 blanks R3's slot, and deleting index 1 then
    // takes that slot out, which leaves R1, R2.
    parameter.addAdjacentInVertex(r2);
    parameter.removeAdjacentInVertex(1);
    QCOMPARE(parameter.m_adjacentInVertices.size(), 3);
    QVERIFY(parameter.m_adjacentInVertices.at(1).isNull());
    parameter.deleteAdjacentInVertex(1);
    QCOMPARE(parameter.m_adjacentInVertices.size(), 2);

    parameter.deleteAdjacentInVertex(r1);
    QVERIFY(parameter.m_adjacentInVertices.at(0).isNull());
    // The search for R2 has to step over the slot blanked just before. The single entry left is
    // that null slot.
    parameter.removeAdjacentInVertex(QStringLiteral("R2"));
    QCOMPARE(parameter.m_adjacentInVertices.size(), 1);
}

void TestElementsParameters::refusalsLeaveListUnchanged()
{
    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant());
    const RulePtr rule = RulePtr::create("R1");
    parameter.addAdjacentOutVertex(rule);
    // The consuming list has one entry, so -1 and 1 are the nearest indexes outside it. The
    // producing list is empty, so both are out of range there as well.
    for (int index : { -1, 1 }) {
        QVERIFY_EXCEPTION_THROWN(parameter.removeAdjacentOutVertex(index), PointerIsNull);
        QVERIFY_EXCEPTION_THROWN(parameter.deleteAdjacentOutVertex(index), PointerIsNull);
        QVERIFY_EXCEPTION_THROWN(parameter.deleteAdjacentInVertex(index), PointerIsNull);
    }
    try {
        parameter.removeAdjacentInVertex(RulePtr());
        QFAIL("null rule accepted");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("IPtrLinkerInputEdges"));
        // This text has a space after the opening bracket and the one expected below has none. The
        // spelling tells the null check from the failed lookup, so both strings must match
        // exactly.
        QCOMPARE(e.getMethodName(),
            QStringLiteral("removeAdjacentInVertex( ObjectTemplateSharedPtr "
                           "n_adjacentInVertex)"));
    }
    // The rule is listed as consuming only. The two lists are independent, so it is unknown on the
    // producing side.
    try {
        parameter.removeAdjacentInVertex(rule);
        QFAIL("unlisted rule removed");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("R1"));
        QCOMPARE(e.getMethodName(),
            QStringLiteral("removeAdjacentInVertex(ObjectTemplateSharedPtr "
                           "n_adjacentInVertex)"));
    }
    QCOMPARE(parameter.countOfAdjacentOutVertex(), 1);
    QCOMPARE(parameter.getOutputIdsList(), QList<QString> { "R1" });
}

void TestElementsParameters::constructorsAndCopy()
{
    const RulePtr rule = RulePtr::create("R1");
    const QSharedPointer<ConstraintVertexPtrConn> constraint
        = QSharedPointer<ConstraintVertexPtrConn>::create("C1");
    // Lists given to the constructor are taken as they are: the repeated rule keeps both producing
    // entries, unlike with addAdjacentInVertex(), and the null constraint keeps its slot.
    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant(4), { rule, rule }, { rule },
        { constraint, QSharedPointer<ConstraintVertexPtrConn>() });
    QCOMPARE(parameter.m_adjacentInVertices.size(), 2);
    QCOMPARE(parameter.countOfAdjacentOutVertex(), 1);
    QCOMPARE(parameter.m_constraintsEdges.size(), 2);
    // Linking is one-sided. The rule does not learn of the parameter, so the caller has to connect
    // the other end.
    QVERIFY(rule->getInputParametersHash().isEmpty());

    parameter.setValue(7);
    parameter.m_isExplored = true;
    parameter.m_isRequired = true;
    parameter.setBFSParent(rule);
    // Copying carries the value, the default and both flags but none of the links, so a copy has
    // to be wired into a graph again.
    ParameterVertexPtrConn copy(parameter);
    QVERIFY(copy.m_isExplored && copy.m_isRequired);
    QVERIFY(copy.m_BFSParent.isNull());
    QVERIFY(copy.m_pathSet.isEmpty());
    QVERIFY(copy.m_adjacentInVertices.isEmpty() && copy.m_constraintsEdges.isEmpty());
    QCOMPARE(copy.getValue(), QVariant(7));
    QCOMPARE(copy.getDefaultValue(), QVariant(4));
}

void TestElementsParameters::resetKeepsDefaultAndLinks()
{
    const RulePtr rule = RulePtr::create("R1");
    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant(4));
    parameter.addAdjacentInVertex(rule);
    parameter.setValue(1);
    parameter.m_isRequired = true;
    parameter.setBFSParent(rule);
    // Confirms there is something to clear, as otherwise the checks after reset() would pass on an
    // untouched parameter. The explored flag must be false for the parent to have been taken.
    QVERIFY(parameter.m_isExplored == false && !parameter.m_pathSet.isEmpty());
    parameter.reset();
    QVERIFY(!parameter.getValue().isValid());
    QCOMPARE(parameter.getDefaultValue(), QVariant(4));
    QCOMPARE(parameter.m_adjacentInVertices.size(), 1);
    QVERIFY(
        !parameter.m_isRequired && parameter.m_BFSParent.isNull() && parameter.m_pathSet.isEmpty());
}

namespace {
// Fills the path set directly and does not add the rule itself. The set does not keep its members
// alive, so callers must hold every rule they pass in.
RulePtr ruleWithPath(const QString &n_id, const QList<RulePtr> &n_path)
{
    const RulePtr rule = RulePtr::create(n_id);
    for (const RulePtr &member : n_path) {
        rule->m_pathSet.insert(member);
    }
    return rule;
}
} // namespace

// A parameter's path set is the parent's set plus the parent. R1 and R2 each give two members and
// R4 would give three. A parent with an equally long path replaces the current one, and a longer
// one is ignored.
void TestElementsParameters::bfsParentChoice()
{
    const RulePtr r0 = RulePtr::create("R0"), r3 = RulePtr::create("R3");
    const RulePtr r5 = RulePtr::create("R5"), r6 = RulePtr::create("R6");
    const RulePtr r1 = ruleWithPath("R1", { r0 });
    const RulePtr r2 = ruleWithPath("R2", { r3 });
    const RulePtr r4 = ruleWithPath("R4", { r5, r6 });

    ParameterVertexPtrConn parameter("P1", QVariant::Int, QVariant());
    parameter.setBFSParent(r1);
    QCOMPARE(parameter.m_BFSParent.toStrongRef(), r1);
    QVERIFY(parameter.m_pathSet.contains(r0) && parameter.m_pathSet.contains(r1));
    parameter.setBFSParent(r2);
    QCOMPARE(parameter.m_BFSParent.toStrongRef(), r2);
    // Two members, not four: the new parent's path replaces the old one and is not merged with it.
    QCOMPARE(parameter.m_pathSet.size(), 2);
    QVERIFY(parameter.m_pathSet.contains(r3) && !parameter.m_pathSet.contains(r0));
    parameter.setBFSParent(r4);
    QCOMPARE(parameter.m_BFSParent.toStrongRef(), r2);

    // The current parent with a grown path set: the older, smaller set stays.
    r2->m_pathSet.insert(r5);
    // R2's set has grown from {R3} to {R3, R5}. The parameter works on the set it took earlier, so
    // neither the insertion nor this repeated call brings R5 in.
    parameter.setBFSParent(r2);
    QVERIFY(!parameter.m_pathSet.contains(r5));
    // A null rule is ignored and does not clear the parent.
    parameter.setBFSParent(RulePtr());
    QCOMPARE(parameter.m_BFSParent.toStrongRef(), r2);
}

void TestElementsParameters::bfsParentOfExploredParameter()
{
    const RulePtr r1 = ruleWithPath("R1", {});
    ParameterVertexPtrConn known("P1", QVariant::Int, QVariant());
    // A parameter marked explored before it has any parent stands for a value known from the
    // start, and no rule may later claim to have derived it.
    known.m_isExplored = true;
    known.setBFSParent(r1);
    QVERIFY(known.m_BFSParent.isNull());
    QVERIFY(known.m_pathSet.isEmpty());

    RulePtr doomed = ruleWithPath("R2", {});
    ParameterVertexPtrConn derived("P2", QVariant::Int, QVariant());
    derived.setBFSParent(doomed);
    derived.m_isExplored = true;
    // The recorded parent is now dead, but the explored flag still blocks R1 from taking its
    // place. An expired parent is not treated as a free slot.
    doomed.reset();
    derived.setBFSParent(r1);
    QVERIFY(derived.m_BFSParent.toStrongRef().isNull());
}

void TestElementsParameters::pathSetsDoNotKeepRulesAlive()
{
    // Two rules that derive from each other sit in each other's path sets.
    RulePtr a = RulePtr::create("RA");
    RulePtr b = RulePtr::create("RB");
    // If the sets held strong references, a and b would keep each other alive, and a would also
    // keep itself alive through its own entry.
    a->m_pathSet.insert(b);
    a->m_pathSet.insert(a);
    b->m_pathSet.insert(a);
    // Weak pointers can watch the rules without prolonging their lives, so they turn null only if
    // the path sets own nothing.
    const QWeakPointer<RuleVertexPtrConn> watchA = a;
    const QWeakPointer<RuleVertexPtrConn> watchB = b;
    a.reset();
    b.reset();
    QVERIFY(watchA.isNull());
    QVERIFY(watchB.isNull());
}

// No application object is created, as nothing here needs an event loop. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestElementsParameters)
#include "tst_elements_parameters.moc"
