/*
 * Checks that models survive being loaded, saved and loaded again through ModelManager, and that
 * bad input is refused with the right numeric code. Text dumps from ModelDump stand for a model's
 * content, raw bytes for a file's exact form, and ExceptionCode turns a thrown exception into a
 * number to compare. Most tests come in pairs: a slot ending in _data fills a table, and the slot
 * of the same name runs once per row. Each test builds its own ModelManager, so no loaded model
 * passes from one test to the next. Files are written into a QTemporaryDir that vanishes with the
 * test.
 */
#include "ExceptionCode.h"
#include "ModelDump.h"
#include "ModelManager.h"
#include "ModelPartialXMLSerializer.h"
#include "ParameterModel.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

// The folder comes from the build as a macro, which has to expand to a string literal because
// QStringLiteral works on nothing else.
QString dataPath(const QString &n_name)
{
    return QStringLiteral(LUNOR_TEST_DATA_DIR) + "/" + n_name;
}

// A file that cannot be opened and a file with no content both give an empty array, so the caller
// cannot tell them apart by the result.
QByteArray readBytes(const QString &n_path)
{
    QFile file(n_path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

// A failed check in here returns from this helper only; the failure is recorded, but the calling
// test carries on with its next statement.
void writeBytes(const QString &n_path, const QByteArray &n_bytes)
{
    QFile file(n_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(n_bytes), qint64(n_bytes.size()));
}

// Relies on a successful load making the new model the active one. An exception from loadModel
// passes straight through, which wideEncodedFile uses to read the code.
SelkoModel::SelkoModelSharedPtr loadFile(ModelManager &n_manager, const QString &n_path)
{
    QFile file(n_path);
    n_manager.loadModel(file);
    return n_manager.getActiveModel();
}

// Holds a model id, one class and an empty relations element; tests that need a bare tree to grow
// start from it.
const QString SMALLEST_MODEL
    = QStringLiteral("<model formatXmlVersion=\"2.0\" id=\"M\"><class id=\"C\"/><relations/></model>");

// n_levels classes added one below the other under n_top, through the class tree's own calls;
// the last of them.
SelkoClass::SelkoClassPtr addChain(
    const SelkoClass::SelkoClassPtr &n_top, int n_levels, const QString &n_prefix)
{
    // With n_levels 0 the loop does not run and n_top itself is returned, which
    // deepestTreeIsWrittenAndOpensAgain uses for a tree that is already deep enough.
    SelkoClass::SelkoClassPtr last = n_top;
    for (int level = 1; level <= n_levels; ++level) {
        // Ids are the prefix and the level, so prefix "L" gives L1, L2 and so on; different chains
        // in one tree need different prefixes. All of them share the relations storage of n_top.
        const SelkoClass::SelkoClassPtr child = SelkoClass::SelkoClassPtr::create(
            n_prefix + QString::number(level), n_top->getRelationsStorage());
        child->setShortName(child->getId());
        // When addClass refuses a level, the exception leaves the levels before it attached. A
        // test that compares the tree after a refusal therefore has to ask for a single level.
        last->addClass(child);
        last = child;
    }
    return last;
}

// A file of the older format whose classes stand in a chain n_levels deep below the root.
QString legacyChain(int n_levels)
{
    QString text = "<root><relations/><classes>";
    for (int i = 0; i < n_levels; ++i) {
        // The parent is named by levelUID instead of by nesting: for two levels this writes C0
        // with levelUID 0 and then C1 with levelUID C0. The XML stays flat however deep the chain
        // gets.
        text += QString("<class id=\"C%1\" levelUID=\"%2\"/>")
                    .arg(i)
                    .arg(i == 0 ? QString("0") : "C" + QString::number(i - 1));
    }
    return text + "</classes></root>";
}

} // namespace

// Lets the list of parts travel through QVariant, which addColumn and QFETCH in the partialSave
// pair depend on. It must stand outside any namespace and ahead of its first use.
Q_DECLARE_METATYPE(QList<ModelPartialXMLSerializer::serializerParts>)

class TestModelFiles : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the tests through the slot mechanism, so a test must be a private slot to run
    // at all. A _data slot is called for its rows and is not a test itself.
    void writesExampleByteForByte();
    void writesStringWithIndentation();
    void roundTripKeepsModel_data();
    void roundTripKeepsModel();
    void readsEveryFieldOfTree();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void hostileDocumentIsRefused_data();
    void hostileDocumentIsRefused();
    void hugeAttributeLoadsAndRoundTrips();
    void repeatedLegacyClassEntriesBuildOneClass();
    void deepestTreeIsWrittenAndOpensAgain_data();
    void deepestTreeIsWrittenAndOpensAgain();
    void treeGrowsNoDeeperThanItMay_data();
    void treeGrowsNoDeeperThanItMay();
    void wideEncodedFile_data();
    void wideEncodedFile();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void savedFileHasNoCarriageReturns();
    void managerKeepsModelSet();
    void managerRefusesMissingFile();
    void partialSave_data();
    void partialSave();
};

void TestModelFiles::writesExampleByteForByte()
{
    ModelManager manager;
    const SelkoModel::SelkoModelSharedPtr model
        = loadFile(manager, dataPath("modelfiles_example.xml"));
    QTemporaryDir dir;
    QFile target(dir.filePath("saved.xml"));
    manager.saveModelInFile(model, target);
    // Holds only while the data file is laid out exactly as the writer lays it out, so a change of
    // attribute order, indentation or line ends in the writer means a new data file too.
    QCOMPARE(readBytes(target.fileName()), readBytes(dataPath("modelfiles_example.xml")));
}

void TestModelFiles::writesStringWithIndentation()
{
    ModelManager manager;
    loadFile(manager, dataPath("modelfiles_example.xml"));
    // Each level of nesting adds one space: model has none, class one, parameters two and
    // parameter three.
    const QStringList lines = manager.saveActiveModelInStr().split('\n');
    QVERIFY(lines.at(0).startsWith("<model "));
    QVERIFY(lines.at(1).startsWith(" <class "));
    QVERIFY(lines.at(2).startsWith("  <parameters>"));
    QVERIFY(lines.at(3).startsWith("   <parameter "));
}

void TestModelFiles::roundTripKeepsModel_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("example") << "modelfiles_example.xml";
    QTest::newRow("class tree with every type") << "modelfiles_tree.xml";
    QTest::newRow("older flat format") << "modelfiles_legacy.xml";
}

void TestModelFiles::roundTripKeepsModel()
{
    QFETCH(QString, fileName);
    ModelManager manager;
    const SelkoModel::SelkoModelSharedPtr original = loadFile(manager, dataPath(fileName));
    // Taken before the first save, so a save that altered the model in memory would show up in the
    // later comparisons.
    const QString originalDump = ModelDump::describe(*original);

    QTemporaryDir dir;
    QFile saved(dir.filePath("saved.xml"));
    manager.saveModelInFile(original, saved);
    const SelkoModel::SelkoModelSharedPtr reloaded = loadFile(manager, saved.fileName());
    // Without this, a load that left the original active would make the dump comparison below
    // compare the model with itself.
    QVERIFY(reloaded != original);
    QCOMPARE(ModelDump::describe(*reloaded), originalDump);

    QFile savedAgain(dir.filePath("saved-again.xml"));
    manager.saveModelInFile(reloaded, savedAgain);
    // Compares the two saved files with each other and not with the source, because a source in
    // the older format need not match what the writer produces. One load and save must already
    // reach a form that no longer changes.
    QCOMPARE(readBytes(savedAgain.fileName()), readBytes(saved.fileName()));

    // The same round trip through the overloads that work on strings, with no file in between.
    manager.loadModel(manager.saveModelInStr(reloaded));
    QCOMPARE(ModelDump::describe(*manager.getActiveModel()), originalDump);
}

void TestModelFiles::readsEveryFieldOfTree()
{
    ModelManager manager;
    const SelkoModel::SelkoModelSharedPtr model
        = loadFile(manager, dataPath("modelfiles_tree.xml"));
    QCOMPARE(model->getShortName(), QString("Tree"));
    QCOMPARE(model->getAuthor(), QString("Lunor tests"));

    const SelkoClass::SelkoClassPtr root = model->getRootClass();
    QCOMPARE(root->getShortName(), QString("Vehicle"));
    const SelkoClass::SelkoClassPtr body = root->getClassById("Cbody");
    // Stops the test here if the lookup by id finds nothing.
    QVERIFY(body);
    QVERIFY(root->getClassById("Cempty"));

    const QString dump = ModelDump::describe(*model);
    // The dump names the type next to the value, so a default that came back as text in place of a
    // double would fail here. Empty fields are spelled out as well, which pins that they stay
    // empty.
    QVERIFY2(dump.contains("parameter id=Pmass shortName=mass description= author= GUID= "
                           "type=double default=double(1.5) fields={unit=QString(kg)}"),
        qPrintable(dump));
    QVERIFY(dump.contains("type=QVariantList default=list[double(1), double(2.5)]"));
    QVERIFY(dump.contains("type=QStringList default=stringlist[a|b]"));
    QVERIFY(dump.contains("type=bool default=bool(true)"));
    QVERIFY(dump.contains("type=int default=int(3)"));
    QVERIFY(dump.contains("rule id=Rtotal shortName=total of mass and load description= "
                          "author= GUID= in={a=QString(Pmass), b=QString(Pload)} "
                          "out={s=QString(Ptotal)} relation=Fsum fields={priority=QString(high)}"));
    QVERIFY(dump.contains("constraint id=Kmass shortName=mass is positive description= author= "
                          "GUID= in={v=QString(Pmass)} relation=Fpositive fields={level=none}"));
    // The relation's body spans two lines, and the line break has to come through as a real
    // newline, with the quotes unescaped.
    QVERIFY(dump.contains("body=[t = \"n=\" + n;\nt = t + \"!\";]"));
    QVERIFY(dump.contains("kind=3"));
    QVERIFY(dump.contains("fields={note=QString(adds)}"));
}

void TestModelFiles::damagedFileIsRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("code");
    // The codes are part of what callers see, so a change in the order of the reader's checks can
    // break a row even though the file is still refused.
    const QList<QPair<QString, int>> rows = {
        { "not_xml", 537 },
        { "empty", 537 },
        { "truncated", 537 },
        { "unknown_root", 534 },
        { "format_2_00", 534 },
        { "no_class", 538 },
        { "no_relations", 538 },
        { "model_without_id", 520 },
        { "class_without_id", 520 },
        { "parameter_without_id", 520 },
        { "parameter_bad_type", 519 },
        { "comment_in_parameters", 536 },
        { "foreign_tag_in_rules", 536 },
        { "comment_in_relations", 520 },
        { "relation_without_id", 520 },
        { "rule_unknown_parameter", 511 },
        { "rule_unknown_relation", 511 },
        { "rule_empty_initid", 501 },
        { "rule_trailing_semicolon", 501 },
        { "rule_type_mismatch", 529 },
        { "duplicate_parameter", 510 },
        { "relation_without_type", 525 },
        { "relation_bad_variable_type", 519 },
        { "relation_malformed_inobj", 501 },
        { "legacy_no_relations", 538 },
        { "legacy_level_loop", 501 },
        { "legacy_self_loop", 501 },
        { "legacy_missing_relation", 511 },
        { "legacy_link_count_mismatch", 501 },
    };
    for (const auto &row : rows) {
        // The row name is also the middle of the file name: "empty" reads
        // modelfiles_damaged_empty.xml. A new row needs a data file named to match.
        QTest::newRow(qPrintable(row.first))
            << "modelfiles_damaged_" + row.first + ".xml" << row.second;
    }
}

void TestModelFiles::damagedFileIsRefused()
{
    QFETCH(QString, fileName);
    QFETCH(int, code);
    ModelManager manager;
    // A good model is loaded first so that the checks below can show that a refused load leaves
    // both the active model and the set of models alone.
    const SelkoModel::SelkoModelSharedPtr active
        = loadFile(manager, dataPath("modelfiles_example.xml"));

    QFile file(dataPath(fileName));
    // Reports a missing data file as such; otherwise it would appear as a puzzling mismatch with
    // code 533.
    QVERIFY(file.exists());
    QCOMPARE(ExceptionCode::of([&] { manager.loadModel(file); }), code);
    QCOMPARE(manager.getActiveModel(), active);
    QCOMPARE(manager.getAllModels().size(), 1);

    // The same content given as a string must be refused with the same code as the file.
    QCOMPARE(ExceptionCode::of(
                 [&] { manager.loadModel(QString::fromUtf8(readBytes(file.fileName()))); }),
        code);
    QCOMPARE(manager.getActiveModel(), active);
    QCOMPARE(manager.getAllModels().size(), 1);
}

void TestModelFiles::hostileDocumentIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // None of these elements is closed, so the text is as deep as it is long. The row expects 537,
    // the code that text which is not XML also gets.
    QString deepClasses = "<model formatXmlVersion=\"2.0\" id=\"M\">";
    for (int i = 0; i < 100000; ++i) {
        deepClasses += "<class id=\"C" + QString::number(i) + "\"><classes>";
    }
    QTest::newRow("classes nested 100000 deep") << deepClasses << 537;

    // These 5000 classes are siblings in the XML, so a limit on element nesting does not see the
    // chain; the depth only appears once the parents are followed.
    QTest::newRow("older format chain 5000 deep") << legacyChain(5000) << 501;
    // The row just past the limit. A chain of exactly MAX_CLASS_DEPTH is accepted in
    // deepestTreeIsWrittenAndOpensAgain, so the two tests together fix the boundary.
    QTest::newRow("older format chain a level deeper than a tree may be")
        << legacyChain(SelkoClass::MAX_CLASS_DEPTH + 1) << 501;
    // Within the nesting the reader takes, yet a level deeper than a tree may grow.
    QString tooDeepTree = "<model formatXmlVersion=\"2.0\" id=\"M\"><class id=\"C\"><classes>";
    // With a limit of 3 this opens L1, L2 and L3 below the root class C, and the class L added
    // after the loop lands on level 4.
    for (int level = 1; level <= SelkoClass::MAX_CLASS_DEPTH; ++level) {
        tooDeepTree += QString("<class id=\"L%1\"><classes>").arg(level);
    }
    tooDeepTree += "<class id=\"L\"/>";
    // Starts at 0 to run once more than the loop above, because the root class C also has to be
    // closed. The document is thus well formed, and its depth is what gets it refused with 509.
    for (int level = 0; level <= SelkoClass::MAX_CLASS_DEPTH; ++level) {
        tooDeepTree += "</classes></class>";
    }
    QTest::newRow("classes a level deeper than a tree may be")
        << tooDeepTree + "<relations/></model>" << 509;

    // Each entity repeats the one before it many times, so a short text would multiply into an
    // enormous id if it were expanded. The load has to end in a refusal instead.
    const QString laughs
        = "<!DOCTYPE model [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
          "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
          "<model formatXmlVersion=\"2.0\" id=\"&e;&e;&e;&e;&e;&e;&e;&e;\"><class id=\"C\"/>"
          "<relations/></model>";
    QTest::newRow("entity expansion") << laughs << 537;

    // Deep nesting has to be refused as well when a document type declaration comes before the
    // root element.
    QString deepAfterDoctype = "<!DOCTYPE model><model formatXmlVersion=\"2.0\" id=\"M\">";
    for (int i = 0; i < 2000; ++i) {
        deepAfterDoctype += "<classes>";
    }
    QTest::newRow("nesting after a document type") << deepAfterDoctype << 537;

    // Z is listed once under X and once under Y, which would give it two parents. Repeating a
    // class under the same parent is accepted, as repeatedLegacyClassEntriesBuildOneClass shows.
    QTest::newRow("older format class under two parents")
        << "<root><relations/><classes><class id=\"X\" levelUID=\"0\"/>"
           "<class id=\"Y\" levelUID=\"0\"/><class id=\"Z\" levelUID=\"X\"/>"
           "<class id=\"Z\" levelUID=\"Y\"/></classes></root>"
        << 501;

    // fromLatin1 turns each byte into the character of the same number, so the control characters
    // and the 0xFF reach the reader inside the string.
    QTest::newRow("binary bytes") << QString::fromLatin1("\x01\x02\xff<model") << 537;
    // A parameter element inside classes is refused by its tag, with 536.
    QTest::newRow("items of the wrong type")
        << "<model formatXmlVersion=\"2.0\" id=\"M\"><class id=\"C\"><classes>"
           "<parameter id=\"P\" type=\"double\"/></classes></class><relations/></model>"
        << 536;
    // Inside relations a class element gets 525, the code that the row relation_without_type
    // expects too, and not the 536 of a wrong tag inside classes.
    QTest::newRow("class element used as relation")
        << "<model formatXmlVersion=\"2.0\" id=\"M\"><class id=\"C\"/>"
           "<relations><class id=\"C\"/></relations></model>"
        << 525;
}

void TestModelFiles::repeatedLegacyClassEntriesBuildOneClass()
{
    // Three entries per class, forty levels deep: built once each, not three times per level.
    QString text = "<root><relations/><classes>";
    // Building a class anew for each entry of its parent would triple the work at every level, up
    // to 3 to the power of 40 at the bottom, and the test would never finish.
    for (int i = 0; i < 40; ++i) {
        for (int copy = 0; copy < 3; ++copy) {
            text += QString("<class id=\"C%1\" levelUID=\"%2\"/>")
                        .arg(i)
                        .arg(i == 0 ? QString("0") : "C" + QString::number(i - 1));
        }
    }
    text += "</classes></root>";
    ModelManager manager;
    manager.loadModel(text);
    // The 120 entries name 40 different ids. The root class is not part of the set.
    QCOMPARE(manager.getActiveModel()->getRootClass()->getAllClassesSet().size(), 40);
}

// The deepest tree the class tree lets grow, with an element in its deepest class, is written
// as a file that opens again, whichever format it was read from.
void TestModelFiles::deepestTreeIsWrittenAndOpensAgain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("levelsToAdd");
    // The second column makes both rows equally deep: the smallest model gets all its levels from
    // addChain, while the chain from the older format arrives complete and gets 0 more.
    QTest::newRow("built by the class tree's calls") << SMALLEST_MODEL << SelkoClass::MAX_CLASS_DEPTH;
    QTest::newRow("read from the older format") << legacyChain(SelkoClass::MAX_CLASS_DEPTH) << 0;
}

void TestModelFiles::deepestTreeIsWrittenAndOpensAgain()
{
    QFETCH(QString, text);
    QFETCH(int, levelsToAdd);
    ModelManager manager;
    manager.loadModel(text);
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    const SelkoClass::SelkoClassPtr root = model->getRootClass();
    addChain(root, levelsToAdd, "L");
    // The count leaves out the root, and in a chain each level holds one class, so the number of
    // classes equals the depth.
    QCOMPARE(root->getAllClassesCount(), SelkoClass::MAX_CLASS_DEPTH);
    SelkoClass::SelkoClassPtr deepest = root;
    // Each class of the chain has at most one child, so taking the first value of an otherwise
    // unordered set always goes down the one path there is.
    while (deepest->getOwnClassesCount() > 0) {
        deepest = deepest->getOwnClassesSet().values().first();
    }
    // The parameter makes the file nest deeper than the classes alone do, so the reader's limit on
    // nesting has to leave room for the content of the deepest class.
    deepest->addParameter(ParameterModel::ParameterModelPtr::create(
        "P", QVariant::Double, QVariant(), QSharedPointer<SelkoClass>()));
    // Taken after the parameter is added, so the reloaded model has to contain it.
    const QString dump = ModelDump::describe(*model);

    QTemporaryDir dir;
    QFile saved(dir.filePath("deep.xml"));
    manager.saveModelInFile(model, saved);
    QCOMPARE(ModelDump::describe(*loadFile(manager, saved.fileName())), dump);
}

// A class that would lie deeper than a tree may be is refused where the tree grows, with the
// tree left as it was, and the model still writes a file that opens.
void TestModelFiles::treeGrowsNoDeeperThanItMay_data()
{
    // The number selects the setup and the call in treeGrowsNoDeeperThanItMay, so both branches
    // there must follow when a row is added.
    QTest::addColumn<int>("way");
    QTest::newRow("a class added below the deepest") << 0;
    QTest::newRow("a class with a child added below the last but one") << 1;
    QTest::newRow("a class with a child moved below the last but one") << 2;
}

void TestModelFiles::treeGrowsNoDeeperThanItMay()
{
    QFETCH(int, way);
    ModelManager manager;
    manager.loadModel(SMALLEST_MODEL);
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    const SelkoClass::SelkoClassPtr root = model->getRootClass();
    // Stops one level short of the limit. With a limit of 5, deepest lies on level 4, so one more
    // class fits below it but a class with a child does not.
    const SelkoClass::SelkoClassPtr deepest = addChain(root, SelkoClass::MAX_CLASS_DEPTH - 1, "L");
    // A separate branch of two classes, S with S1 below it, not yet attached to the tree. Under
    // deepest, S would take the last level and S1 the one too many, so the check has to measure
    // the whole branch.
    const SelkoClass::SelkoClassPtr withChild
        = SelkoClass::SelkoClassPtr::create("S", root->getRelationsStorage());
    withChild->setShortName("S");
    addChain(withChild, 1, "S");
    // Way 0 first fills the last permitted level. Way 2 hangs the branch under the root, since a
    // class can only be moved if it is already in the tree. Way 1 leaves it outside.
    if (way == 0) {
        addChain(deepest, 1, "D");
    } else if (way == 2) {
        root->addClass(withChild);
    }
    // Taken after the setup and before the refused call, so it describes the state that has to
    // remain.
    const QString dump = ModelDump::describe(*model);

    const int code = ExceptionCode::of([&] {
        if (way == 0) {
            // The only child of deepest is the class D1 added above, which already lies on the
            // last level.
            addChain(deepest->getOwnClassesSet().values().first(), 1, "E");
        } else if (way == 1) {
            deepest->addClass(withChild);
        } else {
            root->changeParent(withChild, deepest);
        }
    });
    QCOMPARE(code, 509);
    // Catches a refusal that comes too late. In way 2, for example, S must still hang under the
    // root and not be detached from both parents.
    QCOMPARE(ModelDump::describe(*model), dump);

    QTemporaryDir dir;
    QFile saved(dir.filePath("deep.xml"));
    manager.saveModelInFile(model, saved);
    QCOMPARE(ModelDump::describe(*loadFile(manager, saved.fileName())), dump);
}

void TestModelFiles::hostileDocumentIsRefused()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    ModelManager manager;
    QCOMPARE(ExceptionCode::of([&] { manager.loadModel(text); }), code);
    // The manager started out empty, so a refused document must leave it with no active model and
    // no models at all.
    QVERIFY(!manager.getActiveModel());
    QVERIFY(manager.getAllModels().isEmpty());
}

void TestModelFiles::hugeAttributeLoadsAndRoundTrips()
{
    // No length is imposed on a text field, so a twenty-megabyte description with characters
    // that need escaping must load, save and load again in one pass each, and come back whole.
    const QString piece = QString::fromUtf8("a&b<c\"d>й ");
    // size() counts UTF-16 units, and the piece has 10 of them, so 20971520 / 10 gives 2097152
    // copies.
    const QString description = piece.repeated(20 * 1024 * 1024 / piece.size());
    QString escaped = description;
    // The ampersand has to go first; replaced last, it would escape the ampersands of the other
    // two entities again. The character > may stand in an attribute value as it is.
    escaped.replace('&', "&amp;").replace('<', "&lt;").replace('"', "&quot;");
    ModelManager manager;
    manager.loadModel("<model formatXmlVersion=\"2.0\" id=\"M\" description=\"" + escaped
        + "\"><class id=\"C\"/><relations/></model>");
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    QVERIFY(model);
    QCOMPARE(manager.getAllModels().size(), 1);
    // QVERIFY reports only the expression when it fails, whereas QCOMPARE would turn both long
    // strings into text for its message.
    QVERIFY(model->getDescription() == description);

    QTemporaryDir dir;
    QFile saved(dir.filePath("huge.xml"));
    manager.saveModelInFile(model, saved);
    const SelkoModel::SelkoModelSharedPtr reloaded = loadFile(manager, saved.fileName());
    QVERIFY(reloaded != model);
    QVERIFY(reloaded->getDescription() == description);
    // Shows that the reader carried on properly with the elements behind the long attribute.
    QCOMPARE(reloaded->getRootClass()->getId(), QString("C"));
}

void TestModelFiles::wideEncodedFile_data()
{
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("code");
    // A code of 0 stands for a load that throws nothing.
    QTest::newRow("UTF-16, many elements") << "UTF-16" << 0 << 0;
    QTest::newRow("UTF-32, many elements") << "UTF-32" << 0 << 0;
    QTest::newRow("UTF-16, nested too deep") << "UTF-16" << 2000 << 537;
}

// Files in a wide encoding are measured as text: in their raw bytes every element looked like
// one more level of nesting, so any larger model was refused as too deep.
void TestModelFiles::wideEncodedFile()
{
    QFETCH(QString, codecName);
    QFETCH(int, depth);
    QFETCH(int, code);
    const int parameters = 700;
    // The declared encoding and the codec used to write the bytes come from the same column, so
    // the two agree in every row.
    QString text = "<?xml version=\"1.0\" encoding=\"" + codecName
        + "\"?>\n<model formatXmlVersion=\"2.0\" id=\"M\">\n<class id=\"C\">\n<parameters>\n";
    for (int i = 0; i < parameters; ++i) {
        // A single arg(i) fills both places marked %1. The short names hold a Cyrillic letter, so
        // the content is not plain ASCII.
        text += QString("<parameter id=\"P%1\" shortName=\"п%1\" type=\"double\"/>\n").arg(i);
    }
    text += "</parameters>\n<rules/>\n<constraints/>\n<classes/>\n</class>\n<relations>";
    // One closing tag more than opening tags, because the line above has already opened a
    // relations element. Depth 0 gives just that one closing tag, and depth 2000 gives 2001, so
    // the text is balanced and only its depth is at issue.
    text += QString("<relations>").repeated(depth) + QString("</relations>").repeated(depth + 1)
        + "\n</model>\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.xml");
    writeBytes(path, QTextCodec::codecForName(codecName.toLatin1())->fromUnicode(text));
    ModelManager manager;
    QCOMPARE(ExceptionCode::of([&] { loadFile(manager, path); }), code);
    if (code == 0) {
        // Reached only for rows that load: all 700 parameters must be there, not merely a model
        // without an error.
        QCOMPARE(manager.getActiveModel()->getRootClass()->getOwnParametersCount(), parameters);
    }
}

void TestModelFiles::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("modelFile");
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<int>("code");
    QTest::newRow("class with integrity errors") << "modelfiles_integrity_errors.xml"
                                                 << "old.xml" << 539;
    // An empty model name stands for a newly created model with no id, and "id only" for one that
    // has an id but nothing else. Both expect 520.
    QTest::newRow("model without id") << QString() << "old.xml" << 520;
    QTest::newRow("root class without id") << "id only"
                                           << "old.xml" << 520;
    // The target names a directory made by the test, so it exists but cannot be written as a file.
    QTest::newRow("folder in place of the file") << "modelfiles_example.xml"
                                                 << "folder" << 531;
    QTest::newRow("missing folder") << "modelfiles_example.xml"
                                    << "missing/old.xml" << 531;
}

void TestModelFiles::failedSaveKeepsOldFile()
{
    QFETCH(QString, modelFile);
    QFETCH(QString, targetName);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QByteArray oldContent = "previous content\n";
    // Present in every row, including those that save to another place, so the checks at the end
    // are the same for all.
    writeBytes(dir.filePath("old.xml"), oldContent);
    QVERIFY(QDir(dir.path()).mkdir("folder"));

    ModelManager manager;
    SelkoModel::SelkoModelSharedPtr model = QSharedPointer<SelkoModel>::create();
    if (modelFile == "id only") {
        model->setId("{model}");
    } else if (!modelFile.isEmpty()) {
        model = loadFile(manager, dataPath(modelFile));
    }
    // Creating the QFile does not open it; whatever happens to the target happens inside
    // saveModelInFile.
    QFile target(dir.filePath(targetName));
    QCOMPARE(ExceptionCode::of([&] { manager.saveModelInFile(model, target); }), code);
    QCOMPARE(readBytes(dir.filePath("old.xml")), oldContent);
    // The listing must show no partly written or temporary file left behind. QDir::Files leaves
    // out the folder made above.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList() << "old.xml");
}

void TestModelFiles::savedFileHasNoCarriageReturns()
{
    ModelManager manager;
    loadFile(manager, dataPath("modelfiles_tree.xml"));
    const RelationModel::RelationModelPtr label
        = manager.getActiveModel()->getRelationsStorage()->getRelationsHash().value("Flabel");
    QVERIFY(label);
    // Makes sure there is a line break to get wrong; without one the check for carriage returns
    // would prove nothing.
    QVERIFY(label->getCode().contains('\n'));

    QTemporaryDir dir;
    QFile first(dir.filePath("first.xml"));
    manager.saveActiveModelInFile(first);
    // The raw bytes are read without text mode, so a carriage return added by the platform's line
    // ends would be visible.
    QVERIFY(!readBytes(first.fileName()).contains('\r'));

    const SelkoModel::SelkoModelSharedPtr reloaded = loadFile(manager, first.fileName());
    const QString body
        = reloaded->getRelationsStorage()->getRelationsHash().value("Flabel")->getCode();
    // The line break in the body also has to come back from the file unchanged.
    QCOMPARE(body, label->getCode());
}

void TestModelFiles::managerKeepsModelSet()
{
    ModelManager manager;
    const SelkoModel::SelkoModelSharedPtr first
        = loadFile(manager, dataPath("modelfiles_example.xml"));
    const SelkoModel::SelkoModelSharedPtr second
        = loadFile(manager, dataPath("modelfiles_tree.xml"));
    QCOMPARE(manager.getAllModels().size(), 2);
    QCOMPARE(manager.getActiveModel(), second);

    // Choosing by id gives back the very same object that was loaded first, not a copy.
    manager.setActiveModel(QString("M1"));
    QCOMPARE(manager.getActiveModel(), first);
    // An unknown id and a model that the manager does not hold both give 511, while a null pointer
    // gives 526.
    QCOMPARE(ExceptionCode::of([&] { manager.setActiveModel(QString("nothing")); }), 511);
    QCOMPARE(
        ExceptionCode::of([&] { manager.setActiveModel(SelkoModel::SelkoModelSharedPtr()); }), 526);
    QCOMPARE(
        ExceptionCode::of([&] { manager.setActiveModel(QSharedPointer<SelkoModel>::create()); }),
        511);

    // Deleting removes the model from the set but does not change which one is active, so the
    // active model can be one that the set no longer holds.
    manager.deleteModel(first);
    QCOMPARE(manager.getAllModels().size(), 1);
    QCOMPARE(manager.getActiveModel(), first);
    // The model is still active here, yet deleting it again fails, because deletion looks in the
    // set.
    QCOMPARE(ExceptionCode::of([&] { manager.deleteModel(first); }), 511);
    manager.deleteModel(second->getId());
    QVERIFY(manager.getAllModels().isEmpty());
    QCOMPARE(ExceptionCode::of([&] { manager.deleteModel(QString("M1")); }), 511);

    // With no active model both ways of saving it are refused with 526, whereas saving all models
    // simply gives an empty result.
    ModelManager empty;
    QFile file(QDir::temp().filePath("unused.xml"));
    QCOMPARE(ExceptionCode::of([&] { empty.saveActiveModelInFile(file); }), 526);
    QCOMPARE(ExceptionCode::of([&] { empty.saveActiveModelInStr(); }), 526);
    QVERIFY(empty.saveAllModelsInStr().isEmpty());
}

void TestModelFiles::managerRefusesMissingFile()
{
    ModelManager manager;
    QFile missing(dataPath("modelfiles_no_such_file.xml"));
    QCOMPARE(ExceptionCode::of([&] { manager.loadModel(missing); }), 533);
    QTemporaryDir dir;
    // The path exists but is a directory, so it fails with 531 on opening and not with the 533 of
    // a missing file.
    QFile folder(dir.path());
    QCOMPARE(ExceptionCode::of([&] { manager.loadModel(folder); }), 531);
    QVERIFY(!manager.getActiveModel());
}

void TestModelFiles::partialSave_data()
{
    // The type must match the one registered with Q_DECLARE_METATYPE and the one fetched in
    // partialSave.
    QTest::addColumn<QList<ModelPartialXMLSerializer::serializerParts>>("parts");
    QTest::addColumn<bool>("hierarchy");
    QTest::addColumn<QStringList>("topTags");
    QTest::addColumn<QStringList>("presentTags");
    QTest::addColumn<QStringList>("absentTags");
    using P = ModelPartialXMLSerializer;
    QTest::newRow("default parts")
        << QList<P::serializerParts> { P::PART_WHOLE_MODEL } << true << QStringList { "model" }
        << QStringList { "rule", "relation" } << QStringList();
    // The whole model wins over the other parts in the list and over the flat layout asked for.
    QTest::newRow("rules and whole model")
        << QList<P::serializerParts> { P::PART_RULES, P::PART_WHOLE_MODEL } << false
        << QStringList { "model" } << QStringList { "rule", "parameter", "relation" }
        << QStringList();
    // In the hierarchy, model, class and classes are written in any case, and the list decides
    // only which sections go inside them. The next row shows this with an empty list.
    QTest::newRow("hierarchy with parameters")
        << QList<P::serializerParts> { P::PART_PARAMETERS } << true << QStringList { "model" }
        << QStringList { "class", "classes", "parameter" }
        << QStringList { "rules", "constraints", "relations" };
    QTest::newRow("hierarchy with nothing")
        << QList<P::serializerParts>() << true << QStringList { "model" }
        << QStringList { "class", "classes" }
        << QStringList { "parameters", "rules", "constraints", "relations" };
    // In a flat file the sections stand in the order of the list, here rules before parameters.
    QTest::newRow("flat rules and parameters")
        << QList<P::serializerParts> { P::PART_RULES, P::PART_PARAMETERS } << false
        << QStringList { "rules", "parameters" } << QStringList { "rule", "parameter" }
        << QStringList { "model", "class", "relation" };
    QTest::newRow("flat classes and relations")
        << QList<P::serializerParts> { P::PART_CLASSES, P::PART_RELATIONS } << false
        << QStringList { "classes", "relations" } << QStringList { "class", "relation" }
        << QStringList { "model", "parameter", "rule" };
    // A part listed twice gives two sections; partialSave checks how the parameters are shared out
    // between them.
    QTest::newRow("flat parameters twice")
        << QList<P::serializerParts> { P::PART_PARAMETERS, P::PART_PARAMETERS } << false
        << QStringList { "parameters", "parameters" } << QStringList { "parameter" }
        << QStringList { "model", "class", "rule" };
    QTest::newRow("flat with nothing") << QList<P::serializerParts>() << false << QStringList()
                                       << QStringList() << QStringList { "model", "class" };
}

void TestModelFiles::partialSave()
{
    QFETCH(QList<ModelPartialXMLSerializer::serializerParts>, parts);
    QFETCH(bool, hierarchy);
    QFETCH(QStringList, topTags);
    QFETCH(QStringList, presentTags);
    QFETCH(QStringList, absentTags);

    ModelManager manager;
    loadFile(manager, dataPath("modelfiles_tree.xml"));
    QTemporaryDir dir;
    QFile target(dir.filePath("partial.xml"));
    manager.saveActiveModelInFile(target, parts, hierarchy);

    // A flat file holds one top-level element per chosen part, so it is read inside a wrapper.
    QDomDocument wrapped;
    QVERIFY(wrapped.setContent("<wrap>" + readBytes(target.fileName()) + "</wrap>"));
    const QDomElement document = wrapped.documentElement();
    QStringList tops;
    // Walks the direct children only, so the comparison covers the order and repetition of the
    // sections and not what they contain.
    for (QDomElement e = document.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        tops << e.tagName();
    }
    QCOMPARE(tops, topTags);
    // elementsByTagName searches at every depth, so a tag counts wherever it stands, and an absent
    // one must not appear anywhere.
    for (const QString &tag : presentTags) {
        QVERIFY2(document.elementsByTagName(tag).count() > 0, qPrintable(tag));
    }
    for (const QString &tag : absentTags) {
        QVERIFY2(document.elementsByTagName(tag).count() == 0, qPrintable(tag));
    }
    if (parts.contains(ModelPartialXMLSerializer::PART_WHOLE_MODEL)) {
        QFile full(dir.filePath("full.xml"));
        manager.saveActiveModelInFile(full);
        // Asking for the whole model must give the same bytes as the save without a list of parts.
        QCOMPARE(readBytes(target.fileName()), readBytes(full.fileName()));
    }
    if (!hierarchy && parts.contains(ModelPartialXMLSerializer::PART_PARAMETERS)) {
        // Every parameter of the tree lands in the first section; a repeated part finds them gone.
        QCOMPARE(
            document.firstChildElement("parameters").elementsByTagName("parameter").count(), 9);
        // The whole document has 9 as well, so a second parameters section holds none.
        QCOMPARE(document.elementsByTagName("parameter").count(), 9);
    }
    if (!hierarchy && parts.contains(ModelPartialXMLSerializer::PART_CLASSES)) {
        QFile full(dir.filePath("full-for-classes.xml"));
        manager.saveActiveModelInFile(full);
        QDomDocument source;
        QVERIFY(source.setContent(readBytes(full.fileName())));
        // The list is in document order, a class before the classes nested in it, and the flat
        // copies are expected in that same order.
        const QDomNodeList sourceClasses = source.elementsByTagName("class");
        const QDomElement copies = document.firstChildElement("classes");
        // Has to come before the loop, which steps through both sequences together and needs a
        // copy for every source class.
        QCOMPARE(copies.childNodes().count(), sourceClasses.count());
        QDomElement copy = copies.firstChildElement();
        for (int i = 0; i < sourceClasses.count(); ++i, copy = copy.nextSiblingElement()) {
            const QDomElement original = sourceClasses.at(i).toElement();
            QCOMPARE(copy.tagName(), QString("class"));
            const QDomNamedNodeMap attributes = original.attributes();
            // attribute() gives an empty string for a missing name, so the comparison by name
            // alone would overlook a lost empty attribute or an extra one. Equal counts close that
            // gap.
            QCOMPARE(copy.attributes().count(), attributes.count());
            for (int k = 0; k < attributes.count(); ++k) {
                const QDomAttr attribute = attributes.item(k).toAttr();
                QCOMPARE(copy.attribute(attribute.name()), attribute.value());
            }
            // A flat copy carries the attributes only; nested classes follow as its siblings.
            QVERIFY(!copy.hasChildNodes());
        }
    }
    if (topTags.isEmpty() && !hierarchy) {
        // No parts and no hierarchy give a file without a single byte, not even a wrapping
        // element.
        QCOMPARE(readBytes(target.fileName()), QByteArray());
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestModelFiles)
#include "tst_modelfiles.moc"
