// The code the project tree and the relation tree share: nodes found by their element's id.
#include "IdTreeArea.h"

#include "CommandItem.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "PrimitiveWidgets/TreeSelection.h"
#include "TreeColleague.h"
#include "UnwrittenEdits.h"
#include "UserMessageBox.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

IdTreeArea::IdTreeArea(QWidget *parent)
    : QWidget(parent)
{
}

IdTreeArea::~IdTreeArea() = default;

void IdTreeArea::setTreeWidgets(QTreeWidget *n_tree, QLineEdit *n_filter)
{
    m_tree = n_tree;
    m_filter = n_filter;
    n_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(n_tree, &QTreeWidget::customContextMenuRequested, this,
        [this](const QPoint &n_pos) { customMenuRequested(n_pos); });
    connect(
        n_filter, &QLineEdit::textChanged, this, [this](const QString &n_text) { filter(n_text); });
    const QAbstractItemModel *model = n_tree->model();
    const auto forget = [this]() { m_indexed = false; };
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget);
}

void IdTreeArea::setColleague(BaseColleague *n_colleague)
{
    m_colleague = dynamic_cast<TreeColleague *>(n_colleague);
}

bool IdTreeArea::hasSender() const
{
    return m_colleague != nullptr;
}

void IdTreeArea::UpdateView() { }

// What the filter shows of an element follows its name as typing the filter afresh would, and
// never hides a node the user has in sight.
void IdTreeArea::setChangeTitleItem(CommandItem *n_command)
{
    if (!m_colleague || !n_command || n_command->getUid().isEmpty())
        return;
    const QString id = n_command->getUid();
    const QString name = n_command->getAdditionalInformation();
    const QString wanted = filterText();
    bool renamed = false;
    const QList<QTreeWidgetItem *> found = retitle(id, name, renamed);
    if (found.isEmpty()) {
        if (keptOutByFilter(id) && !passesFilter(name, wanted))
            return;
        const QList<QTreeWidgetItem *> added = addNodes(*n_command);
        if (!wanted.isEmpty())
            bringIntoSight(added);
        return;
    }
    QList<QTreeWidgetItem *> inSight;
    QList<QTreeWidgetItem *> comingIntoSight;
    if (!wanted.isEmpty()) {
        const bool passes = renamed && passesFilter(name, wanted);
        for (QTreeWidgetItem *item : found) {
            if (!item->isHidden())
                inSight.append(item);
            else if (passes)
                comingIntoSight.append(item);
        }
    }
    placeNodes(found, *n_command, renamed);
    keepInSight(inSight);
    bringIntoSight(comingIntoSight);
}

bool IdTreeArea::keptOutByFilter(const QString &) const
{
    return false;
}

// Every node on the way opens, as the filter opens every node it shows: a node that comes into
// sight under a node already shown, but closed, is seen all the same.
void IdTreeArea::bringIntoSight(const QList<QTreeWidgetItem *> &n_items)
{
    for (QTreeWidgetItem *item : n_items) {
        item->setHidden(false);
        for (QTreeWidgetItem *above = item->parent(); above; above = above->parent()) {
            above->setHidden(false);
            above->setExpanded(true);
        }
    }
}

// A node the user had in sight stays in sight where it now stands; the nodes on its way that
// were shown keep their state.
void IdTreeArea::keepInSight(const QList<QTreeWidgetItem *> &n_items)
{
    for (QTreeWidgetItem *item : n_items) {
        for (QTreeWidgetItem *above = item->parent(); above; above = above->parent()) {
            if (above->isHidden()) {
                above->setHidden(false);
                above->setExpanded(true);
            }
        }
    }
}

void IdTreeArea::placeNodes(const QList<QTreeWidgetItem *> &, const CommandItem &, bool) { }

void IdTreeArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}

void IdTreeArea::setIcon(const QIcon &n_icon)
{
    setWindowIcon(n_icon);
}

void IdTreeArea::setUnwrittenEdits(const UnwrittenEdits *n_edits)
{
    if (m_unwritten)
        disconnect(m_unwritten, nullptr, this, nullptr);
    m_unwritten = n_edits;
    if (n_edits)
        connect(n_edits, &UnwrittenEdits::markChanged, this, &IdTreeArea::showMarkOf);
}

// The record tells every tree of every element: an element of another tree's kind costs this
// tree no look-up, which would walk the whole tree after a row came or went.
void IdTreeArea::showMarkOf(const QString &n_id)
{
    if (!modelHolds(n_id))
        return;
    for (QTreeWidgetItem *item : findItemsById(n_id))
        showName(item, nameOf(item));
}

void IdTreeArea::fillNode(QTreeWidgetItem *n_item, const QString &n_name, const QString &n_kind,
    const QString &n_id, const QIcon &n_icon) const
{
    n_item->setIcon(COLUMN_NAME, n_icon);
    n_item->setText(COLUMN_KIND, n_kind);
    n_item->setText(COLUMN_ID, n_id);
    showName(n_item, n_name);
}

void IdTreeArea::showName(QTreeWidgetItem *n_item, const QString &n_name) const
{
    n_item->setData(COLUMN_NAME, Qt::UserRole, n_name);
    const QString id = n_item->text(COLUMN_ID);
    n_item->setText(COLUMN_NAME, m_unwritten ? m_unwritten->shown(n_name, id) : n_name);
}

QString IdTreeArea::nameOf(const QTreeWidgetItem *n_item)
{
    return n_item->data(COLUMN_NAME, Qt::UserRole).toString();
}

// A node keeps its place, its subtree, its expansion, its selection and whether the filter hides
// it: only its text changes, and a text that stays as it was is not even set.
QList<QTreeWidgetItem *> IdTreeArea::retitle(
    const QString &n_id, const QString &n_name, bool &n_renamed)
{
    n_renamed = false;
    const QList<QTreeWidgetItem *> found = findItemsById(n_id);
    for (QTreeWidgetItem *item : found) {
        n_renamed = n_renamed || nameOf(item) != n_name;
        showName(item, n_name);
    }
    return found;
}

bool IdTreeArea::passesFilter(const QString &n_name, const QString &n_filterText)
{
    return n_name.contains(n_filterText, Qt::CaseInsensitive);
}

QString IdTreeArea::filterText() const
{
    return m_filter ? m_filter->text() : QString();
}

// Emptying the line must not rebuild the tree from a model that may be on its way out.
void IdTreeArea::clear()
{
    if (m_filter) {
        const QSignalBlocker blocker(m_filter);
        m_filter->clear();
    }
    if (m_tree)
        m_tree->clear();
}

void IdTreeArea::rebuildKeepingSelection(const std::function<void()> &n_build)
{
    const TreeSelection selection(m_tree, COLUMN_ID);
    try {
        n_build();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
    selection.restore(m_tree);
}

QList<QTreeWidgetItem *> IdTreeArea::findItemsById(const QString &n_id) const
{
    if (n_id.isEmpty() || !m_tree)
        return {};
    if (!m_indexed)
        indexNodes();
    // In the order of the tree, as a walk of it would find them.
    QList<QTreeWidgetItem *> found = m_nodesById.values(n_id);
    std::reverse(found.begin(), found.end());
    return found;
}

void IdTreeArea::indexNodes() const
{
    m_nodesById.clear();
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        m_nodesById.insert((*it)->text(COLUMN_ID), *it);
    m_indexed = true;
}

QTreeWidgetItem *IdTreeArea::firstSelectedItem() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QTreeWidgetItem *IdTreeArea::singleSelectedItem() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

void IdTreeArea::showError(const ExceptionSelko &n_error)
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    UserMessageBox::showError(
        this, errors->getTextById(errors->getSelkoIDEBeginKey() + 1), n_error);
}

void IdTreeArea::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        openItem(item);
}

void IdTreeArea::openFirstSelected()
{
    if (QTreeWidgetItem *item = firstSelectedItem())
        openItem(item);
}

QString IdTreeArea::menuText(int n_offset) const
{
    return InterfaceLanguage::Instance()->getTextById(textGroupKey() + n_offset);
}

void IdTreeArea::readMenuTexts()
{
    for (QAction *action : findChildren<QAction *>()) {
        const QVariant offset = action->property("textOffset");
        if (offset.isValid())
            action->setText(menuText(offset.toInt()));
    }
}

QMenu *IdTreeArea::newContextMenu(const QString &n_objectName)
{
    delete m_contextMenu;
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(n_objectName);
    return m_contextMenu;
}

void IdTreeArea::popupContextMenu(const QPoint &n_pos)
{
    m_contextMenu->popup(m_tree->viewport()->mapToGlobal(n_pos));
}

bool IdTreeArea::sendCommand(TypeCRUD n_type, TypeWorkSpaceWindow n_window, const QString &n_id)
{
    if (!m_colleague)
        return false;
    CommandItem command(n_type, n_window, n_id);
    try {
        m_colleague->send(&command);
    } catch (const ExceptionSelko &error) {
        showError(error);
        return false;
    }
    return true;
}

void IdTreeArea::sendAbout(
    const QTreeWidgetItem *n_item, TypeCRUD n_type, TypeWorkSpaceWindow n_window)
{
    if (n_item)
        sendCommand(n_type, n_window, n_item->text(COLUMN_ID));
}

// The root class, a refused or a failed delete leave the node. The tree may have been rebuilt
// meanwhile, so the node is looked up again.
void IdTreeArea::removeNode(const QTreeWidgetItem *n_item, TypeWorkSpaceWindow n_window)
{
    if (!n_item)
        return;
    const QString id = n_item->text(COLUMN_ID);
    sendCommand(CRUD_DELETE, n_window, id);
    if (!modelHolds(id))
        qDeleteAll(findItemsById(id));
}
