/*
 * Checks the helpers of internalLib: id generation, joining a list of texts, and a keyed
 * text-to-hex transform with its reverse. Qt Test runs each _data slot before the slot of the same
 * name and then calls that slot once per row, so column names and types must match the QFETCH
 * lines.
 */
#include "internalLib.h"

#include <QRegularExpression>
#include <QtTest>

class TestInternalLib : public QObject
{
    Q_OBJECT

private slots:
    void generateUID_givesThirtyTwoHexDigits();
    void listOfStringsToString_data();
    void listOfStringsToString();
    void stringEncrypt_data();
    void stringEncrypt();
    void stringDecrypt_restoresText_data();
    void stringDecrypt_restoresText();
    void stringDecrypt_withOtherKey_stopsAtZeroByte();
};

void TestInternalLib::generateUID_givesThirtyTwoHexDigits()
{
    const QString first = internalLib::generateUID();
    // The id is bare lower-case hex, so a form with braces or dashes would fail here.
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != internalLib::generateUID());
}

void TestInternalLib::listOfStringsToString_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("joined");
    QTest::newRow("empty list") << QStringList() << "";
    QTest::newRow("one text") << QStringList { "a" } << "a";
    // An empty text still gets its separators, so the joined text keeps one position per list
    // entry.
    QTest::newRow("empty text in the middle") << QStringList { "a", "", "b" } << "a,,b";
    QTest::newRow("no spaces added") << QStringList { "a b", "c" } << "a b,c";
}

void TestInternalLib::listOfStringsToString()
{
    QFETCH(QStringList, list);
    QFETCH(QString, joined);
    QCOMPARE(internalLib::listOfStringsToString(list), joined);
}

void TestInternalLib::stringEncrypt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty key gives the utf-8 bytes") << "A\u00e9"
                                                     << ""
                                                     << "41c3a9";
    QTest::newRow("empty text") << ""
                                << "key"
                                << "";
    // Each text byte is XORed with the key byte: 0x41 ^ 0x6b = 0x2a and 0x42 ^ 0x6b = 0x29.
    QTest::newRow("one key byte") << "AB"
                                  << "k"
                                  << "2a29";
    // The expected bytes fit 0x41 ^ 0x61 ^ 0x62 = 0x42 and 0x42 ^ 0x61 ^ 0x63 = 0x40: both key
    // bytes act on each text byte, and the second one grows by one at the second position.
    QTest::newRow("key bytes shifted by position") << "AB"
                                                   << "ab"
                                                   << "4240";
}

void TestInternalLib::stringEncrypt()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, hex);
    QCOMPARE(internalLib::stringEncrypt(text, key), hex);
}

void TestInternalLib::stringDecrypt_restoresText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("latin") << "Lunor 2.1.2.1"
                           << "key";
    QTest::newRow("cyrillic text and key")
        << "\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440"
        << "\u043a\u043b\u044e\u0447";
    // The key is far longer than the text, so key bytes beyond the text length must also cancel
    // out on the way back.
    QTest::newRow("long key") << "abc" << QString(300, QLatin1Char('z'));
}

void TestInternalLib::stringDecrypt_restoresText()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    const QString hex = internalLib::stringEncrypt(text, key);
    QCOMPARE(hex.size() % 2, 0);
    QVERIFY(QRegularExpression("^[0-9a-f]*$").match(hex).hasMatch());
    QCOMPARE(internalLib::stringDecrypt(hex, key), text);
}

void TestInternalLib::stringDecrypt_withOtherKey_stopsAtZeroByte()
{
    // "AB" under "k" is 2a 29; the key "*" (0x2a) turns the first byte into zero.
    QCOMPARE(internalLib::stringDecrypt("2a29", "*"), QString());
    // Here 0x2a ^ 0x62 = 0x48 and 0x29 ^ 0x62 = 0x4b, which read as "HK": a wrong key gives other
    // text, not an error.
    QCOMPARE(internalLib::stringDecrypt("2a29", "b"), QString::fromLatin1("HK"));
}

QTEST_APPLESS_MAIN(TestInternalLib)
#include "tst_internallib.moc"
