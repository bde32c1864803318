/*
 * Forwards bounds, shape and painting to a wrapped item, which must therefore stay alive as long
 * as this one is used.
 */
#include "PrintedItem.h"

PrintedItem::PrintedItem(QGraphicsItem *n_item, int n_stackingRank)
    : m_item(n_item)
{
    // The scene transform already folds in the ancestors', which this parentless item could not
    // inherit.
    setTransform(n_item->sceneTransform());
    setZValue(n_stackingRank);
    setFlags(n_item->flags() & ItemUsesExtendedStyleOption);
    setCacheMode(n_item->cacheMode());
    setOpacity(n_item->effectiveOpacity());
}

QRectF PrintedItem::boundingRect() const
{
    return m_item->boundingRect();
}

QPainterPath PrintedItem::shape() const
{
    return m_item->shape();
}

void PrintedItem::paint(
    QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget)
{
    m_item->paint(n_painter, n_option, n_widget);
}
