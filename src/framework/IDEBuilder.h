#ifndef IDEBUILDER_H
#define IDEBUILDER_H

#include "TypeWorkWindow.h"

#include <QList>
#include <QPointer>
#include <QTabWidget>

class FreeWindow;
class QLayout;
class QWidget;
class WidgetWrapper;

// Makes one area of the work area: its tab widget, the area widgets wrapped in window
// wrappers, and the free window that moves them out of the tab widget and back.
// A builder owns its wrappers (and so their widgets) and its free window.
class IDEBuilder
{
public:
    IDEBuilder() = default;
    IDEBuilder(const IDEBuilder &) = delete;
    IDEBuilder &operator=(const IDEBuilder &) = delete;
    virtual ~IDEBuilder();

    virtual void build(QWidget *n_parent);
    virtual QLayout *getResultBuild();
    virtual QList<WidgetWrapper *> getWidgets();
    virtual QTabWidget *getTabWidget();
    virtual FreeWindow *getFreeWindow();
    // Empties the area when the open model is closed.
    virtual void clear();
    // Re-reads the area's titles in the current language.
    virtual void retranslate() = 0;

    void refresh();
    // Brings the pages of the given kind to the front of the tab widget; a page that stands
    // in a free window stays where it is.
    void setCurrentPage(TypeWorkWindow n_typeWorkWindow);

protected:
    void addWidgetWrapper(WidgetWrapper *n_wrapper);
    void setTabWidget(QTabWidget *n_tabWidget);
    void setFreeWindow(FreeWindow *n_freeWindow);

private:
    QList<WidgetWrapper *> m_widgets;
    QPointer<QTabWidget> m_tabWidget;
    FreeWindow *m_freeWindow = nullptr;
};

#endif // IDEBUILDER_H
