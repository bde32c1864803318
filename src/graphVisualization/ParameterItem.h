/*
 * Adds default colours, a no-drag rule and click signals to ParameterUnit, which does the painting
 * and the labels. The protected mouse handlers emit the signals, so a receiver only has to connect
 * to them.
 */
#ifndef PARAMETERITEM_H
#define PARAMETERITEM_H

#include "ParameterUnit.h"

// A parameter node that can be selected but not dragged, and tells of clicks.
class ParameterItem : public ParameterUnit
{
    Q_OBJECT

public:
    // These three are the defaults of the constructors that take a parameter but no colours; a
    // node built from an id alone gets ParameterUnit's red, green and blue instead.
    static const QColor COLOR;
    static const QColor PICKED_OUT_COLOR;
    static const QColor CLICKED_COLOR;

    explicit ParameterItem(const QString &n_id);
    ParameterItem(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
        const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
        QGraphicsItem *n_parent);
    ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor,
        const QList<BaseEdge *> &n_edges, const QRectF &n_rect, QGraphicsItem *n_parent);
    ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent);
    ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QString &n_valueText,
        const QColor &n_color, const QColor &n_pickedOutColor, const QColor &n_clickedColor,
        QGraphicsItem *n_parent);
    // The parameter must not be null: its id is read while the base is built.
    explicit ParameterItem(QSharedPointer<ParameterModel> n_parameter);
    ParameterItem(QSharedPointer<ParameterModel> n_parameter, const QString &n_valueText);
    ParameterItem(const ParameterItem &n_other);
    ~ParameterItem() override;

signals:
    // A double click arrives as onClick first and onDoubleClick after it.
    void onClick(ParameterItem *n_item);
    void onDoubleClick(ParameterItem *n_item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *n_event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *n_event) override;
};

#endif // PARAMETERITEM_H
