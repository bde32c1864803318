// Tells when the user types into a page's fields or chooses an entry of its lists.
#ifndef USERINPUTWATCH_H
#define USERINPUTWATCH_H

#include <QObject>

class QEvent;
class QTextDocument;
class QWidget;

// Watches a page and every widget it holds, those it makes later included, for what only the
// user does there: typing, pasting or dropping into a line edit, a text edit or a plain text
// edit; choosing an entry of a combo box, by mouse, keys or wheel; stepping or typing a spin box
// that has the focus; a dialog's result taken into the page, which a page that opens dialogs tells
// by its signal dialogResultTaken(). Text that the program sets or an entry it selects is not the
// user's edit, nor is a button pressed: a dialog opened and cancelled changes nothing.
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
    template <class SpinBox> void watchSpinBox(SpinBox *n_spin);
};

#endif // USERINPUTWATCH_H
