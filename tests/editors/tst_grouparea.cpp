/*
 * Checks a freshly built wGroupArea for the places of its widgets and for its texts, with no data
 * behind it. Each row builds a form of its own; the text rows differ in whether a translator is
 * installed while the form is constructed.
 */
#include "WidgetAreas/wGroupArea.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

// The group form: its fields where the form puts them, and its texts in both languages.
class tst_GroupArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldsStandAtTheirPlaces_data();
    void fieldsStandAtTheirPlaces();
    void textsFollowTheCatalogue_data();
    void textsFollowTheCatalogue();
};

void tst_GroupArea::initTestCase()
{
    Q_INIT_RESOURCE(lunor_translations);
}

void tst_GroupArea::fieldsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("name label") << "lbName" << QRect(10, 20, 81, 16);
    QTest::newRow("description label") << "lbDescription" << QRect(10, 50, 61, 16);
    QTest::newRow("name field") << "leName" << QRect(100, 20, 281, 21);
    QTest::newRow("description field") << "teDescription" << QRect(100, 60, 281, 81);
}

void tst_GroupArea::fieldsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    wGroupArea form;
    QCOMPARE(form.objectName(), QStringLiteral("wGroupArea"));
    QCOMPARE(form.size(), QSize(400, 163));
    auto *widget = form.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Without a layout the widgets keep the fixed rectangles compared above; a layout would place
    // them anew once the form is shown.
    QVERIFY(!form.layout());
}

void tst_GroupArea::textsFollowTheCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("nameLabel");
    QTest::addColumn<QString>("descriptionLabel");
    // With no catalogue named, no translator is installed, and the form shows the texts as its
    // source has them.
    QTest::newRow("russian source texts") << QString() << "Form"
                                          << "Наименование"
                                          << "Описание";
    QTest::newRow("english") << "IDE_eng"
                             << "Group Area"
                             << "Name"
                             << "Description";
}

void tst_GroupArea::textsFollowTheCatalogue()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, nameLabel);
    QFETCH(QString, descriptionLabel);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue, QStringLiteral(":/translation")));
        QCoreApplication::installTranslator(&translator);
    }
    // Built while the translator is installed, because the test never asks for a retranslation:
    // the texts must come translated from the constructor.
    wGroupArea form;
    // The labels keep the texts they already have, so the translator can go before a comparison
    // leaves the function.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.findChild<QLabel *>("lbName")->text(), nameLabel);
    QCOMPARE(form.findChild<QLabel *>("lbDescription")->text(), descriptionLabel);
    QVERIFY(form.findChild<QLineEdit *>("leName")->text().isEmpty());
    QVERIFY(form.findChild<QTextEdit *>("teDescription")->toPlainText().isEmpty());
}

QTEST_MAIN(tst_GroupArea)
#include "tst_grouparea.moc"
