/*
 * Exercises the if-then-else editor on its own, without a dialog around it. A stored body goes in
 * through setBodyFormula(), which spreads it over the fields leIf, leThen and leElse.
 * getWholeStr() joins the fields again, and analyze() checks them, fills the parameter tables and
 * decides what verify() answers. The tests reach the fields by object name and watch the change
 * mark through check(). Boxes land in m_boxes through a presenter that init() installs and
 * cleanup() removes, so refusals can be counted without a click.
 */
#include "RelationWidgets/wConditionalRelationship.h"
#include "RelationWidgets/wLineEdit.h"
#include "RelationWidgets/wParameterRelationGroups.h"
#include "UserMessageBox.h"
#include "mathTezaurus.h"

#include <QTreeWidget>
#include <QtTest>

// The if-then-else editor: stored bodies cut into the three fields and written back, its
// check through the formula checker, constraint mode and thesaurus insertion.
class tst_ConditionalEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bodyCutting_data();
    void bodyCutting();
    void emptyFieldIsRefusedWithoutTouchingTheFlag_data();
    void emptyFieldIsRefusedWithoutTouchingTheFlag();
    void passingCheckFillsTables();
    void bodyWithoutOutputsIsNotVerified();
    void refusedConditionClearsTheFlag();
    void refusedCommaInTheConditionEndsTheCheck_data();
    void refusedCommaInTheConditionEndsTheCheck();
    void constraintMode();
    void constraintChangeMarkFollowsTheArgument();
    void thesaurusGoesToTheFieldFocusedLast();

private:
    // The parent is a plain pointer for comparison. Refusals differ in it: null when a field is
    // empty, the editor when an output is missing.
    struct Box
    {
        QMessageBox::Icon icon;
        QString text;
        QWidget *parent;
    };
    QList<Box> m_boxes;
};

using Names = QList<QString>;
using Types = QHash<QString, QVariant::Type>;

void tst_ConditionalEditor::init()
{
    m_boxes.clear();
    UserMessageBox::setPresenter(
        [this](QWidget *n_parent, QMessageBox::Icon n_icon, const QString &, const QString &n_text,
            QMessageBox::StandardButtons) {
            m_boxes.append({ n_icon, n_text, n_parent });
            return QMessageBox::Ok;
        });
}

// The presenter captures this object, so it is taken out after each row.
void tst_ConditionalEditor::cleanup()
{
    UserMessageBox::setPresenter(UserMessageBox::Presenter());
}

// The frame is if (C) {T;} else {E;}, where the semicolon before each closing brace belongs to the
// frame and not to the field. roundTrip tells whether joining the fields gives exactly the text
// that came in, blanks included.
void tst_ConditionalEditor::bodyCutting_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("ifText");
    QTest::addColumn<QString>("thenText");
    QTest::addColumn<QString>("elseText");
    QTest::addColumn<bool>("roundTrip");

    QTest::newRow("plain") << "if (a>b) {c = 1;} else {c = 2;}"
                           << "a>b"
                           << "c = 1"
                           << "c = 2" << true;
    // The bracket that closes f(x) does not end the condition, and of y = 1; z = 2; the last
    // semicolon alone goes to the frame.
    QTest::newRow("brackets and several statements")
        << "if (f(x) > 1) {y = 1; z = 2;} else {y = 3; z = 4;}"
        << "f(x) > 1"
        << "y = 1; z = 2"
        << "y = 3; z = 4" << true;
    // Three empty fields are written as if () {;} else {;}, so an empty body does not come back as
    // itself.
    QTest::newRow("empty body") << QString() << QString() << QString() << QString() << false;
    QTest::newRow("empty fields") << "if () {;} else {;}" << QString() << QString() << QString()
                                  << true;
    // Without a frame the condition takes the entire text, and the other two fields get it without
    // its last character: y = x*2 becomes y = x*.
    QTest::newRow("a formula is cut by positions") << "y = x*2"
                                                   << "y = x*2"
                                                   << "y = x*"
                                                   << "y = x*" << false;
    QTest::newRow("then holding balanced braces") << "if (a) {c={1};} else {c=2;}"
                                                  << "a"
                                                  << "c={1}"
                                                  << "c=2" << true;
    // The brace after c= does not close the part, so cutting at the first closing brace would be
    // wrong here.
    QTest::newRow("then holding a lone closing brace") << "if (a) {c=};} else {c=2;}"
                                                       << "a"
                                                       << "c=}"
                                                       << "c=2" << true;
    QTest::newRow("braces inside strings") << "if (s == \")\") {t = \"}\";} else {t = '{';}"
                                           << "s == \")\""
                                           << "t = \"}\""
                                           << "t = '{'" << true;
    // The inner clause ends in a brace of its own. The outer frame takes away the last ;} and
    // leaves the inner clause whole.
    QTest::newRow("else holding a clause of its own")
        << "if (a > 1) {y = 1;} else {if (b > 1) {y = 2} else {y = 3};}"
        << "a > 1"
        << "y = 1"
        << "if (b > 1) {y = 2} else {y = 3}" << true;
    // Blanks are kept and one semicolon per part is dropped, so y = 2 ;; leaves y = 2 ; in the
    // field.
    QTest::newRow("fields with blanks and semicolons") << "if ( a > 1 ) { y = 1; ;} else {y = 2 ;;}"
                                                       << " a > 1 "
                                                       << " y = 1; "
                                                       << "y = 2 ;" << true;
    // The fields are found, but getWholeStr() writes the blanks of its own frame, so the joined
    // text differs.
    QTest::newRow("written by hand without blanks") << "if(a > 1){y = 1;}else{y = 2;}"
                                                    << "a > 1"
                                                    << "y = 1"
                                                    << "y = 2" << false;
    QTest::newRow("one constraint row") << "if((x > 5 )){flag = true;} else {flag = false;}"
                                        << "(x > 5 )"
                                        << "flag = true"
                                        << "flag = false" << false;
    QTest::newRow("two constraint rows")
        << "if((X > 1 )&&(X < 9 )){flag = true;} else {flag = false;}"
        << "(X > 1 )&&(X < 9 )"
        << "flag = true"
        << "flag = false" << false;
    // The quoted value holds escaped quotes, || and a closing bracket, and none of them may end
    // the condition.
    QTest::newRow("constraint row with an escaped text value")
        << "if((X == \"a\\\" || \\\"1)\" )){flag = true;} else {flag = false;}"
        << "(X == \"a\\\" || \\\"1)\" )"
        << "flag = true"
        << "flag = false" << false;
}

void tst_ConditionalEditor::bodyCutting()
{
    QFETCH(QString, body);
    QFETCH(QString, ifText);
    QFETCH(QString, thenText);
    QFETCH(QString, elseText);
    QFETCH(bool, roundTrip);

    wConditionalRelationship editor;
    editor.setBodyFormula(body);
    QCOMPARE(editor.findChild<wLineEdit *>("leIf")->text(), ifText);
    QCOMPARE(editor.findChild<wLineEdit *>("leThen")->text(), thenText);
    QCOMPARE(editor.findChild<wLineEdit *>("leElse")->text(), elseText);
    // getBody() still returns the text as it was set, even where the joined fields differ from it.
    QCOMPARE(editor.getBody(), body);
    QCOMPARE(editor.getWholeStr() == body, roundTrip);

    // What the editor writes reopens as the same three fields.
    wConditionalRelationship reopened;
    // Joining must be stable after one pass. The formula y = x*2 is first written as if (y = x*2)
    // {y = x*;} else {y = x*;}, which cuts into the same three fields again.
    reopened.setBodyFormula(editor.getWholeStr());
    reopened.setOldBody(editor.getWholeStr());
    QCOMPARE(reopened.getWholeStr(), editor.getWholeStr());
    QVERIFY(!reopened.check());
}

void tst_ConditionalEditor::emptyFieldIsRefusedWithoutTouchingTheFlag_data()
{
    QTest::addColumn<QString>("elseText");
    QTest::addColumn<bool>("refused");

    QTest::newRow("empty else") << QString() << true;
    QTest::newRow("blank else goes to the checker") << " " << false;
}

// An empty field is refused before the check proper: analyze() fails, but verify() keeps its
// earlier true. A single blank counts as filled and passes.
void tst_ConditionalEditor::emptyFieldIsRefusedWithoutTouchingTheFlag()
{
    QFETCH(QString, elseText);
    QFETCH(bool, refused);

    wConditionalRelationship editor;
    editor.setBodyFormula(QStringLiteral("if (a > 1) {y = a;} else {") + elseText + ";}");
    editor.setInputParameters({ "a" }, Types());
    QVERIFY(editor.verify());
    QCOMPARE(editor.analyze(), !refused);
    QVERIFY(editor.verify());
    if (refused) {
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().text, QStringLiteral("Заполните блок IF-THEN-ELSE"));
        QCOMPARE(m_boxes.first().icon, QMessageBox::Information);
        QCOMPARE(m_boxes.first().parent, nullptr);
    } else {
        QCOMPARE(m_boxes.size(), 0);
        QCOMPARE(editor.getBody(), QStringLiteral("if (a > 1) {y = a;} else { ;}"));
    }
}

// The input table starts with b alone. The check finds a in the text and adds it as Double, while
// b keeps the String type it was given.
void tst_ConditionalEditor::passingCheckFillsTables()
{
    wConditionalRelationship editor;
    editor.setInputParameters({ "b" }, { { "b", QVariant::String } });
    editor.setOutputParameters({ "y" }, Types());
    editor.setBodyFormula("if (a > 1 && b <= 2) {y = a;} else {y = b;}");
    editor.setOldBody(editor.getWholeStr());
    QVERIFY(!editor.check());

    QVERIFY(editor.analyze());
    QVERIFY(editor.verify());
    // The body is still the stored text; what differs now is the input a that the check added.
    QVERIFY(editor.check());
    QCOMPARE(editor.getBody(), QStringLiteral("if (a > 1 && b <= 2) {y = a;} else {y = b;}"));
    QCOMPARE(editor.getInputParams(), Names({ "a", "b" }));
    QCOMPARE(editor.getOutputParams(), Names({ "y" }));
    QCOMPARE(
        editor.getInputTypes(), Types({ { "a", QVariant::Double }, { "b", QVariant::String } }));
    QCOMPARE(m_boxes.size(), 0);
}

// Neither 5 nor 7 assigns to a variable, so there is no output to enter in the table and the check
// fails.
void tst_ConditionalEditor::bodyWithoutOutputsIsNotVerified()
{
    wConditionalRelationship editor;
    editor.setBodyFormula("if (a > 1) {5;} else {7;}");
    QVERIFY(!editor.analyze());
    QVERIFY(!editor.verify());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text, QStringLiteral("Необходимо ввести выходной параметр."));
    QCOMPARE(m_boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(m_boxes.first().parent, &editor);
    QCOMPARE(editor.getBody(), QStringLiteral("if (a > 1) {5;} else {7;}"));
}

// a = 1 assigns where a comparison is wanted. Unlike an empty field, this refusal turns verify()
// false; the input table stays as it was.
void tst_ConditionalEditor::refusedConditionClearsTheFlag()
{
    wConditionalRelationship editor;
    editor.setBodyFormula("if (a = 1) {y = 1;} else {y = 2;}");
    editor.setInputParameters({ "a" }, Types());
    QVERIFY(!editor.analyze());
    QVERIFY(!editor.verify());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Условное отношение должно содержать сравнительные конструкции."));
    QCOMPARE(editor.getInputParams(), Names({ "a" }));
}

// The first row has a second decimal comma in its then part, which would bring a second box if the
// check went on. The constraint row leaves thenPart empty, since constraint mode fills that field.
void tst_ConditionalEditor::refusedCommaInTheConditionEndsTheCheck_data()
{
    QTest::addColumn<bool>("constraint");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("thenPart");

    QTest::newRow("then part with a comma") << false << "x > 2,5"
                                            << "y = x * 1,5";
    QTest::newRow("then part with a Cyrillic letter") << false << "x > 2,5"
                                                      << "y = б";
    QTest::newRow("constraint without variables") << true << "1 > 0,5" << QString();
}

// One refusal is one box: the check stops at the condition's decimal comma.
void tst_ConditionalEditor::refusedCommaInTheConditionEndsTheCheck()
{
    QFETCH(bool, constraint);
    QFETCH(QString, condition);
    QFETCH(QString, thenPart);

    wConditionalRelationship editor;
    if (constraint) {
        editor.setConstraint(true);
    } else {
        editor.findChild<wLineEdit *>("leThen")->setText(thenPart);
        editor.findChild<wLineEdit *>("leElse")->setText(QStringLiteral("y = 1"));
    }
    editor.findChild<wLineEdit *>("leIf")->setText(condition);
    QVERIFY(!editor.analyze());
    QVERIFY(!editor.verify());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text, QStringLiteral("Нельзя использовать символ ,"));
}

// Constraint mode fixes both results, locks their fields and hides the output table, so the
// condition is the one part left to enter.
void tst_ConditionalEditor::constraintMode()
{
    wConditionalRelationship editor;
    editor.setConstraint(true);
    auto *ifLine = editor.findChild<wLineEdit *>("leIf");
    auto *thenLine = editor.findChild<wLineEdit *>("leThen");
    auto *elseLine = editor.findChild<wLineEdit *>("leElse");
    QCOMPARE(thenLine->text(), QStringLiteral("flag = true"));
    QCOMPARE(elseLine->text(), QStringLiteral("flag = false"));
    QVERIFY(!thenLine->isEnabled());
    QVERIFY(!elseLine->isEnabled());
    QVERIFY(editor.findChild<wParameterRelationGroups *>("outputParameters")->isHidden());

    QVERIFY(!editor.analyze());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text, QStringLiteral("Заполните блок IF-THEN-ELSE"));

    ifLine->setText("x > 0");
    // getWholeStr() follows the fields at once, before a check has run; getBody() is compared
    // after analyze().
    QCOMPARE(
        editor.getWholeStr(), QStringLiteral("if (x > 0) {flag = true;} else {flag = false;}"));
    QVERIFY(editor.analyze());
    QVERIFY(editor.verify());
    QCOMPARE(editor.getBody(), QStringLiteral("if (x > 0) {flag = true;} else {flag = false;}"));
    QCOMPARE(editor.getInputParams(), Names({ "x" }));
    QCOMPARE(editor.getOutputParams(), Names({ "flag" }));
    QCOMPARE(editor.getOutputTypes(), Types({ { "flag", QVariant::Double } }));
}

// Switching constraint mode off makes check() true and switching it on again makes it false,
// although the body text is the same throughout.
void tst_ConditionalEditor::constraintChangeMarkFollowsTheArgument()
{
    const QString body = QStringLiteral("if (x > 0) {flag = true;} else {flag = false;}");
    wConditionalRelationship editor;
    editor.setConstraint(true);
    editor.setBodyFormula(body);
    editor.setOldBody(body);
    editor.setConstraint(false);
    QVERIFY(editor.check());
    editor.setConstraint(true);
    QVERIFY(!editor.check());
}

// Clicking into the tree takes the focus from the field, so the editor has to remember which field
// had it last. The test moves from the condition to the then part to follow that memory.
void tst_ConditionalEditor::thesaurusGoesToTheFieldFocusedLast()
{
    mathTezaurus tezaurus;
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    tezaurus.readTezaurus(file);

    wConditionalRelationship editor;
    editor.setTezarus(tezaurus.getTezaurusByLang(mathTezaurus::LANG_RU));
    editor.show();
    // Keyboard focus needs an active window, so waiting until it is exposed would not be enough.
    QVERIFY(QTest::qWaitForWindowActive(&editor));

    auto *tree = editor.findChild<QTreeWidget *>("twTezaurus");
    auto *ifLine = editor.findChild<wLineEdit *>("leIf");
    auto *thenLine = editor.findChild<wLineEdit *>("leThen");
    // Searches column 1 for the text; value(0) gives null when nothing is found, which the next
    // line reports.
    QTreeWidgetItem *andItem = tree->findItems("Логическое И", Qt::MatchExactly, 1).value(0);
    QVERIFY(andItem);
    const QPoint at = tree->visualItemRect(andItem).center();
    // An item view accepts a double click on an item that was pressed before, so a plain click
    // comes first. Its mouse events have to be sent to the viewport.
    auto doubleClick = [&]() {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };

    ifLine->setText("a > 1 ");
    doubleClick();
    QCOMPARE(ifLine->text(), QStringLiteral("a > 1 &&"));

    // A real click moves the focus to the then part, which setText() would not do.
    QTest::mouseClick(thenLine, Qt::LeftButton);
    QVERIFY(thenLine->isFocused());
    QTest::keyClicks(thenLine, "y = 1 ");
    doubleClick();
    QVERIFY(!thenLine->isFocused());
    QCOMPARE(thenLine->text(), QStringLiteral("y = 1 &&"));
    QCOMPARE(ifLine->text(), QStringLiteral("a > 1 &&"));
    // The fields were changed without a new check, so the editor must not count as verified.
    QVERIFY(!editor.verify());
}

QTEST_MAIN(tst_ConditionalEditor)
#include "tst_conditionaleditor.moc"
