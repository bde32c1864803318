#ifndef BASEMEDIATOR_H
#define BASEMEDIATOR_H

#include "CommandType.h"

#include <QStringList>

class BaseColleague;
class CommandItem;
class MessageItem;
class SelkoClass;

// Receives what a colleague hands over and decides by the sender where it goes. Areas never
// call one another: every command, message and console line passes through a mediator.
class BaseMediator
{
public:
    BaseMediator() = default;
    BaseMediator(const BaseMediator &) = delete;
    BaseMediator &operator=(const BaseMediator &) = delete;
    virtual ~BaseMediator() = default;

    virtual void send(CommandItem *n_command, BaseColleague *n_sender) const = 0;
    virtual bool command(CommandType n_commandType, BaseColleague *n_sender) const = 0;
    virtual void sendError(MessageItem *n_message, BaseColleague *n_sender) const = 0;
    virtual void sendInformation(QStringList n_lines, BaseColleague *n_sender) const = 0;

    // The class the workspace works on: the root class of the open model, null while no
    // model is open. Not owned.
    void setData(SelkoClass *n_class);
    SelkoClass *getSelkoClass() const;

protected:
    // Whether the sender is the given colleague; an unset colleague is nobody.
    static bool isSender(const BaseColleague *n_sender, const BaseColleague *n_colleague);

private:
    SelkoClass *m_class = nullptr;
};

#endif // BASEMEDIATOR_H
