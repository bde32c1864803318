#include "wContainerProjectArea.h"
#include "ui_wContainerProjectArea.h"

#include "CommandItem.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/CompactTreeItem.h"
#include "PrimitiveWidgets/TextCollation.h"
#include "PrimitiveWidgets/TreeSelection.h"
#include "SelkoClass.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const int ID_COLUMN_WIDTH = 75;
const int TYPE_COLUMN_WIDTH = 45;

// Nodes of the tree order themselves by their elements' names as the user's language sorts
// them, whatever mark they show; sorting keeps nodes of equal names in the order in which they
// were added.
class ProjectTreeItem : public CompactTreeItem
{
public:
    bool operator<(const QTreeWidgetItem &n_other) const override
    {
        return QString::localeAwareCompare(name(*this), name(n_other)) < 0;
    }

    static QString name(const QTreeWidgetItem &n_item)
    {
        return n_item.data(0, Qt::UserRole).toString();
    }
};

bool childrenInOrder(const QTreeWidgetItem *n_item)
{
    for (int i = 1; i < n_item->childCount(); ++i) {
        if (*n_item->child(i) < *n_item->child(i - 1))
            return false;
    }
    return true;
}

// Orders a subtree that is not in the view yet as sorting every node in the view would: a
// stable sort of each node's children by the nodes' own order. The view sorts only nodes it
// holds.
// Each name is collated once, instead of at every comparison of the sort.
void sortDetachedTree(QTreeWidgetItem *n_item)
{
    QList<QTreeWidgetItem *> children = n_item->takeChildren();
    std::vector<std::pair<QCollatorSortKey, QTreeWidgetItem *>> keyed;
    keyed.reserve(children.size());
    for (QTreeWidgetItem *child : qAsConst(children)) {
        sortDetachedTree(child);
        keyed.emplace_back(TextCollation::sortKey(ProjectTreeItem::name(*child)), child);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &n_left, const auto &n_right) {
        return n_left.first.compare(n_right.first) < 0;
    });
    for (int i = 0; i < children.size(); ++i)
        children[i] = keyed[i].second;
    n_item->addChildren(children);
}

} // namespace

wContainerProjectArea::wContainerProjectArea(QWidget *parent)
    : IdTreeArea(parent)
    , ui(new Ui::wContainerProjectArea)
{
    ui->setupUi(this);
    setTreeWidgets(ui->treeWidget, ui->leFilter);

    QHeaderView *header = ui->treeWidget->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(COLUMN_NAME, QHeaderView::Stretch);
    header->setSectionResizeMode(COLUMN_ID, QHeaderView::Fixed);
    header->setSectionResizeMode(COLUMN_TYPE, QHeaderView::Fixed);
    ui->treeWidget->setColumnWidth(COLUMN_ID, ID_COLUMN_WIDTH);
    ui->treeWidget->setColumnWidth(COLUMN_TYPE, TYPE_COLUMN_WIDTH);
    ui->treeWidget->setColumnHidden(COLUMN_KIND, true);
    ui->treeWidget->setColumnHidden(COLUMN_ID, true);

    readTexts();
}

wContainerProjectArea::~wContainerProjectArea() = default;

int wContainerProjectArea::textGroupKey() const
{
    return InterfaceLanguage::Instance()->getContainerProjectBeginKey();
}

void wContainerProjectArea::readTexts()
{
    ui->treeWidget->setHeaderLabels({ menuText(m_nameHeaderOffset), menuText(m_typeHeaderOffset),
        menuText(m_idHeaderOffset), menuText(m_typeHeaderOffset) });
    readMenuTexts();
}

void wContainerProjectArea::retranslateUI()
{
    setWindowTitle(QCoreApplication::translate("wContainerProjectArea", "Проект"));
    readTexts();
}

// The filter line's text narrows the tree built anew, as it narrowed the tree before.
void wContainerProjectArea::refresh()
{
    rebuild();
    const QString text = ui->leFilter->text();
    if (!text.isEmpty())
        filter(text);
}

QTreeWidgetItem *wContainerProjectArea::makeClassItem(SelkoClass *n_class) const
{
    auto *item = new ProjectTreeItem;
    fillNode(item, n_class->getShortName(), m_classKind, n_class->getId(), m_classIcon);
    item->setText(COLUMN_TYPE, QStringLiteral(" "));
    return item;
}

void wContainerProjectArea::setData(SelkoClass *n_rootClass)
{
    clear();
    m_rootClass = n_rootClass;
    buildTree();
}

// A tree built anew from the model the user is working in keeps the selection on the nodes it
// still shows.
void wContainerProjectArea::rebuild()
{
    rebuildKeepingSelection([this]() { buildTree(); });
}

void wContainerProjectArea::buildTree()
{
    ui->treeWidget->clear();
    if (!m_rootClass)
        return;

    // The tree is built and ordered whole before it joins the view, which then takes it in one
    // step instead of announcing every node and every reordering.
    QTreeWidgetItem *rootItem = makeClassItem(m_rootClass);
    addOwnParameters(m_rootClass, rootItem);
    addClassChild(m_rootClass->getOwnClassesSet(), rootItem);
    sortDetachedTree(rootItem);
    ui->treeWidget->addTopLevelItem(rootItem);
    rootItem->setExpanded(true);
    indexNodes();
}

bool wContainerProjectArea::isAdmitted(const QSharedPointer<ParameterModel> &n_parameter) const
{
    if (m_filterType != QVariant::UserType && m_filterType != n_parameter->getValueType())
        return false;
    return !m_excludedParameters.contains(n_parameter);
}

// The class's own table is read as it is: the rows are sorted afterwards, and a set made of a
// class of many thousands of parameters would cost more than the rows.
void wContainerProjectArea::addOwnParameters(SelkoClass *n_class, QTreeWidgetItem *n_item)
{
    const QHash<QString, QSharedPointer<ParameterModel>> parameters
        = n_class->getOwnParametersHash();
    for (const QSharedPointer<ParameterModel> &parameter : parameters) {
        if (isAdmitted(parameter)) {
            addTreeChild(
                n_item, parameter->getShortName(), parameter->getDescription(), parameter->getId());
        }
    }
}

void wContainerProjectArea::addTreeChild(QTreeWidgetItem *n_parent, const QString &n_name,
    const QString &n_description, const QString &n_id)
{
    Q_UNUSED(n_description)
    auto *item = new ProjectTreeItem;
    fillNode(item, n_name, m_parameterKind, n_id, m_parameterIcon);
    setIconParameter(item, n_id);
    n_parent->addChild(item);
    n_parent->setExpanded(true);
}

void wContainerProjectArea::addClassChild(
    const QSet<QSharedPointer<SelkoClass>> &n_classes, QTreeWidgetItem *n_parent)
{
    if (n_classes.isEmpty())
        return;
    n_parent->setExpanded(true);
    for (const QSharedPointer<SelkoClass> &childClass : n_classes) {
        QTreeWidgetItem *item = makeClassItem(childClass.data());
        addOwnParameters(childClass.data(), item);
        addClassChild(childClass->getOwnClassesSet(), item);
        n_parent->addChild(item);
    }
}

void wContainerProjectArea::setIconParameter(QTreeWidgetItem *n_item, const QString &n_id)
{
    if (!m_rootClass || !m_rootClass->parametersContains(n_id))
        return;
    switch (m_rootClass->getParameter(n_id)->getValueType()) {
    case QVariant::Double:
        n_item->setIcon(COLUMN_TYPE, m_numberIcon);
        break;
    case QVariant::String:
        n_item->setIcon(COLUMN_TYPE, m_textIcon);
        break;
    default:
        break;
    }
}

void wContainerProjectArea::sortAllTree(QTreeWidgetItem *n_item)
{
    for (int i = 0; i < n_item->childCount(); ++i)
        sortAllTree(n_item->child(i));
    // A stable sort leaves children that already stand in order as they are: such a node is
    // spared the sort, and the view the relayout that every sort announces.
    if (n_item->childCount() > 1 && !n_item->isHidden() && !childrenInOrder(n_item))
        n_item->sortChildren(COLUMN_NAME, Qt::AscendingOrder);
}

void wContainerProjectArea::expandAllTree(QTreeWidgetItem *n_item, bool n_expand)
{
    for (int i = 0; i < n_item->childCount(); ++i)
        expandAllTree(n_item->child(i), n_expand);
    n_item->setExpanded(n_expand);
}

void wContainerProjectArea::filter(QString filterText)
{
    if (!m_rootClass)
        return;
    if (filterText.isEmpty()) {
        rebuild();
        return;
    }
    filterTree(filterText);
    ui->treeWidget->expandAll();
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i)
        sortAllTree(ui->treeWidget->topLevelItem(i));
}

void wContainerProjectArea::filterTree(const QString &n_filterText)
{
    filterTreeItems(ui->treeWidget->invisibleRootItem(), QModelIndex(), n_filterText);
}

// Every node is decided anew from the current text, hidden ones included, so narrowing and
// widening the text give the same view as typing it at once. A row is hidden by its place under
// its parent: the view finds an item itself only by searching its siblings, which costs a class
// of many thousands of parameters that many times over.
bool wContainerProjectArea::filterTreeItems(
    QTreeWidgetItem *n_item, const QModelIndex &n_index, const QString &n_filterText)
{
    QTreeWidget *tree = ui->treeWidget;
    bool anyChildVisible = false;
    for (int i = 0; i < n_item->childCount(); ++i) {
        const bool visible
            = filterTreeItems(n_item->child(i), tree->model()->index(i, 0, n_index), n_filterText);
        tree->setRowHidden(i, n_index, !visible);
        anyChildVisible = anyChildVisible || visible;
    }
    return anyChildVisible || passesFilter(nameOf(n_item), n_filterText);
}

namespace {

// What the view keeps of a node and loses when the node leaves it: whether it is expanded, and
// whether the filter hides it.
struct NodeState
{
    bool expanded;
    bool hidden;
};
using NodeStates = QHash<QString, NodeState>;

void gatherStates(const QTreeWidgetItem *n_item, int n_idColumn, NodeStates &n_states)
{
    for (int i = 0; i < n_item->childCount(); ++i)
        gatherStates(n_item->child(i), n_idColumn, n_states);
    n_states.insert(n_item->text(n_idColumn), { n_item->isExpanded(), n_item->isHidden() });
}

void applyStates(QTreeWidgetItem *n_item, int n_idColumn, const NodeStates &n_states)
{
    for (int i = 0; i < n_item->childCount(); ++i)
        applyStates(n_item->child(i), n_idColumn, n_states);
    const auto found = n_states.constFind(n_item->text(n_idColumn));
    if (found == n_states.cend())
        return;
    n_item->setExpanded(found->expanded);
    n_item->setHidden(found->hidden);
}

bool isSameOrAncestor(const QTreeWidgetItem *n_item, const QTreeWidgetItem *n_of)
{
    for (const QTreeWidgetItem *step = n_of; step; step = step->parent()) {
        if (step == n_item)
            return true;
    }
    return false;
}

// The children stand in order: a node goes after the last sibling that does not sort after it,
// found by halving instead of sorting them all again.
void insertInOrder(QTreeWidgetItem *n_parent, QTreeWidgetItem *n_item)
{
    int low = 0;
    int high = n_parent->childCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (*n_item < *n_parent->child(middle))
            high = middle;
        else
            low = middle + 1;
    }
    n_parent->insertChild(low, n_item);
}

} // namespace

// A new element's node takes its place by name under each node of its parent.
QList<QTreeWidgetItem *> wContainerProjectArea::addNodes(const CommandItem &n_command)
{
    const QString id = n_command.getUid();
    const bool isClass = n_command.getTypeWorkSpace() == WORKSPACE_CLASS;
    QList<QTreeWidgetItem *> added;
    for (QTreeWidgetItem *parentItem : findItemsById(n_command.getParentUid())) {
        auto *item = new ProjectTreeItem;
        fillNode(item, n_command.getAdditionalInformation(),
            isClass ? m_classKind : m_parameterKind, id, isClass ? m_classIcon : m_parameterIcon);
        setIconParameter(item, id);
        insertInOrder(parentItem, item);
        added.append(item);
    }
    return added;
}

// An update costs what is in sight: a node moves, or takes its place by name again, only when
// its name or its parent changed.
void wContainerProjectArea::placeNodes(
    const QList<QTreeWidgetItem *> &n_found, const CommandItem &n_command, bool n_renamed)
{
    const QString id = n_command.getUid();
    for (QTreeWidgetItem *item : n_found)
        setIconParameter(item, id);
    const QList<QTreeWidgetItem *> parents = findItemsById(n_command.getParentUid());
    if ((m_rootClass && id == m_rootClass->getId()) || parents.isEmpty())
        return;

    QList<QTreeWidgetItem *> displaced;
    for (QTreeWidgetItem *item : n_found) {
        if ((n_renamed || item->parent() != parents.first())
            && !isSameOrAncestor(item, parents.first()))
            displaced.append(item);
    }
    if (!displaced.isEmpty())
        moveToPlace(displaced, parents.first());
}

// A moved node leaves its old parent whole, keeping the expansion of its subtree and what the
// filter hides of it, and the user's selection stays on its nodes.
void wContainerProjectArea::moveToPlace(
    const QList<QTreeWidgetItem *> &n_items, QTreeWidgetItem *n_parent)
{
    const TreeSelection selection(ui->treeWidget, COLUMN_ID);
    for (QTreeWidgetItem *item : n_items) {
        NodeStates states;
        gatherStates(item, COLUMN_ID, states);
        if (QTreeWidgetItem *oldParent = item->parent())
            oldParent->removeChild(item);
        insertInOrder(n_parent, item);
        applyStates(item, COLUMN_ID, states);
    }
    selection.restore(ui->treeWidget);
}

void wContainerProjectArea::customMenuRequested(QPoint pos)
{
    QTreeWidgetItem *item = ui->treeWidget->itemAt(pos);
    QTreeWidgetItem *selected = singleSelectedItem();
    if (!item || !selected)
        return;

    QMenu *menu = newContextMenu(QStringLiteral("projectTreeMenu"));
    if (selected->text(COLUMN_KIND) == m_classKind) {
        ui->actionExpandOrHide->setText(
            menuText(selected->isExpanded() ? m_collapseOffset : m_expandOffset));
        menu->addActions({ ui->actionAddClass, ui->actionEditClass, ui->actionRemoveClass });
        menu->addSeparator();
        menu->addAction(ui->actionAddParameter);
        menu->addSeparator();
        menu->addAction(ui->actionExpandOrHide);
        menu->addSeparator();
        menu->addAction(ui->actionTestClass);
    } else {
        menu->addActions({ ui->actionEditParameter, ui->actionRemoveParameter });
    }
    popupContextMenu(pos);
}

void wContainerProjectArea::openItem(QTreeWidgetItem *n_item)
{
    emit itemDoubleClicked();
    if (!hasSender() || !n_item || n_item->text(COLUMN_KIND).isEmpty())
        return;
    const TypeWorkSpaceWindow window
        = n_item->text(COLUMN_KIND) == m_classKind ? WORKSPACE_CLASS : WORKSPACE_PARAMETER;
    sendCommand(CRUD_UPDATE, window, n_item->text(COLUMN_ID));
}

void wContainerProjectArea::on_actionAddClass_triggered()
{
    sendAbout(singleSelectedItem(), CRUD_CREATE, WORKSPACE_CLASS);
}

void wContainerProjectArea::on_actionAddParameter_triggered()
{
    sendAbout(singleSelectedItem(), CRUD_CREATE, WORKSPACE_PARAMETER);
}

void wContainerProjectArea::on_actionTestClass_triggered()
{
    sendAbout(singleSelectedItem(), CRUD_READ, WORKSPACE_TEST);
}

void wContainerProjectArea::on_actionEditClass_triggered()
{
    openFirstSelected();
}

void wContainerProjectArea::on_actionEditParameter_triggered()
{
    openFirstSelected();
}

bool wContainerProjectArea::modelHolds(const QString &n_id) const
{
    return m_rootClass
        && (n_id == m_rootClass->getId() || m_rootClass->classContains(n_id)
            || m_rootClass->parametersContains(n_id));
}

void wContainerProjectArea::on_actionRemoveClass_triggered()
{
    removeNode(singleSelectedItem(), WORKSPACE_CLASS);
}

void wContainerProjectArea::on_actionRemoveParameter_triggered()
{
    removeNode(singleSelectedItem(), WORKSPACE_PARAMETER);
}

void wContainerProjectArea::on_actionExpandOrHide_triggered()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const bool expand = !selected.first()->isExpanded();
    for (QTreeWidgetItem *item : selected)
        expandAllTree(item, expand);
}

void wContainerProjectArea::setShowParameterType(bool n_show)
{
    ui->treeWidget->setColumnHidden(COLUMN_TYPE, !n_show);
}

void wContainerProjectArea::setFilterParameterType(QVariant::Type n_type)
{
    m_filterType = n_type;
    filter(ui->leFilter->text());
}

void wContainerProjectArea::setFilterParameters(QList<QSharedPointer<ParameterModel>> n_parameters)
{
    m_excludedParameters = n_parameters;
    filter(ui->leFilter->text());
}

void wContainerProjectArea::setCurrentParameter(QString &n_id)
{
    const QList<QTreeWidgetItem *> found = findItemsById(n_id);
    if (found.isEmpty())
        return;
    ui->treeWidget->scrollToItem(found.first());
    ui->treeWidget->setFocus();
    ui->treeWidget->setCurrentItem(found.first());
}

QString wContainerProjectArea::getCurrentParameter() const
{
    QTreeWidgetItem *item = firstSelectedItem();
    if (!item || item->text(COLUMN_KIND) != m_parameterKind)
        return QString();
    return item->text(COLUMN_ID);
}

void wContainerProjectArea::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void wContainerProjectArea::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void wContainerProjectArea::dropEvent(QDropEvent *event)
{
    Q_UNUSED(event)
}
