// Tells when the user edits a page, whatever widget of the page takes the edit.
#include "UserInputWatch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

UserInputWatch::UserInputWatch(QWidget *n_page)
    : QObject(n_page)
{
    watch(n_page);
}

void UserInputWatch::watch(QWidget *n_widget)
{
    watchOne(n_widget);
    const QList<QWidget *> held = n_widget->findChildren<QWidget *>();
    for (QWidget *widget : held)
        watchOne(widget);
}

// A widget is watched once however often it is met. A text edit's document records the user's
// typing, pasting and dropping as steps to undo, and a text the program sets as none.
void UserInputWatch::watchOne(QWidget *n_widget)
{
    n_widget->installEventFilter(this);
    if (auto *line = qobject_cast<QLineEdit *>(n_widget)) {
        connect(line, &QLineEdit::textEdited, this, &UserInputWatch::edited, Qt::UniqueConnection);
    } else if (auto *text = qobject_cast<QTextEdit *>(n_widget)) {
        connect(text->document(), &QTextDocument::undoCommandAdded, this, &UserInputWatch::edited,
            Qt::UniqueConnection);
    } else if (auto *box = qobject_cast<QComboBox *>(n_widget)) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this, &UserInputWatch::edited,
            Qt::UniqueConnection);
    } else if (auto *button = qobject_cast<QAbstractButton *>(n_widget)) {
        connect(
            button, &QAbstractButton::clicked, this, &UserInputWatch::edited, Qt::UniqueConnection);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(n_widget)) {
        connect(view, &QAbstractItemView::doubleClicked, this, &UserInputWatch::edited,
            Qt::UniqueConnection);
    }
}

// A widget the page makes later is polished before it shows, and its parent is told of it then,
// when it is whole.
bool UserInputWatch::eventFilter(QObject *n_watched, QEvent *n_event)
{
    if (n_event->type() == QEvent::ChildPolished) {
        if (auto *widget = qobject_cast<QWidget *>(static_cast<QChildEvent *>(n_event)->child()))
            watch(widget);
    }
    return QObject::eventFilter(n_watched, n_event);
}
