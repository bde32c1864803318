/*
 * Checks the thesaurus resource byte by byte and the tables that mathTezaurus builds from it. A
 * line of the resource holds a short form, a long form, a Russian and an English title, each
 * closed by a tilde. readTezaurus() turns the lines into lists under the keys "math" (short forms)
 * and "prog" (long forms), and getTezaurusByLang() returns them with the titles of one language.
 * The remaining tests cover a repeated read, a file that does not exist and lines with fields
 * missing.
 */
#include "mathTezaurus.h"

#include <QTemporaryDir>
#include <QtTest>

// The compiled-in thesaurus and its reader.
class tst_MathTezaurus : public QObject
{
    Q_OBJECT

private slots:
    void resourceBytes();
    void tablesPerLanguage_data();
    void tablesPerLanguage();
    void readingTwiceDoesNotDouble();
    void missingFileKeepsTables();
    void lineWithoutAllFieldsIsSkipped();

private:
    // The four fields in the order they have on a line of the resource; resourceBytes() joins them
    // in this order.
    struct Row
    {
        const char *shortForm;
        const char *longForm;
        const char *titleRu;
        const char *titleEn;
    };
    static QList<Row> expectedRows();
};

// Order and spelling both count: resourceBytes() compares the joined rows with the file byte for
// byte, and the indexes in tablesPerLanguage_data() are positions in this list, counted from 0.
// Adding a row also changes the byte and line counts in the tests.
QList<tst_MathTezaurus::Row> tst_MathTezaurus::expectedRows()
{
    return {
        { "c=a+b", "c=a+b", "Сложение", "Addition" },
        { "c=a-b", "c=a-b", "Вычитание", "Subtraction" },
        { "y=x*x1", "y=x*x1", "Умножение", "Multiplication" },
        { "Math.pow(x,n)", "var x,n;y=Math.pow(x,n)", "Возведение в степень", "Powering" },
        { "Math.sqrt(x)", "var x;y=Math.sqrt(x)", "Извлечение корня", "Square root" },
        { "y=x/x1", "y=x/x1", "Деление", "Division" },
        { "x/y", "var x,y;z=x/y", "Дробное отношение", "Fraction" },
        { "2.5", "2.5", "Десятичные дроби", "Decimal" },
        { "Math.pow(a, 1/n)/b", "var a,n,b;y=Math.pow(a, 1/n)/b", "Иррациональные дроби",
            "Irrational fraction" },
        { "Math.round(3.3)", "y=Math.round(3.3)", "Округление", "Rounding" },
        { "Math.abs(-5)", "y = Math.abs(-5)", "Модуль значения", "Absolute value" },
        { "Math.sin(x*Math.PI/180)", "var x;y=Math.sin(x*Math.PI/180)", "Синус(градусы)",
            "Sinus(degree)" },
        { "Math.cos(x*Math.PI/180)", "var x;y=Math.cos(x*Math.PI/180)", "Косинус(градусы)",
            "Cosinus(degree)" },
        { "Math.tan(x*Math.PI/180)", "var x;y=Math.tan(x*Math.PI/180)", "Тангенс(градусы)",
            "Tangens(degree)" },
        { "Math.asin(x)*180/Math.PI", "var x;y=Math.asin(x)*180/Math.PI", "Арксинус(градусы)",
            "Arcsinus(degree)" },
        { "Math.acos(x)*180/Math.PI", "var x;y=Math.acos(x)*180/Math.PI", "Арккосинус(градусы)",
            "Arccosinus(degree)" },
        { "Math.atan(x)*180/Math.PI", "var x;y=Math.atan(x)*180/Math.PI", "Арктангенс(градусы)",
            "Arctangens(degree)" },
        { "Math.PI", "Math.PI", "Число Пи", "Pi" },
        { "Math.exp(n)", "var n;y=Math.exp(n)", "Экспонента в степени n",
            "Euler's number with exponent" },
        { "Math.log(x)/Math.log(n)", "var n,x;y=Math.log(x)/Math.log(n)",
            "Логарифм по основанию n от x", "Logarithm of x to the base of n" },
        { "Math.log(x)/Math.log(10)", "var x;y=Math.log(x)/Math.log(10)",
            "Десятичный логарифм от x", "Decimal logarithm of x" },
        { "Math.log(x)", "var x;y=Math.log(x)", "Натуральный логарифм от x",
            "Natural logarithm of x" },
        { "-", "var x; if(x==4){y=1}else if(x==2){y=2}else{y=3}", "Условная конструкция",
            "If-then-else clause" },
        { "-", "for (i = 0; i < 5; i++){}", "Цикл for", "For loop" },
        { "&&", "&&", "Логическое И", "Conjuction" },
        { "||", "||", "Логическое ИЛИ", "Disjunction" },
        { "!", "!", "Логическое ОТРИЦАНИЕ", "Negation" },
        { "==", "==", "Логическое СРАВНЕНИЕ", "Logical comparison" },
    };
}

void tst_MathTezaurus::resourceBytes()
{
    // The object itself is not used; it is created so that its constructor has run before the
    // resource is opened.
    mathTezaurus registersTheResource;
    Q_UNUSED(registersTheResource);
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QByteArray expected;
    for (const Row &row : expectedRows()) {
        // The first field is wrapped in QByteArray because adding a char to a const char pointer
        // would move the pointer instead of joining text. The first row becomes
        // "c=a+b~c=a+b~Сложение~Addition~" plus the line end.
        expected += QByteArray(row.shortForm) + '~' + row.longForm + '~' + row.titleRu + '~'
            + row.titleEn + "~\r\n";
    }
    // Counted in bytes, not letters: a Cyrillic letter takes two in UTF-8.
    QCOMPARE(bytes.size(), 2254);
    QCOMPARE(bytes, expected);
    // A byte order mark would end up as part of the first short form.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Equal counts of CRLF and of plain line feeds show that no line ends in a line feed alone.
    QCOMPARE(bytes.count("\r\n"), 28);
    QCOMPARE(bytes.count('\n'), 28);
}

// Language 0 selects the Russian titles and 1 the English ones. An entry is the form, a tilde and
// the title, so index 8 of "prog" in Russian is the long form of the ninth row with its Russian
// title.
void tst_MathTezaurus::tablesPerLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");

    QTest::newRow("russian math, first") << 0 << "math" << 0 << "c=a+b~Сложение";
    QTest::newRow("english prog, first") << 1 << "prog" << 0 << "c=a+b~Addition";
    QTest::newRow("russian math, clause template inserts a dash")
        << 0 << "math" << 22 << "-~Условная конструкция";
    QTest::newRow("english math, loop template inserts a dash")
        << 1 << "math" << 23 << "-~For loop";
    QTest::newRow("english math, conjunction keeps its spelling")
        << 1 << "math" << 24 << "&&~Conjuction";
    QTest::newRow("english prog, apostrophe")
        << 1 << "prog" << 18 << "var n;y=Math.exp(n)~Euler's number with exponent";
    QTest::newRow("russian prog, fractional power")
        << 0 << "prog" << 8 << "var a,n,b;y=Math.pow(a, 1/n)/b~Иррациональные дроби";
    QTest::newRow("english math, arcsine in degrees")
        << 1 << "math" << 14 << "Math.asin(x)*180/Math.PI~Arcsinus(degree)";
    QTest::newRow("russian math, last") << 0 << "math" << 27 << "==~Логическое СРАВНЕНИЕ";
}

void tst_MathTezaurus::tablesPerLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, entry);

    mathTezaurus tezaurus;
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    // The file is handed over unopened; readTezaurus() opens it.
    tezaurus.readTezaurus(file);
    // The column holds an int, so the enum need not be declared as a meta-type; the cast turns it
    // back.
    const QHash<QString, QList<QString>> table
        = tezaurus.getTezaurusByLang(static_cast<mathTezaurus::lang>(language));
    QCOMPARE(table.size(), 2);
    // These size checks also guard the lookup below: QCOMPARE leaves the function on a mismatch,
    // so at(index) is not reached with a list that is too short.
    QCOMPARE(table.value(QStringLiteral("math")).size(), 28);
    QCOMPARE(table.value(QStringLiteral("prog")).size(), 28);
    QCOMPARE(table.value(key).at(index), entry);
}

void tst_MathTezaurus::readingTwiceDoesNotDouble()
{
    mathTezaurus tezaurus;
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    tezaurus.readTezaurus(file);
    const auto firstRu = tezaurus.getTezaurusByLang(mathTezaurus::LANG_RU);
    // Closing makes the second read start at the beginning, whatever state the first one left the
    // file in.
    file.close();
    tezaurus.readTezaurus(file);
    // The whole table is compared, so a changed order or text would show as well as doubled
    // entries.
    QCOMPARE(tezaurus.getTezaurusByLang(mathTezaurus::LANG_RU), firstRu);
    QCOMPARE(tezaurus.getTezaurusByLang(mathTezaurus::LANG_EN).value("math").size(), 28);
}

void tst_MathTezaurus::missingFileKeepsTables()
{
    mathTezaurus tezaurus;
    QFile resource(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    tezaurus.readTezaurus(resource);
    QFile missing(QStringLiteral(":/tezaurus/no-such-file"));
    // The path does not exist, so nothing can be read; the 28 entries from the first read have to
    // survive.
    tezaurus.readTezaurus(missing);
    QCOMPARE(tezaurus.getTezaurusByLang(mathTezaurus::LANG_EN).value("prog").size(), 28);

    mathTezaurus empty;
    empty.readTezaurus(missing);
    // Without a successful read the table lacks even the two keys, rather than holding them with
    // empty lists.
    QVERIFY(empty.getTezaurusByLang(mathTezaurus::LANG_RU).isEmpty());
}

void tst_MathTezaurus::lineWithoutAllFieldsIsSkipped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("tezaurus")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Four lines: two complete ones around a line with two fields and a blank one. The complete
    // ones must come out next to each other, with no empty entry between them.
    file.write("a~b~ру~en~\r\nbroken~line\r\n\r\nx~y~з~t~\r\n");
    // Closing flushes the text to disk, so the reader finds all of it and can open the file for
    // reading.
    file.close();

    mathTezaurus tezaurus;
    tezaurus.readTezaurus(file);
    // "math" in Russian joins fields one and three, giving "a~ру"; "prog" in English joins two and
    // four, giving "b~en". Together the two checks touch all four fields.
    QCOMPARE(tezaurus.getTezaurusByLang(mathTezaurus::LANG_RU).value("math"),
        QList<QString>({ "a~ру", "x~з" }));
    QCOMPARE(tezaurus.getTezaurusByLang(mathTezaurus::LANG_EN).value("prog"),
        QList<QString>({ "b~en", "y~t" }));
}

// No widgets are involved, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(tst_MathTezaurus)
#include "tst_mathtezaurus.moc"
