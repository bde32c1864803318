/*
 * Combines a BaseNode with QObject, so that derived nodes can have signals, and holds the
 * parameter together with its value label. Constructors fill the labels; afterwards setLabelName()
 * and setValueLabel() change the shown texts without writing to the parameter.
 */
#ifndef PARAMETERUNIT_H
#define PARAMETERUNIT_H

#include "BaseNode.h"
#include "GraphicsTextItemWithBackgroundColor.h"

#include <QObject>
#include <QSharedPointer>

class ParameterModel;

// A parameter node: an ellipse with the parameter's name in it and its value under it.
class ParameterUnit : public BaseNode, public QObject
{
public:
    explicit ParameterUnit(const QString &n_id);
    ParameterUnit(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
        const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
        QGraphicsItem *n_parent);
    // The parameter must not be null here or in the two constructors below.
    ParameterUnit(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor,
        const QList<BaseEdge *> &n_edges, const QRectF &n_rect, QGraphicsItem *n_parent);
    ParameterUnit(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent);
    ParameterUnit(QSharedPointer<ParameterModel> n_parameter, const QString &n_valueText,
        const QColor &n_color, const QColor &n_pickedOutColor, const QColor &n_clickedColor,
        QGraphicsItem *n_parent);
    ~ParameterUnit() override;

    void setLabelName(const QString &n_text) override;
    void setValueLabel(const QString &n_text);
    // Points to a member: it is valid as long as the node lives and must not be deleted by the
    // caller.
    GraphicsTextItemWithBackgroundColor *getValueLabel();
    int getType() const override;

    void paint(
        QPainter *n_painter, const QStyleOptionGraphicsItem *n_option, QWidget *n_widget) override;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *n_event) override;

private:
    // Name, then the owning class's name in brackets; the name alone without an owner.
    static QString nameLabel(const QSharedPointer<ParameterModel> &n_parameter);
    void describe(const QString &n_valueText);

    // Null in a node built from an id.
    QSharedPointer<ParameterModel> m_parameter;
    // A member that is also a child item: it is destroyed before the base class, and so leaves the
    // node's child list before QGraphicsItem deletes the remaining children.
    GraphicsTextItemWithBackgroundColor m_valueLabel;
};

#endif // PARAMETERUNIT_H
