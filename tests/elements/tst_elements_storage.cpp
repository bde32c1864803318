/*
 * Exercises the parent links between classes, storages and relations, and how a storage adds,
 * finds, copies, saves, loads and renames relations. A relation's link to its storage expires with
 * that storage, and calculating needs the storage alive. The tests that calculate therefore first
 * create the storage as a shared pointer, add relations built by makeRelation, set x and only then
 * run the script. Saving and loading pass through a RelationsRecorder, which counts the calls and
 * keeps the records it was handed. Every test builds its own objects, so none depends on the order
 * of the slots.
 */
#include "FieldRecorder.h"

#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NoInputParameters.h"
#include "NotObjectOwner.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "SelkoClass.h"

#include <QScriptEngine>
#include <QtTest>

using RelationPtr = QSharedPointer<RelationModel>;

class TestElementsStorage : public QObject
{
    Q_OBJECT

private slots:
    void classParentLink();
    void relationParentLink();
    void addBindsRelationToStorage();
    void addRefusals();
    void containerLookups();
    void relationsOfOneStorageShareGlobals();
    void copyRunsOnItsOwnEngine();
    void relationOutlivingItsStorage();
    void saveHandsAllRelationsAtOnce();
    void loadKeepsEarlierRelations();
    void resetUuid();
    void sameShortName();
    void containersSortById();
};

namespace {
// The result belongs to no storage yet, so calculate throws PointerIsNull until it has been added
// to one. With the default code, x = 1 gives y = 2.
RelationPtr makeRelation(const QString &n_id, const QString &n_code = QStringLiteral("y = x + 1;"))
{
    const RelationPtr relation = RelationPtr::create(n_id, n_code, nullptr);
    relation->addInputParameterType("x", QVariant::Int);
    relation->addOutputParameterType("y", QVariant::Int);
    return relation;
}
} // namespace

namespace {
// The owner link alone, without the element records that build on it.
class OwnedThing : public BaseObjectParent
{
};
} // namespace

void TestElementsStorage::classParentLink()
{
    OwnedThing thing;
    QVERIFY(!thing.hasParent());
    OwnedThing copy;
    {
        // This is the only lasting strong reference to the owner, so the end of the block destroys
        // it. The parent links are weak: thing and its copy must then report no parent instead of
        // keeping the class alive.
        const QSharedPointer<SelkoClass> owner
            = QSharedPointer<SelkoClass>::create("C1", RelationsStoragePtr::create());
        thing.setParent(owner);
        QCOMPARE(thing.getParent(), owner);
        copy = thing;
        const OwnedThing constructed(thing);
        QVERIFY(constructed.hasParent() && copy.hasParent());
    }
    QVERIFY(!thing.hasParent() && !copy.hasParent());
    QVERIFY(thing.getParent().isNull());

    // Stays alive to the end of the test, so the link lost below can only come from the null that
    // is passed in, not from expiry.
    const QSharedPointer<SelkoClass> other
        = QSharedPointer<SelkoClass>::create("C2", RelationsStoragePtr::create());
    thing.setWeakParent(other);
    QVERIFY(thing.hasParent());
    // Null is accepted here and clears the link, whereas a relation's setParent throws on it.
    thing.setParent(QSharedPointer<SelkoClass>());
    QVERIFY(!thing.hasParent());
    thing.removeParent();
    QVERIFY(!thing.hasParent());
}

void TestElementsStorage::relationParentLink()
{
    RelationModel relation(nullptr);
    QVERIFY(!relation.hasParent());
    {
        const RelationsStoragePtr storage = RelationsStoragePtr::create();
        relation.setParent(storage);
        QCOMPARE(relation.getParent(), storage);
        const BaseRelationParent copy(relation);
        // The refused null must leave the earlier link untouched, which the hasParent check after
        // the catch confirms. QFAIL returns from the test and does not throw, so the handler
        // cannot swallow it.
        try {
            relation.setParent(RelationsStoragePtr());
            QFAIL("null storage accepted");
        } catch (const PointerIsNull &e) {
            QCOMPARE(e.getClassName(), QStringLiteral("BaseRelationParent"));
            QCOMPARE(e.getMethodName(), QStringLiteral("setParent(RelationsStoragePtr n_parent)"));
        }
        QVERIFY(relation.hasParent());
    }
    QVERIFY(!relation.hasParent());
    QVERIFY(relation.getParent().isNull());
    relation.removeParent();
    QVERIFY(!relation.hasParent());
}

// Adding works in both directions: the storage finds the relation by id, and the relation learns
// its storage. The calculation then shows that the link is enough to run the script, 1 + 1 giving
// 2.
void TestElementsStorage::addBindsRelationToStorage()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    const RelationPtr relation = makeRelation("R1");
    storage->addRelationPtr(relation);
    QCOMPARE(relation->getParent(), storage);
    QCOMPARE(storage->getRelation("R1"), relation);
    relation->setInputParameterValue("x", 1);
    relation->calculate();
    QCOMPARE(relation->getOutputParameterValue("y"), QVariant(2));
}

void TestElementsStorage::addRefusals()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    QVERIFY_EXCEPTION_THROWN(storage->addRelationPtr(RelationPtr()), PointerIsNull);
    storage->addRelationPtr(makeRelation("R1"));
    // A different object under an id already taken. The refusal must leave no trace on either
    // side: the count stays at 1, and clash still has no storage, so its calculate throws
    // PointerIsNull.
    const RelationPtr clash = makeRelation("R1");
    try {
        storage->addRelationPtr(clash);
        QFAIL("second relation under one id accepted");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getElementId(), QStringLiteral("R1"));
        QCOMPARE(e.getClassName(), QStringLiteral("IRelationData"));
    }
    QCOMPARE(storage->getRelationsCount(), 1);
    QVERIFY_EXCEPTION_THROWN(clash->calculate(), PointerIsNull);

    // Without a shared pointer the storage cannot hand itself out.
    RelationsStorage loose;
    try {
        loose.addRelationPtr(makeRelation("R2"));
        QFAIL("storage outside a shared pointer took a relation");
    } catch (const PointerIsNull &e) {
        // The class named is the one that holds the parent link, the same as when a relation is
        // given a null storage.
        QCOMPARE(e.getClassName(), QStringLiteral("BaseRelationParent"));
    }
}

void TestElementsStorage::containerLookups()
{
    // The bare container works as a plain local object, unlike RelationsStorage, which must sit in
    // a shared pointer before it can take relations.
    IRelationData data;
    const RelationPtr relation = makeRelation("R1");
    data.addRelationPtr(relation);
    QCOMPARE(data.getRelationPtr("R1"), relation);
    try {
        data.getRelationPtr("nope");
        QFAIL("absent id found");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getMethodName(), QStringLiteral("getRelationPtr(const QString &n_id"));
    }
    try {
        data.deleteRelation("nope");
        QFAIL("absent id deleted");
    } catch (const NoElementExceptionSelko &e) {
        // The method reported is a lookup, not the deletion: deleteRelation searches for the id
        // first and lets that failure through.
        QCOMPARE(e.getMethodName(), QStringLiteral("getRelationSharedPtr(const QString &n_id)"));
    }
    // Deleting by pointer is lenient where deleting by id throws: a relation that is not held is
    // ignored and the count stays at 1.
    data.deleteRelationPtr(makeRelation("R9"));
    QCOMPARE(data.getRelationsCount(), 1);

    // The temporary relation is gone once this statement ends, yet R2 must still be found, so the
    // container cannot lean on the caller's object.
    data.addRelation(*makeRelation("R2"));
    QVERIFY(data.relationsContains("R2"));
    const IRelationData copy(data);
    QCOMPARE(copy.getRelationsCount(), 2);
    // Copying the container clones its relations: R1 in the copy is another object with the same
    // input types.
    QVERIFY(copy.getRelation("R1") != relation);
    QCOMPARE(
        copy.getRelation("R1")->getInputParametersTypes(), relation->getInputParametersTypes());

    // The container holds this very object, so resetting through the container also clears the
    // value set through the outside pointer.
    relation->setInputParameterValue("x", 4);
    data.resetRelations();
    QVERIFY(!relation->getInputParameterValue("x").isValid());
    data.deleteRelation("R1");
    QVERIFY(!data.relationsContains("R1"));
}

void TestElementsStorage::relationsOfOneStorageShareGlobals()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    // Assigns the undeclared name mark, which becomes a global of the script engine, here the
    // string 'from 1'. The second relation gets y = 1 only if it runs after this one and sees the
    // same globals. Its typeof test gives 0 rather than a script error when mark is absent.
    const RelationPtr first = makeRelation("R1", "mark = 'from ' + x;");
    const RelationPtr second = makeRelation("R2", "y = (typeof mark == 'string') ? 1 : 0;");
    storage->addRelationPtr(first);
    storage->addRelationPtr(second);
    first->setInputParameterValue("x", 1);
    second->setInputParameterValue("x", 1);
    first->calculate();
    second->calculate();
    QCOMPARE(second->getOutputParameterValue("y"), QVariant(1));
}

void TestElementsStorage::copyRunsOnItsOwnEngine()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    storage->addRelationPtr(makeRelation("R1", "mark = 1; y = x;"));
    // The copied storage must hold its own relation objects and its own engine. The script run in
    // the copy sets mark to a number there.
    const RelationsStoragePtr copy = RelationsStoragePtr::create(*storage);
    const RelationPtr copied = copy->getRelation("R1");
    QVERIFY(copied != storage->getRelation("R1"));
    copied->setInputParameterValue("x", 3);
    copied->calculate();
    QCOMPARE(copied->getOutputParameterValue("y"), QVariant(3));

    // Looks for mark from within the original storage, where R1 was never calculated. With an
    // engine shared between both storages, typeof would give 'number' and y would be 1 instead of
    // 0.
    const RelationPtr probe = makeRelation("R2", "y = (typeof mark == 'number') ? 1 : 0;");
    storage->addRelationPtr(probe);
    probe->setInputParameterValue("x", 0);
    probe->calculate();
    QCOMPARE(probe->getOutputParameterValue("y"), QVariant(0));
}

void TestElementsStorage::relationOutlivingItsStorage()
{
    // Held outside the block, so the relation lives on when its storage is destroyed. Calculating
    // then fails, but setting a value and resetting still work without a storage.
    RelationPtr survivor = makeRelation("R1");
    {
        const RelationsStoragePtr storage = RelationsStoragePtr::create();
        storage->addRelationPtr(survivor);
    }
    survivor->setInputParameterValue("x", 1);
    QVERIFY_EXCEPTION_THROWN(survivor->calculate(), PointerIsNull);
    survivor->reset();
    QVERIFY(!survivor->hasParent());
}

void TestElementsStorage::saveHandsAllRelationsAtOnce()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    RelationsRecorder empty;
    storage->save(empty);
    // An empty storage still makes its one call, with an empty list, so a receiver is told that
    // there is nothing.
    QCOMPARE(empty.addRelationsCalls, 1);
    QVERIFY(empty.relations.isEmpty());

    storage->addRelationPtr(makeRelation("R1"));
    storage->addRelationPtr(makeRelation("R2"));
    RelationsRecorder filled;
    storage->save(filled);
    QCOMPARE(filled.relations.size(), 2);

    // Has neither inputs nor outputs, which save refuses. The recorder must then see no call at
    // all, although R1 and R2 are in order: the whole list is prepared before anything is handed
    // over.
    const RelationPtr broken = RelationPtr::create("R3", "y = 1;", nullptr);
    storage->addRelationPtr(broken);
    RelationsRecorder refused;
    QVERIFY_EXCEPTION_THROWN(storage->save(refused), NoInputParameters);
    QCOMPARE(refused.addRelationsCalls, 0);
}

void TestElementsStorage::loadKeepsEarlierRelations()
{
    const RelationsStoragePtr source = RelationsStoragePtr::create();
    source->addRelationPtr(makeRelation("R1"));
    source->addRelationPtr(makeRelation("R2"));
    RelationsRecorder saved;
    source->save(saved);

    const RelationsStoragePtr target = RelationsStoragePtr::create();
    target->addRelationPtr(makeRelation("R0"));
    // Loading adds to what is already there, so R0 and the two saved relations make 3. Loaded
    // relations are also bound to the target, which lets them calculate at once.
    target->load(saved);
    QCOMPARE(target->getRelationsCount(), 3);
    const RelationPtr loaded = target->getRelation("R2");
    QCOMPARE(loaded->getParent(), target);
    loaded->setInputParameterValue("x", 1);
    loaded->calculate();
    QCOMPARE(loaded->getOutputParameterValue("y"), QVariant(2));

    const RelationsStoragePtr clashing = RelationsStoragePtr::create();
    // Takes the id of the last record, so that loading gets past the first one before it clashes.
    // The count of 2 is this relation plus the first loaded one: a failed load keeps what it had
    // already added.
    clashing->addRelationPtr(makeRelation(saved.relations.last()->getFieldValue("id").toString()));
    QVERIFY_EXCEPTION_THROWN(clashing->load(saved), ElementAlreadyExistExceptionSelko);
    QCOMPARE(clashing->getRelationsCount(), 2);
}

void TestElementsStorage::resetUuid()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    const RelationPtr relation = makeRelation("R1");
    storage->addRelationPtr(relation);
    storage->resetUuid();
    // The text form of a UUID without braces has 36 characters, 32 hex digits and 4 hyphens. The
    // lookup must follow the new id, and the old one must stop working.
    QCOMPARE(relation->getId().size(), 36);
    QCOMPARE(storage->getRelation(relation->getId()), relation);
    QVERIFY(!storage->relationsContains("R1"));
}

void TestElementsStorage::sameShortName()
{
    const RelationsStoragePtr storage = RelationsStoragePtr::create();
    const RelationPtr a = makeRelation("R1");
    const RelationPtr b = makeRelation("R2");
    const RelationPtr c = makeRelation("R3");
    // Short names are compared with regard to case, so Speed and speed do not clash. The relation
    // c gets no short name and must find no match either.
    a->setShortName("Speed");
    b->setShortName("speed");
    for (const RelationPtr &relation : { a, b, c }) {
        storage->addRelationPtr(relation);
    }
    QVERIFY(storage->isRelationWithSameShortNameExist(a).isNull());
    QVERIFY(storage->isRelationWithSameShortNameExist(c).isNull());
    // Renamed through the outside pointer after being added. The check must see the current name,
    // so it now returns b for a.
    b->setShortName("Speed");
    QCOMPARE(storage->isRelationWithSameShortNameExist(a), b);
    QVERIFY_EXCEPTION_THROWN(
        storage->isRelationWithSameShortNameExist(RelationPtr()), PointerIsNull);
    try {
        // A relation that the storage does not hold is refused with NotObjectOwner, rather than
        // answered with null as if no name clashed.
        storage->isRelationWithSameShortNameExist(makeRelation("R9"));
        QFAIL("foreign relation examined");
    } catch (const NotObjectOwner &e) {
        QCOMPARE(e.getWrongOwnerId(), QStringLiteral("RelationStorage"));
    }
}

void TestElementsStorage::containersSortById()
{
    const auto container = [](const QString &n_id) {
        const QSharedPointer<FieldRecorder> result = QSharedPointer<FieldRecorder>::create();
        // A null id leaves the field out altogether, which gives the container without an id used
        // below.
        if (!n_id.isNull()) {
            result->addField("id", n_id);
        }
        return result;
    };
    const auto a = container("a"), b = container("b"), B = container("B");
    const auto otherA = container("a"), none = container(QString());
    QVERIFY(ISerializerObject::lessThan(a, b));
    QVERIFY(!ISerializerObject::lessThan(b, a));
    // Upper case sorts before lower case, as 'B' is 66 and 'a' is 97, so the order goes by
    // character code and not by alphabet.
    QVERIFY(ISerializerObject::lessThan(B, a));
    // With equal ids neither may come before the other, as sorting needs a strict order. A
    // container without an id sorts before one that has it.
    QVERIFY(!ISerializerObject::lessThan(a, otherA) && !ISerializerObject::lessThan(otherA, a));
    QVERIFY(ISerializerObject::lessThan(none, a));
    QCOMPARE(ISerializerObject::MANDATORY_FIELDS_SET.size(), 6);
    QVERIFY(ISerializerObject::MANDATORY_FIELDS_SET.contains("internalInfo"));
}

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestElementsStorage)
#include "tst_elements_storage.moc"
