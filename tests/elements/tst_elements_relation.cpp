/*
 * Runs small scripts through relation vertices and checks what goes into the script engine, what
 * comes back and what is left behind. A relation declares typed inputs and outputs, calculate()
 * publishes the inputs as global variables, evaluates the code and reads the outputs back by name,
 * and the declared globals are then set to null. Tests in the middle cover failing scripts,
 * several relations on one engine, and engines that are missing or destroyed. The later ones save
 * relation models into a field recorder, load them back and damage single fields to see which
 * exception results. Every test starts with a new engine, which the fixture owns and the relations
 * only point to.
 */
#include "FieldRecorder.h"

#include "BadValueTypeExceptionSelko.h"
#include "CalculationExceptionSelko.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "InitScriptParameterExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NoIdExceptionSelko.h"
#include "NoInputParameters.h"
#include "NoRequiredField.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RelationNoCode.h"

#include <QScriptEngine>
#include <QtTest>

#include <memory>

class TestElementsRelation : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void declarations();
    void declarationRefusals();
    void runComputesOutputs();
    void inputsArriveAsScriptValues_data();
    void inputsArriveAsScriptValues();
    void inputsThatCannotBeConverted_data();
    void inputsThatCannotBeConverted();
    void outputsWithoutValue_data();
    void outputsWithoutValue();
    void integralResultsArriveAsInt();
    void throwingScriptLeavesOutputsAndReportsLine();
    void globalsAreClearedAfterEveryRun();
    void relationsShareGlobalsByName();
    void resetClearsValues();
    void runWithoutEngine();
    void engineDestroyedUnderRelation();
    void changedCodeIsRecompiled();
    void comparison();

    void saveWritesFieldsInOrder();
    void saveRefusals();
    void loadRestoresRelation();
    void loadRefusals();
    void relationKinds();

private:
    // Owns the engine. Relations get the raw pointer, so resetting this member in the middle of a
    // test takes the engine away from them.
    std::unique_ptr<QScriptEngine> m_engine;
};

// Qt Test calls init() before each test function and before each data row. A new engine is needed
// because scripts can leave undeclared globals behind, and because engineDestroyedUnderRelation()
// leaves the pointer empty.
void TestElementsRelation::init()
{
    m_engine.reset(new QScriptEngine());
}

void TestElementsRelation::declarations()
{
    RelationVertex relation("R1", "y = x + 1;", m_engine.get());
    relation.addInputParameterType("x", QVariant::Int);
    relation.addOutputParameterType("y", QVariant::Double);
    // Declaring a parameter gives it a typed null: valid, of type Int, but without content. That
    // differs from the invalid value which retyping leaves behind below, and calculate() treats
    // the two differently.
    QCOMPARE(relation.getInputParameterValue("x"), QVariant(QVariant::Int));
    QVERIFY(relation.getInputParameterValue("x").isNull());
    QCOMPARE(relation.getInputParameterType("x"), QVariant::Int);

    relation.setOutputParameterType("y", QVariant::Int);
    QVERIFY(!relation.getOutputParameterValue("y").isValid());
    QCOMPARE(relation.getOutputParameterType("y"), QVariant::Int);

    // Names have to be unique only within one direction, so x can be both an input and an output.
    relation.addOutputParameterType("x", QVariant::Int);
    QVERIFY(relation.containInputParameter("x") && relation.containOutputParameter("x"));

    // The set variant replaces the whole declaration. x is gone afterwards, and the values follow
    // the new set of names.
    relation.setInputParametersTypes({ { "a", QVariant::Bool } });
    QCOMPARE(relation.getInputParametersNames(), QStringList { "a" });
    QCOMPARE(relation.getInputParametersValues().keys(), QStringList { "a" });

    relation.deleteOutputParameter("x");
    QVERIFY(!relation.containOutputParameter("x"));
    // This takes away the value but keeps the declaration, whereas deleteOutputParameter() above
    // removed the name altogether.
    relation.removeInputParameterValue("a");
    QVERIFY(relation.containInputParameter("a"));
    QVERIFY(!relation.getInputParameterValue("a").isValid());
}

void TestElementsRelation::declarationRefusals()
{
    RelationVertex relation("R1", "", m_engine.get());
    relation.addInputParameterType("x", QVariant::Int);
    try {
        relation.addInputParameterType("x", QVariant::Double);
        QFAIL("second declaration accepted");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getElementId(), QStringLiteral("x"));
        QCOMPARE(e.getClassName(), QStringLiteral("RelationVertex"));
    }
    // The refused second declaration must not have changed the type from Int to Double.
    QCOMPARE(relation.getInputParameterType("x"), QVariant::Int);

    try {
        relation.setInputParameterValue("nope", 1);
        QFAIL("undeclared value accepted");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("nope"));
        QCOMPARE(e.getMethodName(),
            QStringLiteral("setInputParameterValue(const QString &n_name, "
                           "const QVariant &n_value)"));
    }
    // A refused write must not create an entry as a side effect, or later code would find a value
    // for an undeclared name.
    QVERIFY(!relation.getInputParametersValues().contains("nope"));
    // x exists as an input only, and lookups on the output side do not fall back to the inputs.
    QVERIFY_EXCEPTION_THROWN(relation.getOutputParameterValue("x"), NoElementExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(relation.deleteInputParameter("y"), NoElementExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(
        relation.setOutputParameterType("x", QVariant::Int), NoElementExceptionSelko);

    // Entries before the clashing one stay declared.
    QVERIFY_EXCEPTION_THROWN(relation.addInputParametersTypes({ { "x", QVariant::Int } }),
        ElementAlreadyExistExceptionSelko);
}

void TestElementsRelation::runComputesOutputs()
{
    // The script sees inputs and outputs as plain globals. With x = 3.0 it assigns 3.0 * 2.5 = 7.5
    // to y, and "hi" becomes "hi!".
    RelationVertex relation("R1", "y = x * 2.5; s = name + '!';", m_engine.get());
    relation.addInputParameterType("x", QVariant::Double);
    relation.addInputParameterType("name", QVariant::String);
    relation.addOutputParameterType("y", QVariant::Double);
    relation.addOutputParameterType("s", QVariant::String);
    relation.setInputParameterValue("x", 3.0);
    relation.setInputParameterValue("name", QString("hi"));
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("y"), QVariant(7.5));
    QCOMPARE(relation.getOutputParameterValue("s"), QVariant(QString("hi!")));
    // The relation keeps its own copy of the input, which is still there after the global has been
    // cleared.
    QCOMPARE(relation.getInputParameterValue("x"), QVariant(3.0));
}

// Expected texts have the form "type:value", or "array:length:items" with the items joined by "|".
void TestElementsRelation::inputsArriveAsScriptValues_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bool") << QVariant(true) << "boolean:true";
    QTest::newRow("int") << QVariant(7) << "number:7";
    QTest::newRow("double") << QVariant(0.25) << "number:0.25";
    QTest::newRow("string") << QVariant(QString("a b")) << "string:a b";
    QTest::newRow("list") << QVariant(QVariantList { 1, 2, 3 }) << "array:3:1|2|3";
    QTest::newRow("string list") << QVariant(QStringList { "p", "q" }) << "array:2:p|q";
    // The inner list arrives as a real array. Joining the outer one turns it into text with the
    // script's own comma, giving "1,2|3".
    QTest::newRow("nested list") << QVariant(QVariantList { QVariantList { 1, 2 }, 3 })
                                 << "array:2:1,2|3";
    QTest::newRow("empty list") << QVariant(QVariantList()) << "array:0:";
    // Typed nulls can be converted and arrive as 0 or as an empty string. An invalid value is
    // refused instead, as inputsThatCannotBeConverted() shows.
    QTest::newRow("null int") << QVariant(QVariant::Int) << "number:0";
    QTest::newRow("null string") << QVariant(QVariant::String) << "string:";
}

void TestElementsRelation::inputsArriveAsScriptValues()
{
    QFETCH(QVariant, input);
    QFETCH(QString, expected);
    // Array.isArray() comes first because typeof reports "object" for an array and could not tell
    // it from other objects.
    RelationVertex relation("R1",
        "if (Array.isArray(v)) { out = 'array:' + v.length + ':' + v.join('|'); }"
        " else { out = typeof v + ':' + v; }",
        m_engine.get());
    // No type is declared, so the kind of script value in each row follows from the QVariant that
    // is passed in.
    relation.addInputParameterType("v", QVariant::Invalid);
    relation.addOutputParameterType("out", QVariant::String);
    relation.setInputParameterValue("v", input);
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("out").toString(), expected);
}

// There are two kinds of failure, a value that is absent and a value whose type has no conversion.
// Each has its own description and parent code, and each is also found inside a list, so one bad
// item refuses the whole input.
void TestElementsRelation::inputsThatCannotBeConverted_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("parentCode");
    QTest::newRow("no value") << QVariant() << "Unable to initialize the incoming value" << 503;
    QTest::newRow("list item without value") << QVariant(QVariantList { 1, QVariant() })
                                             << "Unable to initialize the incoming value" << 503;
    QTest::newRow("date") << QVariant(QDate(2020, 1, 1)) << "Unable to initialize the output value"
                          << 519;
    QTest::newRow("date inside list") << QVariant(QVariantList { QDate(2020, 1, 1) })
                                      << "Unable to initialize the output value" << 519;
}

void TestElementsRelation::inputsThatCannotBeConverted()
{
    QFETCH(QVariant, input);
    QFETCH(QString, description);
    QFETCH(int, parentCode);
    RelationVertex relation("R1", "ran = true;", m_engine.get());
    relation.addInputParameterType("v", QVariant::Int);
    relation.addOutputParameterType("ran", QVariant::Bool);
    // Setting the value does not check it against the declared Int. The problem only shows when
    // calculate() converts the inputs.
    relation.setInputParameterValue("v", input);
    try {
        relation.calculate();
        QFAIL("run accepted the input");
    } catch (const InitScriptParameterExceptionSelko &e) {
        QCOMPARE(e.getDescription(), description);
        QCOMPARE(e.getRelationId(), QStringLiteral("R1"));
        QCOMPARE(e.getParameterId(), QStringLiteral("v"));
        QCOMPARE(e.getMethodName(), QStringLiteral("addInputVariablesToEngine()"));
        // The outer exception names the relation and the parameter, and the parent exception keeps
        // the original cause of the failed conversion.
        QVERIFY(!e.getParentException().isNull());
        QCOMPARE(e.getParentException()->getExceptionId(), parentCode);
    }
    // The script must not have run at all. A global that was never set also converts to false, so
    // the check holds whether or not the name exists.
    QVERIFY(!m_engine->globalObject().property("ran").toBool());
    // The output still has the typed null from its declaration, so nothing was read back after the
    // refusal.
    QCOMPARE(relation.getOutputParameterValue("ran"), QVariant(QVariant::Bool));
}

void TestElementsRelation::outputsWithoutValue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hasValue");
    QTest::newRow("NaN") << "y = 0 / 0;" << false;
    QTest::newRow("Infinity") << "y = 1 / 0;" << false;
    // Strings that spell out these values count as no result too, in lower case here and in upper
    // case in the next row.
    QTest::newRow("text nan") << "y = 'nan';" << false;
    QTest::newRow("text INFINITY") << "y = 'INFINITY';" << false;
    QTest::newRow("undefined") << "y = undefined;" << false;
    QTest::newRow("null") << "y = null;" << false;
    QTest::newRow("never assigned") << "var z = 1;" << false;
    // Only positive infinity counts as missing; the negative one is passed through as a number.
    // This row and the next keep the filter from growing too wide, since false is a genuine result
    // as well.
    QTest::newRow("negative infinity") << "y = -1 / 0;" << true;
    QTest::newRow("false") << "y = false;" << true;
}

void TestElementsRelation::outputsWithoutValue()
{
    QFETCH(QString, code);
    QFETCH(bool, hasValue);
    RelationVertex relation("R1", code, m_engine.get());
    relation.addOutputParameterType("y", QVariant::Double);
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("y").isValid(), hasValue);
    // Picks out the negative infinity row, the only one whose number is checked and not just its
    // presence.
    if (code.startsWith("y = -1")) {
        QCOMPARE(relation.getOutputParameterValue("y").toDouble(),
            -std::numeric_limits<double>::infinity());
    }
}

void TestElementsRelation::integralResultsArriveAsInt()
{
    // 2 + 2 fits an int and comes back as one, 0.5 * 3 = 1.5 has a fraction, and 1e12 is whole but
    // far above the int limit of 2147483647, so the last two stay doubles.
    RelationVertex relation("R1", "a = 2 + 2; b = 0.5 * 3; c = 1e12;", m_engine.get());
    relation.addOutputParameterType("a", QVariant::Int);
    relation.addOutputParameterType("b", QVariant::Double);
    relation.addOutputParameterType("c", QVariant::Double);
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("a"), QVariant(4));
    // QVariant compares an int and a double by their numbers, so the equality above would also
    // hold for 4.0. Only this check pins the type.
    QCOMPARE(relation.getOutputParameterValue("a").type(), QVariant::Int);
    QCOMPARE(relation.getOutputParameterValue("b"), QVariant(1.5));
    QCOMPARE(relation.getOutputParameterValue("c").type(), QVariant::Double);
}

void TestElementsRelation::throwingScriptLeavesOutputsAndReportsLine()
{
    RelationVertex relation("R1", "y = x;\n\nthrow new Error('boom');", m_engine.get());
    relation.addInputParameterType("x", QVariant::Int);
    relation.addOutputParameterType("y", QVariant::Int);
    relation.setInputParameterValue("x", 5);
    // An earlier result that the failed run must leave alone: y has to stay 9 and not become the 5
    // assigned by the script.
    relation.setOutputParameterValue("y", 9);
    // The second round shows that the first failure left nothing behind that changes the next run
    // or its report.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            relation.calculate();
            QFAIL("throwing script reported success");
        } catch (const CalculationExceptionSelko &e) {
            QCOMPARE(e.getScriptExceptionLine(), 3);
            QVERIFY(e.getScriptExceptionMessage().contains("boom"));
            QCOMPARE(e.getRelationId(), QStringLiteral("R1"));
            QCOMPARE(e.getMethodName(), QStringLiteral("preparationAfterCalculation()"));
        }
        QCOMPARE(relation.getOutputParameterValue("y"), QVariant(9));
    }
    // The engine is shared, so an exception left pending could be taken for a failure of the next
    // relation.
    QVERIFY(!m_engine->hasUncaughtException());
}

void TestElementsRelation::globalsAreClearedAfterEveryRun()
{
    RelationVertex failing("R1", "y = x; throw 1;", m_engine.get());
    failing.addInputParameterType("x", QVariant::Int);
    failing.addOutputParameterType("y", QVariant::Int);
    failing.setInputParameterValue("x", 41);
    QVERIFY_EXCEPTION_THROWN(failing.calculate(), CalculationExceptionSelko);
    // The globals are set to null, not removed: a property that does not exist would not answer
    // true to isNull(). This happens even though the script threw.
    QVERIFY(m_engine->globalObject().property("x").isNull());
    QVERIFY(m_engine->globalObject().property("y").isNull());

    // A later relation reading the same name must not see the failed run's value.
    RelationVertex reader("R2", "seen = (typeof x == 'number') ? x : -1;", m_engine.get());
    reader.addOutputParameterType("seen", QVariant::Int);
    reader.calculate();
    QCOMPARE(reader.getOutputParameterValue("seen"), QVariant(-1));

    // The same cleanup has to follow a successful run, and y must be read back before its global
    // is set to null.
    RelationVertex ok("R3", "y = x + 1;", m_engine.get());
    ok.addInputParameterType("x", QVariant::Int);
    ok.addOutputParameterType("y", QVariant::Int);
    ok.setInputParameterValue("x", 1);
    ok.calculate();
    QCOMPARE(ok.getOutputParameterValue("y"), QVariant(2));
    QVERIFY(m_engine->globalObject().property("x").isNull());
    QVERIFY(m_engine->globalObject().property("y").isNull());
}

void TestElementsRelation::relationsShareGlobalsByName()
{
    // trace is not declared by this relation, so its global is not cleared and reaches the second
    // script. The declared v is cleared in between, and each script sees its own value: 1, then 2.
    RelationVertex first("R1", "trace = 'r1:' + v;", m_engine.get());
    first.addInputParameterType("v", QVariant::Int);
    first.setInputParameterValue("v", 1);
    RelationVertex second("R2", "trace = trace + ',r2:' + v; out = trace;", m_engine.get());
    second.addInputParameterType("v", QVariant::Int);
    second.addOutputParameterType("out", QVariant::String);
    second.setInputParameterValue("v", 2);
    first.calculate();
    QVERIFY(m_engine->globalObject().property("v").isNull());
    // Order matters here: the second script reads trace, which exists only because the first
    // relation ran on the same engine.
    second.calculate();
    QCOMPARE(second.getOutputParameterValue("out"), QVariant(QString("r1:1,r2:2")));
}

void TestElementsRelation::resetClearsValues()
{
    RelationVertex relation("R1", "y = x;", m_engine.get());
    relation.addInputParameterType("x", QVariant::Int);
    relation.addOutputParameterType("y", QVariant::Int);
    // x was never given a value, but its declaration left a typed null that converts to 0, so this
    // run succeeds with y = 0.
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("y"), QVariant(0));
    // Planted behind the relation's back to show that reset() itself clears the globals of
    // declared names, without a run.
    m_engine->globalObject().setProperty("x", 12);
    relation.reset();
    QVERIFY(!relation.getInputParameterValue("x").isValid());
    QVERIFY(!relation.getOutputParameterValue("y").isValid());
    QVERIFY(m_engine->globalObject().property("x").isNull());
    QCOMPARE(relation.getInputParametersNames(), QStringList { "x" });
    // The same relation could run before reset() and cannot now, because its input is invalid and
    // no longer a typed null. After a reset the inputs have to be set again.
    QVERIFY_EXCEPTION_THROWN(relation.calculate(), InitScriptParameterExceptionSelko);
}

void TestElementsRelation::runWithoutEngine()
{
    RelationVertex relation("R1", "y = 1;", nullptr);
    relation.addOutputParameterType("y", QVariant::Int);
    try {
        relation.calculate();
        QFAIL("run without engine accepted");
    } catch (const PointerIsNull &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("RelationVertex"));
    }
    // reset() has to work without an engine and still clear the stored values, although there are
    // no globals to touch.
    relation.reset();
    QVERIFY(!relation.getOutputParameterValue("y").isValid());
}

void TestElementsRelation::engineDestroyedUnderRelation()
{
    RelationVertex relation("R1", "y = 1;", m_engine.get());
    relation.addOutputParameterType("y", QVariant::Int);
    // Running once first means the relation has already used the engine by the time it is
    // destroyed.
    relation.calculate();
    m_engine.reset();
    // The relation notices that its engine is gone and throws, where a plain stored pointer would
    // dangle. The reset() that follows must not touch the dead engine either.
    QVERIFY_EXCEPTION_THROWN(relation.calculate(), PointerIsNull);
    relation.reset();
}

void TestElementsRelation::changedCodeIsRecompiled()
{
    RelationVertex relation("R1", "y = 1;", m_engine.get());
    relation.addOutputParameterType("y", QVariant::Int);
    relation.calculate();
    // The code changes after a run, so anything prepared from "y = 1;" must be discarded, or the
    // next run would still give 1.
    relation.setCode("y = 2;");
    relation.calculate();
    QCOMPARE(relation.getOutputParameterValue("y"), QVariant(2));
    // The copy gets its engine as an argument and has to be able to run without help from the
    // source.
    RelationVertex copy(relation, m_engine.get());
    copy.calculate();
    QCOMPARE(copy.getOutputParameterValue("y"), QVariant(2));
}

void TestElementsRelation::comparison()
{
    RelationVertex a("R1", "y = 1;", m_engine.get());
    a.addInputParameterType("x", QVariant::Int);
    a.addOutputParameterType("y", QVariant::Int);
    // The copy has no engine and a different output value below, yet still counts as equal. Inputs
    // and code are compared, while outputs, the engine and the short name are not.
    RelationVertex b(a, nullptr);
    b.setOutputParameterValue("y", 5);
    QVERIFY(a == b);
    b.setInputParameterValue("x", 5);
    QVERIFY(a != b);
    RelationVertex c(a, nullptr);
    c.setShortName("other");
    QVERIFY(a == c);
    c.setCode("y = 2;");
    QVERIFY(a != c);
}

namespace {
// Gives a relation with an id, code, one input and one output, from which the refusal tests spoil
// one thing at a time. Do not rely on the result being able to run: a copied model has no engine,
// as relationKinds() shows, and leaving out the copy on return is optional for a named local.
RelationModel makeSavable(QScriptEngine *n_engine)
{
    RelationModel relation("R1", "flag = x > 0;", n_engine);
    relation.addInputParameterType("x", QVariant::Int);
    relation.addOutputParameterType("flag", QVariant::Bool);
    relation.setRelationType(RelationModel::RELATION_CONSTR);
    return relation;
}
} // namespace

void TestElementsRelation::saveWritesFieldsInOrder()
{
    RelationModel relation = makeSavable(m_engine.get());
    relation.addAdditionalField("comment", QString("note"));
    FieldRecorder fields;
    relation.save(fields);
    // Empty optional fields are left out, so neither a short name nor a GUID shows up here.
    // Additional fields come after the built-in ones.
    QCOMPARE(fields.order,
        (QStringList { "id", "relationType", "inObj", "outObj", "internalInfo", "comment" }));
    QCOMPARE(fields.fields.value("relationType"), QStringLiteral("constr"));
    // Parameters are stored as "name:type" with the stored type names, such as integer and
    // boolean, and not with Qt's names.
    QCOMPARE(fields.fields.value("inObj"), QStringLiteral("x:integer"));
    QCOMPARE(fields.fields.value("outObj"), QStringLiteral("flag:boolean"));
    QCOMPARE(fields.fields.value("internalInfo"), QStringLiteral("flag = x > 0;"));

    relation.setShortName("short");
    relation.setGUID("g");
    FieldRecorder named;
    relation.save(named);
    // Once set, the optional names are written between the id and the kind.
    QCOMPARE(named.order.mid(0, 4), (QStringList { "id", "shortName", "GUID", "relationType" }));
}

void TestElementsRelation::saveRefusals()
{
    RelationModel noInputs("R1", "y = 1;", m_engine.get());
    noInputs.addOutputParameterType("y", QVariant::Int);
    FieldRecorder fields;
    QVERIFY_EXCEPTION_THROWN(noInputs.save(fields), NoInputParameters);
    // Fields are written as save() proceeds, so a refusal leaves a partial record: the id and the
    // kind are already out when the missing inputs are noticed. Callers have to discard the target
    // after an exception.
    QCOMPARE(fields.order, (QStringList { "id", "relationType" }));

    RelationModel noCode = makeSavable(m_engine.get());
    noCode.setCode(QString());
    FieldRecorder codeFields;
    QVERIFY_EXCEPTION_THROWN(noCode.save(codeFields), RelationNoCode);

    RelationModel badType = makeSavable(m_engine.get());
    // Date is a valid QVariant type, but it has no stored name, so it can be declared and not
    // saved.
    badType.addInputParameterType("when", QVariant::Date);
    FieldRecorder typeFields;
    QVERIFY_EXCEPTION_THROWN(badType.save(typeFields), BadValueTypeExceptionSelko);

    RelationModel badName = makeSavable(m_engine.get());
    // The colon separates name and type in the stored form, so "a:b:integer" could not be split
    // reliably on loading. The name is refused before inObj is written.
    badName.addInputParameterType("a:b", QVariant::Int);
    FieldRecorder nameFields;
    QVERIFY_EXCEPTION_THROWN(badName.save(nameFields), InconsistencyDataExceptionSelko);
    QVERIFY(!nameFields.order.contains("inObj"));

    RelationModel noId(m_engine.get());
    FieldRecorder idFields;
    QVERIFY_EXCEPTION_THROWN(noId.save(idFields), NoIdExceptionSelko);
    // The id is checked first, so in this case nothing at all has been written.
    QVERIFY(idFields.order.isEmpty());
}

void TestElementsRelation::loadRestoresRelation()
{
    RelationModel source = makeSavable(m_engine.get());
    source.setDescription("d");
    source.addAdditionalField("comment", QString("note"));
    FieldRecorder fields;
    source.save(fields);
    // A field the loader knows but does not keep. It must not turn up among the additional fields
    // checked below, which hold only the comment.
    fields.fields.insert("inputTypes", "legacy");

    RelationModel loaded(m_engine.get());
    loaded.load(fields);
    QCOMPARE(loaded.getId(), QStringLiteral("R1"));
    QCOMPARE(loaded.getDescription(), QStringLiteral("d"));
    QVERIFY(loaded.getShortName().isEmpty());
    QCOMPARE(loaded.getRelationType(), RelationModel::RELATION_CONSTR);
    QCOMPARE(loaded.getCode(), source.getCode());
    QCOMPARE(loaded.getInputParametersTypes(), source.getInputParametersTypes());
    QCOMPARE(loaded.getOutputParametersTypes(), source.getOutputParametersTypes());
    // Loading restores declarations, not values, so x starts as a typed null just as after
    // addInputParameterType().
    QCOMPARE(loaded.getInputParameterValue("x"), QVariant(QVariant::Int));
    QCOMPARE(loaded.getAdditionalFields(), (QHash<QString, QVariant> { { "comment", "note" } }));

    // Shows that the loaded model is bound to the engine given at construction and can run: 3 > 0
    // makes flag true.
    loaded.setInputParameterValue("x", 3);
    loaded.calculate();
    QCOMPARE(loaded.getOutputParameterValue("flag"), QVariant(true));
}

void TestElementsRelation::loadRefusals()
{
    FieldRecorder fields;
    // One intact record is the base, and each case below spoils a single field in its own copy.
    makeSavable(m_engine.get()).save(fields);

    FieldRecorder noKind = fields;
    noKind.fields.remove("relationType");
    RelationModel kindless(m_engine.get());
    try {
        kindless.load(noKind);
        QFAIL("relation without kind accepted");
    } catch (const NoRequiredField &e) {
        QCOMPARE(e.getObjectId(), QStringLiteral("R1"));
        QCOMPARE(e.getFieldName(), QStringLiteral("relationType"));
    }
    // The id is read before the kind, so a failed load() leaves the object partly filled. Such a
    // model should be dropped, not reused.
    QCOMPARE(kindless.getId(), QStringLiteral("R1"));

    FieldRecorder noId = fields;
    noId.fields.remove("id");
    RelationModel idless(m_engine.get());
    QVERIFY_EXCEPTION_THROWN(idless.load(noId), NoIdExceptionSelko);

    FieldRecorder noInputs = fields;
    noInputs.fields.remove("inObj");
    RelationModel inputless(m_engine.get());
    QVERIFY_EXCEPTION_THROWN(inputless.load(noInputs), InconsistencyDataExceptionSelko);

    FieldRecorder badType = fields;
    // "bool" is not a stored type name; the spelling written by save() is "boolean".
    badType.fields.insert("outObj", "flag:bool");
    RelationModel badTyped(m_engine.get());
    QVERIFY_EXCEPTION_THROWN(badTyped.load(badType), BadValueTypeExceptionSelko);

    // load() adds to what is already declared and does not clear it first, so the second call
    // collides with the parameters from the first. Load into a new model.
    RelationModel twice(m_engine.get());
    twice.load(fields);
    QVERIFY_EXCEPTION_THROWN(twice.load(fields), ElementAlreadyExistExceptionSelko);
}

void TestElementsRelation::relationKinds()
{
    RelationModel relation(m_engine.get());
    // Kinds outside the range are moved to the nearest end: 7 becomes RELATION_PROG and -1 becomes
    // RELATION_SIMPLE. The lookup of the text below does not do this and returns an empty string
    // for 4.
    relation.setRelationType(RelationModel::RelationType(7));
    QCOMPARE(relation.getRelationType(), RelationModel::RELATION_PROG);
    relation.setRelationType(RelationModel::RelationType(-1));
    QCOMPARE(relation.getRelationType(), RelationModel::RELATION_SIMPLE);
    QVERIFY(RelationModel::getRelationTypeString(RelationModel::RelationType(4)).isEmpty());

    FieldRecorder fields;
    makeSavable(m_engine.get()).save(fields);
    // Kind names are matched exactly, so "Constr" is as unknown as any other text. An unknown kind
    // silently becomes simple, whereas a missing field makes load() throw.
    for (const QString &text : { QStringLiteral("Constr"), QStringLiteral("unknown") }) {
        fields.fields.insert("relationType", text);
        RelationModel loaded(m_engine.get());
        loaded.load(fields);
        QCOMPARE(loaded.getRelationType(), RelationModel::RELATION_SIMPLE);
    }

    // The two conversions are inverses for a well-formed entry. An entry without a type part is
    // refused and not given a default type.
    const QHash<QString, QVariant::Type> types { { "a", QVariant::Int } };
    QCOMPARE(
        RelationModel::convertQVariantTypeListToStringTypeList(types), QStringList { "a:integer" });
    QCOMPARE(RelationModel::convertStringTypeListToQVariantTypeList({ "a:integer" }), types);
    QVERIFY_EXCEPTION_THROWN(RelationModel::convertStringTypeListToQVariantTypeList({ "a" }),
        BadValueTypeExceptionSelko);

    const RelationModel bound = makeSavable(m_engine.get());
    // The plain copy constructor keeps the kind but not the engine, so the copy cannot run. Use
    // the constructor that takes an engine where a runnable relation is needed.
    RelationModel copy(bound);
    QVERIFY_EXCEPTION_THROWN(copy.calculate(), PointerIsNull);
    QCOMPARE(copy.getRelationType(), RelationModel::RELATION_CONSTR);
}

// QScriptEngine needs a QCoreApplication to exist, which this macro creates without pulling in a
// GUI.
QTEST_GUILESS_MAIN(TestElementsRelation)
#include "tst_elements_relation.moc"
