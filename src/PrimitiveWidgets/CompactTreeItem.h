#ifndef COMPACTTREEITEM_H
#define COMPACTTREEITEM_H

#include <QTreeWidgetItem>
#include <QVariant>

#include <array>

// A tree node that keeps the texts, icons and user data of its first columns in members of its
// own. The
// general node allocates a vector per column and per kind of value as they are set: several
// allocations per node, which a tree of many thousand rows pays when it is built and again
// when it is emptied, as the trees are at every change of their filter text. Other values go
// to the general node, and so does every change made while the node is in a view, which
// the general node announces to the view.
class CompactTreeItem : public QTreeWidgetItem
{
public:
    static const int COLUMNS = 4;

    QVariant data(int n_column, int n_role) const override;
    void setData(int n_column, int n_role, const QVariant &n_value) override;

private:
    std::array<std::array<QVariant, COLUMNS>, 3> m_kept;
};

#endif // COMPACTTREEITEM_H
