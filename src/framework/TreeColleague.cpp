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

void TreeColleague::holdTree(IdTreeArea *n_tree)
{
    m_tree = n_tree;
}

IdTreeArea *TreeColleague::tree() const
{
    return m_tree;
}

void TreeColleague::setTitle(CommandItem *n_command)
{
    if (m_tree)
        m_tree->setChangeTitleItem(n_command);
}

void TreeColleague::retranslate()
{
    if (m_tree)
        m_tree->retranslateUI();
}
