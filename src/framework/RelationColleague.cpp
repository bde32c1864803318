/*
 * Adds no behaviour to the shared editor colleague, only a type of its own.
 */
#include "RelationColleague.h"

RelationColleague::RelationColleague(BaseMediator *n_mediator)
    : EditorColleague(n_mediator)
{
}
