#ifndef LAYEREDGRAPHWIDGET_H
#define LAYEREDGRAPHWIDGET_H

#include "LayersManager.h"

#include <QGraphicsView>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class AlgorithmSolution;
class BaseNode;
class EdgeItem;
class QPrintPreviewDialog;
class QPrinter;
class RuleItem;
class RuleModel;
class SelkoClass;

// Draws one solution as a layered graph: a node for every parameter a rule of the chain
// reads or writes, a node for every rule, and arrows from inputs to their rule and from the
// rule to its outputs. Owns its scene and everything drawn in it. A rule click picks out the
// rule's edges, the wheel zooms and dragging the background scrolls.
class LayeredGraphWidget : public QGraphicsView
{
    Q_OBJECT

public:
    // The overlap of two horizontally neighbouring printed tiles.
    static const int FOR_PAGES_COVER = 2;

    static constexpr double ZOOM_STEP = 1.05;
    static constexpr double MIN_FACTOR = 0.08;
    static constexpr double MAX_FACTOR = 50;
    static constexpr double MIN_SCALE = 0.07;
    static constexpr double MAX_SCALE = 100;

    // Runs the print preview; tests replace it so nothing waits in a modal loop.
    using PreviewRunner = std::function<void(QPrintPreviewDialog *n_dialog)>;
    // Nodes made for a drawing and not yet handed to the layout.
    typedef std::vector<std::unique_ptr<BaseNode>> OwnedNodes;

    LayeredGraphWidget(QSharedPointer<SelkoClass> n_class, QWidget *n_parent = nullptr);
    ~LayeredGraphWidget() override;

    virtual void ChangeDataFromTestActions(AlgorithmSolution &n_solution);
    virtual BaseNode *createRuleItem(QSharedPointer<RuleModel> n_rule);
    virtual QVector<BaseNode *> createOutputParameterItems(
        AlgorithmSolution &n_solution, QSharedPointer<RuleModel> n_rule);
    QVector<BaseNode *> createInputParameterItems(
        AlgorithmSolution &n_solution, QSharedPointer<RuleModel> n_rule);

    // Draws the rule of a node of another view alone with its parameters, every element
    // looked up again in this widget's class. A failed look-up throws; the drawing is then
    // left empty.
    void AddSingeAlgorithmItem(const RuleItem *n_ruleNode);

    void ConnectRuleClick();
    void ConnectRuleDoubleClick(QObject *n_receiver);
    void DeleteAlgorithmItem();
    void updateSelkoData(QSharedPointer<SelkoClass> n_class);

    void setActive(bool n_active);
    bool isActive() const;

    void scaleView(double n_factor);
    void zoomIn();
    void zoomOut();

    void print();
    static int pagesCount(double n_extent, double n_pageExtent);
    static void setPreviewRunner(PreviewRunner n_runner);

    const LayersManager &getLayersManager() const;
    QVector<EdgeItem *> getParamToRuleEdges() const;
    QVector<EdgeItem *> getRuleToParamEdges() const;
    QPrintPreviewDialog *getPrintPreviewDialog() const;

public slots:
    void RuleClick(RuleItem *n_rule);

protected:
    void mousePressEvent(QMouseEvent *n_event) override;
    void mouseReleaseEvent(QMouseEvent *n_event) override;
    void wheelEvent(QWheelEvent *n_event) override;
    void scrollContentsBy(int n_dx, int n_dy) override;

    void createEdgeItems(
        QVector<BaseNode *> *n_inputs, BaseNode *n_rule, QVector<BaseNode *> *n_outputs);
    void addEdgeFromParamToRule(BaseNode *n_parameter, BaseNode *n_rule);
    void addEdgeFromRuleToParam(BaseNode *n_rule, BaseNode *n_parameter);
    void addEdgesToScene();

private slots:
    void printerPreview(QPrinter *n_printer);

private:
    void replaceScene();
    // Hands one rule's nodes to the layout, discards the inputs it did not place and joins
    // the placed nodes by edges.
    void placeRule(OwnedNodes &n_inputs, std::unique_ptr<BaseNode> n_rule, OwnedNodes &n_outputs);
    // Puts every node and then every edge into the scene.
    void showDrawing();
    EdgeItem *createEdge(BaseNode *n_source, BaseNode *n_destination);
    static PreviewRunner &previewRunner();

    LayersManager m_layersManager;
    BaseNode *m_pickedRule;
    QVector<EdgeItem *> m_paramToRuleEdges;
    QVector<EdgeItem *> m_ruleToParamEdges;
    QGraphicsScene *m_scene;
    QSharedPointer<SelkoClass> m_class;
    QPrintPreviewDialog *m_printPreviewDialog;
    bool m_active;
    // The printer of the last preview: the kept dialog refers to it, so it lives as long.
    std::unique_ptr<QPrinter> m_printer;
};

#endif // LAYEREDGRAPHWIDGET_H
