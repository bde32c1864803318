#ifndef USERMESSAGEBOX_H
#define USERMESSAGEBOX_H

#include <QMap>
#include <QMessageBox>
#include <QString>

#include <functional>

class BreakableText;
class ExceptionSelko;

// Every message box the user sees goes through here, so that widget tests can answer it
// without a modal loop. Texts are shown as plain text: an error's text may quote a file. A text
// too long for the screen is shortened in the box itself, which keeps its buttons in reach.
class UserMessageBox
{
public:
    // Everything a box shows. Pictures are resource paths; an empty one leaves the toolkit's
    // own (the standard icon, the application's window icon).
    struct Request
    {
        QWidget *parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString iconPicture;
        QString windowIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Standard buttons without a caption keep the toolkit's.
        QMap<QMessageBox::StandardButton, QString> captions;
    };

    using RequestPresenter = std::function<QMessageBox::StandardButton(const Request &n_request)>;
    using Presenter
        = std::function<QMessageBox::StandardButton(QWidget *n_parent, QMessageBox::Icon n_icon,
            const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons)>;

    static QMessageBox::StandardButton show(const Request &n_request);

    static QMessageBox::StandardButton show(QWidget *n_parent, QMessageBox::Icon n_icon,
        const QString &n_title, const QString &n_text,
        QMessageBox::StandardButtons n_buttons = QMessageBox::Ok);

    // A question whose standard buttons carry the given captions.
    static QMessageBox::StandardButton ask(QWidget *n_parent, QMessageBox::Icon n_icon,
        const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons,
        QMessageBox::StandardButton n_defaultButton,
        const QMap<QMessageBox::StandardButton, QString> &n_captions);

    // A critical box with the error's whole chain of causes.
    static void showError(QWidget *n_parent, const QString &n_title, const ExceptionSelko &n_error);

    // An empty presenter brings back the real message box. The short presenter sees the
    // parent, standard icon, title, text and buttons of every box.
    static void setRequestPresenter(RequestPresenter n_presenter);
    static void setPresenter(Presenter n_presenter);

private:
    static Request request(QWidget *n_parent, QMessageBox::Icon n_icon, const QString &n_title,
        const QString &n_text, QMessageBox::StandardButtons n_buttons);
    static RequestPresenter &presenter();
    static QMessageBox::StandardButton execMessageBox(const Request &n_request);
    static BreakableText screenText(const QMessageBox &n_box, const QString &n_text);
};

#endif // USERMESSAGEBOX_H
