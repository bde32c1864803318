/*
 * Pins down the text codec for attribute types, attribute values and link lists: the text written
 * for a value, the value read back, and the exception thrown when either side refuses. Expected
 * results sit in the rows of the _data slots, and the slot with the matching name runs once per
 * row with just the call and the comparison. The codec is reached through static functions, so the
 * tests share no state and don't depend on their order. The round trip tests tie both directions
 * together, so a change to the written form has to be matched in the reader.
 */
#include "BadValueTypeExceptionSelko.h"
#include "ISerializebleObject.h"
#include "InconsistencyDataExceptionSelko.h"

#include <QtTest>

using Codec = ISerializebleObject;

// Qt Test calls the private slots in declaration order and pairs a test with its table by the
// _data suffix. Renaming one half of a pair leaves the test without its columns, and QFETCH then
// fails.
class TestElementsCodec : public QObject
{
    Q_OBJECT

private slots:
    void typeNames_data();
    void typeNames();
    void unknownTypeNames_data();
    void unknownTypeNames();
    void writeValue_data();
    void writeValue();
    void writeRefusesOtherTypes();
    void readValue_data();
    void readValue();
    void readRefusesOtherTypes();
    void roundTrip_data();
    void roundTrip();
    void linkLists();
    void malformedLinkLists_data();
    void malformedLinkLists();
    void linkTextsThatCannotBeWritten_data();
    void linkTextsThatCannotBeWritten();
    void typedVariableLists();
};

void TestElementsCodec::typeNames_data()
{
    QTest::addColumn<QString>("text");
    // Types travel through the tables as int, since a column type must be known to the Qt
    // meta-type system. The tests cast them back to QVariant::Type at the call.
    QTest::addColumn<int>("type");
    QTest::newRow("boolean") << "boolean" << int(QVariant::Bool);
    QTest::newRow("integer") << "integer" << int(QVariant::Int);
    QTest::newRow("double") << "double" << int(QVariant::Double);
    QTest::newRow("string") << "string" << int(QVariant::String);
    QTest::newRow("string_list") << "string_list" << int(QVariant::StringList);
    QTest::newRow("list alone") << "list" << int(QVariant::List);
    // The text before the first comma decides the type. What follows is not checked here, so
    // "list,nonsense" is still a List and "double,x" is still a Double.
    QTest::newRow("list with item type") << "list,double" << int(QVariant::List);
    QTest::newRow("list with nonsense item") << "list,nonsense" << int(QVariant::List);
    QTest::newRow("suffix ignored") << "double,x" << int(QVariant::Double);
}

void TestElementsCodec::typeNames()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(int(Codec::convertFromXmlTypeToQVariantType(text)), type);
    // Rows with a comma cannot be checked backwards, because the suffix is lost: "list,double"
    // becomes List, and List is written as plain "list".
    if (!text.contains(QLatin1Char(','))) {
        QCOMPARE(Codec::convertFromQVariantTypeToXmlType(QVariant::Type(type)), text);
    }
}

void TestElementsCodec::unknownTypeNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // With a leading comma the part that names the type is empty, so this fails like the empty
    // text. The next row shows that matching is case-sensitive.
    QTest::newRow("leading comma") << ",double";
    QTest::newRow("case differs") << "Double";
    QTest::newRow("unknown") << "date";
}

void TestElementsCodec::unknownTypeNames()
{
    QFETCH(QString, text);
    try {
        Codec::convertFromXmlTypeToQVariantType(text);
        // QFAIL records the failure and returns from the slot without throwing, so the catch below
        // cannot swallow it.
        QFAIL("type name accepted");
    } catch (const BadValueTypeExceptionSelko &e) {
        // No type was recognised, so the exception carries Invalid. The method name is compared as
        // full text with its parameter, so rewording it in the codec breaks this check.
        QCOMPARE(e.getValueType(), QVariant::Invalid);
        QCOMPARE(e.getClassName(), QStringLiteral("ISerializebleObject"));
        QCOMPARE(e.getMethodName(),
            QStringLiteral("convertFromXmlTypeToQVariantType(const QString &n_xmlType)"));
    }
    // Date is a real QVariant type, but the codec has no name for it, so the way from type to text
    // refuses it too.
    QVERIFY_EXCEPTION_THROWN(
        Codec::convertFromQVariantTypeToXmlType(QVariant::Date), BadValueTypeExceptionSelko);
}

void TestElementsCodec::writeValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("bool") << int(QVariant::Bool) << QVariant(true) << "true";
    QTest::newRow("int") << int(QVariant::Int) << QVariant(-42) << "-42";
    // Doubles get at least two decimals, and more when two would lose digits: 0.5 gives "0.50"
    // while 1.23456 stays "1.23456". Even 1e-7 is spelled out without an exponent.
    QTest::newRow("double rounds") << int(QVariant::Double) << QVariant(0.5) << "0.50";
    // The requested type sets the format, not the type held by the value: the int 10 written as
    // Double becomes "10.00".
    QTest::newRow("double whole") << int(QVariant::Double) << QVariant(10) << "10.00";
    QTest::newRow("double exact keeps digits")
        << int(QVariant::Double) << QVariant(1.23456) << "1.23456";
    QTest::newRow("double tiny") << int(QVariant::Double) << QVariant(1e-7) << "0.0000001";
    QTest::newRow("double under string keeps precision")
        << int(QVariant::String) << QVariant(3.14159) << "3.14159";
    // Items of a List follow their own types: the int 1 stays "1", the double 2.5 becomes "2.50"
    // and the plain string is written bare.
    QTest::newRow("list") << int(QVariant::List) << QVariant(QVariantList { 1, 2.5, QString("a") })
                          << "1,2.50,a";
    QTest::newRow("list quotes only items holding separators")
        << int(QVariant::List) << QVariant(QVariantList { QString("a,b"), QString("c") })
        << "\"a,b\",c";
    // A quote inside an item is left alone, but an item that starts with one is wrapped and its
    // quote doubled, so "y becomes """y". Otherwise a reader would take the leading quote for the
    // start of a quoted item.
    QTest::newRow("list keeps an inner quote as written")
        << int(QVariant::List) << QVariant(QVariantList { QString("q\"x"), QString("\"y") })
        << "q\"x,\"\"\"y\"";
    QTest::newRow("empty list") << int(QVariant::List) << QVariant(QVariantList()) << "";
    // Unlike List, a StringList puts even plain items in quotes. Quotes inside an item are
    // doubled, so say "hi" becomes "say ""hi""".
    QTest::newRow("string list") << int(QVariant::StringList) << QVariant(QStringList { "a", "b" })
                                 << "\"a\",\"b\"";
    QTest::newRow("string list with comma and quote")
        << int(QVariant::StringList) << QVariant(QStringList { "a,b", "say \"hi\"" })
        << "\"a,b\",\"say \"\"hi\"\"\"";
}

void TestElementsCodec::writeValue()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(Codec::convertFromQVariantValueToString(QVariant::Type(type), value), text);
}

void TestElementsCodec::writeRefusesOtherTypes()
{
    try {
        Codec::convertFromQVariantValueToString(QVariant::Date, QVariant(5));
        QFAIL("date type accepted");
    } catch (const BadValueTypeExceptionSelko &e) {
        // The exception reports the type of the value passed in, here the int 5, and not the
        // requested Date.
        QCOMPARE(e.getValueType(), QVariant::Int);
    }
}

void TestElementsCodec::readValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QVariant>("expected");
    // Text that cannot be read gives a null QVariant that still has the requested type, not an
    // exception. For such rows the test compares the type and the null state and skips the value.
    QTest::addColumn<bool>("isNull");
    // An item type of 0 is QVariant::Invalid, used in these rows because the item type matters
    // when a List is read.
    QTest::newRow("bool word") << int(QVariant::Bool) << "false" << 0 << QVariant(false) << false;
    QTest::newRow("bool one") << int(QVariant::Bool) << "1" << 0 << QVariant(true) << false;
    QTest::newRow("bool zero") << int(QVariant::Bool) << "0" << 0 << QVariant(false) << false;
    // The words for bool are case-sensitive, so "TRUE" is unreadable and gives a null bool rather
    // than true.
    QTest::newRow("bool upper case")
        << int(QVariant::Bool) << "TRUE" << 0 << QVariant(QVariant::Bool) << true;
    QTest::newRow("int") << int(QVariant::Int) << "17" << 0 << QVariant(17) << false;
    QTest::newRow("int empty") << int(QVariant::Int) << "" << 0 << QVariant(QVariant::Int) << true;
    QTest::newRow("double exponent")
        << int(QVariant::Double) << "1e3" << 0 << QVariant(1000.0) << false;
    QTest::newRow("double junk") << int(QVariant::Double) << "x" << 0 << QVariant(QVariant::Double)
                                 << true;
    QTest::newRow("string empty") << int(QVariant::String) << "" << 0 << QVariant(QVariant::String)
                                  << true;
    // The text does not say what its items are, so the caller passes the item type: "1,2.50" read
    // with Double gives 1.0 and 2.5.
    QTest::newRow("list of doubles") << int(QVariant::List) << "1,2.50" << int(QVariant::Double)
                                     << QVariant(QVariantList { 1.0, 2.5 }) << false;
    QTest::newRow("list quoted item")
        << int(QVariant::List) << "\"a,b\",c" << int(QVariant::String)
        << QVariant(QVariantList { QString("a,b"), QString("c") }) << false;
    QTest::newRow("string list old form") << int(QVariant::StringList) << "\"a\",\"b\"" << 0
                                          << QVariant(QStringList { "a", "b" }) << false;
    // Text that does not follow the quoted form is split at commas and loses its quotes: a,b"c
    // gives "a" and "bc", and in the next row "a"b" gives the single item "ab".
    QTest::newRow("string list unquoted old form") << int(QVariant::StringList) << "a,b\"c" << 0
                                                   << QVariant(QStringList { "a", "bc" }) << false;
    QTest::newRow("string list stray quote old form")
        << int(QVariant::StringList) << "\"a\"b\"" << 0 << QVariant(QStringList { "ab" }) << false;
    // Empty text gives a null StringList, which is not the same result as a list holding one empty
    // string.
    QTest::newRow("string list empty")
        << int(QVariant::StringList) << "" << 0 << QVariant(QVariant::StringList) << true;
}

void TestElementsCodec::readValue()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, itemType);
    QFETCH(QVariant, expected);
    QFETCH(bool, isNull);
    const QVariant value = Codec::readValue(QVariant::Type(type), text, QVariant::Type(itemType));
    // The type is compared on its own, since QVariant's operator== may convert between types and
    // would let an int pass for an equal double.
    QCOMPARE(int(value.type()), type);
    QCOMPARE(value.isNull(), isNull);
    if (!isNull) {
        QCOMPARE(value, expected);
    }
}

void TestElementsCodec::readRefusesOtherTypes()
{
    QVERIFY_EXCEPTION_THROWN(
        Codec::readValue(QVariant::Date, "x", QVariant::Invalid), BadValueTypeExceptionSelko);
    // A List cannot hold Lists: List as item type is refused, even though List is accepted as the
    // outer type.
    QVERIFY_EXCEPTION_THROWN(
        Codec::readValue(QVariant::List, "a", QVariant::List), BadValueTypeExceptionSelko);
}

void TestElementsCodec::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("double two decimals") << int(QVariant::Double) << QVariant(0.5);
    QTest::newRow("double many digits") << int(QVariant::Double) << QVariant(1.23456);
    // One third has no finite decimal form, so a text cut to two decimals, "0.33", would not pass
    // here.
    QTest::newRow("double third") << int(QVariant::Double) << QVariant(1.0 / 3.0);
    QTest::newRow("double large") << int(QVariant::Double) << QVariant(12345678.901234);
    QTest::newRow("double negative") << int(QVariant::Double) << QVariant(-0.001);
    QTest::newRow("string list plain")
        << int(QVariant::StringList) << QVariant(QStringList { "x", "", "y z" });
    // These items contain the separators themselves, so splitting at commas is not enough. The
    // item end" is written as "end""", where the first two closing quotes stand for one quote and
    // the third ends the item.
    QTest::newRow("string list separators") << int(
        QVariant::StringList) << QVariant(QStringList { "a,b", "\"", "q\"\"", ",", "end\"" });
    QTest::newRow("list strings with separators")
        << int(QVariant::List)
        << QVariant(QVariantList { QString("1,5"), QString("\"x\""), QString("y") });
}

void TestElementsCodec::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    // The item type is not part of the text and has to be supplied again. String fits because the
    // List row holds strings.
    const QVariant::Type itemType = type == QVariant::List ? QVariant::String : QVariant::Invalid;
    const QString text = Codec::convertFromQVariantValueToString(QVariant::Type(type), value);
    QCOMPARE(Codec::readValue(QVariant::Type(type), text, itemType), value);
}

void TestElementsCodec::linkLists()
{
    // Writing and reading do not mirror each other here: an empty hash gives empty text, but the
    // reader refuses empty text, as the first row of malformedLinkLists_data() shows.
    QCOMPARE(Codec::convertLinkedObjectsToString({}), QString());
    const QHash<QString, QString> links { { "x", "P1" }, { "y", "P2" } };
    const QString text = Codec::convertLinkedObjectsToString(links);
    // QHash has no fixed order, so the text may be "x:P1;y:P2" or the reverse. The test therefore
    // checks the missing trailing separator and the round trip rather than the exact text.
    QVERIFY(!text.endsWith(QLatin1Char(';')));
    QCOMPARE(Codec::convertStringToLinkedObjects(text), links);

    // When a name is repeated the last entry wins: in "a:1;b:2;a:3" the 3 replaces the 1.
    const QHash<QString, QString> later { { "a", "3" }, { "b", "2" } };
    QCOMPARE(Codec::convertStringToLinkedObjects("a:1;b:2;a:3"), later);
    // An entry needs its colon but not an id: "a:" splits into two parts and is accepted, while
    // "a" alone is refused.
    const QHash<QString, QString> emptyId { { "a", "" } };
    QCOMPARE(Codec::convertStringToLinkedObjects("a:"), emptyId);
}

void TestElementsCodec::malformedLinkLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // The closing semicolon leaves an empty last entry, which has no name and id pair.
    QTest::newRow("trailing separator") << "a:1;";
    QTest::newRow("three parts") << "a:1:2";
    QTest::newRow("one part") << "a";
}

void TestElementsCodec::malformedLinkLists()
{
    QFETCH(QString, text);
    try {
        Codec::convertStringToLinkedObjects(text);
        QFAIL("malformed link list accepted");
    } catch (const InconsistencyDataExceptionSelko &e) {
        QCOMPARE(e.getMethodName(),
            QStringLiteral("convertStringToLinkedObjects(const QString &n_linkedObjectsStr)"));
    }
    try {
        // Reuses the rows for the type list. Turning "1" into a valid type name makes "a:1;" into
        // "a:integer;", so the shape of the list is what gets refused and not an unknown type.
        Codec::convertStringToLinkedObjectsTypes(
            QString(text).replace(QLatin1Char('1'), QLatin1String("integer")));
        QFAIL("malformed variable list accepted");
    } catch (const InconsistencyDataExceptionSelko &e) {
        QCOMPARE(e.getMethodName(),
            QStringLiteral("covertStringToLinkedObjects(const QString &n_linkedObjectsStr)"));
    }
}

// The link list has no escaping for its separators, so such texts are refused when written. Name
// "a:b" with id "P1" would give "a:b:P1", which has three parts and could not be read back.
void TestElementsCodec::linkTextsThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("colon in name") << "a:b"
                                   << "P1";
    QTest::newRow("semicolon in name") << "a;b"
                                       << "P1";
    QTest::newRow("colon in id") << "a"
                                 << "P:1";
    QTest::newRow("semicolon in id") << "a"
                                     << "P;1";
}

void TestElementsCodec::linkTextsThatCannotBeWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    try {
        // One bad entry makes the whole call throw, even beside a valid one.
        Codec::convertLinkedObjectsToString({ { "ok", "P0" }, { name, id } });
        QFAIL("link text that cannot be read back was written");
    } catch (const InconsistencyDataExceptionSelko &e) {
        QCOMPARE(e.getClassName(), QStringLiteral("ISerializebleObject"));
        QCOMPARE(e.getMethodName(),
            QStringLiteral("convertLinkedObjectsToString(const QHash<QString, QString> "
                           "&n_linkedObjects)"));
    }
    // Type lists hold no ids, so just the rows whose name is at fault apply. Those are the rows
    // with the plain id "P1".
    if (id == QLatin1String("P1")) {
        QVERIFY_EXCEPTION_THROWN(
            Codec::convertLinkedObjectsTypesToString({ { name, QVariant::Int } }),
            InconsistencyDataExceptionSelko);
    }
}

void TestElementsCodec::typedVariableLists()
{
    const QHash<QString, QVariant::Type> types { { "a", QVariant::Double },
        { "b", QVariant::StringList } };
    QCOMPARE(
        Codec::convertStringToLinkedObjectsTypes(Codec::convertLinkedObjectsTypesToString(types)),
        types);
    QCOMPARE(Codec::convertLinkedObjectsTypesToString({}), QString());
    QVERIFY_EXCEPTION_THROWN(Codec::convertLinkedObjectsTypesToString({ { "d", QVariant::Date } }),
        BadValueTypeExceptionSelko);
    // The shape is right and the type name is unknown, so this is a bad type rather than
    // inconsistent data.
    QVERIFY_EXCEPTION_THROWN(
        Codec::convertStringToLinkedObjectsTypes("a:date"), BadValueTypeExceptionSelko);
    // Empty parts are kept, so positions in the list don't shift. The parentheses stop the macro
    // from splitting the braced list at its commas.
    QCOMPARE(Codec::readAttributeIds("a,,b"), (QStringList { "a", "", "b" }));
}

// No application object is created, as the codec calls need none. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestElementsCodec)
#include "tst_elements_codec.moc"
