/*
 * Passes a chosen class to the free window, if any, and then to the mediator, which is skipped
 * until setMediator() has supplied one.
 */
#include "WorkSpaceViewManager.h"

#include "BaseMediator.h"
#include "FreeWindow.h"

WorkSpaceViewManager::WorkSpaceViewManager(FreeWindow *n_freeWindow)
    : BaseViewManager(n_freeWindow)
{
}

void WorkSpaceViewManager::setData(SelkoClass *n_class)
{
    if (getFreeWindow())
        getFreeWindow()->setData(WINDOW_WORKSPACE, n_class);
    if (m_mediator)
        m_mediator->setData(n_class);
}

void WorkSpaceViewManager::setMediator(BaseMediator *n_mediator)
{
    m_mediator = n_mediator;
}
