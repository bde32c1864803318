#ifndef DIALOGABOUTTHISPROGRAM_H
#define DIALOGABOUTTHISPROGRAM_H

#include <QDialog>

#include <memory>

namespace Ui {
class dialogAboutThisProgram;
}

// The Windows deliverable's second About dialog: the program's name, version, build date,
// rights line and contact link in one centred column.
class dialogAboutThisProgram : public QDialog
{
    Q_OBJECT

public:
    explicit dialogAboutThisProgram(QWidget *parent);
    ~dialogAboutThisProgram() override;

    void setProgramName(const QString &n_name);

    static const char CONTACT_ADDRESS[];
    static const char RIGHTS_LINE[];

private slots:
    void on_okButton_clicked();

private:
    std::unique_ptr<Ui::dialogAboutThisProgram> ui;
};

#endif // DIALOGABOUTTHISPROGRAM_H
