/*
 * Turns a QDomDocument into text by walking its nodes recursively and appending to one buffer,
 * m_text. writeChildren and writeElement call each other down the tree and return false at the
 * first node they do not handle, such as a comment, a CDATA section or a name with a namespace.
 * That false travels up to toString, which drops the partial buffer and lets
 * QDomDocument::toString produce the whole text. Line breaks and indentation are left out beside
 * text nodes, so text content gains no whitespace.
 */
#include "DomTextWriter.h"

#include <QDomNamedNodeMap>
#include <QTextCodec>

namespace {

bool isText(const QDomNode &n_node)
{
    return !n_node.isNull() && n_node.nodeType() == QDomNode::TextNode;
}

// An empty result means the character needs no reference in this place. Line breaks and tabs are
// replaced only in attributes, where a parser would otherwise turn them into spaces; a carriage
// return is replaced everywhere because parsers normalize it to a line feed. '>' matters only
// after "]]", since "]]>" may not appear in text.
QLatin1String referenceFor(QChar n_char, bool n_attribute, bool n_afterTwoBrackets)
{
    switch (n_char.unicode()) {
    case '<':
        return QLatin1String("&lt;");
    case '&':
        return QLatin1String("&amp;");
    case '"':
        return n_attribute ? QLatin1String("&quot;") : QLatin1String();
    case '>':
        return n_afterTwoBrackets ? QLatin1String("&gt;") : QLatin1String();
    case '\n':
        return n_attribute ? QLatin1String("&#xa;") : QLatin1String();
    case '\t':
        return n_attribute ? QLatin1String("&#x9;") : QLatin1String();
    case '\r':
        return QLatin1String("&#xd;");
    default:
        return QLatin1String();
    }
}

// The DOM writes through a UTF-8 stream and replaces what that codec refuses to encode alone;
// of the whole range only halves of surrogate pairs can be refused.
bool needsCharacterReference(QChar n_char)
{
    static const QTextCodec *const utf8 = QTextCodec::codecForName("UTF-8");
    return n_char.isSurrogate() && !utf8->canEncode(n_char);
}

} // namespace

DomTextWriter::DomTextWriter(int n_indent)
    : m_indent(n_indent)
{
}

QString DomTextWriter::toString(const QDomDocument &n_document, int n_indent)
{
    DomTextWriter writer(n_indent);
    if (!writer.writeDocument(n_document)) {
        return n_document.toString(n_indent);
    }
    return writer.m_text;
}

bool DomTextWriter::writeDocument(const QDomDocument &n_document)
{
    // A doctype with a name is not written here, so the document goes to the fallback before
    // anything is appended.
    if (!n_document.doctype().name().isEmpty()) {
        return false;
    }
    return writeChildren(n_document, 0);
}

bool DomTextWriter::writeChildren(const QDomNode &n_parent, int n_depth)
{
    // Text is accepted only inside an element; directly under the document it ends the walk with
    // false.
    const bool insideElement = n_parent.isElement();
    bool afterText = false;
    for (QDomNode node = n_parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // The following sibling is looked up before writing, because an element must know whether
        // text comes right after it to leave out its closing line break.
        const QDomNode next = node.nextSibling();
        if (node.nodeType() == QDomNode::ElementNode) {
            if (!writeElement(node.toElement(), n_depth, afterText, isText(next))) {
                return false;
            }
            afterText = false;
        } else if (insideElement && node.nodeType() == QDomNode::TextNode) {
            writeEscaped(node.nodeValue(), false);
            afterText = true;
        } else {
            return false;
        }
    }
    return true;
}

bool DomTextWriter::writeElement(
    const QDomElement &n_element, int n_depth, bool n_afterText, bool n_beforeText)
{
    if (!n_element.namespaceURI().isNull()) {
        return false;
    }
    if (!n_afterText) {
        writeIndent(n_depth);
    }
    const QString name = n_element.tagName();
    m_text += QLatin1Char('<');
    m_text += name;
    const QDomNamedNodeMap attributes = n_element.attributes();
    const int count = attributes.count();
    for (int i = 0; i < count; ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!attribute.namespaceURI().isNull()) {
            return false;
        }
        m_text += QLatin1Char(' ');
        m_text += attribute.name();
        m_text += QLatin1String("=\"");
        writeEscaped(attribute.value(), true);
        m_text += QLatin1Char('"');
    }
    const QDomNode first = n_element.firstChild();
    if (first.isNull()) {
        m_text += QLatin1String("/>");
    } else {
        m_text += QLatin1Char('>');
        // An indent of -1 means no line breaks at all, while 0 gives line breaks without leading
        // spaces.
        if (!isText(first) && m_indent != -1) {
            m_text += QLatin1Char('\n');
        }
        if (!writeChildren(n_element, n_depth + 1)) {
            return false;
        }
        // The end tag is indented only when it starts a new line; after a text child it must
        // follow the text directly.
        if (!isText(n_element.lastChild())) {
            writeIndent(n_depth);
        }
        m_text += QLatin1String("</");
        m_text += name;
        m_text += QLatin1Char('>');
    }
    if (!n_beforeText && m_indent != -1) {
        m_text += QLatin1Char('\n');
    }
    return true;
}

void DomTextWriter::writeIndent(int n_depth)
{
    if (m_indent >= 1) {
        m_text += QString(n_depth * m_indent, QLatin1Char(' '));
    }
}

// Copies unchanged characters in runs and breaks a run only at a replaced one. For "a<b" the run
// "a" is appended at index 1, then "&lt;", plainFrom becomes 2, and the final append adds "b".
void DomTextWriter::writeEscaped(const QString &n_value, bool n_attribute)
{
    const QChar *data = n_value.constData();
    const int size = n_value.size();
    int plainFrom = 0;
    for (int i = 0; i < size; ++i) {
        const QChar c = data[i];
        // '>' has the highest code of the characters referenceFor replaces, so anything above it
        // that is no surrogate can be skipped. A new case with a higher code would need this limit
        // raised.
        if (c.unicode() > '>' && !c.isSurrogate()) {
            continue;
        }
        const bool afterTwoBrackets
            = i >= 2 && data[i - 1] == QLatin1Char(']') && data[i - 2] == QLatin1Char(']');
        const QLatin1String reference = referenceFor(c, n_attribute, afterTwoBrackets);
        if (reference.size() > 0) {
            m_text.append(data + plainFrom, i - plainFrom);
            m_text += reference;
            plainFrom = i + 1;
        } else if (needsCharacterReference(c)) {
            m_text.append(data + plainFrom, i - plainFrom);
            m_text += QLatin1String("&#x") + QString::number(c.unicode(), 16) + QLatin1Char(';');
            plainFrom = i + 1;
        }
    }
    m_text.append(data + plainFrom, size - plainFrom);
}
