#include "ProjectColleague.h"

#include "BaseMediator.h"
#include "WidgetAreas/wContainerProjectArea.h"

ProjectColleague::ProjectColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void ProjectColleague::send(CommandItem *n_command)
{
    if (getMediator())
        getMediator()->send(n_command, this);
}

void ProjectColleague::setProjectWidget(QWidget *n_widget)
{
    m_projectArea = qobject_cast<wContainerProjectArea *>(n_widget);
}

void ProjectColleague::setTitle(CommandItem *n_command)
{
    if (m_projectArea)
        m_projectArea->setChangeTitleItem(n_command);
}

void ProjectColleague::retranslate()
{
    if (m_projectArea)
        m_projectArea->retranslateUI();
}
