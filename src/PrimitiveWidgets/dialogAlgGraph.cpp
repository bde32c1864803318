#include "dialogAlgGraph.h"

#include "ui_dialogAlgGraph.h"

#include "graphVisualization/LayeredGraphWidget.h"
#include "graphVisualization/PerFrameLayeredGraph.h"

dialogAlgGraph::dialogAlgGraph(QSharedPointer<SelkoClass> n_class, QWidget *n_parent)
    : QDialog(n_parent)
    , ui(new Ui::dialogAlgGraph)
    , m_class(n_class)
    , m_wholeView(nullptr)
    , m_singleView(nullptr)
{
    ui->setupUi(this);

    m_wholeView = new LayeredGraphWidget(n_class, this);
    m_wholeView->setObjectName(QStringLiteral("wholeGraphView"));
    m_singleView = new LayeredGraphWidget(n_class, this);
    m_singleView->setObjectName(QStringLiteral("singleGraphView"));
    ui->mainVL->addWidget(m_wholeView);
    ui->mainVL->addWidget(m_singleView);
    m_wholeView->setVisible(true);
    m_singleView->setVisible(false);

    m_switcher = std::make_unique<PerFrameLayeredGraph>(m_wholeView, m_singleView);
}

// The switcher goes first: it refers to the two views, which the dialog's children outlive.
dialogAlgGraph::~dialogAlgGraph()
{
    m_switcher.reset();
}

// The whole view always takes the latest run, also while one rule is shown: coming back
// from that rule then shows the run the user made last.
void dialogAlgGraph::drawGraph(AlgorithmSolution &n_solution)
{
    m_wholeView->ChangeDataFromTestActions(n_solution);
    m_wholeView->ConnectRuleDoubleClick(m_switcher.get());
    m_wholeView->ConnectRuleClick();
}

void dialogAlgGraph::deleteAlgorithm()
{
    m_wholeView->DeleteAlgorithmItem();
    m_singleView->DeleteAlgorithmItem();
}

void dialogAlgGraph::updateSelkoData(QSharedPointer<SelkoClass> n_class)
{
    m_wholeView->updateSelkoData(n_class);
    m_singleView->updateSelkoData(n_class);
}

void dialogAlgGraph::retranslateUI()
{
    ui->retranslateUi(this);
}

void dialogAlgGraph::on_printButton_clicked()
{
    m_wholeView->print();
}
