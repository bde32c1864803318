#ifndef TREESELECTION_H
#define TREESELECTION_H

#include <QSet>
#include <QString>

class QTreeWidget;

// The user's selection in a tree, held by the identifiers that its nodes carry in one column:
// a node may be replaced by a copy or the whole tree built anew, its identifier stays.
class TreeSelection
{
public:
    TreeSelection(const QTreeWidget *n_tree, int n_idColumn);

    // The current node and the selection go back to the first node of each identifier that the
    // tree holds now; an identifier it no longer holds is let go.
    void restore(QTreeWidget *n_tree) const;

private:
    int m_idColumn;
    QString m_currentId;
    QSet<QString> m_selectedIds;
};

#endif // TREESELECTION_H
