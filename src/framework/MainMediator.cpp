/*
 * Routes commands by comparing the sender with the registered colleagues, then by the kind of
 * command. The colleagues are set one by one as raw pointers that are not owned, and a route whose
 * target is not set is skipped.
 */
#include "MainMediator.h"

#include "CommandColleague.h"
#include "CommandItem.h"
#include "ParameterColleague.h"
#include "ProjectColleague.h"
#include "RelationshipColleague.h"
#include "WorkSpaceColleague.h"

void MainMediator::send(CommandItem *n_command, BaseColleague *n_sender) const
{
    if (!n_command)
        return;
    // Commands from the trees or the parameter colleague end at the workspace; returning here
    // keeps them from being sent back to a tree.
    if (isSender(n_sender, m_projectColleague) || isSender(n_sender, m_relationshipColleague)
        || isSender(n_sender, m_parameterColleague)) {
        if (m_workSpaceColleague)
            m_workSpaceColleague->execute(n_command);
        return;
    }
    // From the workspace only updates go on, since all that follows is a new title in a tree;
    // other command types and unknown senders stop here.
    if (!isSender(n_sender, m_workSpaceColleague) || n_command->getTypeCommand() != CRUD_UPDATE)
        return;
    switch (n_command->getTypeWorkSpace()) {
    case WORKSPACE_CLASS:
    case WORKSPACE_PARAMETER:
        if (m_projectColleague)
            m_projectColleague->setTitle(n_command);
        break;
    case WORKSPACE_RELATION:
    case WORKSPACE_RULE:
        if (m_relationshipColleague)
            m_relationshipColleague->setTitle(n_command);
        break;
    default:
        break;
    }
}

// The result is false only when a save fails or has no workspace to run in. Whatever is not
// handled counts as success: COMMAND_REFRESH from the command colleague does nothing and returns
// true, while from the workspace it updates the relationship view.
bool MainMediator::command(CommandType n_commandType, BaseColleague *n_sender) const
{
    if (isSender(n_sender, m_commandColleague)) {
        if (n_commandType == COMMAND_SAVE)
            return m_workSpaceColleague && m_workSpaceColleague->save();
        if (n_commandType == COMMAND_SAVE_ALL)
            return m_workSpaceColleague && m_workSpaceColleague->saveAll();
    } else if (isSender(n_sender, m_workSpaceColleague) && n_commandType == COMMAND_REFRESH) {
        if (m_relationshipColleague)
            m_relationshipColleague->updateView();
    }
    return true;
}

// Errors and information sent through this mediator are dropped.
void MainMediator::sendError(MessageItem *, BaseColleague *) const { }

void MainMediator::sendInformation(QStringList, BaseColleague *) const { }

void MainMediator::setProjectCollegae(ProjectColleague *n_colleague)
{
    m_projectColleague = n_colleague;
}

void MainMediator::setWorskSpaceColleague(WorkSpaceColleague *n_colleague)
{
    m_workSpaceColleague = n_colleague;
}

void MainMediator::setRelationshipColleague(RelationshipColleague *n_colleague)
{
    m_relationshipColleague = n_colleague;
}

void MainMediator::setCommandColleague(CommandColleague *n_colleague)
{
    m_commandColleague = n_colleague;
}

void MainMediator::setErrorColleague(ErrorColleague *n_colleague)
{
    m_errorColleague = n_colleague;
}

void MainMediator::setParameterCollegae(ParameterColleague *n_colleague)
{
    m_parameterColleague = n_colleague;
}
