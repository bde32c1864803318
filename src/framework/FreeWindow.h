#ifndef FREEWINDOW_H
#define FREEWINDOW_H

#include "TypeWorkWindow.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTabWidget>

class SelkoClass;
class WidgetWrapper;

// Moves the wrapped areas of one tab widget between being its pages and standing as free
// windows centred on the screen. It owns the tab widget, not the wrappers.
class FreeWindow
{
public:
    explicit FreeWindow(QTabWidget &n_tabWidget);
    FreeWindow(WidgetWrapper *n_wrapper, QTabWidget &n_tabWidget);
    FreeWindow(QList<WidgetWrapper *> n_wrappers, QTabWidget &n_tabWidget);
    FreeWindow(const FreeWindow &) = delete;
    FreeWindow &operator=(const FreeWindow &) = delete;
    // Takes the pages out of the tab widget and hides the free windows before the tab widget
    // goes, so that the areas outlive it.
    ~FreeWindow();

    void addWindow(WidgetWrapper *n_wrapper);
    void addWindow(QList<WidgetWrapper *> n_wrappers);

    // Moves every area of the kind out when it is a page, else back in.
    void changeViewMode(TypeWorkWindow n_typeWorkWindow);
    bool isInside(TypeWorkWindow n_typeWorkWindow) const;
    void setData(TypeWorkWindow n_typeWorkWindow, SelkoClass *n_class);
    void goInside(WidgetWrapper *n_wrapper);
    void goOutside(WidgetWrapper *n_wrapper);

    // The top-left corner that centres a window on a screen; each half is taken from the
    // right-minus-left span and truncated toward zero.
    static QPoint centredPosition(const QRect &n_screen, const QRect &n_window);

private:
    void addTab(WidgetWrapper *n_wrapper);
    void showTabWidgetWhenNotEmpty();

    QList<WidgetWrapper *> m_wrappers;
    QPointer<QTabWidget> m_tabWidget;
};

#endif // FREEWINDOW_H
