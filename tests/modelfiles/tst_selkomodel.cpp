/*
 * Checks how a SelkoModel keeps its root class and its relation storage in step, and what survives
 * copying and cloning. Models are either built empty on the stack or read from an XML tree through
 * a ModelManager. Copies are judged twice: ModelDump text is compared for content, pointers and
 * identifiers for independence. An empty model has no identifiers, and both copying calls must
 * refuse it.
 */
#include "ExceptionCode.h"
#include "ModelDump.h"
#include "ModelManager.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"

#include <QtTest>

namespace {

// Reads the tree file into the given manager and hands back what that manager then calls its
// active model. A later load through the same manager may change the active model, but not the
// pointer returned here.
SelkoModel::SelkoModelSharedPtr loadTree(ModelManager &n_manager)
{
    QFile file(QStringLiteral(LUNOR_TEST_DATA_DIR) + "/modelfiles_tree.xml");
    n_manager.loadModel(file);
    return n_manager.getActiveModel();
}

} // namespace

class TestSelkoModel : public QObject
{
    Q_OBJECT

private slots:
    void newModelSharesStorageWithRoot();
    void setRootClassTakesItsStorage();
    void copyKeepsIdentifiers();
    void cloneRenewsIdentifiers();
    void copyOfFreshModelIsRefused();
};

void TestSelkoModel::newModelSharesStorageWithRoot()
{
    SelkoModel model;
    QVERIFY(model.getId().isEmpty());
    QVERIFY(model.getRootClass()->getId().isEmpty());
    QCOMPARE(model.getRelationsStorage(), model.getRootClass()->getRelationsStorage());
    QCOMPARE(int(model.getSelkoObjectType()), 6);
}

// GCC 12 and later warn, at -O2 and above, of a use after free inside Qt's shared pointer
// when an object made by create() hands itself to its QEnableSharedFromThis base: the
// compiler cannot follow the atomic counts. The counts keep the block alive; the warning is
// off for this test alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
void TestSelkoModel::setRootClassTakesItsStorage()
{
    SelkoModel model;
    const RelationsStoragePtr storage = QSharedPointer<RelationsStorage>::create();
    const SelkoClass::SelkoClassPtr root = QSharedPointer<SelkoClass>::create("root", storage);
    model.setRootClass(root);
    QCOMPARE(model.getRootClass(), root);
    QCOMPARE(model.getRelationsStorage(), storage);
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

void TestSelkoModel::copyKeepsIdentifiers()
{
    ModelManager manager;
    const SelkoModel::SelkoModelSharedPtr source = loadTree(manager);
    const SelkoModel::SelkoModelSharedPtr copy = source->copy();
    QCOMPARE(ModelDump::describe(*copy), ModelDump::describe(*source));
    // Equal dumps would also come from a copy that shared its parts with the source, so the
    // pointers must differ as well.
    QVERIFY(copy->getRelationsStorage() != source->getRelationsStorage());
    QVERIFY(copy->getRootClass() != source->getRootClass());
    QCOMPARE(copy->getRelationsStorage(), copy->getRootClass()->getRelationsStorage());
}

void TestSelkoModel::cloneRenewsIdentifiers()
{
    ModelManager manager;
    const SelkoModel::SelkoModelSharedPtr source = loadTree(manager);
    const SelkoModel::SelkoModelSharedPtr clone = source->clone();
    QCOMPARE(clone->getId().size(), 36);
    QVERIFY(clone->getId() != source->getId());
    QCOMPARE(clone->getShortName(), source->getShortName());
    QCOMPARE(clone->getGUID(), source->getGUID());
    QVERIFY(clone->getRootClass()->getId() != source->getRootClass()->getId());

    const QList<RelationModel::RelationModelPtr> relations
        = clone->getRelationsStorage()->getRelationsHash().values();
    // The count comes first because the loop below would pass on an empty hash without checking a
    // thing.
    QCOMPARE(relations.size(), 4);
    for (const RelationModel::RelationModelPtr &relation : relations) {
        QVERIFY(!source->getRelationsStorage()->getRelationsHash().contains(relation->getId()));
    }
    for (const SelkoClass::RulePtr &rule : clone->getRootClass()->getRulesHash()) {
        // A rule names its relation by the key used in the storage hash. Once relations get new
        // identifiers, a rule left with the old name would find nothing in the clone.
        QVERIFY(clone->getRelationsStorage()->getRelationsHash().contains(rule->getRelationName()));
    }
    // A clone is a model of its own: it is saved and read back like any other.
    manager.loadModel(manager.saveModelInStr(clone));
    QCOMPARE(ModelDump::describe(*manager.getActiveModel()), ModelDump::describe(*clone));
}

void TestSelkoModel::copyOfFreshModelIsRefused()
{
    SelkoModel model;
    // The fresh model still has empty identifiers, so both calls must end in exception code 520
    // instead of returning a model.
    QCOMPARE(ExceptionCode::of([&] { model.copy(); }), 520);
    QCOMPARE(ExceptionCode::of([&] { model.clone(); }), 520);
}

QTEST_GUILESS_MAIN(TestSelkoModel)
#include "tst_selkomodel.moc"
