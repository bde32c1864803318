/*
 * Forwards to the free window: a view mode passes through as the caller gave it, while class data
 * is addressed to the relation window. Without a free window both calls do nothing.
 */
#include "RelationshipViewManager.h"

#include "FreeWindow.h"

RelationshipViewManager::RelationshipViewManager(FreeWindow *n_freeWindow)
    : BaseViewManager(n_freeWindow)
{
}

void RelationshipViewManager::changeViewMode(TypeWorkWindow n_typeWorkWindow)
{
    if (getFreeWindow())
        getFreeWindow()->changeViewMode(n_typeWorkWindow);
}

void RelationshipViewManager::setData(SelkoClass *n_class)
{
    if (!getFreeWindow())
        return;
    getFreeWindow()->setData(WINDOW_RELATIONSHIP, n_class);
}
