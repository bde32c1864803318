#include "../testtab/TestTabFixture.h"

#include "ScriptRunBound.h"
#include "TestModelColleague.h"

#include <QTemporaryDir>

#include <memory>

namespace {

const int SHORT_BOUND_MS = 300;

// A model whose first relation and condition are the hostile ones: b from a by the hostile
// body, c from b, d from a under the condition, and e from a, which stays healthy.
const char *const MODEL = R"(<model formatXmlVersion="2.0" id="Mhostile" shortName="hostile">
  <relations>
    <relation id="Fhostile" shortName="hostile" relationType="prog" inObj="a:double" outObj="b:%2"><![CDATA[%1]]></relation>
    <relation id="Fnext" shortName="next" relationType="prog" inObj="z:%2" outObj="c:double">c = z * 2;</relation>
    <relation id="Ftwice" shortName="twice" relationType="simple" inObj="x:double" outObj="y:double">y = x * 2</relation>
    <relation id="Fcond" shortName="cond" relationType="constr" inObj="v:double" outObj="flag:boolean"><![CDATA[%3]]></relation>
  </relations>
  <class id="Croot" shortName="root">
    <parameters>
      <parameter id="Pa" shortName="a" type="double"/>
      <parameter id="Pb" shortName="b" type="%2"/>
      <parameter id="Pc" shortName="c" type="double"/>
      <parameter id="Pd" shortName="d" type="double"/>
      <parameter id="Pe" shortName="e" type="double"/>
    </parameters>
    <rules>
      <rule id="Rb" shortName="b from a" initId="a:Pa" resultId="b:Pb" relation="Fhostile"/>
      <rule id="Rc" shortName="c from b" initId="z:Pb" resultId="c:Pc" relation="Fnext"/>
      <rule id="Rd" shortName="d from a" initId="x:Pa" resultId="y:Pd" relation="Ftwice"/>
      <rule id="Re" shortName="e from a" initId="x:Pa" resultId="y:Pe" relation="Ftwice"/>
    </rules>
    <constraints>
      <constraint id="Kd" shortName="d holds" initId="v:Pd" relation="Fcond"/>
    </constraints>
    <classes/>
  </class>
</model>
)";

const char *const HEALTHY_CONDITION = "flag = true;";
const char *const HEALTHY_BODY = "b = a;";

} // namespace

// Hostile models opened in the test tab: each run ends with the error box, and the program,
// the tab and, where the script left nothing behind, the model's engine go on working.
class tst_HostileModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runEndsWithTheErrorBox_data();
    void runEndsWithTheErrorBox();

private:
    QString writeModel(const QString &n_body, const QString &n_type, const QString &n_condition);
    void bindFile(const QString &n_path);
    void runFor(const QString &n_typed, const QString &n_wanted);

    // The tab and what it talks to; the tab goes first.
    struct Harness
    {
        Harness() { tab.setColleague(&colleague); }

        ModelManager manager;
        RecordingMediator mediator;
        TestModelColleague colleague { &mediator };
        BoxRecorder boxes;
        QSharedPointer<SelkoClass> rootClass;
        wClassTestArea tab { false, nullptr };
    };

    QTemporaryDir m_dir;
    std::unique_ptr<Harness> m_run;
};

void tst_HostileModels::init()
{
    ScriptRunBound::setBoundMs(SHORT_BOUND_MS);
    m_run = std::make_unique<Harness>();
}

void tst_HostileModels::cleanup()
{
    m_run.reset();
    ScriptRunBound::setBoundMs(0);
}

QString tst_HostileModels::writeModel(
    const QString &n_body, const QString &n_type, const QString &n_condition)
{
    const QString path = m_dir.filePath(QStringLiteral("hostile.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(QString::fromUtf8(MODEL).arg(n_body, n_type, n_condition).toUtf8());
    return path;
}

void tst_HostileModels::bindFile(const QString &n_path)
{
    QFile file(n_path);
    m_run->manager.loadModel(file);
    m_run->rootClass = m_run->manager.getActiveModel()->getRootClass();
    m_run->tab.setRootClass(m_run->rootClass);
    expandAll(objectsTree(&m_run->tab)->topLevelItem(0));
}

void tst_HostileModels::runFor(const QString &n_typed, const QString &n_wanted)
{
    m_run->tab.clearResult();
    for (const char *id : { "Pb", "Pc", "Pd", "Pe" })
        boxOf(&m_run->tab, id)->setChecked(false);
    QLineEdit *line = lineOf(inputOf(&m_run->tab, "Pa"));
    line->clear();
    QTest::keyClicks(line, n_typed);
    boxOf(&m_run->tab, n_wanted)->setChecked(true);
    m_run->tab.run();
}

void tst_HostileModels::runEndsWithTheErrorBox_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("shown");
    // Whether what the script left in the engine spares the model's next run.
    QTest::addColumn<bool>("engineSpared");

    const QString timedOut = QStringLiteral("did not finish within");
    const QString loop = QStringLiteral("function () { for (;;) {} }");
    const QString deepList
        = QStringLiteral("var x = []; for (var i = 0; i < 100000; i++) { x = [x]; } ");
    const QString megabyte = QStringLiteral("var s = new Array(1048577).join('x'); ");

    QTest::newRow("toString of the result")
        << "b = { toString: " + loop + " };" << "double" << HEALTHY_CONDITION << "Pb" << timedOut
        << true;
    QTest::newRow("toString of a thrown object")
        << "throw { toString: " + loop + " };" << "double" << HEALTHY_CONDITION << "Pb"
        << timedOut << true;
    QTest::newRow("getter of the result")
        << "this.__defineGetter__('b', " + loop + ");" << "double" << HEALTHY_CONDITION << "Pb"
        << timedOut << false;
    QTest::newRow("getter of a member of the result")
        << "b = { get x() { for (;;) {} } };" << "double" << HEALTHY_CONDITION << "Pb"
        << QStringLiteral("cannot hold") << true;
    QTest::newRow("setter of the next rule's input")
        << "this.__defineSetter__('z', function (v) { for (;;) {} }); b = a;" << "double"
        << HEALTHY_CONDITION << "Pc" << timedOut << false;
    QTest::newRow("statement read amiss, with a recursion in its catch block")
        << "try { if (1) /} catch (q) {/;\nif (1) /{/; null.x;\n} catch (e) { if (e === 1) { "
           "(function f(n) { return n > 45 ? 0 : f(n + 1) + f(n + 1); })(0); } if (1) /}/; "
           "throw e;\n} finally {\n  b = 1;\n}"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("TypeError") << true;
    QTest::newRow("list nested a hundred thousand deep")
        << deepList + "b = x;" << "list" << HEALTHY_CONDITION << "Pb" << QStringLiteral("deep")
        << true;
    QTest::newRow("object nested thirty thousand deep")
        << "var x = {}; for (var i = 0; i < 30000; i++) { x = { a: x }; } b = x;" << "double"
        << HEALTHY_CONDITION << "Pb" << QStringLiteral("cannot hold") << true;
    QTest::newRow("list nested a hundred thousand deep as a condition")
        << HEALTHY_BODY << "double" << deepList + "flag = x;" << "Pd"
        << QStringLiteral("cannot hold") << true;
    QTest::newRow("array of the greatest length")
        << "b = []; b.length = 4294967295;" << "double" << HEALTHY_CONDITION << "Pb"
        << QStringLiteral("more than") << true;
    QTest::newRow("list of a hundred million")
        << "b = []; b.length = 100000000;" << "list" << HEALTHY_CONDITION << "Pb"
        << QStringLiteral("more than") << true;
    QTest::newRow("error of a call with twenty thousand arguments of a megabyte")
        << megabyte + "var arr = []; for (var i = 0; i < 20000; i++) { arr.push(s); } "
                      "function f() { null.x; } f.apply(null, arr); b = 1;"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("TypeError") << true;
    QTest::newRow("error three thousand frames deep, each with a megabyte")
        << megabyte + "function g(n, t) { if (n == 0) { null.x; } g(n - 1, t); } "
                      "g(3000, s); b = 1;"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("TypeError") << true;
    QTest::newRow("getter of the result's name on every object")
        << "Object.prototype.__defineGetter__('b', " + loop + "); delete b;" << "double"
        << HEALTHY_CONDITION << "Pb" << timedOut << true;
}

void tst_HostileModels::runEndsWithTheErrorBox()
{
    QFETCH(QString, body);
    QFETCH(QString, type);
    QFETCH(QString, condition);
    QFETCH(QString, wanted);
    QFETCH(QString, shown);
    QFETCH(bool, engineSpared);
    QVERIFY(m_dir.isValid());
    bindFile(writeModel(body, type, condition));

    runFor(QStringLiteral("1"), wanted);
    QCOMPARE(m_run->boxes.texts.size(), 1);
    QVERIFY2(m_run->boxes.texts.first().contains(shown), qPrintable(m_run->boxes.texts.first()));

    if (engineSpared) {
        runFor(QStringLiteral("3"), QStringLiteral("Pe"));
        QCOMPARE(m_run->boxes.texts.size(), 1);
        QCOMPARE(lineOf(inputOf(&m_run->tab, "Pe"))->text(), QStringLiteral("6"));
    }

    // Another model opened afterwards runs as ever.
    bindFile(writeModel(HEALTHY_BODY, QStringLiteral("double"), HEALTHY_CONDITION));
    runFor(QStringLiteral("4"), QStringLiteral("Pc"));
    QCOMPARE(lineOf(inputOf(&m_run->tab, "Pc"))->text(), QStringLiteral("8"));
    QCOMPARE(m_run->boxes.texts.size(), 1);
}

QTEST_MAIN(tst_HostileModels)
#include "tst_hostilemodels.moc"
