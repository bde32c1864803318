/*
 * Checks that tool tips built from model text show that text literally. heldToolTip takes a Place
 * and a text, builds the tab, graph or node that carries the text there, and hands back the tool
 * tip string it holds. ShownToolTip then reads the string as a label would and counts the images,
 * links and load requests it leads to. The data functions cross places with texts, so a row is one
 * place with one text. PlainToolTip::of is also tested directly, and the last test puts up a real
 * tool tip to measure its width.
 */
#include "../common/ClassTreeFixture.h"
#include "../graph/GraphModel.h"

#include "CommandItem.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wParameterArea.h"
#include "graphVisualization/LayeredGraphWidget.h"
#include "graphVisualization/ParameterItem.h"
#include "graphVisualization/RuleItem.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

using namespace classtree;

namespace {

// A tool tip is a label in automatic format: rich text whenever Qt::mightBeRichText says so.
// This document reads the text as that label would and counts the resources it asks for
// without loading any, so a text that escaped the helper cannot freeze the test.
class ShownToolTip : public QTextDocument
{
public:
    explicit ShownToolTip(const QString &n_held)
    {
        if (Qt::mightBeRichText(n_held))
            setHtml(n_held);
        else
            setPlainText(n_held);
        // Laying the text out is what asks for the images.
        documentLayout()->documentSize();
        // In a QTextDocument images and links are character formats of fragments, not nodes of
        // their own, so every fragment of every block is looked at. A picture inside a link raises
        // both counters.
        for (QTextBlock block = begin(); block != end(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                images += format.isImageFormat();
                anchors += format.isAnchor();
            }
        }
    }

    // The counters need their initialisers: they are zero before the constructor body runs, and
    // the layout started there already calls loadResource.
    int images = 0;
    int anchors = 0;
    int loads = 0;

protected:
    QVariant loadResource(int, const QUrl &) override
    {
        // The request is counted even though an invalid variant is returned, so a picture path
        // such as /dev/zero is noticed without being opened.
        ++loads;
        return QVariant();
    }
};

// heldToolTip picks the builder by these values. A value it does not name goes to node(), and one
// that node() does not name becomes a rule item without a relation, so a new place needs its own
// case in the right switch.
enum Place {
    PARAMETER_LEVEL_ITEM,
    PARAMETER_LEVEL_BOX,
    PARAMETER_RENAMED_LEVEL,
    PARAMETER_PARENT_OF_NEW_LEVEL,
    CLASS_LEVEL_ITEM,
    CLASS_LEVEL_BOX,
    CLASS_RENAMED_LEVEL,
    GRAPH_PARAMETER_NAME,
    GRAPH_RULE_CODE,
    PARAMETER_NODE_DESCRIPTION,
    PARAMETER_NODE_ID,
    VALUE_LABEL,
    RULE_NODE_DESCRIPTION,
    RULE_NODE_CODE,
    RULE_NODE_ID,
};

// The editor must own a combo box named cbLevel, since the callers use the result at once.
QComboBox *levels(QWidget *n_editor)
{
    return n_editor->findChild<QComboBox *>(QStringLiteral("cbLevel"));
}

QString levelToolTip(QWidget *n_editor, const QString &n_id)
{
    // An identifier that is not in the list gives index -1, whose data is an invalid variant and
    // so an empty string. The comparison with the expected text then fails.
    QComboBox *box = levels(n_editor);
    return box->itemData(box->findData(n_id), Qt::ToolTipRole).toString();
}

// The parameter tab on the small tree whose class B carries the text; p3 belongs to B.
QString parameterTab(Place n_place, const QString &n_text)
{
    SmallTree tree = buildSmallTree();
    tree.B->setShortName(n_text);
    wParameterArea area;
    area.setData(tree.T.data());
    // Here the tool tip of the box itself is wanted, not that of an entry in its list, so a level
    // has to be chosen first. Editing p3, which belongs to B, does that.
    if (n_place == PARAMETER_LEVEL_BOX) {
        area.setParent(QStringLiteral("p3"));
        area.setEditData(tree.T.data(), QStringLiteral("p3"));
        return levels(&area)->toolTip();
    }
    if (n_place == PARAMETER_RENAMED_LEVEL) {
        CommandItem renamed(
            CRUD_UPDATE, WORKSPACE_CLASS, QStringLiteral("B"), QStringLiteral("T"), n_text);
        area.updateItem(&renamed);
    }
    // B's tool tip is wiped before the update, so the text can only come back through updateItem
    // handling the new class N below B. Without the wipe the value left by setData would satisfy
    // the test.
    if (n_place == PARAMETER_PARENT_OF_NEW_LEVEL) {
        levels(&area)->setItemData(
            levels(&area)->findData(QStringLiteral("B")), QVariant(), Qt::ToolTipRole);
        tree.B->addClass(makeClass(QStringLiteral("N"), tree.storage));
        CommandItem created(CRUD_UPDATE, WORKSPACE_CLASS, QStringLiteral("N"), QStringLiteral("B"),
            QStringLiteral("N"));
        area.updateItem(&created);
    }
    return levelToolTip(&area, QStringLiteral("B"));
}

// The tab of a new class on the small tree whose class B carries the text.
QString classTab(Place n_place, const QString &n_text)
{
    SmallTree tree = buildSmallTree();
    wClassArea area;
    // For the renamed level the area is filled while B still has its old name. The text reaches
    // the list only through the updateItem call below.
    if (n_place != CLASS_RENAMED_LEVEL)
        tree.B->setShortName(n_text);
    area.setData(tree.T.data());
    if (n_place == CLASS_LEVEL_BOX) {
        // QComboBox reports a change only when the index really changes. Going through -1 makes
        // the choice of B a change even if B was already current.
        levels(&area)->setCurrentIndex(-1);
        levels(&area)->setCurrentIndex(levels(&area)->findData(QStringLiteral("B")));
        return levels(&area)->toolTip();
    }
    if (n_place == CLASS_RENAMED_LEVEL) {
        tree.B->setShortName(n_text);
        CommandItem renamed(CRUD_UPDATE, WORKSPACE_CLASS, QStringLiteral("B"), n_text);
        area.updateItem(&renamed);
    }
    return levelToolTip(&area, QStringLiteral("B"));
}

// The graph of a run of one rule from A to B.
QString graph(Place n_place, const QString &n_text)
{
    GraphModel model;
    model.rule(QStringLiteral("r1"), { QStringLiteral("A") }, { QStringLiteral("B") },
        n_place == GRAPH_RULE_CODE ? n_text : QStringLiteral("B = 1;"));
    model.parameter(QStringLiteral("A"))->setShortName(n_text);
    LayeredGraphWidget widget(model.modelClass());
    AlgorithmSolution solution = model.solution({ QStringLiteral("r1") });
    widget.ChangeDataFromTestActions(solution);
    // Parameter A carries the text for both places, but the node is looked up by identifier: r1
    // when the rule code is under test, otherwise A.
    const QString id = n_place == GRAPH_RULE_CODE ? QStringLiteral("r1") : QStringLiteral("A");
    const QList<QGraphicsItem *> items = widget.scene()->items();
    for (QGraphicsItem *item : items) {
        // The scene holds items of several kinds. The cast gives null for those that are not
        // nodes, and they are passed over.
        const auto *node = dynamic_cast<BaseNode *>(item);
        if (node && node->getId() == id)
            return node->toolTip();
    }
    // This marker differs from every text in the rows, so a node that was not found shows up as a
    // failed comparison.
    return QStringLiteral("<no node>");
}

// The nodes as the single-rule view and the value labels make them.
QString node(Place n_place, const QString &n_text)
{
    // The text becomes the rule's identifier for RULE_NODE_ID alone. Elsewhere the identifier is a
    // plain "r", so it cannot be the source of the text.
    const QString id = n_place == RULE_NODE_ID ? n_text : QStringLiteral("r");
    const auto parameter = QSharedPointer<ParameterModel>::create(
        QStringLiteral("p"), QVariant::String, QVariant(), QSharedPointer<SelkoClass>());
    parameter->setDescription(n_text);
    const auto rule = QSharedPointer<RuleModel>::create(id, QSharedPointer<SelkoClass>());
    const auto relation
        = QSharedPointer<RelationModel>::create(QStringLiteral("f"), n_text, nullptr);
    switch (n_place) {
    case PARAMETER_NODE_DESCRIPTION:
        // The items here are temporaries that live to the end of the statement. toolTip() returns
        // a string by value, so the result outlives them.
        return ParameterItem(parameter).toolTip();
    case PARAMETER_NODE_ID:
        return ParameterItem(
            n_text, Qt::red, Qt::green, Qt::blue, {}, QRectF(0, 0, 10, 10), nullptr)
            .toolTip();
    case VALUE_LABEL:
        return ParameterItem(parameter, n_text).getValueLabel()->toolTip();
    case RULE_NODE_DESCRIPTION:
        // The relation was created with the text. Its code is replaced here so that the rule's
        // description is the one remaining source of the text.
        rule->setDescription(n_text);
        relation->setCode(QStringLiteral("y = x;"));
        return RuleItem(rule, relation).toolTip();
    case RULE_NODE_CODE:
        return RuleItem(rule, relation).toolTip();
    default:
        return RuleItem(rule).toolTip();
    }
}

QString heldToolTip(Place n_place, const QString &n_text)
{
    switch (n_place) {
    case PARAMETER_LEVEL_ITEM:
    case PARAMETER_LEVEL_BOX:
    case PARAMETER_RENAMED_LEVEL:
    case PARAMETER_PARENT_OF_NEW_LEVEL:
        return parameterTab(n_place, n_text);
    case CLASS_LEVEL_ITEM:
    case CLASS_LEVEL_BOX:
    case CLASS_RENAMED_LEVEL:
        return classTab(n_place, n_text);
    case GRAPH_PARAMETER_NAME:
    case GRAPH_RULE_CODE:
        return graph(n_place, n_text);
    default:
        return node(n_place, n_text);
    }
}

}

// addColumn<Place> and QFETCH keep the value in a QVariant, which needs this declaration. It must
// stand at global scope, outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Place)

// Every tool tip that shows a name, description, body, identifier or value of a model shows
// its characters: markup is not obeyed and nothing it names is loaded.
class tst_PlainToolTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void helperKeepsTheCharacters_data();
    void helperKeepsTheCharacters();
    void placesShowTheCharacters_data();
    void placesShowTheCharacters();
    void longNamesWrapWithinTheScreen_data();
    void longNamesWrapWithinTheScreen();

private:
    // Being a member, the folder and the picture in it last as long as the test object and are
    // there for every row.
    QTemporaryDir m_dir;
    // Set in initTestCase, which QtTest runs before the data functions, so
    // placesShowTheCharacters_data can put the path into its texts.
    QString m_picture;
};

void tst_PlainToolTips::initTestCase()
{
    Q_INIT_RESOURCE(lunor_images);
    // A picture that really exists: a tool tip that obeyed the markup would ask for it.
    m_picture = m_dir.filePath(QStringLiteral("x.png"));
    QImage(4, 4, QImage::Format_RGB32).save(m_picture);
}

void tst_PlainToolTips::helperKeepsTheCharacters_data()
{
    QTest::addColumn<QString>("text");
    // True where the helper must hand the text back as it is, false where it must return something
    // else that still reads as the text.
    QTest::addColumn<bool>("unchanged");

    QTest::newRow("plain name") << "door width" << true;
    QTest::newRow("empty: no tool tip") << "" << true;
    // Qt::mightBeRichText judges by the first line. That line is just "a", so a label shows the
    // whole text as plain text and nothing needs escaping.
    QTest::newRow("markup below the first line is plain already")
        << "a\n<b>b</b> & <i>c</i>" << true;
    QTest::newRow("bold and image") << "<b>x</b><img src=\"/dev/zero\">" << false;
    QTest::newRow("link") << "<a href=\"https://example.org\">here</a>" << false;
    // Qt::mightBeRichText also takes "&lt;" as a sign of rich text. Passed on as it is, this text
    // would be shown as "a < b".
    QTest::newRow("an entity on the first line") << "a &lt; b" << false;
    QTest::newRow("a document type") << "<!DOCTYPE html><p>x" << false;
    QTest::newRow("line breaks, blanks and tabs")
        << "<b>\n\n  two  blanks\tand a tab\n\nlast line\n"
        << false;
    QTest::newRow("right to left and emoji") << "<i>שלום</i> \U0001F600" << false;
}

void tst_PlainToolTips::helperKeepsTheCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, unchanged);

    const QString held = PlainToolTip::of(text);
    QCOMPARE(held == text, unchanged);
    const ShownToolTip shown(held);
    QCOMPARE(shown.toPlainText(), text);
    QCOMPARE(shown.images, 0);
    QCOMPARE(shown.anchors, 0);
    QCOMPARE(shown.loads, 0);

    // The tool tip's label wraps rich text; the escaped text still breaks where the plain text
    // breaks, and nowhere else.
    QLabel tip;
    // Wrapping is switched on for rich text only, so both labels lay out the same characters under
    // the rules each kind of tool tip gets.
    tip.setWordWrap(Qt::mightBeRichText(held));
    tip.setText(held);
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    // Equal heights mean equal numbers of lines: a break that was lost or added in the escaped
    // text would change the height by a line.
    QCOMPARE(tip.sizeHint().height(), plain.sizeHint().height());
}

void tst_PlainToolTips::placesShowTheCharacters_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("text");

    // Each value of Place appears once: fifteen places with four texts make sixty rows.
    const QList<QPair<const char *, Place>> places {
        { "parameter tab, level list entry", PARAMETER_LEVEL_ITEM },
        { "parameter tab, level box", PARAMETER_LEVEL_BOX },
        { "parameter tab, renamed level", PARAMETER_RENAMED_LEVEL },
        { "parameter tab, parent of a new level", PARAMETER_PARENT_OF_NEW_LEVEL },
        { "class tab, level list entry", CLASS_LEVEL_ITEM },
        { "class tab, level box", CLASS_LEVEL_BOX },
        { "class tab, renamed level", CLASS_RENAMED_LEVEL },
        { "graph, parameter name", GRAPH_PARAMETER_NAME },
        { "graph, rule code", GRAPH_RULE_CODE },
        { "parameter node, description", PARAMETER_NODE_DESCRIPTION },
        { "parameter node, identifier", PARAMETER_NODE_ID },
        { "value label", VALUE_LABEL },
        { "rule node, description", RULE_NODE_DESCRIPTION },
        { "rule node, code", RULE_NODE_CODE },
        { "rule node, identifier", RULE_NODE_ID },
    };
    const QList<QPair<const char *, QString>> texts {
        { "bold and picture", QStringLiteral("<b>root</b><img src=\"%1\">").arg(m_picture) },
        { "endless picture", QStringLiteral("<b>x</b><img src=\"/dev/zero\">") },
        { "link", QStringLiteral("<a href=\"https://example.org\">root</a>") },
        { "two lines", QStringLiteral("<b>first</b>\n  second &amp; <i>third</i>") },
    };
    for (const auto &place : places) {
        for (const auto &text : texts) {
            QTest::addRow("%s: %s", place.first, text.first) << place.second << text.second;
        }
    }
}

void tst_PlainToolTips::placesShowTheCharacters()
{
    QFETCH(Place, place);
    QFETCH(QString, text);

    const ShownToolTip shown(heldToolTip(place, text));
    QCOMPARE(shown.toPlainText(), text);
    QCOMPARE(shown.images, 0);
    QCOMPARE(shown.anchors, 0);
    QCOMPARE(shown.loads, 0);
}

void tst_PlainToolTips::longNamesWrapWithinTheScreen_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("text");

    const QList<QPair<const char *, Place>> places {
        { "class tab, level box", CLASS_LEVEL_BOX },
        { "parameter tab, level list entry", PARAMETER_LEVEL_ITEM },
        { "graph, parameter name", GRAPH_PARAMETER_NAME },
        { "rule node, code", RULE_NODE_CODE },
    };
    // A run of 300 letters offers no place to wrap. In the accented row each "e" becomes two
    // UTF-16 units, 600 in all for 300 visible letters, so counting units and counting letters
    // give different results.
    const QList<QPair<const char *, QString>> texts {
        { "300 characters without a blank", QString(300, QLatin1Char('W')) },
        { "300 Cyrillic characters", QString(300, QChar(0x0429)) },
        { "markup and 300 characters", QStringLiteral("<b>") + QString(300, QLatin1Char('W')) },
        { "accented letters",
            QString(300, QLatin1Char('e')).replace(QLatin1Char('e'), QStringLiteral("e\u0301")) },
        { "words between long runs",
            QString(150, QLatin1Char('W')) + QStringLiteral(" and ")
                + QString(150, QLatin1Char('W')) },
    };
    for (const auto &place : places) {
        for (const auto &text : texts)
            QTest::addRow("%s: %s", place.first, text.first) << place.second << text.second;
    }
}

// A tool tip that shows a long name shows it whole, wrapped within the screen; its characters
// are the name's, with nothing visible added.
void tst_PlainToolTips::longNamesWrapWithinTheScreen()
{
    QFETCH(Place, place);
    QFETCH(QString, text);

    const QString held = heldToolTip(place, text);
    QString shown = ShownToolTip(held).toPlainText();
    // The zero-width space is the one addition allowed, because it is invisible and lets a long
    // run wrap. None of the texts holds one of its own, so removing them all must give back the
    // exact text.
    shown.remove(QChar(0x200B));
    QCOMPARE(shown, text);

    QWidget owner;
    owner.show();
    QToolTip::showText(QPoint(0, 0), held, &owner);
    QLabel *tip = nullptr;
    // Qt offers no public access to its tool tip label, so it is found among the top-level widgets
    // by its object name.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label"))
            tip = qobject_cast<QLabel *>(widget);
    }
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    // The width is held against the screen the tool tip landed on, so the limit follows the
    // machine that runs the test.
    const QRect screen = tip->screen()->geometry();
    QVERIFY2(tip->width() <= screen.width(),
        qPrintable(QStringLiteral("a tool tip %1 px wide on a screen of %2 px")
                       .arg(tip->width())
                       .arg(screen.width())));
    QToolTip::hideText();
}

QTEST_MAIN(tst_PlainToolTips)
#include "tst_plaintooltips.moc"
