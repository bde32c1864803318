#ifndef WTESTOBJECTSTREE_H
#define WTESTOBJECTSTREE_H

#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTreeWidget>
#include <QVector>

#include <memory>

class CachingItemDelegate;

// The test tab's class tree, which may hold a value field and a wanted box in each of many
// thousands of rows. The toolkit walks every row and every row widget whenever one is added;
// this tree lays out again only what changed, places the widgets of the rows in sight and keeps
// the others in a parking lot far off to the side, so that opening one more row costs what that
// row shows, however much is open already. A row widget is still shown or hidden as the toolkit
// would: shown while its row is among the tree's rows (no row above it closed, neither it nor a
// row above it hidden), hidden otherwise. Rows are to be hidden through hideRow, which lets the
// tree and the widgets follow.
class wTestObjectsTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit wTestObjectsTree(QWidget *parent = nullptr);
    ~wTestObjectsTree() override;

    // QTreeWidgetItem::setHidden, with the widgets of the row and of the rows below it.
    void hideRow(QTreeWidgetItem *n_row, bool n_hide);
    // QTreeWidget::setItemWidget for a widget that has not been shown yet: it is shown out of
    // sight first, so that it does not cover the rows in sight until it is placed.
    void placeRowWidget(QTreeWidgetItem *n_row, int n_column, QWidget *n_widget);

    QRect visualRect(const QModelIndex &n_index) const override;
    void doItemsLayout() override;
    void reset() override;

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight,
        const QVector<int> &n_roles = QVector<int>()) override;

private:
    void rowsChanged();
    void rowsGone();
    void rowsBelowChanged(QTreeWidgetItem *n_row);
    void followChangedRows(QVector<QWidget *> &n_shown);
    void followSubtree(const QModelIndex &n_row, QVector<QWidget *> &n_shown);
    void showRowWidgets(const QModelIndex &n_row, bool n_inTree, QVector<QWidget *> &n_shown);
    bool isInTree(const QModelIndex &n_row) const;
    bool hasRoomInColumn(const QModelIndex &n_cell) const;
    void placeWidgetsInSight(const QVector<QWidget *> &n_shown);
    void park(QWidget *n_widget);
    QWidget *lotWithRoom();
    void unpark(QWidget *n_widget);

    CachingItemDelegate *m_measures;
    // Rows whose widgets, and those of the rows below them, may have to be shown or hidden.
    QVector<QPersistentModelIndex> m_changedRows;
    // Cells that were given a widget since the last pass.
    QVector<QPersistentModelIndex> m_newCells;
    QSet<const QObject *> m_knownWidgets;
    // Forgets the widgets that go; it goes before the set does, and with it what it listens to,
    // since the widgets themselves go only after this tree's own parts.
    std::unique_ptr<QObject> m_widgetsWatch;
    QVector<QPointer<QWidget>> m_inSight;
    // The parking lots hang off one yard far to the left of the viewport.
    QWidget *m_yard = nullptr;
    QVector<QWidget *> m_lots;
    int m_openLot = -1;
    bool m_hasWidgets = false;
    int m_passes = 0;

    // Whether the layout the toolkit has pending was asked for by a widget given to a cell alone,
    // which changes the height of that cell's row and nothing else.
    mutable QPersistentModelIndex m_placedCell;
    mutable bool m_layoutForCellsOnly = false;
    bool m_rowsChanged = true;
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> m_changedData;
    QSet<QPersistentModelIndex> m_cellsPlacedSinceLayout;
};

#endif // WTESTOBJECTSTREE_H
