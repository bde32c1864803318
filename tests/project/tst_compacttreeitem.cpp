/*
 * Gives a CompactTreeItem and a plain QTreeWidgetItem the same values and checks that they answer
 * alike. fill() sets the values, answers() flattens a node's replies into a list of strings, and
 * comparing two lists points to the first column and role that differ. The other tests put a
 * compact node into a QTreeWidget to check its change signal and its copies.
 */
#include "PrimitiveWidgets/CompactTreeItem.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Every value a column can answer with, as the view asks for it.
QStringList answers(const QTreeWidgetItem &n_item)
{
    QStringList result;
    for (int column = 0; column < 5; ++column) {
        for (int role : { Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole, Qt::ToolTipRole }) {
            const QVariant value = n_item.data(column, role);
            // An icon has no text form, so its cache key stands in for it. Column 0 filled by
            // fill() gives "0/0:1:name" for the display role.
            result << QStringLiteral("%1/%2:%3:%4")
                          .arg(column)
                          .arg(role)
                          .arg(value.isValid())
                          .arg(value.canConvert<QIcon>() && role == Qt::DecorationRole
                                  ? QString::number(qvariant_cast<QIcon>(value).cacheKey())
                                  : value.toString());
        }
    }
    return result;
}

void fill(QTreeWidgetItem &n_item, const QIcon &n_icon)
{
    n_item.setText(0, QStringLiteral("name"));
    n_item.setIcon(0, n_icon);
    // A null text is still a value that was set, unlike column 3, which fill() leaves alone.
    n_item.setText(2, QString());
    n_item.setText(4, QStringLiteral("beyond the kept columns"));
    n_item.setToolTip(1, QStringLiteral("tip"));
    // A general node shares one value between the edit and display roles, so this must come back
    // for both.
    n_item.setData(1, Qt::EditRole, QStringLiteral("kind"));
}

} // namespace

// A compact node answers every question as a general node given the same values does, and
// tells the view of its changes as a general node does.
class tst_CompactTreeItem : public QObject
{
    Q_OBJECT

private slots:
    void answersAsAGeneralNode();
    void tellsTheViewOfRealChangesOnly();
    void copiesKeepTheValues();
};

void tst_CompactTreeItem::answersAsAGeneralNode()
{
    QPixmap image(4, 4);
    image.fill(Qt::red);
    const QIcon icon(image);
    QTreeWidgetItem general;
    CompactTreeItem compact;
    QCOMPARE(answers(compact), answers(general));
    fill(general, icon);
    fill(compact, icon);
    QCOMPARE(answers(compact), answers(general));
    QCOMPARE(compact.text(0), QStringLiteral("name"));
    QVERIFY(compact.text(3).isNull());
}

void tst_CompactTreeItem::tellsTheViewOfRealChangesOnly()
{
    QTreeWidget tree;
    tree.setColumnCount(3);
    auto *compact = new CompactTreeItem;
    compact->setText(0, QStringLiteral("old"));
    tree.addTopLevelItem(compact);
    // The spy starts after the node is in the tree, so adding it is not counted.
    QSignalSpy changed(&tree, &QTreeWidget::itemChanged);

    compact->setText(0, QStringLiteral("old"));
    QCOMPARE(changed.count(), 0);
    compact->setText(0, QStringLiteral("new"));
    QCOMPARE(changed.count(), 1);
    // The second argument of itemChanged is the column.
    QCOMPARE(changed.first().at(1).toInt(), 0);
    QCOMPARE(tree.model()->index(0, 0).data().toString(), QStringLiteral("new"));
}

void tst_CompactTreeItem::copiesKeepTheValues()
{
    QTreeWidget tree;
    auto *compact = new CompactTreeItem;
    compact->setText(0, QStringLiteral("before"));
    compact->setText(2, QStringLiteral("id"));
    tree.addTopLevelItem(compact);
    compact->setText(0, QStringLiteral("after"));
    const CompactTreeItem copy(*compact);
    QCOMPARE(answers(copy), answers(*compact));
    QCOMPARE(copy.text(0), QStringLiteral("after"));
}

QTEST_MAIN(tst_CompactTreeItem)
#include "tst_compacttreeitem.moc"
