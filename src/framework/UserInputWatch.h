// Tells when the user types into a page's fields or chooses an entry of its lists.
#ifndef USERINPUTWATCH_H
#define USERINPUTWATCH_H

#include <QHash>
#include <QObject>
#include <QSet>

class QComboBox;
class QEvent;
class QTextDocument;
class QWidget;

// Watches a page and every widget it holds, those it makes later included, for what only the
// user does there: typing, pasting or dropping into a line edit, a text edit or a plain text
// edit; choosing another entry of a combo box, by mouse, keys or wheel; stepping or typing a spin
// box that has the focus; a dialog's result taken into the page, which a page that opens dialogs
// tells by its signal dialogResultTaken(). Text that the program sets or an entry it selects is not
// the user's edit, nor is the entry shown chosen again, nor a button pressed: a dialog opened and
// cancelled changes nothing. What it watches it keeps to itself: a later watch of the same page
// sees every widget again.
class UserInputWatch : public QObject
{
    Q_OBJECT

public:
    // The watch is the page's own and goes with it.
    explicit UserInputWatch(QWidget *n_page);

signals:
    void edited();

protected:
    bool eventFilter(QObject *n_watched, QEvent *n_event) override;

private:
    // Watches n_widget and every widget it holds now.
    void watch(QWidget *n_widget);
    void watchOne(QWidget *n_widget);
    void watchDocument(QTextDocument *n_document);
    void watchComboBox(QComboBox *n_box);
    template <class SpinBox> void watchSpinBox(SpinBox *n_spin);

    QSet<const QObject *> m_watched;
    // The entry each combo box showed when the user last pressed on it, turned its wheel or
    // pressed a key there: what a choice made from there is compared with.
    QHash<const QObject *, int> m_entryBefore;
};

#endif // USERINPUTWATCH_H
