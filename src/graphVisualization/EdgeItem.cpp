/*
 * Hands its arguments on to BaseEdge unchanged and adds no state or behaviour, so a change to the
 * arrow's drawing belongs in the base class.
 */
#include "EdgeItem.h"

EdgeItem::EdgeItem(BaseNode *n_sourceNode, BaseNode *n_destinationNode, const QColor &n_color,
    const QColor &n_outgoingColor, const QColor &n_incomingColor, const double &n_lineWidth,
    const double &n_arrowSize, const double &n_arrowAngleDivisor, QGraphicsItem *n_parent)
    : BaseEdge(n_sourceNode, n_destinationNode, n_color, n_outgoingColor, n_incomingColor,
        n_lineWidth, n_arrowSize, n_arrowAngleDivisor, n_parent)
{
}

EdgeItem::~EdgeItem() = default;
