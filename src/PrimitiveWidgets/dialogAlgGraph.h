#ifndef DIALOGALGGRAPH_H
#define DIALOGALGGRAPH_H

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class AlgorithmSolution;
class LayeredGraphWidget;
class PerFrameLayeredGraph;
class SelkoClass;

namespace Ui {
class dialogAlgGraph;
}

// The modeless window in which a test tab shows the graph of its last completed run: a
// print button over the whole-solution view, which a double click on a rule narrows to that
// rule alone (and back). Closing only hides it; the tab owns it for the tab's life.
class dialogAlgGraph : public QDialog
{
    Q_OBJECT

public:
    dialogAlgGraph(QSharedPointer<SelkoClass> n_class, QWidget *n_parent = nullptr);
    ~dialogAlgGraph() override;

    // Draws the solution into the whole-solution view; which view is shown does not change.
    void drawGraph(AlgorithmSolution &n_solution);
    // Empties both views; which one is shown stays.
    void deleteAlgorithm();
    // The class in which the single-rule view looks its elements up.
    void updateSelkoData(QSharedPointer<SelkoClass> n_class);
    void retranslateUI();

private slots:
    void on_printButton_clicked();

private:
    std::unique_ptr<Ui::dialogAlgGraph> ui;
    QSharedPointer<SelkoClass> m_class;
    LayeredGraphWidget *m_wholeView;
    LayeredGraphWidget *m_singleView;
    std::unique_ptr<PerFrameLayeredGraph> m_switcher;
};

#endif // DIALOGALGGRAPH_H
