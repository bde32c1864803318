/*
 * Passes an editor's message or clear request to the mediator, naming itself as sender; without a
 * mediator nothing happens.
 */
#include "EditorColleague.h"

#include "BaseMediator.h"

EditorColleague::EditorColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void EditorColleague::sendError(MessageItem *n_message)
{
    if (getMediator())
        getMediator()->sendError(n_message, this);
}

void EditorColleague::clearError()
{
    if (getMediator())
        getMediator()->command(COMMAND_CLEAR_ERRORS, this);
}
