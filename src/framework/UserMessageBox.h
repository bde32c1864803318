#ifndef USERMESSAGEBOX_H
#define USERMESSAGEBOX_H

#include <QMessageBox>
#include <QString>

#include <functional>

class ExceptionSelko;

// Every message box the user sees goes through here, so that widget tests can answer it
// without a modal loop. Texts are shown as plain text: an error's text may quote a file.
class UserMessageBox
{
public:
    using Presenter
        = std::function<QMessageBox::StandardButton(QWidget *n_parent, QMessageBox::Icon n_icon,
            const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons)>;

    static QMessageBox::StandardButton show(QWidget *n_parent, QMessageBox::Icon n_icon,
        const QString &n_title, const QString &n_text,
        QMessageBox::StandardButtons n_buttons = QMessageBox::Ok);

    // A critical box with the error's whole chain of causes.
    static void showError(QWidget *n_parent, const QString &n_title, const ExceptionSelko &n_error);

    // An empty presenter brings back the real message box.
    static void setPresenter(Presenter n_presenter);

private:
    static Presenter &presenter();
    static QMessageBox::StandardButton execMessageBox(QWidget *n_parent, QMessageBox::Icon n_icon,
        const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons);
};

#endif // USERMESSAGEBOX_H
