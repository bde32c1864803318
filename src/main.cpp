#include "LunorLogging.h"
#include "MainTitle.h"
#include "RuntimeDirectory.h"
#include "StartupConfiguration.h"
#include "frmMainIDE.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QHashFunctions>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    // Before any hash exists, so that string-keyed hashes iterate in insertion-driven order.
    qSetGlobalQHashSeed(0);
    // Before the toolkit looks for it, so that a session without one starts silently.
    RuntimeDirectory::provide();

    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(LUNOR_VERSION_TEXT));

    const QString programDirectory
        = StartupConfiguration::programDirectory(QCoreApplication::applicationDirPath());

    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

    QFile configurationFile(StartupConfiguration::configurationPath(programDirectory));
    const QString configuredLanguage = StartupConfiguration::readDefaultLanguage(configurationFile);
    // The window always starts the interface in Russian; the configured value is only reported.
    if (!configuredLanguage.isEmpty())
        qCDebug(lcStartup) << "DEFAULT_LANGUAGE in the configuration file:" << configuredLanguage;

    frmMainIDE mainWindow;
    mainWindow.show();
    // Delivers the language change of the window's start, which brings its form texts.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    mainWindow.setWindowTitle(getMainTitle(false));

    return application.exec();
}
