#ifndef DABOUTPROGRAM_H
#define DABOUTPROGRAM_H

#include <QDialog>

#include <memory>

namespace Ui {
class dAboutProgram;
}

// The program's version, company and contact address. Its captions are taken in the
// interface language in force when the dialog is built.
class dAboutProgram : public QDialog
{
    Q_OBJECT

public:
    explicit dAboutProgram(QWidget *parent = nullptr);
    ~dAboutProgram() override;

    void retranslateUi();

private slots:
    void on_btnOk_clicked();

private:
    std::unique_ptr<Ui::dAboutProgram> ui;
    const int m_versionTextOffset = 10;
    const int m_companyTextOffset = 20;
    const int m_contactTextOffset = 30;
};

#endif // DABOUTPROGRAM_H
