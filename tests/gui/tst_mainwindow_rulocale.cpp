#include "frmMainIDE.h"

#include <QAction>
#include <QtTest>

// The main window on a system whose locale is Russian.
class tst_MainWindowRuLocale : public QObject
{
    Q_OBJECT

private slots:
    void russianActionCheckedAndIconKept();
};

void tst_MainWindowRuLocale::russianActionCheckedAndIconKept()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU"));

    frmMainIDE window;
    QCoreApplication::processEvents();

    QVERIFY(window.findChild<QAction *>(QStringLiteral("mRusLang"))->isChecked());
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("mEngLang"))->isChecked());
    // The language actions carry no icon; the window keeps its own.
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("mCreateProject"))->text(),
        QStringLiteral("Создать проект..."));
}

int main(int argc, char *argv[])
{
    // Read once, when the application object first asks for the system locale.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    tst_MainWindowRuLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_rulocale.moc"
