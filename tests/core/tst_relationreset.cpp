#include "IRelationData.h"
#include "RelationModel.h"

#include <QScriptEngine>
#include <QtTest>

// Resetting the relations of a container empties every value and sets every declared
// variable's global to null on the engine of each relation, names shared by many relations
// and relations on another engine included.
class TestRelationReset : public QObject
{
    Q_OBJECT

private slots:
    void resetNullsEveryDeclaredGlobal();
};

void TestRelationReset::resetNullsEveryDeclaredGlobal()
{
    QScriptEngine shared;
    QScriptEngine other;
    IRelationData data;
    const auto add
        = [&data](const QString &n_id, const QString &n_output, QScriptEngine *n_engine) {
              const auto relation = QSharedPointer<RelationModel>::create(n_id, "y = x", n_engine);
              relation->addInputParameterType("x", QVariant::Int);
              relation->addOutputParameterType(n_output, QVariant::Int);
              relation->setInputParameterValue("x", 3);
              relation->setOutputParameterValue(n_output, 4);
              data.addRelationPtr(relation);
              return relation;
          };
    const QList<QSharedPointer<RelationModel>> relations
        = { add("R1", "y", &shared), add("R2", "y", &shared), add("R3", "z", &shared),
              add("R4", "w", &other), add("R5", "y", nullptr) };
    for (QScriptEngine *engine : { &shared, &other }) {
        for (const char *name : { "x", "y", "z", "w", "free" }) {
            engine->globalObject().setProperty(name, 7);
        }
    }

    data.resetRelations();

    for (const auto &relation : relations) {
        for (const QVariant &value : relation->getInputParametersValues())
            QVERIFY(!value.isValid());
        for (const QVariant &value : relation->getOutputParametersValues())
            QVERIFY(!value.isValid());
    }
    for (const char *name : { "x", "y", "z" })
        QVERIFY2(shared.globalObject().property(name).isNull(), name);
    QCOMPARE(shared.globalObject().property("w").toInt32(), 7);
    for (const char *name : { "x", "w" })
        QVERIFY2(other.globalObject().property(name).isNull(), name);
    QCOMPARE(other.globalObject().property("y").toInt32(), 7);
    QCOMPARE(other.globalObject().property("free").toInt32(), 7);
}

QTEST_GUILESS_MAIN(TestRelationReset)
#include "tst_relationreset.moc"
