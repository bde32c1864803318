#ifndef TESTTREEROW_H
#define TESTTREEROW_H

#include <QCollatorSortKey>
#include <QSharedPointer>
#include <QTreeWidgetItem>

#include <optional>

class ValueInputState;

// A row of the test tab's tree: an element's short name in its first column and its id as the
// column's user data. A parameter's row holds the parameter's input, and is placed once the row
// of its class was opened (or at once, for a row rebuilt after a save): from then on it shows
// the input in a field and a wanted box whenever it is in sight.
//
// The toolkit sorts rows by collating their texts, again at every comparison; a row here keeps
// the collation key of its name, and rows compared by their first column compare keys, which
// orders them as the toolkit does.
class TestTreeRow : public QTreeWidgetItem
{
public:
    TestTreeRow(const QString &n_shortName, const QString &n_id);

    void setInput(const QSharedPointer<ValueInputState> &n_input);
    QSharedPointer<ValueInputState> input() const;
    void place();
    bool isPlaced() const;

    void setData(int column, int role, const QVariant &value) override;
    bool operator<(const QTreeWidgetItem &other) const override;

private:
    const QCollatorSortKey &sortKey() const;

    QSharedPointer<ValueInputState> m_input;
    bool m_placed = false;
    mutable std::optional<QCollatorSortKey> m_sortKey;
};

#endif // TESTTREEROW_H
