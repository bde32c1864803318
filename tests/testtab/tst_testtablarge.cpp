#include "TestTabFixture.h"

#include "WidgetAreas/wTestObjectsTree.h"

#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

namespace {

const int FILLERS = 5000;

} // namespace

// The test tab on a class of thousands of parameters: only the rows in sight hold a field and a
// box, and what the inputs hold does not depend on whether their rows are in sight: what is
// typed, ticked, written by a run, filtered and cleared, and the focus of a field being edited.
class tst_TestTabLarge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingBuildsWidgetsForTheRowsInSightOnly();
    void rowsInSightShowTheirInputs_data();
    void rowsInSightShowTheirInputs();
    void typedValueAndTickSurviveScrollingAndReachTheRun();
    void runWritesIntoRowsNeverInSight();
    void filterAndClearReachRowsOutOfSight();
    void tabWalksIntoRowsOutOfSight_data();
    void tabWalksIntoRowsOutOfSight();
    void fieldBeingEditedSurvivesScrolling();

private:
    QTreeWidget *tree() const { return objectsTree(m_tab); }
    QTreeWidgetItem *top() const { return tree()->topLevelItem(0); }
    QTreeWidgetItem *row(const QString &n_name) const { return findRow(m_tab, "P" + n_name); }
    int rowsWithWidgetsAtMost() const;
    int liveFields() const;
    int liveBoxes() const;
    QList<QTreeWidgetItem *> rowsInSight() const { return ::rowsInSight(tree()); }
    void scrollTo(int n_value);
    void runChain();

    FlatClassModel m_model { FILLERS };
    std::unique_ptr<BoxRecorder> m_boxes;
    std::unique_ptr<QWidget> m_window;
    wClassTestArea *m_tab = nullptr;
    QLineEdit *m_elsewhere = nullptr;
};

void tst_TestTabLarge::initTestCase()
{
    QVERIFY(m_model.write());
}

// The tab in a window with one more field below it, where the focus can go.
void tst_TestTabLarge::init()
{
    m_boxes = std::make_unique<BoxRecorder>();
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_tab = new wClassTestArea(false, nullptr);
    layout->addWidget(m_tab);
    m_elsewhere = new QLineEdit;
    layout->addWidget(m_elsewhere);
    m_window->resize(500, 420);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    m_model.bindTo(m_tab);
    top()->setExpanded(true);
    QCOMPARE(top()->childCount(), FILLERS + 4);
}

void tst_TestTabLarge::cleanup()
{
    m_window.reset();
    m_boxes.reset();
    m_model.release();
}

// The rows the viewport holds, with the rows kept on either side and one kept for the focus.
int tst_TestTabLarge::rowsWithWidgetsAtMost() const
{
    const int rowHeight = tree()->visualItemRect(row("a_known")).height();
    return tree()->viewport()->height() / rowHeight + 1 + 2 * wTestObjectsTree::MARGIN_ROWS + 1;
}

int tst_TestTabLarge::liveFields() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tree()->findChildren<widgetLineEditWithUIDMember *>().size();
}

int tst_TestTabLarge::liveBoxes() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tree()->findChildren<QCheckBox *>().size();
}

void tst_TestTabLarge::scrollTo(int n_value)
{
    tree()->verticalScrollBar()->setValue(n_value);
    QCoreApplication::processEvents();
}

// a_known given 1, a_wanted wanted.
void tst_TestTabLarge::runChain()
{
    QTest::keyClicks(lineOf(inputOf(m_tab, "Pa_known")), "1");
    boxOf(m_tab, "Pa_wanted")->setChecked(true);
    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList());
}

void tst_TestTabLarge::openingBuildsWidgetsForTheRowsInSightOnly()
{
    QVERIFY(liveFields() > 0);
    QVERIFY2(liveFields() <= rowsWithWidgetsAtMost(), qPrintable(QString::number(liveFields())));
    QCOMPARE(liveBoxes(), liveFields());
    QScrollBar *bar = tree()->verticalScrollBar();
    for (int value : { bar->maximum() / 3, bar->maximum() / 2, bar->maximum(), 0 }) {
        scrollTo(value);
        QVERIFY2(liveFields() <= rowsWithWidgetsAtMost(), qPrintable(QString::number(value)));
        QCOMPARE(liveBoxes(), liveFields());
    }
}

void tst_TestTabLarge::rowsInSightShowTheirInputs_data()
{
    QTest::addColumn<double>("position");
    QTest::newRow("the first rows") << 0.0;
    QTest::newRow("the middle rows") << 0.5;
    QTest::newRow("the last rows") << 1.0;
}

// Every parameter row in sight shows its own field and box, as the field and box of any other
// row would have shown them.
void tst_TestTabLarge::rowsInSightShowTheirInputs()
{
    QFETCH(double, position);
    scrollTo(int(position * tree()->verticalScrollBar()->maximum()));
    const QList<QTreeWidgetItem *> rows = rowsInSight();
    QVERIFY(rows.size() > 5);
    for (QTreeWidgetItem *shown : rows) {
        if (shown == top())
            continue;
        const QString name = shown->text(0);
        auto *field = qobject_cast<widgetLineEditWithUIDMember *>(tree()->itemWidget(shown, 1));
        auto *box = qobject_cast<QCheckBox *>(tree()->itemWidget(shown, 2));
        QVERIFY2(field && box, qPrintable(name));
        QVERIFY2(field->isVisible() && box->isVisible(), qPrintable(name));
        QCOMPARE(field->getUID(), "P" + name);
        QCOMPARE(field->getParentTreeWidgetItem(), shown);
        QCOMPARE(lineOf(field)->text(), defaultShown(name));
        QCOMPARE(textColour(field),
            defaultShown(name).isEmpty() ? QPalette().color(QPalette::Text) : QColor(Qt::blue));
        QCOMPARE(lineOf(field)->placeholderText(), QStringLiteral("Число"));
        QVERIFY2(!box->isChecked(), qPrintable(name));
    }
}

// The fields and boxes of the first rows serve the last rows meanwhile, with their own values.
void tst_TestTabLarge::typedValueAndTickSurviveScrollingAndReachTheRun()
{
    QTest::keyClicks(lineOf(inputOf(m_tab, "Pa_known")), "1,5");
    boxOf(m_tab, "Pa_wanted")->setChecked(true);
    scrollTo(tree()->verticalScrollBar()->maximum());
    QVERIFY(!tree()->itemWidget(row("a_known"), 1));
    QVERIFY(!tree()->itemWidget(row("a_wanted"), 2));
    for (QTreeWidgetItem *shown : rowsInSight()) {
        QVERIFY2(!qobject_cast<QCheckBox *>(tree()->itemWidget(shown, 2))->isChecked(),
            qPrintable(shown->text(0)));
        QCOMPARE(lineOf(qobject_cast<widgetLineEditWithUIDMember *>(tree()->itemWidget(shown, 1)))
                     ->text(),
            defaultShown(shown->text(0)));
    }
    scrollTo(0);
    QCOMPARE(lineOf(inputOf(m_tab, "Pa_known"))->text(), QStringLiteral("1,5"));
    QVERIFY(boxOf(m_tab, "Pa_wanted")->isChecked());

    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList());
    widgetLineEditWithUIDMember *wanted = inputOf(m_tab, "Pa_wanted");
    QCOMPARE(lineOf(wanted)->text(), QStringLiteral("4.5"));
    QCOMPARE(textColour(wanted), QColor(Qt::red));
}

void tst_TestTabLarge::runWritesIntoRowsNeverInSight()
{
    QVERIFY(!tree()->itemWidget(row("p2500x"), 1));
    QVERIFY(!tree()->itemWidget(row("zz_last"), 1));
    runChain();
    for (const auto &result : { qMakePair(QString("p2500x"), QString("2")),
             qMakePair(QString("zz_last"), QString("3")) }) {
        widgetLineEditWithUIDMember *field = inputOf(m_tab, "P" + result.first);
        QVERIFY(field);
        QCOMPARE(lineOf(field)->text(), result.second);
        QCOMPARE(textColour(field), QColor(Qt::red));
        QVERIFY(field->getResultFlag());
    }
}

// Filter leaves the rows with results, which come into sight with their fields; Clear takes the
// results out of rows out of sight as well.
void tst_TestTabLarge::filterAndClearReachRowsOutOfSight()
{
    runChain();
    scrollTo(0);
    m_tab->filterResult();
    QCoreApplication::processEvents();
    QStringList shown;
    for (QTreeWidgetItem *inSight : rowsInSight()) {
        if (inSight == top())
            continue;
        shown << inSight->text(0) + "="
                + lineOf(
                    qobject_cast<widgetLineEditWithUIDMember *>(tree()->itemWidget(inSight, 1)))
                      ->text();
    }
    QCOMPARE(shown, QStringList({ "a_wanted=4", "p2500x=2", "zz_last=3" }));

    m_tab->filterResult();
    m_tab->clearResult();
    for (const char *name : { "p2500x", "zz_last", "a_wanted" }) {
        widgetLineEditWithUIDMember *field = inputOf(m_tab, "P" + QString(name));
        QCOMPARE(lineOf(field)->text(), QString());
        QVERIFY(!field->getResultFlag());
    }
    QCOMPARE(lineOf(inputOf(m_tab, "Pa_known"))->text(), QStringLiteral("1"));
}

void tst_TestTabLarge::tabWalksIntoRowsOutOfSight_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Tab down from the first row") << true << "a_known"
                                                 << "p0028";
    QTest::newRow("Shift+Tab up from the last row") << false << "zz_last"
                                                    << "p4970";
}

// Thirty rows on, field and box each: every step lands in the next widget of the rows in the
// tree's order, in sight, with the rows it left without widgets again.
void tst_TestTabLarge::tabWalksIntoRowsOutOfSight()
{
    QFETCH(bool, forward);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QLineEdit *start = lineOf(inputOf(m_tab, "P" + from));
    start->setFocus();
    QVERIFY(start->hasFocus());
    QTreeWidgetItem *expected = row(from);
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        const bool toBox = step % 2 == 0;
        if (forward != toBox)
            expected = forward ? tree()->itemBelow(expected) : tree()->itemAbove(expected);
        QWidget *focus = QApplication::focusWidget();
        QWidget *widget = tree()->itemWidget(expected, toBox ? 2 : 1);
        QVERIFY2(widget && (widget == focus || widget->isAncestorOf(focus)),
            qPrintable(QString("step %1 to %2").arg(step).arg(expected->text(0))));
        QVERIFY(tree()->viewport()->rect().contains(widget->geometry().center()));
    }
    QCOMPARE(expected->text(0), to);
    QVERIFY(liveFields() <= rowsWithWidgetsAtMost());
    QVERIFY(!tree()->itemWidget(row(from), 1));
}

// The field keeps its row, its focus and its text while the row is out of sight; a key typed
// into it brings the row back into sight and goes into it; the field lets them go once the
// focus is elsewhere.
void tst_TestTabLarge::fieldBeingEditedSurvivesScrolling()
{
    QPointer<widgetLineEditWithUIDMember> field = inputOf(m_tab, "Pa_known");
    lineOf(field)->setFocus();
    QTest::keyClicks(lineOf(field), "12");
    scrollTo(tree()->verticalScrollBar()->maximum());
    QVERIFY(field);
    QCOMPARE(tree()->itemWidget(row("a_known"), 1), field.data());
    QVERIFY(lineOf(field)->hasFocus());
    QVERIFY(liveFields() <= rowsWithWidgetsAtMost());
    QTest::keyClicks(lineOf(field), "3");
    QCOMPARE(lineOf(field)->text(), QStringLiteral("123"));
    QVERIFY(tree()->viewport()->rect().contains(tree()->visualItemRect(row("a_known"))));
    scrollTo(tree()->verticalScrollBar()->maximum());
    QCOMPARE(tree()->itemWidget(row("a_known"), 1), field.data());
    QVERIFY(liveFields() <= rowsWithWidgetsAtMost());

    m_elsewhere->setFocus();
    QVERIFY(!tree()->itemWidget(row("a_known"), 1));
    scrollTo(0);
    QCOMPARE(lineOf(inputOf(m_tab, "Pa_known"))->text(), QStringLiteral("123"));
}

QTEST_MAIN(tst_TestTabLarge)
#include "tst_testtablarge.moc"
