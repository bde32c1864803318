#include "WidgetWrapper.h"

#include "BaseWidget.h"
#include "ClassColleague.h"
#include "ParameterColleague.h"
#include "RelationColleague.h"
#include "RuleColleague.h"
#include "TestModelColleague.h"
#include "TreeColleague.h"
#include "UserInputWatch.h"
#include "WidgetAreas/IdTreeArea.h"
#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wParameterArea.h"
#include "WidgetAreas/wRelationshipArea.h"
#include "WidgetAreas/wRuleArea.h"
#include "objects/SelkoClass.h"

#include <QUuid>

WidgetWrapper::WidgetWrapper(TypeWorkWindow n_typeWorkWindow, QWidget *n_widget, QString n_title)
    : m_typeWorkWindow(n_typeWorkWindow)
    , m_widget(n_widget)
    , m_title(n_title)
    , m_uid(QUuid::createUuid().toString())
{
    connectEditor();
}

WidgetWrapper::WidgetWrapper(TypeWorkWindow n_typeWorkWindow, QWidget *n_widget)
    : WidgetWrapper(n_typeWorkWindow, n_widget, n_widget ? n_widget->windowTitle() : QString())
{
}

WidgetWrapper::WidgetWrapper(TypeWorkWindow n_typeWorkWindow,
    TypeWorkSpaceWindow n_typeWorkSpaceWindow, QWidget *n_widget, QString n_title)
    : WidgetWrapper(n_typeWorkWindow, n_widget, QString())
{
    m_typeWorkSpaceWindow = n_typeWorkSpaceWindow;
    setTitle(n_title);
}

WidgetWrapper::WidgetWrapper(
    TypeWorkWindow n_typeWorkWindow, TypeWorkSpaceWindow n_typeWorkSpaceWindow, QWidget *n_widget)
    : WidgetWrapper(n_typeWorkWindow, n_widget, n_widget ? n_widget->windowTitle() : QString())
{
    m_typeWorkSpaceWindow = n_typeWorkSpaceWindow;
}

WidgetWrapper::~WidgetWrapper()
{
    delete m_widget.data();
}

TypeWorkWindow WidgetWrapper::getTypeWorkWindow() const
{
    return m_typeWorkWindow;
}

TypeWorkSpaceWindow WidgetWrapper::getTypeWorkSpaceWindow() const
{
    return m_typeWorkSpaceWindow;
}

QWidget *WidgetWrapper::getWidget() const
{
    return m_widget;
}

QString WidgetWrapper::getUid() const
{
    return m_uid;
}

bool WidgetWrapper::isInside() const
{
    return m_inside;
}

void WidgetWrapper::setViewModeWindow(bool n_inside)
{
    m_inside = n_inside;
}

QString WidgetWrapper::getTitle() const
{
    if (!m_title.isEmpty() || !m_widget)
        return m_title;
    return m_widget->windowTitle();
}

void WidgetWrapper::setTitle(QString n_title)
{
    m_title = n_title;
    if (m_widget)
        m_widget->setWindowTitle(n_title);
}

template <class Visitor> bool WidgetWrapper::visitPropertyEditor(Visitor n_visit) const
{
    if (!m_widget || m_typeWorkWindow != WINDOW_WORKSPACE)
        return false;
    switch (m_typeWorkSpaceWindow) {
    case WORKSPACE_CLASS:
        return visitAs<wClassArea>(n_visit);
    case WORKSPACE_PARAMETER:
        return visitAs<wParameterArea>(n_visit);
    case WORKSPACE_RELATION:
        return visitAs<wRelationshipArea>(n_visit);
    case WORKSPACE_RULE:
        return visitAs<wRuleArea>(n_visit);
    default:
        return false;
    }
}

template <class Editor, class Visitor> bool WidgetWrapper::visitAs(Visitor &n_visit) const
{
    auto *editor = qobject_cast<Editor *>(m_widget);
    if (!editor)
        return false;
    n_visit(editor);
    return true;
}

IdTreeArea *WidgetWrapper::tree() const
{
    if (m_typeWorkWindow != WINDOW_PROJECT && m_typeWorkWindow != WINDOW_RELATIONSHIP)
        return nullptr;
    return qobject_cast<IdTreeArea *>(m_widget);
}

wClassTestArea *WidgetWrapper::testArea() const
{
    if (m_typeWorkWindow != WINDOW_WORKSPACE || m_typeWorkSpaceWindow != WORKSPACE_TEST)
        return nullptr;
    return qobject_cast<wClassTestArea *>(m_widget);
}

void WidgetWrapper::setData(SelkoClass *n_class)
{
    if (!m_widget)
        return;
    if (IdTreeArea *area = tree()) {
        area->setData(n_class);
    } else if (wClassTestArea *test = testArea()) {
        if (!n_class)
            return;
        test->setRootClass(n_class->sharedFromThis());
        m_uid = n_class->getId();
    } else {
        visitPropertyEditor([n_class](auto *n_editor) { n_editor->setData(n_class); });
    }
}

void WidgetWrapper::setEditData(SelkoClass *n_class, QString n_uid)
{
    if (!m_widget || m_typeWorkWindow != WINDOW_WORKSPACE)
        return;
    if (m_typeWorkSpaceWindow == WORKSPACE_TEST) {
        m_uid = n_uid;
        return;
    }
    if (m_typeWorkSpaceWindow == WORKSPACE_CLASS || m_typeWorkSpaceWindow == WORKSPACE_PARAMETER
        || m_typeWorkSpaceWindow == WORKSPACE_RELATION || m_typeWorkSpaceWindow == WORKSPACE_RULE)
        m_uid = n_uid;
    visitPropertyEditor(
        [n_class, &n_uid](auto *n_editor) { n_editor->setEditData(n_class, n_uid); });
}

void WidgetWrapper::setParent(QString n_parentUid)
{
    visitPropertyEditor([&n_parentUid](auto *n_editor) { n_editor->setParent(n_parentUid); });
}

QString WidgetWrapper::getParentUid() const
{
    QString parentUid;
    visitPropertyEditor([&parentUid](auto *n_editor) { parentUid = n_editor->getParent(); });
    return parentUid;
}

void WidgetWrapper::setColleague(BaseColleague *n_colleague)
{
    if (IdTreeArea *area = tree()) {
        area->setColleague(dynamic_cast<TreeColleague *>(n_colleague));
        return;
    }
    if (!m_widget || m_typeWorkWindow != WINDOW_WORKSPACE)
        return;
    switch (m_typeWorkSpaceWindow) {
    case WORKSPACE_CLASS:
        if (auto *editor = qobject_cast<wClassArea *>(m_widget))
            editor->setColleague(dynamic_cast<ClassColleague *>(n_colleague));
        break;
    case WORKSPACE_PARAMETER:
        if (auto *editor = qobject_cast<wParameterArea *>(m_widget))
            editor->setColleague(dynamic_cast<ParameterColleague *>(n_colleague));
        break;
    case WORKSPACE_RELATION:
        if (auto *editor = qobject_cast<wRelationshipArea *>(m_widget))
            editor->setColleague(dynamic_cast<RelationColleague *>(n_colleague));
        break;
    case WORKSPACE_RULE:
        if (auto *editor = qobject_cast<wRuleArea *>(m_widget))
            editor->setColleague(dynamic_cast<RuleColleague *>(n_colleague));
        break;
    case WORKSPACE_TEST:
        if (wClassTestArea *test = testArea())
            test->setColleague(dynamic_cast<TestModelColleague *>(n_colleague));
        break;
    default:
        break;
    }
}

bool WidgetWrapper::save(bool n_errorMessageOn)
{
    bool saved = false;
    const bool isEditor = visitPropertyEditor([n_errorMessageOn, &saved](auto *n_editor) {
        n_editor->errorMessageOnOff(n_errorMessageOn);
        saved = n_editor->save();
    });
    if (!isEditor)
        return false;
    takeSaved();
    // From its first save on the editor reports the edits itself.
    if (saved)
        delete m_userInput.data();
    return saved;
}

void WidgetWrapper::takeSaved()
{
    visitPropertyEditor([this](auto *n_editor) {
        // A new object has no identifier until its first successful save: the tab keeps its
        // own until then, so that it is never found by an empty one.
        const QString uid = n_editor->getUid();
        if (!uid.isEmpty())
            m_uid = uid;
        setTitle(n_editor->windowTitle());
    });
}

void WidgetWrapper::watchUserInput()
{
    if (m_widget && !m_userInput) {
        m_userInput = new UserInputWatch(m_widget);
        connect(m_userInput, &UserInputWatch::edited, this, &WidgetWrapper::changeDataWidget);
    }
}

void WidgetWrapper::retranslateUI()
{
    if (wClassTestArea *test = testArea())
        test->retranslateUI();
    else
        visitPropertyEditor([](auto *n_editor) { n_editor->retranslateUI(); });
}

void WidgetWrapper::refresh()
{
    if (IdTreeArea *area = tree())
        area->refresh();
}

void WidgetWrapper::onChangeWidget()
{
    emit changeDataWidget();
}

void WidgetWrapper::connectEditor()
{
    m_editor = dynamic_cast<BaseWidget *>(m_widget.data());
    if (m_editor)
        connect(m_widget, SIGNAL(changeDataWidget()), this, SLOT(onChangeWidget()));
    if (auto *parameter = qobject_cast<wParameterArea *>(m_widget))
        connect(parameter, &wParameterArea::savedItself, this, &WidgetWrapper::savedByEditor);
}
