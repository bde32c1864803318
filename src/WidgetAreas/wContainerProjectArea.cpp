#include "wContainerProjectArea.h"
#include "ui_wContainerProjectArea.h"

#include "CommandItem.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/CompactTreeItem.h"
#include "PrimitiveWidgets/TextCollation.h"
#include "PrimitiveWidgets/TreeSelection.h"
#include "ProjectColleague.h"
#include "SelkoClass.h"
#include "UserMessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const int ID_COLUMN_WIDTH = 75;
const int TYPE_COLUMN_WIDTH = 45;

// Nodes of the tree order themselves by name as the user's language sorts them; sorting keeps
// nodes of equal names in the order in which they were added.
class ProjectTreeItem : public CompactTreeItem
{
public:
    bool operator<(const QTreeWidgetItem &n_other) const override
    {
        return QString::localeAwareCompare(text(0), n_other.text(0)) < 0;
    }

    QTreeWidgetItem *clone() const override
    {
        auto *copy = new ProjectTreeItem(*this);
        for (int i = 0; i < childCount(); ++i)
            copy->addChild(child(i)->clone());
        return copy;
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
        keyed.emplace_back(TextCollation::sortKey(child->text(0)), child);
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
    : QWidget(parent)
    , ui(new Ui::wContainerProjectArea)
{
    ui->setupUi(this);

    QHeaderView *header = ui->treeWidget->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(COLUMN_NAME, QHeaderView::Stretch);
    header->setSectionResizeMode(COLUMN_ID, QHeaderView::Fixed);
    header->setSectionResizeMode(COLUMN_TYPE, QHeaderView::Fixed);
    ui->treeWidget->setColumnWidth(COLUMN_ID, ID_COLUMN_WIDTH);
    ui->treeWidget->setColumnWidth(COLUMN_TYPE, TYPE_COLUMN_WIDTH);
    ui->treeWidget->setColumnHidden(COLUMN_KIND, true);
    ui->treeWidget->setColumnHidden(COLUMN_ID, true);

    m_addClassAction = new QAction(this);
    m_editClassAction = new QAction(this);
    m_removeClassAction = new QAction(this);
    m_addParameterAction = new QAction(this);
    m_editParameterAction = new QAction(this);
    m_removeParameterAction = new QAction(this);
    m_expandAction = new QAction(this);
    m_testClassAction = new QAction(this);
    m_addClassAction->setObjectName(QStringLiteral("actionAddClass"));
    m_editClassAction->setObjectName(QStringLiteral("actionEditClass"));
    m_removeClassAction->setObjectName(QStringLiteral("actionRemoveClass"));
    m_addParameterAction->setObjectName(QStringLiteral("actionAddParameter"));
    m_editParameterAction->setObjectName(QStringLiteral("actionEditParameter"));
    m_removeParameterAction->setObjectName(QStringLiteral("actionRemoveParameter"));
    m_expandAction->setObjectName(QStringLiteral("actionExpandOrHide"));
    m_testClassAction->setObjectName(QStringLiteral("actionTestClass"));
    readTexts();
    m_expandAction->setText(containerText(m_expandOffset));

    connect(m_addClassAction, &QAction::triggered, this, &wContainerProjectArea::createClass);
    connect(m_editClassAction, &QAction::triggered, this, &wContainerProjectArea::editClass);
    connect(m_removeClassAction, &QAction::triggered, this, &wContainerProjectArea::removeClass);
    connect(
        m_addParameterAction, &QAction::triggered, this, &wContainerProjectArea::createParameter);
    connect(
        m_editParameterAction, &QAction::triggered, this, &wContainerProjectArea::editParameter);
    connect(m_removeParameterAction, &QAction::triggered, this,
        &wContainerProjectArea::removeParameter);
    connect(m_expandAction, &QAction::triggered, this, &wContainerProjectArea::expandChooseClass);
    connect(m_testClassAction, &QAction::triggered, this, &wContainerProjectArea::testClass);
    connect(ui->treeWidget, &QTreeWidget::customContextMenuRequested, this,
        &wContainerProjectArea::customMenuRequested);
    connect(ui->leFilter, &QLineEdit::textChanged, this, &wContainerProjectArea::filter);
}

wContainerProjectArea::~wContainerProjectArea() = default;

QString wContainerProjectArea::containerText(int n_offset) const
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getContainerProjectBeginKey() + n_offset);
}

void wContainerProjectArea::readTexts()
{
    ui->treeWidget->setHeaderLabels(
        { containerText(m_nameHeaderOffset), containerText(m_typeHeaderOffset),
            containerText(m_idHeaderOffset), containerText(m_typeHeaderOffset) });
    m_addClassAction->setText(containerText(m_addClassOffset));
    m_editClassAction->setText(containerText(m_editClassOffset));
    m_removeClassAction->setText(containerText(m_removeClassOffset));
    m_addParameterAction->setText(containerText(m_addParameterOffset));
    m_editParameterAction->setText(containerText(m_editParameterOffset));
    m_removeParameterAction->setText(containerText(m_removeParameterOffset));
    m_testClassAction->setText(containerText(m_testClassOffset));
}

void wContainerProjectArea::retranslateUI()
{
    setWindowTitle(QCoreApplication::translate("wContainerProjectArea", "Проект"));
    readTexts();
}

void wContainerProjectArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}

void wContainerProjectArea::setIcon(const QIcon &n_icon)
{
    setWindowIcon(n_icon);
}

void wContainerProjectArea::setColleague(ProjectColleague *n_colleague)
{
    m_colleague = n_colleague;
}

void wContainerProjectArea::clearWithoutFiltering()
{
    // Emptying the line must not rebuild the tree from a class that may be on its way out.
    const QSignalBlocker blocker(ui->leFilter);
    ui->leFilter->clear();
    ui->treeWidget->clear();
}

void wContainerProjectArea::clear()
{
    clearWithoutFiltering();
    m_markedTitles.clear();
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
    item->setText(COLUMN_NAME, m_markedTitles.shown(n_class->getId(), n_class->getShortName()));
    item->setIcon(COLUMN_NAME, m_classIcon);
    item->setText(COLUMN_KIND, m_classKind);
    item->setText(COLUMN_ID, n_class->getId());
    item->setText(COLUMN_TYPE, QStringLiteral(" "));
    return item;
}

void wContainerProjectArea::setData(SelkoClass *n_rootClass)
{
    clearWithoutFiltering();
    if (n_rootClass != m_rootClass)
        m_markedTitles.clear();
    m_rootClass = n_rootClass;
    buildTree();
}

// A tree built anew from the model the user is working in keeps the selection on the nodes it
// still shows.
void wContainerProjectArea::rebuild()
{
    const TreeSelection selection(ui->treeWidget, COLUMN_ID);
    buildTree();
    selection.restore(ui->treeWidget);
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
            addTreeChild(n_item,
                m_markedTitles.shown(parameter->getId(), parameter->getShortName()),
                parameter->getDescription(), parameter->getId());
        }
    }
}

void wContainerProjectArea::addTreeChild(QTreeWidgetItem *n_parent, const QString &n_name,
    const QString &n_description, const QString &n_id)
{
    Q_UNUSED(n_description)
    auto *item = new ProjectTreeItem;
    item->setText(COLUMN_NAME, n_name);
    item->setIcon(COLUMN_NAME, m_parameterIcon);
    item->setText(COLUMN_KIND, m_parameterKind);
    item->setText(COLUMN_ID, n_id);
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
    filterTreeItems(ui->treeWidget->invisibleRootItem(), QModelIndex(), n_filterText.toLower());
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
    return anyChildVisible || n_item->text(COLUMN_NAME).toLower().contains(n_filterText);
}

QList<QTreeWidgetItem *> wContainerProjectArea::findItemsById(const QString &n_id) const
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

namespace {

using Expansion = QHash<QString, bool>;

// The expanded state of every node of a subtree by identifier. Of nodes sharing an
// identifier the one met last counts, children before their parent.
void gatherExpansion(const QTreeWidgetItem *n_item, int n_idColumn, Expansion &n_expansion)
{
    for (int i = 0; i < n_item->childCount(); ++i)
        gatherExpansion(n_item->child(i), n_idColumn, n_expansion);
    n_expansion.insert(n_item->text(n_idColumn), n_item->isExpanded());
}

void applyExpansion(QTreeWidgetItem *n_item, int n_idColumn, const Expansion &n_expansion)
{
    for (int i = 0; i < n_item->childCount(); ++i)
        applyExpansion(n_item->child(i), n_idColumn, n_expansion);
    const auto found = n_expansion.constFind(n_item->text(n_idColumn));
    if (found != n_expansion.cend())
        n_item->setExpanded(found.value());
}

} // namespace

// Each node of the copy takes the state of the node with its identifier in the source, found
// through one index of the source rather than a walk of the source per node of the copy.
void wContainerProjectArea::copyExpandTreeItem(QTreeWidgetItem *n_source, QTreeWidgetItem *n_target)
{
    Expansion expansion;
    gatherExpansion(n_source, COLUMN_ID, expansion);
    applyExpansion(n_target, COLUMN_ID, expansion);
}

namespace {

bool isSameOrAncestor(const QTreeWidgetItem *n_item, const QTreeWidgetItem *n_of)
{
    for (const QTreeWidgetItem *step = n_of; step; step = step->parent()) {
        if (step == n_item)
            return true;
    }
    return false;
}

} // namespace

void wContainerProjectArea::setChangeTitleItem(CommandItem *n_command)
{
    if (!m_colleague || !n_command || n_command->getUid().isEmpty())
        return;

    const QString id = n_command->getUid();
    const QString title = n_command->getAdditionalInformation();
    m_markedTitles.note(id, title);
    const bool isClass = n_command->getTypeWorkSpace() == WORKSPACE_CLASS;
    const QList<QTreeWidgetItem *> found = findItemsById(id);
    const QList<QTreeWidgetItem *> parents = findItemsById(n_command->getParentUid());

    if (found.isEmpty()) {
        for (QTreeWidgetItem *parentItem : parents) {
            auto *item = new ProjectTreeItem;
            item->setText(COLUMN_NAME, title);
            item->setIcon(COLUMN_NAME, isClass ? m_classIcon : m_parameterIcon);
            item->setText(COLUMN_KIND, isClass ? m_classKind : m_parameterKind);
            item->setText(COLUMN_ID, id);
            setIconParameter(item, id);
            parentItem->addChild(item);
            sortAllTree(parentItem);
        }
        return;
    }

    for (QTreeWidgetItem *item : found) {
        item->setText(COLUMN_NAME, title);
        setIconParameter(item, id);
    }
    if ((m_rootClass && id == m_rootClass->getId()) || parents.isEmpty())
        return;

    // A retitled node takes its place again by name; a moved node leaves its old parent.
    // Both keep the expansion of their subtree, and the user's selection stays on its nodes.
    QTreeWidgetItem *newParent = parents.first();
    const TreeSelection selection(ui->treeWidget, COLUMN_ID);
    QList<QTreeWidgetItem *> replaced;
    for (QTreeWidgetItem *item : found) {
        if (isSameOrAncestor(item, newParent))
            continue;
        QTreeWidgetItem *copy = item->clone();
        newParent->addChild(copy);
        copyExpandTreeItem(item, copy);
        if (item->parent() == newParent)
            newParent->removeChild(item);
        sortAllTree(newParent);
        replaced.append(item);
    }
    // Destroying a selected or current node hands the selection to a neighbour: it goes back
    // to the nodes of the same identifiers.
    qDeleteAll(replaced);
    if (!replaced.isEmpty())
        selection.restore(ui->treeWidget);
}

QTreeWidgetItem *wContainerProjectArea::singleSelectedItem() const
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

QTreeWidgetItem *wContainerProjectArea::firstSelectedItem() const
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void wContainerProjectArea::customMenuRequested(QPoint pos)
{
    QTreeWidgetItem *item = ui->treeWidget->itemAt(pos);
    QTreeWidgetItem *selected = singleSelectedItem();
    if (!item || !selected)
        return;

    // One menu at a time: the previous one goes when the next is asked for.
    delete m_contextMenu;
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("projectTreeMenu"));
    if (selected->text(COLUMN_KIND) == m_classKind) {
        m_expandAction->setText(
            containerText(selected->isExpanded() ? m_collapseOffset : m_expandOffset));
        m_contextMenu->addAction(m_addClassAction);
        m_contextMenu->addAction(m_editClassAction);
        m_contextMenu->addAction(m_removeClassAction);
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_addParameterAction);
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_expandAction);
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_testClassAction);
    } else {
        m_contextMenu->addAction(m_editParameterAction);
        m_contextMenu->addAction(m_removeParameterAction);
    }
    m_contextMenu->popup(ui->treeWidget->viewport()->mapToGlobal(pos));
}

bool wContainerProjectArea::sendCommand(
    TypeCRUD n_type, TypeWorkSpaceWindow n_window, const QString &n_id)
{
    if (!m_colleague)
        return false;
    CommandItem command(n_type, n_window, n_id);
    try {
        m_colleague->send(&command);
    } catch (const ExceptionSelko &error) {
        ErrorDictionary *errors = ErrorDictionary::Instance();
        UserMessageBox::showError(
            this, errors->getTextById(errors->getSelkoIDEBeginKey() + 1), error);
        return false;
    }
    return true;
}

void wContainerProjectArea::openItem(QTreeWidgetItem *n_item)
{
    emit itemDoubleClicked();
    if (!m_colleague || !n_item || n_item->text(COLUMN_KIND).isEmpty())
        return;
    const TypeWorkSpaceWindow window
        = n_item->text(COLUMN_KIND) == m_classKind ? WORKSPACE_CLASS : WORKSPACE_PARAMETER;
    sendCommand(CRUD_UPDATE, window, n_item->text(COLUMN_ID));
}

void wContainerProjectArea::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    openItem(item);
}

void wContainerProjectArea::createClass()
{
    if (QTreeWidgetItem *item = singleSelectedItem())
        sendCommand(CRUD_CREATE, WORKSPACE_CLASS, item->text(COLUMN_ID));
}

void wContainerProjectArea::createParameter()
{
    if (QTreeWidgetItem *item = singleSelectedItem())
        sendCommand(CRUD_CREATE, WORKSPACE_PARAMETER, item->text(COLUMN_ID));
}

void wContainerProjectArea::testClass()
{
    if (QTreeWidgetItem *item = singleSelectedItem())
        sendCommand(CRUD_READ, WORKSPACE_TEST, item->text(COLUMN_ID));
}

void wContainerProjectArea::editClass()
{
    if (QTreeWidgetItem *item = firstSelectedItem())
        openItem(item);
}

void wContainerProjectArea::editParameter()
{
    editClass();
}

void wContainerProjectArea::removeSelected(TypeWorkSpaceWindow n_window)
{
    QTreeWidgetItem *item = singleSelectedItem();
    if (!item)
        return;
    const QString id = item->text(COLUMN_ID);
    sendCommand(CRUD_DELETE, n_window, id);
    // The node goes only with its object: the root class, a refused or a failed delete leave
    // it. The tree may have been rebuilt meanwhile, so the node is looked up again.
    if (!modelHolds(id))
        qDeleteAll(findItemsById(id));
}

bool wContainerProjectArea::modelHolds(const QString &n_id) const
{
    return m_rootClass
        && (n_id == m_rootClass->getId() || m_rootClass->classContains(n_id)
            || m_rootClass->parametersContains(n_id));
}

void wContainerProjectArea::removeClass()
{
    removeSelected(WORKSPACE_CLASS);
}

void wContainerProjectArea::removeParameter()
{
    removeSelected(WORKSPACE_PARAMETER);
}

void wContainerProjectArea::expandChooseClass()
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
