#ifndef PLAINTEXTITEM_H
#define PLAINTEXTITEM_H

#include <QGraphicsItem>
#include <QSizeF>
#include <QString>

// A label of the solution graph: plain text that takes the place, the size and the pixels of
// the toolkit's text item with the same text and text width, while holding no more than its
// text and its size. A click on it goes through to the node under it.
class PlainTextItem : public QGraphicsItem
{
public:
    explicit PlainTextItem(QGraphicsItem *n_parent = nullptr);
    ~PlainTextItem() override;

    void setPlainText(const QString &n_text);
    QString toPlainText() const;
    // A negative width lays every paragraph out on one line.
    void setTextWidth(qreal n_width);
    qreal textWidth() const;
    // Takes the text width that suits the text, as a text document adjusts its size.
    void adjustSize();
    // Paints nothing outside the parent item's bounding rectangle.
    void setClippedToParent(bool n_clipped);

    QRectF boundingRect() const override;
    void paint(
        QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget) override;

private:
    // A label is given a text, a size adjustment and a width in a row, of which only the last
    // counts: width and size are worked out when they are first asked for.
    void resolveWidth() const;
    void changeGeometry();

    QString m_text;
    mutable qreal m_textWidth;
    mutable bool m_adjustPending;
    // Empty until the item is given a text or a width, as the text item it stands for.
    mutable QSizeF m_size;
    mutable bool m_sizeKnown;
    bool m_clippedToParent;
};

#endif // PLAINTEXTITEM_H
