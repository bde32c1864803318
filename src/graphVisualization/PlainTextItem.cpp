/*
 * Holds a text and works out its width and size only when they are asked for, through the shared
 * PlainTextLayout. Setters mark the geometry as stale; boundingRect() and textWidth() settle it.
 */
#include "PlainTextItem.h"

#include "PlainTextLayout.h"

#include <QPainter>

PlainTextItem::PlainTextItem(QGraphicsItem *n_parent)
    : QGraphicsItem(n_parent)
    , m_textWidth(-1)
    , m_adjustPending(false)
    , m_sizeKnown(true)
    , m_clippedToParent(false)
{
    // Painted with the exposed part of the item as clip, as the text item is.
    setFlag(ItemUsesExtendedStyleOption);
}

PlainTextItem::~PlainTextItem() = default;

// A size adjustment takes the text it was asked on, so it is settled before the text changes.
void PlainTextItem::setPlainText(const QString &n_text)
{
    resolveWidth();
    changeGeometry();
    m_text = n_text;
}

QString PlainTextItem::toPlainText() const
{
    return m_text;
}

void PlainTextItem::setTextWidth(qreal n_width)
{
    changeGeometry();
    // An explicit width replaces an adjustment still waiting.
    m_adjustPending = false;
    m_textWidth = n_width;
}

qreal PlainTextItem::textWidth() const
{
    resolveWidth();
    return m_textWidth;
}

void PlainTextItem::adjustSize()
{
    changeGeometry();
    m_adjustPending = true;
}

void PlainTextItem::setClippedToParent(bool n_clipped)
{
    m_clippedToParent = n_clipped;
    // The bounding rectangle stays the same, so a repaint is enough.
    update();
}

void PlainTextItem::resolveWidth() const
{
    if (!m_adjustPending)
        return;
    m_adjustPending = false;
    m_textWidth = PlainTextLayout::instance().adjustedWidth(m_text);
}

void PlainTextItem::changeGeometry()
{
    // Must come before the size is dropped and before the callers change text or width: the scene
    // may still ask for the old rectangle here.
    prepareGeometryChange();
    m_sizeKnown = false;
    update();
}

QRectF PlainTextItem::boundingRect() const
{
    if (!m_sizeKnown) {
        // The width comes first, since measuring depends on it.
        resolveWidth();
        m_size = PlainTextLayout::instance().measure(m_text, m_textWidth).size;
        m_sizeKnown = true;
    }
    return QRectF(QPointF(0, 0), m_size);
}

void PlainTextItem::paint(
    QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget)
{
    if (m_clippedToParent && parentItem()) {
        // The painter works in this item's coordinates, so the parent's rectangle is mapped into
        // them; intersecting keeps the clip already set.
        n_painter->setClipRect(mapRectFromParent(parentItem()->boundingRect()), Qt::IntersectClip);
    }
    PlainTextLayout::instance().paint(toPlainText(), textWidth(), n_painter, n_option, n_widget);
}
