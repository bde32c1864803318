/*
 * Builds a tab widget with the error list and the console, and renames its tabs when the interface
 * language changes. The constructor already reads the titles, so build() can use them for the
 * areas and their wrappers; retranslate() reads them anew and puts them on the existing pages.
 */
#include "InformationBuilder.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "FreeWindow.h"
#include "WidgetAreas/wConsoleArea.h"
#include "WidgetAreas/wErrorArea.h"
#include "WidgetWrapper.h"

namespace {

// These values index m_tabNames, so gatherTabNames() has to append the titles in the same order.
enum TabName { TAB_ERRORS = 0, TAB_CONSOLE = 1 };

} // namespace

InformationBuilder::InformationBuilder()
    : m_layout(new QVBoxLayout)
{
    gatherTabNames();
}

InformationBuilder::~InformationBuilder() = default;

void InformationBuilder::build(QWidget *n_parent)
{
    // Must come before CreateWidgets(), which dereferences the tab widget to make the free window.
    setTabWidget(new QTabWidget(n_parent));
    CreateWidgets(n_parent);
    m_layout->addWidget(getTabWidget());
}

QLayout *InformationBuilder::getResultBuild()
{
    return m_layout.get();
}

void InformationBuilder::retranslate()
{
    gatherTabNames();
    QTabWidget *tabWidget = getTabWidget();
    if (!tabWidget)
        return;
    for (int index = 0; index < tabWidget->count(); ++index) {
        // Pages are told apart by their widget, not their index: if the console is the only page
        // left, at index 0, it still gets the console title.
        const bool isErrorList = tabWidget->widget(index) == m_errorArea.data();
        tabWidget->setTabText(index, m_tabNames.at(isErrorList ? TAB_ERRORS : TAB_CONSOLE));
    }
}

void InformationBuilder::CreateWidgets(QWidget *n_parent)
{
    const Qt::WindowFlags freeWindowFlags = Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    m_errorArea = new wErrorArea(n_parent);
    m_errorArea->setTitle(m_tabNames.at(TAB_ERRORS));
    m_errorArea->setWindowFlags(freeWindowFlags);
    m_consoleArea = new wConsoleArea(n_parent);
    m_consoleArea->setTitle(m_tabNames.at(TAB_CONSOLE));
    m_consoleArea->setWindowFlags(freeWindowFlags);

    auto *consoleWrapper
        = new WidgetWrapper(WINDOW_CONSOLE, m_consoleArea, m_tabNames.at(TAB_CONSOLE));
    auto *errorWrapper = new WidgetWrapper(WINDOW_ERROR, m_errorArea, m_tabNames.at(TAB_ERRORS));
    addWidgetWrapper(errorWrapper);
    addWidgetWrapper(consoleWrapper);

    auto *freeWindow = new FreeWindow(*getTabWidget());
    setFreeWindow(freeWindow);
    freeWindow->addWindow(errorWrapper);
    freeWindow->addWindow(consoleWrapper);
}

void InformationBuilder::gatherTabNames()
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getMainInterfaceBeginKey();
    // Without this a second call would append at 2 and 3, and the old titles would stay at 0 and
    // 1.
    m_tabNames.clear();
    m_tabNames << texts->getTextById(base + m_errorTitleOffset)
               << texts->getTextById(base + m_consoleTitleOffset);
}
