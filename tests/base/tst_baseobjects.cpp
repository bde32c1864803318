/*
 * Checks the base layer of the model with QtTest: object identity and ids, the re-keying of id
 * hashes, named extra fields, and integrity reports. Each slot builds its own data and shares
 * nothing with the others, so they can run in any order. Small local subclasses supply the object
 * kinds, and the obj and msg helpers build throwaway elements and messages. Where a call must be
 * refused, the test also checks what state the refusal leaves behind. Hash order is not
 * predictable, so the tests that depend on it read the order from the hash itself.
 */
#include "AdditionalFields.h"
#include "BaseSelkoObj.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "ICalculate.h"
#include "ModelIntegrity.h"
#include "NoElementExceptionSelko.h"
#include "NoIdExceptionSelko.h"
#include "PointerIsNull.h"
#include "uidgenerators.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Inherits the base constructors and differs from Rule in the reported kind alone, so a comparison
// between the two isolates the effect of the kind.
class Parameter : public BaseSelkoObj
{
public:
    using BaseSelkoObj::BaseSelkoObj;
    SelkoObjectType getSelkoObjectType() const override { return OBJECT_PARAMETER; }
};

class Rule : public BaseSelkoObj
{
public:
    using BaseSelkoObj::BaseSelkoObj;
    SelkoObjectType getSelkoObjectType() const override { return OBJECT_RULE; }
};

class Calculation : public ICalculate
{
public:
    // Sets the inherited flag, which isCalculated() is then expected to report.
    bool calculate() override
    {
        m_calculated = true;
        return true;
    }
};

using ObjPtr = QSharedPointer<BaseSelkoObj>;
using ObjHash = QHash<QString, ObjPtr>;

ObjPtr obj(const QString &n_id)
{
    return ObjPtr(new BaseSelkoObj(n_id));
}

// The empty last argument is the reason list, for tests that look only at type, code and order.
IntegrityMsg msg(IntegrityMsg::MsgType n_type, int n_code)
{
    return IntegrityMsg(n_type, n_code, {});
}

} // namespace

class TestBaseObjects : public QObject
{
    Q_OBJECT

private slots:
    void equality_comparesIdAndKindOnly();
    void copy_isIndependentOfSource();
    void emptyId_isRefusedWhereRequired();
    void kindText_data();
    void kindText();
    void calculatedFlag_isCopied();

    void genUid_givesBracelessUuidText();
    void replaceUuidThenRefreshHash_rekeysEveryElement();
    void refreshHash_keepsMatchingKeysAndEmptyHash();
    void refreshHash_sameIdKeepsLaterSnapshotElement();
    void refreshHash_newIdEqualToUnvisitedKey_losesNoElement();
    void hashOperations_refuseNullElementsUnchanged();

    void additionalFields_addAndRead();
    void additionalFields_batchStopsAtFirstClash();
    void additionalFields_absentNameThrowsWithoutChange();

    void integrity_errorFlagFollowsErrorMessages();
    void integrity_mergeKeepsOrderAndFlag();
    void integrityMsg_reasonsInOrderAdded();
};

void TestBaseObjects::equality_comparesIdAndKindOnly()
{
    const Parameter first("x", "a", "d1", "me", "g1");
    const Parameter sameId("x", "b", "d2", "you", "g2");
    const Rule rule("x", "a", "d1", "me", "g1");
    // All fields but the id differ here, while the next check keeps all the fields equal and
    // changes the kind.
    QVERIFY(first == sameId);
    QVERIFY(first != rule);
    // A plain base object has a kind of its own, so the same id is not enough to equal a
    // Parameter.
    QVERIFY(!(first == BaseSelkoObj("x")));
    // Ids are compared with regard to case: "x" and "X" are two objects.
    QVERIFY(first != Parameter("X"));
}

void TestBaseObjects::copy_isIndependentOfSource()
{
    const BaseSelkoObj source("id1", "short", "desc", "author", "guid");
    BaseSelkoObj copy(source);
    QVERIFY(copy == source);
    // Changing the copy must not show through in the source. The fields left alone prove that the
    // copy took them over.
    copy.setShortName("other");
    QCOMPARE(source.getShortName(), QStringLiteral("short"));
    QCOMPARE(copy.getGUID(), QStringLiteral("guid"));
    QCOMPARE(copy.getAuthor(), QStringLiteral("author"));
    QCOMPARE(copy.getDescription(), QStringLiteral("desc"));
}

void TestBaseObjects::emptyId_isRefusedWhereRequired()
{
    BaseSelkoObj object("old");
    try {
        object.setId(QString());
        QFAIL("an empty id was accepted");
    } catch (const ExceptionSelko &e) {
        QCOMPARE(e.getExceptionId(), 520);
        QCOMPARE(e.getClassName(), QStringLiteral("BaseSelkoObj"));
        QCOMPARE(e.getMethodName(), QStringLiteral("setId(const QString &n_Id)"));
    }
    // The refused call must leave the former id in place, so a caller can catch the exception and
    // go on using the object.
    QCOMPARE(object.getId(), QStringLiteral("old"));
    // Only emptiness is refused. A single blank counts as an id and is stored without trimming.
    object.setId(" ");
    QCOMPARE(object.getId(), QStringLiteral(" "));

    try {
        // The constructor that takes just an id refuses an empty one and names itself as the
        // throwing method. The five-argument and default constructors, checked below, accept an
        // object without id.
        BaseSelkoObj noId { QString("") };
        QFAIL("an object without id was built");
    } catch (const NoIdExceptionSelko &e) {
        QCOMPARE(e.getMethodName(), QStringLiteral("BaseSelkoObj(const QString &n_Id)"));
    }
    QCOMPARE(BaseSelkoObj("", "s", "", "", "").getShortName(), QStringLiteral("s"));
    QVERIFY(BaseSelkoObj().getId().isEmpty());
}

void TestBaseObjects::kindText_data()
{
    // Kinds travel as plain int so that a row can carry 42, a value the tests treat as unknown.
    // The test casts it back to the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("base") << 0 << "Base";
    QTest::newRow("parameter") << 1 << "Parameter";
    QTest::newRow("rule") << 2 << "Rule";
    QTest::newRow("relation") << 3 << "Relation";
    QTest::newRow("constraint") << 4 << "Constraint";
    // Kinds 5 and 6 are expected to give an empty text, just like an unknown value, so an empty
    // result does not prove that the kind is invalid.
    QTest::newRow("class has no text") << 5 << "";
    QTest::newRow("model has no text") << 6 << "";
    QTest::newRow("unknown value") << 42 << "";
}

void TestBaseObjects::kindText()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(
        BaseSelkoObj::convertSelkoObjectTypeToString(static_cast<SelkoObjectType>(kind)), text);
}

void TestBaseObjects::calculatedFlag_isCopied()
{
    Calculation calculation;
    QVERIFY(!calculation.isCalculated());
    calculation.calculate();
    // Calculation declares no copy constructor, so this goes through the implicit one and shows
    // that the base class hands the flag on.
    const Calculation copy(calculation);
    QVERIFY(copy.isCalculated());
}

void TestBaseObjects::genUid_givesBracelessUuidText()
{
    const QString first = uidgenerators::genUid();
    // The anchors rule out surrounding braces, and the classes admit lower-case hex digits only.
    // The groups give 8 + 4 + 4 + 4 + 12 = 32 digits, which with 4 hyphens makes the 36 characters
    // checked below.
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    QCOMPARE(first.size(), 36);
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != uidgenerators::genUid());
}

void TestBaseObjects::replaceUuidThenRefreshHash_rekeysEveryElement()
{
    ObjHash hash { { "a", obj("a") }, { "b", obj("b") }, { "c", obj("c") } };
    // Copies the hash but not the elements: both hashes point to the same objects, so ids changed
    // through one are visible through the other.
    const ObjHash before = hash;

    // The first of two steps. It gives the elements new ids but leaves the keys alone, so until
    // refreshHash runs the keys no longer match the ids.
    uidgenerators::replaceUuid(hash);
    QCOMPARE(hash.keys(), before.keys());
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        QVERIFY(it.value()->getId() != it.key());

    uidgenerators::refreshHash(hash);
    QCOMPARE(hash.size(), 3);
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        QCOMPARE(it.value()->getId(), it.key());
    // Looks up each old element under its new id and compares pointers, which shows that the
    // objects were moved to new keys and not replaced by copies.
    for (const ObjPtr &element : before)
        QCOMPARE(hash.value(element->getId()), element);
}

void TestBaseObjects::refreshHash_keepsMatchingKeysAndEmptyHash()
{
    ObjHash empty;
    uidgenerators::refreshHash(empty);
    QVERIFY(empty.isEmpty());

    ObjHash hash { { "a", obj("a") }, { "b", obj("b") } };
    const ObjHash before = hash;
    uidgenerators::refreshHash(hash);
    // Comparing these hashes compares the pointers they hold, so this also fails if an element was
    // replaced by an equal one.
    QCOMPARE(hash, before);
}

void TestBaseObjects::refreshHash_sameIdKeepsLaterSnapshotElement()
{
    ObjHash hash { { "k1", obj("k1") }, { "k2", obj("k2") } };
    hash.value("k1")->setId("same");
    hash.value("k2")->setId("same");
    // Read before the refresh, because QHash order is arbitrary and the test cannot know whether
    // "k1" or "k2" comes last. When both claim the key "same", the one later in this order is
    // expected to stay and the other drops out of the hash.
    const ObjPtr later = hash.value(hash.keys().last());

    uidgenerators::refreshHash(hash);
    QCOMPARE(hash.size(), 1);
    QCOMPARE(hash.value("same"), later);
}

// An element whose new id equals the key of another element that was not yet re-keyed
// used to push that element out of the hash.
void TestBaseObjects::refreshHash_newIdEqualToUnvisitedKey_losesNoElement()
{
    ObjHash hash { { "k1", obj("k1") }, { "k2", obj("k2") } };
    // The roles follow the hash's own order, so the element that comes first is the one that takes
    // the key of the element still to come. If the order is k1, k2, the ids become k2 and k3, and
    // the result must hold the first element under k2 and the second under k3.
    const QString firstKey = hash.keys().first();
    const QString secondKey = hash.keys().last();
    const ObjPtr first = hash.value(firstKey);
    const ObjPtr second = hash.value(secondKey);
    first->setId(secondKey);
    second->setId("k3");

    uidgenerators::refreshHash(hash);
    QCOMPARE(hash.size(), 2);
    QCOMPARE(hash.value(secondKey), first);
    QCOMPARE(hash.value("k3"), second);
}

void TestBaseObjects::hashOperations_refuseNullElementsUnchanged()
{
    // The null element may come before or after "a" in hash order. Nothing may change in either
    // case, so the null check has to cover the whole hash before the first change.
    ObjHash hash { { "a", obj("a") }, { "b", ObjPtr() } };
    QVERIFY_EXCEPTION_THROWN(uidgenerators::replaceUuid(hash), PointerIsNull);
    QCOMPARE(hash.value("a")->getId(), QStringLiteral("a"));

    // Puts id and key out of step so that a refresh would have work to do. As the refresh is
    // refused, the element must still be found under "a".
    hash.value("a")->setId("renamed");
    QVERIFY_EXCEPTION_THROWN(uidgenerators::refreshHash(hash), PointerIsNull);
    QCOMPARE(hash.size(), 2);
    QVERIFY(hash.contains("a"));
}

void TestBaseObjects::additionalFields_addAndRead()
{
    AdditionalFields fields;
    // Clearing a set that never held a field is allowed.
    fields.clearAdditionalFields();
    QVERIFY(fields.getAdditionalFields().isEmpty());

    fields.addAdditionalField("colour", "red");
    // Names are case-sensitive, so "Colour" is a second field beside "colour" and not a clash.
    fields.addAdditionalField("Colour", 3);
    QCOMPARE(fields.getAdditionalField("colour"), QVariant("red"));
    QCOMPARE(fields.getAdditionalField("Colour"), QVariant(3));
    try {
        fields.addAdditionalField("colour", "blue");
        QFAIL("a field was added twice");
    } catch (const ElementAlreadyExistExceptionSelko &e) {
        QCOMPARE(e.getElementId(), QStringLiteral("colour"));
    }
    QCOMPARE(fields.getAdditionalField("colour"), QVariant("red"));

    // Adding refuses a name that exists, while setting needs one. This is the way to change a
    // value.
    fields.setAdditionalFieldValue("colour", "green");
    // Copied before the deletion, so the copy must still hold "green" after the original loses the
    // field.
    AdditionalFields copy(fields);
    fields.deleteAdditionalField("colour");
    QVERIFY(!fields.containAdditionalField("colour"));
    QCOMPARE(copy.getAdditionalField("colour"), QVariant("green"));
    fields.clearAdditionalFields();
    QVERIFY(fields.getAdditionalFields().isEmpty());
}

void TestBaseObjects::additionalFields_batchStopsAtFirstClash()
{
    QHash<QString, QVariant> batch { { "a", 1 }, { "b", 2 }, { "c", 3 } };
    // The batch is expected to be walked in this order. The middle name is taken beforehand, so
    // one field goes in before the clash and one is never reached.
    const QStringList order = batch.keys();
    AdditionalFields fields;
    fields.addAdditionalField(order.at(1), "existing");

    QVERIFY_EXCEPTION_THROWN(fields.addAdditionalFields(batch), ElementAlreadyExistExceptionSelko);
    // There is no rollback: the field added before the clash stays. A caller who catches the
    // exception is left with part of the batch.
    QVERIFY(fields.containAdditionalField(order.at(0)));
    QCOMPARE(fields.getAdditionalField(order.at(1)), QVariant("existing"));
    QVERIFY(!fields.containAdditionalField(order.at(2)));
}

void TestBaseObjects::additionalFields_absentNameThrowsWithoutChange()
{
    AdditionalFields fields;
    fields.addAdditionalField("kept", 1);
    try {
        fields.getAdditionalField("missing");
        QFAIL("an absent field was read");
    } catch (const NoElementExceptionSelko &e) {
        QCOMPARE(e.getDesiredId(), QStringLiteral("missing"));
        QCOMPARE(e.getClassName(), QStringLiteral("AdditionalFields"));
    }
    // Setting does not create a missing field. It throws, as do both ways of deleting, and the one
    // field present must survive all of them.
    QVERIFY_EXCEPTION_THROWN(fields.setAdditionalFieldValue("missing", 2), NoElementExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(fields.deleteAdditionalField("missing"), NoElementExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(fields.deleteFromHash("missing"), NoElementExceptionSelko);
    QVERIFY(!fields.containAdditionalField("missing"));
    QCOMPARE(fields.getAdditionalFields().size(), 1);
}

void TestBaseObjects::integrity_errorFlagFollowsErrorMessages()
{
    ModelIntegrity report;
    // Many warnings must not add up to an error. The flag depends on the type of the messages and
    // not on their number.
    for (int i = 0; i < 10; ++i)
        report.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_WARNING, 19));
    report.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_INFORMATION, 24));
    QVERIFY(!report.areAnyErrors());
    report.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_ERROR, 1));
    QVERIFY(report.areAnyErrors());
    // A later warning must not reset the flag once an error has set it.
    report.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_WARNING, 25));
    QVERIFY(report.areAnyErrors());
    // 10 warnings, 1 information, 1 error and 1 more warning make 13, so no message is dropped,
    // not even the equal ones.
    QCOMPARE(report.getIntegrityMsgs().size(), 13);
}

void TestBaseObjects::integrity_mergeKeepsOrderAndFlag()
{
    ModelIntegrity target;
    target.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_WARNING, 16));
    ModelIntegrity warnings;
    warnings.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_WARNING, 19));
    ModelIntegrity errors;
    errors.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_ERROR, 20));
    errors.addIntegrityMsg(msg(IntegrityMsg::MSG_TYPE_WARNING, 23));

    target.addAllFromModelInegrity(warnings);
    QVERIFY(!target.areAnyErrors());
    target.addAllFromModelInegrity(errors);
    QVERIFY(target.areAnyErrors());
    // Merging an empty report, which has no errors, must not clear the flag: the merge joins the
    // two flags and does not overwrite the target's.
    target.addAllFromModelInegrity(ModelIntegrity());
    QVERIFY(target.areAnyErrors());

    QList<int> codes;
    for (const IntegrityMsg &m : target.getIntegrityMsgs())
        codes << m.getMsgCode();
    // Merged messages go behind those already there and keep their own order: 16, then 19, then 20
    // and 23.
    QCOMPARE(codes, QList<int>({ 16, 19, 20, 23 }));
}

void TestBaseObjects::integrityMsg_reasonsInOrderAdded()
{
    IntegrityMsg message(IntegrityMsg::MSG_TYPE_ERROR,
        IntegrityMsg::MSG_CODE_RULE_SAME_INPUT_AND_OUTPUT_PARAMETERS_WITHOUT_UNIQ_PARAMETER, {});
    const QSharedPointer<const BaseSelkoObj> first(new Rule("r1"));
    const QSharedPointer<const BaseSelkoObj> second(new Parameter("p1"));
    message.addErrorReason(first);
    message.addErrorReason(second);
    // The same key given twice is accepted, and these textual reasons do not appear among the
    // object reasons compared below.
    message.addAdditionalErrorReason("key", "one");
    message.addAdditionalErrorReason("key", "two");
    QCOMPARE(message.getMsgReasons(), QList<QSharedPointer<const BaseSelkoObj>>({ first, second }));
    // Pins the number behind the named code, so renumbering the enum makes this fail.
    QCOMPARE(message.getMsgCode(), 29);
    QCOMPARE(message.getMsgType(), IntegrityMsg::MSG_TYPE_ERROR);
}

// Runs the tests without creating a QCoreApplication, so nothing here may rely on an event loop.
QTEST_APPLESS_MAIN(TestBaseObjects)
#include "tst_baseobjects.moc"
