/*
 * Runs script bodies through a RelationVertex and checks what arrives at its output parameter. An
 * ordinary body must give the same QVariant as engineReading, which evaluates it again in an
 * engine of its own; a body whose result or error passes a limit must end in a
 * CalculationExceptionSelko with a bounded message and backtrace. Each test takes its bodies from
 * the data function paired with it, and the second one also starts another relation on the same
 * engine to show that it still works. The throw probe of ScriptRunAgent is static, so it has to be
 * taken out again whichever way a run ends.
 */
#include "../common/LongScriptTexts.h"

#include "CalculationExceptionSelko.h"
#include "RelationVertex.h"
#include "ScriptBacktrace.h"
#include "ScriptResultConversion.h"
#include "ScriptRunAgent.h"
#include "ScriptValueText.h"

#include <QScriptEngine>
#include <QtTest>

namespace {

using namespace LongScriptTexts;

// What a run gave for b before results were converted within limits: the engine's own
// conversion, after the rules for values that are no number.
QVariant engineReading(const QString &n_body)
{
    // A fresh engine keeps the two readings apart: a body that replaces Array.prototype.toString
    // changes only the engine it runs in.
    QScriptEngine engine;
    // This has to stay the same as the value of a bound in ordinaryResultsConvertAsBefore, or the
    // two readings would differ for bodies that use a.
    engine.globalObject().setProperty("a", 2.0);
    engine.evaluate(n_body);
    const QScriptValue property = engine.globalObject().property("b");
    // A body that never assigns b leaves an invalid property here, so it gives the same empty
    // QVariant as null and undefined do.
    if (!property.isValid() || property.isNull() || property.isUndefined()) {
        return QVariant();
    }
    if (property.isNumber()) {
        const double number = property.toNumber();
        // Only positive infinity and NaN count as no value: 1 / 0 gives an empty QVariant, while
        // -1 / 0 stays a double holding negative infinity.
        return qIsNaN(number) || (qIsInf(number) && number > 0) ? QVariant()
                                                                 : property.toVariant();
    }
    if (property.isBool()) {
        return property.toBool();
    }
    // Everything else is judged by its text, lists and objects included. [NaN] turns into the text
    // "NaN", so the whole list gives an empty QVariant. A Number object also comes this way,
    // because isNumber() holds for primitive numbers only.
    return ScriptResultConversion::spellsNoNumber(property.toString()) ? QVariant()
                                                                       : property.toVariant();
}

// Stands in for an allocation that fails. It is installed as the throw probe for the one row that
// sets failWork, so that running out of memory can be tested without using any up.
void failTheWork()
{
    throw std::bad_alloc();
}

} // namespace

class TestScriptResults : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryResultsConvertAsBefore_data();
    void ordinaryResultsConvertAsBefore();
    void hostileResultsAndErrorsAreRefused_data();
    void hostileResultsAndErrorsAreRefused();
};

// The rows hold no expected value, since the test works it out with engineReading. The output type
// travels as an int and is cast back to QVariant::Type in the test.
void TestScriptResults::ordinaryResultsConvertAsBefore_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("outputType");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    QTest::newRow("integer") << "b = a * 3;" << number;
    QTest::newRow("fraction") << "b = a / 3;" << number;
    QTest::newRow("negative infinity") << "b = -1 / 0;" << number;
    QTest::newRow("infinity") << "b = 1 / 0;" << number;
    QTest::newRow("not a number") << "b = 0 / 0;" << number;
    QTest::newRow("number object not a number") << "b = new Number(NaN);" << number;
    // With a = 2 this gives a text with letters outside ASCII, which must come through unchanged.
    QTest::newRow("text") << "b = 'Привет, ' + a;" << int(QVariant::String);
    QTest::newRow("text spelling no number") << "b = 'NaN';" << int(QVariant::String);
    QTest::newRow("boolean") << "b = a > 1;" << int(QVariant::Bool);
    QTest::newRow("null") << "b = null;" << number;
    // The body sets c and leaves b alone, so the output has nothing to read.
    QTest::newRow("never assigned") << "var c = 1;" << number;
    QTest::newRow("date") << "b = new Date(0);" << number;
    QTest::newRow("flat list") << "b = [1, 2.5, 'x', true, null, undefined, -0];" << list;
    QTest::newRow("empty list") << "b = [];" << list;
    // Setting index 4 makes the length 5 and leaves indexes 1 to 3 as holes, which the conversion
    // has to fill just as the engine does.
    QTest::newRow("list with holes") << "b = [1]; b[4] = 5;" << list;
    QTest::newRow("nested list") << "b = [1, [2, [3, ['x']]], []];" << list;
    // The list is its own second element, so a conversion that simply followed elements would
    // never come to an end.
    QTest::newRow("list holding itself") << "b = [1]; b.push(b);" << list;
    QTest::newRow("list of objects")
        << "b = [{ p: 1, q: [2, 'y'] }, new Date(5), /a+/g, function f(u) { return u; }];"
        << list;
    QTest::newRow("list of one that is no number") << "b = [NaN];" << list;
    // The elements are plain numbers, yet the list's own toString says 'Infinity', and that text
    // decides the result.
    QTest::newRow("list with its own text") << "b = [1, 2]; b.toString = function () { "
                                               "return 'Infinity'; };"
                                            << list;
    // Exactly 1000000 items are still accepted; the refused rows start at 1000001.
    QTest::newRow("list at the limit") << "b = []; b.length = 1000000;" << list;
    QTest::newRow("list of one hole") << "b = [,];" << list;
    QTest::newRow("regular expression") << "b = /a+b/gi;" << number;
    // The text has 2^24 = 16777216 characters, the greatest number that is not refused.
    QTest::newRow("text at the limit") << textOf(24) + "b = s;" << int(QVariant::String);
    // Sixteen entries of 2^20 characters add up to 16777216, exactly the limit. A seventeenth is
    // refused in the other table.
    QTest::newRow("texts of a list at the limit together")
        << textOf(20) + "b = []; for (var k = 0; k < 16; k++) { b.push(s); }" << list;
    // The declared type is not looked at: the parameter that takes the value refuses what
    // its type cannot hold.
    QTest::newRow("list on a number output") << "b = [1, 'two'];" << number;
    QTest::newRow("object on a number output") << "b = { x: 1, y: ['z'] };" << number;
    QTest::newRow("object on a text output") << "b = { x: 1 };" << int(QVariant::String);
    QTest::newRow("list on a boolean output") << "b = [true];" << int(QVariant::Bool);
    QTest::newRow("list on a string-list output") << "b = ['a', 'b'];" << int(QVariant::StringList);
    // Texts that spell no number, however the engine comes to them.
    QTest::newRow("list of a list of one that is no number") << "b = [['Infinity']];" << list;
    QTest::newRow("toString that throws a text that is no number")
        << "b = { toString: function () { throw 'nan'; } };" << number;
    // toString gives back an object, which is no primitive, so the language falls back to valueOf
    // and takes its text.
    QTest::newRow("valueOf giving a text that is no number")
        << "b = { toString: function () { return {}; }, "
           "valueOf: function () { return 'INFINITY'; } };"
        << number;
    QTest::newRow("lists whose text is replaced")
        << "Array.prototype.toString = function () { return 'NaN'; }; b = [1, 2];" << list;
    // The long text is dropped again by setting the length to 1, which leaves ['nan']. The result
    // must follow the list as it stands at the end of the body.
    QTest::newRow("list of one text that is no number, with a long neighbour")
        << textOf(20) + "b = ['nan']; b[1] = s; b.length = 1;" << list;
}

void TestScriptResults::ordinaryResultsConvertAsBefore()
{
    QFETCH(QString, body);
    QFETCH(int, outputType);
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addInputParameterType("a", QVariant::Double);
    relation.addOutputParameterType("b", static_cast<QVariant::Type>(outputType));
    relation.setInputParameterValue("a", 2.0);
    relation.calculate();
    const QVariant value = relation.getOutputParameterValue("b");
    const QVariant before = engineReading(body);
    // The types are compared first because QVariant's own comparison may convert between types, so
    // that an int 6 would equal a double 6.0.
    QCOMPARE(value.type(), before.type());
    QCOMPARE(value, before);
}

// The output name is a column because a condition writes to flag and not to b. Expected texts are
// parts of the message, so the wording around them may change without breaking a row.
void TestScriptResults::hostileResultsAndErrorsAreRefused_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("outputType");
    // What the message of the refusal holds.
    QTest::addColumn<QString>("reason");
    // Whether the agent's work is made to run out of memory where the engine reports a throw.
    QTest::addColumn<bool>("failWork");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    const int text = QVariant::String;
    const QString deep = QStringLiteral("more than 64 deep");
    const QString items = QStringLiteral("more than 1000000 items");
    const QString characters = QStringLiteral("more than 16777216 characters");
    const QString typeError = QStringLiteral("TypeError");
    // A thousand turns of the loop give 1001 lists inside one another, against a limit of 64.
    QTest::newRow("list nested a thousand deep")
        << "var x = []; for (var i = 0; i < 1000; i++) { x = [x]; } b = x;"
        << "b" << list << deep << false;
    QTest::newRow("object nested a thousand deep")
        << "var x = {}; for (var i = 0; i < 1000; i++) { x = { a: x }; } b = x;"
        << "b" << number << deep << false;
    // The value of a condition goes through the same depth limit although its output is declared
    // boolean.
    QTest::newRow("list nested a thousand deep as a condition")
        << "var x = []; for (var i = 0; i < 1000; i++) { x = [x]; } flag = x;"
        << "flag" << int(QVariant::Bool) << deep << false;
    // 4294967295 is 2^32 - 1, the greatest length an array can have. Such an array costs nothing
    // to make, as it has no elements, but walking its length would take very long.
    QTest::newRow("array of the greatest length") << "b = []; b.length = 4294967295;"
                                                  << "b" << number << items << false;
    QTest::newRow("list of a hundred million") << "b = []; b.length = 100000000;"
                                               << "b" << list << items << false;
    QTest::newRow("list one over the limit") << "b = []; b.length = 1000001;"
                                             << "b" << list << items << false;
    // Each inner list of 400000 is within the limit; the three together hold 1200000, so the count
    // has to run across the whole result.
    QTest::newRow("lists over the limit together")
        << "b = []; for (var i = 0; i < 3; i++) { b.push(new Array(400000)); }"
        << "b" << list << items << false;
    // Only three lists of 300 exist, but they are shared: followed to the end they hold 300 * 300
    // * 300 = 27000000 texts. The item limit must be met before a joined text is built.
    QTest::newRow("lists of lists of texts, counted before their text is made")
        << "var t = []; for (var i = 0; i < 300; i++) { t.push('ab'); } "
           "var u = []; for (var i = 0; i < 300; i++) { u.push(t); } "
           "b = []; for (var i = 0; i < 300; i++) { b.push(u); }"
        << "b" << list << items << false;
    QTest::newRow("text one over the limit") << textOf(24) + "b = s + 'x';"
                                             << "b" << text << characters << false;
    // 17 * 1048576 = 17825792 characters, one entry more than the accepted list of sixteen.
    QTest::newRow("texts of a list over the limit together")
        << textOf(20) + "b = []; for (var k = 0; k < 17; k++) { b.push(s); }"
        << "b" << list << characters << false;
    QTest::newRow("texts of a list over the limit on a number output")
        << textOf(20) + "b = []; for (var k = 0; k < 17; k++) { b.push(s); }"
        << "b" << number << characters << false;
    // The values are small numbers. It is the 17 member names, each k followed by 2^20 characters,
    // that go over the limit.
    QTest::newRow("names of an object over the limit together")
        << textOf(20) + "b = {}; for (var k = 0; k < 17; k++) { b[k + s] = k; }"
        << "b" << number << characters << false;
    // s has 2^30 characters, so the sum would need 3221225472, more than the 2147483647 an int can
    // count.
    QTest::newRow("text the engine cannot make") << doubledOf(30) + "b = s + s + s;"
                                                 << "b" << text << characters << false;
    QTest::newRow("text the engine cannot make, in a list") << doubledOf(30) + "b = [s + s + s];"
                                                            << "b" << list << characters << false;
    // Here the text alone, 1073741824 characters, still fits an int, so the refusal has to come
    // from the limit.
    QTest::newRow("text of a thousand million pieces") << doubledOf(30) + "b = s;"
                                                       << "b" << text << characters << false;
    // join puts 'x' between 1048576 empty entries, which makes 1048575 characters. A frame that
    // wrote out all thousand arguments would need about a thousand million.
    QTest::newRow("error of a call with a thousand long arguments")
        << "var s = new Array(1 << 20).join('x'); var k = []; "
           "for (var i = 0; i < 1000; i++) { k.push(s); } "
           "function f() { null.x; } f.apply(null, k);"
        << "b" << number << typeError << false;
    // r calls itself from 1000 down to 0, so 1001 frames are open when null.x throws, and each
    // carries the long text as an argument.
    QTest::newRow("error a thousand frames deep, each with a long argument")
        << "var s = new Array(1 << 20).join('x'); "
           "function r(n, t) { if (n == 0) { null.x; } r(n - 1, t); } r(1000, s);"
        << "b" << number << typeError << false;
    QTest::newRow("error of a call with an array of long texts")
        << textOf(20)
            + "var k = []; for (var i = 0; i < 900; i++) { k.push(s); } "
              "function f(v) { null.x; } f(k);"
        << "b" << number << typeError << false;
    // The argument is a small object whose text has 2^30 characters, so it becomes huge only when
    // something asks for its text.
    QTest::newRow("error of a call with an object whose text cannot be made")
        << doubledOf(30) + "function f(v) { null.x; } f({ toString: function () { return s; } });"
        << "b" << number << typeError << false;
    QTest::newRow("error a hundred frames deep, each with an object of a long text")
        << doubledOf(29)
            + "var o = { toString: function () { return s; } }; "
              "function r(n, t) { if (n == 0) { null.x; } r(n - 1, t); } r(100, o);"
        << "b" << number << typeError << false;
    // The thrown text is cut, and the expected part covers the join between its last characters
    // and the cut mark.
    QTest::newRow("thrown text over the message's limit")
        << textOf(20) + "throw s;"
        << "b" << number << QStringLiteral("xxx...") << false;
    QTest::newRow("thrown error whose message is over the limit")
        << textOf(20) + "throw new Error(s);"
        << "b" << number << QStringLiteral("Error: xxx") << false;
    // The text cannot be made at all, so the cut mark alone has to take its place.
    QTest::newRow("thrown text the engine cannot make")
        << doubledOf(30) + "throw s + s + s;"
        << "b" << number << QStringLiteral("...") << false;
    // The name of the error can still be read, so only the message behind it is replaced by the
    // cut mark.
    QTest::newRow("thrown error whose message the engine cannot make")
        << doubledOf(30) + "var e = new RangeError('m'); e.message = s + s + s; throw e;"
        << "b" << number
        << QStringLiteral("RangeError: ...") << false;
    // The body throws a TypeError, but the probe fails while that throw is being reported, and the
    // message must then speak of memory. b was already 1 by then, and the check after the run
    // still expects an empty output.
    QTest::newRow("memory running out where the engine reports a throw")
        << "b = 1; null.x;"
        << "b" << number << QStringLiteral("ran out of memory") << true;
}

void TestScriptResults::hostileResultsAndErrorsAreRefused()
{
    QFETCH(QString, body);
    QFETCH(QString, output);
    QFETCH(int, outputType);
    QFETCH(QString, reason);
    QFETCH(bool, failWork);
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addInputParameterType("a", QVariant::Double);
    relation.addOutputParameterType(output, static_cast<QVariant::Type>(outputType));
    relation.setInputParameterValue("a", 2.0);
    if (failWork) {
        ScriptRunAgent::setThrowProbe(failTheWork);
    }
    try {
        relation.calculate();
        // The probe is taken out before QFAIL, which returns from the test at once and would leave
        // it in place for the next row.
        ScriptRunAgent::setThrowProbe(nullptr);
        QFAIL("the result must be refused");
    } catch (const CalculationExceptionSelko &exception) {
        // This comes before the checks for the same reason: a failing QVERIFY returns straight
        // away.
        ScriptRunAgent::setThrowProbe(nullptr);
        const QString message = exception.getScriptExceptionMessage();
        QVERIFY2(message.contains(reason), qPrintable(message.left(200)));
        // A cut message may be longer than MAX_MESSAGE by the cut mark and by nothing else.
        QVERIFY(message.size() <= ScriptValueText::MAX_MESSAGE + ScriptValueText::CUT.size());
        const QStringList backtrace = exception.getScriptExceptionBacktrace();
        QVERIFY(backtrace.size() <= ScriptBacktrace::MAX_FRAMES + 1);
        for (const QString &frame : backtrace) {
            QVERIFY2(frame.size() <= ScriptBacktrace::MAX_LINE_TEXT, qPrintable(frame.left(200)));
        }
    }
    // Both an invalid QVariant and a null one of the declared type count as no result.
    QVERIFY(!relation.getOutputParameterValue(output).isValid()
        || relation.getOutputParameterValue(output).isNull());

    // The engine goes on to the next run.
    RelationVertex next("F2", "y = a * 3;", &engine);
    // The new relation binds a afresh, and 2 * 3 = 6 shows that neither the refused value nor a
    // pending exception gets into the next run.
    next.addInputParameterType("a", QVariant::Double);
    next.addOutputParameterType("y", QVariant::Double);
    next.setInputParameterValue("a", 2.0);
    next.calculate();
    QCOMPARE(next.getOutputParameterValue("y").toDouble(), 6.0);
}

QTEST_GUILESS_MAIN(TestScriptResults)
#include "tst_scriptresults.moc"
