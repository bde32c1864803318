// The colleague of a tree of the model's elements, whichever tree it is.
#include "TreeColleague.h"

#include "BaseMediator.h"
#include "WidgetAreas/IdTreeArea.h"

TreeColleague::TreeColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void TreeColleague::send(CommandItem *n_command)
{
    if (getMediator())
        getMediator()->send(n_command, this);
}

void TreeColleague::setTreeWidget(QWidget *n_widget)
{
    m_tree = qobject_cast<IdTreeArea *>(n_widget);
}

void TreeColleague::setTitle(CommandItem *n_command)
{
    if (m_tree)
        m_tree->setChangeTitleItem(n_command);
}

void TreeColleague::updateView()
{
    if (m_tree)
        m_tree->UpdateView();
}

void TreeColleague::retranslate()
{
    if (m_tree)
        m_tree->retranslateUI();
}
