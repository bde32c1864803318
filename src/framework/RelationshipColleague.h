#ifndef RELATIONSHIPCOLLEAGUE_H
#define RELATIONSHIPCOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>

class CommandItem;
class QWidget;
class wContainerRelationshipArea;

// Colleague of the relation tree: passes the tree's commands to the main mediator and brings
// the tree the workspace's updates of relations, rules and constraints.
class RelationshipColleague : public BaseColleague
{
public:
    explicit RelationshipColleague(BaseMediator *n_mediator);

    void send(CommandItem *n_command);
    // Keeps the widget when it is a relation tree, else holds none.
    void setRelationshipWidget(QWidget *n_widget);
    // Retitles or adds the tree node named by an update command.
    virtual void setTitle(CommandItem *n_command);
    // Adds the nodes of relations that the tree does not show yet.
    virtual void updateView();
    void retranslate() override;

private:
    QPointer<wContainerRelationshipArea> m_relationshipArea;
};

#endif // RELATIONSHIPCOLLEAGUE_H
