/*
 * Routes each value by column and role: kept ones live in m_kept, the rest in the general node.
 * data() and setData() share isKept() and keptKind(), so a value is read where it was written.
 */
#include "CompactTreeItem.h"

#include <QTreeWidget>

namespace {

bool isText(int n_role)
{
    return n_role == Qt::DisplayRole || n_role == Qt::EditRole;
}

bool isKept(int n_column, int n_role)
{
    return n_column >= 0 && n_column < CompactTreeItem::COLUMNS
        && (isText(n_role) || n_role == Qt::DecorationRole || n_role == Qt::UserRole);
}

// Where a kept value lives: texts, icons or user data.
int keptKind(int n_role)
{
    // Display and edit text share one slot, so setting either changes both.
    if (isText(n_role))
        return 0;
    return n_role == Qt::DecorationRole ? 1 : 2;
}

} // namespace

QVariant CompactTreeItem::data(int n_column, int n_role) const
{
    if (!isKept(n_column, n_role))
        return QTreeWidgetItem::data(n_column, n_role);
    return m_kept[keptKind(n_role)][n_column];
}

void CompactTreeItem::setData(int n_column, int n_role, const QVariant &n_value)
{
    if (!isKept(n_column, n_role)) {
        QTreeWidgetItem::setData(n_column, n_role, n_value);
        return;
    }
    QVariant &kept = m_kept[keptKind(n_role)][n_column];
    // An equal value stops here, before the view could hear of it.
    if (kept.isValid() && kept == n_value)
        return;
    kept = n_value;
    if (treeWidget())
        QTreeWidgetItem::setData(n_column, n_role, n_value);
}
