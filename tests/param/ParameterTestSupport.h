/*
 * Gives editor tests a mediator that keeps what it receives in public lists, which the tests read
 * directly. The overrides are const, so the lists have to be mutable.
 */
#ifndef PARAMETERTESTSUPPORT_H
#define PARAMETERTESTSUPPORT_H

#include "BaseMediator.h"
#include "CommandItem.h"
#include "MessageItem.h"

#include <QStringList>

// Records what an editor's colleague hands over: error rows as "<id>|<text>" and commands.
class RecordingMediator : public BaseMediator
{
public:
    void send(CommandItem *, BaseColleague *) const override { }
    bool command(CommandType n_commandType, BaseColleague *) const override
    {
        // Noted before the clearing, so the clear command itself stays in the list, while messages
        // holds just the errors sent since then.
        commands << n_commandType;
        if (n_commandType == COMMAND_CLEAR_ERRORS)
            messages.clear();
        return true;
    }
    void sendError(MessageItem *n_message, BaseColleague *) const override
    {
        messages << n_message->getUid() + QLatin1Char('|') + n_message->getInformation();
    }
    void sendInformation(QStringList, BaseColleague *) const override { }

    mutable QStringList messages;
    mutable QList<CommandType> commands;
};

#endif // PARAMETERTESTSUPPORT_H
