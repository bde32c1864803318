/*
 * Locates the configuration file and reads the default language from it. The result of
 * programDirectory goes into configurationPath, and the caller opens a QFile on that path for
 * readDefaultLanguage.
 */
#include "StartupConfiguration.h"

#include <QFile>

const QString StartupConfiguration::CONFIGURATION_FILE_NAME = QStringLiteral("VIRevodovuva.cfg");
const QString StartupConfiguration::DEFAULT_LANGUAGE_KEY = QStringLiteral("DEFAULT_LANGUAGE");

namespace {
const QString BUNDLE_NAME = QStringLiteral("Lunor.app");
}

QString StartupConfiguration::programDirectory(const QString &n_applicationDirPath)
{
    const int bundleAt = n_applicationDirPath.indexOf(BUNDLE_NAME);
    // In "/Applications/Lunor.app/Contents/MacOS" the bundle starts at 14, and left(13) gives
    // "/Applications" without its slash, which configurationPath adds again. At 0 nothing stands
    // before the bundle, so the path is returned whole.
    if (bundleAt > 0)
        return n_applicationDirPath.left(bundleAt - 1);
    return n_applicationDirPath;
}

QString StartupConfiguration::configurationPath(const QString &n_programDirectory)
{
    return n_programDirectory + QLatin1Char('/') + CONFIGURATION_FILE_NAME;
}

QString StartupConfiguration::readDefaultLanguage(QFile &n_file)
{
    if (!n_file.exists() || !n_file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    while (!n_file.atEnd()) {
        // A line ends at its first zero byte, whatever follows it.
        const QByteArray raw = n_file.readLine();
        // Nothing read before the end means the read failed; without this the loop could go on for
        // ever.
        if (raw.isEmpty())
            break;
        const QString line = QString::fromUtf8(raw.constData());
        if (!line.contains(DEFAULT_LANGUAGE_KEY))
            continue;
        // The first line with the key settles the result: without an equals sign the search ends
        // empty, and later lines are not tried. Only the first sign divides, so a value may
        // contain others.
        const int equalsAt = line.indexOf(QLatin1Char('='));
        if (equalsAt < 0)
            return QString();
        return line.mid(equalsAt + 1).trimmed();
    }
    return QString();
}
