/*
 * Looks up one key per text table in four phases of a single process: without an application,
 * under one that has the English catalogue installed, after that one is destroyed, and under a
 * second one without a catalogue. A table that kept its translations past the first application
 * would answer in the wrong language in the later phases. The build counter then shows whether a
 * repeated lookup rebuilds the table.
 */
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

enum Table { INTERFACE_TEXTS, ERROR_TEXTS };

QString text(int n_table, int n_key)
{
    if (n_table == INTERFACE_TEXTS)
        return InterfaceLanguage::Instance()->getTextById(n_key);
    return ErrorDictionary::Instance()->getErrorById(n_key);
}

int builds(int n_table)
{
    if (n_table == INTERFACE_TEXTS)
        return InterfaceLanguage::Instance()->getBuildCount();
    return ErrorDictionary::Instance()->getBuildCount();
}

} // namespace

// The text tables before, while and after an application object exists. Catalogues are
// installed in an application, so nothing translated under one may outlive it.
class tst_TextTableLifetime : public QObject
{
    Q_OBJECT

private slots:
    void followsTheApplication_data();
    void followsTheApplication();
};

void tst_TextTableLifetime::followsTheApplication_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    QTest::newRow("interface text") << int(INTERFACE_TEXTS) << 1001 << "Файл"
                                    << "File";
    QTest::newRow("error text") << int(ERROR_TEXTS) << 10001 << "Ошибка"
                                << "Error";
}

void tst_TextTableLifetime::followsTheApplication()
{
    QFETCH(int, table);
    QFETCH(int, key);
    QFETCH(QString, russian);
    QFETCH(QString, english);

    QCOMPARE(text(table, key), russian);

    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both live
    // outside the block and serve the second application too.
    int argc = 1;
    char name[] = "tst_texttablelifetime";
    char *argv[] = { name };
    // Outlives the application it is installed in.
    QTranslator catalogue;
    {
        QCoreApplication application(argc, argv);
        Q_INIT_RESOURCE(lunor_translations);
        QVERIFY(catalogue.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        QCOMPARE(text(table, key), english);
    }
    QCOMPARE(text(table, key), russian);

    // The catalogue object still exists, but it was installed in the first application only, so
    // the source texts are expected here.
    QCoreApplication again(argc, argv);
    QCOMPARE(text(table, key), russian);
    // Read after a lookup under the new application, so that a rebuild caused by the change of
    // application is already counted.
    const int before = builds(table);
    QCOMPARE(text(table, key), russian);
    QCOMPARE(builds(table), before);
}

// This macro creates no application object, which the first comparison depends on.
QTEST_APPLESS_MAIN(tst_TextTableLifetime)
#include "tst_texttablelifetime.moc"
