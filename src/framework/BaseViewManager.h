#ifndef BASEVIEWMANAGER_H
#define BASEVIEWMANAGER_H

#include "TypeWorkWindow.h"

class FreeWindow;
class SelkoClass;

// What the main window and the main controller may do with one area: move it between its
// tab widget and a free window, ask where it stands, and hand it the active class.
class BaseViewManager
{
public:
    explicit BaseViewManager(FreeWindow *n_freeWindow);
    BaseViewManager(const BaseViewManager &) = delete;
    BaseViewManager &operator=(const BaseViewManager &) = delete;
    virtual ~BaseViewManager() = default;

    virtual void changeViewMode(TypeWorkWindow n_typeWorkWindow);
    virtual void setData(SelkoClass *n_class);
    virtual bool isInside(TypeWorkWindow n_typeWorkWindow);

protected:
    FreeWindow *getFreeWindow() const;

private:
    FreeWindow *m_freeWindow;
};

#endif // BASEVIEWMANAGER_H
