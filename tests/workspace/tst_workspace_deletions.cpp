/*
 * Drives a whole workspace window through the delete commands of its two trees and checks the
 * tabs, tree nodes, message boxes and saved file afterwards. Each test builds its own window,
 * opens tabs by double click, keeps pointers to pages that should survive, fires a tree action and
 * then reads those same pages again. The helpers turn a page's combo box, table or object tree
 * into a list of ids, so that expectations can be written as ids. Tab positions follow the order
 * of opening, and several checks depend on that order.
 */
#include "WorkspaceWindow.h"

#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wParameterArea.h"
#include "WidgetAreas/wRuleArea.h"

#include <QComboBox>

using namespace workspacetest;

// Lets Tree be stored in a QVariant, which addColumn and QFETCH need for the tree column of the
// ignored-commands test.
Q_DECLARE_METATYPE(workspacetest::Tree)

namespace {

// Reads the ids kept as item data, not the visible names, in the order the combo box offers them.
// The page must contain a cbLevel, because the search result is used unchecked.
QStringList comboIds(QWidget *n_page)
{
    QStringList ids;
    auto *combo = n_page->findChild<QComboBox *>(QStringLiteral("cbLevel"));
    for (int index = 0; index < combo->count(); ++index)
        ids << combo->itemData(index).toString();
    return ids;
}

// Takes the id from column 2 of each row. The page must have a table of that name with an item in
// that column for each row.
QStringList tableIds(QWidget *n_page, const char *n_table)
{
    QStringList ids;
    auto *table = n_page->findChild<QTableWidget *>(QString::fromLatin1(n_table));
    for (int row = 0; row < table->rowCount(); ++row)
        ids << table->item(row, 2)->text();
    // Sorting makes the comparison independent of the order in which the table lists its rows.
    ids.sort();
    return ids;
}

// The ids of the rows of a test tab's tree of objects.
QStringList testRowIds(QWidget *n_page)
{
    QStringList ids;
    auto *tree = n_page->findChild<QTreeWidget *>(QStringLiteral("objectsTree"));
    // The iterator descends into nested rows too, so an id left behind deep in the tree is still
    // found.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ids << (*it)->data(0, Qt::UserRole).toString();
    return ids;
}

} // namespace

// Delete commands of the trees: the object leaves the model, the tabs of what went with it
// close, and the editors that stay open forget it.
class tst_WorkspaceDeletions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rootClassIsProtected();
    void classTakesItsTabsAlong();
    void relationClosesOnlyItsRulesAndConstraints();
    void parameterIsForgottenByTheEditorsLeftOpen();
    // Qt Test fills the rows from the slot with the _data suffix and then runs the slot of the
    // same name once for each row.
    void ruleOrConstraintClosesItsTab_data();
    void ruleOrConstraintClosesItsTab();
    void commandsForIdsTheModelDoesNotHoldAreIgnored_data();
    void commandsForIdsTheModelDoesNotHoldAreIgnored();
    void closedModelLeavesNoTabBehind();
};

void tst_WorkspaceDeletions::initTestCase()
{
    qRegisterMetaType<Tree>();
}

void tst_WorkspaceDeletions::rootClassIsProtected()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Croot"));
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionRemoveClass");
    // Exactly one box is expected: a refusal that was reported twice would fail here as well.
    QCOMPARE(w.boxes.size(), 1);
    QCOMPARE(w.boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(w.boxes.first().title, QStringLiteral("Предупреждение"));
    QCOMPARE(w.boxes.first().text, QStringLiteral("Запрещено удалять корневой класс"));
    QCOMPARE(w.tabTexts(), QStringList { "vehicle" });
    QVERIFY(w.node(PROJECT, QStringLiteral("Croot")));
    // A child is checked besides the root, since a refused command must not have removed part of
    // the subtree first.
    QVERIFY(w.node(PROJECT, QStringLiteral("Cbody")));
}

// The class, its subclass, their parameters, its test tab and the rules and constraints that
// went with it close; what stays open forgets them.
void tst_WorkspaceDeletions::classTakesItsTabsAlong()
{
    WorkspaceWindow w;
    // The order of opening fixes the tab indexes used below: the six project tabs take 0 to 5, the
    // three relation tabs 6 to 8, and the two test tabs 9 and 10, which makes 11.
    for (const char *id : { "Cbody", "Cdoor", "Pd", "Pw", "Cwheel", "Pr" })
        w.doubleClick(PROJECT, QString::fromLatin1(id));
    for (const char *id : { "Re", "Kd", "Rc" })
        w.doubleClick(RELATIONS, QString::fromLatin1(id));
    w.treeAction(PROJECT, QStringLiteral("Cbody"), "actionTestClass");
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    QCOMPARE(w.tabs()->count(), 11);
    // These three pages must outlive the deletion, so their pointers can still be used after it.
    // No pointer is kept to a page that is expected to close.
    QWidget *wheel = w.tabs()->widget(4);
    QWidget *radius = w.tabs()->widget(5);
    QWidget *rootTest = w.tabs()->widget(10);
    // Proves that the ids are there beforehand; otherwise their absence after the deletion would
    // show nothing.
    QVERIFY(comboIds(wheel).contains("Cdoor"));
    QVERIFY(testRowIds(rootTest).contains("Pw"));

    w.treeAction(PROJECT, QStringLiteral("Cbody"), "actionRemoveClass");
    QVERIFY(w.boxes.isEmpty());
    // Seven of the 11 tabs close: body, its test tab, door, Pd, Pw, Re and Kd. The remaining four
    // keep their relative order, which moves the root's test tab from index 10 to 3.
    QCOMPARE(
        w.tabTexts(), (QStringList { "wheel", "radius", "c from the door...", "Тест: vehicle" }));
    // Compares the widget itself, so a test tab that was closed and built anew would not pass.
    QCOMPARE(w.tabs()->widget(3), rootTest);
    // Pe never had a tab, so this also covers an object that can be noticed only in the tree.
    for (const char *id : { "Cbody", "Cdoor", "Pd", "Pe", "Pw" })
        QVERIFY2(!w.node(PROJECT, QString::fromLatin1(id)), id);
    QVERIFY(w.node(PROJECT, QStringLiteral("Pr")));
    QVERIFY(w.node(RELATIONS, QStringLiteral("Rc")));
    // The relation tree lets go of the rule and constraint that went with the class.
    for (const char *id : { "Re", "Kd" })
        QVERIFY2(!w.node(RELATIONS, QString::fromLatin1(id)), id);
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(w.tabs()->count(), 4);

    // The wheel class is offered the root but not itself, while its parameter radius may also be
    // placed in Cwheel. Neither list may still offer body or door.
    QCOMPARE(comboIds(wheel), QStringList { "Croot" });
    QCOMPARE(comboIds(radius), (QStringList { "Croot", "Cwheel" }));
    for (const char *id : { "Cbody", "Cdoor", "Pd", "Pe", "Pw" })
        QVERIFY2(!testRowIds(rootTest).contains(QString::fromLatin1(id)), id);

    // The rule of the root class lost its input with the door: it cannot be saved as it was.
    w.tabs()->setCurrentIndex(2);
    QVERIFY(w.current<wRuleArea>());
    auto *inputs = w.tabs()->currentWidget()->findChild<QTableWidget *>("twInputParams");
    // The parameter field is a line edit set as the cell widget of column 1, not the text of a
    // table item. Row 0 still exists, but its field is empty.
    QCOMPARE(qobject_cast<QLineEdit *>(inputs->cellWidget(0, 1))->text(), QString());
    w.trigger("mSaveTabProject");
    // The refused save leaves the rule's tab open and current.
    QCOMPARE(w.currentText(), QStringLiteral("c from the door..."));
    QVERIFY(!w.errorTexts().isEmpty());

    // Without that rule the model is sound again and is written without the class.
    w.treeAction(RELATIONS, QStringLiteral("Rc"), "actionRemoveRule");
    QCOMPARE(w.tabTexts(), (QStringList { "wheel", "radius", "Тест: vehicle" }));
    w.trigger("mSaveTabProject");
    QVERIFY(w.fileBytes().contains("\"Cwheel\""));
    // The quotes belong to the searched text, so an id matches only as a whole quoted value and
    // not as part of a longer one.
    for (const char *id : { "\"Cbody\"", "\"Cdoor\"", "\"Pw\"", "\"Re\"", "\"Kd\"" })
        QVERIFY2(!w.fileBytes().contains(id), id);
}

void tst_WorkspaceDeletions::relationClosesOnlyItsRulesAndConstraints()
{
    WorkspaceWindow w;
    // Rb and Re are expected to go with Ftwice, whereas Rc and Ka depend on other relations and
    // act as the control group. With the two parameters opened next, eight tabs are open and five
    // remain.
    for (const char *id : { "Ftwice", "Fnext", "Rb", "Re", "Rc", "Ka" })
        w.doubleClick(RELATIONS, QString::fromLatin1(id));
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QWidget *parameter = w.tabs()->currentWidget();
    QCOMPARE(tableIds(parameter, "twLinkRules"), QStringList { "Rb" });
    QCOMPARE(tableIds(parameter, "twLinkConstraint"), QStringList { "Ka" });
    w.doubleClick(PROJECT, QStringLiteral("Pd"));
    QWidget *other = w.tabs()->currentWidget();
    QCOMPARE(tableIds(other, "twLinkRules"), QStringList { "Re" });

    w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionRemoveRelation");
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(w.tabTexts(),
        (QStringList { "next value of t...", "c from the door...", "a is positive", "a", "d" }));
    // The tables are read from the pages opened before the deletion, so they must have been
    // refreshed in place. Each loses its one rule and keeps its constraint.
    QCOMPARE(tableIds(parameter, "twLinkRules"), QStringList());
    QCOMPARE(tableIds(parameter, "twLinkConstraint"), QStringList { "Ka" });
    QCOMPARE(tableIds(other, "twLinkRules"), QStringList());
    QCOMPARE(tableIds(other, "twLinkConstraint"), QStringList { "Kd" });
    for (const char *id : { "Ftwice", "Rb", "Re" })
        QVERIFY2(!w.node(RELATIONS, QString::fromLatin1(id)), id);
    // Kb and Kd were never opened; they are checked as tree nodes that a too broad removal would
    // take along.
    for (const char *id : { "Fnext", "Rc", "Ka", "Kb", "Kd" })
        QVERIFY2(w.node(RELATIONS, QString::fromLatin1(id)), id);
}

void tst_WorkspaceDeletions::parameterIsForgottenByTheEditorsLeftOpen()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    w.doubleClick(RELATIONS, QStringLiteral("Rb"));
    QWidget *rule = w.tabs()->currentWidget();
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    QWidget *test = w.tabs()->currentWidget();
    QVERIFY(testRowIds(test).contains("Pb"));

    w.treeAction(PROJECT, QStringLiteral("Pb"), "actionRemoveParameter");
    QVERIFY(w.boxes.isEmpty());
    // The rule's tab survives the deletion of its output parameter; only the parameter's own tab
    // closes.
    QCOMPARE(w.tabTexts(), (QStringList { "b from a", "Тест: vehicle" }));
    QVERIFY(!testRowIds(test).contains("Pb"));
    QVERIFY(!w.node(PROJECT, QStringLiteral("Pb")));

    // The rule lost its output: saving it is refused instead of binding a deleted parameter.
    w.tabs()->setCurrentWidget(rule);
    w.trigger("mSaveTabProject");
    QVERIFY(!w.errorTexts().isEmpty());
}

void tst_WorkspaceDeletions::ruleOrConstraintClosesItsTab_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("table");

    QTest::newRow("rule") << "Rb"
                          << "actionRemoveRule"
                          << "twLinkRules";
    QTest::newRow("constraint") << "Ka"
                                << "actionRemoveConstraint"
                                << "twLinkConstraint";
}

void tst_WorkspaceDeletions::ruleOrConstraintClosesItsTab()
{
    QFETCH(QString, id);
    QFETCH(QString, action);
    QFETCH(QString, table);

    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QWidget *parameter = w.tabs()->currentWidget();
    // The table must hold exactly this one id beforehand, so the empty list after the deletion
    // proves a change.
    QCOMPARE(tableIds(parameter, qPrintable(table)), QStringList { id });
    w.doubleClick(RELATIONS, id);
    // Kb is an uninvolved constraint whose tab must stay open next to the parameter's.
    w.doubleClick(RELATIONS, QStringLiteral("Kb"));
    QCOMPARE(w.tabs()->count(), 3);

    // The buffer behind qPrintable lives until the end of the full expression, which is long
    // enough for this call but not for storing the pointer.
    w.treeAction(RELATIONS, id, qPrintable(action));
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(w.tabTexts(), (QStringList { "a", "b is small" }));
    QCOMPARE(tableIds(parameter, qPrintable(table)), QStringList());
    QVERIFY(!w.node(RELATIONS, id));
    w.trigger("mSaveAllTabProject");
    QVERIFY(!w.fileBytes().contains("\"" + id.toUtf8() + "\""));
}

void tst_WorkspaceDeletions::commandsForIdsTheModelDoesNotHoldAreIgnored_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");

    QTest::newRow("class") << PROJECT << "class"
                           << "actionRemoveClass";
    QTest::newRow("parameter") << PROJECT << "parameter"
                               << "actionRemoveParameter";
    QTest::newRow("relation") << RELATIONS << "relation"
                              << "actionRemoveRelation";
    QTest::newRow("rule") << RELATIONS << "rule"
                          << "actionRemoveRule";
    QTest::newRow("constraint") << RELATIONS << "constraint"
                                << "actionRemoveConstraint";
}

// A node left behind in a tree names nothing the model holds: its delete command changes
// nothing and shows nothing.
void tst_WorkspaceDeletions::commandsForIdsTheModelDoesNotHoldAreIgnored()
{
    QFETCH(Tree, tree);
    QFETCH(QString, kind);
    QFETCH(QString, action);

    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Cbody"));
    w.doubleClick(RELATIONS, QStringLiteral("Rb"));
    // The reference bytes are read after a save, so that both sides of the last comparison follow
    // the same command.
    w.trigger("mSaveAllTabProject");
    const QByteArray before = w.fileBytes();
    // The columns are name, kind and id. The id in column 2 is the one treeAction is given below.
    auto *stale = new QTreeWidgetItem(QStringList { "gone", kind, "Xgone" });
    // The stale node needs a parent in the tree the command is sent to: the root class in one, the
    // first top-level node in the other. addChild hands ownership to that parent, so the test does
    // not delete it.
    QTreeWidgetItem *holder = tree == PROJECT ? w.node(PROJECT, QStringLiteral("Croot"))
                                              : w.tree(RELATIONS)->topLevelItem(0);
    holder->addChild(stale);

    w.treeAction(tree, QStringLiteral("Xgone"), qPrintable(action));
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(w.tabTexts(), (QStringList { "body", "b from a" }));
    w.trigger("mSaveAllTabProject");
    QCOMPARE(w.fileBytes(), before);
}

void tst_WorkspaceDeletions::closedModelLeavesNoTabBehind()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    w.doubleClick(RELATIONS, QStringLiteral("Rb"));
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    w.trigger("mCloseProject");
    QCOMPARE(w.tabs()->count(), 0);
    QVERIFY(!w.isEnabled("toolRun"));

    // The same objects open again in the reopened model, each once.
    w.trigger("mOpenProject");
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    w.doubleClick(RELATIONS, QStringLiteral("Rb"));
    // The second double click on Pa must lead back to its existing tab, which is why two titles
    // are expected after three clicks.
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QCOMPARE(w.tabTexts(), (QStringList { "a", "b from a" }));
    w.trigger("mSaveAllTabProject");
    // Removing the relation must still close the rule's tab, which shows that tabs opened after
    // reopening are tied to the new model.
    w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionRemoveRelation");
    QCOMPARE(w.tabTexts(), QStringList { "a" });
}

QTEST_MAIN(tst_WorkspaceDeletions)
#include "tst_workspace_deletions.moc"
