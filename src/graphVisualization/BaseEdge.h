#ifndef BASEEDGE_H
#define BASEEDGE_H

#include <QColor>
#include <QGraphicsItem>
#include <QLineF>
#include <QPointF>

class BaseNode;

// An arrow from one node to another. Its end points sit on the outlines of the two node
// shapes and are recomputed when the edge is made and whenever a node moves. Picked out
// from one of its ends it is drawn three times as wide, in the colour of that end.
class BaseEdge : public QGraphicsItem
{
public:
    static const int Z_NORMAL = -20;
    static const int Z_PICKED_OUT = 10;

    BaseEdge(BaseNode *n_sourceNode, BaseNode *n_destinationNode, const QColor &n_color,
        const QColor &n_outgoingColor, const QColor &n_incomingColor, const double &n_lineWidth,
        const double &n_arrowSize, const double &n_arrowAngleDivisor, QGraphicsItem *n_parent);
    ~BaseEdge() override;

    virtual void adjust();

    QRectF boundingRect() const override;
    void paint(
        QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget) override;

    QPointF pointOfIntersect(const BaseNode *n_node, const QLineF &n_line) const;

    void setPickedOut(BaseNode *n_node);
    void setUnPickedOut();
    bool isPickedOut() const;

    BaseNode *getSoureceNode() const;
    BaseNode *getDestinationNode() const;
    QColor getEdgeColor() const;
    void setColor(const QColor &n_color);
    double getLineWidth() const;
    double getArrowSize() const;

    QPointF sourcePoint() const;
    QPointF destinationPoint() const;

private:
    // Where the centre line leaves an ellipse drawn in the node's rectangle, measured from
    // the node's origin; nothing for a line of zero length.
    QPointF ellipseOffset(const BaseNode *n_node, const QLineF &n_line) const;

    BaseNode *m_sourceNode;
    BaseNode *m_destinationNode;
    QPointF m_sourcePoint;
    QPointF m_destinationPoint;
    QColor m_color;
    double m_lineWidth;
    double m_baseLineWidth;
    double m_arrowSize;
    double m_arrowAngleDivisor;
    QColor m_normalColor;
    QColor m_outgoingColor;
    QColor m_incomingColor;
    bool m_pickedOut;
};

#endif // BASEEDGE_H
