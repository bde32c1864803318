/*
 * Runs formulas, clauses and constraints through cl_mathFormulaParser and compares the verdict,
 * the variables, the built script text and the message boxes with tables of expected values.
 * init() replaces the box presenter with a recorder that fills m_boxes, and the tests read the
 * refusals back through boxTexts(), so nothing waits for a click. Each function ending in _data
 * feeds the test of the same name, and Qt Test calls init() and cleanup() around every row. The
 * presenter, the run bound, the message handler and the logging rules are set outside the test
 * object, so whoever changes one puts it back.
 */
#include "../common/AmpleScriptBound.h"

#include "ScriptRunBound.h"
#include "ScriptValueText.h"
#include "UserMessageBox.h"
#include "cl_mathFormulaParser.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

// The formula checker: variables found, refusals in the order the user sees them, the
// trial run on a scratch engine and the script text built for clauses and constraints.
class tst_FormulaChecker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plainFormula_data();
    void plainFormula();
    void clauseAndConstraint_data();
    void clauseAndConstraint();
    void scratchEngineSeesNoHost_data();
    void scratchEngineSeesNoHost();
    void neverEndingFormulaIsStopped_data();
    void neverEndingFormulaIsStopped();
    void longThrownTextIsCut();
    void diagnosticsOnlyWhenTheirCategoryIsOn_data();
    void diagnosticsOnlyWhenTheirCategoryIsOn();

private:
    // One call of the presenter. The parent is kept as a yes or no, so no widget pointer outlives
    // the call.
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        bool hasParent;
    };
    // Filled by the lambda from init() in the order the boxes come up, and emptied there before
    // the next row.
    QList<Box> m_boxes;
    QStringList boxTexts() const;
};

using Names = QList<QString>;
// Data columns travel through Qt's meta-type system, so the type used in addColumn() and QFETCH
// has to be declared to it.
Q_DECLARE_METATYPE(Names)

namespace {
// %1 takes the whole formula, not just its left side: for "y + 1 = x" the box quotes all of "y + 1
// = x".
const QString LEFT_PART = QStringLiteral("Ошибка в левой части формулы: %1. Не допускается "
                                         "использование формул и математических операций.");
const QString NO_INPUTS = QStringLiteral("Отсутствуют входные параметры.");
const QString LATIN_ONLY = QStringLiteral("Можно использовать только латинские буквы.");
// %1 takes whatever was refused: an operator, a comma or a complete number token such as 1e5.
const QString FORBIDDEN = QStringLiteral("Нельзя использовать символ %1");
const QString NO_COMPARISON
    = QStringLiteral("Условное отношение должно содержать сравнительные конструкции.");
}

void tst_FormulaChecker::init()
{
    // A check that must end does so however loaded the machine: some make texts of a megabyte.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
    // One test object serves all rows, so boxes left from the row before would be counted in this
    // one.
    m_boxes.clear();
    // The lambda captures this, so it must not stay installed after the test object is gone;
    // cleanup() replaces it. Returning Ok lets the check carry on to its next box, which is how
    // rows with two or three boxes are recorded.
    UserMessageBox::setPresenter(
        [this](QWidget *n_parent, QMessageBox::Icon n_icon, const QString &n_title,
            const QString &n_text, QMessageBox::StandardButtons) {
            m_boxes.append({ n_icon, n_title, n_text, n_parent != nullptr });
            return QMessageBox::Ok;
        });
}

// Qt Test calls this after a failed row too, where QCOMPARE has already left the test function.
// Restoring shared state here rather than at the end of a test therefore covers failures as well.
void tst_FormulaChecker::cleanup()
{
    UserMessageBox::setPresenter(UserMessageBox::Presenter());
    // Replaces whatever bound the row left, including the short one of
    // neverEndingFormulaIsStopped().
    ScriptRunBound::setBoundMs(0);
}

// Comparing the complete list checks the number, the order and the wording of the boxes at once.
// The method is const, so the loop over m_boxes does not detach the list.
QStringList tst_FormulaChecker::boxTexts() const
{
    QStringList texts;
    for (const Box &box : m_boxes)
        texts << box.text;
    return texts;
}

// A refused formula may still expect variables: those collected before the refusal stay in the
// checker. "y = 3x" keeps the output y but has no input yet, so NO_INPUTS follows the first box;
// "y = x + 0x1F" has already collected x and shows one box.
void tst_FormulaChecker::plainFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("verdict");
    QTest::addColumn<Names>("inputs");
    QTest::addColumn<Names>("outputs");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("square root and a decimal")
        << "y = Math.sqrt(x) + 2.5" << true << Names { "x" } << Names { "y" } << QStringList();
    // Names are listed in order of appearance. Math and sqrt were left out of the inputs in the
    // row above, while max is reported beside a and b.
    QTest::newRow("a method name is an input")
        << "z = Math.max(a, b)" << true << Names { "max", "a", "b" } << Names { "z" }
        << QStringList();
    QTest::newRow("cyrillic inside quotes")
        << "s = 'Привет, ' + name" << true << Names { "name" } << Names { "s" } << QStringList();
    QTest::newRow("zero written with two digits")
        << "y = x * 1.00" << true << Names { "x" } << Names { "y" } << QStringList();
    QTest::newRow("leading zeros")
        << "y = 007 * x" << true << Names { "x" } << Names { "y" } << QStringList();
    // Differs from the "logical or" row, where || is refused in a plain formula.
    QTest::newRow("logical and is allowed")
        << "y = a && b" << true << Names { "a", "b" } << Names { "y" } << QStringList();
    // ё is U+0451, outside the run а to я (U+0430 to U+044F). It is collected as an input and no
    // LATIN_ONLY box appears; the only box carries the engine's wording.
    QTest::newRow("yo passes the letter test, not the engine's syntax check")
        << "y = ё" << false << Names { "ё" } << Names { "y" }
        << QStringList { "Error: Illegal character; \nValue: ё" };
    // Math is kept out of the inputs when it stands on the right, yet is reported as an output
    // when it stands on the left.
    QTest::newRow("reserved word on the left")
        << "Math = x" << true << Names { "x" } << Names { "Math" } << QStringList();

    QTest::newRow("expression on the left")
        << "y + 1 = x" << false << Names() << Names()
        << QStringList { LEFT_PART.arg("y + 1 = x"), NO_INPUTS };
    // The у here is the Cyrillic letter, which looks just like the Latin y. Retyping it on a Latin
    // keyboard would turn this into an accepted formula.
    QTest::newRow("cyrillic output name")
        << "у = x" << false << Names() << Names()
        << QStringList { LATIN_ONLY, LEFT_PART.arg("у = x"), NO_INPUTS };
    QTest::newRow("comparison") << "y = x > 2" << false << Names() << Names { "y" }
                                << QStringList { FORBIDDEN.arg(">"), NO_INPUTS };
    // The output y is still found, and the box names a single "=": the sign left over after the
    // one that ends the left side.
    QTest::newRow("double equals") << "y == x" << false << Names() << Names { "y" }
                                   << QStringList { FORBIDDEN.arg("="), NO_INPUTS };
    QTest::newRow("logical or") << "y = a || b" << false << Names() << Names { "y" }
                                << QStringList { FORBIDDEN.arg("||"), NO_INPUTS };
    // Quotes do not hide an operator from this test, although they do hide Cyrillic letters and
    // commas in other rows.
    QTest::newRow("operator inside quotes") << "y = 'a=b'" << false << Names() << Names { "y" }
                                            << QStringList { FORBIDDEN.arg("="), NO_INPUTS };
    QTest::newRow("cyrillic on the right") << "y = б + x" << false << Names() << Names { "y" }
                                           << QStringList { LATIN_ONLY, NO_INPUTS };
    QTest::newRow("exponent notation") << "y = 1e5" << false << Names() << Names { "y" }
                                       << QStringList { FORBIDDEN.arg("1e5"), NO_INPUTS };
    QTest::newRow("hexadecimal") << "y = x + 0x1F" << false << Names { "x" } << Names { "y" }
                                 << QStringList { FORBIDDEN.arg("0x1F") };
    QTest::newRow("digit before letters") << "y = 3x" << false << Names() << Names { "y" }
                                          << QStringList { FORBIDDEN.arg("3x"), NO_INPUTS };
    QTest::newRow("underscore in a number") << "y = 1_0" << false << Names() << Names { "y" }
                                            << QStringList { FORBIDDEN.arg("1_0"), NO_INPUTS };
    // The largest unsigned 32-bit value is 4294967295, so 99999999999 is over it and is refused by
    // its full text.
    QTest::newRow("beyond 32 bits") << "y = 99999999999" << false << Names() << Names { "y" }
                                    << QStringList { FORBIDDEN.arg("99999999999"), NO_INPUTS };
    QTest::newRow("no inputs") << "y = 5" << false << Names() << Names { "y" }
                               << QStringList { NO_INPUTS };
    // Both lists keep x, since the overlap can be seen only once both sides have been read.
    QTest::newRow("input is also output")
        << "x = x + 1" << false << Names { "x" } << Names { "x" }
        << QStringList { "Множества входных и выходных параметров не должны пересекаться!" };
    QTest::newRow("syntax error with a message")
        << "y = (x" << false << Names { "x" } << Names { "y" }
        << QStringList { "Error: Expected `;', `)'; \nValue: x" };
    // The ending " in " plus the formula marks an error from the trial run. The syntax box in the
    // row above has "Value:" instead.
    QTest::newRow("syntax error without a message is the run's exception")
        << "y = x + )" << false << Names { "x" } << Names { "y" }
        << QStringList { "SyntaxError: Parse error in y = x + )" };
    // sqrt without Math stays as written and is not listed as an input, so the trial run is what
    // fails.
    QTest::newRow("reserved word is not rewritten")
        << "y = sqrt(x)" << false << Names { "x" } << Names { "y" }
        << QStringList { "ReferenceError: Can't find variable: sqrt in y = sqrt(x)" };
    // In script a bare comma is an operator, so this text would run: with x = 3, y becomes 6 and
    // the 5 is dropped without an error. The refusal keeps a decimal comma from giving a wrong
    // result unnoticed.
    QTest::newRow("decimal comma") << "y = x * 2,5" << false << Names { "x" } << Names { "y" }
                                   << QStringList { FORBIDDEN.arg(",") };
    // The comma within the parentheses separates arguments and is accepted; the one after the
    // closing parenthesis causes the box.
    QTest::newRow("comma after a call") << "y = Math.max(x, 5), 2" << false << Names { "max", "x" }
                                        << Names { "y" } << QStringList { FORBIDDEN.arg(",") };
    QTest::newRow("comma after a quoted comma")
        << "s = x + ',', 5" << false << Names { "x" } << Names { "s" }
        << QStringList { FORBIDDEN.arg(",") };
    QTest::newRow("comma inside double quotes")
        << "s = \"2,5\" + x" << true << Names { "x" } << Names { "s" } << QStringList();
    // Within a call 2,5 is two arguments, so nothing is refused: for x = 1 the result is 5, the
    // largest of 1, 2 and 5.
    QTest::newRow("commas inside a call")
        << "y = Math.max(x, 2,5)" << true << Names { "max", "x" } << Names { "y" } << QStringList();
    QTest::newRow("comma inside brackets")
        << "y = [x, 2][1]" << true << Names { "x" } << Names { "y" } << QStringList();
    // Together with the next row this fixes the order of refusals: operators and number tokens are
    // reported ahead of a comma, and one of them is enough to end the check.
    QTest::newRow("comparison goes before the comma")
        << "y = x > 2,5" << false << Names() << Names { "y" }
        << QStringList { FORBIDDEN.arg(">"), NO_INPUTS };
    QTest::newRow("number token goes before the comma")
        << "y = 1e5, x" << false << Names() << Names { "y" }
        << QStringList { FORBIDDEN.arg("1e5"), NO_INPUTS };
    // Without an equals sign x is not collected as an input, so the trial run has no value for it
    // and throws; NO_INPUTS comes after that box.
    QTest::newRow("no equals sign")
        << "x" << false << Names() << Names()
        << QStringList { "ReferenceError: Can't find variable: x in x", NO_INPUTS };
}

void tst_FormulaChecker::plainFormula()
{
    QFETCH(QString, formula);
    QFETCH(bool, verdict);
    QFETCH(Names, inputs);
    QFETCH(Names, outputs);
    QFETCH(QStringList, boxes);

    // A new checker for each row, so no variables or flag carry over from an earlier formula.
    cl_mathFormulaParser checker;
    QCOMPARE(checker.simpleFormulaRelation(formula), verdict);
    QCOMPARE(checker.getFlagState(), verdict);
    QCOMPARE(checker.getInputVariables(), inputs);
    QCOMPARE(checker.getOutputVariables(), outputs);
    // A plain formula leaves the script text empty even when accepted; the rows for clauses and
    // constraints are where it gets filled.
    QCOMPARE(checker.getWholeString(), QString());
    QCOMPARE(boxTexts(), boxes);
    // m_boxes is not const in this method, so qAsConst() keeps the range loop from detaching the
    // list.
    for (const Box &box : qAsConst(m_boxes)) {
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QStringLiteral("Ошибка"));
        QVERIFY(!box.hasParent);
    }
}

// With constraint set, the condition goes to constraintRelation() and the two branch columns are
// not used, which is why they hold QString(). In refused rows the script text is empty, except in
// "constraint without variables".
void tst_FormulaChecker::clauseAndConstraint_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("constraint");
    QTest::addColumn<QString>("thenPart");
    QTest::addColumn<QString>("elsePart");
    QTest::addColumn<bool>("verdict");
    QTest::addColumn<Names>("inputs");
    QTest::addColumn<Names>("outputs");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QStringList>("boxes");

    // Each branch gets its own braces and semicolon in the built text. Both branches assign y, yet
    // it is listed once among the outputs.
    QTest::newRow("clause") << "a > 1 && b <= 2" << false << "y = a"
                            << "y = b" << true << Names { "a", "b" } << Names { "y" }
                            << "if (a > 1 && b <= 2) {y = a;} else {y = b;}" << QStringList();
    // Here || is accepted, unlike in a plain formula, and two different targets give two outputs.
    QTest::newRow("clause with or and not-equal")
        << "a != 1 || b == 2" << false << "y = a"
        << "z = b" << true << Names { "a", "b" } << Names { "y", "z" }
        << "if (a != 1 || b == 2) {y = a;} else {z = b;}" << QStringList();
    QTest::newRow("branches without equals sign")
        << "a > 1" << false << "5"
        << "7" << true << Names { "a" } << Names() << "if (a > 1) {5;} else {7;}" << QStringList();
    // A constraint's result goes into flag in the built text; flag itself is not reported as an
    // output.
    QTest::newRow("constraint") << "x >= 10" << true << QString() << QString() << true
                                << Names { "x" } << Names()
                                << "if (x >= 10) {flag = true;} else {flag = false;}"
                                << QStringList();
    // The input a is already collected, but y is missing from the outputs: the condition is
    // refused before the branches are looked at.
    QTest::newRow("lone equals is no comparison") << "a = 1" << false << "y = a"
                                                  << "y = 2" << false << Names { "a" } << Names()
                                                  << QString() << QStringList { NO_COMPARISON };
    // Each part joined by && needs a comparison of its own: b fails here although a > 1 has one.
    // The next row puts the bare part last.
    QTest::newRow("first clause without comparison")
        << "b && a > 1" << false << "y = a"
        << "y = b" << false << Names { "b", "a" } << Names() << QString()
        << QStringList { NO_COMPARISON };
    QTest::newRow("last clause without comparison")
        << "a > 1 && b" << true << QString() << QString() << false << Names { "a", "b" } << Names()
        << QString() << QStringList { NO_COMPARISON };
    // A comparison sign with nothing to its left does not count as a comparison.
    QTest::newRow("comparison only at the start")
        << "> 1" << true << QString() << QString() << false << Names() << Names() << QString()
        << QStringList { NO_COMPARISON };
    QTest::newRow("output used in the condition")
        << "y > 1" << false << "y = 2"
        << "y = 3" << false << Names { "y" } << Names { "y" } << QString()
        << QStringList { "В IF нельзя использовать выходной параметр." };
    // The script text is already built when the missing inputs are noticed, so it is filled
    // although the verdict is false. A caller has to go by the verdict, not by whether the text is
    // empty.
    QTest::newRow("constraint without variables")
        << "1 > 0" << true << QString() << QString() << false << Names() << Names()
        << "if (1 > 0) {flag = true;} else {flag = false;}" << QStringList { NO_INPUTS };
    QTest::newRow("clause refuses a number token")
        << "a > 1e5" << false << "y = a"
        << "y = 1" << false << Names { "a" } << Names() << QString()
        << QStringList { FORBIDDEN.arg("1e5") };
    QTest::newRow("constraint refuses a cyrillic letter")
        << "a > б" << true << QString() << QString() << false << Names { "a" } << Names()
        << QString() << QStringList { LATIN_ONLY };
    QTest::newRow("decimal comma in a clause condition")
        << "x > 2,5" << false << "y = x"
        << "y = 1" << false << Names { "x" } << Names() << QString()
        << QStringList { FORBIDDEN.arg(",") };
    QTest::newRow("decimal comma in a constraint condition")
        << "x > 2,5" << true << QString() << QString() << false << Names { "x" } << Names()
        << QString() << QStringList { FORBIDDEN.arg(",") };
    QTest::newRow("decimal comma in the second clause")
        << "a > 1 && b < 2,5" << true << QString() << QString() << false << Names { "a", "b" }
        << Names() << QString() << QStringList { FORBIDDEN.arg(",") };
    // The condition has passed and y is already collected as an output when the comma in the
    // branch is refused.
    QTest::newRow("decimal comma in a then part")
        << "a > 1" << false << "y = a * 2,5"
        << "y = 1" << false << Names { "a" } << Names { "y" } << QString()
        << QStringList { FORBIDDEN.arg(",") };
    // The comma sits inside the call, so it does not cut the condition, even with a comparison on
    // one side of it.
    QTest::newRow("comma inside a call of a condition")
        << "Math.max(a > 1, b) > 0" << true << QString() << QString() << true
        << Names { "max", "a", "b" } << Names()
        << "if (Math.max(a > 1, b) > 0) {flag = true;} else {flag = false;}" << QStringList();
    QTest::newRow("comma inside quotes of a condition")
        << "s != '2,5'" << true << QString() << QString() << true << Names { "s" } << Names()
        << "if (s != '2,5') {flag = true;} else {flag = false;}" << QStringList();
    QTest::newRow("comma inside brackets of a condition")
        << "[a, 2][0] > 1" << false << "y = 1"
        << "y = 2" << true << Names { "a" } << Names { "y" }
        << "if ([a, 2][0] > 1) {y = 1;} else {y = 2;}" << QStringList();
    QTest::newRow("no comparison goes before the comma")
        << "2,5" << false << "y = 1"
        << "y = 2" << false << Names() << Names() << QString() << QStringList { NO_COMPARISON };
    // The box quotes the branch alone, not the whole if text, and the script text stays empty: the
    // failure comes before the clause is put together.
    QTest::newRow("clause with a failing branch")
        << "a > 1" << false << "y = Math.nope(a)"
        << "y = 2" << false << Names { "a", "nope" } << Names { "y" } << QString()
        << QStringList { "TypeError: Result of expression 'Math.nope' [undefined] is not a "
                         "function. in y = Math.nope(a)" };
}

void tst_FormulaChecker::clauseAndConstraint()
{
    QFETCH(QString, condition);
    QFETCH(bool, constraint);
    QFETCH(QString, thenPart);
    QFETCH(QString, elsePart);
    QFETCH(bool, verdict);
    QFETCH(Names, inputs);
    QFETCH(Names, outputs);
    QFETCH(QString, whole);
    QFETCH(QStringList, boxes);

    cl_mathFormulaParser checker;
    // Both entry points leave their results in the same getters, so one body can check clauses and
    // constraints alike.
    const bool result = constraint ? checker.constraintRelation(condition)
                                   : checker.IfThenElseRelation(condition, thenPart, elsePart);
    QCOMPARE(result, verdict);
    QCOMPARE(checker.getFlagState(), verdict);
    QCOMPARE(checker.getInputVariables(), inputs);
    QCOMPARE(checker.getOutputVariables(), outputs);
    QCOMPARE(checker.getWholeString(), whole);
    QCOMPARE(boxTexts(), boxes);
}

// Each formula passes x to the call, which supplies an input; otherwise a NO_INPUTS box would join
// the engine's error and break the count of one.
void tst_FormulaChecker::scratchEngineSeesNoHost_data()
{
    QTest::addColumn<QString>("formula");

    QTest::newRow("no extension import") << "y = importExtension(x)";
    QTest::newRow("no Qt namespace") << "y = Qt.rgba(x)";
    QTest::newRow("no application object") << "y = qApp.quit(x)";
}

void tst_FormulaChecker::scratchEngineSeesNoHost()
{
    QFETCH(QString, formula);

    cl_mathFormulaParser checker;
    QVERIFY(!checker.simpleFormulaRelation(formula));
    QCOMPARE(m_boxes.size(), 1);
    // The exact wording is left open; it is enough that the box carries an error of the script.
    QVERIFY2(m_boxes.first().text.contains("Error"), qPrintable(m_boxes.first().text));
}

// The clause column sends the text in as a then part instead of a formula. The while loops spin
// only if the trial value of x or a counts as true.
void tst_FormulaChecker::neverEndingFormulaIsStopped_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("clause");

    QTest::newRow("empty loop in a formula") << "y = x; while (x) {}" << false;
    QTest::newRow("busy loop in a formula") << "y = x; for (;;) { x++ }" << false;
    // The catch swallows every error thrown within the loop, so a stop that relied on an ordinary
    // script exception would not end it.
    QTest::newRow("every error caught in a formula")
        << "y = x; while (x) { try { Math.sqrt(x) } catch (e) {} }" << false;
    QTest::newRow("loop in a clause branch") << "y = 1; while (a) {}" << true;
    // The loop starts only when the thrown object is turned into text for the box, after the
    // formula itself has finished. The bound has to cover that step too.
    QTest::newRow("loop in the text of a thrown object")
        << "y = x; throw { toString: function () { while (x) {} } }" << false;
    // f calls itself until the stack runs out and catches that error, so the loop starts after the
    // engine has already been through one failure.
    QTest::newRow("loop in the text of a thrown object, after a caught stack overflow")
        << "y = x; throw { toString: function () { "
           "(function f() { try { f(); } catch (e) { } })(); while (x) {} } }"
        << false;
}

void tst_FormulaChecker::neverEndingFormulaIsStopped()
{
    QFETCH(QString, formula);
    QFETCH(bool, clause);

    // Replaces the ample bound from init() and has to come before the check starts; cleanup()
    // resets it.
    ScriptRunBound::setBoundMs(200);
    cl_mathFormulaParser checker;
    QElapsedTimer clock;
    clock.start();
    const bool result = clause ? checker.IfThenElseRelation("a > 0", formula, "y = 2")
                               : checker.simpleFormulaRelation(formula);
    QVERIFY(!result);
    // Stopped by the short bound, not the real one, however loaded the machine.
    QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
    // One box with the stop message, and no script error beside it.
    QCOMPARE(boxTexts(),
        QStringList { "Проверка остановлена: вычисление не закончилось за отведённое время." });
    QCOMPARE(checker.getWholeString(), QString());
}

// A thrown text of a megabyte: the box shows its start, cut and marked, and the formula.
void tst_FormulaChecker::longThrownTextIsCut()
{
    // Joining n elements puts n - 1 separators between them: 1048577 empty elements give 1048576
    // copies of x. The expected text consists of the digit 1, the value x has in the trial run.
    const QString formula = QStringLiteral("y = x; throw [].constructor(1048577).join(x)");
    cl_mathFormulaParser checker;
    QVERIFY(!checker.simpleFormulaRelation(formula));
    // The cut applies to the thrown text alone; the mark follows it, and then the formula in full.
    QCOMPARE(boxTexts(),
        QStringList { QString(ScriptValueText::MAX_MESSAGE, QLatin1Char('1')) + ScriptValueText::CUT
            + " in " + formula });
}

namespace {
// A Qt message handler is a plain function pointer and cannot capture anything, so the messages
// are gathered in a global.
QStringList g_messages;

// The category is put in front, so the same text written under another category would not match.
void keepMessage(QtMsgType, const QMessageLogContext &n_context, const QString &n_message)
{
    g_messages << QString::fromLatin1(n_context.category) + QLatin1String(": ") + n_message;
}

// What a check writes to the message output, with the rules given.
QStringList messagesOfCheck(const QString &n_formula, const QString &n_rules)
{
    g_messages.clear();
    QLoggingCategory::setFilterRules(n_rules);
    // The handler is process-wide, so the one before it is kept and put back below; otherwise
    // later test output would land in g_messages. No QCOMPARE stands in between, as it could
    // return before the restore.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    cl_mathFormulaParser checker;
    // The verdict is ignored: the thrown error row is meant to fail, and its box goes to the
    // recorder from init().
    checker.simpleFormulaRelation(n_formula);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    return g_messages;
}
}

// The quotes around the error text belong to the expected message, as QDebug puts them around a
// QString.
void tst_FormulaChecker::diagnosticsOnlyWhenTheirCategoryIsOn_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("diagnostic");

    QTest::newRow("healthy formula") << "y = x * 2"
                                     << "lunor.formulas: good";
    QTest::newRow("thrown error") << "y = x.f()"
                                  << "lunor.formulas: uncaught exception at line 1 : "
                                     "\"TypeError: Result of expression 'x.f' [undefined] is not "
                                     "a function.\"";
}

// A healthy check writes nothing on the terminal; the developer's diagnostics come out only when
// their logging category is switched on.
void tst_FormulaChecker::diagnosticsOnlyWhenTheirCategoryIsOn()
{
    QFETCH(QString, formula);
    QFETCH(QString, diagnostic);

    // The same formula is checked twice: silent under the default rules, then with exactly one
    // message once the debug level of the category is on.
    QCOMPARE(messagesOfCheck(formula, QString()), QStringList());
    QCOMPARE(messagesOfCheck(formula, QStringLiteral("lunor.formulas.debug=true")),
        QStringList { diagnostic });
}

// Message boxes are widgets, so the test uses the main function that creates an application object
// with GUI support. The .moc include below is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(tst_FormulaChecker)
#include "tst_formulachecker.moc"
