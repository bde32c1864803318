#ifndef WTESTOBJECTSTREE_H
#define WTESTOBJECTSTREE_H

#include <QPersistentModelIndex>
#include <QPointer>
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
//
// The focus never stays behind in a widget that leaves its row: the toolkit remembers in every
// widget above a field the child that last had the focus, and gives the focus back to it when
// its window, or its page among others, comes back. A widget a row gives up is forgotten there
// first, and a widget given the focus out of sight hands it on to the tree: coming back, the
// focus is in the field it left when that field is in sight, else in the tree. The wheel may
// roll the row of the widget holding the focus out of sight; a key that acts in that widget
// brings its row back into sight first, so nothing is typed where the user cannot see it.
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

    // The name column as wide as the names of the rows, but no wider than half the view: the
    // value and wanted columns stay in sight beside a long name, which is elided and shown
    // whole in its tool tip. The column follows the view's width until the user sets it.
    void fitNameColumn();

    // Scrolls the toolkit asks for while the tree closes widgets are not made: they would take
    // the view back to a cell that has just become current on its own.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void reset() override;

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;
    void dataChanged(const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight,
        const QVector<int> &n_roles = QVector<int>()) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // A placement asked for while one runs, once the rows moved meanwhile, is made after it.
    static const int MAX_PLACEMENT_PASSES = 4;

    void placeOnce();
    QVector<QModelIndex> rowsInSight() const;
    bool hasWidgets(const QModelIndex &n_row) const;
    bool holdsFocus(const QModelIndex &n_row) const;
    void openRowWidgets(const QModelIndex &n_row);
    void closeRowWidgets(const QModelIndex &n_row, bool n_forReuse);
    void closeWidgetsOfRowGoing(const QModelIndex &n_row);
    bool forgetFocusIn(QWidget *n_widget);
    QWidget *rememberedIn(const QWidget *n_widget) const;
    void dropForgottenWidgets();
    void focusMoved(QWidget *n_old, QWidget *n_now);
    bool isInSight(const QWidget *n_widget) const;
    void bringFocusIntoSight();
    QModelIndex cellHoldingFocus() const;
    QModelIndex firstWidgetCellInSight(bool n_forward) const;
    QModelIndex nextWidgetCell(const QModelIndex &n_cell, bool n_forward) const;
    bool focusOutsideTree(bool n_forward);
    void rowsGone();
    int nameColumnLimit() const;
    void setNameColumnWidth(int n_width);
    void followViewWidth();
    void nameColumnResized(int n_column, int n_oldWidth, int n_newWidth);
    bool showsNameElided(const QModelIndex &n_cell) const;

    CachingItemDelegate *m_measures;
    RowWidgetSource *m_source = nullptr;
    // The widget columns, left to right.
    QVector<RowWidgetDelegate *> m_widgetDelegates;
    // The first cells of the rows that hold widgets.
    QVector<QPersistentModelIndex> m_rowsWithWidgets;
    // Widgets that left their rows while a widget above the tree still remembered one of them as
    // its last focused child: they hand the focus on to the tree, and go once nobody remembers
    // them.
    QVector<QPointer<QWidget>> m_keptForFocus;
    bool m_placing = false;
    bool m_placeAgain = false;
    // While the tree closes widgets, or rows go.
    int m_closing = 0;
    QVector<QMetaObject::Connection> m_watches;
    // The width the names ask for, while the tree sets the name column's width; -1 once the user
    // has set it.
    int m_namesWidth = -1;
    bool m_fittingNames = false;
};

#endif // WTESTOBJECTSTREE_H
