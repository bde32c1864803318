/*
 * Qt tests that work a workspace window as a user would: they double-click tree nodes, type names,
 * trigger actions and close tabs. They then compare tab texts, node texts, the error list, message
 * boxes and the bytes of the model file. Two tests work on the object factory alone; the others
 * each build their own window, so no tab or model passes from one test to the next. An edit goes
 * from the editor into the model and then into the file. The trailing "*" in tab and tree follows
 * the last of these, so a refused write leaves it standing. The runner of the constraint builder
 * and the asker of the save dialog are set on classes, so a test that sets one takes it back
 * itself.
 */
#include "WorkspaceWindow.h"

#include "ClassColleague.h"
#include "ObjectFactory.h"
#include "ParameterColleague.h"
#include "RelationColleague.h"
#include "RuleColleague.h"
#include "TestModelColleague.h"
#include "WidgetAreas/dBaseConstraintInParameter.h"
#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wParameterArea.h"
#include "WidgetAreas/wRelationshipArea.h"
#include "WidgetAreas/wRuleArea.h"
#include "WidgetWrapper.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

using namespace workspacetest;

// The macro specialises a Qt template, so it stands at global scope and takes the qualified name.
// The Tree columns of the data tables and QFETCH(Tree, ...) need it, since QTest keeps a cell by
// its meta type.
Q_DECLARE_METATYPE(workspacetest::Tree)

// Editor tabs of the workspace: made by the factory, opened or brought forward from the
// trees, marked while changed, saved one by one or all together, and closed.
class tst_WorkspaceTabs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the other slots. A slot ending in _data is no test:
    // it fills the table for the slot it is named after, so the two names must be changed
    // together.
    void initTestCase();

    void factoryMakesEachKind_data();
    void factoryMakesEachKind();
    void ruleEditorsShareOneColleague();

    void openingBringsTheTabForward_data();
    void openingBringsTheTabForward();
    void testTabOncePerClassAndTestActionsFollowIt();
    void openingAStaleNodeLeavesNoEditorBehind_data();
    void openingAStaleNodeLeavesNoEditorBehind();

    void changeMarksTabAndTree_data();
    void changeMarksTabAndTree();
    void entryChosenAgainIsNoEdit_data();
    void entryChosenAgainIsNoEdit();
    void failedSaveKeepsItsMark();
    void refusedSaveAfterThePlusKeepsThePairMarked();
    void saveAllKeepsTheMarkOfFailedTabsOnly();
    void saveAllGoesParameterClassRelationRule();
    void saveWithTestTabCurrentWritesTheModel();
    void refusedModelKeepsTheMarks_data();
    void refusedModelKeepsTheMarks();
    void marksGoOnceTheModelIsWritten();
    void unwritableFileKeepsTheMark();
    void marksStayWithTheirTabs_data();
    void marksStayWithTheirTabs();
    void unreadableNumberRefusesItsSave_data();
    void unreadableNumberRefusesItsSave();
    void numberKeepsEveryDigit_data();
    void numberKeepsEveryDigit();
    void saveAsOfARefusedModelListsTheSavesMessages();

    void closingRetitlesTheTreeToTheSavedName_data();
    void closingRetitlesTheTreeToTheSavedName();
    void closingANewObjectSendsNothing();

    void nameWithAnAmpersandIsShownAsItIs();
    void renamedRootShowsInEveryLevelField_data();
    void renamedRootShowsInEveryLevelField();
};

void tst_WorkspaceTabs::initTestCase()
{
    // Done before the first table that has a Tree column is built.
    qRegisterMetaType<Tree>();
}

void tst_WorkspaceTabs::factoryMakesEachKind_data()
{
    // The kind travels as a plain int, so the table needs no meta type for the enum and a bare
    // number such as 2 can be a row.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("editorClass");

    QTest::newRow("class") << int(WORKSPACE_CLASS) << "wClassArea";
    QTest::newRow("parameter") << int(WORKSPACE_PARAMETER) << "wParameterArea";
    QTest::newRow("relation") << int(WORKSPACE_RELATION) << "wRelationshipArea";
    QTest::newRow("rule") << int(WORKSPACE_RULE) << "wRuleArea";
    QTest::newRow("test") << int(WORKSPACE_TEST) << "wClassTestArea";
    // An empty editor class marks the rows for which the factory must return null.
    QTest::newRow("kind 2 has no editor") << 2 << QString();
    QTest::newRow("none") << int(WORKSPACE_NONE) << QString();
}

// Runs the factory with no colleagues set, so an editor has to come into being without a window or
// a model around it.
void tst_WorkspaceTabs::factoryMakesEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, editorClass);

    ObjectFactory factory;
    // The caller owns the wrapper that create returns, hence the unique_ptr; it also frees it when
    // a failing check leaves the slot early.
    const std::unique_ptr<WidgetWrapper> wrapper(
        factory.create(TypeWorkSpaceWindow(kind), QStringLiteral("NoName")));
    // Leaves before the checks that go through the pointer, which is null for these rows.
    if (editorClass.isEmpty()) {
        QVERIFY(!wrapper);
        return;
    }
    QVERIFY(wrapper);
    QCOMPARE(wrapper->getTypeWorkWindow(), WINDOW_WORKSPACE);
    QCOMPARE(int(wrapper->getTypeWorkSpaceWindow()), kind);
    // The meta object names the concrete class, so one comparison serves every kind without a cast
    // for each.
    QCOMPARE(QString::fromLatin1(wrapper->getWidget()->metaObject()->className()), editorClass);
    // Without a parent the editor is a top-level widget until it is put somewhere. The stale node
    // test counts leftover editors by this.
    QVERIFY(!wrapper->getWidget()->parentWidget());
    QCOMPARE(wrapper->getWidget()->windowTitle(), QStringLiteral("NoName"));
    QCOMPARE(wrapper->getTitle(), QStringLiteral("NoName"));
    QCOMPARE(wrapper->getUid().size(), 38);
}

void tst_WorkspaceTabs::ruleEditorsShareOneColleague()
{
    // Declared first and so destroyed last: both editors hold a pointer to it until their wrappers
    // are gone.
    RuleColleague rules(nullptr);
    ObjectFactory factory;
    // The map ties a kind to its colleague, and the factory hands that colleague to the editors of
    // the kind it makes afterwards.
    factory.setColleauges({ { WORKSPACE_RULE, &rules } });
    const std::unique_ptr<WidgetWrapper> first(factory.create(WORKSPACE_RULE, QString()));
    const std::unique_ptr<WidgetWrapper> second(factory.create(WORKSPACE_RULE, QString()));
    QVERIFY(first && second && first->getWidget() != second->getWidget());
    QCOMPARE(qobject_cast<wRuleArea *>(first->getWidget())->getColleague(), &rules);
    QCOMPARE(qobject_cast<wRuleArea *>(second->getWidget())->getColleague(), &rules);
    // Both editors point to the colleague, but the colleague points to one editor, and the one
    // made last takes that place.
    QCOMPARE(rules.getRuleWidget(), second->getWidget());
}

void tst_WorkspaceTabs::openingBringsTheTabForward_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("title");

    QTest::newRow("class") << PROJECT << "Cbody"
                           << "wClassArea"
                           << "body";
    // A long name is cut to its first 15 characters and three dots: "width of the door" has 17 and
    // becomes "width of the do...". "a is positive" below has 13 and stays whole.
    QTest::newRow("parameter") << PROJECT << "Pw"
                               << "wParameterArea"
                               << "width of the do...";
    QTest::newRow("relation") << RELATIONS << "Fnext"
                              << "wRelationshipArea"
                              << "next value of t...";
    QTest::newRow("rule") << RELATIONS << "Rc"
                          << "wRuleArea"
                          << "c from the door...";
    QTest::newRow("constraint") << RELATIONS << "Ka"
                                << "wRuleArea"
                                << "a is positive";
}

void tst_WorkspaceTabs::openingBringsTheTabForward()
{
    QFETCH(Tree, tree);
    QFETCH(QString, id);
    QFETCH(QString, editorClass);
    QFETCH(QString, title);

    WorkspaceWindow w;
    // A first tab gives the test something to switch away from and puts the object's own tab at
    // index 1.
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    w.doubleClick(tree, id);
    QCOMPARE(w.tabTexts(), (QStringList { "wheel", title }));
    QWidget *page = w.tabs()->currentWidget();
    QCOMPARE(QString::fromLatin1(page->metaObject()->className()), editorClass);

    // Open already: brought to the front, nothing built.
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    QCOMPARE(w.tabs()->currentIndex(), 0);
    w.doubleClick(tree, id);
    QCOMPARE(w.tabs()->count(), 2);
    // The same pointer shows that the page was brought back. A rebuilt editor would have passed
    // the checks of class and title too.
    QCOMPARE(w.tabs()->currentWidget(), page);

    // Closed: built anew.
    w.closeTab(1);
    QCOMPARE(w.tabs()->count(), 1);
    w.doubleClick(tree, id);
    // The object's tab comes back at the end with the title it had before, so closing left nothing
    // that blocks a second opening.
    QCOMPARE(w.tabTexts(), (QStringList { "wheel", title }));
    QVERIFY(w.tabs()->currentWidget());
    QVERIFY(w.boxes.isEmpty());
}

void tst_WorkspaceTabs::testTabOncePerClassAndTestActionsFollowIt()
{
    WorkspaceWindow w;
    // With no tab open there is no test for the action to run.
    QVERIFY(!w.isEnabled("toolRun"));
    w.treeAction(PROJECT, QStringLiteral("Cbody"), "actionTestClass");
    QCOMPARE(w.tabs()->count(), 1);
    // Kept to compare by pointer later: asking for the same class's test again must lead back to
    // this very page.
    auto *test = w.current<wClassTestArea>();
    QVERIFY(test);
    QCOMPARE(w.currentText(), test->windowTitle());
    QVERIFY(w.isEnabled("toolRun"));
    QVERIFY(w.isEnabled("toolGraph"));

    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    // The test tab is still open but no longer in front: the action follows the current tab, not
    // the mere presence of a test tab.
    QVERIFY(!w.isEnabled("toolRun"));
    w.treeAction(PROJECT, QStringLiteral("Cbody"), "actionTestClass");
    // Two tabs are the test of Cbody and the editor of Cwheel, so the second request added none.
    QCOMPARE(w.tabs()->count(), 2);
    QCOMPARE(w.current<wClassTestArea>(), test);
    QVERIFY(w.isEnabled("toolRun"));

    // Another class has a test tab of its own.
    w.treeAction(PROJECT, QStringLiteral("Cwheel"), "actionTestClass");
    QCOMPARE(w.tabs()->count(), 3);
    QVERIFY(w.current<wClassTestArea>() != test);

    // Closing the class tab leaves the two test tabs; closing the last one leaves none.
    w.closeTab(1);
    // The tabs were the test of Cbody, the editor of Cwheel and the test of Cwheel. With index 1
    // gone, whichever tab comes forward is a test tab.
    QVERIFY(w.isEnabled("toolRun"));
    // Closing moves the remaining tab down to index 0, so the same index is closed twice to empty
    // the bar.
    w.closeTab(0);
    QVERIFY(w.isEnabled("toolRun"));
    w.closeTab(0);
    QCOMPARE(w.tabs()->count(), 0);
    QVERIFY(!w.isEnabled("toolRun"));
    QVERIFY(!w.isEnabled("toolFilterResultTest"));
}

void tst_WorkspaceTabs::openingAStaleNodeLeavesNoEditorBehind_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("class") << "class";
    QTest::newRow("parameter") << "parameter";
}

// A node of an object the model no longer holds: the editor refuses it, the user sees why, and
// neither a tab nor a hidden editor window stays.
void tst_WorkspaceTabs::openingAStaleNodeLeavesNoEditorBehind()
{
    QFETCH(QString, kind);

    WorkspaceWindow w;
    // Counts class and parameter editors that are windows of their own. An editor inside a tab has
    // a parent and is not in topLevelWidgets, so a growing count means one was made and then left
    // behind.
    const auto editorWindows = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<wClassArea *>(widget) || qobject_cast<wParameterArea *>(widget);
        return count;
    };
    // Taken before the double click and compared as a difference, so editors that happen to be
    // around already do not matter.
    const int before = editorWindows();
    // The node's columns are name, kind and id, and the id "Xgone" belongs to no object of the
    // model. The tree takes ownership of the item through addChild.
    w.node(PROJECT, QStringLiteral("Croot"))
        ->addChild(new QTreeWidgetItem(QStringList { "gone", kind, "Xgone" }));
    w.doubleClick(PROJECT, QStringLiteral("Xgone"));
    QCOMPARE(w.tabs()->count(), 0);
    // Exactly one box: the user is told once, not again by a second layer that sees the same
    // failure.
    QCOMPARE(w.boxes.size(), 1);
    QCOMPARE(w.boxes.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(editorWindows(), before);
}

void tst_WorkspaceTabs::changeMarksTabAndTree_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newTitle");

    // The tab's texts and the tree's are separate columns because only the tab cuts them: "title"
    // and "newTitle" are for the tab, "name" and "newName" for the node.
    QTest::newRow("class") << PROJECT << "Cwheel"
                           << "wheel"
                           << "wheel"
                           << "wheel of the car"
                           << "wheel of the ca...";
    QTest::newRow("parameter") << PROJECT << "Pw"
                               << "width of the do..."
                               << "width of the door"
                               << "door width"
                               << "door width";
    QTest::newRow("relation") << RELATIONS << "Fnext"
                              << "next value of t..."
                              << "next value of the input"
                              << "next"
                              << "next";
    // The new name has 16 characters, one over the 15 that are kept, and still gets the dots: "c
    // from the widt...".
    QTest::newRow("rule") << RELATIONS << "Rc"
                          << "c from the door..."
                          << "c from the door width"
                          << "c from the width"
                          << "c from the widt...";
    QTest::newRow("constraint") << RELATIONS << "Ka"
                                << "a is positive"
                                << "a is positive"
                                << "a above zero"
                                << "a above zero";
}

// The tab shows its title and "*", the tree the object's whole name and "*"; a save takes the
// mark away, gives the tab the new title cut short and the tree the whole new name.
void tst_WorkspaceTabs::changeMarksTabAndTree()
{
    QFETCH(Tree, tree);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(QString, newTitle);

    WorkspaceWindow w;
    w.doubleClick(tree, id);
    QCOMPARE(w.currentText(), title);
    w.rename(newName);
    // Typing adds the mark and nothing else: "wheel" turns into "wheel*", not into the typed name,
    // which shows only after a save.
    QCOMPARE(w.currentText(), title + "*");
    QCOMPARE(w.nodeText(tree, id), name + "*");

    // Read before the save, so that the comparison below proves the file itself changed and not
    // just the texts on screen.
    const QByteArray before = w.fileBytes();
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QCOMPARE(w.currentText(), newTitle);
    QCOMPARE(w.nodeText(tree, id), newName);
    QVERIFY(w.fileBytes() != before);
    // The name is searched for as it was typed, with no XML escaping, so a new row should keep
    // clear of characters such as "&", "<" and quotes.
    QVERIFY(w.fileBytes().contains("shortName=\"" + newName.toUtf8() + "\""));
    QVERIFY(w.boxes.isEmpty());
}

void tst_WorkspaceTabs::entryChosenAgainIsNoEdit_data()
{
    QTest::addColumn<QString>("list");
    // How many entries below the current one the user takes.
    QTest::addColumn<int>("rowsDown");
    QTest::addColumn<bool>("marked");

    // Zero rows down means Return on the entry already shown: something is chosen, but nothing
    // changes.
    QTest::newRow("level chosen again") << "cbLevel" << 0 << false;
    QTest::newRow("type chosen again") << "cbDataType" << 0 << false;
    QTest::newRow("the other type chosen") << "cbDataType" << 1 << true;
}

// A saved parameter's tab: the user opens a list and takes an entry with Return. Only an entry
// other than the one shown is an edit.
void tst_WorkspaceTabs::entryChosenAgainIsNoEdit()
{
    QFETCH(QString, list);
    QFETCH(int, rowsDown);
    QFETCH(bool, marked);

    WorkspaceWindow w;
    // The object's name is "a", so the tab reads "a" when clean and "a*" when marked.
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    auto *box = w.tabs()->currentWidget()->findChild<QComboBox *>(list);
    QVERIFY(box);
    const QString before = box->currentText();
    QTest::mouseClick(box, Qt::LeftButton);
    // The keys below go to the popup's view, so the test makes sure first that the click has
    // opened it.
    QVERIFY(box->view()->isVisible());
    for (int row = 0; row < rowsDown; ++row)
        QTest::keyClick(box->view(), Qt::Key_Down);
    // QComboBox emits activated for a chosen entry even if it was the current one. A mark set on
    // that signal without comparing values would show up here.
    QTest::keyClick(box->view(), Qt::Key_Return);
    // Checks the row itself: the text must differ exactly when the row expects a mark, or the
    // checks below would prove nothing.
    QCOMPARE(box->currentText() != before, marked);
    const QString shown = marked ? QStringLiteral("a*") : QStringLiteral("a");
    QCOMPARE(w.currentText(), shown);
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), shown);
}

// An emptied name is an edit like any other and marks the tab, but the editor refuses to save it.
// The mark, the old title and the file must then stay as they were.
void tst_WorkspaceTabs::failedSaveKeepsItsMark()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    w.rename(QString());
    QCOMPARE(w.currentText(), QStringLiteral("wheel*"));
    const QByteArray before = w.fileBytes();
    w.trigger("mSaveTabProject");
    QCOMPARE(w.currentText(), QStringLiteral("wheel*"));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Cwheel")), QStringLiteral("wheel*"));
    // One refusal gives one message. The failed save must not go on to the file and add messages
    // of its own.
    QCOMPARE(w.errorTexts().size(), 1);
    QCOMPARE(w.fileBytes(), before);
}

// The "+" puts its pair into the model before the editor's save, which a cleared name refuses:
// with the tab and its typed edits gone, the parameter's node still tells of the pair, until the
// model is written.
void tst_WorkspaceTabs::refusedSaveAfterThePlusKeepsThePairMarked()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    // The name is cleared before the "+", so that the save ending the "+" is refused after the
    // pair is already in the model.
    w.rename(QString());
    // Answers Accepted at once and leaves its argument as it is, so the click goes on as if the
    // user had confirmed the builder.
    wParameterArea::setConstraintBuilderRunner(
        [](dBaseConstraintInParameter &) { return int(QDialog::Accepted); });
    QTest::mouseClick(
        w.tabs()->currentWidget()->findChild<QPushButton *>(QStringLiteral("btnAddConstraint")),
        Qt::LeftButton);
    // The runner belongs to the class and not to this editor, so it would otherwise stay in force
    // for later tests.
    wParameterArea::setConstraintBuilderRunner({});
    QCOMPARE(w.errorTexts(),
        QStringList { QStringLiteral("Наименование параметра не может быть пустым.") });
    QCOMPARE(w.currentText(), QStringLiteral("a*"));

    w.closeTab(0);
    // The cleared name went with the tab, yet the mark stays: the model still holds a pair that
    // the file lacks.
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a*"));
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    // The reopened editor has no typed edits. It takes its mark from the state of the object, so
    // tab and node agree from the start.
    QCOMPARE(w.currentText(), QStringLiteral("a*"));

    // With a test tab in front, the save has no editor's fields to take over and writes the model
    // as it stands.
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a"));
    // The names of the pair start with "gen__", so finding one in the file shows that the pair was
    // written and the mark was right to go.
    QVERIFY(w.fileBytes().contains("shortName=\"gen__"));
    QVERIFY(w.boxes.isEmpty());
}

// Two tabs with cleared names stand around one with a good name, so a round that stopped at the
// first refusal, or took all marks at its end, would fail here.
void tst_WorkspaceTabs::saveAllKeepsTheMarkOfFailedTabsOnly()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    w.rename(QString());
    w.doubleClick(PROJECT, QStringLiteral("Pr"));
    w.rename(QStringLiteral("r"));
    w.doubleClick(RELATIONS, QStringLiteral("Kb"));
    w.rename(QString());
    QCOMPARE(w.tabTexts(), (QStringList { "wheel*", "radius*", "b is small*" }));

    // The class and the constraint are refused, while the parameter goes through and gets its new
    // title "r".
    w.trigger("mSaveAllTabProject");
    QCOMPARE(w.tabTexts(), (QStringList { "wheel*", "r", "b is small*" }));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pr")), QStringLiteral("r"));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Cwheel")), QStringLiteral("wheel*"));
    QCOMPARE(w.nodeText(RELATIONS, QStringLiteral("Kb")), QStringLiteral("b is small*"));
}

// Every editor refuses an empty name with its own text; the error list shows the refusals in
// the order of the saves.
void tst_WorkspaceTabs::saveAllGoesParameterClassRelationRule()
{
    WorkspaceWindow w;
    // Opened in exactly the reverse of the expected save order, so a save all that merely walked
    // the tabs from left to right would list the refusals the wrong way round.
    const QList<QPair<Tree, QString>> opened { { RELATIONS, "Rc" }, { RELATIONS, "Fnext" },
        { PROJECT, "Cwheel" }, { PROJECT, "Pr" } };
    QHash<QString, QStringList> refusals;
    for (const auto &object : opened) {
        w.doubleClick(object.first, object.second);
        w.rename(QString());
        w.trigger("mSaveTabProject");
        // Each tab's messages are taken on their own. Joining them below works because a save
        // starts the error list anew.
        refusals.insert(object.second, w.errorTexts());
        // Were a refusal empty, its part of the expected list would vanish and the comparison
        // could pass without showing any order.
        QVERIFY2(!refusals.value(object.second).isEmpty(), qPrintable(object.second));
    }
    w.trigger("mSaveAllTabProject");
    const QStringList expected = refusals.value("Pr") + refusals.value("Cwheel")
        + refusals.value("Fnext") + refusals.value("Rc");
    // Compares the head of the list only, so messages that follow the refusals do not disturb the
    // check of their order.
    QCOMPARE(w.errorTexts().mid(0, expected.size()), expected);
    QCOMPARE(w.tabTexts(),
        (QStringList { "c from the door...*", "next value of t...*", "wheel*", "radius*" }));
}

// Removing an object changes the model without leaving an edited tab. A save must still write the
// model when the current tab has nothing of its own to save.
void tst_WorkspaceTabs::saveWithTestTabCurrentWritesTheModel()
{
    WorkspaceWindow w;
    w.treeAction(PROJECT, QStringLiteral("Pr"), "actionRemoveParameter");
    QVERIFY(!w.node(PROJECT, QStringLiteral("Pr")));
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    QVERIFY(w.current<wClassTestArea>());
    // The removal has reached the tree and the model but not the file, which shows that the save
    // below is what takes it out.
    QVERIFY(w.fileBytes().contains("\"Pr\""));
    w.trigger("mSaveTabProject");
    QVERIFY(w.boxes.isEmpty());
    QVERIFY(!w.fileBytes().contains("\"Pr\""));
}

namespace {
// The path is joined from two string literals when compiling, so LUNOR_TEST_DATA_DIR has to be
// defined as a quoted string.
const QString REFUSED_MODEL = QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_refused_save.xml");
// Just the beginning of the message. The tests match it with startsWith, so the text after it may
// vary with the rule at fault.
const QString INPUT_COUNT_ERROR = QStringLiteral("Количество входных параметров в правиле не "
                                                 "совпадает с количеством параметров в отношении.");
}

void tst_WorkspaceTabs::refusedModelKeepsTheMarks_data()
{
    QTest::addColumn<QByteArray>("action");
    // The lists "edited" and "newNames" run in parallel: the object at an index gets the name at
    // the same index, so both need the same length.
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QStringList>("newNames");

    QTest::newRow("save") << QByteArray("mSaveTabProject") << QStringList { "Rb" }
                          << QStringList { "b twice a" };
    QTest::newRow("save all") << QByteArray("mSaveAllTabProject") << QStringList { "Rb" }
                              << QStringList { "b twice a" };
    // Saving one parameter retitles the other parameter tabs before their own save.
    QTest::newRow("save all of two parameters")
        << QByteArray("mSaveAllTabProject") << QStringList { "Pa", "Pb" }
        << QStringList { "a1", "b1" };
}

// The edited objects are sound, a rule of the model is not: the model's check refuses the
// file, so the tabs and the nodes still say that the edits are not saved.
void tst_WorkspaceTabs::refusedModelKeepsTheMarks()
{
    QFETCH(QByteArray, action);
    QFETCH(QStringList, edited);
    QFETCH(QStringList, newNames);

    WorkspaceWindow w(REFUSED_MODEL);
    // Made for the ids of this table: "R" leads to the relations tree, the rest to the project
    // tree. A row with an "F" or "K" id would need a wider test here.
    const auto treeOf
        = [](const QString &n_id) { return n_id.startsWith('R') ? RELATIONS : PROJECT; };
    for (int index = 0; index < edited.size(); ++index) {
        w.doubleClick(treeOf(edited.at(index)), edited.at(index));
        w.rename(newNames.at(index));
        // Makes sure the marks are there before the save, so that finding them afterwards means
        // they were kept.
        QVERIFY(w.currentText().endsWith('*'));
        QVERIFY(w.nodeText(treeOf(edited.at(index)), edited.at(index)).endsWith('*'));
    }

    const QByteArray before = w.fileBytes();
    w.trigger(action.constData());
    QCOMPARE(w.fileBytes(), before);
    // Save all with two edited parameters still gives one message: the model is checked once for
    // the round, not once per tab.
    QCOMPARE(w.errorTexts().size(), 1);
    QVERIFY2(
        w.errorTexts().first().startsWith(INPUT_COUNT_ERROR), qPrintable(w.errorTexts().first()));
    for (int index = 0; index < edited.size(); ++index) {
        // The mark is kept but the name before it is the new one: the editor's save went into the
        // model and only the file was refused. Tabs were opened in list order, so one index fits
        // both.
        QCOMPARE(w.tabTexts().at(index), newNames.at(index) + "*");
        QCOMPARE(w.nodeText(treeOf(edited.at(index)), edited.at(index)), newNames.at(index) + "*");
    }
    QVERIFY(w.boxes.isEmpty());
}

// Once the faulty rule is gone, a save from the test tab writes the edit saved before; its
// tab and node lose the mark. A tab edited again after the refused save keeps its own.
void tst_WorkspaceTabs::marksGoOnceTheModelIsWritten()
{
    WorkspaceWindow w(REFUSED_MODEL);
    w.doubleClick(RELATIONS, QStringLiteral("Rb"));
    w.rename(QStringLiteral("b twice a"));
    w.trigger("mSaveTabProject");
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    w.rename(QStringLiteral("bb"));
    w.trigger("mSaveTabProject");
    // Typed after the refused save and so known to the editor alone: the model holds "bb", the
    // field "b2", and the tab still reads "bb*".
    w.rename(QStringLiteral("b2"));
    QCOMPARE(w.tabTexts(), (QStringList { "b twice a*", "bb*" }));

    // Takes out the rule the model's check objects to, so the next write can go through.
    w.treeAction(RELATIONS, QStringLiteral("Rs"), "actionRemoveRule");
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QVERIFY(w.fileBytes().contains("shortName=\"b twice a\""));
    // The file gets "bb", the name the refused save left in the model. The later "b2" is not in
    // it, which is why this tab stays marked below.
    QVERIFY(w.fileBytes().contains("shortName=\"bb\""));
    // The third tab is the test tab and is left out of the comparison.
    QCOMPARE(w.tabTexts().mid(0, 2), (QStringList { "b twice a", "bb*" }));
    QCOMPARE(w.nodeText(RELATIONS, QStringLiteral("Rb")), QStringLiteral("b twice a"));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pb")), QStringLiteral("bb*"));
}

// The model's folder is gone and the offered save as is cancelled: nothing is written.
void tst_WorkspaceTabs::unwritableFileKeepsTheMark()
{
    WorkspaceWindow w;
    int asked = 0;
    // Counts its calls and hands back no path, which stands for the cancelled dialog.
    ControllerActionProject::setSaveFileAsker(
        [&asked](const QString &, const QString &, const QString &) {
            ++asked;
            return QString();
        });
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    w.rename(QStringLiteral("tyre"));
    // Done after the window has read its model and the edit is made, so the write is the step that
    // fails.
    QVERIFY(w.dir.remove());
    w.trigger("mSaveTabProject");
    // Taken back before the checks: a failing QCOMPARE leaves the slot at once, and the asker
    // would keep a reference to the dead local "asked".
    ControllerActionProject::setSaveFileAsker(nullptr);
    QCOMPARE(asked, 1);
    QCOMPARE(w.boxes.size(), 1);
    // The model took the new name, as the tab's title shows, but no file did, so the mark remains.
    QCOMPARE(w.currentText(), QStringLiteral("tyre*"));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Cwheel")), QStringLiteral("tyre*"));
}

void tst_WorkspaceTabs::marksStayWithTheirTabs_data()
{
    // The steps and marks of a row run in parallel, one entry of marks for each step, and an entry
    // lists the open tabs from left to right.
    QTest::addColumn<QString>("fixture");
    // "edit <id> <name>" opens the object's tab or brings it forward and types the name,
    // "save <id>" brings the tab forward and saves it, "save all" saves every tab.
    QTest::addColumn<QStringList>("steps");
    // After each step: the open tabs in their order, "*" after each one that must be marked.
    QTest::addColumn<QStringList>("marks");
    // Names the file holds at the end, and names it lacks; "<generated>" stands for the names of
    // the relations and constraints the "+" made.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("unwritten");

    const QString model = QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_model.xml");
    // The file holds "b1" from the saved tab and not "a1", which is still just typed in the other
    // one; the mark on Pa says just that.
    QTest::newRow("saving one parameter leaves the other marked")
        << model << QStringList { "edit Pa a1", "edit Pb b1", "save Pb" }
        << QStringList { "Pa*", "Pa* Pb*", "Pa* Pb" } << QStringList { "b1" }
        << QStringList { "a1" };
    QTest::newRow("saving a class leaves the parameter and class tabs marked")
        << model
        << QStringList { "edit Pa a1", "edit Cwheel tyre", "edit Cbody frame", "save Cbody" }
        << QStringList { "Pa*", "Pa* Cwheel*", "Pa* Cwheel* Cbody*", "Pa* Cwheel* Cbody" }
        << QStringList { "frame" } << QStringList { "a1", "tyre" };
    QTest::newRow("renaming the root class leaves the tabs listing it marked")
        << model << QStringList { "edit Pa a1", "edit Cwheel tyre", "edit Croot car", "save Croot" }
        << QStringList { "Pa*", "Pa* Cwheel*", "Pa* Cwheel* Croot*", "Pa* Cwheel* Croot" }
        << QStringList { "car" } << QStringList { "a1", "tyre" };
    // The new name has a space in it: the words after the id are joined again to "b doubled".
    QTest::newRow("a rule tab keeps its mark through a parameter's save")
        << model << QStringList { "edit Rb b doubled", "edit Pa a1", "save Pa" }
        << QStringList { "Rb*", "Rb* Pa*", "Rb* Pa" } << QStringList { "a1" }
        << QStringList { "b doubled" };
    // Saving Pa alone leaves Pb marked; save all then clears Pb as well and must not bring a mark
    // back on Pa.
    QTest::newRow("save all takes every mark once the file is written")
        << model << QStringList { "edit Pa a1", "edit Pb b1", "save Pa", "save all" }
        << QStringList { "Pa*", "Pa* Pb*", "Pa Pb*", "Pa Pb" } << QStringList { "a1", "b1" }
        << QStringList();
    // The first save puts "a1" into model and file. "a2" is typed but not saved, so the write
    // caused by Pb holds "a1" and "b1", and Pa stays marked.
    QTest::newRow("an edit after a save keeps its mark when another tab is written")
        << model << QStringList { "edit Pa a1", "save Pa", "edit Pa a2", "edit Pb b1", "save Pb" }
        << QStringList { "Pa*", "Pa", "Pa*", "Pa* Pb*", "Pa* Pb" } << QStringList { "a1", "b1" }
        << QStringList { "a2" };

    // The "+" ends with the editor's save: the rename goes into the model as a save puts it,
    // and the next write of the file takes its mark.
    QTest::newRow("a parameter's \"+\" saves its rename as a save does")
        << model << QStringList { "edit Pa anew", "plus Pa", "edit Pb b1", "save Pb" }
        << QStringList { "Pa*", "Pa*", "Pa* Pb*", "Pa Pb" } << QStringList { "anew", "b1" }
        << QStringList();
    // Nothing typed, the "+" still puts the pair into the model: the file lacks it until saved.
    QTest::newRow("a parameter's \"+\" with nothing typed marks it until the pair is written")
        << model << QStringList { "plus Pa", "edit Pb b1", "save Pa" }
        << QStringList { "Pa*", "Pa* Pb*", "Pa Pb*" } << QStringList { "<generated>" }
        << QStringList { "b1" };

    // Both names are sound, but the model's check refuses the file, so even the tab being saved
    // keeps its mark and neither name gets into the file.
    QTest::newRow("refused save of one parameter leaves both marked")
        << REFUSED_MODEL << QStringList { "edit Pa a1", "edit Pb b1", "save Pb" }
        << QStringList { "Pa*", "Pa* Pb*", "Pa* Pb*" } << QStringList()
        << QStringList { "a1", "b1" };
    QTest::newRow("refused save and refused save all leave both marked")
        << REFUSED_MODEL << QStringList { "edit Pa a1", "edit Pb b1", "save Pa", "save all" }
        << QStringList { "Pa*", "Pa* Pb*", "Pa* Pb*", "Pa* Pb*" } << QStringList()
        << QStringList { "a1", "b1" };
    QTest::newRow("refused save of the root class leaves the parameter marked")
        << REFUSED_MODEL << QStringList { "edit Pa a1", "edit Croot car", "save Croot" }
        << QStringList { "Pa*", "Pa* Croot*", "Pa* Croot*" } << QStringList()
        << QStringList { "a1", "car" };
}

// Whether a tab holds edits its file lacks is the tab's own: no save, save all, retitle or
// rename of another tab and no refused save takes its mark, in the tab or in the tree.
void tst_WorkspaceTabs::marksStayWithTheirTabs()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, written);
    QFETCH(QStringList, unwritten);

    WorkspaceWindow w(fixture);
    // Rules and constraints are looked up in the relations tree, other ids in the project tree.
    // This covers the ids used in the steps above.
    const auto treeOf = [](const QString &n_id) {
        return n_id.startsWith('R') || n_id.startsWith('K') ? RELATIONS : PROJECT;
    };
    QStringList generated;
    for (int step = 0; step < steps.size(); ++step) {
        // "edit Rb b doubled" gives the verb "edit", the id "Rb" and the rest of the name.
        const QStringList words = steps.at(step).split(' ');
        if (words.at(0) == "edit") {
            w.doubleClick(treeOf(words.at(1)), words.at(1));
            w.rename(QStringList(words.mid(2)).join(' '));
        } else if (words.at(0) == "plus") {
            w.doubleClick(treeOf(words.at(1)), words.at(1));
            wParameterArea::setConstraintBuilderRunner(
                [](dBaseConstraintInParameter &) { return int(QDialog::Accepted); });
            QTest::mouseClick(w.tabs()->currentWidget()->findChild<QPushButton *>(
                                  QStringLiteral("btnAddConstraint")),
                Qt::LeftButton);
            // Taken back right after the click, so a later step or test does not find it set.
            wParameterArea::setConstraintBuilderRunner({});
            WorkspaceWindow::flush();
            // The tab and the tree show the name the save put into the model.
            const QString name = w.tabs()
                                     ->currentWidget()
                                     ->findChild<QLineEdit *>(QStringLiteral("leName"))
                                     ->text();
            // Compares the tab with the uncut field, so names in rows with "plus" must be short
            // enough to be shown whole; "anew" and "a" are.
            QCOMPARE(w.currentText(), name + '*');
            QCOMPARE(w.nodeText(treeOf(words.at(1)), words.at(1)), name + '*');
            const auto *constraints = w.tabs()->currentWidget()->findChild<QTableWidget *>(
                QStringLiteral("twLinkConstraint"));
            // The pair just made is the last row of the table; its first two cells hold the two
            // generated names, which are looked for in the file at the end.
            const int row = constraints->rowCount() - 1;
            generated << constraints->item(row, 0)->text() << constraints->item(row, 1)->text();
        } else if (words.at(1) == "all") {
            // The verb is not looked at from here on: a step that is neither "edit" nor "plus" is
            // a save, of all tabs or of one.
            w.trigger("mSaveAllTabProject");
        } else {
            w.doubleClick(treeOf(words.at(1)), words.at(1));
            w.trigger("mSaveTabProject");
        }
        const QStringList expected = marks.at(step).split(' ');
        // Checked before the loop, which reads tab texts by index: a missing or extra tab is
        // reported as a wrong count first.
        QCOMPARE(w.tabs()->count(), expected.size());
        for (int index = 0; index < expected.size(); ++index) {
            // "Pb*" splits into the id "Pb" and the expectation of a mark. Tab and node are then
            // both held to it, in the same step.
            const QString id = QString(expected.at(index)).remove('*');
            const bool marked = expected.at(index).endsWith('*');
            const QString where = steps.at(step) + ": " + id;
            QVERIFY2(w.tabs()->tabText(index).endsWith('*') == marked, qPrintable(where));
            QVERIFY2(w.nodeText(treeOf(id), id).endsWith('*') == marked, qPrintable(where));
        }
    }
    // Takes the list by value because it changes it: "<generated>" is dropped and the names
    // collected from the "plus" steps are added. Other lists come back as they are.
    const auto named = [&generated](QStringList n_names) {
        if (n_names.removeAll(QStringLiteral("<generated>")) > 0)
            n_names << generated;
        return n_names;
    };
    for (const QString &name : named(written))
        QVERIFY2(w.fileBytes().contains("shortName=\"" + name.toUtf8() + "\""), qPrintable(name));
    // The counterpart of a mark: a name the file must lack, such as one typed in a tab that was
    // not saved.
    for (const QString &name : named(unwritten))
        QVERIFY2(!w.fileBytes().contains("shortName=\"" + name.toUtf8() + "\""), qPrintable(name));
    QVERIFY(w.boxes.isEmpty());
}

void tst_WorkspaceTabs::unreadableNumberRefusesItsSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("action");

    // The first three are the start of a number with the rest missing. "1e309" is complete in form
    // but lies above the largest double, about 1.8e308.
    for (const char *typed : { "-", "1e", "1e+", "1e309" }) {
        QTest::addRow("%s, save", typed)
            << QString::fromLatin1(typed) << QByteArray("mSaveTabProject");
        QTest::addRow("%s, save all", typed)
            << QString::fromLatin1(typed) << QByteArray("mSaveAllTabProject");
    }
}

// A number the field lets through as unfinished is no number: the tab's save is refused with
// the field's message listed, the tab stays marked, and model and file keep the old value.
void tst_WorkspaceTabs::unreadableNumberRefusesItsSave()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, action);

    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    auto *value = w.tabs()->currentWidget()->findChild<QLineEdit *>(QStringLiteral("leValue"));
    QVERIFY(value);
    // A good 7 is saved first, so there is an old value in model and file that the refused save
    // could damage.
    QTest::keyClicks(value, QStringLiteral("7"));
    w.trigger("mSaveTabProject");
    const QByteArray before = w.fileBytes();
    // The closing quote is left out, so the check does not depend on how the number is written
    // after its first digit.
    QVERIFY(before.contains("defaultValue=\"7"));

    value->selectAll();
    QTest::keyClicks(value, typed);
    // Makes sure the field took every key. Had it dropped one, the save would be tried with
    // another text than the row names.
    QCOMPARE(value->text(), typed);
    w.trigger(action.constData());
    // The list holds this one message for save all as well as for save, so a refusal at the field
    // is not reported twice.
    QCOMPARE(w.errorTexts(), QStringList { QStringLiteral("Ввели текст вместо числа.") });
    QCOMPARE(w.currentText(), QStringLiteral("a*"));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a*"));
    QCOMPARE(w.fileBytes(), before);
    QVERIFY(w.boxes.isEmpty());

    // Reopened, the tab shows what the model holds.
    w.closeTab(0);
    // The first tab took the unreadable text with it when it closed. A new editor reads the model,
    // where the 7 must have survived.
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QCOMPARE(w.tabs()->currentWidget()->findChild<QLineEdit *>(QStringLiteral("leValue"))->text(),
        QStringLiteral("7"));
}

void tst_WorkspaceTabs::numberKeepsEveryDigit_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sixteen digits") << "0.1234567890123456"
                                    << "0.1234567890123456";
    // The 18 digits exceed what a double can tell apart at this size, where neighbours lie about
    // 1.5e-8 apart. The 17 digits shown read back as the same double.
    QTest::newRow("more digits than a double holds") << "123456789.123456789"
                                                     << "123456789.12345679";
    // The trailing zero is part of the text and not of the number, so it is not shown again.
    QTest::newRow("two decimals") << "0.50"
                                  << "0.5";
}

// The number field shows every digit of the number the file holds, so a save that changed only the
// description writes back the same number.
void tst_WorkspaceTabs::numberKeepsEveryDigit()
{
    QFETCH(QString, held);
    QFETCH(QString, shown);

    QTemporaryDir fixtures;
    QFile source(QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_model.xml"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    // Works on the exact text of the element. If the fixture spelled it differently, replace would
    // change nothing, and the check of the field's text below would report it.
    text.replace("<parameter id=\"Pa\" shortName=\"a\" type=\"double\"/>",
        "<parameter id=\"Pa\" shortName=\"a\" type=\"double\" defaultValue=\"" + held.toLatin1()
            + "\"/>");
    const QString fixture = fixtures.filePath(QStringLiteral("digits.xml"));
    QFile target(fixture);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(text);
    // Closing writes out what is still buffered; the window opens the same path next.
    target.close();

    WorkspaceWindow w(fixture);
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QWidget *page = w.tabs()->currentWidget();
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("leValue"))->text(), shown);
    // Marks the tab through another field, so the number goes through the save without being typed
    // anew.
    QTest::keyClicks(
        page->findChild<QTextEdit *>(QStringLiteral("teDescription")), QStringLiteral("about a"));
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());

    const QByteArray file = w.fileBytes();
    QVERIFY(file.contains("about a"));
    // "[^>]*" cannot run past the end of the element, so the captured value belongs to Pa and not
    // to a later parameter.
    const QRegularExpression written(QStringLiteral("id=\"Pa\"[^>]*defaultValue=\"([^\"]*)\""));
    const QRegularExpressionMatch match = written.match(QString::fromUtf8(file));
    QVERIFY(match.hasMatch());
    // Compared as numbers, because "0.50" and "0.5" are different texts for the same value.
    QCOMPARE(match.captured(1).toDouble(), held.toDouble());
}

// Save as refuses a model the check refuses as save does: the same messages listed, no box,
// no file asked for or written.
void tst_WorkspaceTabs::saveAsOfARefusedModelListsTheSavesMessages()
{
    WorkspaceWindow w(REFUSED_MODEL);
    int asked = 0;
    // Lies in the window's own folder, which exists, so a save as that got this far would leave a
    // file to be found.
    const QString target = w.dir.filePath(QStringLiteral("elsewhere.xml"));
    // Would answer with a usable path. That it is never called shows the model is checked before
    // the user is asked for a file.
    ControllerActionProject::setSaveFileAsker(
        [&asked, &target](const QString &, const QString &, const QString &) {
            ++asked;
            return target;
        });
    w.trigger("mSaveAsProject");
    // Taken back before the checks, since a failing one leaves the slot and the asker refers to
    // two of its locals.
    ControllerActionProject::setSaveFileAsker(nullptr);
    const QStringList listed = w.errorTexts();
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(asked, 0);
    QVERIFY(!QFile::exists(target));
    QVERIFY(!listed.isEmpty());
    QVERIFY2(listed.first().startsWith(INPUT_COUNT_ERROR), qPrintable(listed.first()));

    // The plain save must list the very same messages, so both actions rest on the same outcome of
    // the check.
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), listed);
}

void tst_WorkspaceTabs::closingRetitlesTheTreeToTheSavedName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("savedName");
    QTest::newRow("parameter") << "Pw"
                               << "width of the door";
    // The root class is an object of the model as every other class.
    QTest::newRow("root class") << "Croot"
                                << "vehicle";
}

// Closing a tab drops its unsaved edit without a question. The node must then lose the mark and
// read as the model has it, since nothing else would correct it later.
void tst_WorkspaceTabs::closingRetitlesTheTreeToTheSavedName()
{
    QFETCH(QString, id);
    QFETCH(QString, savedName);

    WorkspaceWindow w;
    w.doubleClick(PROJECT, id);
    w.rename(QStringLiteral("lost"));
    // The typed "lost" never gets into the tree; while edited, the node shows the saved name and
    // the mark.
    QCOMPARE(w.nodeText(PROJECT, id), savedName + "*");
    w.closeTab(0);
    QCOMPARE(w.tabs()->count(), 0);
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(w.nodeText(PROJECT, id), savedName);
}

void tst_WorkspaceTabs::closingANewObjectSendsNothing()
{
    WorkspaceWindow w;
    // The number of nodes beside Cwheel before the new class is begun, to see at the end that none
    // was added there.
    const int nodes = w.node(PROJECT, QStringLiteral("Cwheel"))->parent()->childCount();
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionAddClass");
    QCOMPARE(w.tabTexts(), QStringList { "NoName" });
    w.rename(QStringLiteral("frame"));
    // A new object's tab gets neither a mark nor the typed name before its first save, unlike the
    // tab of an object the model holds.
    QCOMPARE(w.tabTexts(), QStringList { "NoName" });
    w.closeTab(0);
    QCOMPARE(w.node(PROJECT, QStringLiteral("Cwheel"))->parent()->childCount(), nodes);
    QVERIFY(!w.isEnabled("toolRun"));
}

// The tab bar takes a lone '&' as the mark of a shortcut key: a name's is shown as it is.
void tst_WorkspaceTabs::nameWithAnAmpersandIsShownAsItIs()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    w.rename(QStringLiteral("Tom&Jerry"));
    w.trigger("mSaveTabProject");
    // The doubled "&&" is what the tab bar draws as one "&".
    QCOMPARE(w.currentText(), QStringLiteral("Tom&&Jerry"));
    w.closeTab(0);
    w.doubleClick(PROJECT, QStringLiteral("Cwheel"));
    // The reopened tab shows two again, not four: the doubling is applied to the title alone, and
    // the saved name keeps its single "&".
    QCOMPARE(w.currentText(), QStringLiteral("Tom&&Jerry"));
}

void tst_WorkspaceTabs::renamedRootShowsInEveryLevelField_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("level");
    QTest::newRow("the root's own tab") << "Croot"
                                        << "car";
    QTest::newRow("the tab of a class under the root") << "Cbody"
                                                       << "car";
    // The level of Cdoor is the class "body", which the root's new name must not replace.
    QTest::newRow("the tab of a class under another") << "Cdoor"
                                                      << "body";
}

// The root's tab renames the root and saves it; every class tab still shows its class's level,
// the root's own tab the root under its new name.
void tst_WorkspaceTabs::renamedRootShowsInEveryLevelField()
{
    QFETCH(QString, id);
    QFETCH(QString, level);

    WorkspaceWindow w;
    w.doubleClick(PROJECT, id);
    // The pointer stays good after the switch to the root's tab, because this tab remains open
    // behind it. In the root's own row both are the same tab.
    auto *levels = w.tabs()->currentWidget()->findChild<QComboBox *>(QStringLiteral("cbLevel"));
    QVERIFY(levels);
    w.doubleClick(PROJECT, QStringLiteral("Croot"));
    w.rename(QStringLiteral("car"));
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());

    QCOMPARE(levels->currentText(), level);
    // The new name must be offered in the list even where another class is the current level, as
    // in the tab of Cdoor.
    QVERIFY(levels->findText(QStringLiteral("car")) >= 0);
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included after it
// because a class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_WorkspaceTabs)
#include "tst_workspace_tabs.moc"
