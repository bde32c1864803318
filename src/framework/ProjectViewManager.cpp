/*
 * Forwards to the free window: a view mode passes through as the caller gave it, while class data
 * is addressed to the project window. Without a free window both calls do nothing.
 */
#include "ProjectViewManager.h"

#include "FreeWindow.h"

ProjectViewManager::ProjectViewManager(FreeWindow *n_freeWindow)
    : BaseViewManager(n_freeWindow)
{
}

void ProjectViewManager::changeViewMode(TypeWorkWindow n_typeWorkWindow)
{
    if (getFreeWindow())
        getFreeWindow()->changeViewMode(n_typeWorkWindow);
}

void ProjectViewManager::setData(SelkoClass *n_class)
{
    if (!getFreeWindow())
        return;
    getFreeWindow()->setData(WINDOW_PROJECT, n_class);
}
