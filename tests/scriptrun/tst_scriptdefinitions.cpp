// Names the program puts its functions under, and properties defined by the functions it replaces,
// answer as on a bare engine, or as the language has it where a bare engine ends.
#include "ScriptBuiltinReplacement.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptRunBound.h"

#include <QScriptEngine>
#include <QtTest>

namespace {

// What b holds after n_body ran on n_engine, or "error:" and what the body threw.
QString outcomeOf(QScriptEngine &n_engine)
{
    if (n_engine.hasUncaughtException()) {
        return QStringLiteral("error:") + n_engine.uncaughtException().toString();
    }
    return n_engine.globalObject().property(QStringLiteral("b")).toString();
}

QString programsOutcome(const QString &n_body)
{
    QScriptEngine engine;
    ScriptRunBound::watchFromTheStart(&engine);
    if (!ScriptRunBound::evaluate(&engine, n_body).isValid()) {
        return QStringLiteral("stopped");
    }
    return outcomeOf(engine);
}

// A bare engine on which the names the program holds undeletable on Array.prototype are held too:
// a delete there would bring the engine's own function back, so the program answers it otherwise
// (docs/relation-runs.md, "The replaced built-in functions").
QString bareOutcome(const QString &n_body)
{
    QScriptEngine engine;
    ScriptBuiltinReplacement::holdNames(&engine, engine.newArray().prototype(),
        { QStringLiteral("join"), QStringLiteral("toString"), QStringLiteral("toLocaleString"),
            QStringLiteral("sort") });
    engine.evaluate(n_body);
    return outcomeOf(engine);
}

// A body that describes the object n_object gives: the names for-in lists, in their order, then
// each own name, in the order of the names, with its attributes: enumerable (E), configurable
// (C), and writable (W) or an accessor (A). The own names are sorted: the engine lists a name of a
// built-in prototype's table where its first read put it, which differs between two engines that
// read differently.
QString describing(const QString &n_object)
{
    return QStringLiteral(
        "var o = %1, listed = [], own = Object.getOwnPropertyNames(o).sort(), described = [];\n"
        "for (var k in o) { listed.push(k); }\n"
        "for (var i = 0; i < own.length; i++) {\n"
        "    var d = Object.getOwnPropertyDescriptor(o, own[i]);\n"
        "    described.push(own[i] + ':' + (d.enumerable ? 'E' : '-') + (d.configurable ? 'C' : '-')\n"
        "        + ('value' in d ? (d.writable ? 'W' : '-') : 'A'));\n"
        "}\n"
        "b = listed.join() + ' | ' + described.join();\n")
        .arg(n_object);
}

struct Form
{
    const char *name;
    const char *descriptor;
};

// What a later definition gives, by the forms the language has for a descriptor.
const Form DESCRIPTORS[] = {
    { "value", "{ value: 2, writable: true, enumerable: true, configurable: true }" },
    { "value, not configurable", "{ value: 2 }" },
    { "getter", "{ get: function () { return 'g2'; }, configurable: true }" },
    { "getter, not configurable", "{ get: function () { return 'g2'; } }" },
    { "setter", "{ set: function (v) { log.push('s2:' + v); }, configurable: true }" },
    { "both", "{ get: function () { return 'g2'; }, set: function (v) { log.push('s2:' + v); }, "
              "enumerable: true, configurable: true }" },
    { "not enumerable alone", "{ enumerable: false }" },
    { "enumerable alone", "{ enumerable: true }" },
    { "not configurable alone", "{ configurable: false }" },
    { "configurable alone", "{ configurable: true }" },
    { "nothing", "{}" },
    { "getter undefined", "{ get: undefined }" },
};

// What o holds under p before.
const Form EXISTING[] = {
    { "none", "" },
    { "a value", "Object.defineProperty(o, 'p', { value: 1, writable: true, enumerable: true, "
                 "configurable: true });" },
    { "a fixed value", "Object.defineProperty(o, 'p', { value: 1 });" },
    { "an accessor", "Object.defineProperty(o, 'p', { get: function () { return 'g1'; }, "
                     "set: function (v) { log.push('s1:' + v); }, enumerable: true, "
                     "configurable: true });" },
    { "a getter", "Object.defineProperty(o, 'p', { get: function () { return 'g1'; }, "
                  "configurable: true });" },
    { "a setter", "Object.defineProperty(o, 'p', { set: function (v) { log.push('s1:' + v); }, "
                  "configurable: true });" },
    { "a fixed accessor", "Object.defineProperty(o, 'p', { get: function () { return 'g1'; }, "
                          "set: function (v) { log.push('s1:' + v); } });" },
    { "a getter by __defineGetter__", "o.__defineGetter__('p', function () { return 'g1'; });" },
};

const Form HOLDERS[] = {
    { "object", "{}" },
    { "array", "[]" },
    { "function", "function () {}" },
    { "global object", "this" },
};

const Form DEFINITIONS[] = {
    { "defineProperty", "Object.defineProperty(o, 'p', %1);" },
    { "defineProperties", "Object.defineProperties(o, { p: %1 });" },
};

// What a descriptor of attributes alone does to an accessor whose attributes it changes, as the
// language has it: the accessor keeps its getter and setter and takes the attributes given. A bare
// engine writes nothing in the accessor's place there, and ends at the next look at it.
QString languagesAnswer(const QString &n_descriptor, const QString &n_existing)
{
    struct Answer
    {
        const char *descriptor;
        const char *existing;
        const char *answer;
    };
    static const Answer ANSWERS[] = {
        { "not enumerable alone", "an accessor", "function/function/false/true g1 s1:w" },
        { "not enumerable alone", "a getter by __defineGetter__", "function/undefined/false/true g1 " },
        { "enumerable alone", "a getter", "function/undefined/true/true g1 " },
        { "not configurable alone", "an accessor", "function/function/true/false g1 s1:w" },
        { "not configurable alone", "a getter", "function/undefined/false/false g1 " },
        { "not configurable alone", "a setter", "undefined/function/false/false undefined s1:w" },
        { "enumerable alone", "a setter", "undefined/function/true/true undefined s1:w" },
        { "not configurable alone", "a getter by __defineGetter__",
            "function/undefined/true/false g1 " },
    };
    for (const Answer &answer : ANSWERS) {
        if (n_descriptor == QLatin1String(answer.descriptor)
            && n_existing == QLatin1String(answer.existing)) {
            return QLatin1String(answer.answer);
        }
    }
    return QString();
}

// Describes o's p after the definition: getter or value, setter or writable, enumerable,
// configurable; then its reading after a write, where a setter takes the write (a getter
// without a setter is not written: the program's answer there is the accessor guard's), and the
// setters' log.
const char *const DESCRIBING_P
    = "var d = Object.getOwnPropertyDescriptor(o, 'p'), r;\n"
      "try { if (!d || !('get' in d) || typeof d.set == 'function') { o.p = 'w'; } r = String(o.p); }\n"
      "catch (e) { r = 'read ' + e; }\n"
      "b = (d ? ['get' in d ? typeof d.get : 'v:' + d.value, 'set' in d ? typeof d.set : 'w:' + "
      "d.writable, d.enumerable, d.configurable].join('/') : 'none') + ' ' + r + ' ' + log.join(';');\n";

} // namespace

class TestScriptDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void namesKeepTheEnginesAttributes_data();
    void namesKeepTheEnginesAttributes();
    void definitionsAnswerAsTheLanguage_data();
    void definitionsAnswerAsTheLanguage();
    void anEngineMadeAfterAnotherWasDeletedHasItsOwnNotes();
};

void TestScriptDefinitions::namesKeepTheEnginesAttributes_data()
{
    QTest::addColumn<QString>("object");

    // The objects the program puts its functions on, and its functions themselves.
    const char *const OBJECTS[] = { "this", "Object", "Object.prototype", "Function",
        "Function.prototype", "Array.prototype", "Error.prototype", "String.prototype",
        "Object.defineProperty", "Object.defineProperties", "Object.create",
        "Object.getOwnPropertyDescriptor", "Object.prototype.__defineGetter__",
        "Object.prototype.__lookupSetter__", "Array.prototype.join", "Array.prototype.sort",
        "Array.prototype.toString", "Array.prototype.toLocaleString", "Error.prototype.toString",
        "Function.prototype.connect", "Function.prototype.disconnect" };
    for (const char *object : OBJECTS) {
        QTest::newRow(object) << QString::fromLatin1(object);
    }
}

void TestScriptDefinitions::namesKeepTheEnginesAttributes()
{
    QFETCH(QString, object);
    const QString body = describing(object);
    QCOMPARE(programsOutcome(body), bareOutcome(body));
}

void TestScriptDefinitions::definitionsAnswerAsTheLanguage_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("languages");

    for (const Form &holder : HOLDERS) {
        for (const Form &definition : DEFINITIONS) {
            for (const Form &existing : EXISTING) {
                for (const Form &descriptor : DESCRIPTORS) {
                    const QString body
                        = QStringLiteral("var log = [], o = %1; %2\n"
                                         "try { %3 } catch (e) { log.push('threw ' + e); }\n")
                              .arg(QLatin1String(holder.descriptor),
                                  QLatin1String(existing.descriptor),
                                  QString::fromLatin1(definition.descriptor)
                                      .arg(QLatin1String(descriptor.descriptor)))
                        + QLatin1String(DESCRIBING_P);
                    QTest::addRow("%s on %s holding %s, %s", descriptor.name, holder.name,
                        existing.name, definition.name)
                        << body
                        << languagesAnswer(
                               QLatin1String(descriptor.name), QLatin1String(existing.name));
                }
            }
        }
        // Object.create makes the holder of the name, inheriting the holder given.
        for (const Form &descriptor : DESCRIPTORS) {
            const QString body
                = QStringLiteral("var log = [], o = Object.create(%1, { p: %2 });\n")
                      .arg(QLatin1String(holder.descriptor), QLatin1String(descriptor.descriptor))
                + QLatin1String(DESCRIBING_P);
            QTest::addRow("%s made by create inheriting the %s", descriptor.name, holder.name)
                << body << QString();
        }
    }
}

void TestScriptDefinitions::definitionsAnswerAsTheLanguage()
{
    QFETCH(QString, body);
    QFETCH(QString, languages);
    // Where a bare engine ends, the language's answer stands in for its own.
    QCOMPARE(programsOutcome(body), languages.isEmpty() ? bareOutcome(body) : languages);
}

// The program finds its notes about an engine through the last one it found; an engine made where
// a deleted one was finds its own notes, not the deleted engine's. Both are made in one place.
void TestScriptDefinitions::anEngineMadeAfterAnotherWasDeletedHasItsOwnNotes()
{
    alignas(QScriptEngine) unsigned char place[sizeof(QScriptEngine)];
    auto *before = new (place) QScriptEngine;
    ScriptDefinedIndexes::keepTrack(before);
    ScriptDefinedIndexes::note(before->newObject(), QScriptValue(QStringLiteral("0")));
    QVERIFY(ScriptDefinedIndexes::mayHold(before));
    before->~QScriptEngine();

    auto *after = new (place) QScriptEngine;
    const int children = after->children().size();
    ScriptDefinedIndexes::keepTrack(after);
    QCOMPARE(after->children().size(), children + 1);
    QVERIFY(!ScriptDefinedIndexes::mayHold(after));
    after->~QScriptEngine();
}

QTEST_GUILESS_MAIN(TestScriptDefinitions)
#include "tst_scriptdefinitions.moc"
