#ifndef RELATIONSHIPCOLLEAGUE_H
#define RELATIONSHIPCOLLEAGUE_H

#include "TreeColleague.h"

// Colleague of the relation tree: the workspace's updates of relations, rules and constraints
// reach the tree through it, and so does the refresh that adds new relations.
class RelationshipColleague : public TreeColleague
{
public:
    using TreeColleague::TreeColleague;

    void setRelationshipWidget(QWidget *n_widget) { setTreeWidget(n_widget); }
};

#endif // RELATIONSHIPCOLLEAGUE_H
