#ifndef BASEERRORMEDIATOR_H
#define BASEERRORMEDIATOR_H

class MessageItem;

// Interface of a receiver of error messages alone; the error mediator of the work area
// takes the messages through its full mediator interface instead.
class BaseErrorMediator
{
public:
    virtual ~BaseErrorMediator() = default;
    virtual void sendError(MessageItem *n_message) = 0;
};

#endif // BASEERRORMEDIATOR_H
