#ifndef WLOGICCOMPARISONCONSTRAINT_H
#define WLOGICCOMPARISONCONSTRAINT_H

#include <QWidget>

#include <memory>

namespace Ui {
class wLogicComparisonConstraint;
}

// The logical operator joining two comparisons of a constraint's condition.
class wLogicComparisonConstraint : public QWidget
{
    Q_OBJECT

public:
    explicit wLogicComparisonConstraint(QWidget *parent = nullptr);
    ~wLogicComparisonConstraint() override;

    QString getLogicComparison() const;

private:
    std::unique_ptr<Ui::wLogicComparisonConstraint> ui;
};

#endif // WLOGICCOMPARISONCONSTRAINT_H
