#include "RowWidgetDelegate.h"

#include "RowWidgetSource.h"
#include "wTestObjectsTree.h"

#include <QAbstractItemView>
#include <QLayout>

RowWidgetDelegate::RowWidgetDelegate(int n_column, wTestObjectsTree *n_tree)
    : QStyledItemDelegate(n_tree)
    , m_column(n_column)
    , m_tree(n_tree)
{
}

void RowWidgetDelegate::setSource(RowWidgetSource *n_source)
{
    m_source = n_source;
    m_widgetSize = QSize();
}

int RowWidgetDelegate::column() const
{
    return m_column;
}

void RowWidgetDelegate::closeWidget(
    QAbstractItemView *n_view, const QModelIndex &n_cell, Closing n_closing)
{
    m_closing = n_closing;
    n_view->closePersistentEditor(n_cell);
    m_closing = Closing::Delete;
}

QWidget *RowWidgetDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    if (!m_pool.isEmpty())
        return m_pool.takeLast();
    return m_source ? m_source->makeWidget(m_column, parent) : nullptr;
}

// A widget whose row went, or whose view was emptied, goes with it.
void RowWidgetDelegate::destroyEditor(QWidget *editor, const QModelIndex &) const
{
    if (m_source)
        m_source->unbindWidget(m_column, editor);
    if (m_closing == Closing::Reuse)
        m_pool.append(editor);
    else if (m_closing == Closing::Delete)
        editor->deleteLater();
}

void RowWidgetDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (m_source)
        m_source->bindWidget(m_tree->rowOf(index), m_column, editor);
}

void RowWidgetDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const { }

// The toolkit measures a row holding a widget by the widget's size hint within its minimum
// and maximum sizes, and by what the cell itself asks for.
QSize RowWidgetDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize cell = QStyledItemDelegate::sizeHint(option, index);
    if (!m_source || !m_source->hasWidgetRoom(m_tree->rowOf(index)))
        return cell;
    return cell.expandedTo(widgetSize());
}

// The item delegate's own filter would end an "edit" on Tab, Return or a lost focus and close
// the widget; these widgets are no editors, so their keys and focus stay their own.
bool RowWidgetDelegate::eventFilter(QObject *, QEvent *)
{
    return false;
}

// Every widget of a column has the same size; the first one built, which then waits in the
// pool, is measured as the toolkit measures a widget it shows, with its layout in force.
QSize RowWidgetDelegate::widgetSize() const
{
    if (m_widgetSize.isValid())
        return m_widgetSize;
    if (m_pool.isEmpty())
        m_pool.append(m_source->makeWidget(m_column, m_tree->viewport()));
    QWidget *widget = m_pool.last();
    if (QLayout *layout = widget->layout())
        layout->activate();
    m_widgetSize
        = widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
    return m_widgetSize;
}
