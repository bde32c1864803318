#include "wContainerRelationshipArea.h"
#include "ui_wContainerRelationshipArea.h"

#include "CommandItem.h"
#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "PrimitiveWidgets/CompactTreeItem.h"
#include "PrimitiveWidgets/IconCache.h"
#include "PrimitiveWidgets/TreeName.h"
#include "RelationModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSet>
#include <QTreeWidgetItemIterator>

#include <algorithm>

wContainerRelationshipArea::wContainerRelationshipArea(QWidget *parent)
    : IdTreeArea(parent)
    , ui(new Ui::wContainerRelationshipArea)
{
    ui->setupUi(this);
    setTreeWidgets(ui->treeWidget, ui->leFilter);
    setWindowIcon(IconCache::icon(QStringLiteral(":/prog/Images/24x24/relations.png")));

    changeLanguage();
}

wContainerRelationshipArea::~wContainerRelationshipArea() = default;

namespace {

// Visits the values of one key in the order QMultiHash::values gives them, the latest first,
// without gathering them in a list.
template <class Map, class Visit>
void forEachOf(const Map &n_map, const QString &n_key, Visit n_visit)
{
    for (auto it = n_map.constFind(n_key); it != n_map.cend() && it.key() == n_key; ++it)
        n_visit(it.value());
}

} // namespace

int wContainerRelationshipArea::textGroupKey() const
{
    return InterfaceLanguage::Instance()->getContainerRelationBeginKey();
}

void wContainerRelationshipArea::changeLanguage()
{
    readMenuTexts();

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int baseKey = texts->getBaseInterfaceBeginKey();
    ui->treeWidget->setHeaderLabels({ texts->getTextById(baseKey + m_nameHeaderOffset),
        texts->getTextById(baseKey + m_typeHeaderOffset), QStringLiteral("UID") });
    ui->treeWidget->setColumnHidden(COLUMN_KIND, true);
    ui->treeWidget->setColumnHidden(COLUMN_ID, true);
}

void wContainerRelationshipArea::retranslateUI()
{
    setWindowTitle(QCoreApplication::translate("wContainerRelationshipArea", "Отношения"));
    changeLanguage();
}

QTreeWidgetItem *wContainerRelationshipArea::makeNode(
    const QString &n_name, const QString &n_kind, const QString &n_id, const QIcon &n_icon) const
{
    auto *item = new CompactTreeItem;
    fillNode(item, n_name, n_kind, n_id, n_icon);
    return item;
}

QTreeWidgetItem *wContainerRelationshipArea::makeRelationItem(
    const QSharedPointer<RelationModel> &n_relation) const
{
    return makeNode(TreeName::of(*n_relation), m_relationKind, n_relation->getId(), m_relationIcon);
}

void wContainerRelationshipArea::addRules(QTreeWidgetItem *n_parent, RuleModel *n_rule) const
{
    n_parent->addChild(makeNode(TreeName::of(*n_rule), m_ruleKind, n_rule->getId(), m_ruleIcon));
}

void wContainerRelationshipArea::addConstraints(
    QTreeWidgetItem *n_parent, ConstraintModel *n_constraint) const
{
    n_parent->addChild(makeNode(
        TreeName::of(*n_constraint), m_constraintKind, n_constraint->getId(), m_constraintIcon));
}

void wContainerRelationshipArea::buildMaps(RuleMap &n_rules, ConstraintMap &n_constraints) const
{
    const QHash<QString, QSharedPointer<RuleModel>> rules = m_class->getRulesHash();
    for (const QSharedPointer<RuleModel> &rule : rules)
        n_rules.insert(rule->getRelationName(), rule);
    const QHash<QString, QSharedPointer<ConstraintModel>> constraints
        = m_class->getConstraintsHash();
    for (const QSharedPointer<ConstraintModel> &constraint : constraints)
        n_constraints.insert(constraint->getRelationName(), constraint);
}

bool wContainerRelationshipArea::gatherRelations(
    RelationHash &n_relations, RuleMap &n_rules, ConstraintMap &n_constraints) const
{
    if (!m_class)
        return false;
    n_relations = m_class->getRelationsHash();
    if (n_relations.isEmpty())
        return false;
    buildMaps(n_rules, n_constraints);
    return true;
}

// The node of a relation with the nodes of its rules or constraints, not yet in the tree: a
// branch joins the tree whole, so the tree announces it once rather than once per node.
QTreeWidgetItem *wContainerRelationshipArea::makeRelationBranch(
    RelationHash::const_iterator n_relation, const RuleMap &n_rules,
    const ConstraintMap &n_constraints) const
{
    QTreeWidgetItem *item = makeRelationItem(n_relation.value());
    // The relation's kind decides what it lists: conditions list their constraints, every
    // other kind its rules.
    if (n_relation.value()->getRelationType() == RelationModel::RELATION_CONSTR) {
        forEachOf(n_constraints, n_relation.key(),
            [&](const QSharedPointer<ConstraintModel> &n_constraint) {
                addConstraints(item, n_constraint.data());
            });
    } else {
        forEachOf(n_rules, n_relation.key(),
            [&](const QSharedPointer<RuleModel> &n_rule) { addRules(item, n_rule.data()); });
    }
    return item;
}

bool wContainerRelationshipArea::modelHolds(const QString &n_id) const
{
    return m_class
        && (m_class->relationsContains(n_id) || m_class->rulesContains(n_id)
            || m_class->constraintsContains(n_id));
}

void wContainerRelationshipArea::setData(SelkoClass *n_class)
{
    m_class = n_class;
    buildTree();
}

void wContainerRelationshipArea::buildTree()
{
    m_keptOut.clear();
    RelationHash relations;
    RuleMap rules;
    ConstraintMap constraints;
    if (!gatherRelations(relations, rules, constraints))
        return;
    QList<QTreeWidgetItem *> branches;
    branches.reserve(relations.size());
    for (auto relation = relations.cbegin(); relation != relations.cend(); ++relation)
        branches.append(makeRelationBranch(relation, rules, constraints));
    ui->treeWidget->addTopLevelItems(branches);
}

// Under a filter the tree shows what the filter finds, new relations and rules alike: it is
// built anew through the filter's text.
void wContainerRelationshipArea::UpdateView()
{
    if (!filterText().isEmpty()) {
        refresh();
        return;
    }
    RelationHash relations;
    RuleMap rules;
    ConstraintMap constraints;
    if (!gatherRelations(relations, rules, constraints))
        return;
    // The identifiers the tree shows, gathered once: looking each relation up by a walk of
    // the tree would cost the whole tree per relation.
    QSet<QString> shown;
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it)
        shown.insert((*it)->text(COLUMN_ID));
    QList<QTreeWidgetItem *> branches;
    for (auto relation = relations.cbegin(); relation != relations.cend(); ++relation) {
        if (!relation.key().isEmpty() && shown.contains(relation.key()))
            continue;
        QTreeWidgetItem *branch = makeRelationBranch(relation, rules, constraints);
        shown.insert(branch->text(COLUMN_ID));
        for (int child = 0; child < branch->childCount(); ++child)
            shown.insert(branch->child(child)->text(COLUMN_ID));
        branches.append(branch);
    }
    ui->treeWidget->addTopLevelItems(branches);
    // Rules and constraints that left the model with their class leave the tree too.
    for (int top = 0; top < ui->treeWidget->topLevelItemCount(); ++top) {
        QTreeWidgetItem *relationItem = ui->treeWidget->topLevelItem(top);
        for (int child = relationItem->childCount() - 1; child >= 0; --child) {
            const QString id = relationItem->child(child)->text(COLUMN_ID);
            if (!m_class->rulesContains(id) && !m_class->constraintsContains(id))
                delete relationItem->child(child);
        }
    }
}

// The tree is built anew at every key: the user's selection stays on the nodes it still shows.
void wContainerRelationshipArea::filter(QString filterText)
{
    rebuildKeepingSelection([this, &filterText]() {
        ui->treeWidget->clear();
        if (filterText.isEmpty()) {
            buildTree();
        } else {
            filterTree();
            expandTopLevelTree();
        }
    });
}

void wContainerRelationshipArea::filterTree()
{
    m_keptOut.clear();
    RelationHash relations;
    RuleMap rules;
    ConstraintMap constraints;
    if (!gatherRelations(relations, rules, constraints))
        return;

    const QString wanted = ui->leFilter->text();
    QList<QTreeWidgetItem *> shown;
    for (auto relation = relations.cbegin(); relation != relations.cend(); ++relation) {
        QTreeWidgetItem *item = makeRelationItem(relation.value());
        forEachOf(rules, relation.key(), [&](const QSharedPointer<RuleModel> &n_rule) {
            if (passesFilter(TreeName::of(*n_rule), wanted))
                addRules(item, n_rule.data());
            else
                m_keptOut.push_back(n_rule->getId());
        });
        forEachOf(
            constraints, relation.key(), [&](const QSharedPointer<ConstraintModel> &n_constraint) {
                if (passesFilter(TreeName::of(*n_constraint), wanted))
                    addConstraints(item, n_constraint.data());
                else
                    m_keptOut.push_back(n_constraint->getId());
            });
        if (passesFilter(TreeName::of(*relation.value()), wanted) || item->childCount() > 0) {
            shown.append(item);
        } else {
            m_keptOut.push_back(relation.key());
            delete item;
        }
    }
    ui->treeWidget->addTopLevelItems(shown);
}

void wContainerRelationshipArea::expandTopLevelTree()
{
    // Through the model's rows: a node asked to expand itself first looks for its own row
    // among all the top-level nodes.
    const QAbstractItemModel *model = ui->treeWidget->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ui->treeWidget->expand(model->index(row, COLUMN_NAME));
}

// The filter empties the tree itself, once it has noted the user's selection.
void wContainerRelationshipArea::refresh()
{
    filter(ui->leFilter->text());
}

bool wContainerRelationshipArea::keptOutByFilter(const QString &n_id) const
{
    return std::find(m_keptOut.cbegin(), m_keptOut.cend(), n_id) != m_keptOut.cend();
}

// An element joins the node of the relation its command names: a rule or constraint of the
// model as what it is, whichever kind its relation is, and one the model does not hold yet as a
// constraint under a condition and as a rule under any other relation. An element the filter
// kept out is in the tree from now on.
QList<QTreeWidgetItem *> wContainerRelationshipArea::addNodes(const CommandItem &n_command)
{
    const QString id = n_command.getUid();
    const QString name = n_command.getAdditionalInformation();
    m_keptOut.erase(std::remove(m_keptOut.begin(), m_keptOut.end(), id), m_keptOut.end());
    const QString parentId = n_command.getParentUid();
    if (parentId.isEmpty())
        return { addRelationNode(id, name) };
    if (!m_class || !m_class->relationsContains(parentId))
        return {};
    const QSharedPointer<RelationModel> relation = m_class->getRelationPtr(parentId);
    const bool isConstraint = m_class->constraintsContains(id)
        || (!m_class->rulesContains(id)
            && relation->getRelationType() == RelationModel::RELATION_CONSTR);
    return addElementNodes(relation, id, name, isConstraint);
}

QTreeWidgetItem *wContainerRelationshipArea::addRelationNode(
    const QString &n_id, const QString &n_name)
{
    QTreeWidgetItem *item = makeNode(n_name, m_relationKind, n_id, m_relationIcon);
    ui->treeWidget->addTopLevelItem(item);
    return item;
}

// Under the filter a relation that it keeps out comes in with the element, open, as the filter
// shows a relation for its matching elements.
QList<QTreeWidgetItem *> wContainerRelationshipArea::addElementNodes(
    const QSharedPointer<RelationModel> &n_relation, const QString &n_id, const QString &n_name,
    bool n_isConstraint)
{
    QList<QTreeWidgetItem *> parents = findItemsById(n_relation->getId());
    QTreeWidgetItem *broughtIn = nullptr;
    if (parents.isEmpty() && !filterText().isEmpty()) {
        broughtIn = makeRelationItem(n_relation);
        ui->treeWidget->addTopLevelItem(broughtIn);
        parents.append(broughtIn);
    }
    QList<QTreeWidgetItem *> added;
    for (QTreeWidgetItem *parentItem : qAsConst(parents)) {
        added.append(n_isConstraint ? makeNode(n_name, m_constraintKind, n_id, m_constraintIcon)
                                    : makeNode(n_name, m_ruleKind, n_id, m_ruleIcon));
        parentItem->addChild(added.last());
    }
    if (broughtIn)
        broughtIn->setExpanded(true);
    return added;
}

void wContainerRelationshipArea::customMenuRequested(QPoint pos)
{
    if (!m_class)
        return;

    QMenu *menu = newContextMenu(QStringLiteral("relationTreeMenu"));
    menu->addAction(ui->actionAddRelation);

    QTreeWidgetItem *selected = firstSelectedItem();
    if (ui->treeWidget->itemAt(pos) && selected) {
        const QString kind = selected->text(COLUMN_KIND);
        const QString id = selected->text(COLUMN_ID);
        if (kind == m_relationKind) {
            // A node whose relation is gone offers nothing but a new relation.
            if (m_class->relationsContains(id)) {
                menu->addActions({ ui->actionEditRelation, ui->actionRemoveRelation });
                menu->addSeparator();
                const bool isCondition = m_class->getRelationPtr(id)->getRelationType()
                    == RelationModel::RELATION_CONSTR;
                menu->addAction(isCondition ? ui->actionAddConstraint : ui->actionAddRule);
            }
        } else {
            menu->removeAction(ui->actionAddRelation);
            if (kind == m_ruleKind)
                menu->addActions({ ui->actionEditRule, ui->actionRemoveRule });
            else
                menu->addActions({ ui->actionEditConstraint, ui->actionRemoveConstraint });
        }
    }
    popupContextMenu(pos);
}

void wContainerRelationshipArea::openItem(QTreeWidgetItem *n_item)
{
    const TypeWorkSpaceWindow window
        = n_item->text(COLUMN_KIND) == m_relationKind ? WORKSPACE_RELATION : WORKSPACE_RULE;
    sendCommand(CRUD_UPDATE, window, n_item->text(COLUMN_ID));
}

void wContainerRelationshipArea::on_actionEditRelation_triggered()
{
    openFirstSelected();
}

void wContainerRelationshipArea::on_actionEditRule_triggered()
{
    openFirstSelected();
}

void wContainerRelationshipArea::on_actionEditConstraint_triggered()
{
    openFirstSelected();
}

void wContainerRelationshipArea::on_actionAddRelation_triggered()
{
    sendCommand(CRUD_CREATE, WORKSPACE_RELATION, QString());
}

void wContainerRelationshipArea::on_actionAddRule_triggered()
{
    sendAbout(firstSelectedItem(), CRUD_CREATE, WORKSPACE_RULE);
}

void wContainerRelationshipArea::on_actionAddConstraint_triggered()
{
    on_actionAddRule_triggered();
}

void wContainerRelationshipArea::on_actionRemoveRelation_triggered()
{
    removeNode(firstSelectedItem(), WORKSPACE_RELATION);
}

void wContainerRelationshipArea::on_actionRemoveRule_triggered()
{
    removeNode(firstSelectedItem(), WORKSPACE_RULE);
}

void wContainerRelationshipArea::on_actionRemoveConstraint_triggered()
{
    on_actionRemoveRule_triggered();
}
