#ifndef WORKSPACECOLLEAGUE_H
#define WORKSPACECOLLEAGUE_H

#include "BaseColleague.h"
#include "TypeWorkSpaceWindow.h"

#include <QHash>
#include <QObject>

class CommandItem;
class IDEBuilder;

// Colleague of the central workspace of editor tabs. It opens no editor yet: commands are
// accepted and have no effect, and there is never an editor tab to save.
class WorkSpaceColleague : public QObject, public BaseColleague
{
    Q_OBJECT

public:
    WorkSpaceColleague(
        BaseMediator *n_mediator, IDEBuilder *n_workSpaceBuilder, QObject *n_parent = nullptr);

    void addColleague(TypeWorkSpaceWindow n_type, BaseColleague *n_colleague);
    void setTestMediator(BaseMediator *n_testMediator);

    virtual void execute(CommandItem *n_command);
    virtual bool save();
    virtual bool saveAll();
    // Has the mediator bring the views up to date.
    virtual void refresh();
    void retranslate() override;

    void runCurrentTest();
    void showCurrentGraph();
    void filterCurrentTest();
    void clearCurrentTest();

    // Forgets the wrappers whose editor tab has gone.
    void clearUnuseWidgetWrapper();

private:
    IDEBuilder *m_workSpaceBuilder;
    BaseMediator *m_testMediator = nullptr;
    QHash<TypeWorkSpaceWindow, BaseColleague *> m_colleagues;
};

#endif // WORKSPACECOLLEAGUE_H
