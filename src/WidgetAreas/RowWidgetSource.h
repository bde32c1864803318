#ifndef ROWWIDGETSOURCE_H
#define ROWWIDGETSOURCE_H

#include <QVector>

class QTreeWidgetItem;
class QWidget;

// Whoever fills the rows of a wTestObjectsTree with widgets: which rows show one in each of the
// widget columns, how a widget for a column is built, and how a widget comes to show a row and
// leaves it again. The tree keeps widgets only for the rows in sight and hands them from row to
// row, so what a widget shows must live outside it.
class RowWidgetSource
{
public:
    virtual ~RowWidgetSource() = default;

    virtual QVector<int> widgetColumns() const = 0;
    virtual bool showsWidgets(const QTreeWidgetItem *n_row) const = 0;
    // Whether the row is as tall as a row holding the widgets: every row that shows widgets, and
    // every row that may come to show them. A row's answer stays the same while it is in the
    // tree, so that no row moves when another one comes to show widgets.
    virtual bool hasWidgetRoom(const QTreeWidgetItem *n_row) const = 0;
    virtual QWidget *makeWidget(int n_column, QWidget *n_parent) = 0;
    // From now on n_widget shows n_row in n_column.
    virtual void bindWidget(QTreeWidgetItem *n_row, int n_column, QWidget *n_widget) = 0;
    // n_widget stops showing the row it was bound to.
    virtual void unbindWidget(int n_column, QWidget *n_widget) = 0;
};

#endif // ROWWIDGETSOURCE_H
