#include "XmlFileWriter.h"

#include "DomTextWriter.h"
#include "FileCantOpenExceptionSelko.h"
#include "FileIOExceptionSelko.h"
#include "LunorLogging.h"

#include <QDebug>
#include <QSaveFile>

void XmlFileWriter::writeDocument(const QDomDocument &n_document, QFile &n_file,
    const QString &n_className, const QString &n_methodName, bool n_logOpenFailure)
{
    // The whole text is built before the file is opened: nothing on disk changes until the new
    // content is complete, and the old file is replaced only by a successful commit.
    const QByteArray bytes = documentToFileBytes(n_document);
    QSaveFile target(n_file.fileName());
    if (!target.open(QIODevice::WriteOnly)) {
        if (n_logOpenFailure) {
            qCDebug(lcFiles) << "Failed to open file for writing.";
        }
        throw FileCantOpenExceptionSelko(n_file.fileName(), QIODevice::WriteOnly, n_className,
            n_methodName, QSharedPointer<ExceptionSelko>());
    }
    if (target.write(bytes) != bytes.size()) {
        const QString reason = target.errorString();
        target.cancelWriting();
        throw FileIOExceptionSelko(
            n_file.fileName(), reason, n_className, n_methodName, QSharedPointer<ExceptionSelko>());
    }
    if (!target.commit()) {
        throw FileIOExceptionSelko(n_file.fileName(), target.errorString(), n_className,
            n_methodName, QSharedPointer<ExceptionSelko>());
    }
    qCDebug(lcFiles).noquote() << "written:" << n_file.fileName() << bytes.size() << "bytes";
}

QString XmlFileWriter::documentToString(const QDomDocument &n_document)
{
    return DomTextWriter::toString(n_document, 1);
}

void XmlFileWriter::writeElement(const QDomDocument &n_document, const QDomElement &n_element,
    QFile &n_file, const QString &n_className, const QString &n_methodName)
{
    QDomDocument document = n_document;
    document.appendChild(n_element);
    writeDocument(document, n_file, n_className, n_methodName);
}

QString XmlFileWriter::elementToString(const QDomDocument &n_document, const QDomElement &n_element)
{
    QDomDocument document = n_document;
    document.appendChild(n_element);
    return documentToString(document);
}

QByteArray XmlFileWriter::documentToFileBytes(const QDomDocument &n_document)
{
    // Written as bytes, never through a text-mode device, so line breaks are "\n" everywhere.
    return DomTextWriter::toString(n_document, 0).toUtf8();
}
