/*
 * Fills the item's bounding rectangle before the base class paints the text, since the reverse
 * order would cover the text with the box.
 */
#include "GraphicsTextItemWithBackgroundColor.h"

#include <QPainter>

GraphicsTextItemWithBackgroundColor::GraphicsTextItemWithBackgroundColor(QGraphicsItem *n_parent)
    : PlainTextItem(n_parent)
{
}

void GraphicsTextItemWithBackgroundColor::paint(
    QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget)
{
    n_painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    n_painter->drawRect(boundingRect());
    PlainTextItem::paint(n_painter, n_option, n_widget);
}
