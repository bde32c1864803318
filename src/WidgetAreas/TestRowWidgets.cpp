/*
 * Builds the field or box of each widget column and ties it to the input of the row it currently
 * stands in. The row delegate has a widget made, binds it to a row and unbinds it when its cell
 * closes, so the state lives in the shared input. A box reaches its input through a hash keyed by
 * the box.
 */
#include "TestRowWidgets.h"

#include "PrimitiveWidgets/ValueInputState.h"
#include "PrimitiveWidgets/widgetLineEditWithUIDMember.h"
#include "TestTreeRow.h"

#include <QCheckBox>
#include <QSignalBlocker>

TestRowWidgets::TestRowWidgets(QObject *parent)
    : QObject(parent)
{
}

QVector<int> TestRowWidgets::widgetColumns() const
{
    return { VALUE_COLUMN, WANTED_COLUMN };
}

bool TestRowWidgets::showsWidgets(const QTreeWidgetItem *n_row) const
{
    // The cast is unchecked: every row of the tree must be a TestTreeRow.
    return static_cast<const TestTreeRow *>(n_row)->isPlaced();
}

// A parameter row may be placed once its class's row is opened.
bool TestRowWidgets::hasWidgetRoom(const QTreeWidgetItem *n_row) const
{
    return !static_cast<const TestTreeRow *>(n_row)->input().isNull();
}

QWidget *TestRowWidgets::makeWidget(int n_column, QWidget *n_parent)
{
    if (n_column == VALUE_COLUMN)
        return new widgetLineEditWithUIDMember(n_parent);
    auto *box = new QCheckBox(n_parent);
    // The input is looked up at each toggle because the box moves from row to row; an unbound box
    // gets a null pointer and writes nothing.
    connect(box, &QCheckBox::toggled, this, [this, box](bool n_ticked) {
        if (const QSharedPointer<ValueInputState> input = m_boxInputs.value(box))
            input->setWanted(n_ticked);
    });
    // Without this a deleted box's entry would keep its input alive.
    connect(box, &QObject::destroyed, this, [this](QObject *n_box) { m_boxInputs.remove(n_box); });
    return box;
}

// The box is given the tick without signalling it: the input has it already.
void TestRowWidgets::bindWidget(QTreeWidgetItem *n_row, int n_column, QWidget *n_widget)
{
    const QSharedPointer<ValueInputState> input = static_cast<TestTreeRow *>(n_row)->input();
    Q_ASSERT(input);
    if (!input)
        return;
    if (n_column == VALUE_COLUMN) {
        auto *field = static_cast<widgetLineEditWithUIDMember *>(n_widget);
        field->showState(input);
        field->setParentTreeWidgetItem(n_row);
        return;
    }
    auto *box = static_cast<QCheckBox *>(n_widget);
    m_boxInputs.insert(box, input);
    const QSignalBlocker blocker(box);
    box->setChecked(input->isWanted());
}

void TestRowWidgets::unbindWidget(int n_column, QWidget *n_widget)
{
    if (n_column == VALUE_COLUMN)
        static_cast<widgetLineEditWithUIDMember *>(n_widget)->releaseState();
    else
        m_boxInputs.remove(n_widget);
}
