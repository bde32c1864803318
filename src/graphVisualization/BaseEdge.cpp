/*
 * Computes and draws an arrow between two graph nodes. adjust maps both node origins into the
 * edge's coordinates, trims the line between them to the node outlines and stores the two
 * resulting points. boundingRect and paint take their geometry from those points, so adjust has to
 * run again after a node moves. For highlighting, a node passes itself to setPickedOut; the edge
 * compares it with its two ends, picks the colour and marks the node at the far end.
 */
#include "BaseEdge.h"

#include "BaseNode.h"

#include <QPainter>
#include <QtMath>

namespace {
const double PICKED_OUT_WIDTH_FACTOR = 3;
}

BaseEdge::BaseEdge(BaseNode *n_sourceNode, BaseNode *n_destinationNode, const QColor &n_color,
    const QColor &n_outgoingColor, const QColor &n_incomingColor, const double &n_lineWidth,
    const double &n_arrowSize, const double &n_arrowAngleDivisor, QGraphicsItem *n_parent)
    : QGraphicsItem(n_parent)
    , m_sourceNode(n_sourceNode)
    , m_destinationNode(n_destinationNode)
    , m_sourcePoint(0, 0)
    , m_destinationPoint(0, 0)
    , m_color(n_color)
    , m_lineWidth(n_lineWidth)
    , m_baseLineWidth(n_lineWidth)
    , m_arrowSize(n_arrowSize)
    , m_arrowAngleDivisor(n_arrowAngleDivisor)
    , m_normalColor(n_color)
    , m_outgoingColor(n_outgoingColor)
    , m_incomingColor(n_incomingColor)
    , m_pickedOut(false)
{
    adjust();
    setZValue(Z_NORMAL);
}

BaseEdge::~BaseEdge() = default;

// Scales the line's unit direction by half the width and half the height, which gives a point on
// the ellipse. Direction (0.6, 0.8) and a 130 by 60 shape give (39, 24). The shape has to be
// centred on the node's origin.
QPointF BaseEdge::ellipseOffset(const BaseNode *n_node, const QLineF &n_line) const
{
    const double length = n_line.length();
    if (qFuzzyIsNull(length))
        return QPointF(0, 0);
    const QRectF shape = n_node->boundingRect();
    return QPointF(
        n_line.dx() * shape.width() / 2 / length, n_line.dy() * shape.height() / 2 / length);
}

void BaseEdge::adjust()
{
    if (!m_sourceNode || !m_destinationNode)
        return;

    QLineF line(mapFromItem(m_sourceNode, 0, 0), mapFromItem(m_destinationNode, 0, 0));

    QPointF sourceOffset(0, 0);
    if (m_sourceNode->getType() == BaseNode::TYPE_PARAMETER) {
        sourceOffset = ellipseOffset(m_sourceNode, line);
    } else {
        line.setP1(pointOfIntersect(m_sourceNode, line));
        m_sourcePoint = line.p1();
    }

    QPointF destinationOffset(0, 0);
    if (m_destinationNode->getType() == BaseNode::TYPE_PARAMETER) {
        destinationOffset = ellipseOffset(m_destinationNode, line);
    } else {
        line.setP2(pointOfIntersect(m_destinationNode, line));
        m_destinationPoint = line.p2();
    }

    prepareGeometryChange();
    setVisible(true);
    // Both offsets point from source to destination, hence the plus and the minus. Two ellipses
    // 130 wide, centred at x 0 and 300, give end points at 65 and 235.
    m_sourcePoint = line.p1() + sourceOffset;
    m_destinationPoint = line.p2() - destinationOffset;
}

QPointF BaseEdge::pointOfIntersect(const BaseNode *n_node, const QLineF &n_line) const
{
    const QRectF shape = n_node->boundingRect();
    const QPointF topLeft = mapFromItem(n_node, shape.topLeft());
    const QPointF bottomRight = mapFromItem(n_node, shape.bottomRight());
    const QPointF bottomLeft(topLeft.x(), bottomRight.y());
    const QPointF topRight(bottomRight.x(), topLeft.y());
    const QLineF sides[] = { QLineF(topLeft, bottomLeft), QLineF(bottomLeft, bottomRight),
        QLineF(bottomRight, topRight), QLineF(topRight, topLeft) };

    // Used when the line stops inside the rectangle and only its extension meets a side. A zero
    // length line meets none and yields (0, 0).
    QPointF lastCrossing(0, 0);
    for (const QLineF &side : sides) {
        QPointF crossing;
        const QLineF::IntersectionType type = n_line.intersects(side, &crossing);
        // A line from (0, 0) to (130, 0) meets the left side of a rectangle from (-65, -30) to
        // (65, 30) only when extended, then the right side at (65, 0), which is returned.
        if (type == QLineF::BoundedIntersection)
            return crossing;
        if (type == QLineF::UnboundedIntersection)
            lastCrossing = crossing;
    }
    return lastCrossing;
}

QRectF BaseEdge::boundingRect() const
{
    if (!m_sourceNode || !m_destinationNode)
        return QRectF();
    const double extra = (m_lineWidth + m_arrowSize) / 2;
    // The destination may lie left of or above the source, which makes the size negative until it
    // is normalized.
    return QRectF(m_sourcePoint,
        QSizeF(
            m_destinationPoint.x() - m_sourcePoint.x(), m_destinationPoint.y() - m_sourcePoint.y()))
        .normalized()
        .adjusted(-extra, -extra, extra, extra);
}

void BaseEdge::paint(QPainter *n_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_sourceNode || !m_destinationNode)
        return;
    const QLineF line(m_sourcePoint, m_destinationPoint);
    const double length = line.length();
    if (qFuzzyIsNull(length))
        return;

    n_painter->setPen(
        QPen(QBrush(m_color), m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    n_painter->drawLine(line);

    double angle = std::acos(line.dx() / length);
    if (line.dy() >= 0)
        angle = 2 * M_PI - angle;

    // The corners lie m_arrowSize away from the tip. A level line to the right has the angle 2 pi;
    // with a divisor of 3 and a size of 10 the corners are about (-8.7, 5) and (-8.7, -5) from the
    // tip, both behind it.
    const double spread = M_PI / m_arrowAngleDivisor;
    const QPointF corner1 = m_destinationPoint
        + QPointF(std::sin(angle - spread) * m_arrowSize, std::cos(angle - spread) * m_arrowSize);
    const QPointF corner2 = m_destinationPoint
        + QPointF(std::sin(angle - M_PI + spread) * m_arrowSize,
            std::cos(angle - M_PI + spread) * m_arrowSize);

    n_painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    n_painter->drawPolygon(QPolygonF() << line.p2() << corner1 << corner2, Qt::OddEvenFill);
}

void BaseEdge::setPickedOut(BaseNode *n_node)
{
    // The source is tested first, so an edge that joins a node to itself counts as outgoing. The
    // width comes from the base width, so picking out twice does not widen twice: 2 gives 6 each
    // time.
    if (n_node == m_sourceNode) {
        m_lineWidth = PICKED_OUT_WIDTH_FACTOR * m_baseLineWidth;
        m_color = m_outgoingColor;
        m_pickedOut = true;
        m_destinationNode->setPickedOut();
        setZValue(Z_PICKED_OUT);
    } else if (n_node == m_destinationNode) {
        m_lineWidth = PICKED_OUT_WIDTH_FACTOR * m_baseLineWidth;
        m_color = m_incomingColor;
        m_pickedOut = true;
        m_sourceNode->setPickedOut();
        setZValue(Z_PICKED_OUT);
    } else {
        m_pickedOut = false;
        m_color = m_normalColor;
    }
    update();
}

// Both end nodes lose their mark even if another edge had set it, so old edges have to be cleared
// before new ones are picked out.
void BaseEdge::setUnPickedOut()
{
    m_lineWidth = m_baseLineWidth;
    m_color = m_normalColor;
    m_pickedOut = false;
    if (m_sourceNode)
        m_sourceNode->setUnPickedOut();
    if (m_destinationNode)
        m_destinationNode->setUnPickedOut();
    setZValue(Z_NORMAL);
    update();
}

bool BaseEdge::isPickedOut() const
{
    return m_pickedOut;
}

BaseNode *BaseEdge::getSoureceNode() const
{
    return m_sourceNode;
}

BaseNode *BaseEdge::getDestinationNode() const
{
    return m_destinationNode;
}

QColor BaseEdge::getEdgeColor() const
{
    return m_color;
}

// Lasts only until the next setPickedOut or setUnPickedOut, which put one of the three stored
// colours back.
void BaseEdge::setColor(const QColor &n_color)
{
    m_color = n_color;
}

double BaseEdge::getLineWidth() const
{
    return m_lineWidth;
}

double BaseEdge::getArrowSize() const
{
    return m_arrowSize;
}

QPointF BaseEdge::sourcePoint() const
{
    return m_sourcePoint;
}

QPointF BaseEdge::destinationPoint() const
{
    return m_destinationPoint;
}
