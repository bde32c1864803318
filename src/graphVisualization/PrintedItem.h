#ifndef PRINTEDITEM_H
#define PRINTEDITEM_H

#include <QGraphicsItem>

// An item of a drawing as a printed tile shows it: it stands where the item stands in the
// drawing, in the item's place among the items above and below it, keeps the item's way of
// painting and caching, and has the item paint itself. It changes nothing of the item.
class PrintedItem : public QGraphicsItem
{
public:
    // n_stackingRank: the item's place in the drawing's stacking order, lowest first.
    PrintedItem(QGraphicsItem *n_item, int n_stackingRank);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(
        QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget) override;

private:
    QGraphicsItem *m_item;
};

#endif // PRINTEDITEM_H
