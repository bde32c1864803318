/*
 * Fills the labels of the About dialog once, in the constructor, from a build-time version and
 * texts looked up by a base key plus an offset.
 */
#include "dAboutProgram.h"
#include "ui_dAboutProgram.h"

#include "Entities/Language/InterfaceLanguage.h"

#ifndef LUNOR_ABOUT_VERSION
#error "LUNOR_ABOUT_VERSION names the version this build shows in its About dialog"
#endif

dAboutProgram::dAboutProgram(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dAboutProgram)
{
    ui->setupUi(this);
    const QString colon = QStringLiteral(":");
    const int base = InterfaceLanguage::Instance()->getAboutDialogBeginKey();
    ui->lbVersionNumber->setText(QStringLiteral(LUNOR_ABOUT_VERSION));
    ui->lbCompany->setText(
        InterfaceLanguage::Instance()->getTextById(base + m_companyTextOffset) + colon);
    ui->lbVersion->setText(
        InterfaceLanguage::Instance()->getTextById(base + m_versionTextOffset) + colon);
    ui->lbContact->setText(
        InterfaceLanguage::Instance()->getTextById(base + m_contactTextOffset) + colon);
}

// Defined here because deleting the form through unique_ptr needs its complete type, which the
// header only declares.
dAboutProgram::~dAboutProgram() = default;

void dAboutProgram::retranslateUi() { }

void dAboutProgram::on_btnOk_clicked()
{
    close();
}
