/*
 * Checks the texts that ErrorDictionary gives for integer keys, first as written in the source and
 * then under the Russian and English catalogues. The tests read through text() and switch language
 * through install(), which reuses one translator; cleanup takes it out again, so the next test
 * starts from the source texts. The dictionary is a single instance shared by all tests, so its
 * build count carries over and is compared only with an earlier reading. The later tests check
 * that the kept table is rebuilt once per change of catalogue and never answers with stale texts.
 */
#include "Errors/ErrorDictionary.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The error text table answers in the language of the installed catalogue.
class tst_ErrorDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void texts_data();
    void texts();
    void groupBases();
    void sharedRussianTextsShareTheirEnglish_data();
    void sharedRussianTextsShareTheirEnglish();
    void everyRowIsTranslatedIntoEnglish();
    void builtOncePerInstalledCatalogue();
    void answersAsAFreshTranslation_data();
    void answersAsAFreshTranslation();

private:
    // A key without a row gives a null string, which everyRowIsTranslatedIntoEnglish uses to tell
    // real rows from gaps.
    static QString text(int n_key) { return ErrorDictionary::Instance()->getErrorById(n_key); }
    bool install(const QString &n_catalogue);
    static QHash<int, QString> allTexts();

    // A member rather than a local, because Qt keeps only a pointer to an installed translator and
    // the object must outlive its installation.
    QTranslator m_translator;
};

void tst_ErrorDictionary::initTestCase()
{
    // Registers the compiled-in catalogues by hand. Qt needs this when resources come from a
    // static library, where the linker may drop their automatic registration and the paths under
    // :/translation would not be found.
    Q_INIT_RESOURCE(lunor_translations);
}

// QtTest calls this after every test function and every data row, also when a check has failed and
// returned early, so no catalogue leaks into the next one. Removing a translator that is not
// installed does no harm.
void tst_ErrorDictionary::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
}

// Takes the translator out before loading, so it is never listed twice and a failed load leaves
// the source texts in force. The result is true only if the catalogue was both found and
// installed, so callers wrap it in QVERIFY.
bool tst_ErrorDictionary::install(const QString &n_catalogue)
{
    QCoreApplication::removeTranslator(&m_translator);
    return m_translator.load(n_catalogue, QStringLiteral(":/translation"))
        && QCoreApplication::installTranslator(&m_translator);
}

void tst_ErrorDictionary::texts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    QTest::newRow("missing code") << 0 << "Отсутствует код ошибки."
                                  << "Отсутствует код ошибки."
                                  << "Unknown error code.";
    // This and the next four rows are keys in gaps of the numbering. They must stay without text
    // under both catalogues as well.
    QTest::newRow("no row: 1") << 1 << QString() << QString() << QString();
    QTest::newRow("no row: base exception") << 500 << QString() << QString() << QString();
    QTest::newRow("no row: 540") << 540 << QString() << QString() << QString();
    QTest::newRow("no row: integrity 27") << 1027 << QString() << QString() << QString();
    QTest::newRow("no row: 10003") << 10003 << QString() << QString() << QString();
    QTest::newRow("unused 503") << 503 << "Не используется."
                                << "Не используется."
                                << "Not used.";
    QTest::newRow("unused 504") << 504 << "Не используется."
                                << "Не используется."
                                << "Not used.";
    // The only row here whose Russian text differs from the source. It shows that the Russian
    // catalogue is really consulted, since the other rows would pass without it.
    QTest::newRow("loop reworded in Russian") << 505 << "Превышение число итераций."
                                              << "Превышено число итераций."
                                              << "Exceeded number of iterations.";
    // The misspelling is part of the expected source and Russian texts, which are compared letter
    // by letter. Changing it in this row alone would make the row fail.
    QTest::newRow("misspelt element") << 535 << "Не могу создать элемент из QDomElemnt."
                                      << "Не могу создать элемент из QDomElemnt."
                                      << "Can't create element from QDomElement.";
    QTest::newRow("xml parse") << 537 << "Неизвестный тэг в xml."
                               << "Неизвестный тэг в xml."
                               << "Unknown tag in xml.";
    QTest::newRow("integrity misspelt equall")
        << 1004
        << "Количество входных параметров в правиле не совпадает с количеством параметров в "
           "отношении."
        << "Количество входных параметров в правиле не совпадает с количеством параметров в "
           "отношении."
        << "The number of rule input parameters is not equall to the number of relation input "
           "parameters.";
    QTest::newRow("integrity 29") << 1029
                                  << "Отсутствуют уникальные (не являющиеся входными) выходные "
                                     "параметры."
                                  << "Отсутствуют уникальные (не являющиеся входными) выходные "
                                     "параметры."
                                  << "No unique output parameters.";
    QTest::newRow("error title") << 10001 << "Ошибка"
                                 << "Ошибка"
                                 << "Error";
    // Only the English text ends with a blank, and it must survive translation. The overlap row
    // below does the same for a leading line break.
    QTest::newRow("forbidden symbol ends with a blank") << 10070 << "Нельзя использовать символ"
                                                        << "Нельзя использовать символ"
                                                        << "Forbidden symbol ";
    QTest::newRow("overlap begins with a line break")
        << 10151 << "Множества входных и выходных параметров не должны пересекаться!"
        << "Множества входных и выходных параметров не должны пересекаться!"
        << "\nThe sets of input and output parameters must not overlap!";
    // The constant is a number within its group, so the base of 10000 is added to get the key.
    QTest::newRow("no inputs constant")
        << 10000 + ErrorDictionary::ERROR_IDE_NO_INPUTS << "Отсутствуют входные параметры."
        << "Отсутствуют входные параметры."
        << "There are no input parameters.";
    QTest::newRow("no outputs constant")
        << 10000 + ErrorDictionary::ERROR_IDE_NO_OUTPUTS << "Отсутствуют выходные параметры."
        << "Отсутствуют выходные параметры."
        << "There are no output parameters.";
    QTest::newRow("test integrity") << 10260
                                    << "Нарушена целостность класса. Невозможно провести "
                                       "тестирование."
                                    << "Нарушена целостность класса. Невозможно провести "
                                       "тестирование."
                                    << "The integrity of the class is violated. Testing is "
                                       "impossible.";
}

// Asks for one key in four states: no catalogue, Russian, English, and none again. The last step
// shows that the dictionary goes back to the source text and does not hold on to the latest
// language.
void tst_ErrorDictionary::texts()
{
    QFETCH(int, key);
    QFETCH(QString, source);
    QFETCH(QString, russian);
    QFETCH(QString, english);

    QCOMPARE(text(key), source);
    QVERIFY(install(QStringLiteral("IDE_ru")));
    QCOMPARE(text(key), russian);
    QVERIFY(install(QStringLiteral("IDE_eng")));
    QCOMPARE(text(key), english);
    QCoreApplication::removeTranslator(&m_translator);
    QCOMPARE(text(key), source);
}

// A key is the base of its group plus the number within it, so integrity error 27 has the key
// 1027. Moving a base would shift every key of that group.
void tst_ErrorDictionary::groupBases()
{
    const ErrorDictionary *dictionary = ErrorDictionary::Instance();
    QCOMPARE(dictionary->getSelkoCoreBeginKey(), 0);
    QCOMPARE(dictionary->getSelkoIntegrityBeginKey(), 1000);
    QCOMPARE(dictionary->getSelkoIDEBeginKey(), 10000);
}

// Each row names two keys that carry the same Russian text, so a translation that differs between
// them would show up.
void tst_ErrorDictionary::sharedRussianTextsShareTheirEnglish_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("linked names") << 1015 << 1017;
    QTest::newRow("relation name") << 10190 << 1023;
    QTest::newRow("no inputs") << 10220 << 10270;
    QTest::newRow("no outputs") << 10230 << 10280;
}

void tst_ErrorDictionary::sharedRussianTextsShareTheirEnglish()
{
    QFETCH(int, first);
    QFETCH(int, second);

    QCOMPARE(text(first), text(second));
    QVERIFY(install(QStringLiteral("IDE_eng")));
    QCOMPARE(text(first), text(second));
    // Equality alone would also hold if both texts had stayed Russian. A first character below 128
    // rules out Cyrillic.
    QVERIFY(text(first).at(0).unicode() < 128);
}

void tst_ErrorDictionary::everyRowIsTranslatedIntoEnglish()
{
    // Gathered before the English catalogue goes in, because the same keys answer in English
    // afterwards.
    QHash<int, QString> russian;
    // The bound takes in all three groups, which begin at 0, 1000 and 10000. Keys from 11000 on
    // are not looked at.
    for (int key = 0; key < 11000; ++key) {
        if (!text(key).isNull())
            russian.insert(key, text(key));
    }
    // The rows of the three groups, the text of a trial run stopped by the time bound, the
    // test tab's refusal of a value that does not read as its parameter's type, and the
    // parameter tab's refusal of a value typed before a type was chosen.
    QCOMPARE(russian.size(), 106);

    QVERIFY(install(QStringLiteral("IDE_eng")));
    for (auto it = russian.cbegin(); it != russian.cend(); ++it) {
        const QString english = text(it.key());
        // A text equal to its Russian source means the catalogue has no entry for it. The key goes
        // into the message, because the loop would not otherwise tell which row failed.
        QVERIFY2(english != it.value(), qPrintable(QString::number(it.key())));
        // Checks each character, which also catches a single Cyrillic letter that looks like a
        // Latin one.
        for (const QChar c : english)
            QVERIFY2(c.unicode() < 128, qPrintable(QString::number(it.key())));
    }
}

// Also keeps the keys without a row, with null texts, so comparing two results shows rows that
// appear or vanish as well as changed ones.
QHash<int, QString> tst_ErrorDictionary::allTexts()
{
    QHash<int, QString> texts;
    for (int key = 0; key < 11000; ++key)
        texts.insert(key, text(key));
    return texts;
}

// Asking costs no translation while the installed catalogues stay as they are; each change
// costs one, however many texts are asked for after it.
void tst_ErrorDictionary::builtOncePerInstalledCatalogue()
{
    const ErrorDictionary *dictionary = ErrorDictionary::Instance();
    // Earlier tests have already caused builds, so only the difference from this reading counts.
    const int builds = dictionary->getBuildCount();
    allTexts();
    QCOMPARE(dictionary->getBuildCount(), builds);

    QVERIFY(install(QStringLiteral("IDE_eng")));
    allTexts();
    QCOMPARE(text(10001), QStringLiteral("Error"));
    // Over eleven thousand lookups have passed since the catalogue was installed, yet only one
    // build may have been added.
    QCOMPARE(dictionary->getBuildCount(), builds + 1);

    // Removing a catalogue is a change as well, so the next question brings the second build and
    // the source text.
    QCoreApplication::removeTranslator(&m_translator);
    QCOMPARE(text(10001), QStringLiteral("Ошибка"));
    QCOMPARE(dictionary->getBuildCount(), builds + 2);
}

void tst_ErrorDictionary::answersAsAFreshTranslation_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("reloadRussian");
    QTest::addColumn<QString>("loop");

    QTest::newRow("english") << "IDE_eng" << false << "Exceeded number of iterations.";
    QTest::newRow("russian") << "IDE_ru" << false << "Превышено число итераций.";
    // Loads Russian into the translator while it stays installed, so the language changes without
    // a further install or remove call.
    QTest::newRow("russian loaded into the installed english")
        << "IDE_eng" << true << "Превышено число итераций.";
}

// The kept table answers as translating every row at this moment would.
void tst_ErrorDictionary::answersAsAFreshTranslation()
{
    QFETCH(QString, catalogue);
    QFETCH(bool, reloadRussian);
    QFETCH(QString, loop);

    QVERIFY(install(catalogue));
    // Fills the table under the first catalogue. If the reload below went unnoticed, the texts
    // gathered next would still be English.
    allTexts();
    if (reloadRussian)
        QVERIFY(m_translator.load(QStringLiteral("IDE_ru"), QStringLiteral(":/translation")));
    const QHash<int, QString> kept = allTexts();
    // Row 505 reads differently in the source, Russian and English, so this one text tells which
    // language the table really holds.
    QCOMPARE(kept.value(505), loop);
    // Forces a fresh build and then compares every key with the answers kept before it, so any
    // stale row shows.
    ErrorDictionary::Instance()->gatherHash();
    QCOMPARE(kept, allTexts());
}

QTEST_GUILESS_MAIN(tst_ErrorDictionary)
#include "tst_errordictionary.moc"
