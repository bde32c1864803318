#include "WidgetWrapper.h"

#include "BaseWidget.h"
#include "ProjectColleague.h"
#include "RelationshipColleague.h"
#include "TestModelColleague.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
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

void WidgetWrapper::setData(SelkoClass *n_class)
{
    if (!m_widget)
        return;
    switch (m_typeWorkWindow) {
    case WINDOW_PROJECT:
        if (auto *tree = qobject_cast<wContainerProjectArea *>(m_widget))
            tree->setData(n_class);
        return;
    case WINDOW_RELATIONSHIP:
        if (auto *tree = qobject_cast<wContainerRelationshipArea *>(m_widget))
            tree->setData(n_class);
        return;
    case WINDOW_WORKSPACE:
        break;
    default:
        return;
    }
    if (m_typeWorkSpaceWindow == WORKSPACE_TEST) {
        auto *testArea = qobject_cast<wClassTestArea *>(m_widget);
        if (testArea && n_class) {
            testArea->setRootClass(n_class->sharedFromThis());
            m_uid = n_class->getId();
        }
    }
}

void WidgetWrapper::setEditData(SelkoClass *, QString n_uid)
{
    if (!m_widget || m_typeWorkWindow != WINDOW_WORKSPACE)
        return;
    switch (m_typeWorkSpaceWindow) {
    case WORKSPACE_TEST:
        m_uid = n_uid;
        break;
    default:
        break;
    }
}

void WidgetWrapper::setParent(QString) { }

QString WidgetWrapper::getParentUid() const
{
    return QString();
}

void WidgetWrapper::setColleague(BaseColleague *n_colleague)
{
    if (!m_widget)
        return;
    switch (m_typeWorkWindow) {
    case WINDOW_PROJECT:
        if (auto *tree = qobject_cast<wContainerProjectArea *>(m_widget))
            tree->setColleague(dynamic_cast<ProjectColleague *>(n_colleague));
        return;
    case WINDOW_RELATIONSHIP:
        if (auto *tree = qobject_cast<wContainerRelationshipArea *>(m_widget))
            tree->setColleague(dynamic_cast<RelationshipColleague *>(n_colleague));
        return;
    case WINDOW_WORKSPACE:
        break;
    default:
        return;
    }
    if (m_typeWorkSpaceWindow == WORKSPACE_TEST) {
        if (auto *testArea = qobject_cast<wClassTestArea *>(m_widget))
            testArea->setColleague(dynamic_cast<TestModelColleague *>(n_colleague));
    }
}

bool WidgetWrapper::save(bool)
{
    return false;
}

void WidgetWrapper::retranslateUI()
{
    if (!m_widget || m_typeWorkWindow != WINDOW_WORKSPACE)
        return;
    if (m_typeWorkSpaceWindow == WORKSPACE_TEST) {
        if (auto *testArea = qobject_cast<wClassTestArea *>(m_widget))
            testArea->retranslateUI();
    }
}

void WidgetWrapper::refresh()
{
    if (!m_widget)
        return;
    if (m_typeWorkWindow == WINDOW_PROJECT) {
        if (auto *tree = qobject_cast<wContainerProjectArea *>(m_widget))
            tree->refresh();
    } else if (m_typeWorkWindow == WINDOW_RELATIONSHIP) {
        if (auto *tree = qobject_cast<wContainerRelationshipArea *>(m_widget))
            tree->refresh();
    }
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
}
