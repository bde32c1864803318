/*
 * Specialises the file error by fixing its code and reason, leaving the caller to give only the
 * file name and the place of the error.
 */
#include "FileNotExistExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 533;
const char ERROR_REASON[] = "File not exist";
}

FileNotExistExceptionSelko::FileNotExistExceptionSelko(const QString &n_fileName,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : FileIOExceptionSelko(EXCEPTION_ID, n_fileName, QString::fromLatin1(ERROR_REASON), n_className,
        n_methodName, n_parentException)
{
}

void FileNotExistExceptionSelko::raise() const
{
    // Needed here although the base has one: the inherited raise() would throw the base type.
    throw *this;
}

FileNotExistExceptionSelko *FileNotExistExceptionSelko::clone() const
{
    return new FileNotExistExceptionSelko(*this);
}
