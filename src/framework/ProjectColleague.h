#ifndef PROJECTCOLLEAGUE_H
#define PROJECTCOLLEAGUE_H

#include "TreeColleague.h"

// Colleague of the project tree: the workspace's updates of classes and parameters reach the
// tree through it.
class ProjectColleague : public TreeColleague
{
public:
    using TreeColleague::TreeColleague;

    void setProjectWidget(QWidget *n_widget) { setTreeWidget(n_widget); }
};

#endif // PROJECTCOLLEAGUE_H
