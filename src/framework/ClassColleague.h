#ifndef CLASSCOLLEAGUE_H
#define CLASSCOLLEAGUE_H

#include "EditorColleague.h"

// Colleague of the class editors.
class ClassColleague : public EditorColleague
{
public:
    explicit ClassColleague(BaseMediator *n_mediator);
};

#endif // CLASSCOLLEAGUE_H
