/*
 * Passes view mode changes and the class on to the free window, for the console first and then the
 * error list, and does nothing without a free window.
 */
#include "InformationViewManager.h"

#include "FreeWindow.h"

InformationViewManager::InformationViewManager(FreeWindow *n_freeWindow)
    : BaseViewManager(n_freeWindow)
{
}

void InformationViewManager::changeViewMode(TypeWorkWindow n_typeWorkWindow)
{
    if (getFreeWindow())
        getFreeWindow()->changeViewMode(n_typeWorkWindow);
}

void InformationViewManager::setData(SelkoClass *n_class)
{
    if (!getFreeWindow())
        return;
    getFreeWindow()->setData(WINDOW_CONSOLE, n_class);
    getFreeWindow()->setData(WINDOW_ERROR, n_class);
}
