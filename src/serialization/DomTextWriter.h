#ifndef DOMTEXTWRITER_H
#define DOMTEXTWRITER_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Writes a document character for character as QDomDocument::toString does. The stream writer
// of the DOM asks its codec about every single character it writes, which made writing a model
// cost more than building its document; here only the characters that can need a reference are
// looked at. Only the nodes the model writers create are known (elements and attributes without
// namespaces, text); a document holding anything else is written by the DOM itself.
class DomTextWriter
{
public:
    static QString toString(const QDomDocument &n_document, int n_indent);

private:
    explicit DomTextWriter(int n_indent);

    bool writeDocument(const QDomDocument &n_document);
    bool writeChildren(const QDomNode &n_parent, int n_depth);
    bool writeElement(
        const QDomElement &n_element, int n_depth, bool n_afterText, bool n_beforeText);
    void writeIndent(int n_depth);
    void writeEscaped(const QString &n_value, bool n_attribute);

    const int m_indent;
    QString m_text;
};

#endif // DOMTEXTWRITER_H
