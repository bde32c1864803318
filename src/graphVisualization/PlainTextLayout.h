#ifndef PLAINTEXTLAYOUT_H
#define PLAINTEXTLAYOUT_H

#include <QFont>
#include <QSizeF>
#include <QString>

#include <list>
#include <memory>

class QGraphicsTextItem;
class QPainter;
class QStyleOptionGraphicsItem;
class QTextLayout;
class QWidget;

// Lays plain text out exactly as the toolkit's text item lays out its document (four units of
// margin, a paragraph for every line break, lines wrapped at word boundaries or anywhere), so
// that thousands of graph labels need no text document each. Most texts are measured from
// their shaped lines alone; a text holding tabs, control or format characters or right-to-left
// script, or with a line that does not fit its width, is measured through one shared text item
// instead, which keeps the results exact whatever the text. Painting always goes through that
// item. GUI thread only.
class PlainTextLayout
{
public:
    struct Geometry
    {
        QSizeF size;
        qreal idealWidth = 0;
    };

    static PlainTextLayout &instance();

    // The document's size and ideal width for a text width; a negative width does not wrap.
    Geometry measure(const QString &n_text, qreal n_textWidth);
    // The text width that the document's own size adjustment settles on.
    qreal adjustedWidth(const QString &n_text);
    void paint(const QString &n_text, qreal n_textWidth, QPainter *n_painter,
        const QStyleOptionGraphicsItem *n_option, QWidget *n_widget);

    PlainTextLayout();
    ~PlainTextLayout();
    PlainTextLayout(const PlainTextLayout &) = delete;
    PlainTextLayout &operator=(const PlainTextLayout &) = delete;

private:
    struct ShapedParagraph
    {
        QString text;
        std::unique_ptr<QTextLayout> layout;
        bool laidOut = false;
    };
    struct Measured
    {
        QString text;
        qreal textWidth;
        Geometry geometry;
    };
    struct Adjusted
    {
        QString text;
        qreal textWidth;
    };

    void followFont();
    Geometry measureAnew(const QString &n_text, qreal n_textWidth);
    qreal adjustedWidthAnew(const QString &n_text);
    static bool layableByLines(const QString &n_text, qreal n_textWidth);
    bool measureByLines(const QString &n_text, qreal n_textWidth, Geometry &n_geometry);
    ShapedParagraph &shaped(const QString &n_paragraph);
    QGraphicsTextItem &textItem(const QString &n_text, qreal n_textWidth);

    QFont m_font;
    // What was worked out last, most recent first: a label is measured at several widths in a
    // row, and the nodes made for one parameter share their texts.
    std::list<ShapedParagraph> m_shaped;
    std::list<Measured> m_measured;
    std::list<Adjusted> m_adjusted;
    std::unique_ptr<QGraphicsTextItem> m_textItem;
};

#endif // PLAINTEXTLAYOUT_H
