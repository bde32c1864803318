#ifndef USERMESSAGEBOX_H
#define USERMESSAGEBOX_H

#include <QMap>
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

    // A question whose standard buttons carry the given captions (buttons without one keep the
    // toolkit's); the presenter, when set, answers it like any other box.
    static QMessageBox::StandardButton ask(QWidget *n_parent, QMessageBox::Icon n_icon,
        const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons,
        QMessageBox::StandardButton n_defaultButton,
        const QMap<QMessageBox::StandardButton, QString> &n_captions);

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
