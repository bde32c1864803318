#include "UserMessageBox.h"

#include "ExceptionSelko.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

QMessageBox::StandardButton UserMessageBox::show(const Request &n_request)
{
    if (presenter())
        return presenter()(n_request);
    return execMessageBox(n_request);
}

QMessageBox::StandardButton UserMessageBox::show(QWidget *n_parent, QMessageBox::Icon n_icon,
    const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons)
{
    return show(request(n_parent, n_icon, n_title, n_text, n_buttons));
}

QMessageBox::StandardButton UserMessageBox::ask(QWidget *n_parent, QMessageBox::Icon n_icon,
    const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons,
    QMessageBox::StandardButton n_defaultButton,
    const QMap<QMessageBox::StandardButton, QString> &n_captions)
{
    Request question = request(n_parent, n_icon, n_title, n_text, n_buttons);
    question.defaultButton = n_defaultButton;
    question.captions = n_captions;
    return show(question);
}

void UserMessageBox::showError(
    QWidget *n_parent, const QString &n_title, const ExceptionSelko &n_error)
{
    show(n_parent, QMessageBox::Critical, n_title, n_error.toString(true), QMessageBox::Ok);
}

void UserMessageBox::setRequestPresenter(RequestPresenter n_presenter)
{
    presenter() = std::move(n_presenter);
}

void UserMessageBox::setPresenter(Presenter n_presenter)
{
    if (!n_presenter) {
        presenter() = RequestPresenter();
        return;
    }
    presenter() = [shortPresenter = std::move(n_presenter)](const Request &n_request) {
        return shortPresenter(
            n_request.parent, n_request.icon, n_request.title, n_request.text, n_request.buttons);
    };
}

UserMessageBox::Request UserMessageBox::request(QWidget *n_parent, QMessageBox::Icon n_icon,
    const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons)
{
    Request box;
    box.parent = n_parent;
    box.icon = n_icon;
    box.title = n_title;
    box.text = n_text;
    box.buttons = n_buttons;
    return box;
}

UserMessageBox::RequestPresenter &UserMessageBox::presenter()
{
    static RequestPresenter current;
    return current;
}

QMessageBox::StandardButton UserMessageBox::execMessageBox(const Request &n_request)
{
    QMessageBox box(
        n_request.icon, n_request.title, n_request.text, n_request.buttons, n_request.parent);
    box.setTextFormat(Qt::PlainText);
    if (!n_request.iconPicture.isEmpty())
        box.setIconPixmap(QPixmap(n_request.iconPicture));
    if (!n_request.windowIcon.isEmpty())
        box.setWindowIcon(QIcon(n_request.windowIcon));
    if (n_request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(n_request.defaultButton);
    for (auto caption = n_request.captions.cbegin(); caption != n_request.captions.cend();
         ++caption) {
        if (QAbstractButton *button = box.button(caption.key()))
            button->setText(caption.value());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
