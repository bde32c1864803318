// The colleague of a tree of the model's elements, whichever tree it is.
#ifndef TREECOLLEAGUE_H
#define TREECOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>

class CommandItem;
class IdTreeArea;
class QWidget;

// Passes a tree's commands to the main mediator and brings the tree the workspace's updates of
// its elements; the tree is held through what every tree offers, whichever kind it is.
class TreeColleague : public BaseColleague
{
public:
    explicit TreeColleague(BaseMediator *n_mediator);

    void send(CommandItem *n_command);
    // Keeps the widget when it is a tree, else holds none.
    void setTreeWidget(QWidget *n_widget);
    // Adds, retitles or moves the tree node named by an update command.
    virtual void setTitle(CommandItem *n_command);
    // Adds the nodes of elements that the tree does not show yet.
    virtual void updateView();
    void retranslate() override;

private:
    QPointer<IdTreeArea> m_tree;
};

#endif // TREECOLLEAGUE_H
