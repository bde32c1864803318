/*
 * Checks how model files in the older format are read into the current class tree. Most tests load
 * one sample file through ModelManager and then look at the identities, at the class each element
 * ended up in, or at the text ModelDump makes of the result. The others load a nearly empty
 * document, call the list conversion directly, or use the old reader without the manager. Each
 * test and each data row loads its own model, so they share no state and can run in any order.
 */
#include "ConstraintModel.h"
#include "ExceptionSelko.h"
#include "ModelDump.h"
#include "ModelManager.h"
#include "ModelXMLSerializerOld.h"
#include "ObjectXmlSerializerOld.h"
#include "ParameterModel.h"
#include "RuleModel.h"

#include <QtTest>

namespace {

QString dataPath(const QString &n_name)
{
    return QStringLiteral(LUNOR_TEST_DATA_DIR) + "/" + n_name;
}

// Gives the id of the class that holds the element, or an empty text when the hash has no such id,
// as value() then returns a null pointer. An element that is found must have a parent, because the
// parent is used without a check.
template <typename Hash> QString ownerIn(const Hash &n_hash, const QString &n_id)
{
    const auto element = n_hash.value(n_id);
    return element ? element->getParent()->getId() : QString();
}

} // namespace

class TestLegacyFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsIdentities();
    void placesElements_data();
    void placesElements();
    void rewritesPositionalLists();
    void emptyDocumentGivesEmptyRoot();
    void fileNameNamesRootClass();
};

void TestLegacyFiles::readsIdentities()
{
    ModelManager manager;
    QFile file(dataPath("modelfiles_legacy.xml"));
    manager.loadModel(file);
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    QCOMPARE(model->getId(), QString("model"));
    QCOMPARE(model->getShortName(), QString("Old model"));
    QCOMPARE(model->getGUID(), QString("g-old"));
    const SelkoClass::SelkoClassPtr root = model->getRootClass();
    QCOMPARE(root->getId(), QString("0"));
    QCOMPARE(root->getShortName(), QString("root"));
    QCOMPARE(root->getDescription(), QString("root description"));
    QCOMPARE(root->getAuthor(), QString("root author"));
    // A class that the tree leads to is listed under the root, while Z must not appear there. The
    // row for P6 below shows what becomes of a parameter in an unreachable class.
    QVERIFY(root->getAllClassesHash().contains("A1"));
    QVERIFY(!root->getAllClassesHash().contains("Z"));
}

// Each row names an element and the id of the class expected to own it. Parameters go to the class
// that lists them, or to the root "0" when no class in the tree does. Rules and constraints are
// placed by the parameters they use.
void TestLegacyFiles::placesElements_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("owner");
    QTest::newRow("parameter listed by A") << "parameter"
                                           << "P1"
                                           << "A";
    QTest::newRow("parameter listed by A1") << "parameter"
                                            << "P5"
                                            << "A1";
    QTest::newRow("parameter listed by nobody") << "parameter"
                                                << "P4"
                                                << "0";
    QTest::newRow("parameter of unreachable class") << "parameter"
                                                    << "P6"
                                                    << "0";
    QTest::newRow("rule inside A") << "rule"
                                   << "R1"
                                   << "A";
    // R2 reads P1 and P3 and writes P4, as the dump checked further down shows. No single class
    // below the root covers them, so the root owns the rule.
    QTest::newRow("rule over A and B") << "rule"
                                       << "R2"
                                       << "0";
    // Parameters of A1 and A together are expected to lead to A, neither down to A1 nor up to the
    // root. K3 checks the same for constraints.
    QTest::newRow("rule over A1 and A") << "rule"
                                        << "R3"
                                        << "A";
    // The empty owner means that the rule is in no class, which is what ownerIn returns for an id
    // it does not find.
    QTest::newRow("rule over unknown parameter") << "rule"
                                                 << "R4"
                                                 << "";
    QTest::newRow("constraint over A and B") << "constraint"
                                             << "K1"
                                             << "0";
    QTest::newRow("constraint inside A") << "constraint"
                                         << "K2"
                                         << "A";
    QTest::newRow("constraint over A1 and A") << "constraint"
                                              << "K3"
                                              << "A";
}

void TestLegacyFiles::placesElements()
{
    QFETCH(QString, kind);
    QFETCH(QString, id);
    QFETCH(QString, owner);
    ModelManager manager;
    QFile file(dataPath("modelfiles_legacy.xml"));
    // R4 reads an unknown parameter and fits in no class: the developer is told, the user is not.
    QTest::ignoreMessage(
        QtWarningMsg, "Правило старого формата не размещено ни в одном классе: \"R4\"");
    // The load has to come after ignoreMessage. Qt Test fails a test whose announced message never
    // arrives, so every row, not just the one for R4, also checks that the warning is written.
    manager.loadModel(file);
    const SelkoClass::SelkoClassPtr root = manager.getActiveModel()->getRootClass();
    if (kind == "parameter") {
        QCOMPARE(ownerIn(root->getParametersHash(), id), owner);
    } else if (kind == "rule") {
        QCOMPARE(ownerIn(root->getRulesHash(), id), owner);
    } else {
        QCOMPARE(ownerIn(root->getConstraintsHash(), id), owner);
    }
}

void TestLegacyFiles::rewritesPositionalLists()
{
    ModelManager manager;
    QFile file(dataPath("modelfiles_legacy.xml"));
    manager.loadModel(file);
    const QString dump = ModelDump::describe(*manager.getActiveModel());
    // The old format keeps names and ids in separate lists matched by position. Here a goes with
    // P1, b with P3 and the output c with P4, and the dump shows the finished pairs sorted by
    // name.
    QVERIFY2(dump.contains("rule id=R2 shortName=r2 description= author= GUID= "
                           "in={a=QString(P1), b=QString(P3)} out={c=QString(P4)} relation=F2"),
        qPrintable(dump));
    QVERIFY(dump.contains("fields={unit=QString(m)}"));
    QVERIFY(dump.contains("in={a:double, b:double} out={flag:bool}"));

    // Names and ids are joined by position into "name:id" parts separated by semicolons. An empty
    // id keeps its place, giving "b:", so the ids after it do not shift to the wrong name.
    QCOMPARE(
        ObjectXmlSerializerOld::convertLinkedObjectsHash({ "a", "b", "c" }, { "P1", "", "P2" }),
        QString("a:P1;b:;c:P2"));
    QCOMPARE(ObjectXmlSerializerOld::convertLinkedObjectsHash({}, {}), QString());
    // One name against two ids cannot be paired, so the call must throw with code 501. QFAIL
    // records the failure and returns without throwing, so the catch below cannot hide it.
    try {
        ObjectXmlSerializerOld::convertLinkedObjectsHash({ "a" }, { "P1", "P2" });
        QFAIL("a length mismatch must be refused");
    } catch (const ExceptionSelko &exception) {
        QCOMPARE(exception.getExceptionId(), 501);
    }
}

void TestLegacyFiles::emptyDocumentGivesEmptyRoot()
{
    ModelManager manager;
    // There are no classes, parameters or rules at all here, yet the reader must still supply a
    // model "model" and a root class "0" named "root", with nothing in it.
    manager.loadModel(QString("<root><relations/></root>"));
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    QCOMPARE(model->getId(), QString("model"));
    QCOMPARE(model->getRootClass()->getId(), QString("0"));
    QCOMPARE(model->getRootClass()->getShortName(), QString("root"));
    QVERIFY(model->getRootClass()->getParametersHash().isEmpty());
    QVERIFY(model->getRootClass()->getOwnClassesSet().isEmpty());
}

void TestLegacyFiles::fileNameNamesRootClass()
{
    // Used without the manager, the reader names the root class after the file, without its
    // extension. Loading the same file through ModelManager gives "root" instead, as
    // readsIdentities checks, so the two ways must not be mixed up when changing either.
    ModelXMLSerializerOld reader;
    QFile file(dataPath("modelfiles_legacy.xml"));
    reader.loadFromFile(file);
    QCOMPARE(
        reader.getClass()->getFieldValue("shortName").toString(), QString("modelfiles_legacy"));
    QCOMPARE(reader.getFieldValue("id").toString(), QString("model"));
}

QTEST_GUILESS_MAIN(TestLegacyFiles)
#include "tst_legacyfiles.moc"
