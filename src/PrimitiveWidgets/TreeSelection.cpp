#include "TreeSelection.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

TreeSelection::TreeSelection(const QTreeWidget *n_tree, int n_idColumn)
    : m_idColumn(n_idColumn)
{
    if (const QTreeWidgetItem *current = n_tree->currentItem())
        m_currentId = current->text(m_idColumn);
    for (const QTreeWidgetItem *item : n_tree->selectedItems())
        m_selectedIds.insert(item->text(m_idColumn));
}

// One walk of the tree for all the identifiers: the trees hold many thousands of nodes, and a
// rebuild that keeps the selection runs at every key typed into their filter lines.
void TreeSelection::restore(QTreeWidget *n_tree) const
{
    n_tree->clearSelection();
    if (m_currentId.isEmpty() && m_selectedIds.isEmpty())
        return;
    QTreeWidgetItem *current = nullptr;
    for (QTreeWidgetItemIterator it(n_tree); *it; ++it) {
        const QString id = (*it)->text(m_idColumn);
        if (!current && !m_currentId.isEmpty() && id == m_currentId)
            current = *it;
        if (m_selectedIds.contains(id))
            (*it)->setSelected(true);
    }
    if (current)
        n_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}
