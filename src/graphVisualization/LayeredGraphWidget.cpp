/*
 * Turns a solution, or one rule taken from another view, into a scene of nodes and edges, which
 * can be zoomed, scrolled and printed. Each rule's new nodes go through placeRule to the layout,
 * which may answer with older nodes for the same parameters, and edges join the nodes it returns.
 * The layout and two edge lists keep track of what has to be deleted, so DeleteAlgorithmItem must
 * run before the scene is replaced. Printing hands a dialog to the preview runner, and the
 * dialog's paint requests come back to printerPreview.
 */
#include "LayeredGraphWidget.h"

#include "AlgorithmSolution.h"
#include "EdgeItem.h"
#include "ParameterItem.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "RelationModel.h"
#include "RuleItem.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "TilePrinter.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSet>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {
const QColor EDGE_COLOR(Qt::black);
const QColor EDGE_OUTGOING_COLOR(Qt::red);
const QColor EDGE_INCOMING_COLOR(60, 179, 113, 255);
const double EDGE_LINE_WIDTH = 1.2;
const double EDGE_ARROW_SIZE = 18;
const double EDGE_ARROW_ANGLE_DIVISOR = 2.4;
// The depth of a drawing's item index. The toolkit's own choice grows with the number of items
// and enters each node of a long, narrow drawing into hundreds of cells; a thousand cells hold
// it in a fraction of the memory and still find the items in sight at once.
const int INDEX_DEPTH = 10;

// Placement of the printed tiles and their footers on the page, in the units of the
// never-shown view through which the scene is rendered.
const int PRINT_TOP_OFFSET = 65;
const int PRINT_LEFT = -99;
// This is PRINT_FIRST_TILE_EXTRA_WIDTH minus PRINT_LEFT, 2 + 99, so a single page ends at the same
// right edge as the first of several tiles. Change the three together.
const int PRINT_SINGLE_EXTRA_WIDTH = 101;
const int PRINT_FIRST_TILE_EXTRA_WIDTH = 2;
const int PRINT_TARGET_SHRINK = 10;
const int PRINT_PAGE_SHRINK = 10;
const int FOOTER_MARGIN = 10;

// Gives up ownership: the caller has to delete the returned nodes or pass them on. The source
// vector is emptied, so no null pointers stay behind in it.
QVector<BaseNode *> release(LayeredGraphWidget::OwnedNodes &n_nodes)
{
    QVector<BaseNode *> nodes;
    for (auto &node : n_nodes)
        nodes.append(node.release());
    n_nodes.clear();
    return nodes;
}

// Tiles are cut in the coordinates of the never-shown view, which keeps the toolkit's default
// size and centres a scene smaller than itself; the footer goes where its tile shows in the
// scene, its whole text inside the tile's bottom right corner.
void placeFooter(
    QGraphicsSimpleTextItem &n_footer, const QGraphicsView &n_view, const QRect &n_tile)
{
    const QRectF tile = n_view.mapToScene(n_tile).boundingRect();
    const QPointF margin(FOOTER_MARGIN, FOOTER_MARGIN);
    // The text's own bottom right corner is subtracted as well: with a tile ending at (700, 500)
    // and a text of 80 by 15 from its origin, the footer is put at (610, 475) and ends 10 units
    // inside both edges.
    n_footer.setPos(tile.bottomRight() - margin - n_footer.boundingRect().bottomRight());
}

// One node per parameter, even when a rule takes a parameter under two variable names.
QVector<BaseNode *> parameterItems(const QHash<QString, QSharedPointer<ParameterModel>> &n_links)
{
    // The nodes stay in owning pointers until the end, so an exception halfway through frees those
    // already made.
    LayeredGraphWidget::OwnedNodes nodes;
    QSet<QString> ids;
    for (const QSharedPointer<ParameterModel> &parameter : n_links) {
        if (parameter.isNull() || ids.contains(parameter->getId()))
            continue;
        ids.insert(parameter->getId());
        auto node = std::make_unique<ParameterItem>(parameter, parameter->getValueStr());
        node->setLabelName(parameter->getShortName());
        node->setToolTip(PlainToolTip::of(parameter->getShortName()));
        nodes.push_back(std::move(node));
    }
    return release(nodes);
}
}

LayeredGraphWidget::LayeredGraphWidget(QSharedPointer<SelkoClass> n_class, QWidget *n_parent)
    : QGraphicsView(n_parent)
    , m_layersManager()
    , m_pickedRule(nullptr)
    , m_scene(new QGraphicsScene(this))
    , m_class(n_class)
    , m_printPreviewDialog(nullptr)
    , m_active(false)
    , m_printer()
{
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // With a null rectangle the scene takes its extent from its items. Such an extent grows but
    // does not shrink when items go, so a new drawing gets a new scene.
    m_scene->setSceneRect(QRectF());
    setScene(m_scene);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(ScrollHandDrag);
    // With automatic updates off, mousePressEvent switches them on for as long as a button is
    // held, and scrollContentsBy asks for its own repaint.
    setViewportUpdateMode(NoViewportUpdate);
    setInteractive(true);
}

// The preview dialog goes before the printer it refers to.
LayeredGraphWidget::~LayeredGraphWidget()
{
    // The scene is a child of this widget and is destroyed only after this body, when the nodes
    // and edges have already left it.
    DeleteAlgorithmItem();
    delete m_printPreviewDialog;
}

// Call this only after DeleteAlgorithmItem: a scene deletes the items it still holds, and the
// layout and the edge lists would then delete them a second time.
void LayeredGraphWidget::replaceScene()
{
    delete m_scene;
    m_scene = new QGraphicsScene(this);
    m_scene->setBspTreeDepth(INDEX_DEPTH);
    m_scene->setSceneRect(QRectF());
    setScene(m_scene);
}

// Rules are drawn in the solution's order, which matters: a rule's inputs are matched with the
// nodes that earlier rules have placed, so an output of one rule becomes the input of a later one
// without a second node.
void LayeredGraphWidget::ChangeDataFromTestActions(AlgorithmSolution &n_solution)
{
    DeleteAlgorithmItem();
    replaceScene();

    const QList<QSharedPointer<RuleModel>> rules = n_solution.getRulesOrder();
    for (const QSharedPointer<RuleModel> &rule : rules) {
        if (rule.isNull())
            continue;
        // Everything made for the rule is held by owning pointers until placeRule takes it, so a
        // throw while the outputs are made loses no node.
        OwnedNodes inputs;
        for (BaseNode *node : createInputParameterItems(n_solution, rule))
            inputs.emplace_back(node);
        std::unique_ptr<BaseNode> ruleNode(createRuleItem(rule));
        OwnedNodes outputs;
        for (BaseNode *node : createOutputParameterItems(n_solution, rule))
            outputs.emplace_back(node);
        placeRule(inputs, std::move(ruleNode), outputs);
    }
    showDrawing();
}

void LayeredGraphWidget::placeRule(
    OwnedNodes &n_inputs, std::unique_ptr<BaseNode> n_rule, OwnedNodes &n_outputs)
{
    QVector<BaseNode *> inputs = release(n_inputs);
    QVector<BaseNode *> outputs = release(n_outputs);
    AlgorithmItems placed
        = m_layersManager.AddSingeAlgorithmItems(&inputs, n_rule.release(), &outputs);
    // For a parameter already in the drawing, the layout returns the older node and leaves the new
    // one here to be deleted. Outputs differ: the layout has itself deleted those it did not
    // place, so from here on only placed.outputs may be used, not outputs.
    for (BaseNode *input : qAsConst(inputs)) {
        if (!placed.inputs.contains(input))
            delete input;
    }
    createEdgeItems(&placed.inputs, placed.rule, &placed.outputs);
}

void LayeredGraphWidget::showDrawing()
{
    m_layersManager.AddToScene(m_scene);
    addEdgesToScene();
}

QVector<BaseNode *> LayeredGraphWidget::createInputParameterItems(
    AlgorithmSolution &, QSharedPointer<RuleModel> n_rule)
{
    return parameterItems(n_rule->getInputParameters());
}

QVector<BaseNode *> LayeredGraphWidget::createOutputParameterItems(
    AlgorithmSolution &, QSharedPointer<RuleModel> n_rule)
{
    return parameterItems(n_rule->getOutputParameters());
}

BaseNode *LayeredGraphWidget::createRuleItem(QSharedPointer<RuleModel> n_rule)
{
    const QString description = n_rule->getDescription();
    // A rule without a relation never passes the integrity check before a run; should one
    // reach the drawing, it shows its description alone.
    const QSharedPointer<RelationModel> relation = n_rule->m_relation.toStrongRef();
    const QString code = relation.isNull() ? QString() : relation->getCode().trimmed();

    auto *node = new RuleItem(n_rule);
    node->setLongLabelName(description, code);
    node->setToolTip(PlainToolTip::of(code));
    return node;
}

// The node has to come from another view, because this widget's own nodes are destroyed before
// n_ruleNode is read.
void LayeredGraphWidget::AddSingeAlgorithmItem(const RuleItem *n_ruleNode)
{
    DeleteAlgorithmItem();
    replaceScene();

    if (m_class.isNull()) {
        throw PointerIsNull(QStringLiteral("LayeredGraphWidget"),
            QStringLiteral("AddSingeAlgorithmItem(const RuleItem *n_ruleNode)"),
            QSharedPointer<ExceptionSelko>());
    }
    const QSharedPointer<RuleModel> rule = m_class->getRule(n_ruleNode->getId());
    const QSharedPointer<RelationModel> relation = m_class->getRelationPtr(rule->getRelationName());
    std::unique_ptr<BaseNode> ruleNode(new RuleItem(rule, relation));

    OwnedNodes inputs;
    OwnedNodes outputs;
    const QList<BaseEdge *> edges = n_ruleNode->getEdges();
    for (const BaseEdge *edge : edges) {
        const BaseNode *parameterNode = nullptr;
        OwnedNodes *side = nullptr;
        // The edge's direction tells the side: a parameter at the source is an input, while a rule
        // at the source makes the destination an output. An edge starting at any other type of
        // node is passed over.
        if (edge->getSoureceNode()->getType() == BaseNode::TYPE_PARAMETER) {
            parameterNode = edge->getSoureceNode();
            side = &inputs;
        } else if (edge->getSoureceNode()->getType() == BaseNode::TYPE_RULE) {
            parameterNode = edge->getDestinationNode();
            side = &outputs;
        } else {
            continue;
        }
        const QSharedPointer<ParameterModel> parameter
            = m_class->getParameter(parameterNode->getId());
        auto node = std::make_unique<ParameterItem>(parameter, parameter->getValue().toString());
        node->setLabelName(parameter->getShortName());
        // If the other view shows one parameter twice on the same side, two nodes with one id
        // arise here; the layout places the first and the second is deleted.
        side->push_back(std::move(node));
    }
    placeRule(inputs, std::move(ruleNode), outputs);
    showDrawing();
}

void LayeredGraphWidget::createEdgeItems(
    QVector<BaseNode *> *n_inputs, BaseNode *n_rule, QVector<BaseNode *> *n_outputs)
{
    // One parameter can be an output of several rules and so have several nodes; a rule reading it
    // gets an edge from each of them.
    for (BaseNode *input : qAsConst(*n_inputs))
        addEdgeFromParamToRule(input, n_rule);
    for (BaseNode *output : qAsConst(*n_outputs))
        addEdgeFromRuleToParam(n_rule, output);
}

// Both end nodes learn of the edge but do not own it. The caller has to enter it in one of the two
// edge lists, through which it is later added to the scene and deleted.
EdgeItem *LayeredGraphWidget::createEdge(BaseNode *n_source, BaseNode *n_destination)
{
    auto *edge = new EdgeItem(n_source, n_destination, EDGE_COLOR, EDGE_OUTGOING_COLOR,
        EDGE_INCOMING_COLOR, EDGE_LINE_WIDTH, EDGE_ARROW_SIZE, EDGE_ARROW_ANGLE_DIVISOR, nullptr);
    n_source->addEdge(edge);
    n_destination->addEdge(edge);
    return edge;
}

void LayeredGraphWidget::addEdgeFromParamToRule(BaseNode *n_parameter, BaseNode *n_rule)
{
    m_paramToRuleEdges.append(createEdge(n_parameter, n_rule));
}

void LayeredGraphWidget::addEdgeFromRuleToParam(BaseNode *n_rule, BaseNode *n_parameter)
{
    m_ruleToParamEdges.append(createEdge(n_rule, n_parameter));
}

void LayeredGraphWidget::addEdgesToScene()
{
    for (EdgeItem *edge : qAsConst(m_paramToRuleEdges))
        m_scene->addItem(edge);
    for (EdgeItem *edge : qAsConst(m_ruleToParamEdges))
        m_scene->addItem(edge);
}

// Connections are made to the rule nodes that exist now, so this has to be called after each new
// drawing. A second call for the same drawing would run the slot twice per click.
void LayeredGraphWidget::ConnectRuleClick()
{
    m_layersManager.ConnectRuleClick(this);
}

void LayeredGraphWidget::ConnectRuleDoubleClick(QObject *n_receiver)
{
    m_layersManager.ConnectRuleDoubleClick(n_receiver);
}

// Empties the drawing but keeps the scene object. The lists are cleared along with the deletions,
// so a repeated call finds nothing to delete.
void LayeredGraphWidget::DeleteAlgorithmItem()
{
    m_layersManager.Delete();
    qDeleteAll(m_paramToRuleEdges);
    m_paramToRuleEdges.clear();
    qDeleteAll(m_ruleToParamEdges);
    m_ruleToParamEdges.clear();
    // The picked rule was one of the nodes just deleted; without this reset the next RuleClick
    // would use a dangling pointer.
    m_pickedRule = nullptr;
}

// The current drawing stays as it is; the new class is first used by the next
// AddSingeAlgorithmItem.
void LayeredGraphWidget::updateSelkoData(QSharedPointer<SelkoClass> n_class)
{
    m_class = n_class;
}

void LayeredGraphWidget::setActive(bool n_active)
{
    m_active = n_active;
}

bool LayeredGraphWidget::isActive() const
{
    return m_active;
}

void LayeredGraphWidget::RuleClick(RuleItem *n_rule)
{
    // The old highlight is undone first, which matters when the same rule is clicked again: in the
    // reverse order the highlight just set would be cleared.
    if (m_pickedRule) {
        m_pickedRule->setUnPickedOut();
        const QList<BaseEdge *> edges = m_pickedRule->getEdges();
        for (BaseEdge *edge : edges)
            edge->setUnPickedOut();
    }
    n_rule->setPickedOutAllEdges();
    m_pickedRule = n_rule;
}

void LayeredGraphWidget::scaleView(double n_factor)
{
    const double factor = qBound(MIN_FACTOR, n_factor, MAX_FACTOR);
    // The factor is tried on a copy of the view's transform, and the width of a mapped unit square
    // gives the scale that would result.
    const double scaled = transform().scale(factor, factor).mapRect(QRectF(0, 0, 1, 1)).width();
    // A step leading outside the limits is dropped, not shortened: at a scale of 98, a zoom by
    // 1.05 would give 102.9, above 100, so the view stays at 98.
    if (scaled < MIN_SCALE || scaled > MAX_SCALE)
        return;
    scale(factor, factor);
}

void LayeredGraphWidget::zoomIn()
{
    scaleView(ZOOM_STEP);
}

void LayeredGraphWidget::zoomOut()
{
    // The reciprocal makes one step out undo one step in, apart from rounding.
    scaleView(1 / ZOOM_STEP);
}

void LayeredGraphWidget::wheelEvent(QWheelEvent *n_event)
{
    if (n_event->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    // The event does not reach the base class, so the wheel zooms without scrolling as well. The
    // size of the turn is ignored: one event is one step.
    n_event->accept();
}

void LayeredGraphWidget::mousePressEvent(QMouseEvent *n_event)
{
    // Set before the base class handles the press, so that changes made by the pressed item are
    // already repainted, as is everything during a drag.
    setViewportUpdateMode(FullViewportUpdate);
    QGraphicsView::mousePressEvent(n_event);
}

void LayeredGraphWidget::mouseReleaseEvent(QMouseEvent *n_event)
{
    // The base class goes first, so that what the release changes is still handled with updates
    // on.
    QGraphicsView::mouseReleaseEvent(n_event);
    setViewportUpdateMode(NoViewportUpdate);
}

// The view repaints nothing by itself while no button is down, and a scroll is no change of
// the scene: what scrolls into it is drawn here, however it was scrolled.
void LayeredGraphWidget::scrollContentsBy(int n_dx, int n_dy)
{
    QGraphicsView::scrollContentsBy(n_dx, n_dy);
    viewport()->update();
}

// One runner serves all widgets of this class. It starts out empty, in which case print opens the
// dialog itself. Being a local static, it is created on first use.
LayeredGraphWidget::PreviewRunner &LayeredGraphWidget::previewRunner()
{
    static PreviewRunner runner;
    return runner;
}

void LayeredGraphWidget::setPreviewRunner(PreviewRunner n_runner)
{
    previewRunner() = std::move(n_runner);
}

void LayeredGraphWidget::print()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // In full page mode the page rectangle read in printerPreview covers the whole sheet, and the
    // margins are subtracted there by hand.
    printer->setFullPage(true);

    // The old dialog has to be deleted before m_printer is replaced, because that assignment
    // destroys the printer the dialog refers to.
    if (m_printPreviewDialog) {
        disconnect(m_printPreviewDialog, SIGNAL(paintRequested(QPrinter *)), this,
            SLOT(printerPreview(QPrinter *)));
        delete m_printPreviewDialog;
    }
    m_printer = std::move(printer);
    m_printPreviewDialog = new QPrintPreviewDialog(m_printer.get());
    connect(m_printPreviewDialog, SIGNAL(paintRequested(QPrinter *)), this,
        SLOT(printerPreview(QPrinter *)));

    if (previewRunner())
        previewRunner()(m_printPreviewDialog);
    else
        m_printPreviewDialog->exec();
}

// Rounds up to whole pages, counting each page as 10 units shorter than it is: at a page extent of
// 800, a drawing of 1580 needs 1580 / 790 = 2 pages and one of 1581 needs 3. An extent of 0 gives
// 0 pages. The page extent has to be greater than 10.
int LayeredGraphWidget::pagesCount(double n_extent, double n_pageExtent)
{
    const double quotient = n_extent / (n_pageExtent - PRINT_PAGE_SHRINK);
    const int whole = static_cast<int>(quotient);
    return quotient > whole ? whole + 1 : whole;
}

void LayeredGraphWidget::printerPreview(QPrinter *n_printer)
{
    const QMarginsF margins = n_printer->pageLayout().margins();
    const int left = static_cast<int>(margins.left());
    const int right = static_cast<int>(margins.right());
    const int top = static_cast<int>(margins.top() - PRINT_TOP_OFFSET);
    const QRectF page = n_printer->pageRect(QPrinter::DevicePixel);
    const double width = page.width();
    const double height = page.height();

    const QRectF drawing = m_scene->itemsBoundingRect();
    const int columns = pagesCount(drawing.width(), width);
    const int rows = pagesCount(drawing.height(), height);
    const int total = columns * rows;

    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // This view is never shown; it only supplies the mapping between the scene and the coordinates
    // in which the tiles are cut.
    QGraphicsView renderView(m_scene);

    QPainter painter;
    if (!painter.begin(n_printer))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QGraphicsSimpleTextItem footer;

    const QRectF target(0, 0, width - left - right - PRINT_TARGET_SHRINK, height);
    // An empty drawing gives a total of 0 and also takes this path, which prints one page without
    // a footer.
    if (total <= 1) {
        const QRect source(PRINT_LEFT, top,
            static_cast<int>(width - left - right + PRINT_SINGLE_EXTRA_WIDTH),
            static_cast<int>(height));
        renderView.render(&painter, target, source, Qt::KeepAspectRatio);
        painter.end();
        return;
    }

    TilePrinter tiles(renderView, QSizeF(width, height));
    const bool pageRange = n_printer->printRange() == QPrinter::PageRange;
    bool printedAny = false;
    int pageNumber = 0;
    // Pages are numbered row by row, left to right. With a page width of 1000 and no side margins,
    // the tiles of a row run from -99 to 1002, 1000 to 2002 and 2000 to 3002, each overlapping its
    // neighbour by FOR_PAGES_COVER. Rows do not overlap.
    for (int row = 0; row < rows; ++row) {
        const double tileTop = top + row * height;
        const double tileBottom = tileTop + height;
        double tileLeft = PRINT_LEFT;
        double tileRight = width - left - right + PRINT_FIRST_TILE_EXTRA_WIDTH;
        for (int column = 0; column < columns; ++column) {
            if (column > 0) {
                tileLeft = tileRight - FOR_PAGES_COVER;
                tileRight += width;
            }
            // Tile edges and page number advance before the range check, so skipped pages still
            // count: printing pages 3 to 4 of 6 starts with the right tile and the footer "Page #3
            // of 6".
            ++pageNumber;
            const QRect source(static_cast<int>(tileLeft), static_cast<int>(tileTop),
                static_cast<int>(tileRight - tileLeft), static_cast<int>(tileBottom - tileTop));
            if (pageRange
                && (pageNumber < n_printer->fromPage() || pageNumber > n_printer->toPage()))
                continue;

            // The painter starts on a page of its own, so a new one is asked for only between
            // printed pages. Otherwise the output would begin with a blank page.
            if (printedAny)
                n_printer->newPage();
            printedAny = true;
            footer.setText(tr("Page #") + QString::number(pageNumber) + QStringLiteral(" of ")
                + QString::number(total));
            // The text has to be set before this call, since the footer's position depends on the
            // size of its text.
            placeFooter(footer, renderView, source);
            tiles.render(&painter, target, source, &footer);
        }
    }
    painter.end();
}

const LayersManager &LayeredGraphWidget::getLayersManager() const
{
    return m_layersManager;
}

// The list is a copy, but its edges still belong to the widget and are gone after
// DeleteAlgorithmItem.
QVector<EdgeItem *> LayeredGraphWidget::getParamToRuleEdges() const
{
    return m_paramToRuleEdges;
}

QVector<EdgeItem *> LayeredGraphWidget::getRuleToParamEdges() const
{
    return m_ruleToParamEdges;
}

// Null until print is first called; each further print replaces the dialog and deletes the earlier
// one.
QPrintPreviewDialog *LayeredGraphWidget::getPrintPreviewDialog() const
{
    return m_printPreviewDialog;
}
