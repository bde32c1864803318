// Tests of the trees while tabs gain and lose their marks: the filter and the cost of a key.
#include "WorkspaceWindow.h"

#include <QSignalSpy>
#include <QTextEdit>

Q_DECLARE_METATYPE(workspacetest::Tree)

using namespace workspacetest;

// A key typed into a tab changes no more of a tree than the node's text, retitled where it
// stands; a save shows the node as the filter decides by the saved name.
class tst_WorkspaceTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedNodeShowsAsTheFilterDecides_data();
    void savedNodeShowsAsTheFilterDecides();
    void keyRetitlesTheNodeInPlace_data();
    void keyRetitlesTheNodeInPlace();
    void filterReadsNamesNotMarks();
};

namespace {

QLineEdit *filterLine(const WorkspaceWindow &n_window, Tree n_tree)
{
    return n_window.area(n_tree)->findChild<QLineEdit *>(QStringLiteral("leFilter"));
}

void typeIntoDescription(const WorkspaceWindow &n_window)
{
    QTest::keyClicks(
        n_window.tabs()->currentWidget()->findChild<QTextEdit *>(QStringLiteral("teDescription")),
        QStringLiteral("x"));
}

// Gone from the tree, or there and hidden by the filter.
bool isOutOfSight(const WorkspaceWindow &n_window, Tree n_tree, const QString &n_id)
{
    const QTreeWidgetItem *item = n_window.node(n_tree, n_id);
    return !item || item->isHidden();
}

// There, with every node on its way shown and expanded.
bool isInSight(const WorkspaceWindow &n_window, Tree n_tree, const QString &n_id)
{
    const QTreeWidgetItem *item = n_window.node(n_tree, n_id);
    if (!item || item->isHidden())
        return false;
    for (const QTreeWidgetItem *above = item->parent(); above; above = above->parent()) {
        if (above->isHidden() || !above->isExpanded())
            return false;
    }
    return true;
}

} // namespace

void tst_WorkspaceTrees::initTestCase()
{
    qRegisterMetaType<Tree>();
}

void tst_WorkspaceTrees::savedNodeShowsAsTheFilterDecides_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("filter");
    // The name typed into the tab before the save; none: the description is typed into.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");

    QTest::newRow("project tree, parameter") << PROJECT << "Pa"
                                             << "wheel"
                                             << "" << false;
    QTest::newRow("project tree, class") << PROJECT << "Cdoor"
                                         << "radius"
                                         << "" << false;
    QTest::newRow("project tree, parameter renamed into the filter") << PROJECT << "Pb"
                                                                     << "rad"
                                                                     << "bradley" << true;
    QTest::newRow("project tree, parameter of hidden classes renamed into the filter")
        << PROJECT << "Pw"
        << "wheel"
        << "wheel stop" << true;
    QTest::newRow("project tree, parameter renamed outside the filter") << PROJECT << "Pb"
                                                                        << "rad"
                                                                        << "bb" << false;
    QTest::newRow("relation tree filtered to nothing, relation") << RELATIONS << "Ftwice"
                                                                 << "zzz"
                                                                 << "" << false;
    QTest::newRow("relation tree filtered to nothing, rule") << RELATIONS << "Rb"
                                                             << "zzz"
                                                             << "" << false;
    QTest::newRow("relation tree, relation") << RELATIONS << "Fpos"
                                             << "small"
                                             << "" << false;
    QTest::newRow("relation tree filtered to nothing, rule renamed into the filter")
        << RELATIONS << "Rb"
        << "zzz"
        << "zzz rule" << true;
    QTest::newRow("relation tree filtered to nothing, relation renamed into the filter")
        << RELATIONS << "Fpos"
        << "zzz"
        << "zzz positive" << true;
    QTest::newRow("relation tree filtered to nothing, rule renamed outside the filter")
        << RELATIONS << "Rb"
        << "zzz"
        << "yyy rule" << false;
}

// A key leaves the node where the filter put it, whatever mark it gets. The save shows it when
// its new name passes the filter, with every node on its way, as typing the filter afresh would;
// a name kept, or one the filter still refuses, leaves it out of sight.
void tst_WorkspaceTrees::savedNodeShowsAsTheFilterDecides()
{
    QFETCH(Tree, tree);
    QFETCH(QString, id);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(bool, shown);

    WorkspaceWindow w;
    w.doubleClick(tree, id);
    QTest::keyClicks(filterLine(w, tree), filter);
    QVERIFY(isOutOfSight(w, tree, id));

    if (name.isEmpty())
        typeIntoDescription(w);
    else
        w.rename(name);
    QVERIFY(w.currentText().endsWith(QLatin1Char('*')));
    QVERIFY(isOutOfSight(w, tree, id));

    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QVERIFY(!w.currentText().endsWith(QLatin1Char('*')));
    QCOMPARE(isInSight(w, tree, id), shown);
    QCOMPARE(isOutOfSight(w, tree, id), !shown);
    if (shown)
        QCOMPARE(w.nodeText(tree, id), name);
}

void tst_WorkspaceTrees::keyRetitlesTheNodeInPlace_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("id");

    QTest::newRow("parameter") << PROJECT << "Pa";
    QTest::newRow("class with a subtree") << PROJECT << "Cbody";
    QTest::newRow("relation") << RELATIONS << "Ftwice";
    QTest::newRow("rule") << RELATIONS << "Rb";
}

// The node that gets the mark is the one that was there, and the tree moves no row: a key costs
// what is in sight, not the node's subtree or its siblings.
void tst_WorkspaceTrees::keyRetitlesTheNodeInPlace()
{
    QFETCH(Tree, tree);
    QFETCH(QString, id);

    WorkspaceWindow w;
    w.tree(tree)->expandAll();
    w.doubleClick(tree, id);
    const QTreeWidgetItem *before = w.node(tree, id);
    const QAbstractItemModel *model = w.tree(tree)->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reordered(model, &QAbstractItemModel::layoutChanged);

    typeIntoDescription(w);
    typeIntoDescription(w);
    QVERIFY(w.nodeText(tree, id).endsWith(QLatin1Char('*')));
    QCOMPARE(w.node(tree, id), before);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(reordered.count(), 0);
    QCOMPARE(w.selection(tree), id + QLatin1Char('|') + id);
}

// The mark on a node is no part of its element's name: the filter finds names alone.
void tst_WorkspaceTrees::filterReadsNamesNotMarks()
{
    WorkspaceWindow w;
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    typeIntoDescription(w);
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pb")), QStringLiteral("b*"));

    QTest::keyClicks(filterLine(w, PROJECT), QStringLiteral("*"));
    QVERIFY(isOutOfSight(w, PROJECT, QStringLiteral("Pb")));
    filterLine(w, PROJECT)->clear();
    QTest::keyClicks(filterLine(w, PROJECT), QStringLiteral("b"));
    QVERIFY(!isOutOfSight(w, PROJECT, QStringLiteral("Pb")));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pb")), QStringLiteral("b*"));
}

QTEST_MAIN(tst_WorkspaceTrees)
#include "tst_workspace_trees.moc"
