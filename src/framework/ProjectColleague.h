#ifndef PROJECTCOLLEAGUE_H
#define PROJECTCOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>

class CommandItem;
class QWidget;
class wContainerProjectArea;

// Colleague of the project tree: passes the tree's commands to the main mediator and brings
// the tree the workspace's updates of classes and parameters.
class ProjectColleague : public BaseColleague
{
public:
    explicit ProjectColleague(BaseMediator *n_mediator);

    void send(CommandItem *n_command);
    // Keeps the widget when it is a project tree, else holds none.
    void setProjectWidget(QWidget *n_widget);
    // Adds, retitles or moves the tree node named by an update command.
    virtual void setTitle(CommandItem *n_command);
    void retranslate() override;

private:
    QPointer<wContainerProjectArea> m_projectArea;
};

#endif // PROJECTCOLLEAGUE_H
