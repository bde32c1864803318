/*
 * Routes what the colleagues ask: commands and refreshes go to the workspace colleague, clear
 * requests and messages to the error colleague. Only messages are checked for who sent them. The
 * colleagues arrive through setters after construction, and each route tests its pointer, so a
 * call made before the wiring is dropped.
 */
#include "ErrorMediator.h"

#include "ClassColleague.h"
#include "ErrorColleague.h"
#include "IDEBuilder.h"
#include "ParameterColleague.h"
#include "RelationColleague.h"
#include "RuleColleague.h"
#include "WorkSpaceColleague.h"

ErrorMediator::ErrorMediator(IDEBuilder *n_informationBuilder)
    : m_informationBuilder(n_informationBuilder)
{
}

void ErrorMediator::send(CommandItem *n_command, BaseColleague *) const
{
    if (m_workSpaceColleague && n_command)
        m_workSpaceColleague->execute(n_command);
}

bool ErrorMediator::command(CommandType n_commandType, BaseColleague *) const
{
    if (n_commandType == COMMAND_REFRESH) {
        if (m_workSpaceColleague)
            m_workSpaceColleague->refresh();
    } else if (n_commandType == COMMAND_CLEAR_ERRORS) {
        if (m_errorColleague)
            m_errorColleague->clear();
    }
    // True comes back for every command, also for one that neither branch handles or whose
    // colleague is not set.
    return true;
}

void ErrorMediator::sendError(MessageItem *n_message, BaseColleague *n_sender) const
{
    // A sender other than the four editor colleagues is ignored: it neither adds a row nor
    // switches the page.
    if (!n_message || !isEditorColleague(n_sender))
        return;
    if (m_errorColleague)
        m_errorColleague->addError(n_message);
    // The page comes forward even when no error colleague took the message.
    if (m_informationBuilder)
        m_informationBuilder->setCurrentPage(WINDOW_ERROR);
}

void ErrorMediator::sendInformation(QStringList, BaseColleague *) const { }

bool ErrorMediator::isEditorColleague(const BaseColleague *n_sender) const
{
    return isSender(n_sender, m_classColleague) || isSender(n_sender, m_parameterColleague)
        || isSender(n_sender, m_relationColleague) || isSender(n_sender, m_ruleColleague);
}

void ErrorMediator::setErrorColleague(ErrorColleague *n_colleague)
{
    m_errorColleague = n_colleague;
}

void ErrorMediator::setWorkSpaceColleague(WorkSpaceColleague *n_colleague)
{
    m_workSpaceColleague = n_colleague;
}

void ErrorMediator::setClassColleague(ClassColleague *n_colleague)
{
    m_classColleague = n_colleague;
}

void ErrorMediator::setParameterColleague(ParameterColleague *n_colleague)
{
    m_parameterColleague = n_colleague;
}

void ErrorMediator::setRelationColleague(RelationColleague *n_colleague)
{
    m_relationColleague = n_colleague;
}

void ErrorMediator::setRuleColleague(RuleColleague *n_colleague)
{
    m_ruleColleague = n_colleague;
}
