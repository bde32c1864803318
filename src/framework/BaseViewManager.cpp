/*
 * Default behaviour of an area: mode and data changes are ignored, and the question of place goes
 * to the free window.
 */
#include "BaseViewManager.h"

#include "FreeWindow.h"

BaseViewManager::BaseViewManager(FreeWindow *n_freeWindow)
    : m_freeWindow(n_freeWindow)
{
}

void BaseViewManager::changeViewMode(TypeWorkWindow) { }

void BaseViewManager::setData(SelkoClass *) { }

bool BaseViewManager::isInside(TypeWorkWindow n_typeWorkWindow)
{
    // With no free window the answer is false.
    return m_freeWindow && m_freeWindow->isInside(n_typeWorkWindow);
}

FreeWindow *BaseViewManager::getFreeWindow() const
{
    return m_freeWindow;
}
