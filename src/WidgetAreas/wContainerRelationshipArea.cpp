#include "wContainerRelationshipArea.h"
#include "ui_wContainerRelationshipArea.h"

#include "CommandItem.h"
#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "PrimitiveWidgets/CompactTreeItem.h"
#include "PrimitiveWidgets/IconCache.h"
#include "PrimitiveWidgets/TreeName.h"
#include "PrimitiveWidgets/TreeSelection.h"
#include "RelationModel.h"
#include "RelationshipColleague.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "UserMessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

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

wContainerRelationshipArea::wContainerRelationshipArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wContainerRelationshipArea)
{
    ui->setupUi(this);
    setWindowIcon(IconCache::icon(QStringLiteral(":/prog/Images/24x24/relations.png")));

    const auto makeAction = [this](const char *n_name) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(n_name));
        return action;
    };
    m_addRelationAction = makeAction("actionAddRelation");
    m_editRelationAction = makeAction("actionEditRelation");
    m_removeRelationAction = makeAction("actionRemoveRelation");
    m_addRuleAction = makeAction("actionAddRule");
    m_editRuleAction = makeAction("actionEditRule");
    m_removeRuleAction = makeAction("actionRemoveRule");
    m_addConstraintAction = makeAction("actionAddConstraint");
    m_editConstraintAction = makeAction("actionEditConstraint");
    m_removeConstraintAction = makeAction("actionRemoveConstraint");
    changeLanguage();

    ui->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeWidget, &QTreeWidget::customContextMenuRequested, this,
        &wContainerRelationshipArea::customMenuRequested);
    connect(m_addRelationAction, &QAction::triggered, this,
        &wContainerRelationshipArea::createRelationship);
    connect(m_editRelationAction, &QAction::triggered, this,
        &wContainerRelationshipArea::editRelationShip);
    connect(m_removeRelationAction, &QAction::triggered, this,
        &wContainerRelationshipArea::removeRelationShip);
    connect(m_addRuleAction, &QAction::triggered, this, &wContainerRelationshipArea::createRule);
    connect(m_editRuleAction, &QAction::triggered, this, &wContainerRelationshipArea::editRule);
    connect(m_removeRuleAction, &QAction::triggered, this, &wContainerRelationshipArea::removeRule);
    connect(
        m_addConstraintAction, &QAction::triggered, this, &wContainerRelationshipArea::createRule);
    connect(
        m_editConstraintAction, &QAction::triggered, this, &wContainerRelationshipArea::editRule);
    connect(m_removeConstraintAction, &QAction::triggered, this,
        &wContainerRelationshipArea::removeRule);
    connect(ui->leFilter, &QLineEdit::textChanged, this, &wContainerRelationshipArea::filter);
}

wContainerRelationshipArea::~wContainerRelationshipArea() = default;

QString wContainerRelationshipArea::treeText(int n_offset) const
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getContainerRelationBeginKey() + n_offset);
}

void wContainerRelationshipArea::changeLanguage()
{
    m_addRelationAction->setText(treeText(m_addRelationOffset));
    m_editRelationAction->setText(treeText(m_editRelationOffset));
    m_removeRelationAction->setText(treeText(m_removeRelationOffset));
    m_addRuleAction->setText(treeText(m_addRuleOffset));
    m_editRuleAction->setText(treeText(m_editRuleOffset));
    m_removeRuleAction->setText(treeText(m_removeRuleOffset));
    m_addConstraintAction->setText(treeText(m_addConstraintOffset));
    m_editConstraintAction->setText(treeText(m_editConstraintOffset));
    m_removeConstraintAction->setText(treeText(m_removeConstraintOffset));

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

void wContainerRelationshipArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}

void wContainerRelationshipArea::setIcon(const QIcon &n_icon)
{
    setWindowIcon(n_icon);
}

void wContainerRelationshipArea::setColleague(RelationshipColleague *n_colleague)
{
    m_colleague = n_colleague;
}

QTreeWidgetItem *wContainerRelationshipArea::makeNode(
    const QString &n_text, const QString &n_kind, const QString &n_id, const QIcon &n_icon) const
{
    auto *item = new CompactTreeItem;
    item->setText(COLUMN_NAME, n_text);
    item->setIcon(COLUMN_NAME, n_icon);
    item->setText(COLUMN_KIND, n_kind);
    item->setText(COLUMN_ID, n_id);
    return item;
}

QTreeWidgetItem *wContainerRelationshipArea::makeRelationItem(
    const QSharedPointer<RelationModel> &n_relation) const
{
    const QString id = n_relation->getId();
    return makeNode(
        m_markedTitles.shown(id, TreeName::of(*n_relation)), m_relationKind, id, m_relationIcon);
}

void wContainerRelationshipArea::addRules(QTreeWidgetItem *n_parent, RuleModel *n_rule) const
{
    const QString id = n_rule->getId();
    n_parent->addChild(
        makeNode(m_markedTitles.shown(id, TreeName::of(*n_rule)), m_ruleKind, id, m_ruleIcon));
}

void wContainerRelationshipArea::addConstraints(
    QTreeWidgetItem *n_parent, ConstraintModel *n_constraint) const
{
    const QString id = n_constraint->getId();
    n_parent->addChild(makeNode(m_markedTitles.shown(id, TreeName::of(*n_constraint)),
        m_constraintKind, id, m_constraintIcon));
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

void wContainerRelationshipArea::setData(SelkoClass *n_class)
{
    if (n_class != m_class)
        m_markedTitles.clear();
    m_class = n_class;
    buildTree();
}

void wContainerRelationshipArea::buildTree()
{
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

void wContainerRelationshipArea::UpdateView()
{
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
    const TreeSelection selection(ui->treeWidget, COLUMN_ID);
    try {
        ui->treeWidget->clear();
        if (filterText.isEmpty()) {
            buildTree();
        } else {
            filterTree();
            expandTopLevelTree();
        }
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
    selection.restore(ui->treeWidget);
}

void wContainerRelationshipArea::filterTree()
{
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
            if (TreeName::of(*n_rule).contains(wanted, Qt::CaseInsensitive))
                addRules(item, n_rule.data());
        });
        forEachOf(
            constraints, relation.key(), [&](const QSharedPointer<ConstraintModel> &n_constraint) {
                if (TreeName::of(*n_constraint).contains(wanted, Qt::CaseInsensitive))
                    addConstraints(item, n_constraint.data());
            });
        if (TreeName::of(*relation.value()).contains(wanted, Qt::CaseInsensitive)
            || item->childCount() > 0)
            shown.append(item);
        else
            delete item;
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

void wContainerRelationshipArea::clear()
{
    ui->treeWidget->clear();
    m_markedTitles.clear();
    // Emptying the line must not rebuild the tree from a class that may be on its way out.
    const QSignalBlocker blocker(ui->leFilter);
    ui->leFilter->clear();
}

QList<QTreeWidgetItem *> wContainerRelationshipArea::findItemsById(const QString &n_id) const
{
    QList<QTreeWidgetItem *> found;
    if (n_id.isEmpty())
        return found;
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        if ((*it)->text(COLUMN_ID) == n_id)
            found.append(*it);
    }
    return found;
}

void wContainerRelationshipArea::setChangeTitleItem(CommandItem *n_command)
{
    if (!m_colleague || !n_command || n_command->getUid().isEmpty())
        return;

    const QString id = n_command->getUid();
    const QString title = n_command->getAdditionalInformation();
    m_markedTitles.note(id, title);
    const QList<QTreeWidgetItem *> found = findItemsById(id);
    if (!found.isEmpty()) {
        for (QTreeWidgetItem *item : found)
            item->setText(COLUMN_NAME, title);
        return;
    }

    const QString parentId = n_command->getParentUid();
    if (parentId.isEmpty()) {
        ui->treeWidget->addTopLevelItem(makeNode(title, m_relationKind, id, m_relationIcon));
        return;
    }
    if (!m_class || !m_class->relationsContains(parentId))
        return;
    const bool isConstraint
        = m_class->getRelationPtr(parentId)->getRelationType() == RelationModel::RELATION_CONSTR;
    for (QTreeWidgetItem *parentItem : findItemsById(parentId)) {
        parentItem->addChild(isConstraint ? makeNode(title, m_constraintKind, id, m_constraintIcon)
                                          : makeNode(title, m_ruleKind, id, m_ruleIcon));
    }
}

QTreeWidgetItem *wContainerRelationshipArea::firstSelectedItem() const
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void wContainerRelationshipArea::customMenuRequested(QPoint pos)
{
    if (!m_class)
        return;

    // One menu at a time: the previous one goes when the next is asked for.
    delete m_contextMenu;
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("relationTreeMenu"));
    m_contextMenu->addAction(m_addRelationAction);

    QTreeWidgetItem *selected = firstSelectedItem();
    if (ui->treeWidget->itemAt(pos) && selected) {
        const QString kind = selected->text(COLUMN_KIND);
        const QString id = selected->text(COLUMN_ID);
        if (kind == m_relationKind) {
            // A node whose relation is gone offers nothing but a new relation.
            if (m_class->relationsContains(id)) {
                m_contextMenu->addAction(m_editRelationAction);
                m_contextMenu->addAction(m_removeRelationAction);
                m_contextMenu->addSeparator();
                const bool isCondition = m_class->getRelationPtr(id)->getRelationType()
                    == RelationModel::RELATION_CONSTR;
                m_contextMenu->addAction(isCondition ? m_addConstraintAction : m_addRuleAction);
            }
        } else {
            m_contextMenu->removeAction(m_addRelationAction);
            if (kind == m_ruleKind) {
                m_contextMenu->addAction(m_editRuleAction);
                m_contextMenu->addAction(m_removeRuleAction);
            } else {
                m_contextMenu->addAction(m_editConstraintAction);
                m_contextMenu->addAction(m_removeConstraintAction);
            }
        }
    }
    m_contextMenu->popup(ui->treeWidget->viewport()->mapToGlobal(pos));
}

void wContainerRelationshipArea::showError(const ExceptionSelko &n_error)
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    UserMessageBox::showError(
        this, errors->getTextById(errors->getSelkoIDEBeginKey() + 1), n_error);
}

void wContainerRelationshipArea::sendCommand(
    TypeCRUD n_type, TypeWorkSpaceWindow n_window, const QString &n_id)
{
    if (!m_colleague)
        return;
    CommandItem command(n_type, n_window, n_id);
    try {
        m_colleague->send(&command);
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

void wContainerRelationshipArea::openItem(QTreeWidgetItem *n_item)
{
    const TypeWorkSpaceWindow window
        = n_item->text(COLUMN_KIND) == m_relationKind ? WORKSPACE_RELATION : WORKSPACE_RULE;
    sendCommand(CRUD_UPDATE, window, n_item->text(COLUMN_ID));
}

void wContainerRelationshipArea::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        openItem(item);
}

void wContainerRelationshipArea::editRelationShip()
{
    if (QTreeWidgetItem *item = firstSelectedItem())
        openItem(item);
}

void wContainerRelationshipArea::editRule()
{
    editRelationShip();
}

void wContainerRelationshipArea::createRelationship()
{
    sendCommand(CRUD_CREATE, WORKSPACE_RELATION, QString());
}

void wContainerRelationshipArea::createRule()
{
    if (QTreeWidgetItem *item = firstSelectedItem())
        sendCommand(CRUD_CREATE, WORKSPACE_RULE, item->text(COLUMN_ID));
}

bool wContainerRelationshipArea::modelHolds(const QString &n_id) const
{
    return m_class
        && (m_class->relationsContains(n_id) || m_class->rulesContains(n_id)
            || m_class->constraintsContains(n_id));
}

void wContainerRelationshipArea::removeSelected(TypeWorkSpaceWindow n_window)
{
    QTreeWidgetItem *item = firstSelectedItem();
    if (!item)
        return;
    const QString id = item->text(COLUMN_ID);
    sendCommand(CRUD_DELETE, n_window, id);
    // The node goes only with its object: a refused or failed delete leaves it. The tree may
    // have been rebuilt meanwhile, so the node is looked up again.
    if (!modelHolds(id))
        qDeleteAll(findItemsById(id));
}

void wContainerRelationshipArea::removeRelationShip()
{
    removeSelected(WORKSPACE_RELATION);
}

void wContainerRelationshipArea::removeRule()
{
    removeSelected(WORKSPACE_RULE);
}
