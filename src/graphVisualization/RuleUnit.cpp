/*
 * Feeds a rule's data into BaseNode: the id becomes the node's id and tooltip, the description its
 * label. Constructors given only an id, with or without colours, set no label or tooltip here.
 * Picking out runs from the node on to its edges.
 */
#include "RuleUnit.h"

#include "PrimitiveWidgets/PlainToolTip.h"
#include "RuleModel.h"

RuleUnit::RuleUnit(const QString &n_id)
    : BaseNode(n_id, Qt::red, Qt::green, Qt::blue, QList<BaseEdge *>(), DEFAULT_RECT, nullptr)
    , QObject()
{
}

RuleUnit::RuleUnit(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
    const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
    QGraphicsItem *n_parent)
    : BaseNode(n_id, n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
    , QObject()
{
}

// The rule is read while the base is being built, so it must not be null. The pointer is not kept:
// later changes to the rule do not reach the node through it.
RuleUnit::RuleUnit(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges,
    const QRectF &n_rect, QGraphicsItem *n_parent)
    : BaseNode(
        n_rule->getId(), n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
    , QObject()
{
    BaseNode::setLabelName(n_rule->getDescription());
    setToolTip(PlainToolTip::of(n_rule->getId()));
}

RuleUnit::RuleUnit(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent)
    : RuleUnit(n_rule, n_color, n_pickedOutColor, n_clickedColor, QList<BaseEdge *>(), DEFAULT_RECT,
        n_parent)
{
}

RuleUnit::~RuleUnit() = default;

void RuleUnit::setPickedOut()
{
    // Named in full, since an unqualified call would enter this override again without end.
    BaseNode::setPickedOut();
    setPickedOutAllEdges();
}

int RuleUnit::getType() const
{
    return TYPE_RULE;
}
