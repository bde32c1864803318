#include "ParameterColleague.h"

#include "BaseMediator.h"

ParameterColleague::ParameterColleague(BaseMediator *n_mediator)
    : EditorColleague(n_mediator)
{
}

void ParameterColleague::createConstraint()
{
    if (getMediator())
        getMediator()->command(COMMAND_REFRESH, this);
}

// Rules are opened from the relation tree; a parameter editor has no way to open one.
void ParameterColleague::openRule(const QString &) { }
