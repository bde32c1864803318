/*
 * Answers size hints from a cache and measures a cell only when it has no size stored. All sizes
 * in m_sizes were taken under the options held in m_measure, so sizeHint first lets keepMeasure
 * empty the cache if those options have changed. The keys hold item pointers that are compared but
 * not followed, so the delegate cannot notice a deleted item or changed data; its user has to call
 * forgetAll or forget.
 */
#include "CachingItemDelegate.h"

#include <QApplication>
#include <QStyle>

CachingItemDelegate::CachingItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize CachingItemDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Has to come before the lookup, or a size measured with another font or style could be
    // returned.
    keepMeasure(option);
    const Cell cell = cellOf(index);
    const auto known = m_sizes.constFind(cell);
    if (known != m_sizes.constEnd())
        return known.value();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(cell, size);
    return size;
}

void CachingItemDelegate::forget(const QModelIndex &n_topLeft, const QModelIndex &n_bottomRight)
{
    if (m_sizes.isEmpty())
        return;
    for (int row = n_topLeft.row(); row <= n_bottomRight.row(); ++row) {
        // The key's pointer belongs to the row, so it is fetched once per row and paired with each
        // column. From row 2, column 0 to row 3, column 1, four entries go.
        const QModelIndex first = n_topLeft.sibling(row, n_topLeft.column());
        for (int column = n_topLeft.column(); column <= n_bottomRight.column(); ++column) {
            m_sizes.remove({ first.internalPointer(), column });
        }
    }
}

void CachingItemDelegate::forgetAll()
{
    m_sizes.clear();
}

// A field added to Measure has to be compared here and filled in measureOf, or a change of it
// would leave old sizes in use.
bool CachingItemDelegate::Measure::operator==(const Measure &n_other) const
{
    return font == n_other.font && decorationSize == n_other.decorationSize
        && decorationPosition == n_other.decorationPosition
        && displayAlignment == n_other.displayAlignment && textElideMode == n_other.textElideMode
        && wrapText == n_other.wrapText && wrapWidth == n_other.wrapWidth
        && direction == n_other.direction && style == n_other.style;
}

// A wrapped text depends on the width of the cell as well.
CachingItemDelegate::Measure CachingItemDelegate::measureOf(const QStyleOptionViewItem &n_option)
{
    Measure measure;
    measure.font = n_option.font;
    measure.decorationSize = n_option.decorationSize;
    measure.decorationPosition = n_option.decorationPosition;
    measure.displayAlignment = int(n_option.displayAlignment);
    measure.textElideMode = n_option.textElideMode;
    measure.wrapText = n_option.features.testFlag(QStyleOptionViewItem::WrapText);
    // Without wrapping the width is stored as 0, so widening a column from 100 to 120 keeps the
    // cache. With wrapping the two measures differ and it is emptied.
    measure.wrapWidth = measure.wrapText ? n_option.rect.width() : 0;
    measure.direction = n_option.direction;
    measure.style = n_option.widget ? n_option.widget->style() : QApplication::style();
    return measure;
}

CachingItemDelegate::Cell CachingItemDelegate::cellOf(const QModelIndex &n_index)
{
    return { n_index.internalPointer(), n_index.column() };
}

void CachingItemDelegate::keepMeasure(const QStyleOptionViewItem &n_option) const
{
    const Measure measure = measureOf(n_option);
    if (measure == m_measure)
        return;
    m_sizes.clear();
    m_measure = measure;
}
