/*
 * Builds small rule sets with GraphModel, lets a LayeredGraphWidget draw a solution of them and
 * compares the items in its scene with expected positions, labels and edges. Other tests send
 * mouse, wheel and key events to the widget or its viewport and check the picked out edges, the
 * zoom factor and the repaints. The drawing has to be made before nodes are looked up, and the
 * widget has to be exposed before clicks or paint events count. Tests of the view alone use a null
 * model.
 */
#include "GraphModel.h"
#include "ScenePositions.h"

#include "graphVisualization/EdgeItem.h"
#include "graphVisualization/LayeredGraphWidget.h"
#include "graphVisualization/ParameterItem.h"
#include "graphVisualization/RuleItem.h"

#include <QScrollBar>
#include <QtTest>

// The graph view draws a solution's chain of rules, picks out a clicked rule's edges and
// zooms with the wheel within fixed limits.
class tst_GraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void drawing_data();
    void drawing();
    void drawingOfARun_data();
    void drawingOfARun();
    void nodesShowNamesValuesAndCode();
    void secondDrawingStartsAtTheOldBorder();
    void clickPicksOutOneRuleAtATime();
    void zoom_data();
    void zoom();
    void scaleViewClampsItsFactor_data();
    void scaleViewClampsItsFactor();
    void pressRepaintsWholeViewUntilRelease();
    void scrollingRepaints_data();
    void scrollingRepaints();

private:
    static QStringList positions(const LayeredGraphWidget &n_widget);
    static QStringList drawingOf(const LayeredGraphWidget &n_widget);
    static BaseNode *node(const LayeredGraphWidget &n_widget, const QString &n_id);
    static void click(LayeredGraphWidget &n_widget, BaseNode *n_node);
    static void wheel(LayeredGraphWidget &n_widget, int n_delta);
    static GraphModel model();
};

// B is the output of r1 and the input of r2, and A is the input of both r1 and r3. So r1 with r2
// gives a chain and r1 with r3 a fork. Each test gets a model of its own and may change its
// values.
GraphModel tst_GraphWidget::model()
{
    GraphModel m;
    m.rule("r1", { "A" }, { "B" });
    m.rule("r2", { "B" }, { "C" });
    m.rule("r3", { "A" }, { "D" });
    return m;
}

QStringList tst_GraphWidget::positions(const LayeredGraphWidget &n_widget)
{
    return nodePositions(n_widget.scene());
}

// Gives null when no node has the id, and the callers use the result unchecked, so they may only
// ask for nodes that the solution draws. For an id drawn twice it gives whichever the scene lists
// first.
BaseNode *tst_GraphWidget::node(const LayeredGraphWidget &n_widget, const QString &n_id)
{
    const QList<QGraphicsItem *> items = n_widget.scene()->items();
    for (QGraphicsItem *item : items) {
        auto *found = dynamic_cast<BaseNode *>(item);
        if (found && found->getId() == n_id)
            return found;
    }
    return nullptr;
}

void tst_GraphWidget::click(LayeredGraphWidget &n_widget, BaseNode *n_node)
{
    // The lower left corner of a node is clear of its label.
    const QPoint at = n_widget.mapFromScene(n_node->mapToScene(QPointF(-60, 25)));
    // Mouse events of a graphics view arrive at its viewport, so the position is in viewport
    // coordinates. The node has to lie in the visible part, or the click misses it.
    QTest::mouseClick(n_widget.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void tst_GraphWidget::wheel(LayeredGraphWidget &n_widget, int n_delta)
{
    const QPointF centre = n_widget.viewport()->rect().center();
    // Only the angle delta is set, where 120 is one notch of a usual mouse wheel. sendEvent()
    // returns after the event is handled, so the new scale can be read at once.
    QWheelEvent event(centre, n_widget.viewport()->mapToGlobal(centre.toPoint()), QPoint(),
        QPoint(0, n_delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(n_widget.viewport(), &event);
}

void tst_GraphWidget::drawing_data()
{
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("edges");

    // Parameters and rules take turns every 160 units downwards: A at 0, r1 at 160, B at 320, r2
    // at 480, C at 640. B is drawn once, and the four edges are A to r1, r1 to B, B to r2 and r2
    // to C.
    QTest::newRow("output of one rule is the input of the next")
        << QStringList { "r1", "r2" }
        << QStringList { "A@0,0", "B@0,320", "C@0,640", "r1@0,160", "r2@0,480" } << 4;
    // A stays a single node with an edge to each rule, and r3 with its output D stands 300 to the
    // right of r1.
    QTest::newRow("input of two rules is drawn once")
        << QStringList { "r1", "r3" }
        << QStringList { "A@0,0", "B@0,320", "D@300,320", "r1@0,160", "r3@300,160" } << 4;
    QTest::newRow("empty chain draws nothing") << QStringList() << QStringList() << 0;
}

void tst_GraphWidget::drawing()
{
    QFETCH(QStringList, chain);
    QFETCH(QStringList, expected);
    QFETCH(int, edges);

    GraphModel m = model();
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution solution = m.solution(chain);
    widget.ChangeDataFromTestActions(solution);

    QCOMPARE(positions(widget), expected);
    const int drawnEdges
        = widget.getParamToRuleEdges().size() + widget.getRuleToParamEdges().size();
    QCOMPARE(drawnEdges, edges);
}

// Every node as "id@x,y label", a parameter's with "=" and the text under it, sorted; then
// every edge as "source>destination" in the order the widget made them.
QStringList tst_GraphWidget::drawingOf(const LayeredGraphWidget &n_widget)
{
    QStringList nodes;
    const QList<QGraphicsItem *> items = n_widget.scene()->items();
    for (QGraphicsItem *item : items) {
        auto *node = dynamic_cast<BaseNode *>(item);
        if (!node)
            continue;
        QString line = QStringLiteral("%1@%2,%3 %4")
                           .arg(node->getId())
                           .arg(node->pos().x())
                           .arg(node->pos().y())
                           .arg(node->getLabelName());
        // Only parameters have a value under their label, so the cast decides whether "=" is
        // added. A parameter without a value ends in a bare "=", as in "D@0,640 D=".
        if (auto *parameter = dynamic_cast<ParameterItem *>(node))
            line += QLatin1Char('=') + parameter->getValueLabel()->toPlainText();
        nodes << line;
    }
    // Sorting makes the result independent of the scene's stacking order. The edges are added
    // after it, so their own order remains part of the comparison.
    nodes.sort();
    // All edges into rules come before all edges out of rules, which is why "A>r1", "B>r2" and
    // "C>r3" precede "r1>B" in the chain row.
    const QVector<EdgeItem *> edges
        = n_widget.getParamToRuleEdges() + n_widget.getRuleToParamEdges();
    for (const EdgeItem *edge : edges)
        nodes << edge->getSoureceNode()->getId() + QLatin1Char('>')
                + edge->getDestinationNode()->getId();
    return nodes;
}

// Rules are written "id|inputs|outputs|body" and constraints "id|inputs|body"; every known
// parameter is given 2.
void tst_GraphWidget::drawingOfARun_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QStringList>("constraints");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("drawing");

    // With every input at 2, D is 2 + 2 + 2 = 6. The rule stands under the middle input, at x 150.
    QTest::newRow("fan-in") << QStringList { "r1|A,B,C|D|D = A + B + C;" } << QStringList()
                            << QStringList { "A", "B", "C" } << QStringList { "D" }
                            << QStringList { "A@0,0 A=2", "B@150,0 B=2", "C@300,0 C=2",
                                   "D@150,320 D=6", "r1@150,160 r1\nD = A + B + C;", "A>r1", "B>r1",
                                   "C>r1", "r1>D" };
    // The label shows two statements and puts "..." for the third, but all three are run: B is 2,
    // C is 3 and D is 4. The outputs stand from left to right as D, B, C, and their edges are made
    // in that order, not in the order the rule lists them.
    QTest::newRow("fan-out") << QStringList { "r1|A|B,C,D|B = A; C = A + 1; D = A + 2;" }
                             << QStringList() << QStringList { "A" }
                             << QStringList { "B", "C", "D" }
                             << QStringList { "A@0,0 A=2", "B@-60,320 B=2", "C@90,320 C=3",
                                    "D@-210,320 D=4", "r1@0,160 r1\nB = A; C = A + 1; ...", "A>r1",
                                    "r1>D", "r1>B", "r1>C" };
    // Both rules read the same two nodes. C is 2 * 2 = 4 and D is 2 - 2 = 0, so E is 4. r2 stands
    // left of r1, and its edges come first.
    QTest::newRow("shared inputs")
        << QStringList { "r1|A,B|C|C = A * B;", "r2|A,B|D|D = A - B;", "r3|C,D|E|E = C + D;" }
        << QStringList() << QStringList { "A", "B" } << QStringList { "E" }
        << QStringList { "A@0,0 A=2", "B@150,0 B=2", "C@375,320 C=4", "D@75,320 D=0",
               "E@225,640 E=4", "r1@375,160 r1\nC = A * B;", "r2@75,160 r2\nD = A - B;",
               "r3@225,480 r3\nE = C + D;", "A>r2", "B>r2", "A>r1", "B>r1", "D>r3", "C>r3", "r2>D",
               "r1>C", "r3>E" };
    QTest::newRow("chain") << QStringList { "r1|A|B|B = A + 1;", "r2|B|C|C = B + 1;",
        "r3|C|D|D = C + 1;" }
                           << QStringList() << QStringList { "A" } << QStringList { "D" }
                           << QStringList { "A@0,0 A=2", "B@0,320 B=3", "C@0,640 C=4",
                                  "D@0,960 D=5", "r1@0,160 r1\nB = A + 1;",
                                  "r2@0,480 r2\nC = B + 1;", "r3@0,800 r3\nD = C + 1;", "A>r1",
                                  "B>r2", "C>r3", "r1>B", "r2>C", "r3>D" };
    // r1 yields null for X, so the run goes on through r2 and r3: Y is 3, X is 30 and D is 31. The
    // failed r1 stays in the drawing. X therefore appears twice, under r1 and under r3, both with
    // the final 30, and r4 gets an edge from each.
    QTest::newRow("rule failed, searched again")
        << QStringList { "r1|A|X|X = null;", "r2|A|Y|Y = A + 1;", "r3|Y|X|X = Y * 10;",
               "r4|X|D|D = X + 1;" }
        << QStringList() << QStringList { "A" } << QStringList { "D" }
        << QStringList { "A@0,0 A=2", "D@150,960 D=31", "X@0,320 X=30", "X@300,640 X=30",
               "Y@300,320 Y=3", "r1@0,160 r1\nX = null;", "r2@300,160 r2\nY = A + 1;",
               "r3@300,480 r3\nX = Y * 10;", "r4@150,800 r4\nD = X + 1;", "A>r1", "A>r2", "Y>r3",
               "X>r4", "X>r4", "r1>X", "r2>Y", "r3>X", "r4>D" };
    // Z is 2 - 5 = -3, so the constraint Z > 0 does not hold. D stays without a value, yet r2 and
    // D are still drawn. The constraint itself adds no node.
    QTest::newRow("constraint failed")
        << QStringList { "r1|A|Z|Z = A - 5;", "r2|Z|D|D = Z * 2;" }
        << QStringList { "k1|Z|flag = Z > 0;" } << QStringList { "A" } << QStringList { "D" }
        << QStringList { "A@0,0 A=2", "D@0,640 D=", "Z@0,320 Z=-3", "r1@0,160 r1\nZ = A - 5;",
               "r2@0,480 r2\nD = Z * 2;", "A>r1", "Z>r2", "r1>Z", "r2>D" };
}

void tst_GraphWidget::drawingOfARun()
{
    QFETCH(QStringList, rules);
    QFETCH(QStringList, constraints);
    QFETCH(QStringList, known);
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, drawing);

    GraphModel m;
    // Empty parts are dropped, so an empty field means no parameters and not one parameter with an
    // empty id.
    const auto ids
        = [](const QString &n_list) { return n_list.split(QLatin1Char(','), Qt::SkipEmptyParts); };
    for (const QString &rule : qAsConst(rules)) {
        // The fields are taken by position, so a rule needs all four and its body must not contain
        // the separator.
        const QStringList parts = rule.split(QLatin1Char('|'));
        m.rule(parts.at(0), ids(parts.at(1)), ids(parts.at(2)), parts.at(3));
    }
    for (const QString &constraint : qAsConst(constraints)) {
        const QStringList parts = constraint.split(QLatin1Char('|'));
        m.constraint(parts.at(0), ids(parts.at(1)), parts.at(2));
    }
    QHash<QString, QVariant> given;
    for (const QString &id : qAsConst(known))
        given.insert(id, 2.0);
    AlgorithmSolution solution = m.run(given, wanted);

    LayeredGraphWidget widget(m.modelClass());
    widget.ChangeDataFromTestActions(solution);
    QCOMPARE(drawingOf(widget), drawing);
}

void tst_GraphWidget::nodesShowNamesValuesAndCode()
{
    GraphModel m = model();
    // Set before the drawing is made, so A has a value to show while B has none and its text stays
    // empty.
    m.parameter("A")->setValue(2.5);
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution solution = m.solution({ "r1" });
    widget.ChangeDataFromTestActions(solution);

    auto *a = static_cast<ParameterItem *>(node(widget, "A"));
    QCOMPARE(a->getLabelName(), QStringLiteral("A"));
    QCOMPARE(a->toolTip(), QStringLiteral("A"));
    QCOMPARE(a->getValueLabel()->toPlainText(), QStringLiteral("2.5"));
    auto *b = static_cast<ParameterItem *>(node(widget, "B"));
    QCOMPARE(b->getValueLabel()->toPlainText(), QString());

    BaseNode *r1 = node(widget, "r1");
    // The label has the rule's id above its code, the tool tip the code alone.
    QCOMPARE(r1->getLabelName(), QStringLiteral("r1\nB = 1;"));
    QCOMPARE(r1->toolTip(), QStringLiteral("B = 1;"));
    QCOMPARE(r1->getEdges().size(), 2);
    // The edge from the input comes first and the edge to the output second.
    // clickPicksOutOneRuleAtATime() relies on this order when it takes edges by index.
    QCOMPARE(r1->getEdges().at(0)->getDestinationNode(), r1);
    QCOMPARE(r1->getEdges().at(1)->getSoureceNode(), r1);
}

void tst_GraphWidget::secondDrawingStartsAtTheOldBorder()
{
    GraphModel m = model();
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution both = m.solution({ "r1", "r3" });
    widget.ChangeDataFromTestActions(both);
    // Kept only to compare the address: the pointer must not be followed once a new drawing has
    // been made.
    QGraphicsScene *first = widget.scene();

    AlgorithmSolution one = m.solution({ "r1" });
    widget.ChangeDataFromTestActions(one);
    QVERIFY(widget.scene() != first);
    // The first drawing has r3 and D at x 300, and the second one starts there instead of at 0.
    // The rows keep their heights of 0, 160 and 320.
    QCOMPARE(positions(widget), QStringList({ "A@300,0", "B@300,320", "r1@300,160" }));
    // The scene rectangle must fit the new items exactly, so nothing of the old drawing's extent
    // is left to scroll through.
    QCOMPARE(widget.scene()->sceneRect(), widget.scene()->itemsBoundingRect());
}

void tst_GraphWidget::clickPicksOutOneRuleAtATime()
{
    GraphModel m = model();
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution solution = m.solution({ "r1", "r2" });
    widget.ChangeDataFromTestActions(solution);
    widget.ConnectRuleClick();
    // Tall enough for the nodes that are clicked, of which r2 is the lowest at y 480.
    widget.resize(500, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    BaseNode *r1 = node(widget, "r1");
    BaseNode *r2 = node(widget, "r2");
    BaseEdge *aToR1 = r1->getEdges().at(0);
    BaseEdge *r1ToB = r1->getEdges().at(1);
    BaseEdge *bToR2 = r2->getEdges().at(0);

    // A parameter belongs to rules but is not one, so clicking it must pick out no edge.
    click(widget, node(widget, "A"));
    QVERIFY(!aToR1->isPickedOut());
    QVERIFY(!r1ToB->isPickedOut());

    click(widget, r1);
    QVERIFY(r1->isSelected());
    // Edges into the picked rule turn green and edges out of it red. They are drawn at three times
    // the normal width, 3.6 against 1.2, and raised from z -20 to 10, above the other edges.
    QCOMPARE(aToR1->getEdgeColor(), QColor(60, 179, 113));
    QCOMPARE(r1ToB->getEdgeColor(), QColor(Qt::red));
    QVERIFY(qFuzzyCompare(r1ToB->getLineWidth(), 3.6));
    QCOMPARE(r1ToB->zValue(), 10.0);
    // B is an end of this edge too, but the edge belongs to r2, so picking r1 must leave it alone.
    QVERIFY(!bToR2->isPickedOut());

    click(widget, r2);
    // Picking r2 has to undo everything done for r1: colour, width, z value and the picked out
    // state of A.
    QVERIFY(!aToR1->isPickedOut());
    QCOMPARE(aToR1->getEdgeColor(), QColor(Qt::black));
    QVERIFY(qFuzzyCompare(aToR1->getLineWidth(), 1.2));
    QCOMPARE(aToR1->zValue(), -20.0);
    QVERIFY(!node(widget, "A")->isPickedOut());
    QCOMPARE(bToR2->getEdgeColor(), QColor(60, 179, 113));
    // B belongs to both rules: un-picking r1 must not leave it un-picked.
    QVERIFY(node(widget, "B")->isPickedOut());
}

void tst_GraphWidget::zoom_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("scale");

    // The scales fit a factor of 1.05 a step: 1.05 to the power of 94 is about 98.13, and one more
    // step would give 103.03. Outwards, 54 steps reach 0.0717 and the next would give 0.0683. A
    // delta of 0 counts as one step out, 1 / 1.05 = 0.9524.
    QTest::newRow("94 steps in, the 95th refused") << 120 << 94 << 98.1283;
    QTest::newRow("54 steps out, the 55th refused") << -120 << 54 << 0.0717;
    QTest::newRow("a wheel without delta zooms out") << 0 << 1 << 0.9524;
}

void tst_GraphWidget::zoom()
{
    QFETCH(int, delta);
    QFETCH(int, steps);
    QFETCH(double, scale);

    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    for (int i = 0; i < steps; ++i)
        wheel(widget, delta);
    // The expected scales are rounded to four places, so an exact comparison would fail.
    QVERIFY2(qAbs(widget.transform().m11() - scale) < 0.0005,
        qPrintable(QString::number(widget.transform().m11())));
    QCOMPARE(widget.transform().m22(), widget.transform().m11());

    // At the limit a further step must change nothing at all, not move the scale to some rounder
    // bound. The row with a delta of 0 stops far from a limit and skips this.
    if (delta != 0) {
        const double reached = widget.transform().m11();
        wheel(widget, delta);
        QCOMPARE(widget.transform().m11(), reached);
    }
}

void tst_GraphWidget::scaleViewClampsItsFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("scale");

    QTest::newRow("tiny factor becomes 0.08") << 0.001 << 0.08;
    QTest::newRow("huge factor becomes 50") << 1000.0 << 50.0;
    QTest::newRow("factor within bounds") << 2.0 << 2.0;
}

void tst_GraphWidget::scaleViewClampsItsFactor()
{
    QFETCH(double, factor);
    QFETCH(double, scale);

    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    // A new view has the scale 1, so the transform afterwards is the clamped factor itself: 0.001
    // shows up as 0.08 and 1000 as 50.
    widget.scaleView(factor);
    QCOMPARE(widget.transform().m11(), scale);
}

void tst_GraphWidget::pressRepaintsWholeViewUntilRelease()
{
    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    widget.resize(200, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The view normally repaints nothing by itself. While the button is down the hand drag moves
    // the drawing, so the mode must be full for that time and go back on release.
    QCOMPARE(widget.viewportUpdateMode(), QGraphicsView::NoViewportUpdate);
    QCOMPARE(widget.dragMode(), QGraphicsView::ScrollHandDrag);

    QTest::mousePress(widget.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(widget.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    QTest::mouseRelease(widget.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(widget.viewportUpdateMode(), QGraphicsView::NoViewportUpdate);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    // The filter sees the events of this one widget only. For a graphics view that has to be the
    // viewport, where the drawing is painted.
    explicit PaintCounter(QWidget *n_widget) { n_widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *n_event) override
    {
        if (n_event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not keep it from being
        // painted.
        return false;
    }
};

void tst_GraphWidget::scrollingRepaints_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("scroll bar dragged") << "drag";
    QTest::newRow("page down key") << "key";
    QTest::newRow("wheel over the scroll bar") << "wheel";
}

// The view repaints nothing by itself when the scene changes, but it draws what scrolls into
// it, however it is scrolled.
void tst_GraphWidget::scrollingRepaints()
{
    QFETCH(QString, how);

    GraphModel m;
    QStringList chain;
    for (int rule = 1; rule <= 10; ++rule) {
        chain << QStringLiteral("r%1").arg(rule);
        // Each output is the next rule's input, P1 to P11. At 320 units a rule the last node is
        // 3200 below the first, far beyond a view 300 high, so the vertical scroll bar has room to
        // move.
        m.rule(chain.last(), { QStringLiteral("P%1").arg(rule) },
            { QStringLiteral("P%1").arg(rule + 1) });
    }
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution solution = m.solution(chain);
    widget.ChangeDataFromTestActions(solution);
    widget.resize(300, 300);
    PaintCounter counter(widget.viewport());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The first drawing comes when the window system asks for it, later on a loaded machine:
    // only what follows it is counted.
    QTRY_VERIFY(counter.paints > 0);
    // Handles paint events still waiting, which would otherwise be counted after the reset.
    QApplication::processEvents();
    counter.paints = 0;

    // Changes how a node looks without scrolling. With automatic updates off, no paint event may
    // follow, even after the waiting events are handled.
    node(widget, "r1")->setPickedOut();
    QApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    QScrollBar *bar = widget.verticalScrollBar();
    const int top = bar->value();
    if (how == QLatin1String("drag")) {
        // Moves the slider between pressing and releasing it, as a mouse drag does, so the value
        // changes without a click on the bar.
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->maximum() / 2);
        bar->setSliderDown(false);
    } else if (how == QLatin1String("key")) {
        QTest::keyClick(&widget, Qt::Key_PageDown);
    } else {
        // Sent to the scroll bar and not to the viewport, where the wheel zooms. The negative
        // delta scrolls down.
        const QPointF at = bar->rect().center();
        QWheelEvent event(at, bar->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    }
    // Checked first, so that a missing repaint is not blamed on a view that did not scroll. The
    // paint event may come later, hence the waiting check after it.
    QVERIFY(bar->value() > top);
    QTRY_VERIFY(counter.paints > 0);
}

QTEST_MAIN(tst_GraphWidget)
#include "tst_graphwidget.moc"
