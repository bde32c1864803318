#include "XmlDocumentReader.h"

#include "FileCantOpenExceptionSelko.h"
#include "FileNotExistExceptionSelko.h"
#include "SelkoClass.h"
#include "XMLParseExceptionSelko.h"

#include <QTextCodec>
#include <QXmlStreamReader>

#include <cstring>

namespace {

const int UTF8_MIB = 106;

// The nesting of the deepest model a tree of classes may hold, so that every model the program
// writes opens again: the model, its top class, a section and a class for every level below it,
// and a section of the deepest class with an item in it.
constexpr int MAX_ELEMENT_DEPTH = 2 + 2 * SelkoClass::MAX_CLASS_DEPTH + 2;

QString tooDeepMessage()
{
    return QString("Elements are nested deeper than %1 levels")
        .arg(MAX_ELEMENT_DEPTH);
}

// Walks the raw text of a document once, markup only, and finds the first start tag that lies
// deeper than the limit. Returns false when the text declares a document type: its entities may
// add nesting that the raw text does not show, so such a text is walked by the full reader.
template <typename Char> bool findTooDeep(const Char *n_data, int n_size, int &n_tooDeepAt)
{
    const auto startsWith = [n_data, n_size](int n_at, const char *n_text) {
        for (int k = 0; n_text[k]; ++k) {
            if (n_at + k >= n_size || n_data[n_at + k] != Char(n_text[k])) {
                return false;
            }
        }
        return true;
    };
    const auto skipPast = [n_size, &startsWith](int n_from, const char *n_end) {
        const int length = int(std::strlen(n_end));
        for (int j = n_from; j + length <= n_size; ++j) {
            if (startsWith(j, n_end)) {
                return j + length;
            }
        }
        return n_size;
    };

    n_tooDeepAt = -1;
    int depth = 0;
    int i = 0;
    while (i < n_size) {
        if (n_data[i] != Char('<')) {
            ++i;
        } else if (startsWith(i, "<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (startsWith(i, "<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (startsWith(i, "<?")) {
            i = skipPast(i + 2, "?>");
        } else if (startsWith(i, "<!")) {
            return false;
        } else {
            const bool closing = startsWith(i, "</");
            int j = i + 1;
            Char quote = 0;
            while (j < n_size) {
                const Char c = n_data[j];
                if (quote) {
                    if (c == quote) {
                        quote = 0;
                    }
                } else if (c == Char('"') || c == Char('\'')) {
                    quote = c;
                } else if (c == Char('>')) {
                    break;
                }
                ++j;
            }
            if (closing) {
                --depth;
            } else if (n_data[j - 1] != Char('/')) {
                ++depth;
                if (depth > MAX_ELEMENT_DEPTH) {
                    n_tooDeepAt = i;
                    return true;
                }
            }
            i = j + 1;
        }
    }
    return true;
}

template <typename Char>
void throwTooDeep(
    const Char *n_data, int n_offset, const QString &n_className, const QString &n_methodName)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < n_offset; ++i) {
        if (n_data[i] == Char('\n')) {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw XMLParseExceptionSelko(tooDeepMessage(), line, column, n_className, n_methodName,
        QSharedPointer<ExceptionSelko>());
}

template <typename Source>
void checkWithStreamReader(
    const Source &n_source, const QString &n_className, const QString &n_methodName)
{
    QXmlStreamReader reader(n_source);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > MAX_ELEMENT_DEPTH) {
                throw XMLParseExceptionSelko(tooDeepMessage(), int(reader.lineNumber()),
                    int(reader.columnNumber()), n_className, n_methodName,
                    QSharedPointer<ExceptionSelko>());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        throw XMLParseExceptionSelko(reader.errorString(), int(reader.lineNumber()),
            int(reader.columnNumber()), n_className, n_methodName,
            QSharedPointer<ExceptionSelko>());
    }
}

// The DOM and the recursive loaders after it go as deep as the document does, so the depth is
// bounded before any of them runs.
template <typename Source, typename Char>
void checkDepth(const Source &n_source, const Char *n_data, int n_size, const QString &n_className,
    const QString &n_methodName)
{
    int tooDeepAt = -1;
    if (!findTooDeep(n_data, n_size, tooDeepAt)) {
        checkWithStreamReader(n_source, n_className, n_methodName);
    } else if (tooDeepAt >= 0) {
        throwTooDeep(n_data, tooDeepAt, n_className, n_methodName);
    }
}

template <typename Source>
void buildDocument(QDomDocument &n_document, const Source &n_source, const QString &n_className,
    const QString &n_methodName)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!n_document.setContent(n_source, false, &message, &line, &column)) {
        throw XMLParseExceptionSelko(
            message, line, column, n_className, n_methodName, QSharedPointer<ExceptionSelko>());
    }
}

} // namespace

void XmlDocumentReader::parse(QDomDocument &n_document, const QByteArray &n_bytes,
    const QString &n_className, const QString &n_methodName)
{
    // In the raw bytes of a UTF-16 or UTF-32 text the markup characters are not where the scan
    // looks for them, so such a text is decoded first and read as text.
    const QTextCodec *codec = QTextCodec::codecForUtfText(n_bytes, nullptr);
    if (codec && codec->mibEnum() != UTF8_MIB) {
        parse(n_document, codec->toUnicode(n_bytes), n_className, n_methodName);
        return;
    }
    checkDepth(n_bytes, n_bytes.constData(), n_bytes.size(), n_className, n_methodName);
    buildDocument(n_document, n_bytes, n_className, n_methodName);
}

void XmlDocumentReader::parse(QDomDocument &n_document, const QString &n_text,
    const QString &n_className, const QString &n_methodName)
{
    checkDepth(n_text, n_text.utf16(), n_text.size(), n_className, n_methodName);
    buildDocument(n_document, n_text, n_className, n_methodName);
}

void XmlDocumentReader::readFile(QDomDocument &n_document, QFile &n_file,
    const QString &n_className, const QString &n_methodName)
{
    if (!n_file.exists()) {
        throw FileNotExistExceptionSelko(
            n_file.fileName(), n_className, n_methodName, QSharedPointer<ExceptionSelko>());
    }
    if (!n_file.open(QIODevice::ReadOnly)) {
        throw FileCantOpenExceptionSelko(n_file.fileName(), QIODevice::ReadOnly, n_className,
            n_methodName, QSharedPointer<ExceptionSelko>());
    }
    const QByteArray bytes = n_file.readAll();
    n_file.close();
    parse(n_document, bytes, n_className, n_methodName);
}
