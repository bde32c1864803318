/*
 * Declares a rule node that can be built from an id, a rule, or a rule with its relation, with
 * colours passed in or taken from shared constants. Mouse events enter through the overridden
 * handlers and leave as signals carrying the node.
 */
#ifndef RULEITEM_H
#define RULEITEM_H

#include "RuleUnit.h"

class RelationModel;

// A rule node that can be selected but not dragged, and tells of clicks. Its label holds the
// rule's description over its relation's text.
class RuleItem : public RuleUnit
{
    Q_OBJECT

public:
    static const QColor COLOR;
    static const QColor PICKED_OUT_COLOR;
    static const QColor CLICKED_COLOR;

    // Gets RuleUnit's red, green and blue, not the three constants above.
    explicit RuleItem(const QString &n_id);
    RuleItem(const QString &n_id, const QColor &n_color, const QColor &n_pickedOutColor,
        const QColor &n_clickedColor, const QList<BaseEdge *> &n_edges, const QRectF &n_rect,
        QGraphicsItem *n_parent);
    RuleItem(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor,
        const QList<BaseEdge *> &n_edges, const QRectF &n_rect, QGraphicsItem *n_parent);
    RuleItem(QSharedPointer<RuleModel> n_rule, const QColor &n_color,
        const QColor &n_pickedOutColor, const QColor &n_clickedColor, QGraphicsItem *n_parent);
    explicit RuleItem(QSharedPointer<RuleModel> n_rule);
    // Both pointers are dereferenced during construction, so neither may be null.
    RuleItem(QSharedPointer<RuleModel> n_rule, QSharedPointer<RelationModel> n_relation);
    RuleItem(const RuleItem &n_other);
    ~RuleItem() override;

    void setLongLabelName(const QString &n_first, const QString &n_second);

signals:
    // A double click emits this twice, once for each press, before onDoubleClick follows.
    void onClick(RuleItem *n_item);
    void onDoubleClick(RuleItem *n_item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *n_event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *n_event) override;
};

#endif // RULEITEM_H
