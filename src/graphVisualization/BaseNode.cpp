/*
 * Draws a labelled rectangular node that can be dragged and selected, and keeps its edges in step
 * with it. The node holds plain pointers to its edges: a move goes through itemChange to
 * BaseEdge::adjust, and a mouse press goes through setPickedOutAllEdges to BaseEdge::setPickedOut,
 * which marks the neighbouring nodes in turn. The fill is chosen at paint time from the selection
 * and the picked out flag. Label fitting works from m_rect, so the rectangle has to be set before
 * setLabelName is called.
 */
#include "BaseNode.h"

#include "BaseEdge.h"

#include <QPainter>

// Centred on the origin, which is the point that edges aim at.
const QRectF BaseNode::DEFAULT_RECT(-65, -30, 130, 60);

namespace {
const int LABEL_MAX_LENGTH = 75;
const double LABEL_WIDTH_SHARE = 0.95;
const double LABEL_HEIGHT_SHARE = 0.9;
const double LABEL_MIN_SCALE = 0.8;
const double LABEL_SCALE_STEP = 0.05;
}

BaseNode::BaseNode(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
    const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
    QGraphicsItem *n_parent)
    : QGraphicsItem(n_parent)
    , BaseSelkoObj(n_id)
    , m_label()
    , m_color(n_color)
    , m_edges(n_edges)
    , m_rect(n_rect)
    , m_pickedOutColor(n_pickedOutColor)
    , m_clickedColor(n_clickedColor)
    , m_pickedOut(false)
{
    // Without ItemSendsGeometryChanges, itemChange would not hear of moves and the edges would
    // stay behind.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsScenePositionChanges
        | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    setZValue(Z_NORMAL);
    m_label.setParentItem(this);
    // A label too tall for its node even at its smallest scale shows what the node holds.
    m_label.setClippedToParent(true);
    setFiltersChildEvents(true);
}

// The label is a member: its own destructor detaches it from this node before the item
// base cleans up the children, so it is never deleted twice.
BaseNode::~BaseNode() = default;

QRectF BaseNode::boundingRect() const
{
    return m_rect;
}

QBrush BaseNode::currentBrush() const
{
    // Selection wins over the picked out mark, so a selected neighbour keeps the clicked colour.
    if (isSelected())
        return QBrush(m_clickedColor, Qt::SolidPattern);
    if (m_pickedOut)
        return QBrush(m_pickedOutColor, Qt::SolidPattern);
    return QBrush(m_color, Qt::SolidPattern);
}

QPen BaseNode::outlinePen()
{
    // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
    return QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QRectF BaseNode::rect() const
{
    return m_rect;
}

void BaseNode::paint(QPainter *n_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    n_painter->setBrush(currentBrush());
    n_painter->setPen(outlinePen());
    n_painter->drawRect(m_rect);
}

void BaseNode::setPickedOut()
{
    m_pickedOut = true;
    setZValue(Z_PICKED_OUT);
    update();
}

void BaseNode::setUnPickedOut()
{
    m_pickedOut = false;
    setZValue(Z_NORMAL);
    update();
}

bool BaseNode::isPickedOut() const
{
    return m_pickedOut;
}

// BaseEdge::adjust reads this to choose the outline: TYPE_PARAMETER is treated as an ellipse, any
// other value as a rectangle.
int BaseNode::getType() const
{
    return TYPE_NODE;
}

void BaseNode::setLabelName(const QString &n_text)
{
    QString text = n_text;
    if (text.length() > LABEL_MAX_LENGTH)
        text = text.left(LABEL_MAX_LENGTH) + QStringLiteral("...");
    m_label.setPlainText(text);
    m_label.adjustSize();

    // A 130 by 60 node gives the text a width of 123.5, a height limit of 54 and a label position
    // of (-61.75, -30).
    const double textWidth = labelTextWidth();
    fitLabel(textWidth, LABEL_HEIGHT_SHARE);
    keepLabelWithin(textWidth);
    m_label.setPos(-textWidth / 2, -m_rect.height() / 2);
}

void BaseNode::fitLabel(double n_textWidth, double n_heightShare)
{
    double scale = m_label.scale();
    m_label.setTextWidth(n_textWidth);
    // The scale test ends the loop for a text that stays too tall. From a scale of 1, steps of
    // 0.05 reach the limit after four rounds.
    while (m_label.boundingRect().height() > n_heightShare * m_rect.height()
        && scale > LABEL_MIN_SCALE) {
        scale = m_label.scale() - LABEL_SCALE_STEP;
        m_label.setScale(scale);
        m_label.setTextWidth(n_textWidth);
        m_label.adjustSize();
        m_label.update();
    }
}

void BaseNode::keepLabelWithin(double n_textWidth)
{
    // A negative text width means that none is set and lines would not wrap; adjustSize can also
    // leave a width of its own.
    if (m_label.textWidth() < 0 || m_label.textWidth() > n_textWidth)
        m_label.setTextWidth(n_textWidth);
}

double BaseNode::labelTextWidth() const
{
    return LABEL_WIDTH_SHARE * m_rect.width();
}

QString BaseNode::getLabelName() const
{
    return m_label.toPlainText();
}

QColor BaseNode::getColor() const
{
    return m_color;
}

void BaseNode::setColor(const QColor &n_color)
{
    m_color = n_color;
}

QColor BaseNode::getPickedOutColor() const
{
    return m_pickedOutColor;
}

void BaseNode::setPickedOutColor(const QColor &n_color)
{
    m_pickedOutColor = n_color;
}

QColor BaseNode::getClickedColor() const
{
    return m_clickedColor;
}

void BaseNode::setClickedColor(const QColor &n_color)
{
    m_clickedColor = n_color;
}

void BaseNode::setBoundingRectSize(const QRectF &n_rect)
{
    m_rect = n_rect;
}

QList<BaseEdge *> BaseNode::getEdges() const
{
    return m_edges;
}

// An edge follows this node's moves only once it is in the list, so it has to be added to the
// nodes at both of its ends.
void BaseNode::addEdge(BaseEdge *n_edge)
{
    m_edges.append(n_edge);
}

void BaseNode::setPickedOutAllEdges()
{
    // Iterates over a copy, so the loop does not depend on m_edges staying unchanged during the
    // calls.
    const QList<BaseEdge *> edges = m_edges;
    for (BaseEdge *edge : edges)
        edge->setPickedOut(this);
}

const PlainTextItem &BaseNode::labelItem() const
{
    return m_label;
}

void BaseNode::mousePressEvent(QGraphicsSceneMouseEvent *n_event)
{
    setPickedOutAllEdges();
    // Qt's own handler does the selecting, so the clicked colour depends on this call.
    QGraphicsItem::mousePressEvent(n_event);
}

QVariant BaseNode::itemChange(GraphicsItemChange n_change, const QVariant &n_value)
{
    // End points of the edges follow the node here, never from painting.
    if (n_change == ItemPositionHasChanged) {
        // This change is reported after the new position is set, so adjust maps the node from
        // where it now stands.
        for (BaseEdge *edge : qAsConst(m_edges))
            edge->adjust();
    }
    return QGraphicsItem::itemChange(n_change, n_value);
}
