#include "wTestObjectsTree.h"

#include "CachingItemDelegate.h"
#include "RowWidgetDelegate.h"
#include "RowWidgetSource.h"

#include <QApplication>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

bool takesTabFocus(const QWidget *n_widget, const QWidget *n_within)
{
    return (n_widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && n_widget->isEnabled()
        && n_widget->isVisibleTo(n_within);
}

// Where Tab, or Shift+Tab, puts the focus in a widget: the first, or the last, of it and its
// children that takes the focus by Tab.
QWidget *tabStopIn(QWidget *n_widget, bool n_forward)
{
    QWidget *found = takesTabFocus(n_widget, n_widget) ? n_widget : nullptr;
    if (found && n_forward)
        return found;
    for (QWidget *child = n_widget->nextInFocusChain(); n_widget->isAncestorOf(child);
         child = child->nextInFocusChain()) {
        if (takesTabFocus(child, n_widget)) {
            found = child;
            if (n_forward)
                break;
        }
    }
    return found;
}

} // namespace

wTestObjectsTree::wTestObjectsTree(QWidget *parent)
    : QTreeWidget(parent)
    , m_measures(new CachingItemDelegate(this))
{
    setItemDelegate(m_measures);
    QAbstractItemModel *rows = model();
    connect(
        rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, &wTestObjectsTree::rowsAboutToGo);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &wTestObjectsTree::rowsGone);
    connect(rows, &QAbstractItemModel::columnsRemoved, this, &wTestObjectsTree::rowsGone);
    connect(rows, &QAbstractItemModel::modelReset, this, &wTestObjectsTree::rowsGone);
    // A widget kept for the focus out of sight goes once the focus has left it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *n_old) {
        if (n_old && viewport()->isAncestorOf(n_old))
            placeWidgetsInSight();
    });
}

// The widgets go after this tree's own parts, and so may the focus: neither is followed then.
wTestObjectsTree::~wTestObjectsTree()
{
    disconnect(m_focusWatch);
    setRowWidgetSource(nullptr);
}

void wTestObjectsTree::setRowWidgetSource(RowWidgetSource *n_source)
{
    m_source = n_source;
    if (m_source && m_widgetDelegates.isEmpty()) {
        QVector<int> columns = m_source->widgetColumns();
        std::sort(columns.begin(), columns.end());
        for (int column : qAsConst(columns)) {
            auto *delegate = new RowWidgetDelegate(column, this);
            setItemDelegateForColumn(column, delegate);
            m_widgetDelegates.append(delegate);
        }
    }
    for (RowWidgetDelegate *delegate : qAsConst(m_widgetDelegates))
        delegate->setSource(m_source);
}

QTreeWidgetItem *wTestObjectsTree::rowOf(const QModelIndex &n_index) const
{
    return itemFromIndex(n_index);
}

// Of the rows that held widgets, those taken out of the tree, or whose widgets the toolkit closed
// on its own, hold none any more.
void wTestObjectsTree::placeWidgetsInSight()
{
    if (!m_source || m_widgetDelegates.isEmpty() || m_placing)
        return;
    m_placing = true;
    executeDelayedItemsLayout();
    const QVector<QModelIndex> inSight = rowsInSight();
    QSet<QModelIndex> toOpen(inSight.cbegin(), inSight.cend());
    const int firstColumn = m_widgetDelegates.first()->column();
    QVector<QPersistentModelIndex> withWidgets;
    for (const QPersistentModelIndex &row : std::exchange(m_rowsWithWidgets, {})) {
        const QModelIndex cell = row.sibling(row.row(), firstColumn);
        if (!row.isValid() || !QAbstractItemView::isPersistentEditorOpen(cell))
            continue;
        if (toOpen.remove(row) || holdsFocus(row))
            withWidgets.append(row);
        else
            closeRowWidgets(row, true);
    }
    for (const QModelIndex &row : inSight) {
        if (toOpen.contains(row)) {
            openRowWidgets(row);
            withWidgets.append(row);
        }
    }
    m_rowsWithWidgets = withWidgets;
    m_placing = false;
}

void wTestObjectsTree::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTreeWidget::scrollTo(index, hint);
    placeWidgetsInSight();
}

void wTestObjectsTree::reset()
{
    QTreeWidget::reset();
    m_rowsWithWidgets.clear();
}

// Every layout of the rows ends here.
void wTestObjectsTree::updateEditorGeometries()
{
    placeWidgetsInSight();
    QTreeWidget::updateEditorGeometries();
}

void wTestObjectsTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    placeWidgetsInSight();
}

// From a row's widget Tab goes to the next widget of the row, then to the first widget of the
// next row that shows widgets, as it does in a tree that holds a widget in every row; past the
// last one, on to what follows the tree.
bool wTestObjectsTree::focusNextPrevChild(bool next)
{
    const QModelIndex from = cellHoldingFocus();
    if (!from.isValid())
        return QTreeWidget::focusNextPrevChild(next);
    const QModelIndex to = nextWidgetCell(from, next);
    if (!to.isValid())
        return focusOutsideTree(next);
    scrollTo(to);
    QWidget *widget = indexWidget(to);
    QWidget *stop = widget ? tabStopIn(widget, next) : nullptr;
    if (!stop)
        return QTreeWidget::focusNextPrevChild(next);
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// What was measured of a cell is measured again once its data changed.
void wTestObjectsTree::dataChanged(
    const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight, const QVector<int> &n_roles)
{
    m_measures->forget(n_topLeft, n_bottomRight);
    QTreeWidget::dataChanged(n_topLeft, n_bottomRight, n_roles);
}

// The rows that show widgets from MARGIN_ROWS rows above the first row in sight to MARGIN_ROWS
// rows below the last, their first cells in order; the first row counts as in sight even in a
// viewport without height.
QVector<QModelIndex> wTestObjectsTree::rowsInSight() const
{
    QVector<QModelIndex> rows;
    const QModelIndex top = indexAt(QPoint(0, 0)).siblingAtColumn(0);
    if (!top.isValid())
        return rows;
    QModelIndex above = top;
    for (int i = 0; i < MARGIN_ROWS; ++i) {
        above = indexAbove(above);
        if (!above.isValid())
            break;
        if (hasWidgets(above))
            rows.prepend(above);
    }
    const int bottom = viewport()->height();
    int y = visualRect(top).top();
    int below = 0;
    for (QModelIndex row = top; row.isValid() && below < MARGIN_ROWS; row = indexBelow(row)) {
        if (row != top && y >= bottom)
            ++below;
        if (hasWidgets(row))
            rows.append(row);
        y += rowHeight(row);
    }
    return rows;
}

bool wTestObjectsTree::hasWidgets(const QModelIndex &n_row) const
{
    return m_source->showsWidgets(itemFromIndex(n_row));
}

bool wTestObjectsTree::holdsFocus(const QModelIndex &n_row) const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    for (const RowWidgetDelegate *delegate : m_widgetDelegates) {
        const QWidget *widget = indexWidget(n_row.siblingAtColumn(delegate->column()));
        if (widget && (widget == focus || widget->isAncestorOf(focus)))
            return true;
    }
    return false;
}

void wTestObjectsTree::openRowWidgets(const QModelIndex &n_row)
{
    for (const RowWidgetDelegate *delegate : qAsConst(m_widgetDelegates))
        QAbstractItemView::openPersistentEditor(n_row.siblingAtColumn(delegate->column()));
}

void wTestObjectsTree::closeRowWidgets(const QModelIndex &n_row, bool n_forReuse)
{
    for (RowWidgetDelegate *delegate : qAsConst(m_widgetDelegates)) {
        const QModelIndex cell = n_row.siblingAtColumn(delegate->column());
        if (n_forReuse)
            delegate->closeForReuse(this, cell);
        else
            QAbstractItemView::closePersistentEditor(cell);
    }
}

QModelIndex wTestObjectsTree::cellHoldingFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QModelIndex();
    for (const QPersistentModelIndex &row : m_rowsWithWidgets) {
        for (const RowWidgetDelegate *delegate : m_widgetDelegates) {
            const QModelIndex cell = row.sibling(row.row(), delegate->column());
            const QWidget *widget = indexWidget(cell);
            if (widget && (widget == focus || widget->isAncestorOf(focus)))
                return cell;
        }
    }
    return QModelIndex();
}

QModelIndex wTestObjectsTree::nextWidgetCell(const QModelIndex &n_cell, bool n_forward) const
{
    int position = 0;
    while (m_widgetDelegates.at(position)->column() != n_cell.column())
        ++position;
    position += n_forward ? 1 : -1;
    if (position >= 0 && position < m_widgetDelegates.size())
        return n_cell.siblingAtColumn(m_widgetDelegates.at(position)->column());
    QModelIndex row = n_cell.siblingAtColumn(0);
    do {
        row = n_forward ? indexBelow(row) : indexAbove(row);
    } while (row.isValid() && !hasWidgets(row));
    if (!row.isValid())
        return QModelIndex();
    const RowWidgetDelegate *delegate
        = n_forward ? m_widgetDelegates.first() : m_widgetDelegates.last();
    return row.siblingAtColumn(delegate->column());
}

// The widgets of the rows come in the window's focus chain in the order they were first given
// out, not in the order of the rows; past them the chain goes on as it would from the tree.
bool wTestObjectsTree::focusOutsideTree(bool n_forward)
{
    for (QWidget *widget = n_forward ? nextInFocusChain() : previousInFocusChain(); widget != this;
         widget = n_forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (!isAncestorOf(widget) && takesTabFocus(widget, window())) {
            widget->setFocus(n_forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The toolkit takes the widgets of the rows that go, but not those of the rows below them.
void wTestObjectsTree::rowsAboutToGo(const QModelIndex &n_parent, int n_first, int n_last)
{
    const QVector<QPersistentModelIndex> rows = m_rowsWithWidgets;
    for (const QPersistentModelIndex &row : rows) {
        QModelIndex inRange = row;
        while (inRange.isValid() && inRange.parent() != n_parent)
            inRange = inRange.parent();
        if (inRange.isValid() && inRange.row() >= n_first && inRange.row() <= n_last)
            closeRowWidgets(row, false);
    }
}

// A row that goes may leave its place in memory to a new one.
void wTestObjectsTree::rowsGone()
{
    m_measures->forgetAll();
}
