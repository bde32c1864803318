/*
 * Builds rule nodes that cannot be dragged, fits their labels and turns mouse presses into
 * signals. Every constructor clears ItemIsMovable, directly or by delegating. The one taking a
 * relation also replaces the label and tooltip that the base constructor set from the rule alone.
 * Both mouse handlers run the inherited handling first and then emit, passing the node itself.
 */
#include "RuleItem.h"

#include "PrimitiveWidgets/PlainToolTip.h"
#include "RelationModel.h"
#include "RuleModel.h"

const QColor RuleItem::COLOR(185, 214, 253);
const QColor RuleItem::PICKED_OUT_COLOR(191, 239, 255);
const QColor RuleItem::CLICKED_COLOR(70, 130, 180);

namespace {
const int PART_MAX_LENGTH = 18;
const double LABEL_WIDTH_SHARE = 0.9;
const double LABEL_HEIGHT_SHARE = 0.8;

QString cutPart(const QString &n_text)
{
    // Exactly 18 characters pass unchanged; a text of 19 becomes its first 18 plus three dots, 21
    // in all.
    if (n_text.length() > PART_MAX_LENGTH)
        return n_text.left(PART_MAX_LENGTH) + QStringLiteral("...");
    return n_text;
}
}

RuleItem::RuleItem(const QString &n_id)
    : RuleUnit(n_id)
{
    setFlag(ItemIsMovable, false);
}

RuleItem::RuleItem(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
    const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
    QGraphicsItem *n_parent)
    : RuleUnit(n_id, n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
{
    setFlag(ItemIsMovable, false);
}

RuleItem::RuleItem(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges,
    const QRectF &n_rect, QGraphicsItem *n_parent)
    : RuleUnit(n_rule, n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
{
    setFlag(ItemIsMovable, false);
}

RuleItem::RuleItem(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent)
    : RuleUnit(n_rule, n_color, n_pickedOutColor, n_clickedColor, n_parent)
{
    setFlag(ItemIsMovable, false);
}

RuleItem::RuleItem(QSharedPointer<RuleModel> n_rule)
    : RuleItem(n_rule, COLOR, PICKED_OUT_COLOR, CLICKED_COLOR, nullptr)
{
}

RuleItem::RuleItem(QSharedPointer<RuleModel> n_rule, QSharedPointer<RelationModel> n_relation)
    : RuleUnit(n_rule, COLOR, PICKED_OUT_COLOR, CLICKED_COLOR, nullptr)
{
    const QString description = n_rule->getDescription();
    const QString code = n_relation->getCode().trimmed();
    setLongLabelName(description, code);
    // A rule without a description falls back to the trimmed relation text, uncut, unlike the
    // label.
    setToolTip(PlainToolTip::of(description.isEmpty() ? code : description));
    setFlag(ItemIsMovable, false);
}

// The copy is handed the same edge pointers and the same parent, not new edges of its own.
RuleItem::RuleItem(const RuleItem &n_other)
    : RuleUnit(n_other.getId(), n_other.getColor(), n_other.getPickedOutColor(),
        n_other.getClickedColor(), n_other.getEdges(), n_other.boundingRect(), n_other.parentItem())
{
    setFlag(ItemIsMovable, false);
}

RuleItem::~RuleItem() = default;

void RuleItem::setLongLabelName(const QString &n_first, const QString &n_second)
{
    const QString first = cutPart(n_first);
    const QString second = cutPart(n_second);
    // Fitting works on the two parts joined without a break, so the break added at the end plays
    // no part in the chosen size or position.
    m_label.setPlainText(first + second);
    m_label.adjustSize();

    // With bounds 100 wide and 40 high the text width is 90 and the label starts at (-45, -20):
    // centred across a rectangle that is itself centred on the origin, and level with its top.
    const double textWidth = LABEL_WIDTH_SHARE * boundingRect().width();
    fitLabel(textWidth, LABEL_HEIGHT_SHARE);
    keepLabelWithin(textWidth);
    m_label.setPos(-textWidth / 2, -boundingRect().height() / 2);

    // With either part empty there is nothing to separate, and a break would only leave a blank
    // line.
    if (!first.isEmpty() && !second.isEmpty())
        m_label.setPlainText(first + QLatin1Char('\n') + second);
}

void RuleItem::mousePressEvent(QGraphicsSceneMouseEvent *n_event)
{
    // The button is not tested here, so every press delivered to the node emits onClick.
    BaseNode::mousePressEvent(n_event);
    emit onClick(this);
}

void RuleItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *n_event)
{
    // The item's own double-click handling presses again, so a double click tells of a
    // second click before it tells of the double click.
    QGraphicsItem::mouseDoubleClickEvent(n_event);
    emit onDoubleClick(this);
}
