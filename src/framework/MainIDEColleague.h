#ifndef MAINIDECOLLEAGUE_H
#define MAINIDECOLLEAGUE_H

#include "BaseColleague.h"

#include <QAction>
#include <QList>
#include <QPointer>

// Colleague of the main window's test actions, which the test mediator switches on while a
// model test tab is the current editor tab.
class MainIDEColleague : public BaseColleague
{
public:
    explicit MainIDEColleague(BaseMediator *n_mediator);

    void setActionTools(QList<QAction *> n_actions);
    void addActionTools(QAction *n_action);
    virtual void setActionToolsDisabled(bool n_disabled);

private:
    QList<QPointer<QAction>> m_actions;
};

#endif // MAINIDECOLLEAGUE_H
