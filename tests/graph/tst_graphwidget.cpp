#include "GraphModel.h"
#include "ScenePositions.h"

#include "graphVisualization/EdgeItem.h"
#include "graphVisualization/LayeredGraphWidget.h"
#include "graphVisualization/ParameterItem.h"
#include "graphVisualization/RuleItem.h"

#include <QtTest>

// The graph view draws a solution's chain of rules, picks out a clicked rule's edges and
// zooms with the wheel within fixed limits.
class tst_GraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void drawing_data();
    void drawing();
    void nodesShowNamesValuesAndCode();
    void secondDrawingStartsAtTheOldBorder();
    void clickPicksOutOneRuleAtATime();
    void zoom_data();
    void zoom();
    void scaleViewClampsItsFactor_data();
    void scaleViewClampsItsFactor();
    void pressRepaintsWholeViewUntilRelease();

private:
    static QStringList positions(const LayeredGraphWidget &n_widget);
    static BaseNode *node(const LayeredGraphWidget &n_widget, const QString &n_id);
    static void click(LayeredGraphWidget &n_widget, BaseNode *n_node);
    static void wheel(LayeredGraphWidget &n_widget, int n_delta);
    static GraphModel model();
};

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
    QTest::mouseClick(n_widget.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void tst_GraphWidget::wheel(LayeredGraphWidget &n_widget, int n_delta)
{
    const QPointF centre = n_widget.viewport()->rect().center();
    QWheelEvent event(centre, n_widget.viewport()->mapToGlobal(centre.toPoint()), QPoint(),
        QPoint(0, n_delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(n_widget.viewport(), &event);
}

void tst_GraphWidget::drawing_data()
{
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("edges");

    QTest::newRow("output of one rule is the input of the next")
        << QStringList { "r1", "r2" }
        << QStringList { "A@0,0", "B@0,320", "C@0,640", "r1@0,160", "r2@0,480" } << 4;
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

void tst_GraphWidget::nodesShowNamesValuesAndCode()
{
    GraphModel m = model();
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
    QCOMPARE(r1->getLabelName(), QStringLiteral("r1\nB = 1;"));
    QCOMPARE(r1->toolTip(), QStringLiteral("B = 1;"));
    QCOMPARE(r1->getEdges().size(), 2);
    QCOMPARE(r1->getEdges().at(0)->getDestinationNode(), r1);
    QCOMPARE(r1->getEdges().at(1)->getSoureceNode(), r1);
}

void tst_GraphWidget::secondDrawingStartsAtTheOldBorder()
{
    GraphModel m = model();
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution both = m.solution({ "r1", "r3" });
    widget.ChangeDataFromTestActions(both);
    QGraphicsScene *first = widget.scene();

    AlgorithmSolution one = m.solution({ "r1" });
    widget.ChangeDataFromTestActions(one);
    QVERIFY(widget.scene() != first);
    QCOMPARE(positions(widget), QStringList({ "A@300,0", "B@300,320", "r1@300,160" }));
    QCOMPARE(widget.scene()->sceneRect(), widget.scene()->itemsBoundingRect());
}

void tst_GraphWidget::clickPicksOutOneRuleAtATime()
{
    GraphModel m = model();
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution solution = m.solution({ "r1", "r2" });
    widget.ChangeDataFromTestActions(solution);
    widget.ConnectRuleClick();
    widget.resize(500, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    BaseNode *r1 = node(widget, "r1");
    BaseNode *r2 = node(widget, "r2");
    BaseEdge *aToR1 = r1->getEdges().at(0);
    BaseEdge *r1ToB = r1->getEdges().at(1);
    BaseEdge *bToR2 = r2->getEdges().at(0);

    click(widget, node(widget, "A"));
    QVERIFY(!aToR1->isPickedOut());
    QVERIFY(!r1ToB->isPickedOut());

    click(widget, r1);
    QVERIFY(r1->isSelected());
    QCOMPARE(aToR1->getEdgeColor(), QColor(60, 179, 113));
    QCOMPARE(r1ToB->getEdgeColor(), QColor(Qt::red));
    QVERIFY(qFuzzyCompare(r1ToB->getLineWidth(), 3.6));
    QCOMPARE(r1ToB->zValue(), 10.0);
    QVERIFY(!bToR2->isPickedOut());

    click(widget, r2);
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
    QVERIFY2(qAbs(widget.transform().m11() - scale) < 0.0005,
        qPrintable(QString::number(widget.transform().m11())));
    QCOMPARE(widget.transform().m22(), widget.transform().m11());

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
    widget.scaleView(factor);
    QCOMPARE(widget.transform().m11(), scale);
}

void tst_GraphWidget::pressRepaintsWholeViewUntilRelease()
{
    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    widget.resize(200, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.viewportUpdateMode(), QGraphicsView::NoViewportUpdate);
    QCOMPARE(widget.dragMode(), QGraphicsView::ScrollHandDrag);

    QTest::mousePress(widget.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(widget.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    QTest::mouseRelease(widget.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(widget.viewportUpdateMode(), QGraphicsView::NoViewportUpdate);
}

QTEST_MAIN(tst_GraphWidget)
#include "tst_graphwidget.moc"
