/*
 * Feeds rules written as short strings to the layered layout and compares where their nodes end
 * up. A step is split into a rule, its inputs and its outputs, fresh nodes are made for them, and
 * the layout places them or reuses an input it has already drawn. Nodes that were placed belong to
 * the layout until its Delete() is called; an input it did not place stays with the test, which
 * must free it. A long chain also checks how much searching the placing costs.
 */
#include "ScenePositions.h"

#include "graphVisualization/LayersManager.h"
#include "graphVisualization/ParameterItem.h"
#include "graphVisualization/RuleItem.h"

#include <QGraphicsScene>
#include <QtTest>

#include <memory>

// The layered layout places rule after rule on a grid of rows 160 and columns 150 apart.
// Each step is written "RULE:IN,IN>OUT,OUT"; "clear" clears the layout between drawings.
class tst_GraphLayout : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void inputNotPlacedStaysWithTheCaller();
    void longChainLooksIntoEachLayerOnce();

private:
    static QVector<BaseNode *> parameters(const QString &n_ids);
};

// Makes a fresh node for each id, also for an id named twice, and leaves the raw pointers to the
// caller. An empty text gives no nodes, which is how "X:>Y" gets a rule without inputs.
QVector<BaseNode *> tst_GraphLayout::parameters(const QString &n_ids)
{
    QVector<BaseNode *> nodes;
    for (const QString &id : n_ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        nodes.append(new ParameterItem(id));
    return nodes;
}

void tst_GraphLayout::placement_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<double>("rightBorder");
    QTest::addColumn<int>("lastRuleInputs");

    const QString first = QStringLiteral("A:P,Q>R");
    // The inputs take the columns 0 and 150, the rule stands one row down under their middle, and
    // its output one row further.
    const QStringList firstPlaced { "P@0,0", "Q@150,0", "A@75,160", "R@75,320" };

    QTest::newRow("first rule") << QStringList { first } << firstPlaced << 150.0 << 2;

    // R is found where it was drawn, at 75; S goes one column past the right border, to 150 + 150
    // = 300; B stands midway at 187.5.
    QTest::newRow("second rule reuses its drawn input")
        << QStringList { first, "B:R,S>T" }
        << firstPlaced + QStringList { "S@300,320", "B@187.5,480", "T@187.5,640" } << 300.0 << 2;

    // The middle of P and Q is 75, where A already stands. Steps of 150 lead to 225, still within
    // 160 of A, and then to 375.
    QTest::newRow("rule over drawn inputs shifts off an earlier rule")
        << QStringList { first, "E:P,Q>U" }
        << firstPlaced + QStringList { "E@375,160", "U@375,320" } << 375.0 << 2;

    // The rule goes left of 0, but the right border stays at 0.
    QTest::newRow("rule without inputs on an empty layout")
        << QStringList { "X:>Y" } << QStringList { "X@-75,160", "Y@-75,320" } << 0.0 << 0;

    QTest::newRow("rule without inputs after a drawing")
        << QStringList { first, "X:>Y" } << firstPlaced + QStringList { "X@375,160", "Y@375,320" }
        << 375.0 << 0;

    // X stands at x -75, but its layer's right x never falls below 0: A's first place, 150,
    // lies within 160 of that layer and moves once.
    QTest::newRow("rule beside a rule left of 0 shifts off its layer's right x")
        << QStringList { "X:>Y", "A:P>Q" }
        << QStringList { "X@-75,160", "Y@-75,320", "P@150,0", "A@300,160", "Q@300,320" } << 300.0
        << 1;

    // Outputs stand 150 apart, and one output more starts the row 105 further left: 75 for one,
    // -30 for two, -135 for three.
    QTest::newRow("two outputs lean left")
        << QStringList { "A:P,Q>R,S" }
        << QStringList { "P@0,0", "Q@150,0", "A@75,160", "R@-30,320", "S@120,320" } << 150.0 << 2;

    QTest::newRow("three outputs lean left")
        << QStringList { "A:P,Q>R,S,T" }
        << QStringList { "P@0,0", "Q@150,0", "A@75,160", "R@-135,320", "S@15,320", "T@165,320" }
        << 165.0 << 2;

    // The first input of the new drawing starts on the old border of 150, not a column past it, so
    // P is at 150, Q at 300 and A between them at 225.
    QTest::newRow("right border survives a clear")
        << QStringList { first, "clear", first }
        << QStringList { "P@150,0", "Q@300,0", "A@225,160", "R@225,320" } << 300.0 << 2;

    // R is drawn under A and under B; C takes R alone and so has all its inputs drawn.
    const QStringList twice { first, "B:S>R" };
    const QStringList twicePlaced
        = firstPlaced + QStringList { "S@300,0", "B@300,160", "R@300,320" };
    // C names one input but gets both nodes of R, at 75 and 300, and stands midway between them.
    QTest::newRow("input drawn twice counts as one found input")
        << twice + QStringList { "C:R>Z" }
        << twicePlaced + QStringList { "C@187.5,480", "Z@187.5,640" } << 300.0 << 2;

    // W goes to 300 + 150 = 450 on the row of R. The three inputs are W and both nodes of R, yet C
    // stands midway between 300 and 450.
    QTest::newRow("input drawn twice beside an undrawn one")
        << twice + QStringList { "C:R,W>Z" }
        << twicePlaced + QStringList { "W@450,320", "C@375,480", "Z@375,640" } << 450.0 << 3;

    // Two nodes for P are passed in and one is placed; the other falls to the caller.
    QTest::newRow("one parameter under two variable names gets one node")
        << QStringList { "A:P,P>R" } << QStringList { "P@0,0", "A@0,160", "R@0,320" } << 0.0 << 1;
}

void tst_GraphLayout::placement()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(double, rightBorder);
    QFETCH(int, lastRuleInputs);

    LayersManager layout;
    int inputsOfLast = -1;
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("clear")) {
            layout.Delete();
            QVERIFY(layout.getLayers().isEmpty());
            continue;
        }
        const QString rule = step.section(QLatin1Char(':'), 0, 0);
        const QString body = step.section(QLatin1Char(':'), 1);
        QVector<BaseNode *> inputs = parameters(body.section(QLatin1Char('>'), 0, 0));
        QVector<BaseNode *> outputs = parameters(body.section(QLatin1Char('>'), 1));
        const AlgorithmItems placed
            = layout.AddSingeAlgorithmItems(&inputs, new RuleItem(rule), &outputs);
        // For an input already drawn, the result holds the earlier node and the new one is still
        // ours to free. The test goes by pointer, which tells apart two nodes of the same id.
        for (BaseNode *input : qAsConst(inputs)) {
            if (!placed.inputs.contains(input))
                delete input;
        }
        inputsOfLast = placed.inputs.size();
    }

    QGraphicsScene scene;
    layout.AddToScene(&scene);
    // The rows list nodes in drawing order, so they are sorted to match the order of
    // nodePositions().
    expected.sort();
    QCOMPARE(nodePositions(&scene), expected);
    QCOMPARE(layout.getRightBorder(), rightBorder);
    QCOMPARE(inputsOfLast, lastRuleInputs);
    // The scene is declared after the layout and dies first, so the layout is cleared while the
    // scene is still there.
    layout.Delete();
}

void tst_GraphLayout::inputNotPlacedStaysWithTheCaller()
{
    LayersManager layout;
    QVector<BaseNode *> inputs = parameters(QStringLiteral("P"));
    QVector<BaseNode *> outputs = parameters(QStringLiteral("R"));
    layout.AddSingeAlgorithmItems(&inputs, new RuleItem(QStringLiteral("A")), &outputs);

    QVector<BaseNode *> again = parameters(QStringLiteral("P"));
    // The layout answers with the first P, so this second one needs an owner here.
    std::unique_ptr<BaseNode> extra(again.first());
    QVector<BaseNode *> noOutputs;
    const AlgorithmItems placed
        = layout.AddSingeAlgorithmItems(&again, new RuleItem(QStringLiteral("B")), &noOutputs);
    QCOMPARE(placed.inputs.size(), 1);
    QCOMPARE(placed.inputs.first(), inputs.first());
    QVERIFY(extra->scene() == nullptr);
    layout.Delete();
}

// Each rule of a chain finds its input by id and tests its overlap against the layers of its
// own row, never walking the layers placed before.
void tst_GraphLayout::longChainLooksIntoEachLayerOnce()
{
    const int rules = 500;
    LayersManager layout;
    for (int rule = 0; rule < rules; ++rule) {
        QVector<BaseNode *> inputs = parameters(QStringLiteral("P%1").arg(rule));
        QVector<BaseNode *> outputs = parameters(QStringLiteral("P%1").arg(rule + 1));
        const AlgorithmItems placed = layout.AddSingeAlgorithmItems(
            &inputs, new RuleItem(QStringLiteral("R%1").arg(rule)), &outputs);
        for (BaseNode *input : qAsConst(inputs)) {
            if (!placed.inputs.contains(input))
                delete input;
        }
    }
    // The first rule adds three layers and each later one two, its own and its output's: 1001 for
    // 500 rules. The last output lies at y 2 * 500 * 160 = 160000.
    QCOMPARE(layout.getLayers().size(), 2 * rules + 1);
    QCOMPARE(layout.findItem(QStringLiteral("P%1").arg(rules)).first().second->pos(),
        QPointF(0, 2 * rules * LayersManager::ROW_HEIGHT));
    // The bound covers the visits of all rules together. Walking the earlier layers for each rule
    // would take about 250000 visits against the 1001 allowed. The counter is read before
    // Delete(), which sets it back to 0.
    QVERIFY2(layout.getLayerVisits() <= layout.getLayers().size(),
        qPrintable(QString::number(layout.getLayerVisits())));
    layout.Delete();
    QCOMPARE(layout.getLayerVisits(), 0);
}

QTEST_MAIN(tst_GraphLayout)
#include "tst_graphlayout.moc"
