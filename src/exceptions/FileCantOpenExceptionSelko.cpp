/*
 * Reports a file that could not be opened, passing a fixed reason to FileIOExceptionSelko and
 * adding the requested open mode to its text. The mode is kept as flags and becomes a name when
 * toString() asks for it.
 */
#include "FileCantOpenExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 531;
const char ERROR_REASON[] = "Can't open file";
}

FileCantOpenExceptionSelko::FileCantOpenExceptionSelko(const QString &n_fileName,
    QIODevice::OpenMode n_fileOpenMode, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : FileIOExceptionSelko(EXCEPTION_ID, n_fileName, QString::fromLatin1(ERROR_REASON), n_className,
        n_methodName, n_parentException)
    , m_fileOpenMode(n_fileOpenMode)
{
}

void FileCantOpenExceptionSelko::raise() const
{
    throw *this;
}

FileCantOpenExceptionSelko *FileCantOpenExceptionSelko::clone() const
{
    return new FileCantOpenExceptionSelko(*this);
}

QString FileCantOpenExceptionSelko::toString(bool n_addEndLine) const
{
    // Starts from the direct base and not from ExceptionSelko, so whatever FileIOExceptionSelko
    // renders is kept.
    QString text = FileIOExceptionSelko::toString(false);
    text += line("File Open Mode: ", convertOpenModeFlagToQString(m_fileOpenMode));
    text += endLineIf(n_addEndLine);
    return text;
}

QIODevice::OpenMode FileCantOpenExceptionSelko::getFileOpenMode() const
{
    return m_fileOpenMode;
}

QString FileCantOpenExceptionSelko::convertOpenModeFlagToQString(QIODevice::OpenMode n_fileOpenMode)
{
    // Compares the whole flag value and does not test single bits. ReadWrite has a label although
    // it is ReadOnly and WriteOnly combined, 1 | 2 = 3. WriteOnly with Text is 2 | 16 = 18, which
    // matches no case and falls to the default.
    switch (static_cast<int>(n_fileOpenMode)) {
    case QIODevice::NotOpen:
        return QStringLiteral("Not Open");
    case QIODevice::ReadOnly:
        return QStringLiteral("Read Only");
    case QIODevice::WriteOnly:
        return QStringLiteral("Write Only");
    case QIODevice::ReadWrite:
        return QStringLiteral("ReadWrite");
    case QIODevice::Append:
        return QStringLiteral("Append");
    case QIODevice::Truncate:
        return QStringLiteral("Truncate");
    case QIODevice::Text:
        return QStringLiteral("Text");
    case QIODevice::Unbuffered:
        return QStringLiteral("Unbuffered");
    default:
        return QStringLiteral("Undefined");
    }
}
