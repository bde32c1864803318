/*
 * Passes the mediator to EditorColleague and adds nothing else.
 */
#include "ClassColleague.h"

ClassColleague::ClassColleague(BaseMediator *n_mediator)
    : EditorColleague(n_mediator)
{
}
