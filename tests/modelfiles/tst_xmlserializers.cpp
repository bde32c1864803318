/*
 * Checks the XML layer from both sides: single serializers working on small DOM fragments, and
 * whole models read through ModelManager. The serializer tests look at fields, item order and
 * element order directly. The whole-model tests load text and compare a ModelDump, or selected
 * properties, with what is expected. Together they fix which differences in the text matter, such
 * as the exact version string, and which do not, such as attribute order, comments and absent
 * empty sections.
 */
#include "ClassXMLSerializer.h"
#include "ModelDump.h"
#include "ModelManager.h"
#include "ModelXMLSerializer.h"
#include "ObjectXMLSerializer.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RelationsStorageXMLSerializer.h"

#include <QtTest>

namespace {

QString dataPath(const QString &n_name)
{
    return QStringLiteral(LUNOR_TEST_DATA_DIR) + "/" + n_name;
}

// The manager and its model end with this function. Only the text of the dump leaves it, so
// callers can compare against it freely.
QString exampleDump()
{
    ModelManager manager;
    QFile file(dataPath("modelfiles_example.xml"));
    manager.loadModel(file);
    return ModelDump::describe(*manager.getActiveModel());
}

} // namespace

class TestXmlSerializers : public QObject
{
    Q_OBJECT

private slots:
    void formatIsRecognised_data();
    void formatIsRecognised();
    void emptyWriterGivesBareModel();
    void settingClassTwiceKeepsOne();
    void emptyAttributes();
    void itemsAreSortedByIdCaseSensitively();
    void commentInRelationsGivesEmptyContainer();
    void layoutVariantsReadTheSame_data();
    void layoutVariantsReadTheSame();
    void unknownRelationTypeReadsAsSimple();
    void deepLegalTreeLoads();
};

// The version is matched as exact text, not as a number: "2.00" and " 2.0" are both refused. The
// name of the root tag plays no part, as the "anything" row shows.
void TestXmlSerializers::formatIsRecognised_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("current");
    QTest::newRow("2.0") << "<model formatXmlVersion=\"2.0\"/>" << true;
    QTest::newRow("other tag with 2.0") << "<anything formatXmlVersion=\"2.0\"/>" << true;
    QTest::newRow("2.00") << "<model formatXmlVersion=\"2.00\"/>" << false;
    QTest::newRow("leading space") << "<model formatXmlVersion=\" 2.0\"/>" << false;
    QTest::newRow("older root") << "<root><relations/></root>" << false;
    QTest::newRow("no attribute") << "<model/>" << false;
}

void TestXmlSerializers::formatIsRecognised()
{
    QFETCH(QString, text);
    QFETCH(bool, current);
    QDomDocument document;
    // Parsing has to succeed first, so that a negative answer below comes from the format check
    // and not from broken XML.
    QVERIFY(document.setContent(text));
    ModelXMLSerializer serializer;
    QCOMPARE(serializer.isFormatSupport(document), current);
}

void TestXmlSerializers::emptyWriterGivesBareModel()
{
    ModelXMLSerializer serializer;
    QCOMPARE(serializer.saveToString(), QString("<model formatXmlVersion=\"2.0\"/>\n"));
}

void TestXmlSerializers::settingClassTwiceKeepsOne()
{
    ModelXMLSerializer serializer;
    serializer.setRelationStorage(serializer.getRelationsStoragePrototype());
    QSharedPointer<ISerializerClass> first = serializer.getClassPrototype();
    first->addField("id", "first");
    serializer.setClass(first);
    QSharedPointer<ISerializerClass> second = serializer.getClassPrototype();
    second->addField("id", "second");
    serializer.setClass(second);

    QDomElement model = serializer.getXMLObject();
    // elementsByTagName looks through all descendants, so a count of one means the second class
    // replaced the first instead of being added beside it.
    QCOMPARE(model.elementsByTagName("class").count(), 1);
    // The storage was set before the class, and the elements stand in that order: relations first,
    // class last.
    QCOMPARE(model.firstChildElement().tagName(), QString("relations"));
    QCOMPARE(model.lastChildElement().attribute("id"), QString("second"));
    QCOMPARE(serializer.getClass(), second);
}

void TestXmlSerializers::emptyAttributes()
{
    QDomDocument document;
    QVERIFY(document.setContent(QString("<class x=\"\"/>")));
    QDomElement element = document.documentElement();

    ObjectXMLSerializer object("parameter", document);
    object.setXMLObject(element);
    // For an object an empty attribute gives an invalid value, just as a missing field does. Only
    // the key in the fields hash shows that the attribute was there.
    QVERIFY(!object.getFieldValue("x").isValid());
    QVERIFY(object.getFieldsHash().contains("x"));

    ClassXMLSerializer classSerializer(document);
    classSerializer.setXMLObject(element);
    // The class serializer treats the same element differently: x="" stays a valid, empty string.
    QCOMPARE(classSerializer.getFieldValue("x"), QVariant(QString("")));
    QVERIFY(classSerializer.getOwnParameters().isEmpty());
    QVERIFY(classSerializer.getOwnClasses().isEmpty());
}

// Items are ordered by character code, where capitals come before small letters: B is 66, P is 80,
// a is 97 and p is 112. Added as p1, P2, B, a, they come back as B, P2, a, p1. Ignoring case would
// give a, B, p1, P2.
void TestXmlSerializers::itemsAreSortedByIdCaseSensitively()
{
    // Braces are needed here: with parentheses the line would declare a function instead of an
    // object.
    ClassXMLSerializer classSerializer { QDomDocument() };
    QList<QSharedPointer<ISerializerObject>> parameters;
    for (const char *id : { "p1", "P2", "B", "a" }) {
        QSharedPointer<ISerializerObject> parameter = classSerializer.getParameterPrototype();
        parameter->addField("id", id);
        parameters << parameter;
    }
    classSerializer.addOwnParameters(parameters);
    QStringList order;
    for (const QSharedPointer<ISerializerObject> &parameter : classSerializer.getOwnParameters()) {
        order << parameter->getFieldValue("id").toString();
    }
    QCOMPARE(order, QStringList({ "B", "P2", "a", "p1" }));
}

void TestXmlSerializers::commentInRelationsGivesEmptyContainer()
{
    QDomDocument document;
    QVERIFY(document.setContent(QString("<relations><!-- note --></relations>")));
    QDomElement element = document.documentElement();
    RelationsStorageXMLSerializer relations(document);
    relations.setXMLObject(element);
    const QList<QSharedPointer<ISerializerObject>> items = relations.getRelations();
    // The comment node still counts as a child and yields one item, but that item has no id and no
    // fields. Code that walks the relations has to expect such an empty entry.
    QCOMPARE(items.size(), 1);
    QVERIFY(!items.first()->getFieldValue("id").isValid());
    QVERIFY(items.first()->getFieldsHash().isEmpty());
}

// Both rows describe the model of the example file. The first changes the order of attributes and
// sections and adds comments, an empty classes section and an unknown extra element; the second
// leaves out the classes section altogether.
void TestXmlSerializers::layoutVariantsReadTheSame_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("declaration, indentation, comments, relations first")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<model id=\"M1\" formatXmlVersion=\"2.0\">\n  <!-- model note -->\n"
           "  <relations>\n    <relation outObj=\"y:double\" inObj=\"x:double\" "
           "relationType=\"simple\" id=\"F1\">y = x * 2</relation>\n  </relations>\n"
           "  <class id=\"C1\">\n    <!-- class note -->\n    <classes/>\n"
           "    <rules><rule relation=\"F1\" resultId=\"y:P2\" initId=\"x:P1\" "
           "id=\"R1\"/></rules>\n"
           "    <parameters>\n      <parameter defaultValue=\"0.5\" type=\"double\" "
           "shortName=\"p1\" id=\"P1\"/>\n      <parameter id=\"P2\" shortName=\"p2\" "
           "type=\"double\"/>\n    </parameters>\n  </class>\n  <extra/>\n</model>\n";
    // The default value is written 0.50 here and 0.5 in the row above, yet both must give the same
    // dump.
    QTest::newRow("sections missing where empty")
        << "<model formatXmlVersion=\"2.0\" id=\"M1\"><class id=\"C1\"><parameters>"
           "<parameter id=\"P1\" shortName=\"p1\" type=\"double\" defaultValue=\"0.50\"/>"
           "<parameter id=\"P2\" shortName=\"p2\" type=\"double\"/></parameters><rules>"
           "<rule id=\"R1\" initId=\"x:P1\" resultId=\"y:P2\" relation=\"F1\"/></rules></class>"
           "<relations><relation id=\"F1\" relationType=\"simple\" inObj=\"x:double\" "
           "outObj=\"y:double\">y = x * 2</relation></relations></model>";
}

void TestXmlSerializers::layoutVariantsReadTheSame()
{
    QFETCH(QString, text);
    ModelManager manager;
    manager.loadModel(text);
    // exampleDump() loads its file through a manager of its own, so the active model under test is
    // not replaced.
    QCOMPARE(ModelDump::describe(*manager.getActiveModel()), exampleDump());
}

void TestXmlSerializers::unknownRelationTypeReadsAsSimple()
{
    ModelManager manager;
    manager.loadModel(QString("<model formatXmlVersion=\"2.0\" id=\"M\"><class id=\"C\"/>"
                              "<relations><relation id=\"F\" relationType=\"formula\" "
                              "inObj=\"x:double\" outObj=\"y:double\" inputTypes=\"double\">"
                              "y = x</relation></relations></model>"));
    const RelationModel::RelationModelPtr relation
        = manager.getActiveModel()->getRelationsStorage()->getRelationsHash().value("F");
    // The type "formula" is not refused but read as type 0. The inputTypes attribute is dropped on
    // the way, which leaves the additional fields empty.
    QCOMPARE(int(relation->getRelationType()), 0);
    QVERIFY(relation->getAdditionalFields().isEmpty());
}

void TestXmlSerializers::deepLegalTreeLoads()
{
    // Two hundred classes are nested from C0, the root, down to C199. Each adds a class and a
    // classes element, so the XML goes 400 levels below the model element.
    const int depth = 200;
    QString text = "<model formatXmlVersion=\"2.0\" id=\"M\">";
    for (int i = 0; i < depth; ++i) {
        text += QString("<class id=\"C%1\" shortName=\"c%1\"><classes>").arg(i);
    }
    for (int i = 0; i < depth; ++i) {
        text += "</classes></class>";
    }
    text += "<relations/></model>";
    ModelManager manager;
    manager.loadModel(text);
    // The set leaves out the root itself, so 200 classes give 199 entries.
    QCOMPARE(manager.getActiveModel()->getRootClass()->getAllClassesSet().size(), depth - 1);
    // The search is case-sensitive, so it finds the id C199 and not the short name c199. The
    // deepest class must therefore survive saving too.
    QVERIFY(manager.saveActiveModelInStr().contains("C199"));
}

QTEST_GUILESS_MAIN(TestXmlSerializers)
#include "tst_xmlserializers.moc"
