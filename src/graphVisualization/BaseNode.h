#ifndef BASENODE_H
#define BASENODE_H

#include "BaseSelkoObj.h"
#include "PlainTextItem.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QRectF>

class BaseEdge;

// A node of the solution graph: a scene item that also carries the id of the parameter or
// rule it shows, so the layout and the widget can find nodes by id. It keeps the edges that
// touch it (not owned) and paints itself in its normal, picked-out or clicked colour.
class BaseNode : public QGraphicsItem, public BaseSelkoObj
{
public:
    static const QRectF DEFAULT_RECT;

    BaseNode(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
        const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
        QGraphicsItem *n_parent);
    ~BaseNode() override;

    QRectF boundingRect() const override;
    void paint(
        QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget) override;

    virtual void setPickedOut();
    virtual void setUnPickedOut();
    virtual int getType() const;
    virtual void setLabelName(const QString &n_text);
    virtual QString getLabelName() const;

    bool isPickedOut() const;

    QColor getColor() const;
    void setColor(const QColor &n_color);
    QColor getPickedOutColor() const;
    void setPickedOutColor(const QColor &n_color);
    QColor getClickedColor() const;
    void setClickedColor(const QColor &n_color);

    void setBoundingRectSize(const QRectF &n_rect);
    QList<BaseEdge *> getEdges() const;
    void addEdge(BaseEdge *n_edge);
    void setPickedOutAllEdges();

    // The label item, for reading its geometry and scale.
    const PlainTextItem &labelItem() const;

    static const int TYPE_NODE = 0;
    static const int TYPE_PARAMETER = 1;
    static const int TYPE_RULE = 2;

    static const int Z_NORMAL = -1;
    static const int Z_PICKED_OUT = 50;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *n_event) override;
    QVariant itemChange(GraphicsItemChange n_change, const QVariant &n_value) override;

    QBrush currentBrush() const;
    static QPen outlinePen();
    QRectF rect() const;
    // Shrinks the label in steps of 0.05 down to a scale of 0.8 until its height fits
    // n_heightShare of the node's height; the text width stays n_textWidth.
    void fitLabel(double n_textWidth, double n_heightShare);
    // The shrinking of a tall label leaves it as wide as its text would be unwrapped: a label
    // wider than the text width wraps at that width again, so that it keeps within the node.
    void keepLabelWithin(double n_textWidth);
    // The text width a label is fitted to.
    double labelTextWidth() const;

    PlainTextItem m_label;

private:
    QColor m_color;
    QList<BaseEdge *> m_edges;
    QRectF m_rect;
    QColor m_pickedOutColor;
    QColor m_clickedColor;
    bool m_pickedOut;
};

#endif // BASENODE_H
