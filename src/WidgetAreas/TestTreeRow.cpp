/*
 * Tree rows that build the collation key of their name at the first comparison needing it and
 * reuse it until the name is set again.
 */
#include "TestTreeRow.h"

#include "PrimitiveWidgets/TextCollation.h"

#include <typeinfo>

TestTreeRow::TestTreeRow(const QString &n_shortName, const QString &n_id)
    : QTreeWidgetItem(0)
{
    setText(0, n_shortName);
    setData(0, Qt::UserRole, n_id);
}

void TestTreeRow::setInput(const QSharedPointer<ValueInputState> &n_input)
{
    m_input = n_input;
}

QSharedPointer<ValueInputState> TestTreeRow::input() const
{
    return m_input;
}

void TestTreeRow::place()
{
    m_placed = true;
}

bool TestTreeRow::isPlaced() const
{
    return m_placed;
}

void TestTreeRow::setData(int column, int role, const QVariant &value)
{
    QTreeWidgetItem::setData(column, role, value);
    // The toolkit keeps one value for both roles, so setting either makes the key stale; setting
    // the id does not.
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        m_sortKey.reset();
}

bool TestTreeRow::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *tree = treeWidget();
    // The key covers the first column alone, and the cast below needs exactly this type; a row
    // outside a tree compares by name.
    if ((tree && tree->sortColumn() != 0) || typeid(other) != typeid(TestTreeRow))
        return QTreeWidgetItem::operator<(other);
    return sortKey().compare(static_cast<const TestTreeRow &>(other).sortKey()) < 0;
}

const QCollatorSortKey &TestTreeRow::sortKey() const
{
    if (!m_sortKey)
        m_sortKey = TextCollation::sortKey(text(0));
    return *m_sortKey;
}
