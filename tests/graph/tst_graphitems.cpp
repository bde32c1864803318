/*
 * Exercises the graph's nodes, labels and arrows as bare objects, without a layout around them.
 * Many checks are tables: a slot ending in _data fills the rows, and the slot of the same name
 * runs once per row. Two helpers put an item into a throwaway scene and return what it paints, as
 * a whole image or as one pixel of the fill, and take the item out again before the scene dies. A
 * third helper registers an edge with both its ends, so that picking out can travel from node to
 * edge to node.
 */
#include "graphVisualization/EdgeItem.h"
#include "graphVisualization/ParameterItem.h"
#include "graphVisualization/PlainTextItem.h"
#include "graphVisualization/RuleItem.h"

#include "ParameterModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

// Node labels, colours and picking out, and the arrows between nodes.
class tst_GraphItems : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void labelsLayOutAsTextItems_data();
    void labelsLayOutAsTextItems();
    void valueLabel_data();
    void valueLabel();
    void nameLabelNamesTheOwningClass();
    void tallLabelShrinksToItsFloor();
    void labelsStayInsideTheirNodes_data();
    void labelsStayInsideTheirNodes();
    void fillColour_data();
    void fillColour();
    void pickingOutSpreadsFromTheRule();
    void edgeHandedAStrangerTurnsNormal();
    void edgeEndPoints();
    void degenerateEdgesDrawNothing();
    void clickSignals_data();
    void clickSignals();

private:
    // The nodes are declared before the edges that point to them, and members die in reverse
    // order, so the edges go first. Returning the struct by value moves the owners and leaves
    // nodes and edges at their addresses.
    struct Chain
    {
        std::unique_ptr<ParameterItem> input;
        std::unique_ptr<RuleItem> rule;
        std::unique_ptr<ParameterItem> output;
        std::unique_ptr<EdgeItem> in;
        std::unique_ptr<EdgeItem> out;
    };
    static std::unique_ptr<EdgeItem> join(BaseNode *n_source, BaseNode *n_destination);
    static Chain chain();
    static QColor renderedFill(BaseNode *n_node);
    static QImage rendered(QGraphicsItem *n_item);
};

// Registers the new edge with both nodes, which is how a node comes to know the edges it passes
// its picking out to. The nodes get a raw pointer; the caller owns the edge.
std::unique_ptr<EdgeItem> tst_GraphItems::join(BaseNode *n_source, BaseNode *n_destination)
{
    // These numbers return in the tests below: a picked out edge is 1.2 + 2.4 = 3.6 wide, and its
    // bounding rectangle reaches (1.2 + 18) / 2 = 9.6 past the ends, or (3.6 + 18) / 2 = 10.8 when
    // picked out.
    auto edge = std::make_unique<EdgeItem>(n_source, n_destination, QColor(Qt::black),
        QColor(Qt::red), QColor(60, 179, 113), 1.2, 18, 2.4, nullptr);
    n_source->addEdge(edge.get());
    n_destination->addEdge(edge.get());
    return edge;
}

// Stacks input, rule and output 160 apart in one column, so both edges run straight down and their
// rectangles get their width from the margin alone.
tst_GraphItems::Chain tst_GraphItems::chain()
{
    Chain c;
    c.input = std::make_unique<ParameterItem>(QStringLiteral("P"));
    c.rule = std::make_unique<RuleItem>(QStringLiteral("R"));
    c.output = std::make_unique<ParameterItem>(QStringLiteral("O"));
    c.rule->setPos(0, 160);
    c.output->setPos(0, 320);
    c.in = join(c.input.get(), c.rule.get());
    c.out = join(c.rule.get(), c.output.get());
    return c;
}

void tst_GraphItems::labels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");

    // A node label keeps up to 75 characters; a longer text shows its first 75 followed by three
    // dots, 78 in all.
    const QString x75(75, QLatin1Char('x'));
    QTest::newRow("node label of 75 shows whole") << "node" << x75 << "" << x75;
    QTest::newRow("node label of 76 is cut") << "node" << x75 + "y"
                                             << "" << x75 + "...";
    QTest::newRow("parameter label of 15 shows whole") << "parameter"
                                                       << "Speed[Vehicle1]"
                                                       << ""
                                                       << "Speed[Vehicle1]";
    // The limit of 15 counts the brackets too: of these 16 characters the closing bracket is the
    // one that goes.
    QTest::newRow("parameter label of 16 loses its bracket") << "parameter"
                                                             << "Speed[Vehicle12]"
                                                             << ""
                                                             << "Speed[Vehicle12...";
    // Description and code are cut separately at 18 characters: the 18 of the first part stay
    // whole, the 19 of the second lose one and gain the dots.
    QTest::newRow("rule label in two lines")
        << "rule" << QString(18, QLatin1Char('d')) << QString(19, QLatin1Char('c'))
        << QString(18, QLatin1Char('d')) + "\n" + QString(18, QLatin1Char('c')) + "...";
    // An empty part takes its line break with it, so the label has no blank first or last line.
    QTest::newRow("rule without description shows its code alone") << "rule"
                                                                   << ""
                                                                   << "B = A + 1;"
                                                                   << "B = A + 1;";
    QTest::newRow("rule without code shows its description alone") << "rule"
                                                                   << "Sum"
                                                                   << ""
                                                                   << "Sum";
}

void tst_GraphItems::labels()
{
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);

    if (kind == QLatin1String("parameter")) {
        ParameterItem node(QStringLiteral("id"));
        node.setLabelName(first);
        QCOMPARE(node.getLabelName(), shown);
    } else {
        // The kinds "node" and "rule" both use a RuleItem and differ in the setter: one takes a
        // single text with the limit of 75, the other joins two parts with a limit for each.
        RuleItem node(QStringLiteral("id"));
        if (kind == QLatin1String("rule"))
            node.setLongLabelName(first, second);
        else
            node.setLabelName(first);
        QCOMPARE(node.getLabelName(), shown);
    }
}

// A label takes the size and the pixels of the toolkit's text item given the same text and
// width, also for texts that only a text document lays out right, in a font whose leading is
// nought and in one whose leading is negative (lines then stand closer than their height).
void tst_GraphItems::labelsLayOutAsTextItems_data()
{
    // Marks the rows that call adjustSize() instead of setting a width. It must differ from -1,
    // which is itself a width under test and means no wrapping.
    const double adjusted = -2;
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("fontPixels");

    for (int pixels : { 16, 17 }) {
        // Returns the row by reference so that values can be streamed into it; the pixel size in
        // the name keeps the rows of the two rounds apart.
        const auto row = [pixels](const char *n_name) -> QTestData & {
            return QTest::addRow("%s, %d px", n_name, pixels);
        };
        // 123.5 is 95 % of a node's width of 130, the width a name gets in its node.
        row("name within its width") << "Speed[Car]" << 123.5 << pixels;
        row("Cyrillic name") << "Скорость[Машина]" << 123.5 << pixels;
        row("text wrapping over lines")
            << "the description of a rule wrapped over several lines" << 117.0 << pixels;
        row("description over code") << "r1\nB = A + 1;" << 117.0 << pixels;
        row("no width: a line a paragraph") << "B = A + 1;\nC = B;" << -1.0 << pixels;
        row("empty") << "" << 123.5 << pixels;
        row("size adjusted to a short text") << "Speed[Car]" << adjusted << pixels;
        row("size adjusted to a long text") << QString(60, QLatin1Char('w')) << adjusted << pixels;
        row("word wider than its width") << "WWWWWWWWWWWWWWWWWW" << 50.0 << pixels;
        row("tab") << "a\tb" << 123.5 << pixels;
        row("right to left") << "שלום עולם" << 123.5 << pixels;
    }
}

void tst_GraphItems::labelsLayOutAsTextItems()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(int, fontPixels);

    // The font is set before the two items are created, so that both start from it; the old one is
    // kept to be put back.
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPixelSize(fontPixels);
    QApplication::setFont(font);
    PlainTextItem label;
    QGraphicsTextItem reference;
    label.setPlainText(text);
    reference.setPlainText(text);
    // An exact comparison works because the value comes straight from the row. Keep it equal to
    // the marker in the data slot.
    if (width == -2) {
        label.adjustSize();
        reference.adjustSize();
    } else {
        label.setTextWidth(width);
        reference.setTextWidth(width);
    }
    const QImage labelPixels = rendered(&label);
    const QImage referencePixels = rendered(&reference);
    // The font goes back before the first QCOMPARE: a failing comparison returns from the slot at
    // once and would leave the font changed for the tests that follow.
    QApplication::setFont(original);

    QCOMPARE(label.textWidth(), reference.textWidth());
    QCOMPARE(label.boundingRect(), reference.boundingRect());
    QCOMPARE(labelPixels, referencePixels);
}

// Paints an item on white at about one pixel per unit. The item must stand unscaled at the origin,
// because its own rectangle serves as the scene area.
QImage tst_GraphItems::rendered(QGraphicsItem *n_item)
{
    QGraphicsScene scene;
    scene.addItem(n_item);
    // Two units more on each side, so that paint straying past the rectangle shows in the
    // comparison too.
    const QRectF area = n_item->boundingRect().adjusted(-2, -2, 2, 2);
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // An empty target rectangle makes render() use the whole image.
    scene.render(&painter, QRectF(), area);
    painter.end();
    // The scene would delete an item it still holds, but this one belongs to the caller, on whose
    // stack it lives.
    scene.removeItem(n_item);
    return image;
}

void tst_GraphItems::valueLabel_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("20 characters show whole") << "12345678901234567890"
                                              << "12345678901234567890";
    // Cutting makes this text longer: 21 characters become 20 and three dots.
    QTest::newRow("21 characters are cut") << "123456789012345678901"
                                           << "12345678901234567890...";
}

// GCC 12 and later warn, at -O2 and above, of a use after free inside Qt's shared pointer
// when an object made by create() hands itself to its QEnableSharedFromThis base: the
// compiler cannot follow the atomic counts. The counts keep the block alive; the warning is
// off for this test alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
void tst_GraphItems::valueLabel()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);

    const auto parameter = QSharedPointer<ParameterModel>::create(
        "p", QVariant::Double, QVariant(), QSharedPointer<SelkoClass>());
    ParameterItem node(parameter, value);
    QCOMPARE(node.getValueLabel()->toPlainText(), shown);
    // The tool tip keeps the whole value, so a cut one can still be read.
    QCOMPARE(node.getValueLabel()->toolTip(), value);
    // As a child of the node the label moves with it. Its y of 32 is 2 below the node's lower
    // side, which lies 30 from the centre as the end points in edgeEndPoints() show.
    QCOMPARE(node.getValueLabel()->parentItem(), &node);
    QCOMPARE(node.getValueLabel()->pos(), QPointF(0, 32));
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

void tst_GraphItems::nameLabelNamesTheOwningClass()
{
    const auto model
        = QSharedPointer<SelkoClass>::create("k", QSharedPointer<RelationsStorage>::create());
    model->setShortName(QStringLiteral("Car"));
    // Created without a class: the "Car" in the expected label comes from adding the parameter to
    // the model, so the node is built after that.
    const auto owned = QSharedPointer<ParameterModel>::create(
        "p", QVariant::Double, QVariant(), QSharedPointer<SelkoClass>());
    owned->setShortName(QStringLiteral("Speed"));
    owned->setDescription(QStringLiteral("how fast"));
    model->addParameter(owned);
    const auto orphan = QSharedPointer<ParameterModel>::create(
        "q", QVariant::Double, QVariant(), QSharedPointer<SelkoClass>());
    orphan->setShortName(QStringLiteral("Mass"));

    ParameterItem ownedNode(owned);
    QCOMPARE(ownedNode.getLabelName(), QStringLiteral("Speed[Car]"));
    QCOMPARE(ownedNode.toolTip(), QStringLiteral("how fast"));
    // This node was given no value, and its value label then reads "hh".
    QCOMPARE(ownedNode.getValueLabel()->toPlainText(), QStringLiteral("hh"));
    QVERIFY(!(ownedNode.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(ownedNode.flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(ownedNode.getColor(), QColor(255, 228, 196));

    ParameterItem orphanNode(orphan);
    // Without an owning class the name stands alone, with no empty brackets behind it.
    QCOMPARE(orphanNode.getLabelName(), QStringLiteral("Mass"));
}

void tst_GraphItems::tallLabelShrinksToItsFloor()
{
    QString tall;
    // 25 times three characters make 75, the longest text a node label shows uncut, with blanks to
    // wrap at.
    for (int i = 0; i < 25; ++i)
        tall += QStringLiteral("WW ");

    RuleItem shrunk(QStringLiteral("r"));
    shrunk.setLabelName(tall);
    QVERIFY(qFuzzyCompare(shrunk.labelItem().scale(), 0.8));
    // The scale does not grow back: a node whose label has shrunk keeps 0.8 even for one letter,
    // while the fresh node below shows the same letter at 1.
    shrunk.setLabelName(QStringLiteral("a"));
    QVERIFY(qFuzzyCompare(shrunk.labelItem().scale(), 0.8));

    RuleItem fitting(QStringLiteral("r"));
    fitting.setLabelName(QStringLiteral("a"));
    QCOMPARE(fitting.labelItem().scale(), 1.0);
    // The label is 0.95 * 130 = 123.5 wide and starts at -61.75, which centres it in the node; its
    // top lies on the node's upper side at -30.
    QCOMPARE(fitting.labelItem().pos(), QPointF(-0.95 * 130 / 2, -30));
}

void tst_GraphItems::labelsStayInsideTheirNodes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    // 300 characters exceed the limits of all label kinds, so these rows test cutting and wrapping
    // together, and without a blank there is no word break to wrap at.
    const QString wide(300, QLatin1Char('W'));
    const QString cyrillic(300, QChar(0x0429));
    QTest::newRow("parameter, short name") << "parameter"
                                           << "Speed[Car]";
    QTest::newRow("parameter, 300 characters without a blank") << "parameter" << wide;
    QTest::newRow("parameter, 300 Cyrillic characters") << "parameter" << cyrillic;
    QTest::newRow("parameter, narrow characters") << "parameter" << QString(300, QLatin1Char('i'));
    QTest::newRow("rule, 300 characters without a blank") << "rule" << wide;
    QTest::newRow("rule, two long parts") << "rule parts" << cyrillic;
    QTest::newRow("node, 300 characters without a blank") << "node" << wide;
}

// What a label paints lies within its node's rectangle, for every kind of node and name.
void tst_GraphItems::labelsStayInsideTheirNodes()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);

    std::unique_ptr<BaseNode> node;
    if (kind == QLatin1String("parameter")) {
        auto parameter = std::make_unique<ParameterItem>(QStringLiteral("p"));
        parameter->setLabelName(text);
        // The value label hangs below the node and would count as paint outside it.
        parameter->getValueLabel()->hide();
        node = std::move(parameter);
    } else {
        auto rule = std::make_unique<RuleItem>(QStringLiteral("r"));
        // "rule parts" fills both parts, "rule" passes the text as code under an empty
        // description, and "node" sets one undivided text.
        if (kind == QLatin1String("rule parts"))
            rule->setLongLabelName(text, text);
        else if (kind == QLatin1String("rule"))
            rule->setLongLabelName(QString(), text);
        else
            rule->setLabelName(text);
        node = std::move(rule);
    }
    const QRectF box = node->boundingRect();
    const PlainTextItem &label = node->labelItem();
    // Applies the label's position and scale, which brings its rectangle into the node's
    // coordinates, where it can be compared with the box.
    const QRectF labelBox = label.mapRectToParent(label.boundingRect());
    // A rule's label may be too tall for its node at its smallest scale; it is cut at the node's
    // edge then. A parameter's name is short enough to fit whole.
    if (kind == QLatin1String("parameter")) {
        QVERIFY2(box.contains(labelBox),
            qPrintable(QStringLiteral("label (%1, %2) to (%3, %4) in a node (%5, %6) to (%7, %8)")
                           .arg(labelBox.left())
                           .arg(labelBox.top())
                           .arg(labelBox.right())
                           .arg(labelBox.bottom())
                           .arg(box.left())
                           .arg(box.top())
                           .arg(box.right())
                           .arg(box.bottom())));
    }

    // Nothing but white around the node: the label paints nowhere past it.
    const int border = 40;
    QGraphicsScene scene;
    scene.addItem(node.get());
    // The image is as large as this area in scene units, so a pixel covers one unit and can be
    // traced back to its point below.
    const QRectF around = box.adjusted(-border, -border, border, border);
    QImage image(around.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), around.size()), around);
    painter.end();
    // The unique_ptr still owns the node. The scene is declared later and dies first, so it would
    // delete a node left in it and the pointer would then delete it again.
    scene.removeItem(node.get());
    int paintedOutside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The centre of the pixel in scene coordinates: column 0 lies 40 - 0.5 = 39.5 left of
            // the box.
            const QPointF point = around.topLeft() + QPointF(x + 0.5, y + 0.5);
            // Pixels within one unit of the box are not counted, which leaves room for the node's
            // outline.
            if (!box.adjusted(-1, -1, 1, 1).contains(point))
                paintedOutside += image.pixelColor(x, y) != QColor(Qt::white);
        }
    }
    QCOMPARE(paintedOutside, 0);
}

// Reads the fill back from a picture of the node, which must stand at the origin: the area of 140
// by 70 around it maps to the image one to one, so the scene point (-62, 27) is pixel (8, 62).
QColor tst_GraphItems::renderedFill(BaseNode *n_node)
{
    QGraphicsScene scene;
    scene.addItem(n_node);
    QImage image(140, 70, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 140, 70), QRectF(-70, -35, 140, 70));
    painter.end();
    scene.removeItem(n_node);
    // Bottom left corner of the rectangle, clear of the label.
    return image.pixelColor(70 - 62, 35 + 27);
}

void tst_GraphItems::fillColour_data()
{
    QTest::addColumn<bool>("pickedOut");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("normal") << false << false << QColor(185, 214, 253);
    QTest::newRow("picked out") << true << false << QColor(191, 239, 255);
    // Selection decides the fill, yet the node keeps the raised z value of a picked out one, which
    // the test checks as well.
    QTest::newRow("selection wins over picking out") << true << true << QColor(70, 130, 180);
}

void tst_GraphItems::fillColour()
{
    QFETCH(bool, pickedOut);
    QFETCH(bool, selected);
    QFETCH(QColor, fill);

    const auto rule = QSharedPointer<RuleModel>::create("r", QSharedPointer<SelkoClass>());
    RuleItem node(rule);
    if (pickedOut)
        node.setPickedOut();
    // The node is selected before a scene holds it, so the state has to last through being added
    // in renderedFill().
    node.setSelected(selected);
    QCOMPARE(renderedFill(&node), fill);
    QCOMPARE(node.zValue(), pickedOut ? 50.0 : -1.0);
}

void tst_GraphItems::pickingOutSpreadsFromTheRule()
{
    Chain c = chain();
    QCOMPARE(c.in->zValue(), -20.0);
    // The edge runs from (0, 30) to (0, 130), so with the margin of 9.6 the rectangle is 19.2 wide
    // and 119.2 high.
    QCOMPARE(c.in->boundingRect(),
        QRectF(c.in->sourcePoint(), c.in->destinationPoint())
            .normalized()
            .adjusted(-9.6, -9.6, 9.6, 9.6));

    // One call on the rule reaches its edges and, through them, the nodes at their far ends.
    c.rule->setPickedOut();

    QVERIFY(c.in->isPickedOut());
    // The colour tells the direction as seen from the picked out node: green for the edge leading
    // into the rule, red for the one leading out.
    QCOMPARE(c.in->getEdgeColor(), QColor(60, 179, 113));
    QCOMPARE(c.out->getEdgeColor(), QColor(Qt::red));
    QVERIFY(qFuzzyCompare(c.in->getLineWidth(), 3.6));
    QVERIFY(qFuzzyCompare(c.out->getLineWidth(), 3.6));
    // Picked out edges at 10 rise above normal nodes at -1 but stay below picked out nodes at 50.
    QCOMPARE(c.in->zValue(), 10.0);
    QCOMPARE(c.out->zValue(), 10.0);
    QVERIFY(c.input->isPickedOut());
    QVERIFY(c.output->isPickedOut());
    QCOMPARE(c.output->zValue(), 50.0);
    QVERIFY(qFuzzyCompare(c.in->boundingRect().width(),
        QRectF(c.in->sourcePoint(), c.in->destinationPoint()).normalized().width() + 2 * 10.8));

    // Here the undoing starts from an edge: it resets the edge and both its end nodes but goes no
    // further, so the edge beyond the rule stays picked out.
    c.in->setUnPickedOut();
    QVERIFY(!c.in->isPickedOut());
    QCOMPARE(c.in->getEdgeColor(), QColor(Qt::black));
    QVERIFY(qFuzzyCompare(c.in->getLineWidth(), 1.2));
    QCOMPARE(c.in->zValue(), -20.0);
    QVERIFY(!c.input->isPickedOut());
    QVERIFY(!c.rule->isPickedOut());
    QCOMPARE(c.input->zValue(), -1.0);
    QVERIFY(c.out->isPickedOut());
}

void tst_GraphItems::edgeHandedAStrangerTurnsNormal()
{
    Chain c = chain();
    // Picks out the rule's edges while the rule itself stays normal.
    c.rule->setPickedOutAllEdges();
    QVERIFY(!c.rule->isPickedOut());
    // The output is neither end of this edge, so there is no direction to colour it by. Flag and
    // colour are normal afterwards, while the width of 3.6 and the z value of 10 are those of a
    // picked out edge.
    c.in->setPickedOut(c.output.get());
    QVERIFY(!c.in->isPickedOut());
    QCOMPARE(c.in->getEdgeColor(), QColor(Qt::black));
    QVERIFY(qFuzzyCompare(c.in->getLineWidth(), 3.6));
    QCOMPARE(c.in->zValue(), 10.0);
}

void tst_GraphItems::edgeEndPoints()
{
    ParameterItem parameter(QStringLiteral("P"));
    RuleItem rule(QStringLiteral("R"));
    rule.setPos(300, 160);
    std::unique_ptr<EdgeItem> in = join(&parameter, &rule);
    // The centres are 340 apart. A parameter's end is found by scaling the direction to the other
    // node by the half axes 65 and 30 of an ellipse, which gives about (57.4, 14.1).
    QCOMPARE(in->sourcePoint(), QPointF(65.0 * 300 / 340, 30.0 * 160 / 340));
    // A rule's end lies where the line between the centres meets its rectangle: the upper side is
    // at 160 - 30 = 130, and there x is 300 * 130 / 160 = 243.75.
    QCOMPARE(in->destinationPoint(), QPointF(243.75, 130));

    ParameterItem output(QStringLiteral("O"));
    output.setPos(300, 480);
    std::unique_ptr<EdgeItem> out = join(&rule, &output);
    // With one node straight below the other, both ends lie 30 from their centres: 160 + 30 and
    // 480 - 30.
    QCOMPARE(out->sourcePoint(), QPointF(300, 190));
    QCOMPARE(out->destinationPoint(), QPointF(300, 450));

    // The ends follow a node that moves.
    rule.setPos(0, 300);
    QCOMPARE(in->sourcePoint(), QPointF(0, 30));
    QCOMPARE(in->destinationPoint(), QPointF(0, 270));
}

void tst_GraphItems::degenerateEdgesDrawNothing()
{
    ParameterItem parameter(QStringLiteral("P"));
    RuleItem rule(QStringLiteral("R"));
    // Both nodes stand at the origin, so this edge has no length and no direction to draw an arrow
    // along.
    std::unique_ptr<EdgeItem> coinciding = join(&parameter, &rule);
    // Built without join(), which calls both nodes and so cannot take a null one.
    EdgeItem dangling(nullptr, &rule, Qt::black, Qt::red, Qt::green, 1.2, 18, 2.4, nullptr);
    QCOMPARE(dangling.boundingRect(), QRectF());

    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    coinciding->paint(&painter, nullptr, nullptr);
    dangling.paint(&painter, nullptr, nullptr);
    painter.end();
    QImage blank(50, 50, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so the picture to compare with needs its own
    // fill.
    blank.fill(Qt::white);
    QCOMPARE(image, blank);
}

void tst_GraphItems::clickSignals_data()
{
    QTest::addColumn<bool>("rule");
    QTest::addColumn<QStringList>("heard");

    // Both rows get the same two gestures. The rule answers the double click with another click
    // and then a double one, the parameter with the double one alone.
    QTest::newRow("rule: press, press again, double click")
        << true << QStringList { "click", "click", "double" };
    QTest::newRow("parameter: press, double click") << false << QStringList { "click", "double" };
}

void tst_GraphItems::clickSignals()
{
    QFETCH(bool, rule);
    QFETCH(QStringList, heard);

    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(300, 200);
    // The lambdas append in order of arrival, so the comparison checks the order of the signals as
    // well as their number.
    QStringList signalsHeard;
    BaseNode *node = nullptr;
    if (rule) {
        auto *item = new RuleItem(QStringLiteral("R"));
        connect(item, &RuleItem::onClick, [&] { signalsHeard << "click"; });
        connect(item, &RuleItem::onDoubleClick, [&] { signalsHeard << "double"; });
        node = item;
    } else {
        auto *item = new ParameterItem(QStringLiteral("P"));
        connect(item, &ParameterItem::onClick, [&] { signalsHeard << "click"; });
        connect(item, &ParameterItem::onDoubleClick, [&] { signalsHeard << "double"; });
        node = item;
    }
    // The scene owns the node from here on, so nothing deletes it below.
    scene.addItem(node);
    view.show();
    // The position is mapped and the mouse events are sent through the view, so its window has to
    // be up first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Near the lower left corner, outside the ellipse on which a parameter's edges end: (60/65)² +
    // (25/30)² is about 1.55. A parameter is expected to take the click there as well.
    const QPoint at = view.mapFromScene(QPointF(-60, 25));
    // A user's double click: a click, then the double-click event.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(signalsHeard, heard);
    QVERIFY(node->isSelected());
}

// Creates the QApplication that the view, the fonts and the text items need before a test runs.
QTEST_MAIN(tst_GraphItems)
#include "tst_graphitems.moc"
