#include "WorkSpaceColleague.h"

#include "BaseMediator.h"
#include "CommandItem.h"
#include "IDEBuilder.h"
#include "ObjectFactory.h"
#include "UserMessageBox.h"
#include "WidgetWrapper.h"

#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "NoParentException.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "PrimitiveWidgets/TreeName.h"
#include "RelationModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wParameterArea.h"
#include "WidgetAreas/wRuleArea.h"

#include <QSet>
#include <QTabWidget>

#include <utility>

namespace {

const char *const CLASS_TEXT = "WorkSpaceColleague";
const char *const EXECUTE_TEXT = "execute(ComandItem* command)";
const char *const NEW_OBJECT_TITLE = "NoName";

QString ruleRelationId(const QSharedPointer<RuleModel> &n_rule)
{
    const QSharedPointer<RelationModel> relation = n_rule->m_relation.toStrongRef();
    return relation ? relation->getId() : QString();
}

QString constraintRelationId(const QSharedPointer<ConstraintModel> &n_constraint)
{
    const QSharedPointer<RelationModel> relation = n_constraint->m_relation.toStrongRef();
    return relation ? relation->getId() : QString();
}

} // namespace

WorkSpaceColleague::WorkSpaceColleague(
    BaseMediator *n_mediator, IDEBuilder *n_builder, QObject * /*n_parent*/)
    : QObject(nullptr)
    , BaseColleague(n_mediator)
    , m_builder(n_builder)
    , m_factory(std::make_unique<ObjectFactory>())
{
    if (QTabWidget *tabs = tabWidget()) {
        connect(tabs, &QTabWidget::currentChanged, this, &WorkSpaceColleague::changeCurrentTab);
        connect(tabs, &QTabWidget::tabCloseRequested, this, &WorkSpaceColleague::on_tabClosed);
    }
    connect(&m_unwritten, &UnwrittenEdits::markChanged, this, &WorkSpaceColleague::showTabMark);
    connect(
        &m_unwritten, &UnwrittenEdits::newTabsChanged, this, &WorkSpaceColleague::followNewTabs);
}

WorkSpaceColleague::~WorkSpaceColleague()
{
    // A wrapper owns its page; pages still shown belong to the tab widget's owner by now.
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers))
        dropWrapper(wrapper);
}

void WorkSpaceColleague::addColleague(TypeWorkSpaceWindow n_type, BaseColleague *n_colleague)
{
    m_colleagues.insert(n_type, n_colleague);
    m_factory->setColleauges(m_colleagues);
}

void WorkSpaceColleague::setTestMediator(BaseMediator *n_testMediator)
{
    m_testMediator = n_testMediator;
}

QList<WidgetWrapper *> WorkSpaceColleague::getWidgetWrappers() const
{
    return m_wrappers;
}

QTabWidget *WorkSpaceColleague::tabWidget() const
{
    return m_builder ? m_builder->getTabWidget() : nullptr;
}

SelkoClass *WorkSpaceColleague::activeClass() const
{
    return getMediator() ? getMediator()->getSelkoClass() : nullptr;
}

bool WorkSpaceColleague::isOpen(const WidgetWrapper *n_wrapper) const
{
    QTabWidget *tabs = tabWidget();
    QWidget *page = n_wrapper->getWidget();
    return tabs && page && tabs->indexOf(page) >= 0;
}

void WorkSpaceColleague::showWrapper(std::unique_ptr<WidgetWrapper> n_wrapper)
{
    QTabWidget *tabs = tabWidget();
    if (!tabs)
        return;
    WidgetWrapper *wrapper = n_wrapper.release();
    m_wrappers.append(wrapper);
    QWidget *page = wrapper->getWidget();
    tabs->addTab(page, tabText(wrapper));
    tabs->setCurrentWidget(page);
    tabs->setTabIcon(tabs->currentIndex(), page->windowIcon());
    followNewTab(wrapper);
}

// The record names a new element's tab by the tab's own identifier, which the wrapper holds until
// the first save gives it the element's: from then on the record no longer lists the wrapper.
void WorkSpaceColleague::followNewTab(WidgetWrapper *n_wrapper)
{
    n_wrapper->watchUserInput(m_unwritten.isNewTab(n_wrapper->getUid()));
}

void WorkSpaceColleague::followNewTabs()
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers))
        followNewTab(wrapper);
}

// A dropped wrapper is freed later: it may be the sender of the signal being handled. Its
// page is either gone already or no longer shown.
void WorkSpaceColleague::dropWrapper(WidgetWrapper *n_wrapper)
{
    m_wrappers.removeOne(n_wrapper);
    n_wrapper->disconnect(this);
    n_wrapper->deleteLater();
}

WidgetWrapper *WorkSpaceColleague::findWrapper(const QString &n_uid, TypeWorkSpaceWindow n_type)
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (wrapper->getUid() != n_uid || wrapper->getTypeWorkSpaceWindow() != n_type)
            continue;
        if (isOpen(wrapper))
            return wrapper;
        dropWrapper(wrapper);
        return nullptr;
    }
    return nullptr;
}

WidgetWrapper *WorkSpaceColleague::currentWrapper() const
{
    QTabWidget *tabs = tabWidget();
    QWidget *current = tabs ? tabs->currentWidget() : nullptr;
    if (!current)
        return nullptr;
    for (WidgetWrapper *wrapper : m_wrappers) {
        if (wrapper->getWidget() == current)
            return wrapper;
    }
    return nullptr;
}

void WorkSpaceColleague::execute(CommandItem *n_command)
{
    if (!n_command)
        return;
    switch (n_command->getTypeCommand()) {
    case CRUD_CREATE:
        openNewObject(n_command);
        break;
    case CRUD_READ:
        openTest(n_command);
        break;
    case CRUD_UPDATE:
        openObject(n_command);
        break;
    case CRUD_DELETE:
        deleteObject(n_command);
        break;
    }
}

WidgetWrapper *WorkSpaceColleague::createWidgetWrapper(TypeWorkSpaceWindow n_type)
{
    return m_factory->create(n_type, QString::fromLatin1(NEW_OBJECT_TITLE));
}

void WorkSpaceColleague::setParentWidget(
    TypeWorkSpaceWindow n_type, WidgetWrapper *n_wrapper, QString n_parentUid)
{
    if (n_type == WORKSPACE_CLASS || n_type == WORKSPACE_PARAMETER || n_type == WORKSPACE_RULE)
        n_wrapper->setParent(n_parentUid);
}

void WorkSpaceColleague::addTreeItemViewTest(CommandItem * /*n_command*/) { }

// A wrapper is the colleague's once its tab shows; until then an editor that refuses what it
// is given (an object the model does not hold) takes its wrapper and page with it.
void WorkSpaceColleague::openNewObject(CommandItem *n_command)
{
    std::unique_ptr<WidgetWrapper> wrapper(createWidgetWrapper(n_command->getTypeWorkSpace()));
    if (!wrapper)
        return;
    connectEditorTab(wrapper.get());
    wrapper->setData(activeClass());
    setParentWidget(n_command->getTypeWorkSpace(), wrapper.get(), n_command->getUid());
    m_unwritten.noteNewTabOpened(wrapper->getUid());
    showWrapper(std::move(wrapper));
}

void WorkSpaceColleague::openTest(CommandItem *n_command)
{
    SelkoClass *active = activeClass();
    if (!active)
        return;
    if (WidgetWrapper *open = findWrapper(n_command->getUid(), WORKSPACE_TEST)) {
        tabWidget()->setCurrentWidget(open->getWidget());
        return;
    }
    SelkoClass *testedClass = active;
    if (n_command->getUid() != active->getId()) {
        if (!active->classContains(n_command->getUid()))
            return;
        testedClass = active->getClassById(n_command->getUid()).data();
    }
    std::unique_ptr<WidgetWrapper> wrapper(createWidgetWrapper(n_command->getTypeWorkSpace()));
    if (!wrapper)
        return;
    wrapper->setData(testedClass);
    setParentWidget(n_command->getTypeWorkSpace(), wrapper.get(), n_command->getUid());
    wrapper->setTitle(wrapper->getWidget()->windowTitle());
    showWrapper(std::move(wrapper));
}

void WorkSpaceColleague::openObject(CommandItem *n_command)
{
    const TypeWorkSpaceWindow type = n_command->getTypeWorkSpace();
    if (WidgetWrapper *open = findWrapper(n_command->getUid(), type)) {
        tabWidget()->setCurrentWidget(open->getWidget());
        return;
    }
    std::unique_ptr<WidgetWrapper> wrapper(createWidgetWrapper(type));
    if (!wrapper)
        return;
    // An opened object's tab follows the title its editor sets.
    wrapper->setTitle(QString());
    connectEditorTab(wrapper.get());
    SelkoClass *active = activeClass();
    if (!active)
        return;
    wrapper->setData(active);
    const QString parentUid = getCloseParentObj(n_command->getUid(), type);
    if (!parentUid.isEmpty())
        setParentWidget(type, wrapper.get(), parentUid);
    wrapper->setEditData(active, n_command->getUid());
    showWrapper(std::move(wrapper));
}

void WorkSpaceColleague::sendChanged(WidgetWrapper *n_wrapper, const QString &n_title)
{
    CommandItem record(CRUD_UPDATE, n_wrapper->getTypeWorkSpaceWindow(), n_wrapper->getUid(),
        n_wrapper->getParentUid(), n_title);
    if (getMediator())
        getMediator()->send(&record, this);
}

void WorkSpaceColleague::showTabText(WidgetWrapper *n_wrapper)
{
    QTabWidget *tabs = tabWidget();
    const int index = tabs ? tabs->indexOf(n_wrapper->getWidget()) : -1;
    if (index >= 0)
        tabs->setTabText(index, tabText(n_wrapper));
}

// An editor that follows the model may have a new title: the tab shows it, keeping its mark.
void WorkSpaceColleague::retitle(WidgetWrapper *n_wrapper, const QString &n_title)
{
    n_wrapper->setTitle(n_title);
    showTabText(n_wrapper);
}

// A tab's title shows a model's name: an '&' in it is a character of the name, where the tab
// bar takes a lone one as the mark of a shortcut key. A model test tab, which carries its class's
// identifier, holds no edits and shows no mark.
QString WorkSpaceColleague::tabText(const WidgetWrapper *n_wrapper) const
{
    QString text = n_wrapper->getTypeWorkSpaceWindow() == WORKSPACE_TEST
        ? n_wrapper->getTitle()
        : m_unwritten.shown(n_wrapper->getTitle(), n_wrapper->getUid());
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

// Trees show the whole name of an object; only tab titles are cut short.
QString WorkSpaceColleague::nameForTrees(WidgetWrapper *n_wrapper)
{
    if (BaseSelkoObj *object
        = getCloseBaseSelkoObj(n_wrapper->getUid(), n_wrapper->getTypeWorkSpaceWindow()))
        return TreeName::of(*object);
    return n_wrapper->getTitle();
}

// The wrapper of the editor that reported the change holds the mark; an editor that is not
// current may report one while it follows the model, and only its own tab shows it. The record
// tells the tab and the trees when the mark comes, so further keys leave them as they are.
void WorkSpaceColleague::changeWidgetData()
{
    auto *wrapper = qobject_cast<WidgetWrapper *>(sender());
    if (!wrapper || !m_wrappers.contains(wrapper) || !isOpen(wrapper))
        return;
    m_unwritten.noteTabEdited(wrapper->getUid());
}

void WorkSpaceColleague::connectEditorTab(WidgetWrapper *n_wrapper)
{
    connect(
        n_wrapper, &WidgetWrapper::changeDataWidget, this, &WorkSpaceColleague::changeWidgetData);
    connect(n_wrapper, &WidgetWrapper::savedByEditor, this, &WorkSpaceColleague::editorSaved);
    connect(
        n_wrapper, &WidgetWrapper::addedByEditor, this, &WorkSpaceColleague::editorAddedToModel);
}

// An editor that saved itself is followed as the save of its tab: only an element the model holds
// saves itself, so the tab's identifier stays.
void WorkSpaceColleague::editorSaved()
{
    auto *wrapper = qobject_cast<WidgetWrapper *>(sender());
    if (!wrapper || !m_wrappers.contains(wrapper) || !isOpen(wrapper))
        return;
    const QString uid = wrapper->getUid();
    wrapper->takeSaved();
    if (m_unwritten.tabHoldsEdits(uid))
        m_unwritten.noteTabSaved(uid, wrapper->getUid());
    tellSaved(wrapper);
}

// What an editor adds to the model of its own accord is the file's lack as much as a saved edit
// is: the element it belongs to is marked, even when the editor's save that follows is refused
// and the tab is then closed with its edits.
void WorkSpaceColleague::editorAddedToModel()
{
    auto *wrapper = qobject_cast<WidgetWrapper *>(sender());
    if (!wrapper || !m_wrappers.contains(wrapper) || !isOpen(wrapper))
        return;
    m_unwritten.noteTabAddedToModel(wrapper->getUid());
}

void WorkSpaceColleague::showTabMark(const QString &n_uid)
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (wrapper->getUid() == n_uid && isOpen(wrapper))
            showTabText(wrapper);
    }
}

// Edits typed into a tab since its last save are still not in the file: that tab and its node
// keep their mark.
void WorkSpaceColleague::noteModelWritten()
{
    m_unwritten.noteModelWritten();
}

void WorkSpaceColleague::forgetModel()
{
    clearUnuseWidgetWrapper();
    m_unwritten.clear();
}

const UnwrittenEdits *WorkSpaceColleague::unwrittenEdits() const
{
    return &m_unwritten;
}

// Slots answer the user's own actions: what the trees refuse is shown, never thrown on.
void WorkSpaceColleague::showError(const ExceptionSelko &n_error)
{
    const ErrorDictionary *errors = ErrorDictionary::Instance();
    UserMessageBox::showError(
        nullptr, errors->getTextById(errors->getSelkoIDEBeginKey() + 1), n_error);
}

void WorkSpaceColleague::changeCurrentTab(int n_index)
{
    if (!m_testMediator)
        return;
    if (n_index < 0) {
        CommandItem record(CRUD_UPDATE, WORKSPACE_NONE, QString());
        m_testMediator->send(&record, this);
        return;
    }
    QWidget *page = tabWidget() ? tabWidget()->widget(n_index) : nullptr;
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (page && wrapper->getWidget() == page) {
            CommandItem record(CRUD_UPDATE, wrapper->getTypeWorkSpaceWindow(), QString());
            m_testMediator->send(&record, this);
        }
    }
}

// The saved tab keeps its mark until the model is written; the other editors follow the saved
// object by its name.
void WorkSpaceColleague::afterSave(WidgetWrapper *n_wrapper)
{
    showTabText(n_wrapper);
    const QString name = nameForTrees(n_wrapper);
    // The trees show the saved object's name, which may be new, under its parent, which may be
    // another; each draws the mark of unwritten edits itself.
    try {
        sendChanged(n_wrapper, name);
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
    CommandItem record(CRUD_UPDATE, n_wrapper->getTypeWorkSpaceWindow(), n_wrapper->getUid(),
        n_wrapper->getParentUid(), name);
    updateTreeItemViewTest(&record);
    updateTreeItemViewParameter(&record);
    updateTreeItemViewClass(&record);
    updateItemVieRule(&record);
}

bool WorkSpaceColleague::save()
{
    QTabWidget *tabs = tabWidget();
    if (!tabs || !tabs->currentWidget())
        return true;
    clearUnuseWidgetWrapper();
    WidgetWrapper *wrapper = currentWrapper();
    if (!wrapper)
        return false;
    // A test tab holds nothing of its own; saving with it current saves the model alone.
    if (wrapper->getTypeWorkSpaceWindow() == WORKSPACE_TEST)
        return true;
    if (!saveTab(wrapper, true))
        return false;
    tellSaved(wrapper);
    return true;
}

void WorkSpaceColleague::tellSaved(WidgetWrapper *n_wrapper)
{
    afterSave(n_wrapper);
    updateConstraintInParameter();
    updateRuleInParameter();
}

// A new object's editor reports no edits before its first save, which puts the whole object into
// the model; from then on it reports them itself, and the record, no longer listing the tab as a
// new object's, ends the watch of its input.
bool WorkSpaceColleague::saveTab(WidgetWrapper *n_wrapper, bool n_errorMessageOn)
{
    const QString uid = n_wrapper->getUid();
    const bool isNew = m_unwritten.isNewTab(uid);
    const bool edited = m_unwritten.tabHoldsEdits(uid);
    if (!n_wrapper->save(n_errorMessageOn))
        return false;
    if (isNew || edited)
        m_unwritten.noteTabSaved(uid, n_wrapper->getUid());
    return true;
}

bool WorkSpaceColleague::saveAll()
{
    clearUnuseWidgetWrapper();
    bool result = true;
    const QList<WidgetWrapper *> wrappers = m_wrappers;
    for (TypeWorkSpaceWindow type :
        { WORKSPACE_PARAMETER, WORKSPACE_CLASS, WORKSPACE_RELATION, WORKSPACE_RULE }) {
        for (WidgetWrapper *wrapper : wrappers) {
            // A new object's tab the user never touched has nothing to save, and its refusal
            // would stop a close that loses nothing.
            if (wrapper->getTypeWorkSpaceWindow() != type || !m_wrappers.contains(wrapper)
                || !isOpen(wrapper) || m_unwritten.isUntouchedNewTab(wrapper->getUid()))
                continue;
            // A tab that failed keeps its mark, so the user sees what is still unsaved.
            if (!saveTab(wrapper, false)) {
                result = false;
                continue;
            }
            afterSave(wrapper);
        }
    }
    return result;
}

void WorkSpaceColleague::refresh()
{
    if (getMediator())
        getMediator()->command(COMMAND_REFRESH, this);
}

void WorkSpaceColleague::retranslate()
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (wrapper->getWidget())
            wrapper->retranslateUI();
    }
}

template <class Page, class Visit> void WorkSpaceColleague::forEachOpenPage(Visit n_visit)
{
    const QList<WidgetWrapper *> wrappers = m_wrappers;
    for (WidgetWrapper *wrapper : wrappers) {
        if (!m_wrappers.contains(wrapper) || !isOpen(wrapper))
            continue;
        if (Page *page = qobject_cast<Page *>(wrapper->getWidget()))
            n_visit(wrapper, page);
    }
}

void WorkSpaceColleague::updateTreeItemViewClass(CommandItem *n_command)
{
    if (n_command->getTypeWorkSpace() != WORKSPACE_CLASS)
        return;
    forEachOpenPage<wClassArea>([&](WidgetWrapper *n_wrapper, wClassArea *n_page) {
        n_page->updateItem(n_command);
        retitle(n_wrapper, n_page->windowTitle());
    });
}

void WorkSpaceColleague::updateTreeItemViewParameter(CommandItem *n_command)
{
    const TypeWorkSpaceWindow type = n_command->getTypeWorkSpace();
    if (type != WORKSPACE_CLASS && type != WORKSPACE_PARAMETER)
        return;
    forEachOpenPage<wParameterArea>([&](WidgetWrapper *n_wrapper, wParameterArea *n_page) {
        n_page->updateItem(n_command);
        retitle(n_wrapper, n_page->windowTitle());
    });
}

void WorkSpaceColleague::updateTreeItemViewTest(CommandItem *n_command)
{
    const TypeWorkSpaceWindow type = n_command->getTypeWorkSpace();
    if (type != WORKSPACE_CLASS && type != WORKSPACE_PARAMETER)
        return;
    forEachOpenPage<wClassTestArea>([&](WidgetWrapper *n_wrapper, wClassTestArea *n_page) {
        n_page->updateItem(n_command);
        retitle(n_wrapper, n_page->windowTitle());
    });
}

void WorkSpaceColleague::updateItemVieRule(CommandItem *n_command)
{
    forEachOpenPage<wRuleArea>(
        [&](WidgetWrapper *, wRuleArea *n_page) { n_page->updateItem(n_command); });
}

void WorkSpaceColleague::updateConstraintInParameter()
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (auto *page = qobject_cast<wParameterArea *>(wrapper->getWidget()))
            page->updateView();
    }
}

void WorkSpaceColleague::updateRuleInParameter()
{
    updateConstraintInParameter();
}

void WorkSpaceColleague::on_tabClosed(int /*n_tabIndex*/)
{
    const QList<WidgetWrapper *> wrappers = m_wrappers;
    for (WidgetWrapper *wrapper : wrappers) {
        if (isOpen(wrapper))
            continue;
        m_unwritten.noteTabClosed(wrapper->getUid());
        dropWrapper(wrapper);
    }
}

void WorkSpaceColleague::clearUnuseWidgetWrapper()
{
    const QList<WidgetWrapper *> wrappers = m_wrappers;
    for (WidgetWrapper *wrapper : wrappers) {
        if (!isOpen(wrapper))
            dropWrapper(wrapper);
    }
}

void WorkSpaceColleague::removeNotUseWidgetWrapper()
{
    clearUnuseWidgetWrapper();
}

BaseSelkoObj *WorkSpaceColleague::getCloseBaseSelkoObj(
    const QString &n_uid, TypeWorkSpaceWindow n_type)
{
    SelkoClass *active = activeClass();
    if (!active)
        return nullptr;
    switch (n_type) {
    case WORKSPACE_PARAMETER:
        return active->parametersContains(n_uid) ? active->getParameter(n_uid).data() : nullptr;
    case WORKSPACE_CLASS:
        if (n_uid == active->getId())
            return active;
        return active->classContains(n_uid) ? active->getClassById(n_uid).data() : nullptr;
    case WORKSPACE_RELATION:
        return active->isRelationExist(n_uid) ? active->getRelationPtr(n_uid).data() : nullptr;
    case WORKSPACE_RULE:
        if (active->constraintsContains(n_uid))
            return active->getConstraint(n_uid).data();
        return active->rulesContains(n_uid) ? active->getRule(n_uid).data() : nullptr;
    case WORKSPACE_TEST:
    case WORKSPACE_NONE:
        break;
    }
    return nullptr;
}

QString WorkSpaceColleague::getCloseParentObj(const QString &n_uid, TypeWorkSpaceWindow n_type)
{
    SelkoClass *active = activeClass();
    if (!active)
        return QString();
    QSharedPointer<SelkoClass> parentClass;
    switch (n_type) {
    case WORKSPACE_PARAMETER:
        if (active->parametersContains(n_uid))
            parentClass = active->getParameter(n_uid)->getParent();
        break;
    case WORKSPACE_CLASS:
        if (n_uid != active->getId() && active->classContains(n_uid))
            parentClass = active->getClassById(n_uid)->getParent();
        break;
    case WORKSPACE_RULE:
        if (active->constraintsContains(n_uid))
            return constraintRelationId(active->getConstraint(n_uid));
        if (active->rulesContains(n_uid))
            return ruleRelationId(active->getRule(n_uid));
        break;
    case WORKSPACE_RELATION:
    case WORKSPACE_TEST:
    case WORKSPACE_NONE:
        break;
    }
    return parentClass ? parentClass->getId() : QString();
}

void WorkSpaceColleague::runCurrentTest()
{
    if (auto *test
        = qobject_cast<wClassTestArea *>(tabWidget() ? tabWidget()->currentWidget() : nullptr))
        test->run();
}

void WorkSpaceColleague::showCurrentGraph()
{
    if (auto *test
        = qobject_cast<wClassTestArea *>(tabWidget() ? tabWidget()->currentWidget() : nullptr))
        test->showGraph();
}

void WorkSpaceColleague::filterCurrentTest()
{
    if (auto *test
        = qobject_cast<wClassTestArea *>(tabWidget() ? tabWidget()->currentWidget() : nullptr))
        test->filterResult();
}

void WorkSpaceColleague::clearCurrentTest()
{
    if (auto *test
        = qobject_cast<wClassTestArea *>(tabWidget() ? tabWidget()->currentWidget() : nullptr))
        test->clearResult();
}

// Deletions.

void WorkSpaceColleague::closeTabsOf(const QString &n_uid)
{
    const QList<WidgetWrapper *> wrappers = m_wrappers;
    for (WidgetWrapper *wrapper : wrappers) {
        if (!m_wrappers.contains(wrapper) || wrapper->getUid() != n_uid)
            continue;
        m_unwritten.noteTabClosed(n_uid);
        if (isOpen(wrapper))
            delete wrapper->getWidget();
        dropWrapper(wrapper);
    }
}

void WorkSpaceColleague::removeParameterTab(QSharedPointer<ParameterModel> n_parameter)
{
    if (n_parameter)
        closeTabsOf(n_parameter->getId());
}

void WorkSpaceColleague::removeRuleTab(QSharedPointer<RuleModel> n_rule)
{
    if (!n_rule)
        return;
    removeRuleInParameter(n_rule);
    closeTabsOf(n_rule->getId());
}

void WorkSpaceColleague::removeConstraintTab(QSharedPointer<ConstraintModel> n_constraint)
{
    if (!n_constraint)
        return;
    removeConstraintInParameter(n_constraint);
    closeTabsOf(n_constraint->getId());
}

// Only the rules and constraints that run the relation go with it.
void WorkSpaceColleague::removeRealtionshipTab(QSharedPointer<RelationModel> n_relation)
{
    SelkoClass *active = activeClass();
    if (!n_relation || !active)
        return;
    const QString relationId = n_relation->getId();
    const auto rules = active->getRulesHash();
    for (const QSharedPointer<RuleModel> &rule : rules) {
        if (rule && ruleRelationId(rule) == relationId)
            removeRuleTab(rule);
    }
    const auto constraints = active->getConstraintsHash();
    for (const QSharedPointer<ConstraintModel> &constraint : constraints) {
        if (constraint && constraintRelationId(constraint) == relationId)
            removeConstraintTab(constraint);
    }
    closeTabsOf(relationId);
}

void WorkSpaceColleague::removeClassTab(QSharedPointer<SelkoClass> n_class)
{
    if (!n_class)
        return;
    const auto children = n_class->getOwnClassesHash();
    for (const QSharedPointer<SelkoClass> &child : children)
        removeClassTab(child);
    const auto parameters = n_class->getParametersHash();
    for (const QSharedPointer<ParameterModel> &parameter : parameters)
        removeParameterTab(parameter);
    closeTabsOf(n_class->getId());
}

void WorkSpaceColleague::removeRuleInParameter(QSharedPointer<RuleModel> n_rule)
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (auto *page = qobject_cast<wParameterArea *>(wrapper->getWidget()))
            page->removeRule(n_rule);
    }
}

void WorkSpaceColleague::removeConstraintInParameter(QSharedPointer<ConstraintModel> n_constraint)
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (auto *page = qobject_cast<wParameterArea *>(wrapper->getWidget()))
            page->removeConstraint(n_constraint);
    }
}

void WorkSpaceColleague::removeTreeItemViewTest(CommandItem *n_command)
{
    forEachOpenPage<wClassTestArea>(
        [&](WidgetWrapper *, wClassTestArea *n_page) { n_page->deleteItem(n_command); });
}

void WorkSpaceColleague::removeTreeItemViewClass(CommandItem *n_command)
{
    forEachOpenPage<wClassArea>(
        [&](WidgetWrapper *, wClassArea *n_page) { n_page->deleteItem(n_command); });
}

void WorkSpaceColleague::removeTreeItemViewParameter(CommandItem *n_command)
{
    forEachOpenPage<wParameterArea>(
        [&](WidgetWrapper *, wParameterArea *n_page) { n_page->deleteItem(n_command); });
}

void WorkSpaceColleague::removeItemVieRule(CommandItem *n_command)
{
    forEachOpenPage<wRuleArea>(
        [&](WidgetWrapper *, wRuleArea *n_page) { n_page->deleteItem(n_command); });
}

// A delete command names an object of the open model; one the model no longer holds (a
// stale tree node) is ignored. The model's own refusals pass to the tree that sent the
// command, which shows them and keeps its node.
void WorkSpaceColleague::deleteObject(CommandItem *n_command)
{
    if (!activeClass() || n_command->getUid().isEmpty())
        return;
    switch (n_command->getTypeWorkSpace()) {
    case WORKSPACE_PARAMETER:
        if (deleteParameter(n_command->getUid())) {
            removeTreeItemViewTest(n_command);
            removeItemVieRule(n_command);
        }
        break;
    case WORKSPACE_CLASS:
        deleteClass(n_command);
        break;
    case WORKSPACE_RELATION:
        deleteRelation(n_command->getUid());
        break;
    case WORKSPACE_RULE:
        deleteRuleOrConstraint(n_command->getUid());
        break;
    case WORKSPACE_TEST:
    case WORKSPACE_NONE:
        break;
    }
}

bool WorkSpaceColleague::deleteParameter(const QString &n_uid)
{
    SelkoClass *active = activeClass();
    if (!active->parametersContains(n_uid))
        return false;
    const QSharedPointer<ParameterModel> parameter = active->getParameter(n_uid);
    const QSharedPointer<SelkoClass> owner = parameter->getParent();
    if (!owner) {
        throw PointerIsNull(QString::fromLatin1(CLASS_TEXT), QString::fromLatin1(EXECUTE_TEXT),
            QSharedPointer<ExceptionSelko>());
    }
    owner->deleteParameterFromClass(parameter, true);
    removeParameterTab(parameter);
    removeNotUseWidgetWrapper();
    return true;
}

void WorkSpaceColleague::deleteClass(CommandItem *n_command)
{
    SelkoClass *active = activeClass();
    const QString uid = n_command->getUid();
    if (uid == active->getId()) {
        const InterfaceLanguage *texts = InterfaceLanguage::Instance();
        const int base = texts->getInformationMessageBoxBeginKey();
        UserMessageBox::show(nullptr, QMessageBox::Warning,
            texts->getTextById(base + m_warningTitleKey),
            texts->getTextById(base + m_rootClassWarningKey));
        return;
    }
    if (!active->classContains(uid))
        return;
    const QSharedPointer<SelkoClass> deleted = active->getClassById(uid);
    const QSet<QSharedPointer<SelkoClass>> descendants = deleted->getAllClassesSet();
    const auto parameters = deleted->getParametersHash();
    const auto rules = deleted->getRulesHash();
    const auto constraints = deleted->getConstraintsHash();
    const QSharedPointer<SelkoClass> owner = deleted->getParent();
    if (!deleted->hasParent() || !owner) {
        throw NoParentException(uid, QString::fromLatin1(CLASS_TEXT),
            QString::fromLatin1(EXECUTE_TEXT), QSharedPointer<ExceptionSelko>());
    }
    owner->deleteChildClass(deleted, true);
    removeClassTab(deleted);
    // The rules and constraints that went with the class take their tabs with them.
    for (const QSharedPointer<RuleModel> &rule : rules) {
        if (rule && !active->rulesContains(rule->getId()))
            removeRuleTab(rule);
    }
    for (const QSharedPointer<ConstraintModel> &constraint : constraints) {
        if (constraint && !active->constraintsContains(constraint->getId()))
            removeConstraintTab(constraint);
    }

    QList<CommandItem> classRecords;
    for (const QSharedPointer<SelkoClass> &descendant : descendants)
        classRecords.append(CommandItem(CRUD_DELETE, WORKSPACE_CLASS, descendant->getId()));
    for (CommandItem &record : classRecords)
        removeTreeItemViewParameter(&record);
    removeTreeItemViewParameter(n_command);
    for (CommandItem &record : classRecords)
        removeTreeItemViewClass(&record);
    removeTreeItemViewClass(n_command);
    for (const QSharedPointer<ParameterModel> &parameter : parameters) {
        CommandItem record(CRUD_DELETE, WORKSPACE_PARAMETER, parameter->getId());
        removeTreeItemViewTest(&record);
    }
    for (CommandItem &record : classRecords)
        removeTreeItemViewTest(&record);
    removeTreeItemViewTest(n_command);
    // A rule of an outer class may have taken a parameter that went: its editor lets it go,
    // so that a later save does not bind the rule to a parameter the model no longer holds.
    for (const QSharedPointer<ParameterModel> &parameter : parameters) {
        CommandItem record(CRUD_DELETE, WORKSPACE_PARAMETER, parameter->getId());
        removeItemVieRule(&record);
    }
    // The relation tree lets go of the rules and constraints that went with the class.
    if (!rules.isEmpty() || !constraints.isEmpty())
        refresh();
}

void WorkSpaceColleague::deleteRelation(const QString &n_uid)
{
    SelkoClass *active = activeClass();
    if (!active->isRelationExist(n_uid))
        return;
    removeRealtionshipTab(active->getRelationPtr(n_uid));
    try {
        active->deleteRelation(n_uid);
    } catch (const ExceptionSelko &error) {
        UserMessageBox::show(nullptr, QMessageBox::Information, QString(), error.toString(true));
    }
}

void WorkSpaceColleague::deleteRuleOrConstraint(const QString &n_uid)
{
    SelkoClass *active = activeClass();
    if (active->rulesContains(n_uid)) {
        const QSharedPointer<RuleModel> rule = active->getRule(n_uid);
        removeRuleTab(rule);
        if (const QSharedPointer<SelkoClass> owner = rule->getParent())
            owner->deleteRuleFromClass(n_uid, true);
    }
    if (active->constraintsContains(n_uid)) {
        const QSharedPointer<ConstraintModel> constraint = active->getConstraint(n_uid);
        removeConstraintTab(constraint);
        if (const QSharedPointer<SelkoClass> owner = constraint->getParent())
            owner->deleteConstraintFromClass(n_uid, true);
    }
}
