/*
 * Builds the error for a failed file operation, adding a file name and a reason to the code,
 * description, class and method held by the base. The constructor without a code delegates to the
 * one that takes a code, so a subclass can report its own code while the description stays the
 * same.
 */
#include "FileIOExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 532;
const char DEFAULT_DESCRIPTION[] = "Problem with file";
}

FileIOExceptionSelko::FileIOExceptionSelko(const QString &n_fileName, const QString &n_errorReason,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : FileIOExceptionSelko(
        EXCEPTION_ID, n_fileName, n_errorReason, n_className, n_methodName, n_parentException)
{
}

FileIOExceptionSelko::FileIOExceptionSelko(int n_exceptionId, const QString &n_fileName,
    const QString &n_errorReason, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(n_exceptionId, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_fileName(n_fileName)
    , m_errorReason(n_errorReason)
{
}

void FileIOExceptionSelko::raise() const
{
    // The thrown copy has the static type of *this, so a subclass without its own raise() would be
    // sliced to this class.
    throw *this;
}

FileIOExceptionSelko *FileIOExceptionSelko::clone() const
{
    return new FileIOExceptionSelko(*this);
}

QString FileIOExceptionSelko::toString(bool n_addEndLine) const
{
    // The base gets false so that the line end comes after the two fields, not before them.
    QString text = ExceptionSelko::toString(false);
    text += line("File name: ", m_fileName);
    text += line("Error Reason: ", m_errorReason);
    text += endLineIf(n_addEndLine);
    return text;
}

QString FileIOExceptionSelko::getFileName() const
{
    return m_fileName;
}
