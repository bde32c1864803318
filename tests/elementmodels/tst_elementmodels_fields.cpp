#include "FieldContainer.h"

#include "BadValueTypeExceptionSelko.h"
#include "ConstraintModel.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "NoIdExceptionSelko.h"
#include "ParameterModel.h"
#include "RelationModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QtTest>

namespace {
typedef QSharedPointer<RelationModel> RelationPtr;

RelationPtr makeRelation(const QString &n_id, const QHash<QString, QVariant::Type> &n_inputs,
    const QHash<QString, QVariant::Type> &n_outputs)
{
    RelationPtr relation(new RelationModel(nullptr));
    if (!n_id.isEmpty())
        relation->setId(n_id);
    relation->addInputParametersTypes(n_inputs);
    relation->addOutputParametersTypes(n_outputs);
    return relation;
}

ParameterModel::ParameterModelPtr makeParameter(
    const QString &n_id, QVariant::Type n_type = QVariant::Double)
{
    return ParameterModel::ParameterModelPtr(
        new ParameterModel(n_id, n_type, QVariant(), QSharedPointer<SelkoClass>()));
}

// Everything a rule or constraint under test links to, kept alive for the test's length.
struct Links
{
    RelationPtr relation;
    QList<ParameterModel::ParameterModelPtr> parameters;
};
}

class TestElementModelFields : public QObject
{
    Q_OBJECT

private slots:
    void parameterSaveWritesOnlyWhatItHas_data();
    void parameterSaveWritesOnlyWhatItHas();
    void parameterSaveRefusesWithoutTypeAfterIdentity();
    void parameterSaveRefusesEmptyIdBeforeWriting();
    void parameterLoadTakesUnknownFieldsAsExtra();
    void parameterLoadRefusals();
    void parameterRoundTrip();

    void ruleSaveWritesFieldsInOrder();
    void ruleSaveRefusals_data();
    void ruleSaveRefusals();
    void ruleLoadKeepsLinksForTheClass();
    void ruleRoundTripKeepsIdentityAndExtraFields();

    void constraintSaveWritesFieldsInOrder();
    void constraintSaveRefusals_data();
    void constraintSaveRefusals();
    void constraintLoad();
    void constraintTypesMatch();

private:
    RuleModel::RuleModelPtr buildRule(const QString &n_scenario, Links &n_links);
    ConstraintModel::ConstraintModelPtr buildConstraint(const QString &n_scenario, Links &n_links);
};

void TestElementModelFields::parameterSaveWritesOnlyWhatItHas_data()
{
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("author");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("defaultText");

    QTest::newRow("short name, double, no default")
        << "Speed" << QString() << int(QVariant::Double) << QVariant()
        << QStringList { "id", "shortName", "type" } << "double" << QString();
    QTest::newRow("author, double default")
        << QString() << "Ivanov" << int(QVariant::Double) << QVariant(2.5)
        << QStringList { "id", "author", "type", "defaultValue" } << "double"
        << "2.50";
    QTest::newRow("valid but null default is not written")
        << "s" << QString() << int(QVariant::String) << QVariant(QString())
        << QStringList { "id", "shortName", "type" } << "string" << QString();
    QTest::newRow("string default")
        << QString() << QString() << int(QVariant::String) << QVariant(QStringLiteral("abc"))
        << QStringList { "id", "type", "defaultValue" } << "string"
        << "abc";
}

void TestElementModelFields::parameterSaveWritesOnlyWhatItHas()
{
    QFETCH(QString, shortName);
    QFETCH(QString, author);
    QFETCH(int, type);
    QFETCH(QVariant, defaultValue);
    QFETCH(QStringList, names);

    ParameterModel parameter(
        QStringLiteral("p1"), QVariant::Type(type), defaultValue, QSharedPointer<SelkoClass>());
    parameter.setShortName(shortName);
    parameter.setAuthor(author);
    parameter.addAdditionalField(QStringLiteral("unit"), QStringLiteral("m/s"));
    FieldContainer container;
    parameter.save(container);

    QCOMPARE(container.names(), names + QStringList { "unit" });
    QTEST(container.text("type"), "typeText");
    QTEST(container.text("defaultValue"), "defaultText");
    QCOMPARE(container.text("id"), QStringLiteral("p1"));
}

void TestElementModelFields::parameterSaveRefusesWithoutTypeAfterIdentity()
{
    ParameterModel parameter(
        QStringLiteral("p1"), QVariant::Invalid, QVariant(), QSharedPointer<SelkoClass>());
    parameter.setShortName(QStringLiteral("Speed"));
    FieldContainer container;
    QVERIFY_EXCEPTION_THROWN(parameter.save(container), BadValueTypeExceptionSelko);
    QCOMPARE(container.names(), QStringList({ "id", "shortName" }));
}

void TestElementModelFields::parameterSaveRefusesEmptyIdBeforeWriting()
{
    ParameterModel parameter;
    parameter.setValueType(QVariant::Double);
    FieldContainer container;
    try {
        parameter.save(container);
        QFAIL("an element without id was saved");
    } catch (const NoIdExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("ParameterVertexPtrConnData"));
        QCOMPARE(e.getMethodName(), QStringLiteral("save(ISerializerObject &n_object)"));
    }
    QVERIFY(container.names().isEmpty());
}

void TestElementModelFields::parameterLoadTakesUnknownFieldsAsExtra()
{
    FieldContainer container { { "id", "p1" }, { "type", "double" }, { "defaultValue", "" },
        { "parametr", "x" }, { "internalInfo", "t" }, { "unit", "kg" } };
    ParameterModel parameter;
    parameter.load(container);

    QCOMPARE(parameter.getId(), QStringLiteral("p1"));
    QCOMPARE(parameter.getShortName(), QString());
    QCOMPARE(parameter.getValueType(), QVariant::Double);
    QVERIFY(!parameter.getDefaultValue().isValid());
    QCOMPARE(parameter.getAdditionalFields().keys(), QStringList { "unit" });
}

void TestElementModelFields::parameterLoadRefusals()
{
    ParameterModel withoutType;
    FieldContainer noType { { "id", "p1" }, { "shortName", "Speed" } };
    QVERIFY_EXCEPTION_THROWN(withoutType.load(noType), BadValueTypeExceptionSelko);
    QCOMPARE(withoutType.getShortName(), QStringLiteral("Speed"));

    ParameterModel withoutId;
    FieldContainer noId { { "shortName", "Speed" }, { "type", "double" } };
    try {
        withoutId.load(noId);
        QFAIL("an element without id was loaded");
    } catch (const NoIdExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("ParameterVertexPtrConnData"));
        QCOMPARE(e.getMethodName(), QStringLiteral("load(const ISerializerObject &n_object)"));
    }
    QCOMPARE(withoutId.getShortName(), QString());

    ParameterModel twice;
    FieldContainer extra { { "id", "p1" }, { "type", "string" }, { "unit", "kg" } };
    twice.load(extra);
    QVERIFY_EXCEPTION_THROWN(twice.load(extra), ElementAlreadyExistExceptionSelko);
}

void TestElementModelFields::parameterRoundTrip()
{
    ParameterModel source(
        QStringLiteral("p1"), QVariant::Double, QVariant(1.5), QSharedPointer<SelkoClass>());
    source.setShortName(QStringLiteral("Скорость"));
    source.setDescription(QStringLiteral("d"));
    source.setGUID(QStringLiteral("g"));
    source.setValue(3.0);
    source.addAdditionalField(QStringLiteral("unit"), QStringLiteral("m/s"));
    FieldContainer container;
    source.save(container);

    ParameterModel copy;
    copy.load(container);
    QCOMPARE(copy.getId(), source.getId());
    QCOMPARE(copy.getShortName(), source.getShortName());
    QCOMPARE(copy.getDescription(), source.getDescription());
    QCOMPARE(copy.getAuthor(), QString());
    QCOMPARE(copy.getGUID(), source.getGUID());
    QCOMPARE(copy.getValueType(), QVariant::Double);
    QCOMPARE(copy.getDefaultValue().toDouble(), 1.5);
    QVERIFY(!copy.getValue().isValid());
    QCOMPARE(copy.getAdditionalField(QStringLiteral("unit")).toString(), QStringLiteral("m/s"));
}

RuleModel::RuleModelPtr TestElementModelFields::buildRule(const QString &n_scenario, Links &n_links)
{
    QHash<QString, QVariant::Type> inputs { { "x", QVariant::Double } };
    QHash<QString, QVariant::Type> outputs { { "y", QVariant::Double } };
    if (n_scenario == "dead input")
        inputs.insert(QStringLiteral("z"), QVariant::Double);
    if (n_scenario == "no inputs")
        inputs.clear();
    if (n_scenario == "output count")
        outputs.insert(QStringLiteral("w"), QVariant::Double);
    if (n_scenario == "no outputs")
        outputs.clear();
    n_links.relation
        = makeRelation(n_scenario == "relation without id" ? QString() : "rel1", inputs, outputs);

    RuleModel::RuleModelPtr rule(new RuleModel(QStringLiteral("r1"), QSharedPointer<SelkoClass>()));
    rule->setShortName(QStringLiteral("rule"));
    rule->m_relation = n_links.relation;
    n_links.parameters = { makeParameter("p1"), makeParameter("p2") };
    if (n_scenario != "no inputs")
        rule->addInputParameterConn(QStringLiteral("x"), n_links.parameters.at(0));
    if (n_scenario == "dead input") {
        ParameterModel::ParameterModelPtr gone = makeParameter("p3");
        rule->addInputParameterConn(QStringLiteral("z"), gone);
    }
    if (n_scenario != "no outputs")
        rule->addOutputParameterConn(QStringLiteral("y"), n_links.parameters.at(1));
    if (n_scenario == "separator in id")
        n_links.parameters.at(0)->setId(QStringLiteral("p:1"));
    if (n_scenario == "no relation")
        rule->m_relation.clear();
    return rule;
}

void TestElementModelFields::ruleSaveWritesFieldsInOrder()
{
    Links links;
    RuleModel::RuleModelPtr rule = buildRule(QStringLiteral("clean"), links);
    rule->setShortName(QString());
    rule->addAdditionalField(QStringLiteral("colour"), QStringLiteral("red"));
    FieldContainer container;
    rule->save(container);

    QCOMPARE(container.names(), QStringList({ "id", "initId", "resultId", "relation", "colour" }));
    QCOMPARE(container.text("initId"), QStringLiteral("x:p1"));
    QCOMPARE(container.text("resultId"), QStringLiteral("y:p2"));
    QCOMPARE(container.text("relation"), QStringLiteral("rel1"));
}

void TestElementModelFields::ruleSaveRefusals_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("written");

    const QStringList identity { "id", "shortName" };
    const QString rule = QStringLiteral("RuleVertexPtrConnData");
    QTest::newRow("no relation") << "no relation" << 526 << rule << identity;
    QTest::newRow("dead input link") << "dead input" << 501 << rule << identity;
    QTest::newRow("no inputs") << "no inputs" << 521 << rule << identity;
    QTest::newRow("output count") << "output count" << 501 << rule
                                  << identity + QStringList { "initId" };
    QTest::newRow("no outputs") << "no outputs" << 522 << rule
                                << identity + QStringList { "initId" };
    QTest::newRow("relation without id")
        << "relation without id" << 524 << rule << identity + QStringList { "initId", "resultId" };
    QTest::newRow("separator in a parameter id, nothing written")
        << "separator in id" << 501 << "ISerializebleObject" << QStringList();
}

void TestElementModelFields::ruleSaveRefusals()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, written);

    Links links;
    RuleModel::RuleModelPtr rule = buildRule(scenario, links);
    FieldContainer container;
    try {
        rule->save(container);
        QFAIL("the rule was saved");
    } catch (const ExceptionSelko &e) {
        QTEST(e.getExceptionId(), "code");
        QTEST(e.getClassName(), "className");
    }
    QCOMPARE(container.names(), written);
}

void TestElementModelFields::ruleLoadKeepsLinksForTheClass()
{
    FieldContainer container { { "id", "r1" }, { "initId", "x:p1" }, { "resultId", "y:p2" },
        { "relation", "r" }, { "internalInfo", "" }, { "GUID", "g" }, { "colour", "red" } };
    RuleModel rule;
    rule.load(container);
    QCOMPARE(rule.getId(), QStringLiteral("r1"));
    QCOMPARE(rule.getGUID(), QStringLiteral("g"));
    QCOMPARE(rule.getAdditionalFields().keys(), QStringList { "colour" });
    QVERIFY(rule.getInputParameters().isEmpty());
    QVERIFY(rule.getOutputParameters().isEmpty());
    QVERIFY(rule.m_relation.isNull());

    RuleModel withoutId;
    FieldContainer empty { { "id", "" }, { "shortName", "x" } };
    try {
        withoutId.load(empty);
        QFAIL("a rule without id was loaded");
    } catch (const NoIdExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("RuleVertexPtrConnData"));
        QCOMPARE(e.getMethodName(), QStringLiteral("load(const ISerializerObject &n_object)"));
    }
    QCOMPARE(withoutId.getShortName(), QString());
}

void TestElementModelFields::ruleRoundTripKeepsIdentityAndExtraFields()
{
    Links links;
    RuleModel::RuleModelPtr rule = buildRule(QStringLiteral("clean"), links);
    rule->setDescription(QStringLiteral("описание"));
    rule->setAuthor(QStringLiteral("a"));
    rule->addAdditionalField(QStringLiteral("colour"), QStringLiteral("red"));
    FieldContainer container;
    rule->save(container);

    RuleVertexPtrConnData copy(container);
    QCOMPARE(copy.getId(), rule->getId());
    QCOMPARE(copy.getShortName(), rule->getShortName());
    QCOMPARE(copy.getDescription(), rule->getDescription());
    QCOMPARE(copy.getAuthor(), rule->getAuthor());
    QCOMPARE(copy.getAdditionalFields(), rule->getAdditionalFields());
    QCOMPARE(copy.countOfInputParameters(), 0);
}

ConstraintModel::ConstraintModelPtr TestElementModelFields::buildConstraint(
    const QString &n_scenario, Links &n_links)
{
    QHash<QString, QVariant::Type> inputs { { "a", QVariant::Double }, { "b", QVariant::Double } };
    if (n_scenario == "no inputs")
        inputs.clear();
    n_links.relation = makeRelation(n_scenario == "relation without id" ? QString() : "r1", inputs,
        { { "flag", QVariant::Bool } });
    ConstraintModel::ConstraintModelPtr constraint(
        new ConstraintModel(QStringLiteral("c1"), QSharedPointer<SelkoClass>()));
    constraint->m_relation = n_links.relation;
    n_links.parameters = { makeParameter("p1"), makeParameter("p2") };
    if (n_scenario != "no inputs") {
        constraint->addInputParameterConn(QStringLiteral("a"), n_links.parameters.at(0));
        if (n_scenario != "input count")
            constraint->addInputParameterConn(QStringLiteral("b"), n_links.parameters.at(1));
    }
    if (n_scenario == "no relation")
        constraint->m_relation.clear();
    return constraint;
}

void TestElementModelFields::constraintSaveWritesFieldsInOrder()
{
    Links links;
    ConstraintModel::ConstraintModelPtr constraint
        = buildConstraint(QStringLiteral("clean"), links);
    constraint->setAuthor(QStringLiteral("a"));
    constraint->addAdditionalField(QStringLiteral("priority"), 3);
    FieldContainer container;
    constraint->save(container);

    QCOMPARE(container.names(), QStringList({ "id", "author", "initId", "relation", "priority" }));
    const QString initId = container.text("initId");
    QVERIFY2(initId == "a:p1;b:p2" || initId == "b:p2;a:p1", qPrintable(initId));
    QCOMPARE(container.text("relation"), QStringLiteral("r1"));
}

void TestElementModelFields::constraintSaveRefusals_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("no relation") << "no relation" << 526 << QStringList { "id" };
    QTest::newRow("input count") << "input count" << 501 << QStringList { "id" };
    QTest::newRow("no inputs") << "no inputs" << 521 << QStringList { "id" };
    QTest::newRow("relation without id")
        << "relation without id" << 524 << QStringList { "id", "initId" };
}

void TestElementModelFields::constraintSaveRefusals()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, written);

    Links links;
    ConstraintModel::ConstraintModelPtr constraint = buildConstraint(scenario, links);
    FieldContainer container;
    try {
        constraint->save(container);
        QFAIL("the constraint was saved");
    } catch (const ExceptionSelko &e) {
        QTEST(e.getExceptionId(), "code");
        QCOMPARE(e.getClassName(), QStringLiteral("ConstraintVertexPtrConnData"));
        QCOMPARE(e.getMethodName(), QStringLiteral("save(ISerializerObject &n_object)"));
    }
    QCOMPARE(container.names(), written);
}

void TestElementModelFields::constraintLoad()
{
    FieldContainer container { { "id", "c1" }, { "initId", "a:p1" }, { "relation", "r1" },
        { "internalInfo", "" }, { "priority", "3" } };
    ConstraintModel constraint;
    constraint.load(container);
    QCOMPARE(constraint.getId(), QStringLiteral("c1"));
    QCOMPARE(constraint.getAdditionalFields().keys(), QStringList { "priority" });
    QVERIFY(constraint.getInputParameters().isEmpty());
    QVERIFY(constraint.m_relation.isNull());

    ConstraintModel withoutId;
    FieldContainer noId { { "relation", "r1" } };
    try {
        withoutId.load(noId);
        QFAIL("a constraint without id was loaded");
    } catch (const NoIdExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("ConstraintVertexPtrConnData"));
        QCOMPARE(e.getMethodName(), QStringLiteral("load(const ISerializerObject &n_object)"));
    }
}

void TestElementModelFields::constraintTypesMatch()
{
    ConstraintModel constraint;
    const auto parameter = makeParameter(QStringLiteral("p1"));
    const QList<QVariant::Type> types { QVariant::Int, QVariant::Double };
    QVERIFY(!constraint.isTypesMatch(-1, parameter, types));
    QVERIFY(!constraint.isTypesMatch(2, parameter, types));
    QVERIFY(!constraint.isTypesMatch(0, parameter, types));
    QVERIFY(constraint.isTypesMatch(1, parameter, types));
}

QTEST_GUILESS_MAIN(TestElementModelFields)
#include "tst_elementmodels_fields.moc"
