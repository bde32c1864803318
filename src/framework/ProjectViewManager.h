/*
 * Declares the view manager that ties the inherited view operations to the project tree; the free
 * window is kept by the base class.
 */
#ifndef PROJECTVIEWMANAGER_H
#define PROJECTVIEWMANAGER_H

#include "BaseViewManager.h"

// The project tree's view manager.
class ProjectViewManager : public BaseViewManager
{
public:
    explicit ProjectViewManager(FreeWindow *n_freeWindow);

    void changeViewMode(TypeWorkWindow n_typeWorkWindow) override;
    void setData(SelkoClass *n_class) override;
};

#endif // PROJECTVIEWMANAGER_H
