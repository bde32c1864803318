#include "ProjectBuilder.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "FreeWindow.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetWrapper.h"

namespace {

QString mainText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getMainInterfaceBeginKey() + n_offset);
}

} // namespace

ProjectBuilder::ProjectBuilder()
    : m_layout(new QVBoxLayout)
    , m_title(mainText(m_titleOffset))
{
}

ProjectBuilder::~ProjectBuilder() = default;

void ProjectBuilder::build(QWidget *n_parent)
{
    setTabWidget(new QTabWidget(n_parent));
    CreateWidget(n_parent);
    m_layout->addWidget(getTabWidget());
}

QLayout *ProjectBuilder::getResultBuild()
{
    return m_layout.get();
}

void ProjectBuilder::clear()
{
    if (m_projectArea)
        m_projectArea->clear();
}

void ProjectBuilder::retranslate()
{
    QTabWidget *tabWidget = getTabWidget();
    if (tabWidget && tabWidget->count() > 0)
        tabWidget->setTabText(0, mainText(m_titleOffset));
}

void ProjectBuilder::CreateWidget(QWidget *n_parent)
{
    m_projectArea = new wContainerProjectArea(n_parent);
    m_projectArea->setTitle(m_title);
    m_projectArea->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    auto *wrapper = new WidgetWrapper(WINDOW_PROJECT, m_projectArea, m_title);
    addWidgetWrapper(wrapper);
    setFreeWindow(new FreeWindow(wrapper, *getTabWidget()));
}
