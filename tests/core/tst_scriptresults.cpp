#include "CalculationExceptionSelko.h"
#include "RelationVertex.h"
#include "ScriptBacktrace.h"
#include "ScriptResultConversion.h"

#include <QElapsedTimer>
#include <QScriptEngine>
#include <QtTest>

namespace {

// Far beyond what any row takes when its result or error is converted within the limits.
const qint64 LATE_MS = 5000;

// What a run gave for b before results were converted within limits: the engine's own
// conversion, after the rules for values that are no number.
QVariant engineReading(const QString &n_body)
{
    QScriptEngine engine;
    engine.globalObject().setProperty("a", 2.0);
    engine.evaluate(n_body);
    const QScriptValue property = engine.globalObject().property("b");
    if (!property.isValid() || property.isNull() || property.isUndefined()) {
        return QVariant();
    }
    if (property.isNumber()) {
        const double number = property.toNumber();
        return qIsNaN(number) || (qIsInf(number) && number > 0) ? QVariant()
                                                                 : property.toVariant();
    }
    if (property.isBool()) {
        return property.toBool();
    }
    return ScriptResultConversion::spellsNoNumber(property.toString()) ? QVariant()
                                                                       : property.toVariant();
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
    QTest::newRow("text") << "b = 'Привет, ' + a;" << int(QVariant::String);
    QTest::newRow("text spelling no number") << "b = 'NaN';" << int(QVariant::String);
    QTest::newRow("boolean") << "b = a > 1;" << int(QVariant::Bool);
    QTest::newRow("null") << "b = null;" << number;
    QTest::newRow("never assigned") << "var c = 1;" << number;
    QTest::newRow("date") << "b = new Date(0);" << number;
    QTest::newRow("flat list") << "b = [1, 2.5, 'x', true, null, undefined, -0];" << list;
    QTest::newRow("empty list") << "b = [];" << list;
    QTest::newRow("list with holes") << "b = [1]; b[4] = 5;" << list;
    QTest::newRow("nested list") << "b = [1, [2, [3, ['x']]], []];" << list;
    QTest::newRow("list holding itself") << "b = [1]; b.push(b);" << list;
    QTest::newRow("list of objects")
        << "b = [{ p: 1, q: [2, 'y'] }, new Date(5), /a+/g, function f(u) { return u; }];"
        << list;
    QTest::newRow("list of one that is no number") << "b = [NaN];" << list;
    QTest::newRow("list with its own text") << "b = [1, 2]; b.toString = function () { "
                                               "return 'Infinity'; };"
                                            << list;
    QTest::newRow("list at the limit") << "b = []; b.length = 1000000;" << list;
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
    QCOMPARE(value.type(), before.type());
    QCOMPARE(value, before);
}

void TestScriptResults::hostileResultsAndErrorsAreRefused_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("outputType");

    const int number = QVariant::Double;
    const int list = QVariant::List;
    QTest::newRow("list nested a thousand deep")
        << "var x = []; for (var i = 0; i < 1000; i++) { x = [x]; } b = x;" << "b" << list;
    QTest::newRow("object nested a thousand deep")
        << "var x = {}; for (var i = 0; i < 1000; i++) { x = { a: x }; } b = x;" << "b"
        << number;
    QTest::newRow("list nested a thousand deep as a condition")
        << "var x = []; for (var i = 0; i < 1000; i++) { x = [x]; } flag = x;" << "flag"
        << int(QVariant::Bool);
    QTest::newRow("array of the greatest length")
        << "b = []; b.length = 4294967295;" << "b" << number;
    QTest::newRow("list of a hundred million")
        << "b = []; b.length = 100000000;" << "b" << list;
    QTest::newRow("list one over the limit") << "b = []; b.length = 1000001;" << "b" << list;
    QTest::newRow("lists over the limit together")
        << "b = []; for (var i = 0; i < 3; i++) { b.push(new Array(400000)); }" << "b" << list;
    QTest::newRow("object as a number") << "b = { x: 1 };" << "b" << number;
    QTest::newRow("error of a call with a thousand long arguments")
        << "var s = new Array(1 << 20).join('x'); var k = []; "
           "for (var i = 0; i < 1000; i++) { k.push(s); } "
           "function f() { null.x; } f.apply(null, k);"
        << "b" << number;
    QTest::newRow("error a thousand frames deep, each with a long argument")
        << "var s = new Array(1 << 20).join('x'); "
           "function r(n, t) { if (n == 0) { null.x; } r(n - 1, t); } r(1000, s);"
        << "b" << number;
}

void TestScriptResults::hostileResultsAndErrorsAreRefused()
{
    QFETCH(QString, body);
    QFETCH(QString, output);
    QFETCH(int, outputType);
    QScriptEngine engine;
    RelationVertex relation("F1", body, &engine);
    relation.addInputParameterType("a", QVariant::Double);
    relation.addOutputParameterType(output, static_cast<QVariant::Type>(outputType));
    relation.setInputParameterValue("a", 2.0);
    QElapsedTimer clock;
    clock.start();
    try {
        relation.calculate();
        QFAIL("the result must be refused");
    } catch (const CalculationExceptionSelko &exception) {
        const QStringList backtrace = exception.getScriptExceptionBacktrace();
        QVERIFY(backtrace.size() <= ScriptBacktrace::MAX_FRAMES + 1);
        for (const QString &frame : backtrace) {
            QVERIFY2(frame.size() <= ScriptBacktrace::MAX_FRAME_TEXT + 100, qPrintable(frame));
        }
        qInfo("%s", qPrintable(exception.getScriptExceptionMessage().left(120)));
    }
    QVERIFY2(clock.elapsed() < LATE_MS, qPrintable(QString::number(clock.elapsed())));
    qInfo("refused after %lld ms", clock.elapsed());
    QVERIFY(!relation.getOutputParameterValue(output).isValid()
        || relation.getOutputParameterValue(output).isNull());
}

QTEST_GUILESS_MAIN(TestScriptResults)
#include "tst_scriptresults.moc"
