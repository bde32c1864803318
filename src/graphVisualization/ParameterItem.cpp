/*
 * Builds clickable parameter nodes on top of ParameterUnit and turns mouse presses and double
 * clicks into signals that carry the node itself. The constructors differ in what they hand to the
 * base, and the two short ones delegate with the class colours. Painting and label fitting stay in
 * ParameterUnit.
 */
#include "ParameterItem.h"

const QColor ParameterItem::COLOR(255, 228, 196);
const QColor ParameterItem::PICKED_OUT_COLOR(255, 174, 185);
const QColor ParameterItem::CLICKED_COLOR(202, 255, 112);

ParameterItem::ParameterItem(const QString &n_id)
    : ParameterUnit(n_id)
{
    // Cleared in the body, once the bases are built; the two delegating constructors get it from
    // the one they call.
    setFlag(ItemIsMovable, false);
}

ParameterItem::ParameterItem(const QString &n_id, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges,
    const QRectF &n_rect, QGraphicsItem *n_parent)
    : ParameterUnit(n_id, n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
{
    setFlag(ItemIsMovable, false);
}

ParameterItem::ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges,
    const QRectF &n_rect, QGraphicsItem *n_parent)
    : ParameterUnit(
        n_parameter, n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
{
    setFlag(ItemIsMovable, false);
}

ParameterItem::ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent)
    : ParameterUnit(n_parameter, n_color, n_pickedOutColor, n_clickedColor, n_parent)
{
    setFlag(ItemIsMovable, false);
}

ParameterItem::ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QString &n_valueText,
    const QColor &n_color, const QColor &n_pickedOutColor, const QColor &n_clickedColor,
    QGraphicsItem *n_parent)
    : ParameterUnit(n_parameter, n_valueText, n_color, n_pickedOutColor, n_clickedColor, n_parent)
{
    setFlag(ItemIsMovable, false);
}

// Without a value text the node shows ParameterUnit's placeholder as its value.
ParameterItem::ParameterItem(QSharedPointer<ParameterModel> n_parameter)
    : ParameterItem(n_parameter, COLOR, PICKED_OUT_COLOR, CLICKED_COLOR, nullptr)
{
}

ParameterItem::ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QString &n_valueText)
    : ParameterItem(n_parameter, n_valueText, COLOR, PICKED_OUT_COLOR, CLICKED_COLOR, nullptr)
{
}

ParameterItem::ParameterItem(const ParameterItem &n_other)
    : ParameterUnit(n_other.getId(), n_other.getColor(), n_other.getPickedOutColor(),
        n_other.getClickedColor(), n_other.getEdges(), n_other.boundingRect(), n_other.parentItem())
{
    // ParameterUnit's id constructor sets no name itself, so the name is carried over here. One
    // already cut to 15 characters plus "..." comes out the same when cut again.
    ParameterUnit::setLabelName(n_other.getLabelName());
    setFlag(ItemIsMovable, false);
}

ParameterItem::~ParameterItem() = default;

void ParameterItem::mousePressEvent(QGraphicsSceneMouseEvent *n_event)
{
    // The base handler runs first, so a selectable node is already selected when the receivers of
    // onClick run.
    QGraphicsItem::mousePressEvent(n_event);
    emit onClick(this);
}

void ParameterItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *n_event)
{
    // This handler is empty, so a double click gives onClick once, from its first press, and then
    // onDoubleClick.
    ParameterUnit::mouseDoubleClickEvent(n_event);
    emit onDoubleClick(this);
}
