#ifndef EDGEITEM_H
#define EDGEITEM_H

#include "BaseEdge.h"

// The arrow the graph views draw between a parameter and a rule.
class EdgeItem : public BaseEdge
{
public:
    EdgeItem(BaseNode *n_sourceNode, BaseNode *n_destinationNode, const QColor &n_color,
        const QColor &n_outgoingColor, const QColor &n_incomingColor, const double &n_lineWidth,
        const double &n_arrowSize, const double &n_arrowAngleDivisor, QGraphicsItem *n_parent);
    ~EdgeItem() override;
};

#endif // EDGEITEM_H
