#ifndef ITEMSIZECACHEDELEGATE_H
#define ITEMSIZECACHEDELEGATE_H

#include <QFont>
#include <QHash>
#include <QPair>
#include <QStyledItemDelegate>

class QStyle;

// The toolkit's own item delegate that remembers the size of each cell: measuring a text is
// what fitting a column to its contents and laying out rows costs most, and a tree asks for the
// same cells again each time one more row is opened. What it remembers goes when the cell's
// data changes (forget), when rows go (forgetAll) and when the view's options that a size
// depends on change.
class ItemSizeCacheDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemSizeCacheDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The cells from n_topLeft to n_bottomRight, which have the same parent.
    void forget(const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight);
    void forgetAll();

private:
    // What of the view's options goes into a size besides the cell's own data.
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

    mutable Measure m_measure;
    mutable QHash<QPair<const void *, int>, QSize> m_sizes;
};

#endif // ITEMSIZECACHEDELEGATE_H
