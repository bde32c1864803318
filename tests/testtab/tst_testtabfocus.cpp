#include "TestTabFixture.h"

#include "CommandItem.h"
#include "PrimitiveWidgets/ValueInputState.h"
#include "WidgetAreas/TestTreeRow.h"
#include "WidgetAreas/wTestObjectsTree.h"

#include <QDialog>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

const int FILLERS = 200;

// What an input holds that the user can change: its text and the tick of its box.
struct InputShown
{
    QString text;
    bool wanted;

    bool operator==(const InputShown &n_other) const
    {
        return text == n_other.text && wanted == n_other.wanted;
    }
};

} // namespace

// The fields and boxes a test tab hands from row to row as the rows scroll: keys reach only the
// field the user typed into, or nothing, whatever takes the focus away and gives it back; a key
// typed into a field the wheel rolled out of sight brings its row back into sight first; and
// every row in sight shows its own input whatever moves the view.
class tst_TestTabFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysReachOnlyTheFieldLeftAfterARoundTrip_data();
    void keysReachOnlyTheFieldLeftAfterARoundTrip();
    void wheelMovesTheViewOneWayWithEveryRowShown_data();
    void wheelMovesTheViewOneWayWithEveryRowShown();
    void keysTypedIntoTheTreeStayWithTheTree();
    void keysActingInAFieldRolledAwayBringItsRowBack_data();
    void keysActingInAFieldRolledAwayBringItsRowBack();

private:
    wTestObjectsTree *tree() const { return m_tab->findChild<wTestObjectsTree *>(); }
    TestTreeRow *row(const QString &n_name) const
    {
        return static_cast<TestTreeRow *>(findRow(m_tab, "P" + n_name));
    }
    QHash<QString, InputShown> inputsShown() const;
    QList<QTreeWidgetItem *> rowsInSight() const { return ::rowsInSight(tree()); }
    bool inSight(const QWidget *n_widget) const;
    void verifyRowsInSightShowTheirInputs(const QString &n_where) const;
    void clickName(QTreeWidgetItem *n_row);
    void clickBox(QTreeWidgetItem *n_row);
    void roll(int n_steps);
    void comeBackFrom(const QString &n_trip);

    FlatClassModel m_model { FILLERS };
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QWidget> m_otherWindow;
    QTabWidget *m_workspace = nullptr;
    QLineEdit *m_otherEditor = nullptr;
    wClassTestArea *m_tab = nullptr;
};

void tst_TestTabFocus::initTestCase()
{
    QVERIFY(m_model.write());
}

// The tab among the workspace's tabs, beside an editor, in a window about ten rows high; a
// second window to go to.
void tst_TestTabFocus::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_workspace = new QTabWidget;
    m_tab = new wClassTestArea(false, nullptr);
    m_workspace->addTab(m_tab, QStringLiteral("test"));
    m_otherEditor = new QLineEdit;
    m_workspace->addTab(m_otherEditor, QStringLiteral("editor"));
    layout->addWidget(m_workspace);
    m_window->resize(500, 330);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_otherWindow = std::make_unique<QLineEdit>();

    m_model.bindTo(m_tab);
    tree()->topLevelItem(0)->setExpanded(true);
    QCOMPARE(tree()->topLevelItem(0)->childCount(), FILLERS + 4);
    QVERIFY(rowsInSight().size() < 2 * wTestObjectsTree::MARGIN_ROWS);
}

void tst_TestTabFocus::cleanup()
{
    UserMessageBox::setPresenter(nullptr);
    m_otherWindow.reset();
    m_window.reset();
    m_model.release();
}

QHash<QString, InputShown> tst_TestTabFocus::inputsShown() const
{
    QHash<QString, InputShown> shown;
    QTreeWidgetItem *top = tree()->topLevelItem(0);
    for (int i = 0; i < top->childCount(); ++i) {
        const auto *parameterRow = static_cast<const TestTreeRow *>(top->child(i));
        const QSharedPointer<ValueInputState> input = parameterRow->input();
        shown.insert(parameterRow->text(0), { input->getValue(), input->isWanted() });
    }
    return shown;
}

void tst_TestTabFocus::clickName(QTreeWidgetItem *n_row)
{
    const int nameRight
        = tree()->header()->sectionViewportPosition(0) + tree()->header()->sectionSize(0) - 5;
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(nameRight, tree()->visualItemRect(n_row).center().y()));
}

void tst_TestTabFocus::clickBox(QTreeWidgetItem *n_row)
{
    auto *box = qobject_cast<QCheckBox *>(tree()->itemWidget(n_row, 2));
    QVERIFY(box);
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
        box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center());
    QVERIFY(box->isChecked());
}

bool tst_TestTabFocus::inSight(const QWidget *n_widget) const
{
    const QRect placed(n_widget->mapTo(tree()->viewport(), QPoint(0, 0)), n_widget->size());
    return n_widget->isVisible() && tree()->viewport()->rect().intersects(placed);
}

// Every parameter row in sight holds a field and a box of its own, shown, that show its input.
void tst_TestTabFocus::verifyRowsInSightShowTheirInputs(const QString &n_where) const
{
    for (QTreeWidgetItem *shown : rowsInSight()) {
        const QSharedPointer<ValueInputState> input
            = static_cast<const TestTreeRow *>(shown)->input();
        if (!input)
            continue;
        auto *field = qobject_cast<widgetLineEditWithUIDMember *>(tree()->itemWidget(shown, 1));
        auto *box = qobject_cast<QCheckBox *>(tree()->itemWidget(shown, 2));
        const QString what = n_where + ", " + shown->text(0);
        QVERIFY2(field && box && field->isVisible() && box->isVisible(), qPrintable(what));
        QCOMPARE(field->getParentTreeWidgetItem(), shown);
        QCOMPARE(lineOf(field)->text(), input->getValue());
        QCOMPARE(box->isChecked(), input->isWanted());
    }
}

// Steps of the mouse wheel over the rows, down for a positive count.
void tst_TestTabFocus::roll(int n_steps)
{
    QWidget *viewport = tree()->viewport();
    const QPoint at = viewport->rect().center();
    for (int step = 0; step < qAbs(n_steps); ++step) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(),
            QPoint(0, n_steps > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
            false);
        QApplication::sendEvent(viewport, &wheel);
    }
    QCoreApplication::processEvents();
}

// The focus goes away from the tab and comes back: to the workspace's other tab, to another
// window, into a message box over the window (shown as every box of the system is), or the row
// of a_known is rebuilt by a save of its parameter in another tab. Or the focus stays where it
// is: nothing happens, or a save of every tab rebuilds the row of another parameter, in sight,
// and retitles the class's row.
void tst_TestTabFocus::comeBackFrom(const QString &n_trip)
{
    if (n_trip == "none")
        return;
    if (n_trip == "save all") {
        const QString shown = rowsInSight().at(2)->data(0, Qt::UserRole).toString();
        CommandItem saveParameter(CRUD_UPDATE, WORKSPACE_PARAMETER, shown, "Croot", shown.mid(1));
        m_tab->updateItem(&saveParameter);
        CommandItem saveClass(CRUD_UPDATE, WORKSPACE_CLASS, "Croot", QString(), "large");
        m_tab->updateItem(&saveClass);
    } else if (n_trip == "tab") {
        m_workspace->setCurrentWidget(m_otherEditor);
        m_otherEditor->setFocus();
        QVERIFY(m_otherEditor->hasFocus());
        m_workspace->setCurrentWidget(m_tab);
    } else if (n_trip == "window") {
        m_otherWindow->show();
        QApplication::setActiveWindow(m_otherWindow.get());
        QVERIFY(QTest::qWaitForWindowActive(m_otherWindow.get()));
        m_otherWindow->setFocus();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    } else if (n_trip == "dialog") {
        bool shown = false;
        UserMessageBox::setPresenter([&](QWidget *n_parent, QMessageBox::Icon, const QString &,
                                         const QString &, QMessageBox::StandardButtons) {
            QDialog box(n_parent->window());
            auto *ok = new QPushButton(QStringLiteral("OK"), &box);
            box.show();
            QApplication::setActiveWindow(&box);
            shown = QTest::qWaitForWindowActive(&box) && ok->hasFocus();
            box.hide();
            QCoreApplication::processEvents();
            m_window->activateWindow();
            QApplication::setActiveWindow(m_window.get());
            return QMessageBox::Ok;
        });
        UserMessageBox::show(
            m_tab, QMessageBox::Information, QStringLiteral("title"), QStringLiteral("text"));
        QVERIFY(shown);
        QCOMPARE(QApplication::activeWindow(), m_window.get());
    } else {
        CommandItem save(CRUD_UPDATE, WORKSPACE_PARAMETER, "Pa_known", "Croot", "a_known");
        m_tab->updateItem(&save);
    }
    QCoreApplication::processEvents();
}

void tst_TestTabFocus::keysReachOnlyTheFieldLeftAfterARoundTrip_data()
{
    QTest::addColumn<QString>("trip");
    QTest::addColumn<bool>("onBox");
    QTest::addColumn<int>("rolled");
    QTest::addColumn<bool>("backInA");
    const int away = 2 * wTestObjectsTree::MARGIN_ROWS;
    QTest::newRow("another workspace tab") << "tab" << false << away << false;
    QTest::newRow("another workspace tab, the field in sight") << "tab" << false << 0 << true;
    QTest::newRow("window deactivated") << "window" << false << away << false;
    QTest::newRow("modal dialog") << "dialog" << false << away << false;
    QTest::newRow("modal dialog, the field in sight") << "dialog" << false << 0 << true;
    QTest::newRow("focus on the wanted box, window deactivated")
        << "window" << true << away << false;
    QTest::newRow("focus on the wanted box, another workspace tab")
        << "tab" << true << away << false;
    QTest::newRow("row rebuilt by a save") << "save" << false << away << false;
    QTest::newRow("row rebuilt by a save, the field in sight") << "save" << false << 0 << false;
    QTest::newRow("no trip, the field rolled away") << "none" << false << away << true;
    QTest::newRow("no trip, the field rolled among the rows kept") << "none" << false << 2 << true;
    QTest::newRow("other rows saved, the field rolled away") << "save all" << false << away << true;
    QTest::newRow("no trip, the wanted box rolled away") << "none" << true << away << true;
}

// Tick a row further down, whose box becomes the current cell; type into a_known (A), maybe go on
// to its box and tick it, roll the wheel a few steps, which may take A out of sight, past the rows
// kept on either side of those in sight and bring the ticked row into sight; make the round trip,
// then type and press Space: A's field, or the box it left, takes them when it still has the
// focus, and its row is then in sight; otherwise the tree does. No input but A's changes.
void tst_TestTabFocus::keysReachOnlyTheFieldLeftAfterARoundTrip()
{
    QFETCH(QString, trip);
    QFETCH(bool, onBox);
    QFETCH(int, rolled);
    QFETCH(bool, backInA);
    roll(2 * wTestObjectsTree::MARGIN_ROWS);
    QTreeWidgetItem *ticked = rowsInSight().at(3);
    clickName(ticked);
    clickBox(ticked);
    QCOMPARE(tree()->currentIndex().column(), 2);
    roll(-2 * wTestObjectsTree::MARGIN_ROWS);
    QLineEdit *field = lineOf(inputOf(m_tab, "Pa_known"));
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, "12");
    if (onBox) {
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tree()->itemWidget(row("a_known"), 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    const QHash<QString, InputShown> before = inputsShown();
    if (rolled > 0) {
        roll(rolled);
        QVERIFY(tree()->visualItemRect(row("a_known")).bottom() < 0);
    }

    comeBackFrom(trip);
    if (QTest::currentTestFailed())
        return;
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QWidget *leftIn = tree()->itemWidget(row("a_known"), onBox ? 2 : 1);
    if (backInA) {
        QVERIFY(leftIn && (focus == leftIn || leftIn->isAncestorOf(focus)));
    } else {
        QVERIFY2(focus == tree(), focus->metaObject()->className());
    }
    QTest::keyClicks(focus, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();

    focus = QApplication::focusWidget();
    if (backInA) {
        QVERIFY(focus == leftIn || leftIn->isAncestorOf(focus));
        QVERIFY(tree()->viewport()->rect().contains(tree()->visualItemRect(row("a_known"))));
        if (rolled > 0)
            QCOMPARE(tree()->visualItemRect(row("a_known")).top(), 0);
        QVERIFY(inSight(leftIn));
        verifyRowsInSightShowTheirInputs(QStringLiteral("after the keys"));
    } else {
        QVERIFY(focus == tree() || (tree()->viewport()->isAncestorOf(focus) && inSight(focus)));
    }
    QHash<QString, InputShown> after = inputsShown();
    const bool rebuilt = trip == "save";
    const QString typedIntoA = rebuilt ? QString() : QStringLiteral("12");
    const bool fieldTakesKeys = backInA && !onBox;
    const bool boxTakesKeys = backInA && onBox;
    const InputShown a = after.take("a_known");
    QCOMPARE(a.text, fieldTakesKeys ? typedIntoA + "7" : typedIntoA);
    QCOMPARE(a.wanted, onBox && !rebuilt && !boxTakesKeys);
    QHash<QString, InputShown> others = before;
    others.remove("a_known");
    QVERIFY(after == others);
}

void tst_TestTabFocus::wheelMovesTheViewOneWayWithEveryRowShown_data()
{
    QTest::addColumn<bool>("fromTheBottom");
    QTest::newRow("from the top, down and back up") << false;
    QTest::newRow("from the bottom, up and back down") << true;
}

// A row is clicked, the box of a row below it ticked, which makes that box the current cell, and
// the box of another row ticked; then the wheel rolls one step at a time until both rows are far
// out of sight, and back. The view moves the way the wheel turns at every step, and every row in
// sight shows its own field and box.
void tst_TestTabFocus::wheelMovesTheViewOneWayWithEveryRowShown()
{
    QFETCH(bool, fromTheBottom);
    QScrollBar *bar = tree()->verticalScrollBar();
    if (fromTheBottom) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    const QList<QTreeWidgetItem *> shownFirst = rowsInSight();
    QTreeWidgetItem *clicked = shownFirst.at(fromTheBottom ? shownFirst.size() - 4 : 2);
    QTreeWidgetItem *current
        = fromTheBottom ? tree()->itemAbove(clicked) : tree()->itemBelow(clicked);
    QTreeWidgetItem *other = fromTheBottom ? tree()->itemAbove(tree()->itemAbove(current))
                                           : tree()->itemBelow(tree()->itemBelow(current));
    clickName(clicked);
    QVERIFY(tree()->hasFocus());
    for (QTreeWidgetItem *ticked : { current, other })
        clickBox(ticked);
    QCOMPARE(tree()->currentItem(), current);
    QCOMPARE(tree()->currentIndex().column(), 2);

    const int down = fromTheBottom ? -1 : 1;
    for (int way : { down, -down }) {
        for (int step = 0; step < 3 * wTestObjectsTree::MARGIN_ROWS; ++step) {
            const int value = bar->value();
            roll(way);
            const QString where = QString("step %1 of %2").arg(step).arg(way);
            const bool atTheEnd = value == (way > 0 ? bar->maximum() : bar->minimum());
            QVERIFY2(way > 0 ? bar->value() > value || atTheEnd : bar->value() < value || atTheEnd,
                qPrintable(where));
            verifyRowsInSightShowTheirInputs(where);
            if (QTest::currentTestFailed())
                return;
            for (QTreeWidgetItem *shown : rowsInSight()) {
                const QSharedPointer<ValueInputState> input
                    = static_cast<const TestTreeRow *>(shown)->input();
                if (!input)
                    continue;
                QCOMPARE(input->getValue(), defaultShown(shown->text(0)));
                QCOMPARE(input->isWanted(), shown == current || shown == other);
            }
        }
    }
}

// The focus given back to the tree while the current cell is a ticked box in sight, as a window
// taller than the rows kept around those in sight leaves it: keys typed then do not go on into
// that box.
void tst_TestTabFocus::keysTypedIntoTheTreeStayWithTheTree()
{
    QTreeWidgetItem *ticked = rowsInSight().at(3);
    clickName(ticked);
    clickBox(ticked);
    QCOMPARE(tree()->currentIndex().column(), 2);
    const QHash<QString, InputShown> before = inputsShown();
    tree()->setFocus();
    QTest::keyClicks(tree(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), tree());
    QVERIFY(inputsShown() == before);
}

void tst_TestTabFocus::keysActingInAFieldRolledAwayBringItsRowBack_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<bool>("bringsBack");
    QTest::addColumn<QString>("text");
    const int none = Qt::NoModifier;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << QString() << true << "1";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QString() << true << "12";
    QTest::newRow("Left") << int(Qt::Key_Left) << none << QString() << true << "12";
    QTest::newRow("Home") << int(Qt::Key_Home) << none << QString() << true << "12";
    QTest::newRow("End") << int(Qt::Key_End) << none << QString() << true << "12";
    QTest::newRow("text from an input method") << 0 << none << "5" << true << "125";
    QTest::newRow("a bare Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString()
                                  << false << "12";
    QTest::newRow("a bare Control")
        << int(Qt::Key_Control) << int(Qt::ControlModifier) << QString() << false << "12";
}

// Type into a_known, roll its row out of sight, press a key or have an input method send text: a
// key that edits or moves in the field brings the row back to the top of the view, and acts
// there; a key that does nothing in the field leaves the view where the wheel left it.
void tst_TestTabFocus::keysActingInAFieldRolledAwayBringItsRowBack()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, committed);
    QFETCH(bool, bringsBack);
    QFETCH(QString, text);
    QLineEdit *field = lineOf(inputOf(m_tab, "Pa_known"));
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "12");
    roll(2 * wTestObjectsTree::MARGIN_ROWS);
    const int rolledTo = tree()->verticalScrollBar()->value();
    QVERIFY(tree()->visualItemRect(row("a_known")).bottom() < 0);
    QCOMPARE(QApplication::focusWidget(), field);

    if (committed.isEmpty()) {
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        QInputMethodEvent input;
        input.setCommitString(committed);
        QApplication::sendEvent(field, &input);
    }
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), field);
    if (bringsBack) {
        QCOMPARE(tree()->visualItemRect(row("a_known")).top(), 0);
        QVERIFY(inSight(field));
    } else {
        QCOMPARE(tree()->verticalScrollBar()->value(), rolledTo);
    }
    QCOMPARE(field->text(), text);
    QCOMPARE(inputsShown().value("a_known").text, text);
}

QTEST_MAIN(tst_TestTabFocus)
#include "tst_testtabfocus.moc"
