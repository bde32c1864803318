#ifndef TESTTREESIGHT_H
#define TESTTREESIGHT_H

// What the test tab's tree shows in sight: every parameter row in the viewport is to show its
// value field and its wanted box in their cells, whatever the tree does with rows out of sight.

#include <QSet>
#include <QString>

class IdleWait;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Why the widget of a row's cell is not shown in that cell, or nothing when it is: a value field
// in column 1, a wanted box in column 2.
QString cellFault(QTreeWidget *n_tree, QTreeWidgetItem *n_row, int n_column);

// The widget of a cell of a row the user has brought into sight; fails the benchmark when the
// cell does not show it.
QWidget *widgetInSight(QTreeWidget *n_tree, QTreeWidgetItem *n_row, int n_column);

// Fails the benchmark, naming the row, when a parameter row in sight does not show its field and
// box in their cells; the rows whose uid is a class id are class rows. Answers how many rows
// were checked.
int checkParameterRowsInSight(QTreeWidget *n_tree, const QSet<QString> &n_classIds);

struct ScrollFigures
{
    int steps = 0;
    int pages = 0;
    double slowest = 0;
    double total = 0;
    int rowsChecked = 0;
    bool finished = false;

    double mean() const;
};

// Drags the tree's vertical scroll bar from the top to the bottom, one page of rows a step, and
// waits until the window is idle after each step; the rows in sight are checked after each step,
// untimed. Stops when the wall clock passes n_capEndMs.
ScrollFigures dragToBottom(
    QTreeWidget *n_tree, const QSet<QString> &n_classIds, IdleWait &n_idle, double n_capEndMs);

#endif // TESTTREESIGHT_H
