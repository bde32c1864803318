// Tells when the user types into a page's fields or chooses an entry of its lists.
#include "UserInputWatch.h"

#include <QChildEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// A spin box's watch is a function of its own, connected once.
const char *const WATCHED = "lunorUserInputWatched";

} // namespace

UserInputWatch::UserInputWatch(QWidget *n_page)
    : QObject(n_page)
{
    watch(n_page);
    if (n_page->metaObject()->indexOfSignal("dialogResultTaken()") >= 0)
        connect(n_page, SIGNAL(dialogResultTaken()), this, SIGNAL(edited()));
}

void UserInputWatch::watch(QWidget *n_widget)
{
    watchOne(n_widget);
    const QList<QWidget *> held = n_widget->findChildren<QWidget *>();
    for (QWidget *widget : held)
        watchOne(widget);
}

// A widget is watched once however often it is met. A text document records the user's typing,
// pasting and dropping as steps to undo, and a text the program sets as none. A spin box steps by
// its arrows, keys and wheel only once it has the focus, which the program does not give it.
void UserInputWatch::watchOne(QWidget *n_widget)
{
    n_widget->installEventFilter(this);
    if (auto *line = qobject_cast<QLineEdit *>(n_widget)) {
        connect(line, &QLineEdit::textEdited, this, &UserInputWatch::edited, Qt::UniqueConnection);
    } else if (auto *text = qobject_cast<QTextEdit *>(n_widget)) {
        watchDocument(text->document());
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(n_widget)) {
        watchDocument(plain->document());
    } else if (auto *box = qobject_cast<QComboBox *>(n_widget)) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this, &UserInputWatch::edited,
            Qt::UniqueConnection);
    } else if (auto *spin = qobject_cast<QSpinBox *>(n_widget)) {
        watchSpinBox(spin);
    } else if (auto *doubleSpin = qobject_cast<QDoubleSpinBox *>(n_widget)) {
        watchSpinBox(doubleSpin);
    }
}

void UserInputWatch::watchDocument(QTextDocument *n_document)
{
    connect(n_document, &QTextDocument::undoCommandAdded, this, &UserInputWatch::edited,
        Qt::UniqueConnection);
}

template <class SpinBox> void UserInputWatch::watchSpinBox(SpinBox *n_spin)
{
    if (n_spin->property(WATCHED).toBool())
        return;
    n_spin->setProperty(WATCHED, true);
    connect(n_spin, &SpinBox::textChanged, this, [this, n_spin]() {
        if (n_spin->hasFocus())
            emit edited();
    });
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
