#include "UserMessageBox.h"

#include "ExceptionSelko.h"
#include "MessageBoxText.h"
#include "PrimitiveWidgets/BreakableText.h"
#include "PrimitiveWidgets/MeantTextCopy.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace {
// A box wraps its text within half the screen's width, up to 500 pixels; words that do not fit
// at the end of a row leave part of each row empty. A run of more characters than this without
// a blank is given places to break, so that it wraps there too and not at the screen's edge.
const int WRAP_WIDTH_LIMIT = 500;
const int FILLED_ROW_PERCENT = 75;
const int LONGEST_UNBROKEN_RUN = 20;
}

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
        n_request.icon, n_request.title, QString(), n_request.buttons, n_request.parent);
    box.setTextFormat(Qt::PlainText);
    const BreakableText text = screenText(box, n_request.text);
    box.setText(text.shown());
    // Owned by the box's label: what the user copies from it is the text without the breaks.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        new MeantTextCopy(label, text);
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

// A text that quotes a model may be of any length: the box shows as much of it as takes half
// the screen's height at the most, which leaves room for its title, icon and buttons.
BreakableText UserMessageBox::screenText(const QMessageBox &n_box, const QString &n_text)
{
    const QScreen *screen = n_box.screen() ? n_box.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const int wrapWidth = std::min(available.width() / 2, WRAP_WIDTH_LIMIT);
    const QFontMetrics metrics(n_box.font());
    const QString fitting = MessageBoxText::fitted(n_text, metrics,
        wrapWidth * FILLED_ROW_PERCENT / 100, available.height() / 2 / metrics.lineSpacing());
    return BreakableText(fitting, LONGEST_UNBROKEN_RUN, LONGEST_UNBROKEN_RUN);
}
