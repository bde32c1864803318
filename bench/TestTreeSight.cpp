/*
 * Checks that the widgets set on a tree's visible rows lie exactly in their cells, and times a
 * page-by-page scroll while repeating that check. A single cell check returns a fault text, empty
 * when all is well; the other checks build on it and hand a fault to failBench. The scroll uses
 * the row check once at the top and again after each step, adding the rows into its figures.
 */
#include "TestTreeSight.h"

#include "BenchWindow.h"
#include "PrimitiveWidgets/widgetLineEditWithUIDMember.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

QString rectText(const QRect &n_rect)
{
    return QString("%1,%2 %3x%4")
        .arg(n_rect.x())
        .arg(n_rect.y())
        .arg(n_rect.width())
        .arg(n_rect.height());
}

QString rowName(QTreeWidgetItem *n_row)
{
    return QString("row \"%1\" (uid %2)")
        .arg(n_row->text(0), n_row->data(0, Qt::UserRole).toString());
}

// A childless row is not enough: a class without children is also a leaf, so its uid is looked up
// among the class ids. Rows without a uid are left out too.
bool isParameterRow(QTreeWidgetItem *n_row, const QSet<QString> &n_classIds)
{
    const QString uid = n_row->data(0, Qt::UserRole).toString();
    return n_row->childCount() == 0 && !uid.isEmpty() && !n_classIds.contains(uid);
}

// The cell's own rectangle in the viewport, found through the row's place in it.
QRect cellRect(QTreeWidget *n_tree, QTreeWidgetItem *n_row, int n_column)
{
    // The row's rectangle spans its columns, so its centre may hit any of them; the sibling call
    // then moves to the wanted column.
    const QRect rowRect = n_tree->visualItemRect(n_row);
    const QModelIndex first = n_tree->indexAt(rowRect.center());
    return n_tree->visualRect(first.sibling(first.row(), n_column));
}

} // namespace

QString cellFault(QTreeWidget *n_tree, QTreeWidgetItem *n_row, int n_column)
{
    QWidget *widget = n_tree->itemWidget(n_row, n_column);
    const bool rightKind = n_column == 1
        ? qobject_cast<widgetLineEditWithUIDMember *>(widget) != nullptr
        : qobject_cast<QCheckBox *>(widget) != nullptr;
    const QString what
        = n_column == 1 ? QStringLiteral("value field") : QStringLiteral("wanted box");
    if (!widget || !rightKind)
        return QString("%1 shows no %2").arg(rowName(n_row), what);
    QWidget *viewport = n_tree->viewport();
    // isVisible stays true for a widget scrolled or clipped out of view, so the rectangles are
    // compared as well. The ancestor test must come first, because mapTo needs the viewport to be
    // a parent of the widget.
    if (!widget->isVisible() || !viewport->isAncestorOf(widget))
        return QString("%1: its %2 is not shown").arg(rowName(n_row), what);
    const QRect placed(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    const QRect cell = cellRect(n_tree, n_row, n_column);
    if (placed != cell) {
        return QString("%1: its %2 is at %3, its cell at %4")
            .arg(rowName(n_row), what, rectText(placed), rectText(cell));
    }
    return QString();
}

QWidget *widgetInSight(QTreeWidget *n_tree, QTreeWidgetItem *n_row, int n_column)
{
    const QString fault = cellFault(n_tree, n_row, n_column);
    if (!fault.isEmpty())
        failBench(fault);
    return n_tree->itemWidget(n_row, n_column);
}

int checkParameterRowsInSight(QTreeWidget *n_tree, const QSet<QString> &n_classIds)
{
    const int bottom = n_tree->viewport()->height();
    int checked = 0;
    // An empty tree gives a null first row and a count of 0. A row cut off by the bottom edge is
    // still checked, since only its top must lie above it.
    for (QTreeWidgetItem *row = n_tree->itemAt(QPoint(0, 0));
         row && n_tree->visualItemRect(row).top() < bottom; row = n_tree->itemBelow(row)) {
        if (!isParameterRow(row, n_classIds))
            continue;
        for (int column : { 1, 2 }) {
            const QString fault = cellFault(n_tree, row, column);
            if (!fault.isEmpty())
                failBench(QStringLiteral("scrolled to ")
                    + QString::number(n_tree->verticalScrollBar()->value()) + QStringLiteral(": ")
                    + fault);
        }
        ++checked;
    }
    return checked;
}

double ScrollFigures::mean() const
{
    return steps > 0 ? total / steps : 0;
}

// The slider is held down while it moves, as under a dragging mouse: the tree follows every
// position it passes.
ScrollFigures dragToBottom(
    QTreeWidget *n_tree, const QSet<QString> &n_classIds, IdleWait &n_idle, double n_capEndMs)
{
    QScrollBar *bar = n_tree->verticalScrollBar();
    bar->setValue(bar->minimum());
    n_idle.settle();
    ScrollFigures figures;
    // Rounded up for a shorter last page: a range of 950 with a page step of 400 gives 3 pages,
    // reached at 400, 800 and 950.
    figures.pages = int(std::ceil(double(bar->maximum() - bar->minimum()) / bar->pageStep()));
    figures.rowsChecked = checkParameterRowsInSight(n_tree, n_classIds);
    bar->setSliderDown(true);
    while (bar->value() < bar->maximum()) {
        // Tested between steps, so a step under way is completed; the figures so far are returned
        // with finished still false.
        if (wallMs() > n_capEndMs) {
            bar->setSliderDown(false);
            return figures;
        }
        const int position = std::min(bar->value() + bar->pageStep(), bar->maximum());
        const double elapsed = n_idle.timed([&] { bar->setSliderPosition(position); });
        figures.slowest = std::max(figures.slowest, elapsed);
        figures.total += elapsed;
        ++figures.steps;
        figures.rowsChecked += checkParameterRowsInSight(n_tree, n_classIds);
    }
    bar->setSliderDown(false);
    n_idle.settle();
    figures.finished = true;
    return figures;
}
