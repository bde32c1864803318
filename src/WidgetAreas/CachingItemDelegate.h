#ifndef CACHINGITEMDELEGATE_H
#define CACHINGITEMDELEGATE_H

#include <QFont>
#include <QHash>
#include <QPair>
#include <QStyledItemDelegate>

class QStyle;

// The toolkit's own item delegate that remembers the size it measured for the contents of each
// cell. Measuring a text is what fitting a column to its contents and laying out rows costs
// most, and a tree asks for the same cells again each time one more row is opened or the rows
// move. Cells are told apart as a tree widget tells them apart, by their row's item and their
// column. What is remembered of a cell goes when its data changes (forget), all of it when rows
// go (forgetAll) or when the view's options that a measure depends on change.
class CachingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CachingItemDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The cells from n_topLeft to n_bottomRight, which have the same parent.
    void forget(const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight);
    void forgetAll();

private:
    using Cell = QPair<const void *, int>;

    // What of the view's options goes into a measure besides the cell's own data.
    struct Measure
    {
        QFont font;
        QSize decorationSize;
        int decorationPosition = 0;
        int displayAlignment = 0;
        int textElideMode = 0;
        bool wrapText = false;
        int wrapWidth = 0;
        int direction = 0;
        const QStyle *style = nullptr;

        bool operator==(const Measure &n_other) const;
    };

    static Measure measureOf(const QStyleOptionViewItem &n_option);
    static Cell cellOf(const QModelIndex &n_index);
    void keepMeasure(const QStyleOptionViewItem &n_option) const;

    mutable Measure m_measure;
    mutable QHash<Cell, QSize> m_sizes;
};

#endif // CACHINGITEMDELEGATE_H
