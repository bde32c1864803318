#ifndef WCLASSTESTAREA_H
#define WCLASSTESTAREA_H

#include "AlgorithmSolution.h"
#include "BaseCRUD.h"
#include "BaseWidget.h"
#include "TypeWorkSpaceWindow.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class BaseColleague;
class QTreeWidgetItem;
class CommandItem;
class ParameterModel;
class RuleModel;
class SelkoClass;
class TestModelColleague;
class TestRowWidgets;
class TestTreeRow;
class ValueInputHints;
class ValueInputState;
class dialogAlgGraph;

namespace Ui {
class wClassTestArea;
}

// The model test tab: one class of the open model with everything below it as a tree, a typed
// value input and a wanted box for every parameter. A run takes the filled inputs as known
// values and the ticked boxes as wanted parameters, calculates the class and writes the
// outcome into the console and, in red, into the inputs of the calculated parameters. An input
// is a plain state, which holds the tick of the wanted box as well; a placed row shows its input
// in a field and a box only while it is in sight.
class wClassTestArea : public QWidget, public BaseCRUD, public BaseWidget
{
    Q_OBJECT

public:
    wClassTestArea(bool n_unused = false, QWidget *parent = nullptr);
    ~wClassTestArea() override;

    void setRootClass(QSharedPointer<SelkoClass> n_class);
    // The test colleague; a colleague of another kind leaves the tab without one.
    void setColleague(BaseColleague *n_colleague);
    void retranslateUI();

    void run();
    void showGraph();
    void filterResult();
    void clearResult();

    bool deleteItem(CommandItem *n_command) override;
    bool updateItem(CommandItem *n_command) override;
    bool createItem(CommandItem *n_command) override;

    QStringList getTextAlgorithm() const;
    // Writes the result text of a completed run into the console and the inputs.
    void showResults(QSharedPointer<AlgorithmSolution> &n_solution);

signals:
    void changeDataWidget() override;

private slots:
    void on_objectsTree_itemExpanded(QTreeWidgetItem *item);
    void on_testButton_clicked();
    void on_showGraphCB_clicked();
    void on_clearButtton_clicked();
    void on_onlyResultsCB_clicked();
    void on_graphDialogClose();

private:
    void updateObjectsTree();
    void createObjectTree(QSharedPointer<SelkoClass> n_class, QTreeWidgetItem *n_parentRow,
        const ValueInputHints &n_hints);
    TestTreeRow *addParameterRow(
        QSharedPointer<ParameterModel> n_parameter, const ValueInputHints &n_hints);
    void placeParameterRow(TestTreeRow *n_row);
    void sortObjectsTree();
    void childrenChanged(QTreeWidgetItem *n_row);
    bool updateNode(QTreeWidgetItem *n_row, TypeWorkSpaceWindow n_kind, const QString &n_parentId,
        const QString &n_id);
    void deleteNode(QTreeWidgetItem *n_row, const QString &n_id);
    QTreeWidgetItem *findTreeWidgetItem(QTreeWidgetItem *n_row, const QString &n_id) const;
    void discardParameterValue(const QString &n_id);
    void clearParameterDataWidgets();

    void showOnlyResult();
    void showHideTestNotResultParameters(bool n_hide);
    void followFilter(const QSet<QString> &n_ids, bool n_hide);
    void followFilter(const QString &n_id, TestTreeRow *n_row, bool n_hide);

    void runTest();
    bool gatherRunInput(QHash<QString, QVariant> &n_known, QList<QString> &n_wanted);
    void runAlgorithm(const QHash<QString, QVariant> &n_known, const QList<QString> &n_wanted);
    void showRunMessage(const QString &n_text);

    void writeTextAlgorithm(QSharedPointer<AlgorithmSolution> &n_solution);
    QStringList gatherTextAlgorithm(QSharedPointer<AlgorithmSolution> &n_solution);
    QStringList gatherOutputStringFromRulesOrder(
        const QList<QSharedPointer<RuleModel>> &n_rules, int n_firstStep);
    QString notFoundEntry(const AlgorithmSolution::ParametersSet &n_parameters) const;

    void showGraphClick();
    void createGraphDialog();
    void drawGraph();

    QString testText(int n_offset) const;
    QString errorText(int n_offset) const;
    QString testTitle() const;

    std::unique_ptr<Ui::wClassTestArea> ui;
    TestModelColleague *m_colleague = nullptr;
    QSharedPointer<SelkoClass> m_testedClass;
    // Every parameter's input, in the order in which a run meets them.
    QHash<QString, QSharedPointer<ValueInputState>> m_valueInputs;
    // The rows of the parameters, each holding its input. A row is placed once the row above it
    // was opened; a row never placed never shows a box, and so its parameter is never wanted.
    QHash<QString, TestTreeRow *> m_parameterRows;
    std::unique_ptr<TestRowWidgets> m_rowWidgets;
    AlgorithmSolution m_solution;
    QStringList m_resultText;
    dialogAlgGraph *m_graphDialog = nullptr;
    bool m_onlyResults = false;

    // The tree is re-sorted only where rows came or were renamed since it was last sorted.
    bool m_sortedAscending = false;
    QSet<QTreeWidgetItem *> m_unsortedRows;
    // The rows shown follow the filter once it was applied: what was last applied, the rows that
    // may not follow it (new rows, rows written into) and the rows kept because of a result,
    // which typing takes away.
    bool m_filterHides = false;
    QSet<QString> m_filterPending;
    QSet<QString> m_keptResults;

    const int m_titleOffset = 40;
    const int m_pathNotFoundOffset = 10;
    const int m_constraintFailedOffset = 30;
    const int m_notFoundOffset = 20;
    const int m_calculationErrorOffset = 50;
    const int m_followingAlgorithmOffset = 60;
    const int m_stepOffset = 70;
    const int m_ruleOffset = 80;
    const int m_relationOffset = 81;
    const int m_inputParametersOffset = 90;
    const int m_formulaOffset = 100;
    const int m_resultsOffset = 110;

    int m_ideErrorBase = 0;
    const int m_nullClassOffset = 30;
    const int m_noWantedOffset = 40;
    const int m_noKnownOffset = 41;
    const int m_uncaughtOffset = 2;
};

#endif // WCLASSTESTAREA_H
