#ifndef EDITORCOLLEAGUE_H
#define EDITORCOLLEAGUE_H

#include "BaseColleague.h"

class MessageItem;

// What every property editor may ask of the error list: report a refused input, or empty
// the list before it validates again. One colleague serves all editors of its kind.
class EditorColleague : public BaseColleague
{
public:
    explicit EditorColleague(BaseMediator *n_mediator);

    void sendError(MessageItem *n_message);
    void clearError();
};

#endif // EDITORCOLLEAGUE_H
