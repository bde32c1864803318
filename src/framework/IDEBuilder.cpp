#include "IDEBuilder.h"

#include "FreeWindow.h"
#include "WidgetWrapper.h"

// The free window goes first: it takes the area widgets out of the tab widget and deletes
// the tab widget; then the wrappers delete the area widgets.
IDEBuilder::~IDEBuilder()
{
    delete m_freeWindow;
    qDeleteAll(m_widgets);
}

void IDEBuilder::build(QWidget *) { }

QLayout *IDEBuilder::getResultBuild()
{
    return nullptr;
}

QList<WidgetWrapper *> IDEBuilder::getWidgets()
{
    return m_widgets;
}

QTabWidget *IDEBuilder::getTabWidget()
{
    return m_tabWidget;
}

FreeWindow *IDEBuilder::getFreeWindow()
{
    return m_freeWindow;
}

void IDEBuilder::clear() { }

void IDEBuilder::refresh()
{
    for (WidgetWrapper *wrapper : qAsConst(m_widgets))
        wrapper->refresh();
}

void IDEBuilder::setCurrentPage(TypeWorkWindow n_typeWorkWindow)
{
    if (!m_tabWidget)
        return;
    for (WidgetWrapper *wrapper : qAsConst(m_widgets)) {
        if (wrapper->getTypeWorkWindow() != n_typeWorkWindow)
            continue;
        const int index = m_tabWidget->indexOf(wrapper->getWidget());
        if (index >= 0)
            m_tabWidget->setCurrentIndex(index);
    }
}

void IDEBuilder::addWidgetWrapper(WidgetWrapper *n_wrapper)
{
    m_widgets.append(n_wrapper);
}

void IDEBuilder::setTabWidget(QTabWidget *n_tabWidget)
{
    m_tabWidget = n_tabWidget;
}

void IDEBuilder::setFreeWindow(FreeWindow *n_freeWindow)
{
    m_freeWindow = n_freeWindow;
}
