#ifndef XMLFILEWRITER_H
#define XMLFILEWRITER_H

#include <QDomDocument>
#include <QFile>
#include <QString>

// Writes model documents to files and strings. Files are replaced atomically, so a failed save
// leaves the previous file as it was, and always get "\n" line breaks.
class XmlFileWriter
{
public:
    static void writeDocument(const QDomDocument &n_document, QFile &n_file,
        const QString &n_className, const QString &n_methodName, bool n_logOpenFailure = false);
    static QString documentToString(const QDomDocument &n_document);
    // The element is written as the top-level element of its document.
    static void writeElement(const QDomDocument &n_document, const QDomElement &n_element,
        QFile &n_file, const QString &n_className, const QString &n_methodName);
    static QString elementToString(const QDomDocument &n_document, const QDomElement &n_element);
    static QByteArray documentToFileBytes(const QDomDocument &n_document);
};

#endif // XMLFILEWRITER_H
