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

// A widget is watched once however often it is met, and forgotten when it goes, so that another
// widget made later at its address is watched as the new one it is. A text document records the
// user's typing, pasting and dropping as steps to undo, and a text the program sets as none. A
// spin box steps by its arrows, keys and wheel only once it has the focus, which the program does
// not give it.
void UserInputWatch::watchOne(QWidget *n_widget)
{
    if (m_watched.contains(n_widget))
        return;
    m_watched.insert(n_widget);
    connect(n_widget, &QObject::destroyed, this, [this](QObject *n_gone) {
        m_watched.remove(n_gone);
        m_entryBefore.remove(n_gone);
    });
    n_widget->installEventFilter(this);
    if (auto *line = qobject_cast<QLineEdit *>(n_widget)) {
        connect(line, &QLineEdit::textEdited, this, &UserInputWatch::edited);
    } else if (auto *text = qobject_cast<QTextEdit *>(n_widget)) {
        watchDocument(text->document());
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(n_widget)) {
        watchDocument(plain->document());
    } else if (auto *box = qobject_cast<QComboBox *>(n_widget)) {
        watchComboBox(box);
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

// A combo box tells of every entry the user takes, the one it already showed included, which
// its list offers again each time it opens; only another entry changes the page. A choice the
// program makes is told by no activation at all; one whose start the watch did not see counts,
// so that no edit goes unmarked for it.
void UserInputWatch::watchComboBox(QComboBox *n_box)
{
    connect(n_box, QOverload<int>::of(&QComboBox::activated), this, [this, n_box](int n_index) {
        const auto before = m_entryBefore.constFind(n_box);
        if (before == m_entryBefore.constEnd() || *before != n_index)
            emit edited();
    });
}

template <class SpinBox> void UserInputWatch::watchSpinBox(SpinBox *n_spin)
{
    connect(n_spin, &SpinBox::textChanged, this, [this, n_spin]() {
        if (n_spin->hasFocus())
            emit edited();
    });
}

// A widget the page makes later is polished before it shows, and its parent is told of it then,
// when it is whole. The user's choice in a combo box starts with a press, a key or the wheel on
// the box itself, seen here before the box acts on it.
bool UserInputWatch::eventFilter(QObject *n_watched, QEvent *n_event)
{
    switch (n_event->type()) {
    case QEvent::ChildPolished:
        if (auto *widget = qobject_cast<QWidget *>(static_cast<QChildEvent *>(n_event)->child()))
            watch(widget);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (auto *box = qobject_cast<QComboBox *>(n_watched))
            m_entryBefore.insert(box, box->currentIndex());
        break;
    default:
        break;
    }
    return QObject::eventFilter(n_watched, n_event);
}
