#ifndef TREEPROXYFILTER_H
#define TREEPROXYFILTER_H

#include <QSortFilterProxyModel>

// Filters a tree by its leaves: a leaf passes when the text of its second column matches the
// filter pattern, an inner node when at least one leaf below it passes. An inner node's own
// text never decides.
class TreeProxyFilter : public QSortFilterProxyModel
{
public:
    explicit TreeProxyFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    bool hasToBeDisplayed(const QModelIndex &n_index) const;
};

#endif // TREEPROXYFILTER_H
