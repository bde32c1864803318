/*
 * Sets up the tab widget inside a layout and closes tabs by deleting their pages, which also takes
 * the tabs away. Wrappers notice a deleted page through their guarded pointers, and
 * WorkSpaceColleague then drops them. Until build has run there is no tab widget, so the other
 * methods check for one.
 */
#include "WorkSpaceBuilder.h"

#include "FreeWindow.h"

WorkSpaceBuilder::WorkSpaceBuilder(QObject *n_parent)
    : QObject(n_parent)
    , m_layout(new QVBoxLayout)
{
}

WorkSpaceBuilder::~WorkSpaceBuilder() = default;

void WorkSpaceBuilder::build(QWidget *n_parent)
{
    auto *tabWidget = new QTabWidget(n_parent);
    tabWidget->setObjectName(QStringLiteral("workSpaceTabs"));
    tabWidget->setTabsClosable(true);
    tabWidget->setUsesScrollButtons(true);
    tabWidget->setMovable(true);
    setTabWidget(tabWidget);
    // Connected before the tab widget is handed on, so the page is gone when
    // WorkSpaceColleague::on_tabClosed looks for closed tabs.
    connect(tabWidget, &QTabWidget::tabCloseRequested, this,
        static_cast<void (WorkSpaceBuilder::*)(int)>(&WorkSpaceBuilder::closeTab));
    connect(tabWidget, &QTabWidget::currentChanged, this, &WorkSpaceBuilder::moveCurrentTab);
    m_layout->addWidget(tabWidget);
}

QLayout *WorkSpaceBuilder::getResultBuild()
{
    return m_layout.get();
}

FreeWindow *WorkSpaceBuilder::getFreeWindow()
{
    // Made on first request and kept, but not before build has supplied the tab widget it needs.
    if (!IDEBuilder::getFreeWindow() && getTabWidget())
        setFreeWindow(new FreeWindow(getWidgets(), *getTabWidget()));
    return IDEBuilder::getFreeWindow();
}

void WorkSpaceBuilder::clear()
{
    QTabWidget *tabWidget = getTabWidget();
    if (!tabWidget)
        return;
    // The editors show objects of the model that is being closed: none of them may outlive it.
    while (tabWidget->count() > 0)
        delete tabWidget->widget(0);
}

void WorkSpaceBuilder::retranslate() { }

QWidget *WorkSpaceBuilder::getCurrentWidgetWrapper()
{
    QTabWidget *tabWidget = getTabWidget();
    return tabWidget ? tabWidget->currentWidget() : nullptr;
}

void WorkSpaceBuilder::closeTab(int n_index)
{
    QTabWidget *tabWidget = getTabWidget();
    if (tabWidget)
        delete tabWidget->widget(n_index);
}

void WorkSpaceBuilder::moveCurrentTab(int n_index)
{
    // The index is -1 once the last tab has gone.
    emit changeCurrentIndex(n_index);
}

void WorkSpaceBuilder::closeTab(bool)
{
    QTabWidget *tabWidget = getTabWidget();
    if (tabWidget)
        delete tabWidget->currentWidget();
}
