// The per-user runtime directory, made private to the user before the toolkit looks for it.
#include "RuntimeDirectory.h"

#include "LunorLogging.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char RUNTIME_VARIABLE[] = "XDG_RUNTIME_DIR";
const mode_t PRIVATE_MODE = 0700;

// Takes the effective user, the same one privateDirectory compares the owner with. Without a
// passwd entry the number serves as the name, so user 1000 gets "runtime-1000".
QString userName()
{
    const uid_t user = ::geteuid();
    if (const passwd *entry = ::getpwuid(user))
        return QFile::decodeName(entry->pw_name);
    return QString::number(user);
}

} // namespace

QString RuntimeDirectory::provide()
{
    if (!qEnvironmentVariableIsEmpty(RUNTIME_VARIABLE))
        return QString();
    const QString directory = privateDirectory(QDir::tempPath());
    if (directory.isEmpty())
        return QString();
    // Set only once the directory has passed its checks, so a failure leaves the environment as it
    // was.
    qputenv(RUNTIME_VARIABLE, QFile::encodeName(directory));
    qCDebug(lcStartup).noquote() << "runtime directory:" << directory;
    return directory;
}

QString RuntimeDirectory::privateDirectory(const QString &n_temporaryDirectory)
{
    const QString directory = n_temporaryDirectory + QStringLiteral("/runtime-") + userName();
    const QByteArray path = QFile::encodeName(directory);
    // An existing entry is let through, as it may come from an earlier start; the checks below
    // decide whether it will do.
    if (::mkdir(path.constData(), PRIVATE_MODE) != 0 && errno != EEXIST)
        return QString();
    // Opened without following a link, so that what is checked is what is made private.
    const int handle = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return QString();
    struct stat status;
    // The owner is tested before the mode is touched. Mode 0700 is left as it is, while 0755 is
    // narrowed through the open handle. The mask 07777 takes in the set-id and sticky bits too, so
    // 01700 is also reset.
    const bool isPrivate = ::fstat(handle, &status) == 0 && status.st_uid == ::geteuid()
        && ((status.st_mode & 07777) == PRIVATE_MODE || ::fchmod(handle, PRIVATE_MODE) == 0);
    ::close(handle);
    return isPrivate ? directory : QString();
}
