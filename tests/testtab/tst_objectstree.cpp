/*
 * Drives a plain QTreeWidget and a wTestObjectsTree through the same steps, written as short
 * strings, and checks after each step that both still agree. A step goes to apply(), which changes
 * both trees, then to settle(), which lets pending events run, then to compare(), which walks the
 * rows side by side. Rows are matched between the trees by the path in their user data, and the
 * shared PathSource tells the second tree which of those paths have widgets. A separate test sorts
 * TestTreeRow items against ordinary items in two small trees of its own.
 */
#include "WidgetAreas/RowWidgetSource.h"
#include "WidgetAreas/TestTreeRow.h"
#include "WidgetAreas/wTestObjectsTree.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// The path is the names from the group down, as in g1/c3/p05. fill() and the add step store it, so
// it can be read without climbing to the parents; the sorting test keeps a plain number in the
// same role.
QString pathOf(const QTreeWidgetItem *n_row)
{
    return n_row->data(0, Qt::UserRole).toString();
}

// Four groups of five classes of twelve parameters, far more rows than the tree shows at once;
// every row knows its path.
void fill(QTreeWidget *n_tree)
{
    n_tree->setColumnCount(3);
    for (int g = 0; g < 4; ++g) {
        auto *group = new QTreeWidgetItem(n_tree, { QString("g%1").arg(g) });
        group->setData(0, Qt::UserRole, group->text(0));
        for (int c = 0; c < 5; ++c) {
            auto *owner = new QTreeWidgetItem(group, { QString("c%1").arg(c) });
            owner->setData(0, Qt::UserRole, pathOf(group) + '/' + owner->text(0));
            for (int p = 0; p < 12; ++p) {
                // Padded to two digits, p03 and p11, so that the order of the names is also the
                // order of the numbers.
                auto *parameter = new QTreeWidgetItem(
                    owner, { QString("p%1").arg(p, 2, 10, QLatin1Char('0')) });
                parameter->setData(0, Qt::UserRole, pathOf(owner) + '/' + parameter->text(0));
            }
        }
    }
}

// A field showing the path of its row and a box, for the rows placed below each opened row.
class PathSource : public RowWidgetSource
{
public:
    QVector<int> widgetColumns() const override { return { 2, 1 }; }
    bool showsWidgets(const QTreeWidgetItem *n_row) const override
    {
        // Answers by path, so a row has no widgets until place() or an add step has put its path
        // into the set.
        return placed.contains(pathOf(n_row));
    }
    bool hasWidgetRoom(const QTreeWidgetItem *n_row) const override
    {
        // Two slashes mark a parameter row: g0/c1/p03 has room whether or not it is placed yet,
        // g0/c1 has none.
        return pathOf(n_row).count('/') == 2;
    }
    QWidget *makeWidget(int n_column, QWidget *n_parent) override
    {
        // Counts widgets built, not bound, so a widget handed on to another row adds nothing; the
        // reuse test rests on this.
        ++made;
        if (n_column == 1)
            return new QLineEdit(n_parent);
        return new QCheckBox(n_parent);
    }
    void bindWidget(QTreeWidgetItem *n_row, int, QWidget *n_widget) override
    {
        // Only the field tells which row it serves. compareRows() reads this text to find a reused
        // field still showing another row.
        if (auto *field = qobject_cast<QLineEdit *>(n_widget))
            field->setText(pathOf(n_row));
    }
    void unbindWidget(int n_column, QWidget *n_widget) override
    {
        // The cast relies on makeWidget() giving a QLineEdit to column 1. Clearing keeps the path
        // of the former row from passing for that of the next one.
        if (n_column == 1)
            static_cast<QLineEdit *>(n_widget)->clear();
    }

    // Paths and not row pointers, so a deleted row leaves nothing dangling here.
    QSet<QString> placed;
    int made = 0;
};

// Goes down one name at a time by the text of column 0 and takes the first child that matches.
// Gives null when a name is not found, which is also the result for arguments that are no path,
// such as 5 or the empty one of sort.
QTreeWidgetItem *rowAt(QTreeWidget *n_tree, const QString &n_path)
{
    QTreeWidgetItem *row = n_tree->invisibleRootItem();
    for (const QString &name : n_path.split('/')) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < row->childCount() && !next; ++i) {
            if (row->child(i)->text(0) == name)
                next = row->child(i);
        }
        if (!next)
            return nullptr;
        row = next;
    }
    return row;
}

// Handling one event can post others, such as a layout after a resize, so a single pass may leave
// the trees half updated.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// The test tab's tree against the toolkit's tree widget on the same rows. The toolkit's tree has
// a field and a box in every row below each row once that row is opened; the test tab's tree has
// them only in the rows in sight, and a few beside: the same rows in the same places and as tall,
// the same widgets in sight in the same places, showing their own rows.
class tst_ObjectsTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followsTheToolkitsTree_data();
    void followsTheToolkitsTree();
    void widgetsLeftOutOfSightAreUsedAgain();
    void testRowsSortAsTheToolkitSorts_data();
    void testRowsSortAsTheToolkitSorts();

private:
    void place(QTreeWidgetItem *n_plainRow, QTreeWidgetItem *n_pacedRow);
    void apply(const QString &n_step);
    void compare(const QString &n_step);
    void compareRows(QTreeWidgetItem *n_plain, QTreeWidgetItem *n_paced, const QString &n_step);

    std::unique_ptr<QTreeWidget> m_plain;
    std::unique_ptr<wTestObjectsTree> m_paced;
    // Declared after the trees, so it would be destroyed before them, while m_paced holds a
    // pointer to it; cleanup() therefore drops the trees first.
    PathSource m_source;
    int m_rowsWithWidgets = 0;
};

// Rows sort by collating their names in the default locale: in the Russian one, which the
// program is written for, that is not the order of the characters' codes.
void tst_ObjectsTree::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void tst_ObjectsTree::init()
{
    // Forgets the placed paths and the count of the previous data row, while no tree is using the
    // source.
    m_source = PathSource();
    m_plain = std::make_unique<QTreeWidget>();
    m_paced = std::make_unique<wTestObjectsTree>();
    m_paced->setRowWidgetSource(&m_source);
    fill(m_plain.get());
    fill(m_paced.get());
    // Opening a row in either tree places the rows below it in both, so the second of the two
    // signals finds the work done. The widgets come before the column is fitted, in the same order
    // for both trees.
    connect(m_plain.get(), &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *n_row) {
        place(n_row, rowAt(m_paced.get(), pathOf(n_row)));
        m_plain->resizeColumnToContents(0);
    });
    connect(m_paced.get(), &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *n_row) {
        place(rowAt(m_plain.get(), pathOf(n_row)), n_row);
        m_paced->resizeColumnToContents(0);
        // place() has only noted paths for this tree; the widgets themselves are asked for here,
        // once the first column has its new width.
        m_paced->placeWidgetsInSight();
    });
    // Equal sizes give equal viewports, and the trees must be shown because the comparison asks
    // whether the widgets in them are visible.
    for (QTreeWidget *tree : { m_plain.get(), static_cast<QTreeWidget *>(m_paced.get()) }) {
        tree->resize(400, 300);
        tree->show();
    }
    settle();
}

void tst_ObjectsTree::cleanup()
{
    m_paced.reset();
    m_plain.reset();
}

// The parameter rows below a row, in both trees: a field and a box in the toolkit's, placed in
// the test tab's.
void tst_ObjectsTree::place(QTreeWidgetItem *n_plainRow, QTreeWidgetItem *n_pacedRow)
{
    for (int i = 0; i < n_plainRow->childCount(); ++i) {
        QTreeWidgetItem *child = n_plainRow->child(i);
        // Skips rows that have children, and rows served earlier, so opening a row again keeps its
        // widgets. Opening g0 places nothing, as its five classes have children; opening g0/c0
        // places p00 to p11.
        if (child->childCount() > 0 || m_plain->itemWidget(child, 1))
            continue;
        m_plain->setItemWidget(child, 1, new QLineEdit(pathOf(child)));
        m_plain->setItemWidget(child, 2, new QCheckBox());
    }
    for (int i = 0; i < n_pacedRow->childCount(); ++i) {
        if (n_pacedRow->child(i)->childCount() == 0)
            m_source.placed.insert(pathOf(n_pacedRow->child(i)));
    }
}

void tst_ObjectsTree::followsTheToolkitsTree_data()
{
    QTest::addColumn<QStringList>("steps");
    // Leaves 55 rows open to scrolling: 4 groups, 15 classes in g0, g1 and g2, and 36 parameters
    // in three classes.
    const QStringList opened
        = { "open g0", "open g0/c0", "open g0/c1", "open g1", "open g1/c3", "open g2" };
    QTest::newRow("opening one row after the other") << opened + QStringList { "open g2/c4" };
    QTest::newRow("opening above the rows opened before") << QStringList { "open g3", "open g3/c4",
        "open g3/c3", "open g3/c0", "open g2", "open g2/c2", "open g0", "open g0/c1" };
    QTest::newRow("closing and opening again") << opened
            + QStringList { "close g0", "close g1/c3", "open g0", "close g0/c0", "open g1/c3" };
    QTest::newRow("hiding and showing rows") << opened
            + QStringList { "hide g0/c0/p03", "hide g0/c1", "hide g1", "show g0/c1",
                  "hide g0/c1/p00", "show g1", "show g0/c0/p03" };
    // A scroll bar bounds a value beyond its range, so a large step such as scroll 200 goes no
    // further than the end.
    QTest::newRow("scrolling") << opened
            + QStringList { "scroll 5", "scroll 31", "scroll 60", "open g2/c1", "scroll 200",
                  "scroll 12", "close g0/c0", "scroll 0", "horizontal 100", "horizontal 0" };
    // A column of 400 in a tree 250 wide gives the horizontal bar a range to move in.
    QTest::newRow("resizing the tree and its columns") << opened
            + QStringList { "scroll 20", "resize 250x160", "scroll 40", "column 0 15",
                  "column 1 400", "horizontal 300", "resize 600x500", "column 0 120" };
    // p77 is added below a closed class of a closed group, so its widgets first come into sight
    // with the last two steps.
    QTest::newRow("sorting, removing and adding rows") << opened
            + QStringList { "scroll 10", "sort", "remove g0/c1", "remove g1/c3/p05",
                  "add g1/c3/p99", "add g3/c0/p77", "sort", "open g3", "open g3/c0" };
    // Placing g3/c1 prepares its twelve rows while they are closed away; placing g0 does nothing,
    // since its children are classes.
    QTest::newRow("rows placed below closed rows") << QStringList { "place g3/c1", "place g0",
        "open g3", "open g0", "open g3/c1", "close g3", "open g3" };
}

void tst_ObjectsTree::followsTheToolkitsTree()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps) {
        apply(step);
        settle();
        compare(step);
        // A failed check returns only from the function it stands in, so the failure has to be
        // asked for here to stop before the next step.
        if (QTest::currentTestFailed())
            return;
    }
}

// Scrolling the whole tree through gives widgets to many more rows than the tree shows at once,
// with those built for the first rows in sight.
void tst_ObjectsTree::widgetsLeftOutOfSightAreUsedAgain()
{
    // Opens 72 rows: 4 groups, 20 classes and 48 parameters, the last with a field and a box each.
    for (const char *path : { "g0", "g1", "g2", "g3", "g0/c0", "g1/c1", "g2/c2", "g3/c3" })
        rowAt(m_paced.get(), path)->setExpanded(true);
    settle();
    const int madeForTheTop = m_source.made;
    QScrollBar *bar = m_paced->verticalScrollBar();
    // With a shorter range few rows would leave the sight, and the bound below would prove little.
    QVERIFY(bar->maximum() > 4 * bar->pageStep());
    for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
        bar->setValue(value);
        settle();
    }
    // Widgets are counted, two to a row, so this allows MARGIN_ROWS more rows than the top needed.
    // A pair for each of the 48 parameters would make 96.
    QVERIFY2(m_source.made <= madeForTheTop + 2 * wTestObjectsTree::MARGIN_ROWS,
        qPrintable(QString("%1 then %2").arg(madeForTheTop).arg(m_source.made)));
}

void tst_ObjectsTree::testRowsSortAsTheToolkitSorts_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("letters of both cases") << QStringList { "b", "B", "a", "A", "ab", "Ab", "aB" };
    QTest::newRow("digits and punctuation")
        << QStringList { "a10", "a2", "a1", "10", "9", "_x", "x y", "x-y", "x.y", "(x)" };
    QTest::newRow("accents and Cyrillic")
        << QStringList { "ä", "Ä", "a", "z", "яблоко", "Яблоко", "ёж", "еж", "Ель", "ель", "ж" };
    // Rows 0, 2 and 5 all read p: a sort that swapped them would show the same names but fail on
    // the ids.
    QTest::newRow("equal and empty names") << QStringList { "p", "", "p", "q", "", "p", "P", "q" };
}

// Rows of equal names keep their order, so the rows are told apart by their ids; a row renamed
// takes its new place at the next sorting.
void tst_ObjectsTree::testRowsSortAsTheToolkitSorts()
{
    QFETCH(QStringList, names);
    QTreeWidget plain;
    QTreeWidget keyed;
    for (int i = 0; i < names.size(); ++i) {
        auto *plainRow = new QTreeWidgetItem(&plain, { names.at(i) });
        plainRow->setData(0, Qt::UserRole, QString::number(i));
        keyed.addTopLevelItem(new TestTreeRow(names.at(i), QString::number(i)));
    }
    const auto ids = [](QTreeWidget &n_tree) {
        QStringList shown;
        for (int i = 0; i < n_tree.topLevelItemCount(); ++i)
            shown << pathOf(n_tree.topLevelItem(i));
        return shown;
    };
    // The second and third sorting start from the order the one before left, not from the order of
    // insertion.
    for (Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder }) {
        plain.sortItems(0, order);
        keyed.sortItems(0, order);
        QCOMPARE(ids(keyed), ids(plain));
    }
    // Both trees have just compared equal, so the same row is on top in each. A row that went on
    // sorting by its former name would now end up in another place than in the plain tree.
    for (QTreeWidget *tree : { &plain, &keyed })
        tree->topLevelItem(0)->setText(0, "zz");
    plain.sortItems(0, Qt::AscendingOrder);
    keyed.sortItems(0, Qt::AscendingOrder);
    QCOMPARE(ids(keyed), ids(plain));
}

// The first word is the verb and the rest its argument: "column 0 15" gives column and "0 15",
// which is split again into column 0 and width 15. The plain tree comes first, and its signals
// look up the same path in the other tree, so both must hold the same rows when a step begins.
void tst_ObjectsTree::apply(const QString &n_step)
{
    const QString verb = n_step.section(' ', 0, 0);
    const QString what = n_step.section(' ', 1);
    for (QTreeWidget *tree : { m_plain.get(), static_cast<QTreeWidget *>(m_paced.get()) }) {
        // Null for the verbs whose argument is no path; those do not use the row.
        QTreeWidgetItem *row = rowAt(tree, what);
        if (verb == "open" || verb == "close") {
            row->setExpanded(verb == "open");
        } else if (verb == "hide" || verb == "show") {
            row->setHidden(verb == "hide");
        } else if (verb == "place") {
            // place() serves both trees in one call, so the second round has nothing to do.
            if (tree == m_plain.get())
                place(row, rowAt(m_paced.get(), what));
        } else if (verb == "scroll") {
            tree->verticalScrollBar()->setValue(what.toInt());
        } else if (verb == "horizontal") {
            tree->horizontalScrollBar()->setValue(what.toInt());
        } else if (verb == "resize") {
            tree->resize(what.section('x', 0, 0).toInt(), what.section('x', 1).toInt());
        } else if (verb == "column") {
            tree->setColumnWidth(what.section(' ', 0, 0).toInt(), what.section(' ', 1).toInt());
        } else if (verb == "sort") {
            // sortItems() sets the header's indicator to the order it is given, so each sort step
            // reverses the one before.
            tree->sortItems(0,
                tree->header()->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder);
        } else if (verb == "remove") {
            // Deleting the item takes it and the rows below it out of the tree.
            delete row;
        } else if (verb == "add") {
            // For g1/c3/p99 the owner is g1/c3 and the name p99.
            QTreeWidgetItem *owner = rowAt(tree, what.section('/', 0, -2));
            auto *added = new QTreeWidgetItem(owner, { what.section('/', -1) });
            added->setData(0, Qt::UserRole, what);
            // A row added below an open one brings no itemExpanded signal, so its widgets are
            // arranged here.
            if (tree == m_plain.get()) {
                tree->setItemWidget(added, 1, new QLineEdit(what));
                tree->setItemWidget(added, 2, new QCheckBox());
            } else {
                m_source.placed.insert(what);
            }
        } else {
            QFAIL(qPrintable("unknown step " + n_step));
        }
    }
}

void tst_ObjectsTree::compare(const QString &n_step)
{
    // Bars and column widths come first: the places of rows and widgets follow from them, so a
    // difference is reported at its cause.
    QCOMPARE(m_paced->verticalScrollBar()->maximum(), m_plain->verticalScrollBar()->maximum());
    QCOMPARE(m_paced->verticalScrollBar()->value(), m_plain->verticalScrollBar()->value());
    for (int column = 0; column < 3; ++column)
        QCOMPARE(m_paced->columnWidth(column), m_plain->columnWidth(column));
    m_rowsWithWidgets = 0;
    compareRows(m_plain->invisibleRootItem(), m_paced->invisibleRootItem(), n_step);
    // One more than the whole rows that fit, for a row cut off at the edge: a viewport of 290 with
    // rows of 20 gives 14 + 1 = 15.
    const int rowsInSight
        = m_plain->viewport()->height() / m_plain->visualItemRect(m_plain->topLevelItem(0)).height()
        + 1;
    // Allows a margin of rows above the sight and one below it, so a tree that gave widgets to
    // every placed row would fail here once enough are open.
    QVERIFY2(m_rowsWithWidgets <= rowsInSight + 2 * wTestObjectsTree::MARGIN_ROWS,
        qPrintable(QString("%1: %2 rows with widgets").arg(n_step).arg(m_rowsWithWidgets)));
}

// Visits closed and hidden rows too, and pairs children by position, so a difference in order
// shows as a difference in paths.
void tst_ObjectsTree::compareRows(
    QTreeWidgetItem *n_plain, QTreeWidgetItem *n_paced, const QString &n_step)
{
    QCOMPARE(n_paced->childCount(), n_plain->childCount());
    const QRect inSight = m_plain->viewport()->rect();
    for (int i = 0; i < n_plain->childCount(); ++i) {
        QTreeWidgetItem *plain = n_plain->child(i);
        QTreeWidgetItem *paced = n_paced->child(i);
        const QString where = n_step + ": " + pathOf(plain);
        QCOMPARE(pathOf(paced), pathOf(plain));
        QVERIFY2(
            m_paced->visualItemRect(paced) == m_plain->visualItemRect(plain), qPrintable(where));
        // The field in column 1 stands for the row, so a row with field and box counts once.
        m_rowsWithWidgets += m_paced->itemWidget(paced, 1) ? 1 : 0;
        for (int column = 1; column < 3; ++column) {
            QWidget *expected = m_plain->itemWidget(plain, column);
            QWidget *actual = m_paced->itemWidget(paced, column);
            if (!expected) {
                QVERIFY2(!actual, qPrintable(where));
                continue;
            }
            // Out of sight the two trees may differ: the second may have no widget here or one
            // kept ready, as long as it does not show in the viewport.
            if (!expected->isVisible() || !expected->geometry().intersects(inSight)) {
                QVERIFY2(!actual || !actual->geometry().intersects(inSight) || !actual->isVisible(),
                    qPrintable(where));
                continue;
            }
            // In sight nothing may differ: the widget has to be there, visible, in the same place,
            // and a field has to show the path of this very row.
            QVERIFY2(actual && actual->isVisible(), qPrintable(where));
            QVERIFY2(actual->geometry() == expected->geometry(), qPrintable(where));
            if (auto *field = qobject_cast<QLineEdit *>(actual))
                QCOMPARE(field->text(), pathOf(plain));
        }
        compareRows(plain, paced, n_step);
    }
}

// Creates the QApplication that widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ObjectsTree)
#include "tst_objectstree.moc"
