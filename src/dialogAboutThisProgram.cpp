/*
 * Fills an About dialog once, in its constructor, from the application's name and version and the
 * two constants below; after that only the program name can be changed, through setProgramName().
 */
#include "dialogAboutThisProgram.h"
#include "ui_dialogAboutThisProgram.h"

#include <QCoreApplication>

const char dialogAboutThisProgram::CONTACT_ADDRESS[] = "support@lunor.example.org";
const char dialogAboutThisProgram::RIGHTS_LINE[] = "\u00a9 2016 Lunor";

dialogAboutThisProgram::dialogAboutThisProgram(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dialogAboutThisProgram)
{
    ui->setupUi(this);

    const QString address = QString::fromLatin1(CONTACT_ADDRESS);
    // The label is rich text, so the address is escaped both in the link target and in the visible
    // text.
    ui->contactsLabel->setText(tr("Contacts: ") + QStringLiteral("<a href=\"mailto:")
        + address.toHtmlEscaped() + QStringLiteral("\">") + address.toHtmlEscaped()
        + QStringLiteral("</a>"));
    ui->contactsLabel->setTextFormat(Qt::RichText);
    ui->contactsLabel->setOpenExternalLinks(true);

    // A parent lends its window title as the program name; without one the application name is
    // used.
    setProgramName(parent ? parent->windowTitle() : QCoreApplication::applicationName());
    ui->companyName->setTextFormat(Qt::PlainText);
    ui->companyName->setText(QString::fromUtf8(RIGHTS_LINE));
    // The version is appended to the text the form already gives the label.
    ui->versionLabel->setText(
        ui->versionLabel->text() + QLatin1Char(' ') + QCoreApplication::applicationVersion());
    ui->dateLabel->setText(QStringLiteral("2016-05-12"));
}

dialogAboutThisProgram::~dialogAboutThisProgram() = default;

void dialogAboutThisProgram::setProgramName(const QString &n_name)
{
    // Plain text keeps a name containing markup characters from being rendered as HTML.
    ui->nameLabel->setTextFormat(Qt::PlainText);
    ui->nameLabel->setText(n_name);
}

// Connected by its name: setupUi() links on_okButton_clicked to the clicked signal of okButton, so
// renaming either one breaks the button.
void dialogAboutThisProgram::on_okButton_clicked()
{
    close();
}
