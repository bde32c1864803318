#ifndef WORKSPACEVIEWMANAGER_H
#define WORKSPACEVIEWMANAGER_H

#include "BaseViewManager.h"

class BaseMediator;

// The workspace's view manager: the editor tabs stay in place, and the class it is handed
// becomes the active class of the mediator.
class WorkSpaceViewManager : public BaseViewManager
{
public:
    explicit WorkSpaceViewManager(FreeWindow *n_freeWindow);

    void setData(SelkoClass *n_class) override;
    void setMediator(BaseMediator *n_mediator);

private:
    BaseMediator *m_mediator = nullptr;
};

#endif // WORKSPACEVIEWMANAGER_H
