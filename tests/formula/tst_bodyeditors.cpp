/*
 * Drives the script editor and the relation body dialog with typed keys, clicks and debug runs,
 * and checks what they give back. Message boxes are diverted to a presenter that files them in
 * m_boxes, so their text, icon and parent can be compared without a modal window blocking the
 * test. The usual path sets parameters, body and old body, runs the check through analyze() or
 * actionDebug, then reads verify(), check() and the getters or presses Ok. The presenter and the
 * script time bound are set through static calls, so init() and cleanup() renew them around each
 * data row.
 */
#include "../common/AmpleScriptBound.h"

#include "ExceptionSelko.h"
#include "RelationWidgets/wChangeRelation.h"
#include "RelationWidgets/wConditionalRelationship.h"
#include "RelationWidgets/wLineEdit.h"
#include "RelationWidgets/wParameterRelationGroups.h"
#include "RelationWidgets/wProgramRelation.h"
#include "RelationWidgets/wSimpleRelation.h"
#include "ScriptRunBound.h"
#include "UserMessageBox.h"
#include "mathTezaurus.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

// The script editor's trial runs and the relation body dialog around all four editors.
class tst_BodyEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scriptCheck_data();
    void scriptCheck();
    void scriptGlobalsStayBetweenRuns();
    void scriptEditsAndTheFlag();
    void scriptComesBackAsWritten();
    void neverEndingScriptIsStopped_data();
    void neverEndingScriptIsStopped();
    void scriptCheckBox_data();
    void scriptCheckBox();
    void realScriptCheckBoxShowsItsPictures();

    void oneTabPerKind_data();
    void oneTabPerKind();
    void okOutcome_data();
    void okOutcome();
    void decimalCommaIsRefusedInEveryKind_data();
    void decimalCommaIsRefusedInEveryKind();
    void gettersAreEmptyUnlessVerified();
    void acceptedConstraintKeepsItsFlagOutput();
    void wrongKindThrowsAndOkCatches();
    void modalRunReturnsAcceptance();
    void dialogTextsPerCatalogue_data();
    void dialogTextsPerCatalogue();

private:
    // One message box as the presenter received it. The parent pointer is not owned and serves for
    // comparison, so compare it while the widget still exists.
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QWidget *parent;
    };
    // Boxes in the order they were asked for. One test object serves all slots, so init() has to
    // empty the list or counts would include boxes of earlier rows.
    QList<Box> m_boxes;
    static QHash<QString, QList<QString>> tezaurus();
};

using Names = QList<QString>;
using Types = QHash<QString, QVariant::Type>;

void tst_BodyEditors::init()
{
    // A check that must end does so however loaded the machine: some make texts of a megabyte.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
    m_boxes.clear();
    // The presenter answers Ok at once; a real modal box would hold up the test until someone
    // closed it. It captures this, so it must not stay installed after the test object is gone.
    UserMessageBox::setPresenter(
        [this](QWidget *n_parent, QMessageBox::Icon n_icon, const QString &n_title,
            const QString &n_text, QMessageBox::StandardButtons) {
            m_boxes.append({ n_icon, n_title, n_text, n_parent });
            return QMessageBox::Ok;
        });
}

// Runs after a failed row as well, since a failing QCOMPARE just returns from the test function. A
// 200 ms bound set by one row is therefore not handed on to the next.
void tst_BodyEditors::cleanup()
{
    UserMessageBox::setPresenter(UserMessageBox::Presenter());
    ScriptRunBound::setBoundMs(0);
}

// Reads the resource anew on each call and returns the Russian entries. The tree tests count 28
// top-level items made from them, so a change to the resource may need a change there.
QHash<QString, QList<QString>> tst_BodyEditors::tezaurus()
{
    mathTezaurus reader;
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    reader.readTezaurus(file);
    return reader.getTezaurusByLang(mathTezaurus::LANG_RU);
}

// Errors raised while the script runs give a box without an icon, syntax errors a Critical one.
// The icon and text of the passing row are placeholders: scriptCheck() returns before comparing
// them.
void tst_BodyEditors::scriptCheck_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    QTest::newRow("declared variable") << "var x; y = x * 2" << true << 0 << QString();
    // scriptCheck() lists x as an input parameter, yet that does not define it for the trial run,
    // and reading an undeclared name throws.
    QTest::newRow("variable only in the table")
        << "y = x * 2" << false << int(QMessageBox::NoIcon) << "Ошибка отладки.";
    QTest::newRow("thrown error") << "throw new Error('no')" << false << int(QMessageBox::NoIcon)
                                  << "Ошибка отладки.";
    // join puts its separator between elements, so an array of 1048577 empty ones gives 1048576
    // letters. The box must show the fixed message and not this text.
    QTest::newRow("thrown text of a megabyte, from a function")
        << "function f(v) { throw v; } f(new Array(1048577).join('x'));" << false
        << int(QMessageBox::NoIcon) << "Ошибка отладки.";
    // Here the parser supplies a message and the box shows it; the next row's error has none, so
    // the fixed text takes its place.
    QTest::newRow("syntax error with a message")
        << "y = (x" << false << int(QMessageBox::Critical) << "Expected `;', `)'";
    QTest::newRow("syntax error without a message")
        << "y = = 2" << false << int(QMessageBox::Critical) << "Ошибка отладки.";
}

// analyze() must return the same answer that verify() keeps afterwards. A failed run still leaves
// the script readable through the editor's getBody(), whereas the dialog's getter comes back empty
// without verification.
void tst_BodyEditors::scriptCheck()
{
    QFETCH(QString, script);
    QFETCH(bool, passes);
    QFETCH(int, icon);
    QFETCH(QString, text);

    wProgramRelation editor;
    editor.setInputParameters({ "x" }, Types());
    editor.setBodyFormula(script);
    QCOMPARE(editor.analyze(), passes);
    QCOMPARE(editor.verify(), passes);
    QCOMPARE(editor.getBody(), script);
    if (passes) {
        QCOMPARE(m_boxes.size(), 0);
        return;
    }
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(int(m_boxes.first().icon), icon);
    QCOMPARE(m_boxes.first().text, text);
    QCOMPARE(m_boxes.first().title, QString());
}

// Globals outlive a run but belong to one editor: x = 5 from the first run makes y = x * 2 pass in
// the second, while a new editor refuses the same script for want of x.
void tst_BodyEditors::scriptGlobalsStayBetweenRuns()
{
    wProgramRelation editor;
    editor.setBodyFormula("x = 5");
    QVERIFY(editor.analyze());
    editor.setBodyFormula("y = x * 2");
    QVERIFY(editor.analyze());

    wProgramRelation fresh;
    fresh.setBodyFormula("y = x * 2");
    QVERIFY(!fresh.analyze());
}

// Follows two separate answers through a series of edits: verify() tells whether the last check
// still holds, check() whether something differs from the stored relation.
void tst_BodyEditors::scriptEditsAndTheFlag()
{
    wProgramRelation editor;
    editor.setTezarus(tezaurus());
    editor.setInputParameters({ "x" }, Types());
    editor.setOutputParameters({ "y" }, Types());
    editor.setBodyFormula("var x = 1; y = x");
    editor.setOldBody("var x = 1; y = x");
    QVERIFY(!editor.check());
    QVERIFY(editor.analyze());

    auto *tree = editor.findChild<QTreeWidget *>("twTezaurus");
    QCOMPARE(tree->topLevelItemCount(), 28);
    // Double-clicking a top-level entry of the tree inserts nothing, so the script and its
    // verified state must survive.
    emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    QCOMPARE(editor.getBody(), QStringLiteral("var x = 1; y = x"));
    QVERIFY(editor.verify());

    auto *inputs = editor.findChild<wParameterRelationGroups *>("inputParameters");
    // A row without a name is not yet a change; check() turns true once z is typed into it. Row 0
    // holds x, so the new name goes to row 1.
    QTest::mouseClick(inputs->findChild<QPushButton *>("btnAddParameter"), Qt::LeftButton);
    QVERIFY(!editor.check());
    auto *table = inputs->findChild<QTableWidget *>("twParameters");
    QTest::keyClicks(table->cellWidget(1, 0), "z");
    // Changing the parameter table leaves the script's verification standing, whereas a single
    // blank typed into the code further down withdraws it.
    QVERIFY(editor.verify());
    QVERIFY(editor.check());
    QCOMPARE(editor.getInputParams(), Names({ "x", "z" }));

    QTest::keyClick(editor.findChild<QPlainTextEdit *>("teCode"), Qt::Key_Space);
    QVERIFY(!editor.verify());
}

// The script is given back as it was written, no-break spaces and line separators included.
void tst_BodyEditors::scriptComesBackAsWritten()
{
    // Reading a QTextDocument as plain text turns U+00A0 into a blank and U+2028 into a line feed,
    // which would alter the string literal. The empty line would show up any trimming or joining
    // of lines.
    const QString body = QStringLiteral("y = 'a\u00a0b';\n// c\u2028d\n\ny = y + 1;");
    wProgramRelation editor;
    editor.setBodyFormula(body);
    QCOMPARE(editor.getBody(), body);
}

// Each script defines its global before the endless part begins, so the name in left exists when
// the run is cut short.
void tst_BodyEditors::neverEndingScriptIsStopped_data()
{
    // A script that never ends, and a global it leaves behind when stopped.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("left");

    QTest::newRow("busy loop") << "var n = 0; while (true) { n++; }"
                               << "n";
    // Most of the time goes into the built-in join, which makes 999999 letters per turn, and
    // little into script statements.
    QTest::newRow("slow iterations") << "var s; while (true) { s = new Array(1000000).join('x'); }"
                                     << "s";
    // The calls double at each level from n = 0 to n = 41, which makes 2^41 calls at the bottom:
    // finite on paper, endless in practice. At most 42 calls are open at once, so running out of
    // stack does not end it.
    QTest::newRow("recursion") << "function f(n) { if (n > 40) { return 0; } "
                                  "return f(n + 1) + f(n + 1); } var r = f(0);"
                               << "f";
    QTest::newRow("recursion of a method")
        << "var o = { g: function (n) { return n > 40 ? 0 : this.g(n + 1) + this.g(n + 1); } }; "
           "var r = o.g(0);"
        << "o";
    // This script catches errors itself. A stop that arrived as an ordinary script error would be
    // swallowed by the catch, and the loop would go on.
    QTest::newRow("every error caught")
        << "var n = 0; while (true) { try { Math.sqrt(n); } catch (e) {} }"
        << "n";
    // There is no base case. A call that finds no stack left is caught by its caller, which
    // returns 0, and the level above then starts its second call.
    QTest::newRow("catch in a recursion")
        << "function f(n) { try { return f(n + 1) + f(n + 1); } catch (e) { return 0; } } "
           "var r = f(0);"
        << "f";
    QTest::newRow("catch in a recursion of a method")
        << "var o = { g: function (n) { try { return this.g(n + 1) + this.g(n + 1); } "
           "catch (e) { return 1; } } }; var r = o.g(0);"
        << "o";
    // A continue inside finally discards the error on its way out, so the outer loop starts over
    // even without a catch.
    QTest::newRow("finally that loops on") << "var n = 0; while (true) { try { while (true) { "
                                              "Math.sqrt(n); } } finally { continue; } }"
                                           << "n";
    // The catch calls f() again, so an error that ends one endless loop starts the next.
    QTest::newRow("catch that enters the loop again")
        << "function f() { try { while (true) {} } catch (e) { f(); } } f();"
        << "f";
}

// Stops each script after 200 ms, expects a message of its own for that case, and then goes on
// working with the same editor.
void tst_BodyEditors::neverEndingScriptIsStopped()
{
    QFETCH(QString, script);
    QFETCH(QString, left);

    const int boundMs = 200;
    ScriptRunBound::setBoundMs(boundMs);
    wProgramRelation editor;
    editor.setBodyFormula(script);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!editor.analyze());
    // The bound and what a loaded machine may add to it.
    QVERIFY2(clock.elapsed() < boundMs + 8000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!editor.verify());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Проверка остановлена: вычисление не закончилось за отведённое время."));

    // The engine is usable again, with its built-in objects and what the stopped run left.
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
    // Math.max tests the built-in objects. Reading a name that is not defined would throw, so a
    // passing run proves that the stopped script's global is still there.
    editor.setBodyFormula("if (Math.max(2, 3) !== 3) { throw new Error('wrong'); } y = " + left);
    QVERIFY(editor.analyze());
}

void tst_BodyEditors::scriptCheckBox_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("boundMs"); // 0: the ample one of checks that must end
    QTest::addColumn<QString>("picture");

    const QString errorPicture = QStringLiteral(":/prog/Images/16x16/error.png");
    QTest::newRow("syntax error with a message") << "y = (x" << 0 << errorPicture;
    QTest::newRow("syntax error without a message") << "y = = 2" << 0 << errorPicture;
    QTest::newRow("run-time error") << "y = x * 2" << 0 << QString();
    QTest::newRow("stopped by the time bound")
        << "var n = 0; while (true) { n++; }" << 200 << QString();
}

// Takes the whole request where the other tests keep four values of it, so that pictures, buttons
// and the default button can be compared too. m_boxes plays no part here.
void tst_BodyEditors::scriptCheckBox()
{
    QFETCH(QString, script);
    QFETCH(int, boundMs);
    QFETCH(QString, picture);

    QList<UserMessageBox::Request> requests;
    UserMessageBox::setRequestPresenter([&requests](const UserMessageBox::Request &n_request) {
        requests.append(n_request);
        return QMessageBox::Ok;
    });
    if (boundMs > 0) {
        ScriptRunBound::setBoundMs(boundMs);
    }
    QWidget window;
    wProgramRelation editor(&window);
    editor.setBodyFormula(script);
    QVERIFY(!editor.analyze());

    QCOMPARE(requests.size(), 1);
    const UserMessageBox::Request &box = requests.first();
    // The editor has a parent window in this test, yet the box is asked for without a parent.
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.windowIcon, QStringLiteral(":/prog/Images/24x24/debug.png"));
    QCOMPARE(box.iconPicture, picture);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.defaultButton, QMessageBox::Ok);

    // Resources linked in from a static library may stay unregistered until this macro names them.
    // A path that does not resolve gives a null image of size 0 x 0, which fails the comparisons.
    Q_INIT_RESOURCE(lunor_images);
    QCOMPARE(QImage(box.windowIcon).size(), QSize(24, 24));
    if (!picture.isEmpty())
        QCOMPARE(QImage(picture).size(), QSize(16, 16));
}

namespace {
// A box's pictures pass through pixmaps, which hold premultiplied pixels; the pictures are
// compared in that form, since the way back rounds differently from processor to processor.
QImage premultiplied(const QImage &n_image)
{
    return n_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
}

void tst_BodyEditors::realScriptCheckBoxShowsItsPictures()
{
    Q_INIT_RESOURCE(lunor_images);
    // With an empty request presenter a real QMessageBox opens, and analyze() does not return
    // until it is closed. The timer that closes it must therefore be set up first.
    UserMessageBox::setRequestPresenter(UserMessageBox::RequestPresenter());
    QImage windowIcon;
    QImage iconPixmap;
    bool okIsDefault = false;
    // Fires inside the box's own event loop. If no message box is modal then, windowIcon stays
    // null and the first check after analyze() fails.
    QTimer::singleShot(0, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The pictures are copied into images before the click below closes the box.
        windowIcon = box->windowIcon().pixmap(QSize(24, 24)).toImage();
        iconPixmap = box->iconPixmap().toImage();
        okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });

    wProgramRelation editor;
    editor.setBodyFormula("y = (x");
    QVERIFY(!editor.analyze());
    QVERIFY(!windowIcon.isNull());
    QCOMPARE(iconPixmap.size(), QSize(16, 16));
    QCOMPARE(premultiplied(windowIcon), premultiplied(QImage(":/prog/Images/24x24/debug.png")));
    QCOMPARE(premultiplied(iconPixmap), premultiplied(QImage(":/prog/Images/16x16/error.png")));
    QVERIFY(okIsDefault);
}

// Kinds 1 and 2 share an editor class and differ in the tab title. The numbers are cast to
// RelationModel::RelationType, so they must follow its values.
void tst_BodyEditors::oneTabPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("editorClass");

    QTest::newRow("formula") << 0 << "Формула"
                             << "wSimpleRelation";
    QTest::newRow("clause") << 1 << "Условное отношение"
                            << "wConditionalRelationship";
    QTest::newRow("constraint") << 2 << "Ограничение"
                                << "wConditionalRelationship";
    QTest::newRow("script") << 3 << "Сложное отношение"
                            << "wProgramRelation";
}

// The dialog starts with four tabs, and setRelationship() cuts them down to the one for the kind.
// Widget 0 is the chosen editor only after that call.
void tst_BodyEditors::oneTabPerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, editorClass);

    wChangeRelation dialog;
    auto *tabs = dialog.findChild<QTabWidget *>("twRelation");
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabPosition(), QTabWidget::West);
    dialog.setTezaurusHash(tezaurus());
    dialog.setRelationship(static_cast<RelationModel::RelationType>(kind));
    QCOMPARE(int(dialog.getRelationType()), kind);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), title);
    QCOMPARE(QString::fromLatin1(tabs->widget(0)->metaObject()->className()), editorClass);
    QCOMPARE(tabs->widget(0)->findChild<QTreeWidget *>("twTezaurus")->topLevelItemCount(), 28);

    // Calls after the choice reach the remaining editor only.
    dialog.setTezaurusHash(QHash<QString, QList<QString>>());
    // Choosing the same kind a second time must keep the remaining tab. The empty table set before
    // it replaces the 28 entries and does not add to them.
    dialog.setRelationship(static_cast<RelationModel::RelationType>(kind));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->widget(0)->findChild<QTreeWidget *>("twTezaurus")->topLevelItemCount(), 0);
    QVERIFY(dialog.findChild<QAction *>("actionDebug"));
}

namespace {
// What happens before Ok is pressed: nothing, typing, or typing followed by the debug action. The
// data table carries the value as an int.
enum Step { NoEdit, EditOnly, EditAndDebug };
// What Ok does: Rejected closes the dialog with nothing changed, Accepted closes it with a
// verified body, and Refused keeps it open and shows an error box.
enum Outcome { Rejected, Accepted, Refused };
}

// The typed text is appended to the stored one, for kinds 1 and 2 in the condition field. A
// changed body needs a passing debug run before Ok accepts it. An unchanged one closes as
// rejected, except for a stored constraint, which is refused until it has been debugged.
void tst_BodyEditors::okOutcome_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("storedBody");
    QTest::addColumn<Names>("inputs");
    QTest::addColumn<Names>("outputs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("refusal");

    const QString formulaRefusal
        = QStringLiteral("Формула не прошла проверку на соответствие данных.");
    const QString clauseRefusal
        = QStringLiteral("Условное отношение не прошло проверку на соответствие данных.");
    const QString constraintRefusal
        = QStringLiteral("Ограничение не прошло проверку на соответствие данных.");
    const QString scriptRefusal
        = QStringLiteral("Сложное отношение не прошло проверку на соответствие данных.");
    const QString clause = QStringLiteral("if (a > 1) {y = a;} else {y = 2;}");
    const QString constraint = QStringLiteral("if (x > 1) {flag = true;} else {flag = false;}");

    QTest::newRow("formula unchanged") << 0 << "y = x" << Names { "x" } << Names { "y" }
                                       << QString() << int(NoEdit) << int(Rejected) << QString();
    QTest::newRow("formula edited, no debug")
        << 0 << "y = x" << Names { "x" } << Names { "y" } << " + 1" << int(EditOnly) << int(Refused)
        << formulaRefusal;
    QTest::newRow("formula edited and debugged")
        << 0 << "y = x" << Names { "x" } << Names { "y" } << " + 1" << int(EditAndDebug)
        << int(Accepted) << QString();
    // The formula becomes y = x > 1. A comparison does not pass as a formula, so the debug run
    // fails and Ok refuses as well.
    QTest::newRow("formula failing debug")
        << 0 << "y = x" << Names { "x" } << Names { "y" } << " > 1" << int(EditAndDebug)
        << int(Refused) << formulaRefusal;
    QTest::newRow("clause unchanged") << 1 << clause << Names { "a" } << Names { "y" } << QString()
                                      << int(NoEdit) << int(Rejected) << QString();
    QTest::newRow("clause edited, no debug")
        << 1 << clause << Names { "a" } << Names { "y" } << " && a < 9" << int(EditOnly)
        << int(Refused) << clauseRefusal;
    QTest::newRow("clause edited and debugged")
        << 1 << clause << Names { "a" } << Names { "y" } << " && a < 9" << int(EditAndDebug)
        << int(Accepted) << QString();
    // Body and old body are both empty, yet Ok refuses instead of closing the dialog as unchanged.
    QTest::newRow("new clause left empty") << 1 << QString() << Names() << Names() << QString()
                                           << int(NoEdit) << int(Refused) << clauseRefusal;
    QTest::newRow("stored constraint needs a debug pass")
        << 2 << constraint << Names { "x" } << Names { "flag" } << QString() << int(NoEdit)
        << int(Refused) << constraintRefusal;
    // Nothing is typed in this row: the debug run by itself is enough for Ok to accept the
    // constraint with its stored text.
    QTest::newRow("stored constraint after debug")
        << 2 << constraint << Names { "x" } << Names { "flag" } << QString() << int(EditAndDebug)
        << int(Accepted) << QString();
    QTest::newRow("script unchanged") << 3 << "var x; y = x" << Names { "x" } << Names { "y" }
                                      << QString() << int(NoEdit) << int(Rejected) << QString();
    // A trailing semicolon does not alter what the script does, but the text is no longer the
    // stored one, so a new run is needed.
    QTest::newRow("script edited, no debug")
        << 3 << "var x; y = x" << Names { "x" } << Names { "y" } << ";" << int(EditOnly)
        << int(Refused) << scriptRefusal;
    QTest::newRow("script edited and debugged")
        << 3 << "var x; y = x" << Names { "x" } << Names { "y" } << ";" << int(EditAndDebug)
        << int(Accepted) << QString();
}

void tst_BodyEditors::okOutcome()
{
    QFETCH(int, kind);
    QFETCH(QString, storedBody);
    QFETCH(Names, inputs);
    QFETCH(Names, outputs);
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(int, outcome);
    QFETCH(QString, refusal);

    wChangeRelation dialog;
    dialog.setTezaurusHash(tezaurus());
    dialog.setRelationship(static_cast<RelationModel::RelationType>(kind));
    // A new relation has no parameters yet, so the tables are left alone when the stored body is
    // empty.
    if (!storedBody.isEmpty()) {
        dialog.setInputParams(inputs, Types());
        dialog.setOutputParams(outputs, Types());
    }
    dialog.setBody(storedBody);
    dialog.setOldBody(storedBody);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (step != NoEdit) {
        // The casts give the three branches one common type. A wLineEdit is a QLineEdit too, so
        // the qobject_cast further down singles out the script field.
        QWidget *field = kind == 3 ? static_cast<QWidget *>(dialog.findChild<QPlainTextEdit *>())
            : kind == 0 ? static_cast<QWidget *>(dialog.findChild<QLineEdit *>("leFormula"))
                        : static_cast<QWidget *>(dialog.findChild<wLineEdit *>("leIf"));
        QVERIFY(field);
        field->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->end(false);
        else
            static_cast<QPlainTextEdit *>(field)->moveCursor(QTextCursor::End);
        QTest::keyClicks(field, typed);
    }
    if (step == EditAndDebug)
        dialog.findChild<QAction *>("actionDebug")->trigger();
    // A failing debug run shows a box of its own, so the boxes caused by Ok are counted from here.
    const int boxesBeforeOk = m_boxes.size();

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);

    QCOMPARE(accepted.count(), outcome == Accepted ? 1 : 0);
    QCOMPARE(rejected.count(), outcome == Rejected ? 1 : 0);
    QCOMPARE(dialog.isVisible(), outcome == Refused);
    if (outcome == Refused) {
        QCOMPARE(m_boxes.size(), boxesBeforeOk + 1);
        QCOMPARE(m_boxes.last().icon, QMessageBox::Critical);
        QCOMPARE(m_boxes.last().title, QStringLiteral("Ошибка"));
        QCOMPARE(m_boxes.last().text, refusal);
        QCOMPARE(m_boxes.last().parent, &dialog);
    } else {
        QCOMPARE(m_boxes.size(), boxesBeforeOk);
    }
    if (outcome == Accepted)
        QVERIFY(!dialog.getBody().isEmpty());
}

// The texts go into the condition, then and else fields in that order. Constraint rows give one
// text, because constraint mode fills the other two fields itself.
void tst_BodyEditors::decimalCommaIsRefusedInEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("accepted");

    // With x = 4 this would set y to 8, because assignment binds tighter than the comma. In a
    // condition, x > 2,5 would yield 5, which counts as true whatever x is.
    QTest::newRow("formula") << 0 << QStringList { "y = x * 2,5" } << false;
    // A comma between arguments is legitimate and has to pass.
    QTest::newRow("formula calling with two arguments")
        << 0 << QStringList { "y = Math.max(x, 2.5)" } << true;
    QTest::newRow("clause condition") << 1 << QStringList { "x > 2,5", "y = 1", "y = 2" } << false;
    QTest::newRow("clause branch")
        << 1 << QStringList { "x > 2.5", "y = x * 2,5", "y = 2" } << false;
    QTest::newRow("constraint condition") << 2 << QStringList { "x > 2,5" } << false;
    QTest::newRow("constraint with a decimal point") << 2 << QStringList { "x > 2.5" } << true;
}

// A comma typed as the decimal sign would be the script's comma operator: the debug run shows
// the forbidden symbol, and Ok keeps the dialog open.
void tst_BodyEditors::decimalCommaIsRefusedInEveryKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, typed);
    QFETCH(bool, accepted);

    wChangeRelation dialog;
    dialog.setTezaurusHash(tezaurus());
    dialog.setRelationship(static_cast<RelationModel::RelationType>(kind));
    dialog.setBody(QString());
    dialog.setOldBody(QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList fields
        = kind == 0 ? QStringList { "leFormula" } : QStringList { "leIf", "leThen", "leElse" };
    // The loop runs over typed and not over fields, so a short row leaves the remaining fields
    // untouched.
    for (int index = 0; index < typed.size(); ++index) {
        auto *field = dialog.findChild<QLineEdit *>(fields.at(index));
        QVERIFY(field);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, typed.at(index));
    }
    dialog.findChild<QAction *>("actionDebug")->trigger();
    QStringList texts;
    for (const Box &box : qAsConst(m_boxes))
        texts << box.text;
    // Compared before Ok is pressed, because a refusing Ok shows a box of its own. The list has
    // one entry at most: a comma must not be reported twice.
    QCOMPARE(texts,
        accepted ? QStringList() : QStringList { QStringLiteral("Нельзя использовать символ ,") });

    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    QTest::mouseClick(
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
}

// The dialog's getters depend on verify(). While it is false they return empty values, the old
// body among them, so a caller needs a verified relation before reading.
void tst_BodyEditors::gettersAreEmptyUnlessVerified()
{
    wChangeRelation dialog;
    dialog.setRelationship(RelationModel::RELATION_SIMPLE);
    dialog.setInputParams({ "x" }, { { "x", QVariant::String } });
    dialog.setOutputParams({ "y" }, Types());
    dialog.setOldBody("y = x");
    QVERIFY(dialog.verify());
    QCOMPARE(dialog.getBody(), QString());
    QCOMPARE(dialog.getOldBody(), QStringLiteral("y = x"));
    QCOMPARE(dialog.getInputParams(), Names({ "x" }));
    QCOMPARE(dialog.getInputTypes(), Types({ { "x", QVariant::String } }));

    // Setting a body withdraws the verification even though the text equals the old body.
    dialog.setBody("y = x");
    QVERIFY(!dialog.verify());
    QCOMPARE(dialog.getBody(), QString());
    QCOMPARE(dialog.getOldBody(), QString());
    QCOMPARE(dialog.getInputParams(), Names());
    QCOMPARE(dialog.getOutputParams(), Names());
    QCOMPARE(dialog.getInputTypes(), Types());
    QCOMPARE(dialog.getOutputTypes(), Types());
}

void tst_BodyEditors::acceptedConstraintKeepsItsFlagOutput()
{
    wChangeRelation dialog;
    dialog.setRelationship(RelationModel::RELATION_CONSTR);
    dialog.setBody(QString());
    dialog.setOldBody(QString());
    auto *tabs = dialog.findChild<QTabWidget *>("twRelation");
    auto *thenLine = dialog.findChild<wLineEdit *>("leThen");
    QCOMPARE(thenLine->text(), QStringLiteral("flag = true"));
    QVERIFY(!thenLine->isEnabled());
    // isHidden() reports that the group itself was hidden; isVisible() would be false for any
    // child here, as the dialog is not shown.
    QVERIFY(tabs->widget(0)->findChild<wParameterRelationGroups *>("outputParameters")->isHidden());

    dialog.findChild<wLineEdit *>("leIf")->setText("x >= 10");
    dialog.findChild<QAction *>("actionDebug")->trigger();
    QVERIFY(dialog.verify());
    QCOMPARE(dialog.getBody(), QStringLiteral("if (x >= 10) {flag = true;} else {flag = false;}"));
    QCOMPARE(dialog.getInputParams(), Names({ "x" }));
    QCOMPARE(dialog.getOutputParams(), Names({ "flag" }));
    // flag receives true or false, yet its type is reported as Double.
    QCOMPARE(dialog.getOutputTypes(), Types({ { "flag", QVariant::Double } }));
}

void tst_BodyEditors::wrongKindThrowsAndOkCatches()
{
    wChangeRelation dialog;
    // 7 lies outside the kinds 0 to 3 used above, so setRelationship() leaves the four tabs in
    // place and the error appears later, when an answer is asked for.
    dialog.setRelationship(static_cast<RelationModel::RelationType>(7));
    QCOMPARE(dialog.findChild<QTabWidget *>("twRelation")->count(), 4);
    dialog.setBody("y = x");
    try {
        dialog.verify();
        // QFAIL returns from the function and does not throw, so the catch below cannot hide it.
        QFAIL("no exception");
    } catch (const ExceptionSelko &error) {
        QCOMPARE(error.getExceptionId(), 123);
        QCOMPARE(error.getDescription(), QStringLiteral("Wrong RelationType!"));
        QCOMPARE(error.getClassName(), QStringLiteral("wChangeRelation"));
        QCOMPARE(error.getMethodName(), QStringLiteral("verify()"));
    }
    QVERIFY_EXCEPTION_THROWN(dialog.check(), ExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(dialog.getInputTypes(), ExceptionSelko);

    // Ok is handled inside Qt's event delivery, which an exception must not cross. The dialog
    // turns the error into a box and stays open.
    dialog.show();
    QTest::mouseClick(
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().text.contains("Wrong RelationType!"));
    QVERIFY(dialog.isVisible());
}

void tst_BodyEditors::modalRunReturnsAcceptance()
{
    wChangeRelation dialog;
    dialog.setRelationship(RelationModel::RELATION_PROG);
    dialog.setBody("var x; y = x");
    dialog.setOldBody(QString());
    // exec() blocks, so the clicks are queued beforehand and run inside its event loop. The old
    // body is empty, so the script counts as changed, and Ok accepts it after the debug run.
    QTimer::singleShot(0, &dialog, [&dialog]() {
        dialog.findChild<QAction *>("actionDebug")->trigger();
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.getBody(), QStringLiteral("var x; y = x"));
}

void tst_BodyEditors::dialogTextsPerCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("debug");
    QTest::addColumn<QString>("addButton");

    QTest::newRow("russian") << "IDE_ru"
                             << "Изменение тела отношения"
                             << "Условное отношение"
                             << "Отладка"
                             << "Добавить";
    QTest::newRow("english") << "IDE_eng"
                             << "Change relation's body"
                             << "IF-clause relation"
                             << "Debug"
                             << "Add";
}

void tst_BodyEditors::dialogTextsPerCatalogue()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, tab);
    QFETCH(QString, debug);
    QFETCH(QString, addButton);

    Q_INIT_RESOURCE(lunor_translations);
    QTranslator translator;
    QVERIFY(translator.load(catalogue, QStringLiteral(":/translation")));
    // Installed before the dialog is built, so that texts translated during construction come from
    // this catalogue.
    QVERIFY(QCoreApplication::installTranslator(&translator));

    wChangeRelation dialog;
    dialog.setRelationship(RelationModel::RELATION_IFCLAUSE);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QTabWidget *>("twRelation")->tabText(0), tab);
    QCOMPARE(dialog.findChild<QAction *>("actionDebug")->text(), debug);
    QCOMPARE(dialog.findChild<QPushButton *>("btnAddParameter")->text(), addButton);
    QCoreApplication::removeTranslator(&translator);
}

// Creates the QApplication that widgets need. The moc include has to come after the class, because
// Q_OBJECT is used in a source file.
QTEST_MAIN(tst_BodyEditors)
#include "tst_bodyeditors.moc"
