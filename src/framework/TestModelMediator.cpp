/*
 * Routes what the test tabs report: errors go to the error list and result lines to the console,
 * and the matching page is then selected. Workspace commands switch the main window's test tools.
 * The setters supply the colleagues after construction, and a target that is still null is
 * skipped, so they may be called in any order.
 */
#include "TestModelMediator.h"

#include "CommandItem.h"
#include "ConsoleColleague.h"
#include "ErrorColleague.h"
#include "IDEBuilder.h"
#include "MainIDEColleague.h"
#include "TestModelColleague.h"
#include "WorkSpaceColleague.h"

TestModelMediator::TestModelMediator(IDEBuilder *n_informationBuilder)
    : m_informationBuilder(n_informationBuilder)
{
}

void TestModelMediator::send(CommandItem *n_command, BaseColleague *n_sender) const
{
    if (!n_command || !isSender(n_sender, m_workSpaceColleague) || !m_mainIDEColleague)
        return;
    // The comparison gives the disabled flag: a WORKSPACE_TEST command yields false and enables
    // the tools, a WORKSPACE_CLASS command yields true and disables them.
    m_mainIDEColleague->setActionToolsDisabled(n_command->getTypeWorkSpace() != WORKSPACE_TEST);
}

bool TestModelMediator::command(CommandType n_commandType, BaseColleague *) const
{
    if (n_commandType == COMMAND_CLEAR_ERRORS && m_errorColleague)
        m_errorColleague->clear();
    // The answer is true for every command, including those that have no effect here.
    return true;
}

void TestModelMediator::sendError(MessageItem *n_message, BaseColleague *n_sender) const
{
    if (!n_message || !isSender(n_sender, m_testModelColleague))
        return;
    if (m_errorColleague)
        m_errorColleague->addError(n_message);
    // Selected even when no error list is set, since the two checks are independent.
    if (m_informationBuilder)
        m_informationBuilder->setCurrentPage(WINDOW_ERROR);
}

void TestModelMediator::sendInformation(QStringList n_lines, BaseColleague *n_sender) const
{
    if (!isSender(n_sender, m_testModelColleague))
        return;
    if (m_consoleColleague)
        m_consoleColleague->setInformation(n_lines);
    // Selected after the lines are handed over, so the console already has them when its page is
    // chosen.
    if (m_informationBuilder)
        m_informationBuilder->setCurrentPage(WINDOW_CONSOLE);
}

void TestModelMediator::setMainIDEColleague(MainIDEColleague *n_colleague)
{
    m_mainIDEColleague = n_colleague;
}

void TestModelMediator::setWorkSpaceColleague(WorkSpaceColleague *n_colleague)
{
    m_workSpaceColleague = n_colleague;
}

void TestModelMediator::setTestModelColleague(TestModelColleague *n_colleague)
{
    m_testModelColleague = n_colleague;
}

void TestModelMediator::setConsoleColleague(ConsoleColleague *n_colleague)
{
    m_consoleColleague = n_colleague;
}

void TestModelMediator::setErrorColleague(ErrorColleague *n_colleague)
{
    m_errorColleague = n_colleague;
}
