// Tells when the user edits a page, whatever widget of the page takes the edit.
#ifndef USERINPUTWATCH_H
#define USERINPUTWATCH_H

#include <QObject>

class QEvent;
class QWidget;

// Watches a page and every widget it holds, those it makes later included, for what only the
// user does: typing into a text field, choosing an entry of a list, pressing a button, double
// clicking a row. Text that the program sets or an entry it selects is not the user's edit.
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
};

#endif // USERINPUTWATCH_H
