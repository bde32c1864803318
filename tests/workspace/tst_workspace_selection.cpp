/*
 * Checks that editing an object in a tab does not disturb what is selected in the tree showing it.
 * Each data row names an object, the changes to make and the node texts and parent to expect. One
 * test function runs the same sequence for all rows: open, optionally select another node, type,
 * optionally rename or move, save. The selection is compared after each of these stages, because
 * marking a node, retitling it and moving it are separate chances to lose it.
 */
#include "WorkspaceWindow.h"

#include <QComboBox>
#include <QTextEdit>

using namespace workspacetest;

// Needed because the first data column holds a Tree, which Qt Test passes on through its metatype.
Q_DECLARE_METATYPE(workspacetest::Tree)

// The trees' selection while the element of an editor tab changes: every retitle, mark, re-sort
// and move of its node leaves the node selected and current, as the user left it.
class tst_WorkspaceSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void selectionStaysOnTheEditedNode_data();
    void selectionStaysOnTheEditedNode();
};

void tst_WorkspaceSelection::initTestCase()
{
    // Registers the type at run time, once, before the first data row is fetched.
    qRegisterMetaType<Tree>();
}

void tst_WorkspaceSelection::selectionStaysOnTheEditedNode_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name"); // empty: the name stays
    QTest::addColumn<QString>("level"); // empty: the level stays
    QTest::addColumn<QString>("marked"); // the node's text while edited
    QTest::addColumn<QString>("saved"); // the node's text after the save
    QTest::addColumn<QString>("parent"); // the node's parent after the save, empty: top level
    QTest::addColumn<QString>("chosen"); // the node the user selects once the tab is open

    QTest::newRow("parameter described") << PROJECT << "Pa"
                                         << ""
                                         << ""
                                         << "a*"
                                         << "a"
                                         << "Croot"
                                         << "";
    // The marked text remains "a*" although the name becomes "zeta": the node shows the new name
    // only after the save. The new name also sorts behind the old one, so the node may change its
    // place among its siblings.
    QTest::newRow("parameter renamed past its siblings") << PROJECT << "Pa"
                                                         << "zeta"
                                                         << ""
                                                         << "a*"
                                                         << "zeta"
                                                         << "Croot"
                                                         << "";
    // Only the level changes, so the text returns to "b" while the parent becomes Cwheel.
    QTest::newRow("parameter moved to another class") << PROJECT << "Pb"
                                                      << ""
                                                      << "Cwheel"
                                                      << "b*"
                                                      << "b"
                                                      << "Cwheel"
                                                      << "";
    // The one row with a chosen node. Pw is selected while its class Cdoor is edited and moved, so
    // the selection has to survive the move of a whole subtree and not jump to the edited class.
    QTest::newRow("class moved, a node of its own selected") << PROJECT << "Cdoor"
                                                             << ""
                                                             << "Cwheel"
                                                             << "door*"
                                                             << "door"
                                                             << "Cwheel"
                                                             << "Pw";
    QTest::newRow("class described") << PROJECT << "Cbody"
                                     << ""
                                     << ""
                                     << "body*"
                                     << "body"
                                     << "Croot"
                                     << "";
    QTest::newRow("class renamed past its siblings") << PROJECT << "Cbody"
                                                     << "zbody"
                                                     << ""
                                                     << "body*"
                                                     << "zbody"
                                                     << "Croot"
                                                     << "";
    QTest::newRow("class moved to another class") << PROJECT << "Cdoor"
                                                  << ""
                                                  << "Cwheel"
                                                  << "door*"
                                                  << "door"
                                                  << "Cwheel"
                                                  << "";
    // The root has no parent node, hence the empty parent column; it also covers marking a node
    // that has the whole class tree below it.
    QTest::newRow("root class described") << PROJECT << "Croot"
                                          << ""
                                          << ""
                                          << "vehicle*"
                                          << "vehicle"
                                          << ""
                                          << "";
    QTest::newRow("relation renamed") << RELATIONS << "Ftwice"
                                      << "double"
                                      << ""
                                      << "twice*"
                                      << "double"
                                      << ""
                                      << "";
    // Rules and constraints hang below their relation, so the expected parent here is a relation
    // id and not a class.
    QTest::newRow("rule renamed") << RELATIONS << "Rb"
                                  << "b twice a"
                                  << ""
                                  << "b from a*"
                                  << "b twice a"
                                  << "Ftwice"
                                  << "";
    QTest::newRow("constraint renamed") << RELATIONS << "Ka"
                                        << "a above zero"
                                        << ""
                                        << "a is positive*"
                                        << "a above zero"
                                        << "Fpos"
                                        << "";
}

// The user opens the node's tab, types into its description (and its name or level), and saves.
// The node stays selected, or the node the user selected meanwhile.
void tst_WorkspaceSelection::selectionStaysOnTheEditedNode()
{
    QFETCH(Tree, tree);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, level);
    QFETCH(QString, marked);
    QFETCH(QString, saved);
    QFETCH(QString, parent);
    QFETCH(QString, chosen);

    WorkspaceWindow w;
    w.doubleClick(tree, id);
    // This must follow the double click, which selects the opened node itself and would override
    // an earlier choice.
    if (!chosen.isEmpty())
        w.select(tree, chosen);
    const QString selectedId = chosen.isEmpty() ? id : chosen;
    // The same id stands on both sides of the bar, as in "Pa|Pa", or "Pw|Pw" for the row with a
    // chosen node. The selected node and the current node must therefore agree.
    const QString selected = selectedId + QLatin1Char('|') + selectedId;
    QCOMPARE(w.selection(tree), selected);

    QWidget *page = w.tabs()->currentWidget();
    auto *description = page->findChild<QTextEdit *>(QStringLiteral("teDescription"));
    QVERIFY(description);
    // Typing into the description happens in each row, so that the node is marked even where
    // neither name nor level changes.
    QTest::keyClicks(description, QStringLiteral("new"));
    QCOMPARE(w.nodeText(tree, id), marked);
    QCOMPARE(w.selection(tree), selected);

    // Name and level are changed only after the first mark has been checked, so a lost selection
    // can be traced to the stage that caused it.
    if (!name.isEmpty())
        w.rename(name);
    if (!level.isEmpty()) {
        auto *levels = page->findChild<QComboBox *>(QStringLiteral("cbLevel"));
        // The class is found by the id stored as item data. An id that is not offered gives -1,
        // which leaves the combo box without a current entry.
        levels->setCurrentIndex(levels->findData(level));
    }
    // The node must still show its old name with the mark, for example "a*" while the name field
    // already says "zeta".
    QCOMPARE(w.nodeText(tree, id), marked);
    QCOMPARE(w.selection(tree), selected);

    // Saving applies the new name and level to the tree. Taking an item out of a tree widget and
    // inserting it again drops its selection, so this is the stage where it is most easily lost.
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QCOMPARE(w.nodeText(tree, id), saved);
    // The node is looked up after the save, since a pointer taken earlier might refer to an item
    // that has been replaced.
    const QTreeWidgetItem *node = w.node(tree, id);
    // Column 2 of a node holds its id. A top-level node has no parent, which is turned into the
    // empty string used in the data rows.
    QCOMPARE(node->parent() ? node->parent()->text(2) : QString(), parent);
    QCOMPARE(w.selection(tree), selected);
}

QTEST_MAIN(tst_WorkspaceSelection)
#include "tst_workspace_selection.moc"
