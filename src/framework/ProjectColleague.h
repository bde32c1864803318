// The colleague of the project tree.
#ifndef PROJECTCOLLEAGUE_H
#define PROJECTCOLLEAGUE_H

#include "TreeColleague.h"

class QWidget;

// Colleague of the project tree: the workspace's updates of classes and parameters reach the
// tree through it.
class ProjectColleague : public TreeColleague
{
public:
    using TreeColleague::TreeColleague;

    // Keeps the widget when it is the project tree, else holds none.
    void setProjectWidget(QWidget *n_widget);
};

#endif // PROJECTCOLLEAGUE_H
