#ifndef RELATIONCOLLEAGUE_H
#define RELATIONCOLLEAGUE_H

#include "EditorColleague.h"

// Colleague of the relation editors.
class RelationColleague : public EditorColleague
{
public:
    explicit RelationColleague(BaseMediator *n_mediator);
};

#endif // RELATIONCOLLEAGUE_H
