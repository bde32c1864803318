/*
 * Decides each row by a depth-first search below it that stops at the first matching leaf. The
 * answer is worked out from the source model at every call, with nothing cached.
 */
#include "TreeProxyFilter.h"

TreeProxyFilter::TreeProxyFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

bool TreeProxyFilter::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    return hasToBeDisplayed(sourceModel()->index(source_row, 0, source_parent));
}

bool TreeProxyFilter::hasToBeDisplayed(const QModelIndex &n_index) const
{
    const QAbstractItemModel *source = sourceModel();
    const int childCount = source->rowCount(n_index);
    if (childCount > 0) {
        for (int row = 0; row < childCount; ++row) {
            const QModelIndex child = source->index(row, 0, n_index);
            if (!child.isValid())
                break;
            if (hasToBeDisplayed(child))
                return true;
        }
        return false;
    }
    // The text is taken from column 1 of the leaf's row, whichever column n_index names.
    const QModelIndex textIndex = source->index(n_index.row(), 1, n_index.parent());
    const QString text = source->data(textIndex, Qt::DisplayRole).toString();
    // A match anywhere in the text is enough, and an empty pattern lets each leaf pass.
    return filterRegExp().indexIn(text) != -1;
}
