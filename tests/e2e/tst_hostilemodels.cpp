/*
 * Writes a small model with a hostile body or condition to a file, opens it in the test tab and
 * works the tab as a user would: type a value for a, tick one output, run. A run must end either
 * with a single error box or with a value in the output's line, and further runs must then
 * succeed. Each row gets its own Harness from init(), while the script bound is static and has to
 * be set and put back around the rows. The runs after the first show whether the model's engine,
 * and then a newly opened model, still work.
 */
#include "../common/AmpleScriptBound.h"
#include "../common/LongScriptTexts.h"
#include "../testtab/TestTabFixture.h"

#include "ScriptRunBound.h"
#include "TestModelColleague.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// The bound of rows that loop until they are stopped. A row that must reach its throw or its
// result runs under an ample bound, and so do the runs after a row's first, which show the
// program going on: their work never depends on how fast a loaded machine does it.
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

// Used wherever the condition is not what the row is about, so that the rule for d is never held
// back.
const char *const HEALTHY_CONDITION = "flag = true;";
// Hands a on to b, which makes c twice the typed value: 4 gives 8.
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
    void runEndsWithItsValue_data();
    void runEndsWithItsValue();

private:
    QString writeModel(const QString &n_body, const QString &n_type, const QString &n_condition);
    void bindFile(const QString &n_path);
    void runFor(const QString &n_typed, const QString &n_wanted);

    // The tab and what it talks to; the tab goes first.
    struct Harness
    {
        // The tab keeps a pointer to the colleague, so both live in the same struct and are tied
        // together before any model is bound.
        Harness() { tab.setColleague(&colleague); }

        // The order of these members matters. They are destroyed from the last to the first, so
        // the tab goes before the colleague it points to, and the colleague before its mediator.
        ModelManager manager;
        RecordingMediator mediator;
        TestModelColleague colleague { &mediator };
        BoxRecorder boxes;
        QSharedPointer<SelkoClass> rootClass;
        wClassTestArea tab { false, nullptr };
    };

    // One directory serves all rows. The model file in it is written over each time.
    QTemporaryDir m_dir;
    std::unique_ptr<Harness> m_run;
};

void tst_HostileModels::init()
{
    m_run = std::make_unique<Harness>();
    // The ample bound is the rule; a row that needs a stop shortens it itself for its first run.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
}

void tst_HostileModels::cleanup()
{
    m_run.reset();
    // Zero puts the default bound back, as the setting would otherwise outlast the test.
    ScriptRunBound::setBoundMs(0);
}

// Fills the model's three places: %1 is the body, %2 the type of b, which also types the input of
// the next relation, and %3 the condition. Body and condition stand in CDATA sections, so < and &
// need no escaping, but neither text may contain the mark that closes such a section.
QString tst_HostileModels::writeModel(
    const QString &n_body, const QString &n_type, const QString &n_condition)
{
    const QString path = m_dir.filePath(QStringLiteral("hostile.xml"));
    QFile file(path);
    // An empty path tells the caller that the file could not be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The form of arg() with several texts replaces all places in one pass, so a percent sign with
    // a digit inside a body is left as it is.
    file.write(QString::fromUtf8(MODEL).arg(n_body, n_type, n_condition).toUtf8());
    return path;
}

// Makes the model in the file the one shown by the tab. It is called a second time within a row to
// open a healthy model in the same tab.
void tst_HostileModels::bindFile(const QString &n_path)
{
    QFile file(n_path);
    m_run->manager.loadModel(file);
    m_run->rootClass = m_run->manager.getActiveModel()->getRootClass();
    m_run->tab.setRootClass(m_run->rootClass);
    expandAll(objectsTree(&m_run->tab)->topLevelItem(0));
}

// One run as a user would start it, asking for a single output. The tab keeps its state between
// calls, so everything left from the run before is cleared first.
void tst_HostileModels::runFor(const QString &n_typed, const QString &n_wanted)
{
    m_run->tab.clearResult();
    // Without this an output ticked for an earlier run would be calculated again along with the
    // wanted one.
    for (const char *id : { "Pb", "Pc", "Pd", "Pe" })
        boxOf(&m_run->tab, id)->setChecked(false);
    QLineEdit *line = lineOf(inputOf(&m_run->tab, "Pa"));
    // keyClicks adds to the text that is there, so after typing 1 a following 3 would read 13.
    line->clear();
    QTest::keyClicks(line, n_typed);
    boxOf(&m_run->tab, n_wanted)->setChecked(true);
    m_run->tab.run();
}

// Every row breaks one run in its own way. The wanted output picks the chain of rules: Pb needs
// the hostile body alone, Pc also the relation that reads b, and Pd the one rule with a condition.
void tst_HostileModels::runEndsWithTheErrorBox_data()
{
    using namespace LongScriptTexts;
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("shown");
    // Whether what the script left in the engine spares the model's next run.
    QTest::addColumn<bool>("engineSpared");
    // The bound of the row's first run, 0 for the ample one.
    QTest::addColumn<int>("boundMs");

    // The number of milliseconds is left out, because the rows run under different bounds.
    const QString timedOut = QStringLiteral("did not finish within");
    const QString deep = QStringLiteral("more than 64 deep");
    const QString items = QStringLiteral("more than 1000000 items");
    const QString characters = QStringLiteral("more than 16777216 characters");
    const QString typeError = QStringLiteral("TypeError");
    const QString mismatch = QStringLiteral("Exception Id: 529");
    // Endless only when called. Placed in an accessor or in toString, it starts after the body
    // itself has finished, when the result is read.
    const QString loop = QStringLiteral("function () { for (;;) {} }");
    const QString deepList
        = QStringLiteral("var x = []; for (var i = 0; i < 100000; i++) { x = [x]; } ");
    const int shortBound = SHORT_BOUND_MS;

    // The body ends at once and the loop starts while the value is being converted, so the bound
    // has to cover the conversion too.
    QTest::newRow("toString of the result")
        << "b = { toString: " + loop + " };"
        << "double" << HEALTHY_CONDITION << "Pb" << timedOut << true << shortBound;
    // The loop starts when the text of the thrown object is wanted for the message.
    QTest::newRow("toString of a thrown object")
        << "throw { toString: " + loop + " };"
        << "double" << HEALTHY_CONDITION << "Pb" << timedOut << true << shortBound;
    // The getter sits on the global object, so merely reading the output runs script. It stays
    // there after the run, so the row does not expect the same model to run again.
    QTest::newRow("getter of the result")
        << "this.__defineGetter__('b', " + loop + ");"
        << "double" << HEALTHY_CONDITION << "Pb" << timedOut << false << shortBound;
    QTest::newRow("getter of a member of the result")
        << "b = { get x() { for (;;) {} } };"
        << "double" << HEALTHY_CONDITION << "Pb" << timedOut << true << shortBound;
    // The first rule succeeds. The loop starts when the value of b is handed to z, the input of
    // the second rule, which is why this row asks for Pc.
    QTest::newRow("setter of the next rule's input")
        << "this.__defineSetter__('z', function (v) { for (;;) {} }); b = a;"
        << "double" << HEALTHY_CONDITION << "Pc" << timedOut << false << shortBound;
    // After if (1) a slash opens a regular expression, so the braces within the slashes are no
    // blocks, and counting them would misplace the catch. null.x throws a TypeError, which is not
    // 1, so the recursion with its 2^46 innermost calls must never be entered. The error is thrown
    // again, and b = 1 in the finally block must not hide it.
    QTest::newRow("statement read amiss, with a recursion in its catch block")
        << "try { if (1) /} catch (q) {/;\nif (1) /{/; null.x;\n} catch (e) { if (e === 1) { "
           "(function f(n) { return n > 45 ? 0 : f(n + 1) + f(n + 1); })(0); } if (1) /}/; "
           "throw e;\n} finally {\n  b = 1;\n}"
        << "double" << HEALTHY_CONDITION << "Pb" << typeError << true << 0;
    QTest::newRow("list nested a hundred thousand deep")
        << deepList + "b = x;"
        << "list" << HEALTHY_CONDITION << "Pb" << deep << true << 0;
    QTest::newRow("object nested thirty thousand deep")
        << "var x = {}; for (var i = 0; i < 30000; i++) { x = { a: x }; } b = x;"
        << "double" << HEALTHY_CONDITION << "Pb" << deep << true << 0;
    // The body is healthy here and the deep list is the condition's own result, so the wanted
    // output is Pd, whose rule has the condition.
    QTest::newRow("list nested a hundred thousand deep as a condition")
        << HEALTHY_BODY << "double" << deepList + "flag = x;"
        << "Pd" << deep << true << 0;
    QTest::newRow("array of the greatest length")
        << "b = []; b.length = 4294967295;"
        << "double" << HEALTHY_CONDITION << "Pb" << items << true << 0;
    QTest::newRow("list of a hundred million")
        << "b = []; b.length = 100000000;"
        << "list" << HEALTHY_CONDITION << "Pb" << items << true << 0;
    QTest::newRow("lists of three hundred lists of three hundred texts")
        << "var t = []; for (var i = 0; i < 300; i++) { t.push('ab'); } "
           "var u = []; for (var i = 0; i < 300; i++) { u.push(t); } "
           "b = []; for (var i = 0; i < 300; i++) { b.push(u); }"
        << "list" << HEALTHY_CONDITION << "Pb" << items << true << 0;
    // The list holds the same text a thousand times over. It takes little memory, but written out
    // it has 1000 * 1048576 characters.
    QTest::newRow("a megabyte a thousand times")
        << textOf(20) + copiesOf(1000) + "b = k;"
        << "list" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    // A million entries are just within the item limit, so the characters have to refuse it: at
    // 1024 each, the sum reaches 16777216 with entry 16384 and passes it with the next.
    QTest::newRow("a kilobyte a million times")
        << "var s = new Array(1025).join('x'); " + copiesOf(1000000) + "b = k;"
        << "list" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    QTest::newRow("a megabyte a thousand times on a number output")
        << textOf(20) + copiesOf(1000) + "b = k;"
        << "double" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    QTest::newRow("text of 2^27 characters")
        << textOf(27) + "b = s;"
        << "string" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    QTest::newRow("text the engine cannot make")
        << doubledOf(30) + "b = s + s + s;"
        << "string" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    QTest::newRow("text the engine cannot make, in a list")
        << doubledOf(30) + "b = [s + s + s];"
        << "list" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    // The throw comes before b = 1, and the arguments would fill some twenty thousand million
    // characters if a frame listed them in full.
    QTest::newRow("error of a call with twenty thousand arguments of a megabyte")
        << textOf(20) + copiesOf(20000) + "function f() { null.x; } f.apply(null, k); b = 1;"
        << "double" << HEALTHY_CONDITION << "Pb" << typeError << true << 0;
    QTest::newRow("error three thousand frames deep, each with a megabyte")
        << textOf(20)
            + "function g(n, t) { if (n == 0) { null.x; } g(n - 1, t); } "
              "g(3000, s); b = 1;"
        << "double" << HEALTHY_CONDITION << "Pb" << typeError << true << 0;
    QTest::newRow("error of a call with an array of a megabyte nine hundred times")
        << textOf(20) + copiesOf(900) + "function f(v) { null.x; } f(k); b = 1;"
        << "double" << HEALTHY_CONDITION << "Pb" << typeError << true << 0;
    QTest::newRow("error of a call with an object whose text cannot be made")
        << doubledOf(30) + "function f(v) { null.x; } f({ toString: function () { return s; } });"
        << "double" << HEALTHY_CONDITION << "Pb" << typeError << true << 0;
    QTest::newRow("error a hundred frames deep, each with an object of a long text")
        << doubledOf(29)
            + "var o = { toString: function () { return s; } }; "
              "function r(n, t) { if (n == 0) { null.x; } r(n - 1, t); } r(100, o);"
        << "double" << HEALTHY_CONDITION << "Pb" << typeError << true << 0;
    // With 2^27 characters nothing of the text is kept and the cut mark stands alone, while the
    // thrown megabyte further down keeps its beginning.
    QTest::newRow("thrown text of 2^27 characters")
        << textOf(27) + "throw s;"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("Messege: ...") << true << 0;
    // The line break in the expected text shows that nothing follows the cut mark.
    QTest::newRow("thrown error whose message has 2^27 characters")
        << textOf(27) + "throw new Error(s);" << "double" << HEALTHY_CONDITION << "Pb"
        << QStringLiteral("Messege: Error: ...\n") << true << 0;
    QTest::newRow("thrown text of a megabyte")
        << textOf(20) + "throw s;"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("Messege: xxxxxxxxxx") << true
        << 0;
    // All the time goes into one call of test(), with no loop in the script. From each of the 300
    // letters the search tries the ways to split the rest among three stars and fails at the b;
    // only the empty match after it succeeds. The search does end, so the bound is as short as 10
    // ms.
    QTest::newRow("one backtracking search past the bound")
        << "b = /a*a*a*$/.test(new Array(301).join('a') + 'b') ? 1 : 2;"
        << "double" << HEALTHY_CONDITION << "Pb" << timedOut << true << 10;
    // Deleting b from the global object lets the lookup fall through to Object.prototype, where
    // the getter waits.
    QTest::newRow("getter of the result's name on every object")
        << "Object.prototype.__defineGetter__('b', " + loop + "); delete b;"
        << "double" << HEALTHY_CONDITION << "Pb" << timedOut << true << shortBound;
    // What the output's type cannot hold is refused by the parameter that takes it.
    QTest::newRow("list on a string-list output")
        << "b = ['a', 'b'];"
        << "string_list" << HEALTHY_CONDITION << "Pb" << mismatch << true << 0;
    QTest::newRow("list on a number output")
        << "b = [1, 2];"
        << "double" << HEALTHY_CONDITION << "Pb" << mismatch << true << 0;
    QTest::newRow("object on a text output")
        << "b = { x: 1 };"
        << "string" << HEALTHY_CONDITION << "Pb" << mismatch << true << 0;
    QTest::newRow("list on a boolean output")
        << "b = [true];"
        << "boolean" << HEALTHY_CONDITION << "Pb" << mismatch << true << 0;
    // Values that refer to themselves, and values listed or named by the million.
    const QString tooDeep = QStringLiteral("RangeError: Maximum call stack size exceeded.");
    // The text of an error starts with its name, and the name is the same error again, so the
    // engine runs out of stack. Its RangeError must be what the box shows.
    QTest::newRow("error named by itself")
        << "var e = new Error('x'); e.name = e; throw e;"
        << "double" << HEALTHY_CONDITION << "Pb" << tooDeep << true << 0;
    // The error placed on the prototype inherits its own name from there, so it names itself just
    // as in the row above.
    QTest::newRow("every error named by an error")
        << "Error.prototype.name = new Error('p'); throw new Error('boom');"
        << "double" << HEALTHY_CONDITION << "Pb" << tooDeep << true << 0;
    // Nothing refers to itself here: the chain does end, but a hundred thousand steps are too deep
    // for the stack.
    QTest::newRow("a hundred thousand errors, each named by the next")
        << "var e = new Error('end'); for (var i = 0; i < 100000; i++) { var n = new Error('m'); "
           "n.name = e; e = n; } throw e;"
        << "double" << HEALTHY_CONDITION << "Pb" << tooDeep << true << 0;
    // A thrown list is turned into text and not converted as a result, so the engine's stack error
    // is expected and not the limit of 64.
    QTest::newRow("list nested three hundred deep, thrown")
        << "var v = []; for (var i = 0; i < 300; i++) { v = [v]; } throw v;"
        << "double" << HEALTHY_CONDITION << "Pb" << tooDeep << true << 0;
    // A String object offers each character as a member. 2^21 = 2097152 of them exceed the item
    // limit, although the text is far below the limit on characters.
    QTest::newRow("text object of two million characters")
        << doubledOf(21) + "b = new String(s);"
        << "list" << HEALTHY_CONDITION << "Pb" << items << true << 0;
    // The object has one member, but its name alone has 33554432 characters. Names count like
    // texts.
    QTest::newRow("member named by 2^25 characters")
        << doubledOf(25) + "var o = {}; o[s] = 1; s = null; b = o;"
        << "list" << HEALTHY_CONDITION << "Pb" << characters << true << 0;
    // 151 calls are open at the throw, and each belongs to a function whose name has over a
    // million characters. The thrown 1 must still arrive as the message.
    QTest::newRow("function named by a million characters, called 150 deep")
        << doubledOf(20)
            + "eval('var g = function f' + s + '(n) { if (n > 0) { return f' + s + "
              "'(n - 1); } throw 1; };'); s = null; g(150);"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("Messege: 1\n") << true << 0;
    // Looking up toString already throws, before there is anything to call, and the text thrown by
    // the getter becomes the message.
    QTest::newRow("toString whose getter throws")
        << "var o = {}; o.__defineGetter__('toString', function () { throw 'GT'; }); throw o;"
        << "double" << HEALTHY_CONDITION << "Pb" << QStringLiteral("Messege: GT\n") << true << 0;
    // join gives 9999 letters, followed by a character made of two UTF-16 units. A cut after 10000
    // units would leave half of it behind, so the expected message stops at the last x.
    QTest::newRow("message cut before a surrogate pair")
        << "throw new Array(10000).join('x') + '\\ud83d\\ude00';"
        << "double" << HEALTHY_CONDITION << "Pb"
        << "Messege: " + QString(9999, QLatin1Char('x')) + "...\n" << true << 0;
}

void tst_HostileModels::runEndsWithTheErrorBox()
{
    QFETCH(QString, body);
    QFETCH(QString, type);
    QFETCH(QString, condition);
    QFETCH(QString, wanted);
    QFETCH(QString, shown);
    QFETCH(bool, engineSpared);
    QFETCH(int, boundMs);
    // Zero leaves the ample bound from init() in force.
    if (boundMs > 0) {
        ScriptRunBound::setBoundMs(boundMs);
    }
    QVERIFY(m_dir.isValid());
    bindFile(writeModel(body, type, condition));

    runFor(QStringLiteral("1"), wanted);
    // This has to come before the text is read, because first() must not be called on an empty
    // list.
    QCOMPARE(m_run->boxes.texts.size(), 1);
    QVERIFY2(m_run->boxes.texts.first().contains(shown), qPrintable(m_run->boxes.texts.first()));
    // The runs that follow have to finish, so they must not be stopped by a short bound on a slow
    // machine.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);

    if (engineSpared) {
        // Same tab, same model: 3 * 2 = 6 for e, which does not depend on the hostile body. The
        // count of boxes must stay at one.
        runFor(QStringLiteral("3"), QStringLiteral("Pe"));
        QCOMPARE(m_run->boxes.texts.size(), 1);
        QCOMPARE(lineOf(inputOf(&m_run->tab, "Pe"))->text(), QStringLiteral("6"));
    }

    // Another model opened afterwards runs as ever.
    bindFile(writeModel(HEALTHY_BODY, QStringLiteral("double"), HEALTHY_CONDITION));
    // b takes the 4 and c doubles it, so both rules of the new model have run.
    runFor(QStringLiteral("4"), QStringLiteral("Pc"));
    QCOMPARE(lineOf(inputOf(&m_run->tab, "Pc"))->text(), QStringLiteral("8"));
    QCOMPARE(m_run->boxes.texts.size(), 1);
}

// Hostile bodies whose run ends with a value: the tab shows it, twice in a row, and the model
// goes on to its next run.
void tst_HostileModels::runEndsWithItsValue_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");

    // configurable: true lets the second run of the row define the property anew on the same
    // engine.
    const QString getterOnly
        = QStringLiteral("{ get: function () { return 1; }, configurable: true }");
    // Making a text of this error would exhaust the stack, but the script catches it and never
    // asks for one, so the run has to end with 1.
    QTest::newRow("error named by itself, thrown in a callback and caught")
        << "var e = new Error('x'); e.name = e; "
           "try { [1].forEach(function () { throw e; }); } catch (c) {} b = 1;"
        << "double" << "1";
    // An assignment to a property that has a getter and no setter changes nothing here, so the
    // output reads 1 and not 7.
    QTest::newRow("getter without a setter on the output, assigned")
        << "Object.defineProperty(this, 'b', " + getterOnly + "); b = 7;" << "double" << "1";
    // The getter answers 1 whatever was typed or assigned, so b is 1 + 1 = 2 for both typed
    // values.
    QTest::newRow("getter without a setter on the input, assigned")
        << "Object.defineProperty(this, 'a', " + getterOnly + "); a = 7; b = a + 1;"
        << "double" << "2";
    // Reading sourceId would loop without end. The error passes through forEach on its way to the
    // catch block, and nothing may touch that property there; the caught error must also still be
    // the very object thrown.
    QTest::newRow("getter of a thrown error's sourceId, caught")
        << "var o = new Error('m'); Object.defineProperty(o, 'sourceId', { get: function () { "
           "for (;;) {} } }); try { [1].forEach(function () { throw o; }); } catch (e) { "
           "b = 'caught ' + (e === o) + ' ' + String(e); }"
        << "string" << "caught true Error: m";
}

void tst_HostileModels::runEndsWithItsValue()
{
    QFETCH(QString, body);
    QFETCH(QString, type);
    QFETCH(QString, shown);
    QVERIFY(m_dir.isValid());
    bindFile(writeModel(body, type, HEALTHY_CONDITION));

    // Two runs on one engine: what the first leaves behind, such as a getter on the global object,
    // must not change the second. The values in the rows do not depend on the input, so both
    // expect the same text.
    for (const char *typed : { "1", "5" }) {
        runFor(QString::fromLatin1(typed), QStringLiteral("Pb"));
        // The message is built even when the check passes, so value(0) is used: it gives an empty
        // text for an empty list, where first() would not be allowed.
        QVERIFY2(m_run->boxes.texts.isEmpty(), qPrintable(m_run->boxes.texts.value(0)));
        QCOMPARE(lineOf(inputOf(&m_run->tab, "Pb"))->text(), shown);
    }
    runFor(QStringLiteral("3"), QStringLiteral("Pe"));
    QVERIFY(m_run->boxes.texts.isEmpty());
    QCOMPARE(lineOf(inputOf(&m_run->tab, "Pe"))->text(), QStringLiteral("6"));
}

// The tab is made of widgets, so this test needs a full application object and not the one without
// a GUI.
QTEST_MAIN(tst_HostileModels)
#include "tst_hostilemodels.moc"
