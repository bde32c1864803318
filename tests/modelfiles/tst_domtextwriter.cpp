/*
 * Compares the text made by DomTextWriter with the text QDomDocument makes from the same document,
 * so no expected output is spelled out by hand. One test builds a document full of awkward
 * attributes, texts and nesting and writes it at several indents. The other parses short texts
 * holding node kinds that the built document lacks, such as comments and CDATA.
 */
#include "DomTextWriter.h"

#include <QtTest>

// The model writers produce their text without the DOM's own writer; every file they write must
// still be, byte for byte, what the DOM would have written.
class TestDomTextWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheDom_data();
    void writesAsTheDom();
    void unknownNodesAreWrittenByTheDom_data();
    void unknownNodesAreWrittenByTheDom();
};

namespace {

QDomDocument tricky()
{
    QDomDocument document;
    QDomElement model = document.createElement("model");
    model.setAttribute("plain", "value");
    // Holds the markup characters, both kinds of quotes, and "]]>" beside near misses such as "]>"
    // and "]]]>", so that escaping which depends on neighbouring characters is exercised.
    model.setAttribute("marks", "a<b>c&d\"e'f]]>g]>h]]]>");
    model.setAttribute("breaks", "line\nnext\r\ttab ]]");
    model.setAttribute("empty", "");
    model.setAttribute("wide", QString::fromUtf8("кириллица \xF0\x9F\x98\x80 end"));
    // Two halves of surrogate pairs, each without its partner, and U+FFFF, which XML does not
    // allow. The "wide" attribute above has a complete pair for contrast.
    model.setAttribute("halves", QString(QChar(0xD800)) + "x" + QChar(0xDC00) + QChar(0xFFFF));
    document.appendChild(model);
    QDomElement relation = document.createElement("relation");
    relation.appendChild(document.createTextNode("y = x < 2 && \"q\" ]]> \r\n\t"));
    model.appendChild(relation);
    QDomElement mixed = document.createElement("mixed");
    // Text stands beside elements here, where an added line break or indent would change the
    // content.
    mixed.appendChild(document.createTextNode("before"));
    QDomElement inner = document.createElement("inner");
    inner.appendChild(document.createElement("leaf"));
    mixed.appendChild(inner);
    mixed.appendChild(document.createTextNode("after"));
    mixed.appendChild(document.createElement("last"));
    model.appendChild(mixed);
    QDomElement emptyText = document.createElement("emptyText");
    // This element has a child node but no characters, unlike "bare" below, which has no child at
    // all.
    emptyText.appendChild(document.createTextNode(""));
    model.appendChild(emptyText);
    model.appendChild(document.createElement("bare"));
    return document;
}

} // namespace

void TestDomTextWriter::writesAsTheDom_data()
{
    QTest::addColumn<int>("indent");
    QTest::newRow("file layout") << 0;
    QTest::newRow("text layout") << 1;
    QTest::newRow("wide indent") << 4;
    // For QDom, -1 means no added whitespace at all, while 0 still breaks lines but does not
    // indent them.
    QTest::newRow("no line breaks") << -1;
}

void TestDomTextWriter::writesAsTheDom()
{
    QFETCH(int, indent);
    const QDomDocument document = tricky();
    const QString expected = document.toString(indent);
    QCOMPARE(DomTextWriter::toString(document, indent), expected);
    QCOMPARE(DomTextWriter::toString(document, indent).toUtf8(), expected.toUtf8());
}

void TestDomTextWriter::unknownNodesAreWrittenByTheDom_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("comment") << "<model><!-- note --><class/></model>";
    QTest::newRow("cdata") << "<model><relation><![CDATA[a < b]]></relation></model>";
    QTest::newRow("declaration") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><model a=\"1\"/>";
    QTest::newRow("document type") << "<!DOCTYPE model><model/>";
}

void TestDomTextWriter::unknownNodesAreWrittenByTheDom()
{
    QFETCH(QString, text);
    QDomDocument document;
    // The parse is checked first, because matching outputs would say nothing about the node kind
    // if the text had not been read.
    QVERIFY(document.setContent(text));
    QCOMPARE(DomTextWriter::toString(document, 0), document.toString(0));
    QCOMPARE(DomTextWriter::toString(document, 1), document.toString(1));
}

QTEST_GUILESS_MAIN(TestDomTextWriter)
#include "tst_domtextwriter.moc"
