/*
 * Checks the two directions between text and value separately and then as a round trip through a
 * parameter. fromText() reports success by its return value and delivers the value through its
 * last argument; toText() takes the whole parameter. The declared type guides the reading, but the
 * value read may be of another type, as when an int input holds a fraction.
 */
#include "ParameterModel.h"
#include "WidgetAreas/TestValueText.h"

#include <QtTest>

#include <limits>

// How the test tab reads known values from its inputs and writes results back as text: a
// result must read back as the same value in the next run.
class tst_ValueText : public QObject
{
    Q_OBJECT

private slots:
    void readsTextByType_data();
    void readsTextByType();
    void refusesTextThatIsNoValueOfTheType_data();
    void refusesTextThatIsNoValueOfTheType();
    void writesValuesByTheirOwnText_data();
    void writesValuesByTheirOwnText();
    void everyWrittenValueReadsBack_data();
    void everyWrittenValueReadsBack();
};

void tst_ValueText::readsTextByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("double") << int(QVariant::Double) << "1.5" << QVariant(1.5);
    QTest::newRow("double with comma") << int(QVariant::Double) << "1,5" << QVariant(1.5);
    QTest::newRow("double zero") << int(QVariant::Double) << "0" << QVariant(0.0);
    // Blanks and commas belong to a string and stay, whereas the bool rows below ignore outer
    // blanks and letter case.
    QTest::newRow("string keeps blanks") << int(QVariant::String) << " a,b " << QVariant(" a,b ");
    QTest::newRow("int") << int(QVariant::Int) << "42" << QVariant(42);
    // The comma is read as a point, and as -3.0 is whole and within int range it comes back as an
    // int.
    QTest::newRow("int with comma zero") << int(QVariant::Int) << "-3,0" << QVariant(-3);
    // A fraction is neither rounded nor refused: it comes back as a double. The same goes for 1e12
    // in the next row, which is above the largest 32-bit int, 2147483647.
    QTest::newRow("int fraction") << int(QVariant::Int) << "1,5" << QVariant(1.5);
    QTest::newRow("int beyond the integers") << int(QVariant::Int) << "1e12" << QVariant(1e12);
    QTest::newRow("bool true") << int(QVariant::Bool) << "True" << QVariant(true);
    QTest::newRow("bool false") << int(QVariant::Bool) << " false " << QVariant(false);
    // Semicolons part the items, which leaves the comma free as a decimal sign: "1; 2,5" gives 1.0
    // and 2.5. Numbers in a list are doubles even when whole, and an item that is no number stays
    // text.
    QTest::newRow("list") << int(QVariant::List) << "1; 2,5" << QVariant(QVariantList { 1.0, 2.5 });
    QTest::newRow("list with a word")
        << int(QVariant::List) << "1; x" << QVariant(QVariantList { 1.0, "x" });
    QTest::newRow("string list") << int(QVariant::StringList) << "a; b c"
                                 << QVariant(QStringList { "a", "b c" });
}

void tst_ValueText::readsTextByType()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QVariant read;
    QVERIFY(TestValueText::fromText(text, QVariant::Type(type), read));
    QCOMPARE(read, value);
    // QVariant's comparison converts between number types, so an int 3 equals a double 3.0; the
    // type has to be checked on its own.
    QCOMPARE(read.type(), value.type());
}

void tst_ValueText::refusesTextThatIsNoValueOfTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("double abc") << int(QVariant::Double) << "abc";
    QTest::newRow("double two commas") << int(QVariant::Double) << "1,2,3";
    QTest::newRow("int abc") << int(QVariant::Int) << "abc";
    QTest::newRow("int two commas") << int(QVariant::Int) << "1,2,3";
    // A bool is read from its words only, so a number is refused.
    QTest::newRow("bool number") << int(QVariant::Bool) << "1";
}

void tst_ValueText::refusesTextThatIsNoValueOfTheType()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // A marker value shows that a refusal leaves the caller's variable as it was.
    QVariant read(QStringLiteral("untouched"));
    QVERIFY(!TestValueText::fromText(text, QVariant::Type(type), read));
    QCOMPARE(read, QVariant(QStringLiteral("untouched")));
}

void tst_ValueText::writesValuesByTheirOwnText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("double") << int(QVariant::Double) << QVariant(0.1) << "0.1";
    QTest::newRow("double large") << int(QVariant::Double) << QVariant(1e20) << "1e+20";
    // The text follows the value held, not the declared type: 3 in a double parameter gives "3",
    // and 2.5 in an int parameter gives "2.5".
    QTest::newRow("double holding an int") << int(QVariant::Double) << QVariant(3) << "3";
    QTest::newRow("string") << int(QVariant::String) << QVariant("a b") << "a b";
    QTest::newRow("no value") << int(QVariant::Double) << QVariant() << "";
    QTest::newRow("int") << int(QVariant::Int) << QVariant(7) << "7";
    QTest::newRow("int holding a double") << int(QVariant::Int) << QVariant(2.5) << "2.5";
    QTest::newRow("bool") << int(QVariant::Bool) << QVariant(true) << "true";
    QTest::newRow("list") << int(QVariant::List) << QVariant(QVariantList { 1.0, 2.5 }) << "1; 2.5";
    QTest::newRow("string list") << int(QVariant::StringList) << QVariant(QStringList { "a", "b" })
                                 << "a; b";
    QTest::newRow("int without value") << int(QVariant::Int) << QVariant() << "";
}

void tst_ValueText::writesValuesByTheirOwnText()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    // The parameter gets a null class pointer, as its own type and value are enough for writing
    // the text.
    ParameterModel parameter(
        QStringLiteral("P"), QVariant::Type(type), QVariant(), QSharedPointer<SelkoClass>());
    // Rows with no value leave the parameter as constructed, so they cover one that was never set.
    if (value.isValid())
        parameter.setValue(value);
    QCOMPARE(TestValueText::toText(parameter), text);
}

// Whatever a run leaves in a parameter is written into its input so that the next run takes
// it back as the same value.
void tst_ValueText::everyWrittenValueReadsBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("double") << int(QVariant::Double) << QVariant(0.1);
    // Infinity has no digits, so writing and reading must agree on a word for it.
    QTest::newRow("double below every number")
        << int(QVariant::Double) << QVariant(-std::numeric_limits<double>::infinity());
    QTest::newRow("int") << int(QVariant::Int) << QVariant(-7);
    QTest::newRow("int holding a fraction") << int(QVariant::Int) << QVariant(2.5);
    // 1e20 does not fit an int, so the round trip works only if reading falls back to a double.
    QTest::newRow("int holding a large number") << int(QVariant::Int) << QVariant(1e20);
    QTest::newRow("bool") << int(QVariant::Bool) << QVariant(false);
    QTest::newRow("list of numbers and words")
        << int(QVariant::List) << QVariant(QVariantList { 1.5, QStringLiteral("x") });
    QTest::newRow("string list") << int(QVariant::StringList) << QVariant(QStringList { "a", "b" });
}

void tst_ValueText::everyWrittenValueReadsBack()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    ParameterModel parameter(
        QStringLiteral("P"), QVariant::Type(type), QVariant(), QSharedPointer<SelkoClass>());
    parameter.setValue(value);
    QVariant read;
    // Reads with the declared type, not the type of the value held, so 2.5 in an int parameter has
    // to survive being read as an int input.
    QVERIFY(TestValueText::fromText(TestValueText::toText(parameter), QVariant::Type(type), read));
    QCOMPARE(read, value);
}

// No widget is used, so the test runs without a GUI application; a test that creates one would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_ValueText)
#include "tst_valuetext.moc"
