/*
 * Declares a mediator that holds plain pointers to its colleagues and to the information builder
 * and deletes none of them. The builder comes with the constructor and the colleagues through
 * setters, because each colleague needs a finished mediator for its own constructor.
 */
#ifndef ERRORMEDIATOR_H
#define ERRORMEDIATOR_H

#include "BaseMediator.h"

class ClassColleague;
class ErrorColleague;
class IDEBuilder;
class ParameterColleague;
class RelationColleague;
class RuleColleague;
class WorkSpaceColleague;

// Takes the validation messages of the property editors to the error list and brings the
// error page of the information area to the front.
class ErrorMediator : virtual public BaseMediator
{
public:
    explicit ErrorMediator(IDEBuilder *n_informationBuilder);

    void send(CommandItem *n_command, BaseColleague *n_sender) const override;
    bool command(CommandType n_commandType, BaseColleague *n_sender) const override;
    void sendError(MessageItem *n_message, BaseColleague *n_sender) const override;
    // Discards the lines; this mediator passes them to nobody.
    void sendInformation(QStringList n_lines, BaseColleague *n_sender) const override;

    void setErrorColleague(ErrorColleague *n_colleague);
    void setWorkSpaceColleague(WorkSpaceColleague *n_colleague);
    void setClassColleague(ClassColleague *n_colleague);
    void setParameterColleague(ParameterColleague *n_colleague);
    void setRelationColleague(RelationColleague *n_colleague);
    void setRuleColleague(RuleColleague *n_colleague);

private:
    // Decides whether sendError acts: true when the sender is one of the four editor colleagues
    // set here.
    bool isEditorColleague(const BaseColleague *n_sender) const;

    ErrorColleague *m_errorColleague = nullptr;
    WorkSpaceColleague *m_workSpaceColleague = nullptr;
    ClassColleague *m_classColleague = nullptr;
    ParameterColleague *m_parameterColleague = nullptr;
    RelationColleague *m_relationColleague = nullptr;
    RuleColleague *m_ruleColleague = nullptr;
    // Not owned; with null, messages still reach the list but no page is brought forward.
    IDEBuilder *m_informationBuilder;
};

#endif // ERRORMEDIATOR_H
