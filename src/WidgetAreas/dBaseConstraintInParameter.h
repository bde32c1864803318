#ifndef DBASECONSTRAINTINPARAMETER_H
#define DBASECONSTRAINTINPARAMETER_H

#include <QDialog>
#include <QList>
#include <QVariant>

#include <memory>

class QAction;
class QToolBar;
class QVBoxLayout;
class wBaseComparisonConstraint;
class wLogicComparisonConstraint;

namespace Ui {
class dBaseConstraintInParameter;
}

// Builds the condition of a constraint on one parameter from rows of comparisons joined by
// logical operators, and writes it as the body of a constraint relation that sets "flag".
class dBaseConstraintInParameter : public QDialog
{
    Q_OBJECT

public:
    explicit dBaseConstraintInParameter(QVariant::Type n_type, QWidget *parent = nullptr);
    ~dBaseConstraintInParameter() override;

    void setParameterName(const QString &n_name);
    void setType(QVariant::Type n_type);
    void enableBaseComparison(bool n_enabled);
    QString getConstraintBody() const;

    QList<wBaseComparisonConstraint *> comparisonRows() const;
    QList<wLogicComparisonConstraint *> logicRows() const;

public slots:
    // Refuses while a number row does not hold a number, and tells the user why.
    void accept() override;

private slots:
    void addBaseComparisonConstraint();
    void addLogicComparisonConstraint();
    void removeLogicComparisonConstraint();
    void removeBaseComparisonConstraint();
    void on_okCancleButton_accepted();
    void on_okCancleButton_rejected();

private:
    void initializeAction();
    void connectAction();
    void addActionsOnBar();

    std::unique_ptr<Ui::dBaseConstraintInParameter> ui;
    QToolBar *m_toolBar = nullptr;
    QAction *m_addAction = nullptr;
    QAction *m_removeAction = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QList<wBaseComparisonConstraint *> m_comparisons;
    QList<wLogicComparisonConstraint *> m_logics;
    QString m_parameterName;
    QVariant::Type m_type;
    int m_textBeginKey = 0;
    const int m_addTextOffset = 20;
    const int m_removeTextOffset = 22;
    const int m_titleTextOffset = 24;
};

#endif // DBASECONSTRAINTINPARAMETER_H
