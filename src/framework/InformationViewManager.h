#ifndef INFORMATIONVIEWMANAGER_H
#define INFORMATIONVIEWMANAGER_H

#include "BaseViewManager.h"

// The information area's view manager; its pages take no class.
class InformationViewManager : public BaseViewManager
{
public:
    explicit InformationViewManager(FreeWindow *n_freeWindow);

    void changeViewMode(TypeWorkWindow n_typeWorkWindow) override;
    void setData(SelkoClass *n_class) override;
};

#endif // INFORMATIONVIEWMANAGER_H
