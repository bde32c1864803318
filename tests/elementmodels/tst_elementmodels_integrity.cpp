#include "ConstraintModel.h"
#include "ParameterModel.h"
#include "RelationModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QtTest>

namespace {
typedef QSharedPointer<RelationModel> RelationPtr;
typedef ParameterModel::ParameterModelPtr ParameterPtr;

ParameterPtr makeParameter(const QString &n_id, QVariant::Type n_type = QVariant::Double)
{
    ParameterPtr parameter(
        new ParameterModel(n_id, n_type, QVariant(), QSharedPointer<SelkoClass>()));
    parameter->setShortName(n_id.toUpper());
    return parameter;
}

RelationPtr makeRelation(const QStringList &n_inputs, const QStringList &n_outputs,
    QVariant::Type n_inputType = QVariant::Double)
{
    RelationPtr relation(new RelationModel(QStringLiteral("rel"), QString(), nullptr));
    for (const QString &name : n_inputs)
        relation->addInputParameterType(name, n_inputType);
    for (const QString &name : n_outputs)
        relation->addOutputParameterType(name, QVariant::Double);
    return relation;
}

QList<int> codesOf(const ModelIntegrity &n_report)
{
    QList<int> codes;
    for (const IntegrityMsg &msg : n_report.getIntegrityMsgs())
        codes.append(msg.getMsgCode());
    return codes;
}

// Links are made without the relation's checks where a scenario needs a link that
// those checks would refuse (a name or a type the relation does not declare).
void linkInput(RuleModel &n_rule, const QString &n_name, const ParameterPtr &n_parameter)
{
    n_rule.PtrLinkerInputParameters::addInputParameter(n_name, n_parameter);
}

void linkOutput(RuleModel &n_rule, const QString &n_name, const ParameterPtr &n_parameter)
{
    n_rule.m_outputParameters.addLinkedObject(n_name, n_parameter);
}

// What a scenario's rule or constraint refers to, kept alive for the test's length.
struct Fixture
{
    RelationPtr relation;
    QHash<QString, ParameterPtr> parameters;
    ParameterPtr parameter(const QString &n_id, QVariant::Type n_type = QVariant::Double)
    {
        if (!parameters.contains(n_id))
            parameters.insert(n_id, makeParameter(n_id, n_type));
        return parameters.value(n_id);
    }
};
}

class TestElementModelIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void ruleReport_data();
    void ruleReport();
    void ruleReasonsAreTheElementsConcerned();
    void constraintReport_data();
    void constraintReport();
    void constraintReasonsAreTheElementsConcerned();

private:
    RuleModel::RuleModelPtr buildRule(const QString &n_scenario, Fixture &n_fixture);
    ConstraintModel::ConstraintModelPtr buildConstraint(
        const QString &n_scenario, Fixture &n_fixture);
};

RuleModel::RuleModelPtr TestElementModelIntegrity::buildRule(const QString &n_scenario, Fixture &f)
{
    RuleModel::RuleModelPtr rule(new RuleModel(QStringLiteral("r1"), QSharedPointer<SelkoClass>()));
    rule->setShortName(QStringLiteral("rule"));
    if (n_scenario == "no relation") {
        rule->setShortName(QString());
        return rule;
    }
    if (n_scenario == "clean, empty short name") {
        f.relation = makeRelation({ "x" }, { "y" });
        rule->setShortName(QString());
        linkInput(*rule, "x", f.parameter("a"));
        linkOutput(*rule, "y", f.parameter("b"));
    } else if (n_scenario == "two empty input links") {
        f.relation = makeRelation({ "x", "z" }, { "y" });
        linkInput(*rule, "x", ParameterPtr());
        linkInput(*rule, "z", ParameterPtr());
        linkOutput(*rule, "y", f.parameter("b"));
    } else if (n_scenario == "two empty output links") {
        f.relation = makeRelation({ "x" }, { "y", "w" });
        linkInput(*rule, "x", f.parameter("a"));
        linkOutput(*rule, "y", ParameterPtr());
        linkOutput(*rule, "w", ParameterPtr());
    } else if (n_scenario == "undeclared input name") {
        f.relation = makeRelation({ "x" }, { "y" });
        linkInput(*rule, "x", f.parameter("a"));
        linkInput(*rule, "q", f.parameter("c", QVariant::String));
        linkOutput(*rule, "y", f.parameter("b"));
    } else if (n_scenario == "three inputs, one dead") {
        f.relation = makeRelation({ "x", "z", "v" }, { "y" });
        linkInput(*rule, "x", f.parameter("a"));
        linkInput(*rule, "z", f.parameter("c"));
        linkInput(*rule, "v", makeParameter("gone"));
        linkOutput(*rule, "y", f.parameter("b"));
    } else if (n_scenario == "input type mismatch") {
        f.relation = makeRelation({ "x" }, { "y" });
        linkInput(*rule, "x", f.parameter("a", QVariant::Int));
        linkOutput(*rule, "y", f.parameter("b"));
    } else if (n_scenario == "output type mismatch") {
        f.relation = makeRelation({ "x" }, { "y" });
        linkInput(*rule, "x", f.parameter("a"));
        linkOutput(*rule, "y", f.parameter("b", QVariant::String));
    } else if (n_scenario == "one output under two names") {
        f.relation = makeRelation({ "x" }, { "y", "w" });
        linkInput(*rule, "x", f.parameter("a"));
        linkOutput(*rule, "y", f.parameter("b"));
        linkOutput(*rule, "w", f.parameter("b"));
    } else if (n_scenario == "one output under four names") {
        f.relation = makeRelation({ "x" }, { "y", "w", "u", "t" });
        linkInput(*rule, "x", f.parameter("a"));
        for (const QString &name : QStringList { "y", "w", "u", "t" })
            linkOutput(*rule, name, f.parameter("b"));
    } else if (n_scenario == "reads and writes one parameter") {
        f.relation = makeRelation({ "x" }, { "y" });
        linkInput(*rule, "x", f.parameter("a"));
        linkOutput(*rule, "y", f.parameter("a"));
    } else if (n_scenario == "A and B in and out") {
        f.relation = makeRelation({ "x", "z" }, { "y", "w" });
        linkInput(*rule, "x", f.parameter("a"));
        linkInput(*rule, "z", f.parameter("b"));
        linkOutput(*rule, "y", f.parameter("a"));
        linkOutput(*rule, "w", f.parameter("b"));
    } else if (n_scenario == "relation destroyed") {
        rule->m_relation = makeRelation({ "x" }, { "y" });
        return rule;
    }
    rule->m_relation = f.relation;
    return rule;
}

void TestElementModelIntegrity::ruleReport_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("errors");

    QTest::newRow("no relation") << QList<int> { 1 } << true;
    QTest::newRow("relation destroyed") << QList<int> { 1 } << true;
    QTest::newRow("clean, empty short name") << QList<int> { 25 } << false;
    QTest::newRow("two empty input links") << QList<int> { 2, 8, 4 } << true;
    QTest::newRow("two empty output links") << QList<int> { 3, 9, 9, 5 } << true;
    QTest::newRow("undeclared input name") << QList<int> { 4, 17 } << true;
    QTest::newRow("three inputs, one dead") << QList<int> { 8, 4 } << true;
    QTest::newRow("input type mismatch") << QList<int> { 6 } << true;
    QTest::newRow("output type mismatch") << QList<int> { 7 } << true;
    QTest::newRow("one output under two names") << QList<int> { 28 } << true;
    QTest::newRow("one output under four names") << QList<int> { 28, 28 } << true;
    QTest::newRow("reads and writes one parameter") << QList<int> { 29 } << true;
    QTest::newRow("A and B in and out") << QList<int> { 29, 29 } << true;
}

void TestElementModelIntegrity::ruleReport()
{
    Fixture fixture;
    const RuleModel::RuleModelPtr rule
        = buildRule(QString::fromLatin1(QTest::currentDataTag()), fixture);
    const ModelIntegrity report = rule->checkRuleIntegrity();
    QTEST(codesOf(report), "codes");
    QTEST(report.areAnyErrors(), "errors");
}

void TestElementModelIntegrity::ruleReasonsAreTheElementsConcerned()
{
    Fixture fixture;
    const RuleModel::RuleModelPtr withoutRelation
        = buildRule(QStringLiteral("no relation"), fixture);
    const QList<IntegrityMsg> single = withoutRelation->checkRuleIntegrity().getIntegrityMsgs();
    QCOMPARE(single.size(), 1);
    QCOMPARE(single.first().getMsgType(), IntegrityMsg::MSG_TYPE_ERROR);
    QCOMPARE(single.first().getMsgReasons().size(), 1);
    QCOMPARE(single.first().getMsgReasons().first().data(),
        static_cast<const BaseSelkoObj *>(withoutRelation.data()));

    const RuleModel::RuleModelPtr rule
        = buildRule(QStringLiteral("undeclared input name"), fixture);
    const QList<IntegrityMsg> msgs = rule->checkRuleIntegrity().getIntegrityMsgs();
    const QList<QSharedPointer<const BaseSelkoObj>> reasons = msgs.last().getMsgReasons();
    QCOMPARE(reasons.size(), 3);
    QCOMPARE(reasons.at(0).data(), static_cast<const BaseSelkoObj *>(rule.data()));
    QCOMPARE(reasons.at(1).data(), static_cast<const BaseSelkoObj *>(fixture.relation.data()));
    QCOMPARE(reasons.at(2)->getId(), QStringLiteral("c"));
}

ConstraintModel::ConstraintModelPtr TestElementModelIntegrity::buildConstraint(
    const QString &n_scenario, Fixture &f)
{
    ConstraintModel::ConstraintModelPtr constraint(
        new ConstraintModel(QStringLiteral("c1"), QSharedPointer<SelkoClass>()));
    constraint->setShortName(QStringLiteral("constraint"));
    if (n_scenario == "no relation, empty short name") {
        constraint->setShortName(QString());
        return constraint;
    }
    if (n_scenario == "relation destroyed") {
        constraint->m_relation = makeRelation({ "x" }, { "flag" });
        return constraint;
    }
    if (n_scenario == "one of two inputs, empty short name") {
        f.relation = makeRelation({ "x", "y" }, { "flag" });
        constraint->setShortName(QString());
        constraint->PtrLinkerInputParameters::addInputParameter("x", f.parameter("a"));
    } else if (n_scenario == "no inputs, empty short name") {
        f.relation = makeRelation({ "x" }, { "flag" });
        constraint->setShortName(QString());
    } else if (n_scenario == "both inputs lost") {
        f.relation = makeRelation({ "x", "y" }, { "flag" });
        constraint->PtrLinkerInputParameters::addInputParameter("x", makeParameter("gone1"));
        constraint->PtrLinkerInputParameters::addInputParameter("y", makeParameter("gone2"));
    } else if (n_scenario == "undeclared input name") {
        f.relation = makeRelation({ "x" }, { "flag" });
        constraint->PtrLinkerInputParameters::addInputParameter("x", f.parameter("a"));
        constraint->PtrLinkerInputParameters::addInputParameter(
            "q", f.parameter("c", QVariant::Int));
    } else if (n_scenario == "Int variable, Double parameter") {
        f.relation = makeRelation({ "x" }, { "flag" }, QVariant::Int);
        constraint->PtrLinkerInputParameters::addInputParameter("x", f.parameter("a"));
    } else if (n_scenario == "clean") {
        f.relation = makeRelation({ "x" }, { "flag" });
        constraint->PtrLinkerInputParameters::addInputParameter("x", f.parameter("a"));
    }
    constraint->m_relation = f.relation;
    return constraint;
}

void TestElementModelIntegrity::constraintReport_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("errors");

    QTest::newRow("no relation, empty short name") << QList<int> { 10 } << true;
    QTest::newRow("relation destroyed") << QList<int> { 10 } << true;
    QTest::newRow("one of two inputs, empty short name") << QList<int> { 26, 12 } << true;
    QTest::newRow("no inputs, empty short name") << QList<int> { 26, 11, 12 } << true;
    QTest::newRow("both inputs lost") << QList<int> { 11, 14, 12 } << true;
    QTest::newRow("undeclared input name") << QList<int> { 12, 15 } << true;
    QTest::newRow("Int variable, Double parameter") << QList<int> { 13 } << true;
    QTest::newRow("clean") << QList<int>() << false;
}

void TestElementModelIntegrity::constraintReport()
{
    Fixture fixture;
    const ConstraintModel::ConstraintModelPtr constraint
        = buildConstraint(QString::fromLatin1(QTest::currentDataTag()), fixture);
    const ModelIntegrity report = constraint->checkConstraintIntegrity();
    QTEST(codesOf(report), "codes");
    QTEST(report.areAnyErrors(), "errors");
}

void TestElementModelIntegrity::constraintReasonsAreTheElementsConcerned()
{
    Fixture fixture;
    const ConstraintModel::ConstraintModelPtr withoutRelation
        = buildConstraint(QStringLiteral("no relation, empty short name"), fixture);
    const QList<IntegrityMsg> single
        = withoutRelation->checkConstraintIntegrity().getIntegrityMsgs();
    QCOMPARE(single.first().getMsgReasons().size(), 1);
    QCOMPARE(single.first().getMsgReasons().first().data(),
        static_cast<const BaseSelkoObj *>(withoutRelation.data()));

    const ConstraintModel::ConstraintModelPtr constraint
        = buildConstraint(QStringLiteral("undeclared input name"), fixture);
    const QList<IntegrityMsg> msgs = constraint->checkConstraintIntegrity().getIntegrityMsgs();
    const QList<QSharedPointer<const BaseSelkoObj>> reasons = msgs.last().getMsgReasons();
    QCOMPARE(reasons.size(), 3);
    QCOMPARE(reasons.at(0).data(), static_cast<const BaseSelkoObj *>(constraint.data()));
    QCOMPARE(reasons.at(1).data(), static_cast<const BaseSelkoObj *>(fixture.relation.data()));
    QCOMPARE(reasons.at(2)->getId(), QStringLiteral("c"));
}

QTEST_GUILESS_MAIN(TestElementModelIntegrity)
#include "tst_elementmodels_integrity.moc"
