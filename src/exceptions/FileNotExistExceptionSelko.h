/*
 * Declares the file error for a missing file; text output and the file name getter are inherited,
 * while raise() and clone() are redone to keep the type.
 */
#ifndef FILENOTEXISTEXCEPTIONSELKO_H
#define FILENOTEXISTEXCEPTIONSELKO_H

#include "FileIOExceptionSelko.h"

class FileNotExistExceptionSelko : public FileIOExceptionSelko
{
public:
    FileNotExistExceptionSelko(const QString &n_fileName, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    FileNotExistExceptionSelko *clone() const override;
};

#endif // FILENOTEXISTEXCEPTIONSELKO_H
