#ifndef COMMANDCOLLEAGUE_H
#define COMMANDCOLLEAGUE_H

#include "BaseColleague.h"

// The director's colleague for the save commands of the main window.
class CommandColleague : public BaseColleague
{
public:
    explicit CommandColleague(BaseMediator *n_mediator);

    // Saves the current editor tab; false when it refused.
    bool save();
    // Saves every open editor tab; false when one of them refused.
    bool saveAll();
};

#endif // COMMANDCOLLEAGUE_H
