#include "PlainTextLayout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {
// The margin a text document keeps around its text.
const qreal MARGIN = 4;
// The widths a document is laid out at while adjusting its size: 80 'x' at the most.
const int ADJUST_WIDTH_IN_X = 80;
const size_t RECENT_KEPT = 16;
// Beyond any text: a line that does not wrap.
const qreal UNWRAPPED_LINE_WIDTH = 1e9;
// Lines are placed on the 1/64 unit grid of the toolkit's text engine.
const qreal TEXT_UNITS = 64;

std::unique_ptr<PlainTextLayout> &held()
{
    static std::unique_ptr<PlainTextLayout> layout;
    return layout;
}

// The shared text item is a widget-library object: it goes with the application.
void release()
{
    held().reset();
}

uint intSqrt(uint n_value)
{
    quint64 root = static_cast<quint64>(std::sqrt(static_cast<double>(n_value)));
    while (root * root > n_value)
        --root;
    while ((root + 1) * (root + 1) <= n_value)
        ++root;
    return static_cast<uint>(root);
}

// Moves the first entry that matches to the front of the list and returns it, or null.
template <class Entry, class Match> Entry *recall(std::list<Entry> &n_entries, Match n_match)
{
    for (auto it = n_entries.begin(); it != n_entries.end(); ++it) {
        if (n_match(*it)) {
            n_entries.splice(n_entries.begin(), n_entries, it);
            return &n_entries.front();
        }
    }
    return nullptr;
}

template <class Entry> Entry &remember(std::list<Entry> &n_entries, Entry n_entry)
{
    n_entries.push_front(std::move(n_entry));
    if (n_entries.size() > RECENT_KEPT)
        n_entries.pop_back();
    return n_entries.front();
}

bool plainCharacter(QChar n_char)
{
    if (n_char == QLatin1Char('\n'))
        return true;
    switch (n_char.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    const QChar::Direction direction = n_char.direction();
    return direction != QChar::DirR && direction != QChar::DirAL;
}
}

PlainTextLayout &PlainTextLayout::instance()
{
    std::unique_ptr<PlainTextLayout> &layout = held();
    if (!layout) {
        layout = std::make_unique<PlainTextLayout>();
        qAddPostRoutine(release);
    }
    return *layout;
}

PlainTextLayout::PlainTextLayout() = default;

PlainTextLayout::~PlainTextLayout() = default;

// Left to right text of letters, digits, marks, punctuation and spaces, at a width on the
// engine's grid that leaves room for text: the document breaks and stacks its lines as below.
bool PlainTextLayout::layableByLines(const QString &n_text, qreal n_textWidth)
{
    if (n_textWidth >= 0) {
        if (n_textWidth <= 2 * MARGIN)
            return false;
        const qreal units = n_textWidth * TEXT_UNITS;
        if (units != std::round(units))
            return false;
    }
    for (const QChar character : n_text) {
        if (!plainCharacter(character))
            return false;
    }
    return true;
}

// A paragraph keeps its shaped glyphs between layouts: a new layout only breaks its lines anew.
PlainTextLayout::ShapedParagraph &PlainTextLayout::shaped(const QString &n_paragraph)
{
    if (ShapedParagraph *known = recall(m_shaped,
            [&](const ShapedParagraph &n_shaped) { return n_shaped.text == n_paragraph; }))
        return *known;
    ShapedParagraph paragraph;
    paragraph.text = n_paragraph;
    paragraph.layout = std::make_unique<QTextLayout>(n_paragraph, m_font);
    paragraph.layout->setCacheEnabled(true);
    return remember(m_shaped, std::move(paragraph));
}

void PlainTextLayout::followFont()
{
    const QFont font;
    if (font == m_font)
        return;
    m_font = font;
    m_shaped.clear();
    m_measured.clear();
    m_adjusted.clear();
}

// A line advances by its rounded up height with the font's leading, which may be negative;
// the last line of a paragraph takes its full height. A line wider than its width leaves the
// measuring to the document, which then widens itself.
bool PlainTextLayout::measureByLines(const QString &n_text, qreal n_textWidth, Geometry &n_geometry)
{
    const bool wraps = n_textWidth >= 0;
    const qreal lineWidth = wraps ? n_textWidth - 2 * MARGIN : UNWRAPPED_LINE_WIDTH;
    QTextOption option;
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);

    qreal y = MARGIN;
    qreal widest = 0;
    bool fits = true;
    const QStringList paragraphs = n_text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        ShapedParagraph &shapedParagraph = shaped(paragraph);
        QTextLayout &layout = *shapedParagraph.layout;
        layout.setTextOption(option);
        qreal advance = 0;
        qreal height = 0;
        if (shapedParagraph.laidOut)
            layout.clearLayout();
        else
            layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            fits = fits && line.naturalTextWidth() <= lineWidth;
            advance = std::ceil(line.ascent() + line.descent() + line.leading());
            height = line.height();
            y += advance;
            widest = qMax(widest, line.naturalTextWidth());
        }
        if (!shapedParagraph.laidOut) {
            layout.endLayout();
            shapedParagraph.laidOut = true;
        }
        y += height - advance;
    }
    if (!fits)
        return false;
    n_geometry.idealWidth = widest + 2 * MARGIN;
    n_geometry.size = QSizeF(wraps ? n_textWidth : n_geometry.idealWidth, y + MARGIN);
    return true;
}

QGraphicsTextItem &PlainTextLayout::textItem(const QString &n_text, qreal n_textWidth)
{
    if (!m_textItem)
        m_textItem = std::make_unique<QGraphicsTextItem>();
    const QFont font;
    if (m_textItem->font() != font)
        m_textItem->setFont(font);
    if (m_textItem->toPlainText() != n_text)
        m_textItem->setPlainText(n_text);
    if (m_textItem->textWidth() != n_textWidth)
        m_textItem->setTextWidth(n_textWidth);
    return *m_textItem;
}

PlainTextLayout::Geometry PlainTextLayout::measure(const QString &n_text, qreal n_textWidth)
{
    followFont();
    if (const Measured *known = recall(m_measured, [&](const Measured &n_measured) {
            return n_measured.textWidth == n_textWidth && n_measured.text == n_text;
        }))
        return known->geometry;
    return remember(m_measured, Measured { n_text, n_textWidth, measureAnew(n_text, n_textWidth) })
        .geometry;
}

PlainTextLayout::Geometry PlainTextLayout::measureAnew(const QString &n_text, qreal n_textWidth)
{
    Geometry geometry;
    if (layableByLines(n_text, n_textWidth) && measureByLines(n_text, n_textWidth, geometry))
        return geometry;
    QGraphicsTextItem &item = textItem(n_text, n_textWidth);
    geometry.size = item.boundingRect().size();
    geometry.idealWidth = item.document()->idealWidth();
    return geometry;
}

// The document first takes 80 'x' as its width, then a width that gives the text a pleasing
// height to width ratio, and settles on the ideal width of the last layout.
qreal PlainTextLayout::adjustedWidth(const QString &n_text)
{
    followFont();
    if (const Adjusted *known
        = recall(m_adjusted, [&](const Adjusted &n_adjusted) { return n_adjusted.text == n_text; }))
        return known->textWidth;
    return remember(m_adjusted, Adjusted { n_text, adjustedWidthAnew(n_text) }).textWidth;
}

qreal PlainTextLayout::adjustedWidthAnew(const QString &n_text)
{
    if (layableByLines(n_text, -1)) {
        const int widest
            = QFontMetrics(m_font).horizontalAdvance(QLatin1Char('x')) * ADJUST_WIDTH_IN_X;
        Geometry geometry;
        bool laid = measureByLines(n_text, widest, geometry);
        if (laid && geometry.size.width() != 0) {
            int width = static_cast<int>(
                intSqrt(static_cast<uint>(5 * geometry.size.height() * geometry.size.width() / 3)));
            laid = measureByLines(n_text, qMin(width, widest), geometry);
            if (laid && width * 3 < 5 * geometry.size.height()) {
                width = static_cast<int>(
                    intSqrt(static_cast<uint>(2 * geometry.size.height() * geometry.size.width())));
                laid = measureByLines(n_text, qMin(width, widest), geometry);
            }
        }
        if (laid)
            return geometry.idealWidth;
    }
    QGraphicsTextItem &item = textItem(n_text, -1);
    item.adjustSize();
    return item.textWidth();
}

void PlainTextLayout::paint(const QString &n_text, qreal n_textWidth, QPainter *n_painter,
    const QStyleOptionGraphicsItem *n_option, QWidget *n_widget)
{
    textItem(n_text, n_textWidth).paint(n_painter, n_option, n_widget);
}
