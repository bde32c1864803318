// The colleague of a tree of the model's elements, whichever tree it is.
#ifndef TREECOLLEAGUE_H
#define TREECOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>

class CommandItem;
class IdTreeArea;

// Passes a tree's commands to the main mediator and brings the tree the workspace's updates of
// its elements; the tree is held through what every tree offers, whichever kind it is.
class TreeColleague : public BaseColleague
{
public:
    explicit TreeColleague(BaseMediator *n_mediator);

    void send(CommandItem *n_command);
    // Adds, retitles or moves the tree node named by an update command.
    void setTitle(CommandItem *n_command);
    void retranslate() override;

protected:
    void holdTree(IdTreeArea *n_tree);
    IdTreeArea *tree() const;

private:
    QPointer<IdTreeArea> m_tree;
};

#endif // TREECOLLEAGUE_H
