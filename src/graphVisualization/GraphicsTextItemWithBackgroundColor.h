#ifndef GRAPHICSTEXTITEMWITHBACKGROUNDCOLOR_H
#define GRAPHICSTEXTITEMWITHBACKGROUNDCOLOR_H

#include "PlainTextItem.h"

// A text item on a white box outlined with the painter's pen, so a value stays readable over
// edges that pass under it.
class GraphicsTextItemWithBackgroundColor : public PlainTextItem
{
public:
    explicit GraphicsTextItemWithBackgroundColor(QGraphicsItem *n_parent = nullptr);

    void paint(
        QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget) override;
};

#endif // GRAPHICSTEXTITEMWITHBACKGROUNDCOLOR_H
