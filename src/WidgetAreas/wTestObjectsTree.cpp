#include "wTestObjectsTree.h"

#include "CachingItemDelegate.h"

#include <QApplication>
#include <QHeaderView>

namespace {

// Far enough to the left that no horizontal scrolling brings the parking lot into sight.
const int PARKED_X = -(1 << 22);
const int LOT_SIZE = 256;

} // namespace

wTestObjectsTree::wTestObjectsTree(QWidget *parent)
    : QTreeWidget(parent)
    , m_measures(new CachingItemDelegate(this))
    , m_widgetsWatch(new QObject)
{
    setItemDelegate(m_measures);
    // Connected before the test tab's own slots, so that an opening is known before the tab
    // places the new rows' widgets.
    connect(this, &QTreeWidget::itemExpanded, this, &wTestObjectsTree::rowsBelowChanged);
    connect(this, &QTreeWidget::itemCollapsed, this, &wTestObjectsTree::rowsBelowChanged);
    QAbstractItemModel *rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &wTestObjectsTree::rowsChanged);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &wTestObjectsTree::rowsGone);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &wTestObjectsTree::rowsChanged);
    connect(rows, &QAbstractItemModel::columnsInserted, this, &wTestObjectsTree::rowsChanged);
    connect(rows, &QAbstractItemModel::columnsRemoved, this, &wTestObjectsTree::rowsGone);
    connect(rows, &QAbstractItemModel::columnsMoved, this, &wTestObjectsTree::rowsChanged);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &wTestObjectsTree::rowsChanged);
    connect(rows, &QAbstractItemModel::modelReset, this, &wTestObjectsTree::rowsGone);
}

wTestObjectsTree::~wTestObjectsTree() = default;

void wTestObjectsTree::hideRow(QTreeWidgetItem *n_row, bool n_hide)
{
    n_row->setHidden(n_hide);
    rowsBelowChanged(n_row);
}

void wTestObjectsTree::placeRowWidget(QTreeWidgetItem *n_row, int n_column, QWidget *n_widget)
{
    n_widget->move(PARKED_X, 0);
    setItemWidget(n_row, n_column, n_widget);
}

// The toolkit asks for the place of a widget it was just given only when no layout is pending;
// the layout it then asks for is for that widget's row alone.
QRect wTestObjectsTree::visualRect(const QModelIndex &n_index) const
{
    if (m_placedCell.isValid()) {
        if (n_index == m_placedCell)
            m_layoutForCellsOnly = true;
        m_placedCell = QPersistentModelIndex();
    }
    return QTreeWidget::visualRect(n_index);
}

// When only widgets were given to cells, the rows are the same as after the last layout: the
// heights of the rows whose data changed are measured again, once for a row that was given two
// widgets, and the widgets are placed. Nothing else moves, so nothing else is painted again.
void wTestObjectsTree::doItemsLayout()
{
    const bool forCellsOnly = m_layoutForCellsOnly && !m_rowsChanged;
    m_layoutForCellsOnly = false;
    m_placedCell = QPersistentModelIndex();
    const auto changedData = std::exchange(m_changedData, {});
    const auto placedCells = std::exchange(m_cellsPlacedSinceLayout, {});
    if (!forCellsOnly) {
        m_rowsChanged = false;
        QTreeWidget::doItemsLayout();
        return;
    }
    QSet<const void *> measuredRows;
    for (const auto &range : changedData) {
        if (!range.first.isValid() || !range.second.isValid())
            continue;
        if (range.first == range.second && placedCells.contains(range.first)) {
            if (measuredRows.contains(range.first.internalPointer()))
                continue;
            measuredRows.insert(range.first.internalPointer());
        }
        QTreeWidget::dataChanged(range.first, range.second);
    }
    updateGeometries();
}

void wTestObjectsTree::reset()
{
    QTreeWidget::reset();
    m_changedRows.clear();
    m_newCells.clear();
    m_knownWidgets.clear();
    m_inSight.clear();
    m_hasWidgets = false;
    m_rowsChanged = true;
}

// The toolkit's pass places every row widget, looking up each row among all rows; this one
// shows or hides the widgets of the rows that changed since and places those in sight.
void wTestObjectsTree::updateEditorGeometries()
{
    if (!m_hasWidgets)
        return;
    // A pending layout ends in a pass of its own, which does the work.
    const int passes = m_passes;
    executeDelayedItemsLayout();
    if (m_passes != passes)
        return;
    ++m_passes;
    QVector<QWidget *> shown;
    followChangedRows(shown);
    placeWidgetsInSight(shown);
}

// Scrolling moves the widgets in sight along; those that come into sight are placed.
void wTestObjectsTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    if (m_hasWidgets)
        placeWidgetsInSight({});
}

// A widget given to a cell reaches the view as a change of that cell's data.
void wTestObjectsTree::dataChanged(
    const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight, const QVector<int> &n_roles)
{
    m_measures->forget(n_topLeft, n_bottomRight);
    QTreeWidget::dataChanged(n_topLeft, n_bottomRight, n_roles);
    m_changedData.append({ n_topLeft, n_bottomRight });
    if (n_topLeft != n_bottomRight)
        return;
    const QWidget *widget = indexWidget(n_topLeft);
    if (!widget || m_knownWidgets.contains(widget))
        return;
    m_knownWidgets.insert(widget);
    connect(widget, &QObject::destroyed, m_widgetsWatch.get(),
        [this](QObject *n_widget) { m_knownWidgets.remove(n_widget); });
    m_newCells.append(n_topLeft);
    m_cellsPlacedSinceLayout.insert(n_topLeft);
    m_placedCell = n_topLeft;
    m_hasWidgets = true;
}

void wTestObjectsTree::rowsChanged()
{
    m_rowsChanged = true;
}

// A row that goes may leave its place in memory to a new one.
void wTestObjectsTree::rowsGone()
{
    m_rowsChanged = true;
    m_measures->forgetAll();
}

// An opening, closing or hiding while a layout is pending only notes the row; the layout then has
// to take in the rows below it.
void wTestObjectsTree::rowsBelowChanged(QTreeWidgetItem *n_row)
{
    if (m_layoutForCellsOnly)
        m_rowsChanged = true;
    if (m_hasWidgets)
        m_changedRows.append(indexFromItem(n_row));
}

void wTestObjectsTree::followChangedRows(QVector<QWidget *> &n_shown)
{
    const QVector<QPersistentModelIndex> rows = std::exchange(m_changedRows, {});
    for (const QPersistentModelIndex &row : rows) {
        if (row.isValid())
            followSubtree(row, n_shown);
    }
    const QVector<QPersistentModelIndex> cells = std::exchange(m_newCells, {});
    for (const QPersistentModelIndex &cell : cells) {
        if (cell.isValid()) {
            const QModelIndex row = cell.sibling(cell.row(), 0);
            showRowWidgets(row, isInTree(row), n_shown);
        }
    }
}

// Only the rows below a change can have come into or gone out of the tree, and below a closed
// or hidden row nothing changed: it was out before and is out still.
void wTestObjectsTree::followSubtree(const QModelIndex &n_row, QVector<QWidget *> &n_shown)
{
    const bool inTree = isInTree(n_row);
    showRowWidgets(n_row, inTree, n_shown);
    // Each row to go through, with whether its children are in the tree.
    QVector<QPair<QModelIndex, bool>> parents { { n_row, inTree && isExpanded(n_row) } };
    while (!parents.isEmpty()) {
        const QPair<QModelIndex, bool> parent = parents.takeLast();
        const int children = model()->rowCount(parent.first);
        for (int i = 0; i < children; ++i) {
            const QModelIndex child = model()->index(i, 0, parent.first);
            const bool hidden = isRowHidden(i, parent.first);
            showRowWidgets(child, parent.second && !hidden, n_shown);
            if (!hidden && model()->hasChildren(child) && isExpanded(child))
                parents.append({ child, parent.second });
        }
    }
}

void wTestObjectsTree::showRowWidgets(
    const QModelIndex &n_row, bool n_inTree, QVector<QWidget *> &n_shown)
{
    for (int column = 0; column < columnCount(); ++column) {
        const QModelIndex cell = n_row.sibling(n_row.row(), column);
        QWidget *widget = indexWidget(cell);
        if (!widget)
            continue;
        if (n_inTree && hasRoomInColumn(cell)) {
            widget->show();
            n_shown.append(widget);
        } else {
            widget->hide();
        }
    }
}

// Whether the row is among the rows the tree lays out.
bool wTestObjectsTree::isInTree(const QModelIndex &n_row) const
{
    for (QModelIndex row = n_row; row.isValid(); row = row.parent()) {
        if (isRowHidden(row.row(), row.parent()) || (row != n_row && !isExpanded(row)))
            return false;
    }
    return true;
}

// Whether the cell of a row in the tree has a width: the column showing the tree gives the
// row's indentation first.
bool wTestObjectsTree::hasRoomInColumn(const QModelIndex &n_cell) const
{
    if (isColumnHidden(n_cell.column()))
        return false;
    int width = columnWidth(n_cell.column());
    if (n_cell.column() == header()->logicalIndex(treePosition())) {
        int level = rootIsDecorated() ? 1 : 0;
        for (QModelIndex row = n_cell.parent(); row.isValid(); row = row.parent())
            ++level;
        width -= level * indentation();
    }
    return width > 0;
}

// The widgets of the rows in sight are placed as the toolkit places them; every other widget
// that was in sight or was just shown goes to the parking lot.
void wTestObjectsTree::placeWidgetsInSight(const QVector<QWidget *> &n_shown)
{
    QVector<QPointer<QWidget>> inSight;
    QSet<QWidget *> placed;
    QStyleOptionViewItem option = viewOptions();
    const int bottom = viewport()->height();
    const QModelIndex top = indexAt(QPoint(0, 0));
    for (QModelIndex row = top.sibling(top.row(), 0); row.isValid(); row = indexBelow(row)) {
        if (visualRect(row).top() >= bottom)
            break;
        for (int column = 0; column < columnCount(); ++column) {
            const QModelIndex cell = row.sibling(row.row(), column);
            QWidget *widget = indexWidget(cell);
            if (!widget)
                continue;
            option.rect = visualRect(cell);
            if (!option.rect.isValid()) {
                widget->hide();
                continue;
            }
            unpark(widget);
            widget->show();
            itemDelegate(cell)->updateEditorGeometry(widget, option, cell);
            inSight.append(widget);
            placed.insert(widget);
        }
    }
    for (QWidget *widget : n_shown) {
        if (!placed.contains(widget))
            park(widget);
    }
    for (const QPointer<QWidget> &widget : qAsConst(m_inSight)) {
        if (widget && !placed.contains(widget))
            park(widget);
    }
    m_inSight = inSight;
}

// The yard is one child of the viewport whatever it holds, and an opaque one, so painting and
// scrolling the viewport never look at the widgets parked in it; its lots are small, so that
// what the toolkit does with a widget's siblings stays small too. A widget holding the focus
// stays where it is, only moved aside, so that typing goes on.
void wTestObjectsTree::park(QWidget *n_widget)
{
    if (n_widget->parentWidget() != viewport())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (n_widget == focus || n_widget->isAncestorOf(focus)) {
        n_widget->move(PARKED_X, n_widget->y());
        return;
    }
    const bool shown = !n_widget->isHidden();
    n_widget->setParent(lotWithRoom());
    if (shown)
        n_widget->show();
}

QWidget *wTestObjectsTree::lotWithRoom()
{
    if (!m_yard) {
        m_yard = new QWidget(viewport());
        m_yard->setAttribute(Qt::WA_OpaquePaintEvent);
        m_yard->setGeometry(PARKED_X, 0, 1, 1);
        m_yard->show();
    }
    if (m_openLot >= 0 && m_lots.at(m_openLot)->children().size() < LOT_SIZE)
        return m_lots.at(m_openLot);
    for (m_openLot = 0; m_openLot < m_lots.size(); ++m_openLot) {
        if (m_lots.at(m_openLot)->children().size() < LOT_SIZE)
            return m_lots.at(m_openLot);
    }
    auto *lot = new QWidget(m_yard);
    lot->show();
    m_lots.append(lot);
    return lot;
}

void wTestObjectsTree::unpark(QWidget *n_widget)
{
    if (n_widget->parentWidget() == viewport())
        return;
    const bool shown = !n_widget->isHidden();
    n_widget->setParent(viewport());
    if (shown)
        n_widget->show();
}
