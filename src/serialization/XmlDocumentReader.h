#ifndef XMLDOCUMENTREADER_H
#define XMLDOCUMENTREADER_H

#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QString>

// Parses model documents. Before the DOM is built the nesting of the text is measured, so that a
// hostile document (nesting deeper than any model needs) is refused with an exception instead of
// exhausting the stack in the DOM or in the recursive loaders.
class XmlDocumentReader
{
public:
    static void parse(QDomDocument &n_document, const QByteArray &n_bytes,
        const QString &n_className, const QString &n_methodName);
    static void parse(QDomDocument &n_document, const QString &n_text, const QString &n_className,
        const QString &n_methodName);
    static void readFile(QDomDocument &n_document, QFile &n_file, const QString &n_className,
        const QString &n_methodName);
};

#endif // XMLDOCUMENTREADER_H
