#include "wTestObjectsTree.h"

#include "CachingItemDelegate.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "RowWidgetDelegate.h"
#include "RowWidgetSource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSet>
#include <QToolTip>

#include <algorithm>
#include <limits>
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

// Whether a key, or what an input method sends, changes what n_widget shows or moves in it: a
// box, or any button, takes Space; any other widget takes text, the keys that delete or move,
// and those that paste, cut, undo or select. Tab leaves the widget, and brings into sight the
// one it goes to; a bare Shift or Control does nothing yet.
bool actsIn(const QWidget *n_widget, QEvent *n_event)
{
    if (n_event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<const QInputMethodEvent *>(n_event);
        return !input->commitString().isEmpty() || !input->preeditString().isEmpty();
    }
    if (n_event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(n_event);
    if (qobject_cast<const QAbstractButton *>(n_widget))
        return key->key() == Qt::Key_Space;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return true;
    for (QKeySequence::StandardKey edit : { QKeySequence::Paste, QKeySequence::Cut,
             QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll }) {
        if (key->matches(edit))
            return true;
    }
    return false;
}

} // namespace

wTestObjectsTree::wTestObjectsTree(QWidget *parent)
    : QTreeWidget(parent)
    , m_measures(new CachingItemDelegate(this))
{
    setItemDelegate(m_measures);
    QAbstractItemModel *rows = model();
    m_watches = {
        connect(rows, &QAbstractItemModel::rowsRemoved, this,
            [this] {
                m_closing = std::max(0, m_closing - 1);
                rowsGone();
            }),
        connect(rows, &QAbstractItemModel::columnsRemoved, this, &wTestObjectsTree::rowsGone),
        connect(rows, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] {
                ++m_closing;
                for (const QPersistentModelIndex &row : std::exchange(m_rowsWithWidgets, {}))
                    closeWidgetsOfRowGoing(row);
                --m_closing;
            }),
        connect(rows, &QAbstractItemModel::modelReset, this, &wTestObjectsTree::rowsGone),
        connect(qApp, &QApplication::focusChanged, this, &wTestObjectsTree::focusMoved),
        connect(header(), &QHeaderView::sectionResized, this, &wTestObjectsTree::nameColumnResized),
    };
}

// The widgets and the rows go after this tree's own parts, and so may the focus: none of them is
// followed then.
wTestObjectsTree::~wTestObjectsTree()
{
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        disconnect(watch);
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

// Rows that go are followed by a layout of the rows, which places the widgets then.
void wTestObjectsTree::placeWidgetsInSight()
{
    if (!m_source || m_widgetDelegates.isEmpty() || m_closing > 0)
        return;
    if (m_placing) {
        m_placeAgain = true;
        return;
    }
    m_placing = true;
    for (int pass = 0; pass < MAX_PLACEMENT_PASSES; ++pass) {
        m_placeAgain = false;
        placeOnce();
        if (!m_placeAgain)
            break;
    }
    m_placing = false;
    dropForgottenWidgets();
}

// Of the rows that held widgets, those taken out of the tree, or whose widgets the toolkit closed
// on its own, hold none any more.
void wTestObjectsTree::placeOnce()
{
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
}

void wTestObjectsTree::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (m_placing || m_closing > 0)
        return;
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
    if (!from.isValid() && !hasFocus())
        return QTreeWidget::focusNextPrevChild(next);
    const QModelIndex to
        = from.isValid() ? nextWidgetCell(from, next) : firstWidgetCellInSight(next);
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

// Closing the widget of the current cell, the toolkit would make the cell of another widget
// current, the focused one, and scroll to it; the row's first cell is made current instead.
void wTestObjectsTree::closeRowWidgets(const QModelIndex &n_row, bool n_forReuse)
{
    ++m_closing;
    const QModelIndex current = currentIndex();
    if (current.column() != 0 && current.siblingAtColumn(0) == n_row)
        selectionModel()->setCurrentIndex(n_row, QItemSelectionModel::NoUpdate);
    for (RowWidgetDelegate *delegate : qAsConst(m_widgetDelegates)) {
        const QModelIndex cell = n_row.siblingAtColumn(delegate->column());
        QWidget *widget = indexWidget(cell);
        RowWidgetDelegate::Closing closing
            = n_forReuse ? RowWidgetDelegate::Closing::Reuse : RowWidgetDelegate::Closing::Delete;
        if (widget && !forgetFocusIn(widget))
            closing = RowWidgetDelegate::Closing::Leave;
        delegate->closeWidget(this, cell, closing);
    }
    --m_closing;
}

// A row that goes takes its widgets with it, the focus in one of them handed to the tree first:
// the toolkit would hide the widget with the focus in it and pass the focus on to the next one.
void wTestObjectsTree::closeWidgetsOfRowGoing(const QModelIndex &n_row)
{
    if (!n_row.isValid()
        || !isPersistentEditorOpen(n_row.siblingAtColumn(m_widgetDelegates.first()->column())))
        return;
    if (holdsFocus(n_row))
        setFocus(Qt::OtherFocusReason);
    closeRowWidgets(n_row, false);
}

// Whoever above the viewport remembers a child of n_widget as its last focused one forgets it:
// the window, whose focus is that child or none, remembers the tree from now on; any other
// widget keeps the child, which hands the focus on to the tree, and n_widget is kept for as long
// as it is remembered. Answers whether n_widget may show another row, or go.
bool wTestObjectsTree::forgetFocusIn(QWidget *n_widget)
{
    QWidget *remembered = rememberedIn(n_widget);
    if (!remembered)
        return true;
    if (window()->focusWidget() == remembered) {
        setFocus(Qt::OtherFocusReason);
        remembered = rememberedIn(n_widget);
        if (!remembered)
            return true;
    }
    remembered->setFocusProxy(this);
    m_keptForFocus.append(n_widget);
    return false;
}

QWidget *wTestObjectsTree::rememberedIn(const QWidget *n_widget) const
{
    for (const QWidget *above = this; above;
         above = above->isWindow() ? nullptr : above->parentWidget()) {
        QWidget *remembered = above->focusWidget();
        if (remembered && (remembered == n_widget || n_widget->isAncestorOf(remembered)))
            return remembered;
    }
    return nullptr;
}

// A widget whose focus is handed on counts as having the focus of the one it hands it to, and
// would take that focus with it when it goes.
void wTestObjectsTree::dropForgottenWidgets()
{
    for (auto kept = m_keptForFocus.begin(); kept != m_keptForFocus.end();) {
        if (*kept && rememberedIn(*kept)) {
            ++kept;
            continue;
        }
        if (QWidget *widget = *kept) {
            QList<QWidget *> parts = widget->findChildren<QWidget *>();
            parts.append(widget);
            for (QWidget *part : qAsConst(parts)) {
                if (part->focusProxy() == this)
                    part->setFocusProxy(nullptr);
            }
            widget->deleteLater();
        }
        kept = m_keptForFocus.erase(kept);
    }
}

// The focus given to a widget out of sight, by the toolkit giving it back to the widget it
// remembers or by a key typed into the tree, goes to the tree; a widget kept for the focus out
// of sight goes once the focus has left it. The keys of the widget of a row holding the focus
// pass by the tree first.
void wTestObjectsTree::focusMoved(QWidget *n_old, QWidget *n_now)
{
    if (n_old && viewport()->isAncestorOf(n_old))
        n_old->removeEventFilter(this);
    if (n_now && viewport()->isAncestorOf(n_now)) {
        if (isVisible() && !isInSight(n_now)) {
            setFocus(Qt::OtherFocusReason);
            return;
        }
        n_now->installEventFilter(this);
    }
    if ((n_old && viewport()->isAncestorOf(n_old)) || !m_keptForFocus.isEmpty())
        placeWidgetsInSight();
}

bool wTestObjectsTree::isInSight(const QWidget *n_widget) const
{
    const QWidget *rowWidget = n_widget;
    while (rowWidget->parentWidget() != viewport())
        rowWidget = rowWidget->parentWidget();
    return rowWidget->isVisibleTo(viewport())
        && viewport()->rect().intersects(rowWidget->geometry());
}

// As far as it takes to show the row whole, as Tab brings the row it goes to into sight.
void wTestObjectsTree::bringFocusIntoSight()
{
    const QModelIndex cell = cellHoldingFocus();
    if (!cell.isValid())
        return;
    const QRect placed = visualRect(cell);
    if (placed.top() < 0 || placed.bottom() >= viewport()->height())
        scrollTo(cell);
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

// From the tree itself Tab goes to the first widget of the rows in sight, Shift+Tab to what comes
// before the tree.
QModelIndex wTestObjectsTree::firstWidgetCellInSight(bool n_forward) const
{
    if (!n_forward)
        return QModelIndex();
    const int bottom = viewport()->height();
    for (QModelIndex row = indexAt(QPoint(0, 0)).siblingAtColumn(0);
         row.isValid() && visualRect(row).top() < bottom; row = indexBelow(row)) {
        if (hasWidgets(row))
            return row.siblingAtColumn(m_widgetDelegates.first()->column());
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

// The toolkit takes the widgets of the rows that go, but not those of the rows below them; the
// tree takes them all before. While the rows go, the toolkit moves the current cell and would
// scroll to the new one: the view stays where it is until the rows are gone.
void wTestObjectsTree::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    ++m_closing;
    const QVector<QPersistentModelIndex> rows = m_rowsWithWidgets;
    for (const QPersistentModelIndex &row : rows) {
        QModelIndex inRange = row;
        while (inRange.isValid() && inRange.parent() != parent)
            inRange = inRange.parent();
        if (inRange.isValid() && inRange.row() >= start && inRange.row() <= end)
            closeWidgetsOfRowGoing(row);
    }
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

// A key typed while the tree has the focus stays with the tree: the toolkit would put the focus
// into the widget of the current cell, which may be the box of a row the user has since left.
bool wTestObjectsTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (trigger == AnyKeyPressed && isPersistentEditorOpen(index))
        return false;
    return QTreeWidget::edit(index, trigger, event);
}

// The row of the widget holding the focus comes into sight before a key that acts there: the
// wheel may have taken it away.
bool wTestObjectsTree::eventFilter(QObject *object, QEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    if (object == focus && viewport()->isAncestorOf(focus) && actsIn(focus, event))
        bringFocusIntoSight();
    return QTreeWidget::eventFilter(object, event);
}

// A row that goes may leave its place in memory to a new one.
void wTestObjectsTree::rowsGone()
{
    m_measures->forgetAll();
}

void wTestObjectsTree::fitNameColumn()
{
    const int heading = header()->isHidden() ? 0 : header()->sectionSizeHint(0);
    m_namesWidth = std::max(sizeHintForColumn(0), heading);
    setNameColumnWidth(std::min(m_namesWidth, nameColumnLimit()));
}

// A tree not shown yet has no width of its own: its names take what they need until it is shown.
int wTestObjectsTree::nameColumnLimit() const
{
    if (!isVisible())
        return std::numeric_limits<int>::max();
    return std::max(viewport()->width() / 2, header()->minimumSectionSize());
}

void wTestObjectsTree::setNameColumnWidth(int n_width)
{
    m_fittingNames = true;
    setColumnWidth(0, n_width);
    m_fittingNames = false;
}

void wTestObjectsTree::nameColumnResized(int n_column, int, int)
{
    if (n_column == 0 && !m_fittingNames)
        m_namesWidth = -1;
}

// The name column follows the view's width, up to the names.
void wTestObjectsTree::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    followViewWidth();
}

void wTestObjectsTree::showEvent(QShowEvent *event)
{
    QTreeWidget::showEvent(event);
    followViewWidth();
}

void wTestObjectsTree::followViewWidth()
{
    if (m_namesWidth >= 0)
        setNameColumnWidth(std::min(m_namesWidth, nameColumnLimit()));
}

// Only a name the column cannot show whole has a tool tip.
bool wTestObjectsTree::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex cell = indexAt(help->pos());
        if (cell.isValid() && cell.column() == 0 && showsNameElided(cell)) {
            QToolTip::showText(help->globalPos(), PlainToolTip::of(cell.data().toString()),
                viewport(), visualRect(cell));
            return true;
        }
    }
    return QTreeWidget::viewportEvent(event);
}

bool wTestObjectsTree::showsNameElided(const QModelIndex &n_cell) const
{
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(n_cell);
    return itemDelegate(n_cell)->sizeHint(option, n_cell).width() > option.rect.width();
}
