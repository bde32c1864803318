#include "UserMessageBox.h"

#include "ExceptionSelko.h"

#include <QAbstractButton>

QMessageBox::StandardButton UserMessageBox::show(QWidget *n_parent, QMessageBox::Icon n_icon,
    const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons)
{
    if (presenter())
        return presenter()(n_parent, n_icon, n_title, n_text, n_buttons);
    return execMessageBox(n_parent, n_icon, n_title, n_text, n_buttons);
}

QMessageBox::StandardButton UserMessageBox::ask(QWidget *n_parent, QMessageBox::Icon n_icon,
    const QString &n_title, const QString &n_text, QMessageBox::StandardButtons n_buttons,
    QMessageBox::StandardButton n_defaultButton,
    const QMap<QMessageBox::StandardButton, QString> &n_captions)
{
    if (presenter())
        return presenter()(n_parent, n_icon, n_title, n_text, n_buttons);
    QMessageBox box(n_icon, n_title, n_text, n_buttons, n_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(n_defaultButton);
    for (auto caption = n_captions.cbegin(); caption != n_captions.cend(); ++caption) {
        if (QAbstractButton *button = box.button(caption.key()))
            button->setText(caption.value());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void UserMessageBox::showError(
    QWidget *n_parent, const QString &n_title, const ExceptionSelko &n_error)
{
    show(n_parent, QMessageBox::Critical, n_title, n_error.toString(true), QMessageBox::Ok);
}

void UserMessageBox::setPresenter(Presenter n_presenter)
{
    presenter() = std::move(n_presenter);
}

UserMessageBox::Presenter &UserMessageBox::presenter()
{
    static Presenter current;
    return current;
}

QMessageBox::StandardButton UserMessageBox::execMessageBox(QWidget *n_parent,
    QMessageBox::Icon n_icon, const QString &n_title, const QString &n_text,
    QMessageBox::StandardButtons n_buttons)
{
    QMessageBox box(n_icon, n_title, n_text, n_buttons, n_parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
