#ifndef TESTROWWIDGETS_H
#define TESTROWWIDGETS_H

#include "RowWidgetSource.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>

class ValueInputState;

// The value fields and wanted boxes of a test tab's tree, whose rows are TestTreeRow rows. A
// placed parameter row shows its input: the field its text, colour and hint, the box its tick,
// for as long as the row holds them; what the user types or ticks goes into the input at once.
class TestRowWidgets : public QObject, public RowWidgetSource
{
    Q_OBJECT

public:
    static const int VALUE_COLUMN = 1;
    static const int WANTED_COLUMN = 2;

    explicit TestRowWidgets(QObject *parent = nullptr);

    QVector<int> widgetColumns() const override;
    bool showsWidgets(const QTreeWidgetItem *n_row) const override;
    bool hasWidgetRoom(const QTreeWidgetItem *n_row) const override;
    QWidget *makeWidget(int n_column, QWidget *n_parent) override;
    void bindWidget(QTreeWidgetItem *n_row, int n_column, QWidget *n_widget) override;
    void unbindWidget(int n_column, QWidget *n_widget) override;

private:
    QHash<const QObject *, QSharedPointer<ValueInputState>> m_boxInputs;
};

#endif // TESTROWWIDGETS_H
