#include "WidgetAreas/wTestObjectsTree.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Four groups of five classes of twelve parameters, far more rows than the tree shows at once.
void fill(QTreeWidget *n_tree)
{
    n_tree->setColumnCount(3);
    for (int g = 0; g < 4; ++g) {
        auto *group = new QTreeWidgetItem(n_tree, { QString("g%1").arg(g) });
        for (int c = 0; c < 5; ++c) {
            auto *owner = new QTreeWidgetItem(group, { QString("c%1").arg(c) });
            for (int p = 0; p < 12; ++p)
                new QTreeWidgetItem(owner, { QString("p%1").arg(p, 2, 10, QLatin1Char('0')) });
        }
    }
}

// As the test tab places them in its own tree, as anyone would in the toolkit's.
void placeWidget(QTreeWidget *n_tree, QTreeWidgetItem *n_row, int n_column, QWidget *n_widget)
{
    if (auto *paced = qobject_cast<wTestObjectsTree *>(n_tree))
        paced->placeRowWidget(n_row, n_column, n_widget);
    else
        n_tree->setItemWidget(n_row, n_column, n_widget);
}

void placeWidgets(QTreeWidget *n_tree, QTreeWidgetItem *n_row)
{
    for (int i = 0; i < n_row->childCount(); ++i) {
        QTreeWidgetItem *child = n_row->child(i);
        if (child->childCount() > 0 || n_tree->itemWidget(child, 1))
            continue;
        placeWidget(n_tree, child, 1, new QLineEdit(child->text(0)));
        placeWidget(n_tree, child, 2, new QCheckBox());
    }
}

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

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// The test tab's tree against the toolkit's tree widget on the same rows, with a field and a box
// placed in the rows below each row when it is first opened, as the test tab places them: the
// same rows where, the same widgets shown or hidden, and the widgets in sight in the same places.
class tst_ObjectsTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheToolkitsTree_data();
    void followsTheToolkitsTree();

private:
    void apply(const QString &n_step);
    void compare(const QString &n_step);
    void compareRows(QTreeWidgetItem *n_plain, QTreeWidgetItem *n_paced, const QString &n_step);

    std::unique_ptr<QTreeWidget> m_plain;
    std::unique_ptr<wTestObjectsTree> m_paced;
};

void tst_ObjectsTree::init()
{
    m_plain = std::make_unique<QTreeWidget>();
    m_paced = std::make_unique<wTestObjectsTree>();
    for (QTreeWidget *tree : { m_plain.get(), static_cast<QTreeWidget *>(m_paced.get()) }) {
        fill(tree);
        connect(tree, &QTreeWidget::itemExpanded, tree, [tree](QTreeWidgetItem *n_row) {
            placeWidgets(tree, n_row);
            tree->resizeColumnToContents(0);
        });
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

void tst_ObjectsTree::followsTheToolkitsTree_data()
{
    QTest::addColumn<QStringList>("steps");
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
    QTest::newRow("scrolling") << opened
            + QStringList { "scroll 5", "scroll 31", "scroll 60", "open g2/c1", "scroll 200",
                  "scroll 12", "close g0/c0", "scroll 0", "horizontal 100", "horizontal 0" };
    QTest::newRow("resizing the tree and its columns") << opened
            + QStringList { "scroll 20", "resize 250x160", "scroll 40", "column 0 15",
                  "column 1 400", "horizontal 300", "resize 600x500", "column 0 120" };
    QTest::newRow("sorting, removing and adding rows") << opened
            + QStringList { "scroll 10", "sort", "remove g0/c1", "remove g1/c3/p05",
                  "add g1/c3/p99", "add g3/c0/p77", "sort", "open g3", "open g3/c0" };
    QTest::newRow("widgets placed in closed rows") << QStringList { "place g3/c1", "place g0",
        "open g3", "open g0", "open g3/c1", "close g3", "open g3" };
    QTest::newRow("opening while the placing waits to be laid out")
        << QStringList { "open g0", "place g0/c2 then open g0/c2", "place g0/c3 then open g1",
               "place g0/c4 then hide g0/c1", "open g0/c3" };
}

void tst_ObjectsTree::followsTheToolkitsTree()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps) {
        apply(step);
        settle();
        compare(step);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_ObjectsTree::apply(const QString &n_step)
{
    for (const QString &part : n_step.split(" then ")) {
        const QString verb = part.section(' ', 0, 0);
        const QString what = part.section(' ', 1);
        for (QTreeWidget *tree : { m_plain.get(), static_cast<QTreeWidget *>(m_paced.get()) }) {
            QTreeWidgetItem *row = rowAt(tree, what);
            if (verb == "open" || verb == "close") {
                row->setExpanded(verb == "open");
            } else if (verb == "hide" || verb == "show") {
                if (tree == m_paced.get())
                    m_paced->hideRow(row, verb == "hide");
                else
                    row->setHidden(verb == "hide");
            } else if (verb == "place") {
                placeWidgets(tree, row);
            } else if (verb == "scroll") {
                tree->verticalScrollBar()->setValue(what.toInt());
            } else if (verb == "horizontal") {
                tree->horizontalScrollBar()->setValue(what.toInt());
            } else if (verb == "resize") {
                tree->resize(what.section('x', 0, 0).toInt(), what.section('x', 1).toInt());
            } else if (verb == "column") {
                tree->setColumnWidth(what.section(' ', 0, 0).toInt(), what.section(' ', 1).toInt());
            } else if (verb == "sort") {
                tree->sortItems(0,
                    tree->header()->sortIndicatorOrder() == Qt::AscendingOrder
                        ? Qt::DescendingOrder
                        : Qt::AscendingOrder);
            } else if (verb == "remove") {
                delete row;
            } else if (verb == "add") {
                QTreeWidgetItem *owner = rowAt(tree, what.section('/', 0, -2));
                auto *added = new QTreeWidgetItem(owner, { what.section('/', -1) });
                tree->setItemWidget(added, 1, new QLineEdit(added->text(0)));
                tree->setItemWidget(added, 2, new QCheckBox());
            } else {
                QFAIL(qPrintable("unknown step " + part));
            }
        }
    }
}

void tst_ObjectsTree::compare(const QString &n_step)
{
    QCOMPARE(m_paced->verticalScrollBar()->maximum(), m_plain->verticalScrollBar()->maximum());
    QCOMPARE(m_paced->verticalScrollBar()->value(), m_plain->verticalScrollBar()->value());
    for (int column = 0; column < 3; ++column)
        QCOMPARE(m_paced->columnWidth(column), m_plain->columnWidth(column));
    compareRows(m_plain->invisibleRootItem(), m_paced->invisibleRootItem(), n_step);
}

void tst_ObjectsTree::compareRows(
    QTreeWidgetItem *n_plain, QTreeWidgetItem *n_paced, const QString &n_step)
{
    QCOMPARE(n_paced->childCount(), n_plain->childCount());
    const QRect inSight = m_plain->viewport()->rect();
    for (int i = 0; i < n_plain->childCount(); ++i) {
        QTreeWidgetItem *plain = n_plain->child(i);
        QTreeWidgetItem *paced = n_paced->child(i);
        const QString where = n_step + ": " + plain->text(0);
        QCOMPARE(paced->text(0), plain->text(0));
        QVERIFY2(
            m_paced->visualItemRect(paced) == m_plain->visualItemRect(plain), qPrintable(where));
        for (int column = 1; column < 3; ++column) {
            QWidget *expected = m_plain->itemWidget(plain, column);
            QWidget *actual = m_paced->itemWidget(paced, column);
            QCOMPARE(actual != nullptr, expected != nullptr);
            if (!expected)
                continue;
            QVERIFY2(actual->isHidden() == expected->isHidden(), qPrintable(where));
            QVERIFY2(actual->isVisible() == expected->isVisible(), qPrintable(where));
            if (!expected->isHidden() && expected->geometry().intersects(inSight)) {
                QVERIFY2(actual->parentWidget() == m_paced->viewport(), qPrintable(where));
                QVERIFY2(actual->geometry() == expected->geometry(), qPrintable(where));
            }
        }
        compareRows(plain, paced, n_step);
    }
}

QTEST_MAIN(tst_ObjectsTree)
#include "tst_objectstree.moc"
