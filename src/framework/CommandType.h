#ifndef COMMANDTYPE_H
#define COMMANDTYPE_H

#include <QtGlobal>

// What a colleague asks of its mediator besides passing a record on.
enum CommandType : qint32 {
    COMMAND_SAVE = 0, // save the current editor tab
    COMMAND_SAVE_ALL = 1, // save every editor tab
    COMMAND_REFRESH = 2, // refresh the views (the relation tree)
    COMMAND_CLEAR_ERRORS = 3 // clear the error list
};

#endif // COMMANDTYPE_H
