#include "CatalogueGeneration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

quint64 g_generation = 0;
// The application whose events are watched; it forgets itself when that application goes.
QPointer<QCoreApplication> g_watchedApplication;

} // namespace

CatalogueGeneration::CatalogueGeneration(QObject *n_application)
    : QObject(n_application)
{
}

quint64 CatalogueGeneration::current()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QCoreApplication::closingDown())
        return 0;
    if (g_watchedApplication != application) {
        // A new application starts with catalogues of its own: whatever was translated under
        // an earlier one is out of date.
        application->installEventFilter(new CatalogueGeneration(application));
        g_watchedApplication = application;
        ++g_generation;
    }
    // A catalogue loaded anew while installed announces itself by a posted event: taking it
    // now keeps the answer from lagging behind until the event loop comes to it.
    QCoreApplication::sendPostedEvents(application, QEvent::LanguageChange);
    return g_generation;
}

bool CatalogueGeneration::isCurrent(quint64 n_generation)
{
    return n_generation != 0 && n_generation == current();
}

bool CatalogueGeneration::eventFilter(QObject *n_watched, QEvent *n_event)
{
    if (n_event->type() == QEvent::LanguageChange && n_watched == QCoreApplication::instance())
        ++g_generation;
    return false;
}
