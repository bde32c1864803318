/*
 * Checks the texts, formats and closing of an about dialog that takes its heading from its parent
 * window, or from the application name when it has no parent. Each case sets the title, name or
 * version it needs before building the dialog, then finds the widgets by object name.
 */
#include "dialogAboutThisProgram.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

QLabel *label(const QWidget &n_dialog, const char *n_name)
{
    return n_dialog.findChild<QLabel *>(QLatin1String(n_name));
}

} // namespace

class tst_WindowsAbout : public QObject
{
    Q_OBJECT

private slots:
    void showsTheParentsTitleAtBuildTime();
    void withoutParentNamesTheApplication();
    void versionDateRightsAndContact();
    void okCloses();
};

void tst_WindowsAbout::showsTheParentsTitleAtBuildTime()
{
    QWidget parent;
    parent.setWindowTitle(QStringLiteral("Lunor <b>model</b>"));
    dialogAboutThisProgram dialog(&parent);
    // Renaming the parent after construction must not reach the label, which keeps the title read
    // at build time.
    parent.setWindowTitle(QStringLiteral("changed"));
    QCOMPARE(label(dialog, "nameLabel")->text(), QStringLiteral("Lunor <b>model</b>"));
    // Plain text makes the tags in the title appear literally instead of turning a word bold.
    QCOMPARE(label(dialog, "nameLabel")->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.font().family(), QStringLiteral("Arial"));
}

void tst_WindowsAbout::withoutParentNamesTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("LunorTest"));
    dialogAboutThisProgram dialog(nullptr);
    QCOMPARE(label(dialog, "nameLabel")->text(), QStringLiteral("LunorTest"));
}

void tst_WindowsAbout::versionDateRightsAndContact()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.4.5.6"));
    QWidget parent;
    dialogAboutThisProgram dialog(&parent);
    QCOMPARE(label(dialog, "versionLabel")->text(), QStringLiteral("Current version  3.4.5.6"));
    QCOMPARE(label(dialog, "dateLabel")->text(), QStringLiteral("2016-05-12"));
    QCOMPARE(label(dialog, "companyName")->text(),
        QString::fromUtf8(dialogAboutThisProgram::RIGHTS_LINE));
    // The comparison above would also hold if the constant and the label were both empty.
    QVERIFY(!label(dialog, "companyName")->text().isEmpty());

    QLabel *contacts = label(dialog, "contactsLabel");
    const QString address = QString::fromLatin1(dialogAboutThisProgram::CONTACT_ADDRESS);
    QVERIFY(address.endsWith(QLatin1String(".example.org")));
    QCOMPARE(contacts->text(),
        QStringLiteral("Contacts: <a href=\"mailto:") + address + QStringLiteral("\">") + address
            + QStringLiteral("</a>"));
    QCOMPARE(contacts->textFormat(), Qt::RichText);
    // Without this property a click on the mailto link would only emit a signal and not open it.
    QVERIFY(contacts->openExternalLinks());
}

void tst_WindowsAbout::okCloses()
{
    QWidget parent;
    dialogAboutThisProgram dialog(&parent);
    dialog.show();
    QPushButton *ok = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
    // The width cap applies to the button however wide the dialog gets.
    QCOMPARE(ok->maximumWidth(), 120);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_WindowsAbout)
#include "tst_windowsabout.moc"
