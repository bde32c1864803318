#ifndef WCONTAINERRELATIONSHIPAREA_H
#define WCONTAINERRELATIONSHIPAREA_H

#include <QHash>
#include <QIcon>
#include <QMultiHash>
#include <QPoint>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <vector>

#include "IdTreeArea.h"
#include "PrimitiveWidgets/IconCache.h"

class CommandItem;
class ConstraintModel;
class QTreeWidgetItem;
class RelationModel;
class RuleModel;
class SelkoClass;

namespace Ui {
class wContainerRelationshipArea;
}

// The relation tree: the open model's relations, each with the rules or constraints that use
// it, narrowed by a filter line. Its menus and double clicks become commands for its
// colleague; update commands retitle or add nodes, and a refresh adds new relations, or under a
// filter builds the tree anew through it.
class wContainerRelationshipArea : public IdTreeArea
{
    Q_OBJECT

public:
    explicit wContainerRelationshipArea(QWidget *parent = nullptr);
    ~wContainerRelationshipArea() override;

    void UpdateView() override;
    void setData(SelkoClass *n_class) override;
    void refresh() override;
    void retranslateUI() override;
    void changeLanguage();
    void expandTopLevelTree();
    void filterTree();
    void addRules(QTreeWidgetItem *n_parent, RuleModel *n_rule) const;
    void addConstraints(QTreeWidgetItem *n_parent, ConstraintModel *n_constraint) const;
    void customMenuRequested(QPoint pos) override;

private slots:
    void on_actionAddRelation_triggered();
    void on_actionEditRelation_triggered();
    void on_actionRemoveRelation_triggered();
    void on_actionAddRule_triggered();
    void on_actionEditRule_triggered();
    void on_actionRemoveRule_triggered();
    void on_actionAddConstraint_triggered();
    void on_actionEditConstraint_triggered();
    void on_actionRemoveConstraint_triggered();
    void filter(QString filterText) override;

private:
    using RuleMap = QMultiHash<QString, QSharedPointer<RuleModel>>;
    using ConstraintMap = QMultiHash<QString, QSharedPointer<ConstraintModel>>;
    using RelationHash = QHash<QString, QSharedPointer<RelationModel>>;

    // The relations of the kept class, and its rules and constraints by relation; false when
    // there is no class or no relation.
    bool gatherRelations(
        RelationHash &n_relations, RuleMap &n_rules, ConstraintMap &n_constraints) const;
    void buildMaps(RuleMap &n_rules, ConstraintMap &n_constraints) const;
    void buildTree();
    QTreeWidgetItem *makeRelationItem(const QSharedPointer<RelationModel> &n_relation) const;
    QTreeWidgetItem *makeNode(const QString &n_text, const QString &n_kind, const QString &n_id,
        const QIcon &n_icon) const;
    QTreeWidgetItem *makeRelationBranch(RelationHash::const_iterator n_relation,
        const RuleMap &n_rules, const ConstraintMap &n_constraints) const;
    QList<QTreeWidgetItem *> addNodes(const CommandItem &n_command) override;
    QTreeWidgetItem *addRelationNode(const QString &n_id, const QString &n_name);
    QList<QTreeWidgetItem *> addElementNodes(const QSharedPointer<RelationModel> &n_relation,
        const QString &n_id, const QString &n_name, bool n_isConstraint);
    bool keptOutByFilter(const QString &n_id) const override;
    void openItem(QTreeWidgetItem *n_item) override;
    bool modelHolds(const QString &n_id) const override;
    int textGroupKey() const override;

    std::unique_ptr<Ui::wContainerRelationshipArea> ui;
    SelkoClass *m_class = nullptr;
    // The elements that the filter's last pass left out of the tree: they are not new to it. Kept
    // in a plain list, which costs the pass least; it is searched only by an update.
    std::vector<QString> m_keptOut;
    const QString m_relationKind = QStringLiteral("relation");
    const QString m_constraintKind = QStringLiteral("constraint");
    const QString m_ruleKind = QStringLiteral("rule");
    const QIcon m_relationIcon
        = IconCache::icon(QStringLiteral(":/prog/Images/24x24/relation.png"));
    const QIcon m_constraintIcon
        = IconCache::icon(QStringLiteral(":/prog/Images/24x24/constraint.png"));
    const QIcon m_ruleIcon = IconCache::icon(QStringLiteral(":/prog/Images/24x24/rule.png"));

    const qint32 m_nameHeaderOffset = 1;
    const qint32 m_typeHeaderOffset = 3;
};

#endif // WCONTAINERRELATIONSHIPAREA_H
