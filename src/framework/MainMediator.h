#ifndef MAINMEDIATOR_H
#define MAINMEDIATOR_H

#include "BaseMediator.h"

class CommandColleague;
class ErrorColleague;
class ParameterColleague;
class ProjectColleague;
class RelationshipColleague;
class WorkSpaceColleague;

// Joins the two trees, the workspace and the save commands: the trees' commands go to the
// workspace, the workspace's updates go back to the tree of the object's kind.
class MainMediator : public BaseMediator
{
public:
    MainMediator() = default;

    void send(CommandItem *n_command, BaseColleague *n_sender) const override;
    bool command(CommandType n_commandType, BaseColleague *n_sender) const override;
    void sendError(MessageItem *n_message, BaseColleague *n_sender) const override;
    void sendInformation(QStringList n_lines, BaseColleague *n_sender) const override;

    void setProjectCollegae(ProjectColleague *n_colleague);
    void setWorskSpaceColleague(WorkSpaceColleague *n_colleague);
    void setRelationshipColleague(RelationshipColleague *n_colleague);
    void setCommandColleague(CommandColleague *n_colleague);
    void setErrorColleague(ErrorColleague *n_colleague);
    void setParameterCollegae(ParameterColleague *n_colleague);

private:
    ProjectColleague *m_projectColleague = nullptr;
    WorkSpaceColleague *m_workSpaceColleague = nullptr;
    RelationshipColleague *m_relationshipColleague = nullptr;
    CommandColleague *m_commandColleague = nullptr;
    ErrorColleague *m_errorColleague = nullptr;
    ParameterColleague *m_parameterColleague = nullptr;
};

#endif // MAINMEDIATOR_H
