/*
 * Declares the view manager that ties the inherited view operations to the relation tree; the free
 * window is kept by the base class.
 */
#ifndef RELATIONSHIPVIEWMANAGER_H
#define RELATIONSHIPVIEWMANAGER_H

#include "BaseViewManager.h"

// The relation tree's view manager.
class RelationshipViewManager : public BaseViewManager
{
public:
    explicit RelationshipViewManager(FreeWindow *n_freeWindow);

    void changeViewMode(TypeWorkWindow n_typeWorkWindow) override;
    void setData(SelkoClass *n_class) override;
};

#endif // RELATIONSHIPVIEWMANAGER_H
