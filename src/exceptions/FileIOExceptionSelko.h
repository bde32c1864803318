/*
 * Declares an error that carries a file name and a reason, and that serves both as a usable error
 * and as a base for narrower file errors.
 */
#ifndef FILEIOEXCEPTIONSELKO_H
#define FILEIOEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

// A file problem; the subclasses tell the cause through their code and reason.
class FileIOExceptionSelko : public ExceptionSelko
{
public:
    FileIOExceptionSelko(const QString &n_fileName, const QString &n_errorReason,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());
    // For subclasses with a code of their own; the description cannot be passed in.
    FileIOExceptionSelko(int n_exceptionId, const QString &n_fileName, const QString &n_errorReason,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    FileIOExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getFileName() const;

private:
    QString m_fileName;
    // Has no getter, so outside the class it shows only in the toString() text.
    QString m_errorReason;
};

#endif // FILEIOEXCEPTIONSELKO_H
