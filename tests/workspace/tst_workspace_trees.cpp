// Tests of the trees while tabs gain and lose their marks: the filter and the cost of a key.
#include "WorkspaceWindow.h"

#include "PrimitiveWidgets/wBaseComparisonConstraint.h"
#include "WidgetAreas/dBaseConstraintInParameter.h"
#include "WidgetAreas/wParameterArea.h"

#include <QPushButton>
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
    void rebuiltTreeKeepsTheFilter_data();
    void rebuiltTreeKeepsTheFilter();
    void savedElementOpensItsWay_data();
    void savedElementOpensItsWay();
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

// The nodes in sight, each as the path of names to it, "+" after an open one; sorted, since the
// relation tree lists its relations in the model's hash order.
QStringList nodesInSight(const WorkspaceWindow &n_window, Tree n_tree)
{
    QStringList shown;
    for (QTreeWidgetItemIterator it(n_window.tree(n_tree)); *it; ++it) {
        QString path;
        bool inSight = true;
        for (const QTreeWidgetItem *step = *it; step; step = step->parent()) {
            inSight = inSight && !step->isHidden();
            path.prepend(QLatin1Char('/') + step->text(0));
        }
        if (inSight)
            shown << path + ((*it)->isExpanded() ? QStringLiteral("+") : QString());
    }
    shown.sort();
    return shown;
}

void retypeFilter(const WorkspaceWindow &n_window, Tree n_tree)
{
    QLineEdit *line = filterLine(n_window, n_tree);
    const QString text = line->text();
    line->clear();
    QTest::keyClicks(line, text);
}

// The parameter's "+" with the builder accepted for values above 5.
void addGeneratedConstraint(const WorkspaceWindow &n_window)
{
    wParameterArea::setConstraintBuilderRunner([](dBaseConstraintInParameter &n_builder) {
        n_builder.comparisonRows().first()->findChild<QLineEdit *>()->setText(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(n_window.tabs()->currentWidget()->findChild<QPushButton *>(
                          QStringLiteral("btnAddConstraint")),
        Qt::LeftButton);
    wParameterArea::setConstraintBuilderRunner({});
    WorkspaceWindow::flush();
}

QString idOfNodeNamed(const WorkspaceWindow &n_window, Tree n_tree, const QString &n_name)
{
    for (QTreeWidgetItemIterator it(n_window.tree(n_tree)); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == n_name)
            return (*it)->text(2);
    }
    return QString();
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

void tst_WorkspaceTrees::rebuiltTreeKeepsTheFilter_data()
{
    QTest::addColumn<QString>("filter");
    // What rebuilds the relation tree: "generated constraint" (a parameter's "+") or "class
    // deleted" (a class that owns a rule and a constraint).
    QTest::addColumn<QString>("rebuild");

    QTest::newRow("filtered to nothing, a parameter's generated constraint")
        << "zzz"
        << "generated constraint";
    QTest::newRow("filtered to nothing, a class with rules deleted") << "zzz"
                                                                     << "class deleted";
    QTest::newRow("filtered to one rule, a class with rules deleted") << "from a"
                                                                      << "class deleted";
}

// A rebuild of the relation tree goes through the filter line's text: the tree shows what the
// same text typed afresh shows.
void tst_WorkspaceTrees::rebuiltTreeKeepsTheFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, rebuild);

    WorkspaceWindow w;
    QTest::keyClicks(filterLine(w, RELATIONS), filter);
    const QStringList before = nodesInSight(w, RELATIONS);
    if (rebuild == QLatin1String("generated constraint")) {
        w.doubleClick(PROJECT, QStringLiteral("Pa"));
        addGeneratedConstraint(w);
    } else {
        w.treeAction(PROJECT, QStringLiteral("Cbody"), "actionRemoveClass");
        QVERIFY(!w.node(PROJECT, QStringLiteral("Cbody")));
    }
    QCOMPARE(filterLine(w, RELATIONS)->text(), filter);
    const QStringList after = nodesInSight(w, RELATIONS);
    QCOMPARE(after, before);
    retypeFilter(w, RELATIONS);
    QCOMPARE(after, nodesInSight(w, RELATIONS));
}

void tst_WorkspaceTrees::savedElementOpensItsWay_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("filter");

    QTest::newRow("relation renamed into the filter, then its rule") << RELATIONS << "qq";
    QTest::newRow("class added under the root, then a parameter under it") << PROJECT << "veh";
}

// Under a filter, an element saved under a node that came into sight with an earlier save shows
// with that node opened, as the filter opens every node it shows.
void tst_WorkspaceTrees::savedElementOpensItsWay()
{
    QFETCH(Tree, tree);
    QFETCH(QString, filter);

    WorkspaceWindow w;
    QString id;
    if (tree == RELATIONS) {
        w.doubleClick(RELATIONS, QStringLiteral("Ftwice"));
        w.doubleClick(RELATIONS, QStringLiteral("Rb"));
        QTest::keyClicks(filterLine(w, tree), filter);
        w.tabs()->setCurrentIndex(0);
        w.rename(QStringLiteral("qq twice"));
        w.trigger("mSaveTabProject");
        QVERIFY(isInSight(w, RELATIONS, QStringLiteral("Ftwice")));
        w.tabs()->setCurrentIndex(1);
        w.rename(QStringLiteral("qq rule"));
        w.trigger("mSaveTabProject");
        id = QStringLiteral("Rb");
    } else {
        QTest::keyClicks(filterLine(w, tree), filter);
        w.treeAction(PROJECT, QStringLiteral("Croot"), "actionAddClass");
        w.rename(QStringLiteral("e1"));
        w.trigger("mSaveTabProject");
        const QString classId = idOfNodeNamed(w, PROJECT, QStringLiteral("e1"));
        QVERIFY(isInSight(w, PROJECT, classId));
        w.treeAction(PROJECT, classId, "actionAddParameter");
        w.rename(QStringLiteral("p1"));
        w.trigger("mSaveTabProject");
        id = idOfNodeNamed(w, PROJECT, QStringLiteral("p1"));
        QVERIFY(!id.isEmpty());
    }
    QCOMPARE(w.errorTexts(), QStringList());
    QVERIFY(isInSight(w, tree, id));
}

QTEST_MAIN(tst_WorkspaceTrees)
#include "tst_workspace_trees.moc"
