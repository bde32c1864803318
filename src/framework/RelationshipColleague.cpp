#include "RelationshipColleague.h"

#include "BaseMediator.h"
#include "WidgetAreas/wContainerRelationshipArea.h"

RelationshipColleague::RelationshipColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void RelationshipColleague::send(CommandItem *n_command)
{
    if (getMediator())
        getMediator()->send(n_command, this);
}

void RelationshipColleague::setRelationshipWidget(QWidget *n_widget)
{
    m_relationshipArea = qobject_cast<wContainerRelationshipArea *>(n_widget);
}

void RelationshipColleague::setTitle(CommandItem *n_command)
{
    if (m_relationshipArea)
        m_relationshipArea->setChangeTitleItem(n_command);
}

void RelationshipColleague::updateView()
{
    if (m_relationshipArea)
        m_relationshipArea->UpdateView();
}

void RelationshipColleague::retranslate()
{
    if (m_relationshipArea)
        m_relationshipArea->retranslateUI();
}
