/*
 * Keeps a list of wrappers and one tab widget, and moves each wrapper's widget between being a
 * page and being a top-level window. changeViewMode picks the direction from the state kept in the
 * wrapper; goInside and goOutside record the new state there and then hide the tab widget if no
 * page is left. The tab widget is held through a guarded pointer, since its Qt parent may delete
 * it first.
 */
#include "FreeWindow.h"

#include "WidgetWrapper.h"

#include <QGuiApplication>
#include <QScreen>

FreeWindow::FreeWindow(QTabWidget &n_tabWidget)
    : m_tabWidget(&n_tabWidget)
{
}

FreeWindow::FreeWindow(WidgetWrapper *n_wrapper, QTabWidget &n_tabWidget)
    : FreeWindow(n_tabWidget)
{
    addWindow(n_wrapper);
}

FreeWindow::FreeWindow(QList<WidgetWrapper *> n_wrappers, QTabWidget &n_tabWidget)
    : FreeWindow(n_tabWidget)
{
    addWindow(n_wrappers);
}

FreeWindow::~FreeWindow()
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        QWidget *widget = wrapper->getWidget();
        if (!widget)
            continue;
        // Unparenting takes the page out of the tab widget, so deleting the tab widget below does
        // not delete the area with it.
        if (m_tabWidget && m_tabWidget->indexOf(widget) >= 0)
            widget->setParent(nullptr);
        else
            widget->hide();
    }
    delete m_tabWidget.data();
}

void FreeWindow::addWindow(WidgetWrapper *n_wrapper)
{
    if (!n_wrapper)
        return;
    m_wrappers.append(n_wrapper);
    addTab(n_wrapper);
}

void FreeWindow::addWindow(QList<WidgetWrapper *> n_wrappers)
{
    for (WidgetWrapper *wrapper : qAsConst(n_wrappers))
        addWindow(wrapper);
}

void FreeWindow::changeViewMode(TypeWorkWindow n_typeWorkWindow)
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (wrapper->getTypeWorkWindow() != n_typeWorkWindow)
            continue;
        if (wrapper->isInside())
            goOutside(wrapper);
        else
            goInside(wrapper);
    }
}

bool FreeWindow::isInside(TypeWorkWindow n_typeWorkWindow) const
{
    for (WidgetWrapper *wrapper : m_wrappers) {
        if (wrapper->getTypeWorkWindow() == n_typeWorkWindow)
            return wrapper->isInside();
    }
    // A kind that no wrapper has counts as outside; among several of one kind the first decides.
    return false;
}

void FreeWindow::setData(TypeWorkWindow n_typeWorkWindow, SelkoClass *n_class)
{
    for (WidgetWrapper *wrapper : qAsConst(m_wrappers)) {
        if (wrapper->getTypeWorkWindow() == n_typeWorkWindow)
            wrapper->setData(n_class);
    }
}

void FreeWindow::goInside(WidgetWrapper *n_wrapper)
{
    if (!n_wrapper)
        return;
    if (m_wrappers.contains(n_wrapper) && n_wrapper->getWidget())
        n_wrapper->getWidget()->hide();
    n_wrapper->setViewModeWindow(true);
    addTab(n_wrapper);
    showTabWidgetWhenNotEmpty();
}

void FreeWindow::goOutside(WidgetWrapper *n_wrapper)
{
    QWidget *widget = n_wrapper ? n_wrapper->getWidget() : nullptr;
    if (!widget)
        return;
    // The new parent and the Qt::Window flag turn the page into a top-level widget; Qt hides it on
    // the way, hence the show below.
    if (m_tabWidget && m_tabWidget->indexOf(widget) >= 0)
        widget->setParent(nullptr, widget->windowFlags() | Qt::Window);
    // Closing the main window ends the program even while areas stand outside it.
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    widget->show();
    widget->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        widget->move(centredPosition(screen->geometry(), widget->frameGeometry()));
    n_wrapper->setViewModeWindow(false);
    showTabWidgetWhenNotEmpty();
}

QPoint FreeWindow::centredPosition(const QRect &n_screen, const QRect &n_window)
{
    // On a 1920x1080 screen the spans are 1919 and 1079, and an 801x601 window has 800 and 600,
    // which gives (959 - 400, 539 - 300) = (559, 239).
    return QPoint(
        (n_screen.right() - n_screen.left()) / 2 - (n_window.right() - n_window.left()) / 2,
        (n_screen.bottom() - n_screen.top()) / 2 - (n_window.bottom() - n_window.top()) / 2);
}

void FreeWindow::addTab(WidgetWrapper *n_wrapper)
{
    QWidget *widget = n_wrapper->getWidget();
    if (m_tabWidget && widget)
        m_tabWidget->addTab(widget, widget->windowIcon(), n_wrapper->getTitle());
}

void FreeWindow::showTabWidgetWhenNotEmpty()
{
    if (m_tabWidget)
        m_tabWidget->setVisible(m_tabWidget->count() > 0);
}
