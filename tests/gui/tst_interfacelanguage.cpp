/*
 * Checks the interface text table that InterfaceLanguage keeps: its fixed rows, and how it follows
 * the translation catalogues installed in the application. The tests read texts by integer key
 * through text() and change the language through install(), which puts one catalogue into
 * m_translator. With no catalogue installed the table gives the Russian source texts, and that is
 * the state a test starts from. Installed translators belong to the whole application, so
 * cleanup() takes both out again after each test and each data row. allTexts() takes a snapshot of
 * the table where single keys are not enough.
 */
#include "Entities/Language/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The interface text table answers in the language of the installed catalogue.
class tst_InterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void texts_data();
    void texts();
    void groupBases_data();
    void groupBases();
    void everyRowIsTranslatedIntoEnglish();
    void russianCatalogueRewordsOnlyTheTestResultClear();
    void switchingBackAndForth();
    void builtOncePerInstalledCatalogue();
    void answersAsAFreshTranslation_data();
    void answersAsAFreshTranslation();

private:
    // A key without a row gives a null string; allTexts() relies on that to tell missing rows from
    // present ones.
    static QString text(int n_key) { return InterfaceLanguage::Instance()->getTextById(n_key); }
    // Returns the outcome instead of asserting, because QVERIFY only leaves the function it stands
    // in; callers wrap the call in QVERIFY so that a failed load stops the test itself.
    bool install(const QString &n_catalogue);
    QHash<int, QString> allTexts() const;

    QTranslator m_translator;
    // Needed only where two catalogues are installed at once; a single translator object holds one
    // catalogue at a time.
    QTranslator m_second;
};

void tst_InterfaceLanguage::initTestCase()
{
    // Registers the compiled-in catalogues under :/translation by hand, which Qt requires when
    // resources are linked in from a static library. Without the registration the loads in
    // install() would find no file.
    Q_INIT_RESOURCE(lunor_translations);
}

void tst_InterfaceLanguage::cleanup()
{
    // Qt Test calls this after a failed test too. Removing a translator that is not installed has
    // no effect, so both can be taken out whichever of them the test used.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_second);
}

bool tst_InterfaceLanguage::install(const QString &n_catalogue)
{
    // Taking the translator out first makes this a plain remove, load and install. Loading into a
    // translator that is still installed is a different case, which answersAsAFreshTranslation()
    // covers on its own.
    QCoreApplication::removeTranslator(&m_translator);
    return m_translator.load(n_catalogue, QStringLiteral(":/translation"))
        && QCoreApplication::installTranslator(&m_translator);
}

QHash<int, QString> tst_InterfaceLanguage::allTexts() const
{
    QHash<int, QString> texts;
    // The group bases run from 0 to 14000 in steps of 1000, so the bound of 15000 takes in the
    // whole last group. A new group at 15000 would need a higher bound here and in
    // builtOncePerInstalledCatalogue().
    for (int key = 0; key < 15000; ++key) {
        const QString value = text(key);
        // Tests for null and not for empty, so a row that exists with an empty text stays in the
        // result and fails the emptiness check in everyRowIsTranslatedIntoEnglish().
        if (!value.isNull())
            texts.insert(key, value);
    }
    return texts;
}

void tst_InterfaceLanguage::texts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    // Keys are written out as group base plus offset: 1001 is entry 1 of the main window group at
    // 1000, and 12020 is entry 20 of the group at 12000.
    QTest::newRow("file menu") << 1001 << "Файл"
                               << "File";
    QTest::newRow("common name") << 1 << "Наименование"
                                 << "Name";
    QTest::newRow("quoted project window") << 1017 << "Окно \"Проект\""
                                           << "\"Project\" window";
    QTest::newRow("quoted relation tab") << 1040 << "Вкладка \"Отношения\""
                                         << "\"Relation\" tab";
    QTest::newRow("save question tail")
        << 1024 << "физически не сохранена. Хотите сохранить модель?"
        << "has never been saved. Do you want to save this model?";
    QTest::newRow("xml filter unchanged") << 8030 << "XML file (*.xml)"
                                          << "XML file (*.xml)";
    QTest::newRow("uid heading unchanged") << 7030 << "UID"
                                           << "UID";
    // The same Russian word stands under separate keys in several groups, so each key gets its own
    // row; a wrong translation in one group would not show through another.
    QTest::newRow("constraint, parameter editor") << 2005 << "Ограничение"
                                                  << "Constraints";
    QTest::newRow("constraint, relation editor") << 3005 << "Ограничение"
                                                 << "Constraints";
    QTest::newRow("constraint, relation tree") << 6008 << "Ограничение"
                                               << "Constraints";
    QTest::newRow("clear, common") << 4 << "Очистить"
                                   << "Clear";
    QTest::newRow("clear, rule editor") << 4011 << "Очистить"
                                        << "Clear";
    QTest::newRow("clear, error wording") << 5020 << "Очистить"
                                          << "Clear";
    QTest::newRow("clear, error area") << 12020 << "Очистить"
                                       << "Clear";
    QTest::newRow("misspelt output, common") << 50 << "Выходные параметры"
                                             << "Output parmeters";
    QTest::newRow("misspelt output, rule editor") << 4003 << "Выходные параметры"
                                                  << "Output parmeters";
    QTest::newRow("misspelt output, if-then-else") << 11070 << "Выходные параметры"
                                                   << "Output parmeters";
    // Gives the source wording, with no catalogue installed. The Russian catalogue has a different
    // text for this key, see russianCatalogueRewordsOnlyTheTestResultClear().
    QTest::newRow("clear test results") << 1084 << "Очистить результат теста"
                                        << "Clear results";
    QTest::newRow("step sign") << 10070 << "Шаг №"
                               << "Step #";
    QTest::newRow("damaged model")
        << 60 << "Не удалось открыть модель. Файл поврежден или имеет некорректный формат"
        << "Unable to open the model. The file is damaged or has incorrect format";
    QTest::newRow("model information title") << 14001 << "Редактирование информации о модели"
                                             << "Edit model information";
    QTest::newRow("product title") << 1000 + InterfaceLanguage::PRODUCT_TITLE_OFFSET << "Lunor"
                                   << "Lunor";
    // Keys outside the table have to stay without text in both languages. 1025 directly follows
    // the existing row 1024, so it catches a lookup that slips to a neighbour.
    QTest::newRow("no row: zero") << 0 << QString() << QString();
    QTest::newRow("no row: between main rows") << 1025 << QString() << QString();
    QTest::newRow("no row: between error area rows") << 12030 << QString() << QString();
    QTest::newRow("no row: negative") << -1 << QString() << QString();
}

void tst_InterfaceLanguage::texts()
{
    QFETCH(int, key);
    QFETCH(QString, russian);
    QFETCH(QString, english);

    // Read before install(), so this compares the source text. The second read uses the same key
    // after the switch and fails if the table still holds its Russian rows.
    QCOMPARE(text(key), russian);
    QVERIFY(install(QStringLiteral("IDE_eng")));
    QCOMPARE(text(key), english);
}

void tst_InterfaceLanguage::groupBases_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("expected");

    // The getters are called while the data table is being built; groupBases() itself only
    // compares the stored numbers. The literals matter because texts_data() and allTexts() depend
    // on these positions.
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    QTest::newRow("common words") << texts->getBaseInterfaceBeginKey() << 0;
    QTest::newRow("main window") << texts->getMainInterfaceBeginKey() << 1000;
    QTest::newRow("parameter editor") << texts->getParameterBeginKey() << 2000;
    QTest::newRow("relation editor") << texts->getRelationBeginKey() << 3000;
    QTest::newRow("rule editor") << texts->getRuleBeginKey() << 4000;
    QTest::newRow("error wording") << texts->getErrorBeginKey() << 5000;
    QTest::newRow("relation tree") << texts->getContainerRelationBeginKey() << 6000;
    QTest::newRow("project tree") << texts->getContainerProjectBeginKey() << 7000;
    QTest::newRow("file dialogs") << texts->getFileDialogBeginKey() << 8000;
    QTest::newRow("message boxes") << texts->getInformationMessageBoxBeginKey() << 9000;
    QTest::newRow("model test") << texts->getSelkoTestBeginKey() << 10000;
    QTest::newRow("if-then-else editor") << texts->getConditionalRelationBeginKey() << 11000;
    QTest::newRow("error list and console") << texts->getErrorAreaBeginKey() << 12000;
    QTest::newRow("about dialog") << texts->getAboutDialogBeginKey() << 13000;
    QTest::newRow("model information dialog") << texts->getEditModelDialog() << 14000;
}

void tst_InterfaceLanguage::groupBases()
{
    QFETCH(int, base);
    QFETCH(int, expected);
    QCOMPARE(base, expected);
}

// A row whose English entry went missing from the catalogue would silently stay Russian.
void tst_InterfaceLanguage::everyRowIsTranslatedIntoEnglish()
{
    const QHash<int, QString> russian = allTexts();
    QVERIFY(install(QStringLiteral("IDE_eng")));
    const QHash<int, QString> english = allTexts();

    // QHash returns its keys in no defined order, so both lists are sorted before they are
    // compared. Equal lists mean that switching the language neither adds nor drops a row.
    QList<int> englishKeys = english.keys();
    QList<int> russianKeys = russian.keys();
    std::sort(englishKeys.begin(), englishKeys.end());
    std::sort(russianKeys.begin(), russianKeys.end());
    QCOMPARE(englishKeys, russianKeys);
    // These texts are the same in both languages and would otherwise count as untranslated. The
    // exemption goes by text, not by key, so it covers every row with that wording.
    const QSet<QString> sameInBothLanguages
        = { QStringLiteral("XML file (*.xml)"), QStringLiteral("UID"), QStringLiteral("Lunor") };
    for (auto it = russian.cbegin(); it != russian.cend(); ++it) {
        QVERIFY2(!it.value().isEmpty(), qPrintable(QString::number(it.key())));
        if (!sameInBothLanguages.contains(it.value()))
            QVERIFY2(english.value(it.key()) != it.value(), qPrintable(it.value()));
    }
}

void tst_InterfaceLanguage::russianCatalogueRewordsOnlyTheTestResultClear()
{
    const QHash<int, QString> source = allTexts();
    QVERIFY(install(QStringLiteral("IDE_ru")));
    QHash<int, QString> russian = allTexts();

    // take() returns the row and also removes it, so what remains can be compared with the source
    // table less the same key. Any second reworded row would make the two differ.
    QCOMPARE(russian.take(1084), QStringLiteral("Очистить результаты теста"));
    QHash<int, QString> rest = source;
    rest.remove(1084);
    QCOMPARE(russian, rest);
}

void tst_InterfaceLanguage::switchingBackAndForth()
{
    // All three installs reuse m_translator, so the translator's address stays the same while its
    // content changes. A table that recognised its catalogue by address alone would answer with
    // the wrong language here.
    QVERIFY(install(QStringLiteral("IDE_eng")));
    QCOMPARE(text(1001), QStringLiteral("File"));
    QVERIFY(install(QStringLiteral("IDE_ru")));
    QCOMPARE(text(1001), QStringLiteral("Файл"));
    QVERIFY(install(QStringLiteral("IDE_eng")));
    QCOMPARE(text(1001), QStringLiteral("File"));
}

// Asking costs no translation while the installed catalogues stay as they are; each change
// costs one, however many texts are asked for after it.
void tst_InterfaceLanguage::builtOncePerInstalledCatalogue()
{
    const InterfaceLanguage *texts = InterfaceLanguage::Instance();
    // Earlier tests have already caused builds, so the checks below count from this value and not
    // from zero.
    const int builds = texts->getBuildCount();
    for (int key = 0; key < 15000; ++key)
        text(key);
    QCOMPARE(texts->getBuildCount(), builds);

    QVERIFY(install(QStringLiteral("IDE_eng")));
    for (int key = 0; key < 15000; ++key)
        text(key);
    QCOMPARE(text(1001), QStringLiteral("File"));
    // The remove, load and install inside install() together may cost one build only, and the
    // 15000 lookups after it none.
    QCOMPARE(texts->getBuildCount(), builds + 1);

    // Removing a catalogue counts as a change as well: the first lookup afterwards brings back the
    // Russian source text, the second must reuse that build, which makes two builds in total.
    QCoreApplication::removeTranslator(&m_translator);
    QCOMPARE(text(1001), QStringLiteral("Файл"));
    QCOMPARE(text(1002), QStringLiteral("Правка"));
    QCOMPARE(texts->getBuildCount(), builds + 2);
}

// The two plain installs are finished once the test has made its first install(); the other three
// start from installed English and change something further.
enum CatalogueChange {
    INSTALL_ENGLISH,
    INSTALL_RUSSIAN,
    REMOVE_ENGLISH,
    RELOAD_INSTALLED,
    INSTALL_ON_TOP
};

void tst_InterfaceLanguage::answersAsAFreshTranslation_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("clearResults");

    // The cast matches the int column, since Qt Test needs a cell to have exactly the type its
    // column was declared with.
    QTest::newRow("english installed") << int(INSTALL_ENGLISH) << "File"
                                       << "Clear results";
    QTest::newRow("russian installed") << int(INSTALL_RUSSIAN) << "Файл"
                                       << "Очистить результаты теста";
    QTest::newRow("english removed") << int(REMOVE_ENGLISH) << "Файл"
                                     << "Очистить результат теста";
    QTest::newRow("russian loaded into the installed english") << int(RELOAD_INSTALLED) << "Файл"
                                                               << "Очистить результаты теста";
    // The Russian catalogue words only what it words differently; the rest falls through to
    // the English one below it.
    QTest::newRow("russian installed over english") << int(INSTALL_ON_TOP) << "File"
                                                    << "Очистить результаты теста";
}

// Whatever happened to the catalogues, the kept table answers as translating every row at
// this moment would.
void tst_InterfaceLanguage::answersAsAFreshTranslation()
{
    QFETCH(int, change);
    QFETCH(QString, file);
    QFETCH(QString, clearResults);

    QVERIFY(
        install(change == INSTALL_RUSSIAN ? QStringLiteral("IDE_ru") : QStringLiteral("IDE_eng")));
    // Fills the table before the change, so that the steps below meet an already built table.
    // Without this read the later snapshot could be built fresh and would prove nothing about
    // noticing the change.
    allTexts();
    switch (change) {
    case REMOVE_ENGLISH:
        QCoreApplication::removeTranslator(&m_translator);
        break;
    case RELOAD_INSTALLED:
        // Loads into the translator while it stays installed, so neither installTranslator() nor
        // removeTranslator() is called for this change.
        QVERIFY(m_translator.load(QStringLiteral("IDE_ru"), QStringLiteral(":/translation")));
        break;
    case INSTALL_ON_TOP:
        QVERIFY(m_second.load(QStringLiteral("IDE_ru"), QStringLiteral(":/translation")));
        // Qt asks the most recently installed translator first. Key 1084 is therefore answered by
        // the Russian catalogue, while 1001 is not in it and comes from the English one.
        QVERIFY(QCoreApplication::installTranslator(&m_second));
        break;
    default:
        break;
    }
    // Has to be taken before initialize(), so that it shows what the table answered by itself
    // after the change.
    const QHash<int, QString> kept = allTexts();
    QCOMPARE(kept.value(1001), file);
    QCOMPARE(kept.value(1084), clearResults);
    InterfaceLanguage::Instance()->initialize();
    QCOMPARE(kept, allTexts());
}

// Translators need only a QCoreApplication, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_InterfaceLanguage)
#include "tst_interfacelanguage.moc"
