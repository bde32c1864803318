#include "RelationshipBuilder.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "FreeWindow.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
#include "WidgetWrapper.h"

namespace {

QString relationTreeText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getContainerRelationBeginKey() + n_offset);
}

} // namespace

RelationshipBuilder::RelationshipBuilder()
    : m_layout(new QVBoxLayout)
    , m_title(relationTreeText(m_titleOffset))
{
}

RelationshipBuilder::~RelationshipBuilder() = default;

void RelationshipBuilder::build(QWidget *n_parent)
{
    setTabWidget(new QTabWidget(n_parent));
    CreateWidget(n_parent);
}

QLayout *RelationshipBuilder::getResultBuild()
{
    return m_layout.get();
}

void RelationshipBuilder::clear()
{
    if (m_relationshipArea)
        m_relationshipArea->clear();
}

void RelationshipBuilder::retranslate()
{
    QTabWidget *tabWidget = getTabWidget();
    if (tabWidget && tabWidget->count() > 0)
        tabWidget->setTabText(0, relationTreeText(m_titleOffset));
}

void RelationshipBuilder::CreateWidget(QWidget *n_parent)
{
    m_relationshipArea = new wContainerRelationshipArea(n_parent);
    m_relationshipArea->setTitle(m_title);
    m_relationshipArea->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    auto *wrapper = new WidgetWrapper(WINDOW_RELATIONSHIP, m_relationshipArea, m_title);
    addWidgetWrapper(wrapper);
    setFreeWindow(new FreeWindow(wrapper, *getTabWidget()));
}
