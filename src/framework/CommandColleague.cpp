/*
 * Turns save requests into mediator commands with this colleague as the sender; with no mediator
 * the answer is false.
 */
#include "CommandColleague.h"

#include "BaseMediator.h"

CommandColleague::CommandColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

bool CommandColleague::save()
{
    return getMediator() && getMediator()->command(COMMAND_SAVE, this);
}

bool CommandColleague::saveAll()
{
    return getMediator() && getMediator()->command(COMMAND_SAVE_ALL, this);
}
