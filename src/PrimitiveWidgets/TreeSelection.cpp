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

// The trees hold many thousands of nodes and are built anew at every key typed into their
// filter lines: one walk serves every identifier, and it stops once each has found its node.
void TreeSelection::restore(QTreeWidget *n_tree) const
{
    n_tree->clearSelection();
    QSet<QString> unfound = m_selectedIds;
    QTreeWidgetItem *current = nullptr;
    bool currentFound = m_currentId.isEmpty();
    for (QTreeWidgetItemIterator it(n_tree); *it && !(currentFound && unfound.isEmpty()); ++it) {
        const QString id = (*it)->text(m_idColumn);
        if (!currentFound && id == m_currentId) {
            current = *it;
            currentFound = true;
        }
        if (unfound.remove(id))
            (*it)->setSelected(true);
    }
    if (current)
        n_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}
