#ifndef TESTMODELMEDIATOR_H
#define TESTMODELMEDIATOR_H

#include "BaseMediator.h"

class ConsoleColleague;
class ErrorColleague;
class IDEBuilder;
class MainIDEColleague;
class TestModelColleague;
class WorkSpaceColleague;

// Joins the model test tabs with the console, the error list and the main window's test
// actions, which are enabled while a model test tab is the current editor tab.
class TestModelMediator : public BaseMediator
{
public:
    explicit TestModelMediator(IDEBuilder *n_informationBuilder);

    void send(CommandItem *n_command, BaseColleague *n_sender) const override;
    bool command(CommandType n_commandType, BaseColleague *n_sender) const override;
    void sendError(MessageItem *n_message, BaseColleague *n_sender) const override;
    void sendInformation(QStringList n_lines, BaseColleague *n_sender) const override;

    void setMainIDEColleague(MainIDEColleague *n_colleague);
    void setWorkSpaceColleague(WorkSpaceColleague *n_colleague);
    void setTestModelColleague(TestModelColleague *n_colleague);
    void setConsoleColleague(ConsoleColleague *n_colleague);
    void setErrorColleague(ErrorColleague *n_colleague);

private:
    MainIDEColleague *m_mainIDEColleague = nullptr;
    WorkSpaceColleague *m_workSpaceColleague = nullptr;
    TestModelColleague *m_testModelColleague = nullptr;
    ConsoleColleague *m_consoleColleague = nullptr;
    ErrorColleague *m_errorColleague = nullptr;
    IDEBuilder *m_informationBuilder;
};

#endif // TESTMODELMEDIATOR_H
