#ifndef RULEUNIT_H
#define RULEUNIT_H

#include "BaseNode.h"

#include <QObject>
#include <QSharedPointer>

class RuleModel;

// A rule node: a rectangle with the rule's text. Picking a rule out also picks out its edges.
class RuleUnit : public BaseNode, public QObject
{
public:
    explicit RuleUnit(const QString &n_id);
    RuleUnit(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
        const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
        QGraphicsItem *n_parent);
    RuleUnit(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor,
        const QList<BaseEdge *> &n_edges, const QRectF &n_rect, QGraphicsItem *n_parent);
    RuleUnit(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent);
    ~RuleUnit() override;

    void setPickedOut() override;
    int getType() const override;
};

#endif // RULEUNIT_H
