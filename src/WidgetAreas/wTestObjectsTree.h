#ifndef WTESTOBJECTSTREE_H
#define WTESTOBJECTSTREE_H

#include <QPersistentModelIndex>
#include <QTreeWidget>
#include <QVector>

class CachingItemDelegate;
class RowWidgetDelegate;
class RowWidgetSource;

// The test tab's class tree, whose rows may show a value field and a wanted box in each of many
// thousands of rows. Only the rows in sight, and a few rows above and below them, hold widgets:
// a row coming into sight is given widgets that rows going out of sight gave back, so the
// widgets alive depend on the height of the viewport and not on the number of rows. What a
// widget shows lives with its row's source, not in the widget. A widget holding the focus stays
// with its row, in sight or not, until the focus leaves it; Tab and Shift+Tab go from widget to
// widget along the rows, bringing the next row into sight.
class wTestObjectsTree : public QTreeWidget
{
    Q_OBJECT

public:
    // Rows kept with their widgets on either side of those in sight: what a turn or two of the
    // mouse wheel brings into sight finds its widgets in place.
    static const int MARGIN_ROWS = 10;

    explicit wTestObjectsTree(QWidget *parent = nullptr);
    ~wTestObjectsTree() override;

    // Null leaves every row without widgets from now on, with the widgets built so far.
    void setRowWidgetSource(RowWidgetSource *n_source);
    QTreeWidgetItem *rowOf(const QModelIndex &n_index) const;
    // Gives the rows in sight their widgets now, and takes them from the rows out of sight,
    // instead of once the toolkit lays the rows out again.
    void placeWidgetsInSight();

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void reset() override;

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;
    void dataChanged(const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight,
        const QVector<int> &n_roles = QVector<int>()) override;

private:
    QVector<QModelIndex> rowsInSight() const;
    bool hasWidgets(const QModelIndex &n_row) const;
    bool holdsFocus(const QModelIndex &n_row) const;
    void openRowWidgets(const QModelIndex &n_row);
    void closeRowWidgets(const QModelIndex &n_row, bool n_forReuse);
    QModelIndex cellHoldingFocus() const;
    QModelIndex nextWidgetCell(const QModelIndex &n_cell, bool n_forward) const;
    bool focusOutsideTree(bool n_forward);
    void rowsAboutToGo(const QModelIndex &n_parent, int n_first, int n_last);
    void rowsGone();

    CachingItemDelegate *m_measures;
    RowWidgetSource *m_source = nullptr;
    // The widget columns, left to right.
    QVector<RowWidgetDelegate *> m_widgetDelegates;
    // The first cells of the rows that hold widgets.
    QVector<QPersistentModelIndex> m_rowsWithWidgets;
    bool m_placing = false;
    QMetaObject::Connection m_focusWatch;
};

#endif // WTESTOBJECTSTREE_H
