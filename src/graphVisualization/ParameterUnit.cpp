/*
 * Paints a parameter as an ellipse and keeps two labels in step with it: a shortened name inside
 * and a shortened value beneath. Constructors that get a ParameterModel go through describe(),
 * which fills both labels and the tooltip; the others work from the id and leave the model null.
 * Both labels are placed from the bounding rectangle, so BaseNode must have its rectangle before a
 * text is set.
 */
#include "ParameterUnit.h"

#include "ParameterModel.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "SelkoClass.h"

#include <QPainter>

namespace {
// Both limits count the characters kept before "...", so a cut name is 18 characters long and a
// cut value 23.
const int NAME_MAX_LENGTH = 15;
const int VALUE_MAX_LENGTH = 20;
const double VALUE_GAP = 2;
const char *const PLACEHOLDER_VALUE = "hh";
}

// The value label becomes a child of the node only in setValueLabel(), so a node built here shows
// no value until that is called.
ParameterUnit::ParameterUnit(const QString &n_id)
    : BaseNode(n_id, Qt::red, Qt::green, Qt::blue, QList<BaseEdge *>(), DEFAULT_RECT, nullptr)
    , QObject()
{
}

ParameterUnit::ParameterUnit(const QString &n_id, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges,
    const QRectF &n_rect, QGraphicsItem *n_parent)
    : BaseNode(n_id, n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
    , QObject()
{
    setToolTip(PlainToolTip::of(n_id));
    setValueLabel(QString::fromLatin1(PLACEHOLDER_VALUE));
}

// The parameter is dereferenced in the initialiser list, before the body could test it, so it must
// not be null.
ParameterUnit::ParameterUnit(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges,
    const QRectF &n_rect, QGraphicsItem *n_parent)
    : BaseNode(
        n_parameter->getId(), n_color, n_pickedOutColor, n_clickedColor, n_edges, n_rect, n_parent)
    , QObject()
    , m_parameter(n_parameter)
{
    describe(QString::fromLatin1(PLACEHOLDER_VALUE));
}

ParameterUnit::ParameterUnit(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
    const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent)
    : ParameterUnit(n_parameter, n_color, n_pickedOutColor, n_clickedColor, QList<BaseEdge *>(),
        DEFAULT_RECT, n_parent)
{
}

ParameterUnit::ParameterUnit(QSharedPointer<ParameterModel> n_parameter, const QString &n_valueText,
    const QColor &n_color, const QColor &n_pickedOutColor, const QColor &n_clickedColor,
    QGraphicsItem *n_parent)
    : BaseNode(n_parameter->getId(), n_color, n_pickedOutColor, n_clickedColor, QList<BaseEdge *>(),
        DEFAULT_RECT, n_parent)
    , QObject()
    , m_parameter(n_parameter)
{
    // The base is initialised directly instead of delegating, so the value label is set once, to
    // the given text.
    describe(n_valueText);
}

ParameterUnit::~ParameterUnit() = default;

void ParameterUnit::describe(const QString &n_valueText)
{
    // Needs m_parameter, so describe() may run only in a constructor body, after the members are
    // set. The qualified call names the version that a virtual call from this constructor would
    // reach anyway.
    ParameterUnit::setLabelName(nameLabel(m_parameter));
    setToolTip(PlainToolTip::of(m_parameter->getDescription()));
    setValueLabel(n_valueText);
}

QString ParameterUnit::nameLabel(const QSharedPointer<ParameterModel> &n_parameter)
{
    const QSharedPointer<SelkoClass> owner = n_parameter->getParent();
    if (owner.isNull())
        return n_parameter->getShortName();
    // A parameter "a" of class "B" gives "a[B]".
    return n_parameter->getShortName() + QLatin1Char('[') + owner->getShortName()
        + QLatin1Char(']');
}

void ParameterUnit::setLabelName(const QString &n_text)
{
    QString text = n_text;
    // The brackets count too: "temperature[Reactor]" has 20 characters and becomes
    // "temperature[Rea...".
    if (text.length() > NAME_MAX_LENGTH)
        text = text.left(NAME_MAX_LENGTH) + QStringLiteral("...");
    BaseNode::setLabelName(text);
    // Centred as it is painted, at its scale, and never wider than the text width the label
    // fitting gave it: a name without a blank then wraps instead of reaching past the node, and
    // is made smaller when its lines are taller than the node.
    m_label.adjustSize();
    keepLabelWithin(labelTextWidth());
    // Read only after the width is settled, because wrapping changes the height.
    const qreal height = m_label.boundingRect().height();
    if (height * m_label.scale() > boundingRect().height())
        m_label.setScale(boundingRect().height() / height);
    const qreal scale = m_label.scale();
    // Puts the label's middle on the node's origin: 100 wide and 40 high at scale 0.5 gives (-25,
    // -10).
    m_label.setPos(-m_label.textWidth() * scale / 2, -m_label.boundingRect().height() * scale / 2);
}

void ParameterUnit::setValueLabel(const QString &n_text)
{
    QString shown = n_text;
    if (shown.length() > VALUE_MAX_LENGTH)
        shown = shown.left(VALUE_MAX_LENGTH) + QStringLiteral("...");
    // The tooltip takes the uncut text, so a long value can still be read in full.
    m_valueLabel.setToolTip(PlainToolTip::of(n_text));
    m_valueLabel.setPlainText(shown);
    // Counts from the origin as the node's middle: a node 60 high puts the label at y = 32.
    m_valueLabel.setPos(0, boundingRect().height() / 2 + VALUE_GAP);
    m_valueLabel.setParentItem(this);
}

GraphicsTextItemWithBackgroundColor *ParameterUnit::getValueLabel()
{
    return &m_valueLabel;
}

int ParameterUnit::getType() const
{
    return TYPE_PARAMETER;
}

void ParameterUnit::paint(QPainter *n_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    n_painter->setBrush(currentBrush());
    n_painter->setPen(outlinePen());
    n_painter->drawEllipse(boundingRect());
}

// Left empty on purpose of the event flow: QGraphicsItem's default would call mousePressEvent()
// again, and ParameterItem would then emit onClick a second time.
void ParameterUnit::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) { }
