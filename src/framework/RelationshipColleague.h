// The colleague of the relation tree.
#ifndef RELATIONSHIPCOLLEAGUE_H
#define RELATIONSHIPCOLLEAGUE_H

#include "TreeColleague.h"

class QWidget;

// Colleague of the relation tree: the workspace's updates of relations, rules and constraints
// reach the tree through it, and so does the refresh that adds new relations.
class RelationshipColleague : public TreeColleague
{
public:
    using TreeColleague::TreeColleague;

    // Keeps the widget when it is the relation tree, else holds none.
    void setRelationshipWidget(QWidget *n_widget);
    // Adds the nodes of elements that the tree does not show yet.
    void updateView();
};

#endif // RELATIONSHIPCOLLEAGUE_H
