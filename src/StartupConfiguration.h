#ifndef STARTUPCONFIGURATION_H
#define STARTUPCONFIGURATION_H

#include <QString>

class QFile;

// The optional configuration file that lies beside the program (or beside its bundle).
class StartupConfiguration
{
public:
    static const QString CONFIGURATION_FILE_NAME;
    static const QString DEFAULT_LANGUAGE_KEY;

    // The program's directory, or, when it lies inside the application bundle, the
    // directory that holds the bundle.
    static QString programDirectory(const QString &n_applicationDirPath);
    static QString configurationPath(const QString &n_programDirectory);

    // The value of the first line that mentions the key; empty when the file is missing,
    // unreadable or has no such line.
    static QString readDefaultLanguage(QFile &n_file);
};

#endif // STARTUPCONFIGURATION_H
