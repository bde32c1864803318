/*
 * Drives the graph dialog with real clicks and keys and checks its two views, one for the whole
 * solution and one for a single rule. One model with the rules r and s serves the whole run, while
 * init makes a new dialog for each test. drawAndShow turns a chain of rules into a drawing and
 * opens the dialog; double clicks on the node of r then switch between the views, and the
 * positions in each scene show what was drawn. Message boxes and print previews go through static
 * hooks, replaced here so that nothing waits for a user.
 */
#include "GraphModel.h"
#include "ScenePositions.h"

#include "PrimitiveWidgets/dialogAlgGraph.h"
#include "UserMessageBox.h"
#include "graphVisualization/BaseEdge.h"
#include "graphVisualization/LayeredGraphWidget.h"
#include "graphVisualization/RuleItem.h"

#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The graph dialog of a test tab: its form and texts, the switch between the whole solution
// and one rule, and what runs, clears and prints do to its two views.
class tst_GraphDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void retitling_data();
    void retitling();
    void escapeOnlyHides();
    void doubleClickNarrowsToOneRuleAndBack();
    void runWhileOneRuleIsShownRedrawsTheHiddenWholeView();
    void clearEmptiesBothViews();
    void ruleMissingFromTheClassKeepsTheWholeView_data();
    void ruleMissingFromTheClassKeepsTheWholeView();
    void printButtonPrintsTheWholeSolution();

private:
    // Both views are of the same class, so only the object name tells them apart.
    LayeredGraphWidget *wholeView() const
    {
        return m_dialog->findChild<LayeredGraphWidget *>(QStringLiteral("wholeGraphView"));
    }
    LayeredGraphWidget *singleView() const
    {
        return m_dialog->findChild<LayeredGraphWidget *>(QStringLiteral("singleGraphView"));
    }
    static RuleItem *ruleNode(LayeredGraphWidget *n_view);
    static QStringList positions(LayeredGraphWidget *n_view);
    static void doubleClick(LayeredGraphWidget *n_view, BaseNode *n_node);
    void drawAndShow(const QStringList &n_chain);

    GraphModel m_model;
    std::unique_ptr<dialogAlgGraph> m_dialog;
    QTranslator m_translator;
    // Holds two entries for each message box, first its title and then its text.
    QStringList m_boxes;
};

void tst_GraphDialog::initTestCase()
{
    Q_INIT_RESOURCE(lunor_translations);
    // C is made by r and used by s, so the chain r, s is connected and C is drawn once for both.
    m_model.rule("r", { "A", "B" }, { "C" });
    m_model.rule("s", { "C" }, { "D" });
}

void tst_GraphDialog::init()
{
    m_boxes.clear();
    // Stands in for the real modal box, which would stop the test until someone answered. It
    // records the texts and answers Ok at once.
    UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &n_title,
                                     const QString &n_text, QMessageBox::StandardButtons) {
        m_boxes << n_title << n_text;
        return QMessageBox::Ok;
    });
    m_dialog = std::make_unique<dialogAlgGraph>(m_model.modelClass());
}

void tst_GraphDialog::cleanup()
{
    // The dialog goes first, while boxes are still caught. The hooks are static and would outlive
    // the test, and the preview hook may refer to a local variable of the test that set it, so
    // both are put back to empty ones.
    m_dialog.reset();
    UserMessageBox::setPresenter(UserMessageBox::Presenter());
    LayeredGraphWidget::setPreviewRunner(LayeredGraphWidget::PreviewRunner());
    QCoreApplication::removeTranslator(&m_translator);
}

// Scans all items because a scene also holds parameters and edges. The result belongs to the
// current drawing, so tests look it up again after drawGraph; it is null when r is not drawn.
RuleItem *tst_GraphDialog::ruleNode(LayeredGraphWidget *n_view)
{
    const QList<QGraphicsItem *> items = n_view->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *rule = dynamic_cast<RuleItem *>(item);
        if (rule && rule->getId() == QLatin1String("r"))
            return rule;
    }
    return nullptr;
}

QStringList tst_GraphDialog::positions(LayeredGraphWidget *n_view)
{
    // The positions are sorted as text, not as numbers, so "150,0" comes before "75,160" in the
    // expected lists.
    return nodePositions(n_view->scene(), false);
}

void tst_GraphDialog::doubleClick(LayeredGraphWidget *n_view, BaseNode *n_node)
{
    // The point is given in the node's own coordinates and taken through the scene to the
    // viewport, so the click follows the node wherever the layout puts it.
    const QPoint at = n_view->mapFromScene(n_node->mapToScene(QPointF(-60, 25)));
    // A user's double click: a click, then the double-click event.
    QTest::mouseClick(n_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(n_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void tst_GraphDialog::drawAndShow(const QStringList &n_chain)
{
    AlgorithmSolution solution = m_model.solution(n_chain);
    m_dialog->drawGraph(solution);
    // Drawing alone must not open the dialog. It is then enlarged from its 400 by 300 so that the
    // nodes to be clicked lie inside the viewport, and waited for, since the clicks need a window
    // on screen.
    QVERIFY(!m_dialog->isVisible());
    m_dialog->resize(700, 800);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void tst_GraphDialog::form()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("dialogAlgGraph"));
    QCOMPARE(m_dialog->size(), QSize(400, 300));
    QVERIFY(!m_dialog->isVisible());
    auto *layout = m_dialog->findChild<QVBoxLayout *>(QStringLiteral("mainVL"));
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QStringLiteral("printButton"));
    QCOMPARE(layout->itemAt(1)->widget(), wholeView());
    QCOMPARE(layout->itemAt(2)->widget(), singleView());
    // isHidden is used because the dialog itself is not shown yet: isVisible would be false for
    // both views and tell nothing.
    QVERIFY(!wholeView()->isHidden());
    QVERIFY(singleView()->isHidden());
    QVERIFY(wholeView()->isActive());
    QVERIFY(!singleView()->isActive());
}

void tst_GraphDialog::retitling_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");

    QTest::newRow("Russian") << "IDE_ru"
                             << "Граф решения"
                             << "Распечатать граф";
    QTest::newRow("English") << "IDE_eng"
                             << "Algorithm graph"
                             << "Print graph";
}

void tst_GraphDialog::retitling()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, button);

    // Shown first so that the last check can prove retranslation leaves an open dialog open.
    m_dialog->show();
    QVERIFY(m_translator.load(catalogue, QStringLiteral(":/translation")));
    QCoreApplication::installTranslator(&m_translator);
    m_dialog->retranslateUI();
    QCOMPARE(m_dialog->windowTitle(), title);
    QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("printButton"))->text(), button);
    QVERIFY(m_dialog->isVisible());
}

void tst_GraphDialog::escapeOnlyHides()
{
    drawAndShow({ "r" });
    QSignalSpy rejected(m_dialog.get(), &QDialog::rejected);
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!m_dialog->isVisible());
    // The drawing is still there after Escape, so the dialog can be shown again without a new run.
    QVERIFY(ruleNode(wholeView()));
}

void tst_GraphDialog::doubleClickNarrowsToOneRuleAndBack()
{
    drawAndShow({ "r", "s" });
    RuleItem *whole = ruleNode(wholeView());

    doubleClick(wholeView(), whole);
    QVERIFY(!wholeView()->isVisible());
    QVERIFY(singleView()->isVisible());
    QVERIFY(singleView()->isActive());
    // Four nodes for r: two inputs at x 0 and 150, the rule midway between them at 75, and the
    // output under it. The layers are 160 apart.
    QCOMPARE(positions(singleView()), QStringList({ "0,0", "150,0", "75,160", "75,320" }));
    RuleItem *single = ruleNode(singleView());
    // GraphModel writes the body with two spaces at either end; the label shows it trimmed, under
    // the rule's name.
    QCOMPARE(single->getLabelName(), QStringLiteral("r\nC = 1;"));
    // The double click was also a click: the rule stays picked out in the whole view.
    QVERIFY(whole->getEdges().first()->isPickedOut());

    doubleClick(singleView(), single);
    QVERIFY(wholeView()->isVisible());
    QVERIFY(wholeView()->isActive());
    QVERIFY(!singleView()->isVisible());
    QVERIFY(whole->getEdges().first()->isPickedOut());

    doubleClick(wholeView(), whole);
    // Narrowing again gives the same arrangement 150 further to the right: x 0, 75 and 150 become
    // 150, 225 and 300, with y unchanged.
    QCOMPARE(positions(singleView()), QStringList({ "150,0", "225,160", "225,320", "300,0" }));
    QVERIFY(m_boxes.isEmpty());
}

void tst_GraphDialog::runWhileOneRuleIsShownRedrawsTheHiddenWholeView()
{
    drawAndShow({ "r" });
    doubleClick(wholeView(), ruleNode(wholeView()));
    // The scene pointer and the positions are kept to prove that the new run leaves the single
    // view exactly as it was.
    QGraphicsScene *singleScene = singleView()->scene();
    const QStringList singlePlaced = positions(singleView());

    AlgorithmSolution next = m_model.solution({ "r", "s" });
    m_dialog->drawGraph(next);
    // A, B, C, D, r and s make six nodes, against four for r alone, so the hidden view was really
    // redrawn.
    QCOMPARE(positions(wholeView()).size(), 6);
    QVERIFY(!wholeView()->isVisible());
    QVERIFY(singleView()->isVisible());
    QVERIFY(singleView()->isActive());
    QCOMPARE(singleView()->scene(), singleScene);
    QCOMPARE(positions(singleView()), singlePlaced);

    doubleClick(singleView(), ruleNode(singleView()));
    QVERIFY(wholeView()->isVisible());
    QCOMPARE(positions(wholeView()).size(), 6);
    // The new drawing's rules narrow the view again.
    doubleClick(wholeView(), ruleNode(wholeView()));
    QVERIFY(singleView()->isVisible());
}

void tst_GraphDialog::clearEmptiesBothViews()
{
    drawAndShow({ "r" });
    doubleClick(wholeView(), ruleNode(wholeView()));
    m_dialog->deleteAlgorithm();
    QVERIFY(positions(wholeView()).isEmpty());
    QVERIFY(positions(singleView()).isEmpty());
    // Clearing empties the drawings but does not switch back: the single view stays on screen and
    // active, now without nodes.
    QVERIFY(singleView()->isActive());
    QVERIFY(singleView()->isVisible());
}

void tst_GraphDialog::ruleMissingFromTheClassKeepsTheWholeView_data()
{
    QTest::addColumn<bool>("anyClass");
    QTest::addColumn<QString>("code");

    QTest::newRow("class without the rule") << true << "511";
    QTest::newRow("no class") << false << "526";
}

void tst_GraphDialog::ruleMissingFromTheClassKeepsTheWholeView()
{
    QFETCH(bool, anyClass);
    QFETCH(QString, code);

    drawAndShow({ "r" });
    GraphModel other;
    // The drawing still shows r while the class behind the dialog no longer has it, or there is no
    // class. The double click must then find nothing to show.
    m_dialog->updateSelkoData(anyClass ? other.modelClass() : QSharedPointer<SelkoClass>());
    doubleClick(wholeView(), ruleNode(wholeView()));

    // Two strings mean exactly one box. Its text is checked only for the code, which differs
    // between the two rows.
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(m_boxes.first(), QStringLiteral("Ошибка"));
    QVERIFY2(m_boxes.last().contains(code), qPrintable(m_boxes.last()));
    QVERIFY(wholeView()->isVisible());
    QVERIFY(wholeView()->isActive());
    QVERIFY(!singleView()->isVisible());
    QVERIFY(!singleView()->isActive());
    QVERIFY(positions(singleView()).isEmpty());
}

void tst_GraphDialog::printButtonPrintsTheWholeSolution()
{
    drawAndShow({ "r" });
    doubleClick(wholeView(), ruleNode(wholeView()));
    int previews = 0;
    // Counts the previews instead of opening them. The counter is local and captured by reference,
    // so cleanup has to drop this hook.
    LayeredGraphWidget::setPreviewRunner([&](QPrintPreviewDialog *) { ++previews; });
    QTest::mouseClick(
        m_dialog->findChild<QPushButton *>(QStringLiteral("printButton")), Qt::LeftButton);
    QCOMPARE(previews, 1);
    // The single view is the one on screen, yet the preview dialog belongs to the whole view: the
    // button prints the whole solution in either state.
    QVERIFY(wholeView()->getPrintPreviewDialog());
    QVERIFY(!singleView()->getPrintPreviewDialog());
}

QTEST_MAIN(tst_GraphDialog)
#include "tst_graphdialog.moc"
