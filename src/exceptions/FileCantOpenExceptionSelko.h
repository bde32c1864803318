/*
 * Declares the file exception that also remembers the mode in which the file was to be opened.
 */
#ifndef FILECANTOPENEXCEPTIONSELKO_H
#define FILECANTOPENEXCEPTIONSELKO_H

#include "FileIOExceptionSelko.h"

#include <QIODevice>

class FileCantOpenExceptionSelko : public FileIOExceptionSelko
{
public:
    FileCantOpenExceptionSelko(const QString &n_fileName, QIODevice::OpenMode n_fileOpenMode,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    FileCantOpenExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    // Returns the full set of flags, which a handler needs when the text says "Undefined".
    QIODevice::OpenMode getFileOpenMode() const;

    // Names single modes only; a combination of flags is "Undefined".
    static QString convertOpenModeFlagToQString(QIODevice::OpenMode n_fileOpenMode);

private:
    // Stored unchanged, so no flag is lost in a combination that has no name.
    QIODevice::OpenMode m_fileOpenMode;
};

#endif // FILECANTOPENEXCEPTIONSELKO_H
