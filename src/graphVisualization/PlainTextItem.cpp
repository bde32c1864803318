#include "PlainTextItem.h"

#include "PlainTextLayout.h"

PlainTextItem::PlainTextItem(QGraphicsItem *n_parent)
    : QGraphicsItem(n_parent)
    , m_textWidth(-1)
{
    // Painted with the exposed part of the item as clip, as the text item is.
    setFlag(ItemUsesExtendedStyleOption);
}

PlainTextItem::~PlainTextItem() = default;

void PlainTextItem::setPlainText(const QString &n_text)
{
    m_text = n_text;
    relayout();
}

QString PlainTextItem::toPlainText() const
{
    return m_text;
}

void PlainTextItem::setTextWidth(qreal n_width)
{
    m_textWidth = n_width;
    relayout();
}

qreal PlainTextItem::textWidth() const
{
    return m_textWidth;
}

void PlainTextItem::adjustSize()
{
    m_textWidth = PlainTextLayout::instance().adjustedWidth(m_text);
    relayout();
}

void PlainTextItem::relayout()
{
    const QSizeF size = PlainTextLayout::instance().measure(m_text, m_textWidth).size;
    if (size != m_size) {
        prepareGeometryChange();
        m_size = size;
    }
    update();
}

QRectF PlainTextItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void PlainTextItem::paint(
    QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget)
{
    PlainTextLayout::instance().paint(m_text, m_textWidth, n_painter, n_option, n_widget);
}
