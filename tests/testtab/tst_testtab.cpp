/*
 * Drives the model test tab through its public calls and checks what a user would see: tree rows,
 * input fields and their colours, message boxes and console text. QtTest calls init() before each
 * test function and each data row, so a test starts with a new model manager, recording mediator,
 * box recorder and tab. A typical test loads a model with bind(), fills fields with type(), marks
 * wanted parameters with tick(), calls run() and compares the recorders with expected text made by
 * block(). Tests about closed rows skip bind(), because it opens the whole tree. The data slots
 * hand their rows to the slot of the same name without the suffix.
 */
#include "TestTabFixture.h"

#include "../common/DefaultLocale.h"
#include "../common/FieldEntry.h"

#include "AlgorithmSolution.h"
#include "CommandItem.h"
#include "ConsoleColleague.h"
#include "ErrorColleague.h"
#include "NoElementExceptionSelko.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/dialogAlgGraph.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "TestModelColleague.h"
#include "TestModelMediator.h"
#include "WidgetAreas/wConsoleArea.h"
#include "WidgetAreas/wErrorArea.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolTip>
#include <QTranslator>

#include <memory>

namespace {

const QString SEPARATOR = QString(36, QLatin1Char('-'));

// Builds the console entry expected for one calculation step. The step number fills %1 first; the
// five texts then fill %2 to %6 in a single pass, so a percent sign inside one of them is not
// taken for a placeholder. The dashes and the trailing "\n\r" belong to the entry, and comparisons
// are exact. A rule reported as failed is expected with step -1.
QString block(int n_step, const QString &n_relation, const QString &n_rule, const QString &n_inputs,
    const QString &n_body, const QString &n_outputs)
{
    return QStringLiteral("Шаг № %1\nОтношение: %2\nПравило: %3\nВходные параметры:\n%4\n"
                          "Формула: \n%5\nРезультат: %6\n")
               .arg(n_step)
               .arg(n_relation, n_rule, n_inputs, n_body, n_outputs)
        + SEPARATOR + QStringLiteral("\n\r");
}

// Global because a Qt message handler is a plain function and cannot reach the test object. It
// keeps its content between tests, so a test clears it before installing keepDiagnostic().
QStringList g_diagnostics;

// Keeps a message as one entry, line breaks included, with its category in front. Messages of
// categories outside "lunor." are dropped and not passed on to the previous handler, so they do
// not disturb the comparison.
void keepDiagnostic(QtMsgType, const QMessageLogContext &n_context, const QString &n_message)
{
    const QString category = QString::fromLatin1(n_context.category);
    if (category.startsWith(QStringLiteral("lunor.")))
        g_diagnostics.append(category + QStringLiteral(": ") + n_message);
}

// The terminal's lines for a message, as Qt's default pattern writes it: the category before the
// message, not before each line the message holds.
QStringList g_terminalLines;

// Puts the category in front of the whole message and splits afterwards. A message "one\ntwo"
// therefore gives "lunor.runs: one" and a bare "two", which lets a test tell a text logged in one
// call from a text whose lines all carry the category.
void keepTerminalLines(QtMsgType, const QMessageLogContext &n_context, const QString &n_message)
{
    const QString category = QString::fromLatin1(n_context.category);
    if (category.startsWith(QStringLiteral("lunor.")))
        g_terminalLines.append((category + QStringLiteral(": ") + n_message).split('\n'));
}

// Takes the numbers as text, so the expected entry also fixes how they are written. For example
// twiceBlock(0, "2", "4") expects the input "a=2;" and the result "b=4;", and empty texts stand
// for parameters without a value.
QString twiceBlock(int n_step, const QString &n_a, const QString &n_b)
{
    return block(n_step, "twice (y is twice x)", "b from a (doubling)", "a=" + n_a + ";",
        "y = x * 2", "b=" + n_b + ";");
}

// The step that follows twiceBlock() in the chain from a to c: with b at 4 it expects "b=4;" and
// "c=5;".
QString nextBlock(int n_step, const QString &n_b, const QString &n_c)
{
    return block(n_step, "next", "c from b", "b=" + n_b + ";", "y = x + 1", "c=" + n_c + ";");
}

} // namespace

// The model test tab on a small model loaded from a file: its tree, the run with its
// refusals and errors, the result text in the console and the inputs, Filter and Clear, and
// how it follows saves and deletions made elsewhere.
class tst_TestTab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindingShowsOneClosedRowAndTheTitle();
    void openingARowPlacesItsParametersInputs();
    void inputsAreBuiltForOpenedRowsOnly();
    void rowsNeverOpenedTakePartInTheRun_data();
    void rowsNeverOpenedTakePartInTheRun();
    void openingOneMoreRowLeavesTheOthersInPlace();
    void refusedBindingLeavesAnInertTab();

    void runs_data();
    void runs();
    void runDiagnosticsOnlyWhenTheirCategoryIsOn_data();
    void runDiagnosticsOnlyWhenTheirCategoryIsOn();
    void stoppedRunsErrorCarriesItsCategoryOnEveryLine();
    void numberAsTheProgramWritesItRunsInTheRussianLocale_data();
    void numberAsTheProgramWritesItRunsInTheRussianLocale();
    void resultTextOfEveryStatus_data();
    void resultTextOfEveryStatus();
    void refusals_data();
    void refusals();
    void integrityErrorGoesToTheErrorList();
    void unreadableTextIsRefusedBeforeTheReset_data();
    void unreadableTextIsRefusedBeforeTheReset();
    void failedCalculationKeepsThePreviousResult();
    void exceptionBeforeTheCalculationIsShown_data();
    void exceptionBeforeTheCalculationIsShown();
    void secondRunTakesTheResultsAsKnownValues();
    void integerResultsReadBackInTheNextRun_data();
    void integerResultsReadBackInTheNextRun();
    void accessorLeftByOneRuleCostsNoLaterRun();
    void runDrawsTheGraphThatShowGraphShows();
    void parametersAreWalkedInTheTabsOrder();

    void filterHidesRowsWithoutResultAlsoAfterOpening();
    void filterFollowsRunAndClear();
    void clearRestoresWhatWasShownBeforeTheResult();

    void savingTheTestedClassRenamesTheTopRow();
    void savingANewChildClassAddsItsRow();
    void aNewRowIsSortedInAtTheNextUpdate();
    void savingAParameterRebuildsItsRow();
    void deletingAClassRemovesItsRowsAndInputs();
    void languageSwitchRetitlesTheTab();
    void longNameLeavesTheValuesInSight();
    void hintsAreInTheLanguageOfTheirInputsMaking();
    void resultsAndErrorsReachTheRealConsoleAndErrorList();

private:
    void bind(const QString &n_file = QStringLiteral("testtab_model.xml"));
    void type(const QString &n_id, const QString &n_text);
    void tick(const QStringList &n_ids);
    QStringList redInputs() const;

    // The colleague takes a raw pointer to the mediator and the tab one to the colleague, so these
    // members have to be released from the tab backwards, as cleanup() does.
    std::unique_ptr<ModelManager> m_manager;
    std::unique_ptr<RecordingMediator> m_mediator;
    std::unique_ptr<TestModelColleague> m_colleague;
    std::unique_ptr<BoxRecorder> m_boxes;
    std::unique_ptr<wClassTestArea> m_tab;
    // The loaded root class, kept so that a test can change the model directly and then tell the
    // tab about it with a CommandItem, as an editor elsewhere in the program would.
    QSharedPointer<SelkoClass> m_class;
};

// Creates the objects in the order of their dependencies: the mediator before the colleague that
// points to it, and the colleague before the tab that receives it. No class is bound here, so a
// test can choose its model or check the unbound tab.
void tst_TestTab::init()
{
    m_manager = std::make_unique<ModelManager>();
    m_mediator = std::make_unique<RecordingMediator>();
    m_colleague = std::make_unique<TestModelColleague>(m_mediator.get());
    m_boxes = std::make_unique<BoxRecorder>();
    m_tab = std::make_unique<wClassTestArea>(false, nullptr);
    m_tab->setColleague(m_colleague.get());
}

// Releases in reverse order of use. The tab goes first because it was given the bare colleague
// pointer, the colleague goes before its mediator, and the class before the manager that loaded
// it.
void tst_TestTab::cleanup()
{
    m_tab.reset();
    m_boxes.reset();
    m_colleague.reset();
    m_mediator.reset();
    m_class.reset();
    m_manager.reset();
}

// Opens the whole tree after binding, because the fields of a row exist only once the row has been
// opened; without that, inputOf() and boxOf() would find nothing for type() and tick(). The
// default file is the small car model used by the larger part of the tests.
void tst_TestTab::bind(const QString &n_file)
{
    m_class = loadRootClass(*m_manager, n_file);
    m_tab->setRootClass(m_class);
    expandAll(objectsTree(m_tab.get())->topLevelItem(0));
}

// Sends key events instead of calling setText(), so the field takes the text as it would from a
// user. The old content is cleared first, and an empty text therefore just leaves the field empty.
void tst_TestTab::type(const QString &n_id, const QString &n_text)
{
    QLineEdit *line = lineOf(inputOf(m_tab.get(), n_id));
    line->clear();
    QTest::keyClicks(line, n_text);
}

// Adds marks and takes none away. A test that wants something else in its second run has to
// uncheck the earlier box itself, or both parameters are searched for.
void tst_TestTab::tick(const QStringList &n_ids)
{
    for (const QString &id : n_ids)
        boxOf(m_tab.get(), id)->setChecked(true);
}

// Lists the fields marked as results, as "id=text". The order is that of the fixed id list, not of
// the tree, so expected lists have to follow it. Parameters without a field are skipped. A field
// flagged as a result but drawn in another colour adds an extra entry, which makes the comparison
// fail even when its text is right.
QStringList tst_TestTab::redInputs() const
{
    QStringList red;
    for (const char *id : { "Pa", "Pb", "Pc", "Pe", "Pn", "Ps", "Pd", "Pflag" }) {
        widgetLineEditWithUIDMember *input = inputOf(m_tab.get(), id);
        if (input && input->getResultFlag()) {
            red.append(QString(id) + "=" + lineOf(input)->text());
            if (textColour(input) != QColor(Qt::red))
                red.append(QString(id) + " is not red");
        }
    }
    return red;
}

void tst_TestTab::bindingShowsOneClosedRowAndTheTitle()
{
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_tab->setRootClass(m_class);
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Тест: car"));
    QTreeWidget *tree = objectsTree(m_tab.get());
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *top = tree->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("car"));
    QCOMPARE(top->data(0, Qt::UserRole).toString(), QStringLiteral("Croot"));
    QVERIFY(!top->isExpanded());
    // Binding alone creates no field: the inputs of a come with the first opening of the row.
    QVERIFY(!inputOf(m_tab.get(), "Pa"));
    QVERIFY(m_tab->findChild<dialogAlgGraph *>());
    // The tab is not shown in this test, so isVisible() would be false for every child. isHidden()
    // tells the controls hidden explicitly from those that merely wait for their parent.
    for (const char *hidden : { "testButton", "clearButtton", "showGraphCB", "onlyResultsCB" })
        QVERIFY(m_tab->findChild<QWidget *>(hidden)->isHidden());
}

void tst_TestTab::openingARowPlacesItsParametersInputs()
{
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_tab->setRootClass(m_class);
    QTreeWidgetItem *top = objectsTree(m_tab.get())->topLevelItem(0);
    top->setExpanded(true);

    QStringList names;
    for (int i = 0; i < top->childCount(); ++i)
        names << top->child(i)->text(0);
    // Sub-classes and parameters are sorted together by name, which is why the class "body" stands
    // between the parameters b and c.
    QCOMPARE(names, QStringList({ "a", "b", "body", "c", "e", "n", "s" }));
    QVERIFY(inputOf(m_tab.get(), "Pa"));
    QVERIFY(boxOf(m_tab.get(), "Pa"));
    QVERIFY(!inputOf(m_tab.get(), "Pd"));

    widgetLineEditWithUIDMember *a = inputOf(m_tab.get(), "Pa");
    // The default value from the model is shown as soon as the field exists, in blue to set it
    // apart from typed text in black and results in red.
    QCOMPARE(lineOf(a)->text(), QStringLiteral("2"));
    QCOMPARE(textColour(a), QColor(Qt::blue));
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Ps"))->text(), QStringLiteral("hello"));
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pb"))->text(), QString());
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pn"))->placeholderText(), QStringLiteral("Текст"));
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pb"))->placeholderText(), QStringLiteral("Число"));

    QTreeWidgetItem *body = findRow(m_tab.get(), "Cbody");
    body->setExpanded(true);
    QVERIFY(inputOf(m_tab.get(), "Pd"));
    QVERIFY(inputOf(m_tab.get(), "Pflag"));
    // A class row carries no input in the value column, and opening a class without members
    // neither fails nor adds rows.
    QTreeWidgetItem *empty = findRow(m_tab.get(), "Cempty");
    QVERIFY(!objectsTree(m_tab.get())->itemWidget(empty, 1));
    empty->setExpanded(true);
    QCOMPARE(empty->childCount(), 0);
}

namespace {

// Counts the value inputs of the whole process, so a caller has to compare two counts instead of
// trusting one. Objects given to deleteLater() live on until their deferred deletion is delivered;
// delivering it here keeps fields already dropped by a tab out of the count.
int valueInputCount()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<widgetLineEditWithUIDMember *>(widget) ? 1 : 0;
    return count;
}

} // namespace

void tst_TestTab::inputsAreBuiltForOpenedRowsOnly()
{
    const int before = valueInputCount();
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_tab->setRootClass(m_class);
    QCOMPARE(valueInputCount() - before, 0);
    objectsTree(m_tab.get())->topLevelItem(0)->setExpanded(true);
    // The opened root shows seven rows, but one of them is the class "body", which leaves six
    // inputs. Opening "body" adds those of d and flag, giving eight; its sub-class "empty" adds
    // none.
    QCOMPARE(valueInputCount() - before, 6);
    findRow(m_tab.get(), "Cbody")->setExpanded(true);
    QCOMPARE(valueInputCount() - before, 8);
}

// The columns u and uColour describe the result field when its row is opened after the run. After
// Clear the field has to come up empty and black, as if nothing had been calculated, while the
// Filter leaves its text and colour alone.
void tst_TestTab::rowsNeverOpenedTakePartInTheRun_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("u");
    QTest::addColumn<QColor>("uColour");
    QTest::newRow("a result shows once the row is opened")
        << false << false << "6" << QColor(Qt::red);
    QTest::newRow("a result cleared before the row is opened")
        << true << false << "" << QColor(Qt::black);
    QTest::newRow("a result filtered before the row is opened")
        << false << true << "6" << QColor(Qt::red);
}

// The sub-class's row stays closed through the run: its default is a known value all the same,
// and what the run writes into it, or Clear takes out, shows when the row is opened.
void tst_TestTab::rowsNeverOpenedTakePartInTheRun()
{
    QFETCH(bool, cleared);
    QFETCH(bool, filtered);
    QFETCH(QString, u);
    QFETCH(QColor, uColour);
    m_class = loadRootClass(*m_manager, "testtab_closed.xml");
    m_tab->setRootClass(m_class);
    // Opens the top row alone. The row of Cengine stays closed, so the run has to work with
    // parameters that have no field on screen yet.
    objectsTree(m_tab.get())->topLevelItem(0)->setExpanded(true);
    tick({ "Pw" });
    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList());
    QCOMPARE(m_mediator->console.size(), 1);
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pw"))->text(), QStringLiteral("7"));
    if (cleared)
        m_tab->clearResult();
    if (filtered)
        m_tab->filterResult();

    // The fields of u and v come into being here, after the run and after any Clear or Filter.
    // They have to show the state the tab kept in the meantime, not the state at binding.
    findRow(m_tab.get(), "Cengine")->setExpanded(true);
    widgetLineEditWithUIDMember *resultInput = inputOf(m_tab.get(), "Pu");
    QCOMPARE(lineOf(resultInput)->text(), u);
    QCOMPARE(textColour(resultInput), uColour);
    QCOMPARE(resultInput->getResultFlag(), !cleared);
    // An active Filter also applies to rows that first appear now: v has only its default and is
    // hidden, while u holds a result and stays in sight.
    QCOMPARE(findRow(m_tab.get(), "Pv")->isHidden(), filtered);
    QVERIFY(!findRow(m_tab.get(), "Pu")->isHidden());
    // A row the filter hides is out of sight: the filter is lifted to look at its field.
    if (filtered)
        m_tab->filterResult();
    widgetLineEditWithUIDMember *defaultInput = inputOf(m_tab.get(), "Pv");
    QCOMPARE(lineOf(defaultInput)->text(), QStringLiteral("3"));
    QCOMPARE(textColour(defaultInput), QColor(Qt::blue));
}

namespace {

// Counts the row widgets a tree places: the toolkit places every one of them on each layout.
class PlacementCounter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Counts and then lets the base class do the real placing, so the layout under test stays the
    // one a user gets. The counter is mutable because this override has to be const.
    void updateEditorGeometry(QWidget *n_editor, const QStyleOptionViewItem &n_option,
        const QModelIndex &n_index) const override
    {
        ++placed;
        QStyledItemDelegate::updateEditorGeometry(n_editor, n_option, n_index);
    }

    mutable int placed = 0;
};

// A root class with many sub-classes of ten parameters each.
QSharedPointer<SelkoClass> wideClass(int n_classes)
{
    const auto storage = QSharedPointer<RelationsStorage>::create();
    const auto root = QSharedPointer<SelkoClass>::create(QStringLiteral("Croot"), storage);
    root->setShortName("root");
    for (int c = 0; c < n_classes; ++c) {
        const auto owner = QSharedPointer<SelkoClass>::create(QString("C%1").arg(c), storage);
        owner->setShortName(QString("class %1").arg(c, 2, 10, QLatin1Char('0')));
        root->addClass(owner);
        for (int p = 0; p < 10; ++p) {
            const auto parameter = QSharedPointer<ParameterModel>::create(
                QString("P%1_%2").arg(c).arg(p), QVariant::Double, QVariant(), owner);
            parameter->setShortName(QString("p%1").arg(p));
            owner->addParameter(parameter);
        }
    }
    return root;
}

} // namespace

// Opening the rows from the last one up moves every row opened before further down; the widgets
// of those out of sight are not placed again, and the rows, sorted at the first opening, are not
// sorted again.
void tst_TestTab::openingOneMoreRowLeavesTheOthersInPlace()
{
    m_class = wideClass(30);
    m_tab->resize(400, 300);
    // The tab has to be on screen, since a tree that is not shown does not lay out its row widgets
    // and the counter would stay at zero.
    m_tab->show();
    m_tab->setRootClass(m_class);
    QTreeWidget *tree = objectsTree(m_tab.get());
    auto *counter = new PlacementCounter(tree);
    tree->setItemDelegate(counter);
    QTreeWidgetItem *top = tree->topLevelItem(0);
    top->setExpanded(true);
    // Attached after the top row was opened, so the sort made by that first opening is not counted
    // and any later signal means a repeated sort.
    QSignalSpy sorted(tree->model(), &QAbstractItemModel::layoutChanged);

    QVector<int> placed;
    // Goes from the last row up, so that each opening pushes down all the rows opened before it.
    // Scrolling and its pending events are finished before the counter is set to zero, which
    // leaves only the placements caused by the opening.
    for (int i = top->childCount() - 1; i >= 0; --i) {
        tree->scrollToItem(top->child(i));
        QCoreApplication::processEvents();
        counter->placed = 0;
        top->child(i)->setExpanded(true);
        QCoreApplication::processEvents();
        placed << counter->placed;
    }
    QCOMPARE(sorted.count(), 0);
    // Two layouts follow an opening: of the opened row, and of the rows it placed.
    const int inSight = 2 * (tree->viewport()->height() / tree->visualItemRect(top).height() + 1);
    for (int count : qAsConst(placed))
        QVERIFY2(count <= 2 * inSight, qPrintable(QString::number(count)));
}

// A null class is answered with one message box and leaves the tab without rows and without a
// graph dialog. The calls that follow must then do nothing: still one box, no console message and
// the same title, even after retranslateUI().
void tst_TestTab::refusedBindingLeavesAnInertTab()
{
    m_tab->setRootClass(QSharedPointer<SelkoClass>());
    QCOMPARE(m_boxes->titles, QStringList("Ошибка"));
    QCOMPARE(m_boxes->texts, QStringList("Передан NULL указатель на страницу тестирования."));
    QCOMPARE(objectsTree(m_tab.get())->topLevelItemCount(), 0);
    QVERIFY(!m_tab->findChild<dialogAlgGraph *>());

    const QString title = m_tab->windowTitle();
    m_tab->run();
    m_tab->clearResult();
    m_tab->filterResult();
    m_tab->showGraph();
    m_tab->retranslateUI();
    QCOMPARE(m_boxes->texts.size(), 1);
    QVERIFY(m_mediator->console.isEmpty());
    QCOMPARE(m_tab->windowTitle(), title);
}

// In "typed" an entry is "id=text"; fields not named there keep their defaults. "entries" is the
// complete list sent to the console in one message, closed by an empty string, and "red" is what
// redInputs() should return.
void tst_TestTab::runs_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("red");

    // With a at its default 2, the first rule gives b = 2 * 2 = 4 and the second c = 4 + 1 = 5.
    // Steps are numbered from 0, and the intermediate b turns red as well, although only c was
    // wanted.
    QTest::newRow("solved through a chain of two rules")
        << QStringList() << QStringList { "Pc" }
        << QStringList { twiceBlock(0, "2", "4"), nextBlock(1, "4", "5"), "" }
        << QStringList { "Pb=4", "Pc=5" };
    QTest::newRow("an integer result shown by its text")
        << QStringList() << QStringList { "Pn" }
        << QStringList { block(0, "count", "n from a", "a=2;", "k = 3;", "n=3;"), "" }
        << QStringList { "Pn=3" };
    // The comma is accepted as a decimal sign, but the result text writes the same number with a
    // point: "1,5" comes back as "a=1.5;" and doubles to 3.
    QTest::newRow("a typed value replaces the default")
        << QStringList { "Pa=1,5" } << QStringList { "Pb" }
        << QStringList { twiceBlock(0, "1.5", "3"), "" } << QStringList { "Pb=3" };
    // With a = 100 the chain gives b = 200 and c = 201, which breaks the limit of 100. The console
    // names the constraint and the offending value, and since no field may change, even the
    // correct b is not shown.
    QTest::newRow("a violated constraint changes no input")
        << QStringList { "Pa=100" } << QStringList { "Pc" }
        << QStringList { "Не выполнено ограничение:", "Kc | flag = v < 100 | below 100",
               "c(third)=201", "" }
        << QStringList();
    QTest::newRow("no path to the wanted parameter")
        << QStringList() << QStringList { "Pd" }
        << QStringList { "Путь не найден.", "Не найдены:\nd;\n", "" } << QStringList();
}

// Checks that a run leaves the same text in both places, in the console message and in
// getTextAlgorithm(), and that exactly one message was sent.
void tst_TestTab::runs()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, red);
    bind();
    for (const QString &pair : typed)
        type(pair.section('=', 0, 0), pair.section('=', 1));
    tick(wanted);

    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList());
    QCOMPARE(m_mediator->console, QList<QStringList>({ entries }));
    QCOMPARE(m_tab->getTextAlgorithm(), entries);
    QCOMPARE(redInputs(), red);
    QVERIFY(m_mediator->errors.isEmpty());
}

void tst_TestTab::runDiagnosticsOnlyWhenTheirCategoryIsOn_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("diagnostics");

    // The two known values are the defaults of a and s. Typing another number into a leaves the
    // count at 2, so the row with the violated constraint starts with the same line.
    const QString started
        = QStringLiteral("lunor.runs: run started in car with known 2 and wanted 1");
    // With empty filter rules nothing at all may be logged, although the run itself succeeds.
    QTest::newRow("off") << QString() << QStringList() << "Pc" << QStringList();
    QTest::newRow("solved") << "lunor.runs.debug=true" << QStringList() << "Pc"
                            << QStringList { started, "lunor.runs: run finished: solved, steps 2" };
    QTest::newRow("no path") << "lunor.runs.debug=true" << QStringList() << "Pd"
                             << QStringList { started,
                                    "lunor.runs: run finished: path not found, not found: d" };
    QTest::newRow("a violated constraint")
        << "lunor.runs.debug=true" << QStringList { "Pa=100" } << "Pc"
        << QStringList { started, "lunor.runs: run finished: constraint failed: Kc" };
    // A run refused for lack of known values never counts as started: the reason is logged alone,
    // without the line that tells of the start.
    QTest::newRow("a refused run")
        << "lunor.runs.debug=true" << QStringList { "Pa=", "Ps=" } << "Pc"
        << QStringList { "lunor.runs: run stopped: "
                         "Все входные параметры не могут быть пустыми!" };
}

// A run tells how it started and how it ended, including a run that found no path, and only
// when its category is switched on.
void tst_TestTab::runDiagnosticsOnlyWhenTheirCategoryIsOn()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, typed);
    QFETCH(QString, wanted);
    QFETCH(QStringList, diagnostics);
    bind();
    for (const QString &pair : typed)
        type(pair.section('=', 0, 0), pair.section('=', 1));
    tick({ wanted });

    // Handler and filter rules apply to the whole process, so both are put back before the
    // comparison. A failing QCOMPARE leaves the function at once, and restoring after it would let
    // this test change the ones that follow.
    g_diagnostics.clear();
    QLoggingCategory::setFilterRules(rules);
    const QtMessageHandler previous = qInstallMessageHandler(keepDiagnostic);
    m_tab->run();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(g_diagnostics.join(QLatin1Char('\n')), diagnostics.join(QLatin1Char('\n')));
}

// A run stopped by a relation body's error writes the error, several lines long, as the box
// shows it, each line reaching the terminal behind the category.
void tst_TestTab::stoppedRunsErrorCarriesItsCategoryOnEveryLine()
{
    bind();
    tick({ "Pe" });
    g_terminalLines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("lunor.runs.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepTerminalLines);
    m_tab->run();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(m_boxes->texts.size(), 1);
    QString stopped = QStringLiteral("run stopped: ") + m_boxes->texts.first();
    // Makes sure the error really spans several lines. With a single line the comparison below
    // would hold without saying anything about the continuation lines.
    QVERIFY2(stopped.count(QLatin1Char('\n')) > 3, qPrintable(stopped));
    // A closing line break would give split() one more, empty line, for which no terminal line is
    // expected.
    if (stopped.endsWith(QLatin1Char('\n')))
        stopped.chop(1);
    QStringList expected { QStringLiteral(
        "lunor.runs: run started in car with known 2 and wanted 1") };
    // keepTerminalLines() adds the category once for each message it receives, so this expectation
    // is met only if the tab does not leave the later lines of the error bare.
    for (const QString &line : stopped.split(QLatin1Char('\n')))
        expected << QStringLiteral("lunor.runs: ") + line;
    QCOMPARE(g_terminalLines, expected);
}

// "a" and "b" are the input and the result as the console writes them, always with a point: "3,5"
// is reported as 3.5 and doubled to 7, and 3.75 becomes 7.5.
void tst_TestTab::numberAsTheProgramWritesItRunsInTheRussianLocale_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("point typed") << false << "3.5"
                                 << "3.5"
                                 << "7";
    QTest::newRow("comma typed") << false << "3,5"
                                 << "3.5"
                                 << "7";
    QTest::newRow("a result pasted") << true << "3.75"
                                     << "3.75"
                                     << "7.5";
}

// The locale's own decimal comma is no reason to refuse the point in which the program writes
// every number.
void tst_TestTab::numberAsTheProgramWritesItRunsInTheRussianLocale()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Set up before bind(), so that the fields are created, filled and read under the Russian
    // locale, and kept until the test ends.
    const DefaultLocale russian(DefaultLocale::russian());
    bind();
    QLineEdit *line = lineOf(inputOf(m_tab.get(), "Pa"));
    line->clear();
    enterText(line, input, pasted);
    // Checks that the field took every character. If the locale made it drop the point, "3.5"
    // would become 35, and the failure would show here instead of as a puzzling result.
    QCOMPARE(line->text(), input);
    tick({ "Pb" });

    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList());
    QCOMPARE(m_mediator->console, QList<QStringList>({ { twiceBlock(0, a, b), "" } }));
    QCOMPARE(redInputs(), QStringList { "Pb=" + b });
}

// These solutions are put together by hand and nothing is calculated, so the parameters carry no
// values and the expected blocks read "a=;" and "b=;". This reaches states that are hard to bring
// about with a real run.
void tst_TestTab::resultTextOfEveryStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QStringList>("required");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("red");

    // Rb comes before the failed Rc and is listed as step 0. Rc is then shown twice, first under
    // the error heading with step -1, then again as step 1 of the remaining algorithm, because it
    // still stands in the chain. Fields of both rules turn red although they are empty.
    QTest::newRow("a rule failed in the chain")
        << int(AlgorithmSolution::STATUS_RULE_FAILED) << QStringList { "Rb", "Rc" } << "Rc"
        << QStringList { "Pc" }
        << QStringList { twiceBlock(0, "", ""), "Ошибка в вычислении:", nextBlock(-1, "", ""),
               "Дальнейший алгоритм:", nextBlock(1, "", ""), "Не найдены:\nc;\n", "" }
        << QStringList { "Pb=", "Pc=" };
    // When the failed rule is not in the chain, the text names that rule and lists no step, not
    // even Rb, and only the output of the failed rule is marked.
    QTest::newRow("a failed rule outside the chain")
        << int(AlgorithmSolution::STATUS_RULE_FAILED) << QStringList { "Rb" } << "Rn"
        << QStringList()
        << QStringList { "Ошибка в вычислении:",
               block(-1, "count", "n from a", "a=;", "k = 3;", "n=;"), "Дальнейший алгоритм:", "" }
        << QStringList { "Pn=" };
    // A solved status without any step reads like a search that found no path, and the required
    // parameter is reported as not found.
    QTest::newRow("solved with an empty chain")
        << int(AlgorithmSolution::STATUS_SOLVED) << QStringList() << QString()
        << QStringList { "Pc" } << QStringList { "Путь не найден.", "Не найдены:\nc;\n", "" }
        << QStringList();
    QTest::newRow("not calculated")
        << int(AlgorithmSolution::STATUS_NOT_CALCULATED) << QStringList { "Rb" } << QString()
        << QStringList { "Pc" } << QStringList() << QStringList();
}

void tst_TestTab::resultTextOfEveryStatus()
{
    QFETCH(int, status);
    QFETCH(QStringList, chain);
    QFETCH(QString, failed);
    QFETCH(QStringList, required);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, red);
    bind();
    auto solution = QSharedPointer<AlgorithmSolution>::create();
    solution->setSolutionStatus(AlgorithmSolution::solutionStatus(status));
    for (const QString &id : chain)
        solution->appendRule(m_class->getRulePtr(id));
    // An empty id means that the solution has no failed rule, so none is set.
    if (!failed.isEmpty())
        solution->setProblemRule(m_class->getRulePtr(failed));
    for (const QString &id : required)
        solution->addRequiredParameter(m_class->getParameterPtr(id));

    m_tab->showResults(solution);
    QCOMPARE(m_mediator->console, QList<QStringList>({ entries }));
    QCOMPARE(m_tab->getTextAlgorithm(), entries);
    QCOMPARE(redInputs(), red);
}

// Each case is refused with one box before any calculation. Spaces count as no value, and a class
// without parameters is refused for missing inputs before the missing goal is noticed.
void tst_TestTab::refusals_data()
{
    QTest::addColumn<QString>("testedClass");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("text");
    const QString noKnown = QStringLiteral("Все входные параметры не могут быть пустыми!");
    QTest::newRow("every input emptied")
        << "Croot" << QStringList { "Pa=", "Ps=" } << QStringList { "Pc" } << noKnown;
    QTest::newRow("blanks only") << "Croot" << QStringList { "Pa=", "Ps=   " }
                                 << QStringList { "Pc" } << noKnown;
    QTest::newRow("a class without parameters")
        << "Cempty" << QStringList() << QStringList() << noKnown;
    QTest::newRow("nothing wanted") << "Croot" << QStringList() << QStringList()
                                    << QStringLiteral("Нет параметров, отмеченных для поиска.");
}

void tst_TestTab::refusals()
{
    QFETCH(QString, testedClass);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, wanted);
    QFETCH(QString, text);
    bind();
    // The class under test may be a sub-class of the loaded model. Binding again builds a new
    // tree, whose rows have to be opened again before fields can be found.
    if (testedClass != m_class->getId()) {
        m_tab->setRootClass(m_class->getClassById(testedClass));
        expandAll(objectsTree(m_tab.get())->topLevelItem(0));
    }
    for (const QString &pair : typed)
        type(pair.section('=', 0, 0), pair.section('=', 1));
    tick(wanted);

    m_tab->run();
    QCOMPARE(m_boxes->titles, QStringList("Ошибка"));
    QCOMPARE(m_boxes->texts, QStringList(text));
    QVERIFY(m_mediator->console.isEmpty());
    QVERIFY(m_mediator->errors.isEmpty());
    // A null algorithm shows that the refusal came before the class was asked to calculate
    // anything.
    QVERIFY(m_class->getSearchAlgorithm().isNull());
}

// A broken class is reported through the mediator to the error list, with no box and nothing in
// the console. The entry carries an empty uid, so it points to no particular element.
void tst_TestTab::integrityErrorGoesToTheErrorList()
{
    bind("testtab_integrity.xml");
    tick({ "Pb" });
    m_tab->run();
    QCOMPARE(m_mediator->errors.size(), 1);
    QCOMPARE(m_mediator->errors.at(0).type, MESSAGE_ERROR);
    QCOMPARE(m_mediator->errors.at(0).uid, QString());
    QCOMPARE(m_mediator->errors.at(0).text,
        QStringLiteral("Нарушена целостность класса. Невозможно провести тестирование."));
    QVERIFY(m_boxes->texts.isEmpty());
    QVERIFY(m_mediator->console.isEmpty());
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pb"))->text(), QString());
    QVERIFY(m_class->getSearchAlgorithm().isNull());
}

// "named" is how the box refers to the parameter: by its short name, or by its id when the name is
// empty, as in the last row. A yes-no parameter does not accept "1".
void tst_TestTab::unreadableTextIsRefusedBeforeTheReset_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nameless");
    QTest::addColumn<QString>("named");
    QTest::newRow("letters for an integer") << "Pn"
                                            << "abc" << false << "n";
    QTest::newRow("two commas in a number") << "Pa"
                                            << "1,2,3" << false << "a";
    QTest::newRow("a number for a yes-no value") << "Pflag"
                                                 << "1" << false << "flag";
    QTest::newRow("a parameter without a name") << "Pn"
                                                << "abc" << true << "Pn";
}

void tst_TestTab::unreadableTextIsRefusedBeforeTheReset()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(bool, nameless);
    QFETCH(QString, named);
    bind();
    tick({ "Pc" });
    m_tab->run();
    const QStringList firstResult = m_tab->getTextAlgorithm();
    // Two steps and the closing empty string. This guards the later comparison, which would mean
    // little if the first run had produced nothing.
    QCOMPARE(firstResult.size(), 3);

    if (nameless)
        m_class->getParameterPtr(id)->setShortName(QString());
    // setText() puts the text in without validation, so it reaches run() even if the keyboard
    // could not have produced it. Neither n nor flag is needed to find c, yet an unreadable value
    // in them still stops the run.
    lineOf(inputOf(m_tab.get(), id))->setText(text);
    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList("Значение не соответствует типу параметра: " + named));
    QCOMPARE(m_tab->getTextAlgorithm(), firstResult);
    QCOMPARE(m_mediator->console.size(), 1);
    // The value 5 from the first run is still in the model, which shows that the texts are checked
    // before any parameter is reset.
    QCOMPARE(m_class->getParameterPtr("Pc")->getValue(), QVariant(5.0));
}

void tst_TestTab::failedCalculationKeepsThePreviousResult()
{
    bind();
    tick({ "Pc" });
    m_tab->run();
    const QStringList firstResult = m_tab->getTextAlgorithm();

    // Leaves e as the only goal, so the error comes from its rule alone. The error goes to a box,
    // while the earlier result stays in the text, in the console and in the field of c.
    boxOf(m_tab.get(), "Pc")->setChecked(false);
    tick({ "Pe" });
    m_tab->run();
    QCOMPARE(m_boxes->titles, QStringList("Ошибка"));
    QVERIFY(!m_boxes->texts.at(0).isEmpty());
    QCOMPARE(m_tab->getTextAlgorithm(), firstResult);
    QCOMPARE(m_mediator->console.size(), 1);
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pc"))->text(), QStringLiteral("5"));
}

namespace {

// A class that fails on demand in one step of a run, as a damaged class might.
class FailingClass : public SelkoClass
{
public:
    enum Step { NONE, LOOK_UP, RESET };

    using SelkoClass::SelkoClass;

    // Fails with the id it was asked for. The expected message names "Px", which fits because that
    // is the class's only parameter.
    ParameterSharedPtr getParameter(const QString &n_id) const override
    {
        if (failingStep == LOOK_UP)
            throw NoElementExceptionSelko(n_id, "IParametersData", "getParameter()");
        return SelkoClass::getParameter(n_id);
    }

    void reset() override
    {
        if (failingStep == RESET)
            throw NoElementExceptionSelko("Px", "BaseClassCommonData", "reset()");
        SelkoClass::reset();
    }

    // Starts at NONE so that binding and a first run succeed; the test switches the failure on
    // afterwards, when there is a result that could be lost.
    Step failingStep = NONE;
};

} // namespace

void tst_TestTab::exceptionBeforeTheCalculationIsShown_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("while gathering")
        << int(FailingClass::LOOK_UP)
        << NoElementExceptionSelko("Px", "IParametersData", "getParameter()").toString(true);
    QTest::newRow("while resetting")
        << int(FailingClass::RESET)
        << NoElementExceptionSelko("Px", "BaseClassCommonData", "reset()").toString(true);
}

// x has the value 1 and is also the wanted parameter, so the first run needs no rule. The second
// run throws before calculating, and the tab has to turn the exception into one box holding its
// full text and leave console and result text as they were.
void tst_TestTab::exceptionBeforeTheCalculationIsShown()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    const auto failingClass = QSharedPointer<FailingClass>::create(
        QStringLiteral("Cfailing"), QSharedPointer<RelationsStorage>::create());
    failingClass->setShortName("failing");
    const auto parameter = QSharedPointer<ParameterModel>::create(
        QStringLiteral("Px"), QVariant::Double, QVariant(1.0), QSharedPointer<SelkoClass>());
    parameter->setShortName("x");
    failingClass->addParameter(parameter);
    m_tab->setRootClass(failingClass);
    expandAll(objectsTree(m_tab.get())->topLevelItem(0));
    tick({ "Px" });
    m_tab->run();
    const QList<QStringList> firstConsole = m_mediator->console;
    QCOMPARE(firstConsole.size(), 1);

    failingClass->failingStep = FailingClass::Step(step);
    m_tab->run();
    QCOMPARE(m_boxes->titles, QStringList("Ошибка"));
    QCOMPARE(m_boxes->texts, QStringList(text));
    QCOMPARE(m_mediator->console, firstConsole);
    QCOMPARE(m_tab->getTextAlgorithm(), firstConsole.at(0));
}

void tst_TestTab::secondRunTakesTheResultsAsKnownValues()
{
    bind();
    tick({ "Pb" });
    m_tab->run();
    boxOf(m_tab.get(), "Pb")->setChecked(false);
    tick({ "Pc" });
    // Changes a although b still shows 4 from the first run. The red 4 counts as known and b is
    // not calculated again, so the second run has the single step c = 4 + 1 = 5; starting from a =
    // 10 it would have given 21.
    type("Pa", "10");
    m_tab->run();
    QCOMPARE(m_mediator->console.size(), 2);
    QCOMPARE(m_mediator->console.at(1), QStringList({ nextBlock(0, "4", "5"), "" }));
}

// Each run halves the value before it: 5 gives 2.5 and then 1.25, and "2,5" gives 1.25 and then
// 0.625.
void tst_TestTab::integerResultsReadBackInTheNextRun_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("quarter");
    QTest::newRow("a whole number halved") << "5"
                                           << "2.5"
                                           << "1.25";
    QTest::newRow("a fraction with a comma") << "2,5"
                                             << "1.25"
                                             << "0.625";
}

// A division leaves fractions in integer parameters; the results shown in red are known
// values of the next run like any other.
void tst_TestTab::integerResultsReadBackInTheNextRun()
{
    QFETCH(QString, typed);
    QFETCH(QString, half);
    QFETCH(QString, quarter);
    bind(QStringLiteral("testtab_integers.xml"));
    type("Pk", typed);
    tick({ "Ph" });
    m_tab->run();
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Ph"))->text(), half);

    boxOf(m_tab.get(), "Ph")->setChecked(false);
    // Empties k so that the second run can start only from the fraction shown in h. If that text
    // could not be read back, the run would be refused with a box.
    lineOf(inputOf(m_tab.get(), "Pk"))->clear();
    tick({ "Pq" });
    m_tab->run();
    QCOMPARE(m_boxes->texts, QStringList());
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pq"))->text(), quarter);
    QCOMPARE(m_mediator->console.size(), 2);
}

// R1 leaves on b a setter that loops at its second null; later runs for k, an unrelated rule,
// reset b first and give their result like any other run.
void tst_TestTab::accessorLeftByOneRuleCostsNoLaterRun()
{
    bind(QStringLiteral("testtab_accessor_left.xml"));
    tick({ "Pb" });
    m_tab->run();
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pb"))->text(), QString("1"));
    boxOf(m_tab.get(), "Pb")->setChecked(false);
    tick({ "Pk" });
    // Runs twice, with a Clear before each, so that a setter surviving the first of these runs
    // would show in the second. Together with the run for b this makes three console messages.
    for (int run = 0; run < 2; ++run) {
        m_tab->clearResult();
        m_tab->run();
        QCOMPARE(m_boxes->texts, QStringList());
        QVERIFY(m_mediator->errors.isEmpty());
        QCOMPARE(lineOf(inputOf(m_tab.get(), "Pk"))->text(), QString("2"));
    }
    QCOMPARE(m_mediator->console.size(), 3);
}

// Binding creates the dialog once. A run draws into its scene without opening it, and showGraph()
// opens it and leaves it open when called again, so it is no toggle. Clear empties the scene and
// keeps the dialog.
void tst_TestTab::runDrawsTheGraphThatShowGraphShows()
{
    bind();
    auto *dialog = m_tab->findChild<dialogAlgGraph *>();
    QVERIFY(dialog);
    auto *view = dialog->findChild<QGraphicsView *>();
    tick({ "Pc" });
    m_tab->run();
    QVERIFY(dialog->isHidden());
    QVERIFY(!view->scene()->items().isEmpty());

    m_tab->showGraph();
    QVERIFY(dialog->isVisible());
    m_tab->showGraph();
    QVERIFY(dialog->isVisible());
    m_tab->clearResult();
    QVERIFY(view->scene()->items().isEmpty());
    QCOMPARE(m_tab->findChildren<dialogAlgGraph *>().size(), 1);
}

// A run refuses the first unreadable value it meets, so refusing one after the other shows the
// order in which the tab walks its parameters: the order in which it keeps them, also after a
// parameter was saved and another deleted elsewhere.
void tst_TestTab::parametersAreWalkedInTheTabsOrder()
{
    bind(QStringLiteral("testtab_nested.xml"));
    CommandItem update(CRUD_UPDATE, WORKSPACE_PARAMETER, "P05", "C05", "p05");
    m_tab->updateItem(&update);
    CommandItem removal(CRUD_DELETE, WORKSPACE_PARAMETER, "P07");
    m_tab->deleteItem(&removal);
    // Writes an unreadable text into all fields that are left. P07 was deleted and has no input,
    // so 15 of the 16 ids take part.
    for (int i = 1; i <= 16; ++i) {
        if (widgetLineEditWithUIDMember *input
            = inputOf(m_tab.get(), QString("P%1").arg(i, 2, 10, QLatin1Char('0'))))
            lineOf(input)->setText("abc");
    }

    const QString refusal = QStringLiteral("Значение не соответствует типу параметра: ");
    QStringList refused;
    // Each pass notes the name in the refusal and empties that field, so the next run stops at the
    // following one. The names are the ids in lower case, which is why toUpper() leads back to the
    // field. Once all fields are empty the run is refused with a different text, and this ends the
    // loop.
    for (m_tab->run(); m_boxes->texts.last().startsWith(refusal); m_tab->run()) {
        refused << m_boxes->texts.last().mid(refusal.size());
        lineOf(inputOf(m_tab.get(), refused.last().toUpper()))->clear();
    }
    QCOMPARE(refused,
        QStringList({ "p05", "p06", "p08", "p09", "p10", "p11", "p12", "p13", "p14", "p01", "p15",
            "p02", "p16", "p03", "p04" }));
}

void tst_TestTab::filterHidesRowsWithoutResultAlsoAfterOpening()
{
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_tab->setRootClass(m_class);
    // Opens only the top row, leaving "body" closed so that its rows first appear while the filter
    // is on.
    objectsTree(m_tab.get())->topLevelItem(0)->setExpanded(true);
    tick({ "Pc" });
    m_tab->run();

    m_tab->filterResult();
    for (const char *id : { "Pa", "Pe", "Pn", "Ps" })
        QVERIFY2(findRow(m_tab.get(), id)->isHidden(), id);
    for (const char *id : { "Pb", "Pc", "Cbody" })
        QVERIFY2(!findRow(m_tab.get(), id)->isHidden(), id);

    findRow(m_tab.get(), "Cbody")->setExpanded(true);
    // Opening a row must neither bring back rows already hidden nor show its own rows that have no
    // result. The second call of filterResult() lifts the filter for all of them.
    QVERIFY(findRow(m_tab.get(), "Pa")->isHidden());
    QVERIFY(findRow(m_tab.get(), "Pd")->isHidden());

    m_tab->filterResult();
    for (const char *id : { "Pa", "Pd", "Pflag", "Pc" })
        QVERIFY2(!findRow(m_tab.get(), id)->isHidden(), id);
}

// What is shown follows the Filter after a run and after Clear as well.
void tst_TestTab::filterFollowsRunAndClear()
{
    bind();
    tick({ "Pc" });
    // Switched on before there is any result, so all parameter rows disappear. The same filter
    // then has to let b and c through after the run and hide them again after Clear, without being
    // called anew.
    m_tab->filterResult();
    const QStringList parameters = { "Pa", "Pb", "Pc", "Pe", "Pn", "Ps", "Pd", "Pflag" };
    for (const QString &id : parameters)
        QVERIFY2(findRow(m_tab.get(), id)->isHidden(), qPrintable(id));

    m_tab->run();
    for (const QString &id : parameters) {
        const bool result = id == "Pb" || id == "Pc";
        // Passes when exactly one of the two is true: a row with a result is in sight, a row
        // without one is hidden.
        QVERIFY2(findRow(m_tab.get(), id)->isHidden() != result, qPrintable(id));
    }

    m_tab->clearResult();
    for (const QString &id : parameters)
        QVERIFY2(findRow(m_tab.get(), id)->isHidden(), qPrintable(id));
    QVERIFY(!findRow(m_tab.get(), "Cbody")->isHidden());

    m_tab->filterResult();
    for (const QString &id : parameters)
        QVERIFY2(!findRow(m_tab.get(), id)->isHidden(), qPrintable(id));
}

void tst_TestTab::clearRestoresWhatWasShownBeforeTheResult()
{
    bind();
    // Typed by hand, so that Clear has a text other than a default to bring back once the result 4
    // has covered it.
    type("Pb", "7");
    auto solution = QSharedPointer<AlgorithmSolution>::create();
    solution->setSolutionStatus(AlgorithmSolution::STATUS_SOLVED);
    for (const char *id : { "Rb", "Rc", "Rs" })
        solution->appendRule(m_class->getRulePtr(id));
    // The solution is hand-made and calculates nothing, so the values that showResults() is to
    // display are written into the model directly.
    m_class->getParameterPtr("Pb")->setValue(4.0);
    m_class->getParameterPtr("Pc")->setValue(5.0);
    m_class->getParameterPtr("Ps")->setValue(QStringLiteral("v2"));
    tick({ "Pc" });
    m_tab->showResults(solution);
    QCOMPARE(redInputs(), QStringList({ "Pb=4", "Pc=5", "Ps=v2" }));

    m_tab->clearResult();
    QCOMPARE(redInputs(), QStringList());
    const QList<QPair<QString, QString>> shown
        = { { "Pb", "7" }, { "Pc", "" }, { "Ps", "hello" }, { "Pa", "2" } };
    for (const auto &pair : shown)
        QCOMPARE(lineOf(inputOf(m_tab.get(), pair.first))->text(), pair.second);
    // Fields that held a result return in black, s included, although the text it gets back is its
    // default. The untouched a stays blue.
    QCOMPARE(textColour(inputOf(m_tab.get(), "Pb")), QColor(Qt::black));
    QCOMPARE(textColour(inputOf(m_tab.get(), "Ps")), QColor(Qt::black));
    QCOMPARE(textColour(inputOf(m_tab.get(), "Pa")), QColor(Qt::blue));
    QVERIFY(boxOf(m_tab.get(), "Pc")->isChecked());
    // Clear affects the fields, not the stored text: three steps and the closing empty string are
    // still there, and the mark on c stays too.
    QCOMPARE(m_tab->getTextAlgorithm().size(), 4);
}

void tst_TestTab::savingTheTestedClassRenamesTheTopRow()
{
    bind();
    m_class->setShortName("truck");
    CommandItem update(CRUD_UPDATE, WORKSPACE_CLASS, "Croot", QString(), "truck");
    m_tab->updateItem(&update);
    // The same save is sent twice to show that it renames the existing row. There is still one top
    // row with its seven children.
    m_tab->updateItem(&update);
    QTreeWidget *tree = objectsTree(m_tab.get());
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("truck"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 7);
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Тест: truck"));
}

void tst_TestTab::savingANewChildClassAddsItsRow()
{
    bind();
    const auto wheel = QSharedPointer<SelkoClass>::create(
        QStringLiteral("Cwheel"), m_class->getRelationsStorage());
    wheel->setShortName("wheel");
    m_class->getClassById("Cbody")->addClass(wheel);
    CommandItem update(CRUD_UPDATE, WORKSPACE_CLASS, "Cwheel", "Cbody", "wheel");
    m_tab->updateItem(&update);
    QCOMPARE(findRow(m_tab.get(), "Cwheel")->parent(), findRow(m_tab.get(), "Cbody"));
    QCOMPARE(findRow(m_tab.get(), "Cwheel")->text(0), QStringLiteral("wheel"));

    wheel->setShortName("tyre");
    // A second save of the same class finds its row and renames it; "body" has d, empty, flag and
    // this one, four in all.
    m_tab->updateItem(&update);
    QCOMPARE(findRow(m_tab.get(), "Cwheel")->text(0), QStringLiteral("tyre"));
    QCOMPARE(findRow(m_tab.get(), "Cbody")->childCount(), 4);

    // Now "body" is the tested class and Croot lies outside the tree. Saving Croot must neither
    // add a row nor touch the title.
    m_tab->setRootClass(m_class->getClassById("Cbody"));
    m_class->setShortName("truck");
    CommandItem outside(CRUD_UPDATE, WORKSPACE_CLASS, "Croot", QString(), "truck");
    m_tab->updateItem(&outside);
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Тест: body"));
    QCOMPARE(objectsTree(m_tab.get())->topLevelItemCount(), 1);
    QVERIFY(!findRow(m_tab.get(), "Croot"));
}

// The rows are sorted before a new class row is added, so it stays last until the next update
// sorts it in; the rows of a class never opened are sorted all the same.
void tst_TestTab::aNewRowIsSortedInAtTheNextUpdate()
{
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_tab->setRootClass(m_class);
    objectsTree(m_tab.get())->topLevelItem(0)->setExpanded(true);
    const auto axle = QSharedPointer<SelkoClass>::create(
        QStringLiteral("Caxle"), m_class->getRelationsStorage());
    axle->setShortName("axle");
    m_class->getClassById("Cbody")->addClass(axle);
    // Reads the names from the tree rows, which exist for "body" even though it was never opened.
    // It looks the row up anew each time and so keeps no pointer across an update.
    const auto names = [this] {
        QStringList shown;
        QTreeWidgetItem *body = findRow(m_tab.get(), "Cbody");
        for (int i = 0; i < body->childCount(); ++i)
            shown << body->child(i)->text(0);
        return shown;
    };

    CommandItem added(CRUD_UPDATE, WORKSPACE_CLASS, "Caxle", "Cbody", "axle");
    m_tab->updateItem(&added);
    QCOMPARE(names(), QStringList({ "d", "empty", "flag", "axle" }));
    // Saving some other class is enough to sort the new row in, and the sorting does not open the
    // closed row.
    CommandItem saved(CRUD_UPDATE, WORKSPACE_CLASS, "Croot", QString(), "car");
    m_tab->updateItem(&saved);
    QCOMPARE(names(), QStringList({ "axle", "d", "empty", "flag" }));
    QVERIFY(!findRow(m_tab.get(), "Cbody")->isExpanded());
}

void tst_TestTab::savingAParameterRebuildsItsRow()
{
    bind();
    type("Pa", "5");
    tick({ "Pa", "Pd" });
    m_class->getParameterPtr("Pa")->setShortName("alpha");
    CommandItem update(CRUD_UPDATE, WORKSPACE_PARAMETER, "Pa", "Croot", "alpha");
    m_tab->updateItem(&update);
    QTreeWidgetItem *row = findRow(m_tab.get(), "Pa");
    QCOMPARE(row->text(0), QStringLiteral("alpha"));
    // The row is made anew from the model, so the typed 5 gives way to the default 2 in blue and
    // the mark is gone.
    QCOMPARE(lineOf(inputOf(m_tab.get(), "Pa"))->text(), QStringLiteral("2"));
    QCOMPARE(textColour(inputOf(m_tab.get(), "Pa")), QColor(Qt::blue));
    QVERIFY(!boxOf(m_tab.get(), "Pa")->isChecked());

    const auto d = m_class->getParameterPtr("Pd");
    // The model is changed first, and the command then carries the new parent. The row of d moves
    // under the top row, loses its mark, and leaves "body" with empty and flag.
    m_class->getClassById("Cbody")->changeParent(d, m_class);
    CommandItem move(CRUD_UPDATE, WORKSPACE_PARAMETER, "Pd", "Croot", "d");
    m_tab->updateItem(&move);
    QCOMPARE(findRow(m_tab.get(), "Pd")->parent(), objectsTree(m_tab.get())->topLevelItem(0));
    QCOMPARE(findRow(m_tab.get(), "Cbody")->childCount(), 2);
    QVERIFY(!boxOf(m_tab.get(), "Pd")->isChecked());
}

void tst_TestTab::deletingAClassRemovesItsRowsAndInputs()
{
    bind();
    // A QPointer turns null when its object is destroyed, so the test can see that the widgets are
    // really gone and not just out of the tree.
    QPointer<widgetLineEditWithUIDMember> d = inputOf(m_tab.get(), "Pd");
    QPointer<QCheckBox> flagBox = boxOf(m_tab.get(), "Pflag");
    tick({ "Pc", "Pd" });
    CommandItem removal(CRUD_DELETE, WORKSPACE_CLASS, "Cbody");
    // The tab is told while the class is still in the model, and the model drops it afterwards.
    // Deferred deletions are then delivered by hand, because no event loop runs here.
    QVERIFY(m_tab->deleteItem(&removal));
    m_class->deleteChildClass(QStringLiteral("Cbody"), true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!findRow(m_tab.get(), "Cbody"));
    QVERIFY(!findRow(m_tab.get(), "Pd"));
    QVERIFY(d.isNull());
    QVERIFY(flagBox.isNull());

    // Filter and run go over what is left and must not touch the deleted rows. The mark on d went
    // with its row, so d is no longer wanted and does not appear as not found.
    m_tab->filterResult();
    m_tab->run();
    QVERIFY(m_boxes->texts.isEmpty());
    QCOMPARE(m_mediator->console.size(), 1);
    QVERIFY(!m_tab->getTextAlgorithm().join(QString()).contains(QStringLiteral("d;")));
}

void tst_TestTab::languageSwitchRetitlesTheTab()
{
    // Registers the compiled-in translations explicitly, which Qt needs when a resource is linked
    // in from a static library; without it the load below would find no file.
    Q_INIT_RESOURCE(lunor_translations);
    bind();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
    QCoreApplication::installTranslator(&translator);
    // Retranslating gives the general title without the class name, and the next save of the
    // tested class puts the name back, now in English. Console text follows the language at the
    // time of the run.
    m_tab->retranslateUI();
    const QString retranslated = m_tab->windowTitle();
    CommandItem update(CRUD_UPDATE, WORKSPACE_CLASS, "Croot", QString(), "car");
    m_tab->updateItem(&update);
    const QString resaved = m_tab->windowTitle();
    tick({ "Pc" });
    m_tab->run();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(retranslated, QStringLiteral("Testing area"));
    QCOMPARE(resaved, QStringLiteral("Test: car"));
    QCOMPARE(m_mediator->console.at(0).at(1).section('\n', 0, 2),
        QStringLiteral("Step # 1\nRelation: next\nRule description: c from b"));
}

// An input is made when the tree is built or its parameter saved, whenever its row is opened.
void tst_TestTab::hintsAreInTheLanguageOfTheirInputsMaking()
{
    Q_INIT_RESOURCE(lunor_translations);
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_tab->setRootClass(m_class);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
    QCoreApplication::installTranslator(&translator);
    // The field is first looked at with the English translator installed, yet its hint is still
    // Russian, because binding happened before. Saving b makes its input again and the hint
    // becomes English.
    objectsTree(m_tab.get())->topLevelItem(0)->setExpanded(true);
    const QString built = lineOf(inputOf(m_tab.get(), "Pb"))->placeholderText();
    CommandItem update(CRUD_UPDATE, WORKSPACE_PARAMETER, "Pb", "Croot", "b");
    m_tab->updateItem(&update);
    const QString saved = lineOf(inputOf(m_tab.get(), "Pb"))->placeholderText();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(built, QStringLiteral("Число"));
    QCOMPARE(saved, QStringLiteral("Number"));
}

void tst_TestTab::resultsAndErrorsReachTheRealConsoleAndErrorList()
{
    // Uses the real mediator with its console and error list in place of the recorder. All of
    // these are local to the test, and the tab gets a pointer to the local colleague in place of
    // the one from init().
    TestModelMediator mediator(nullptr);
    TestModelColleague colleague(&mediator);
    ConsoleColleague consoleColleague(&mediator);
    ErrorColleague errorColleague(&mediator);
    wConsoleArea console;
    wErrorArea errorList;
    consoleColleague.setConsoleWidget(&console);
    errorColleague.setErrorWidget(&errorList);
    mediator.setTestModelColleague(&colleague);
    mediator.setConsoleColleague(&consoleColleague);
    mediator.setErrorColleague(&errorColleague);
    m_tab->setColleague(&colleague);

    bind();
    tick({ "Pc" });
    m_tab->run();
    const QString shown = console.findChild<QTextEdit *>("teConsole")->toPlainText();
    QVERIFY(shown.startsWith(QStringLiteral("Шаг № 0\nОтношение: twice (y is twice x)")));
    QVERIFY(shown.contains(QStringLiteral("Шаг № 1\nОтношение: next")));

    m_manager = std::make_unique<ModelManager>();
    bind("testtab_integrity.xml");
    tick({ "Pb" });
    m_tab->run();
    QCOMPARE(errorList.findChild<QTableWidget *>("twErorr")->rowCount(), 1);
    // The integrity error adds one row to the error list and must leave the console text of the
    // first run unchanged.
    QCOMPARE(console.findChild<QTextEdit *>("teConsole")->toPlainText(), shown);
    // The tab holds a pointer to the local colleague, which is destroyed when this function
    // returns, earlier than cleanup() would release the tab.
    m_tab.reset();
}

// A 300-character name takes half the view at the most, elided, with the value and wanted columns
// in sight beside it; its tool tip shows it whole, and a name shown whole has none.
void tst_TestTab::longNameLeavesTheValuesInSight()
{
    const QString name = QString(300, QLatin1Char('W'));
    m_class = loadRootClass(*m_manager, "testtab_model.xml");
    m_class->getParameter(QStringLiteral("Pc"))->setShortName(name);
    m_tab->resize(600, 400);
    m_tab->show();
    // Column widths and widget positions mean something only after the window has been laid out on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    m_tab->setRootClass(m_class);
    expandAll(objectsTree(m_tab.get())->topLevelItem(0));

    QTreeWidget *tree = objectsTree(m_tab.get());
    const int view = tree->viewport()->width();
    QVERIFY2(tree->columnWidth(0) <= view / 2,
        qPrintable(QStringLiteral("names take %1 of %2 px").arg(tree->columnWidth(0)).arg(view)));
    // Checks a row with a short name and the row with the long one. The right edge of the value
    // field and the left edge of the box have to lie inside the viewport, so neither needs
    // scrolling.
    for (const char *id : { "Pa", "Pc" }) {
        QWidget *input = inputOf(m_tab.get(), id);
        QWidget *wanted = boxOf(m_tab.get(), id);
        QVERIFY(input->geometry().right() < view);
        QVERIFY(wanted->geometry().left() < view);
    }

    // Sends the help event a resting mouse would cause, in the middle of the name column. Without
    // a visible tip it returns an empty string. Zero-width spaces in the tip are removed, so that
    // the text can be compared with the plain name.
    const auto toolTipAt = [tree](QTreeWidgetItem *n_row) {
        const QPoint at(tree->columnViewportPosition(0) + tree->columnWidth(0) / 2,
            tree->visualItemRect(n_row).center().y());
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree->viewport(), &help);
        QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        return shown.remove(QChar(0x200B));
    };
    // The short name is asked first, while no tip is open; a tip left from the long name could
    // still be visible and be taken for its own.
    QCOMPARE(toolTipAt(findRow(m_tab.get(), "Pa")), QString());
    QCOMPARE(toolTipAt(findRow(m_tab.get(), "Pc")), name);
    QToolTip::hideText();

    // Wider, the tab gives the names more room, still no more than half of it.
    m_tab->resize(1200, 400);
    QCoreApplication::processEvents();
    // The 300 letters need more than half of the view at this width too, so the column has to sit
    // exactly at its limit.
    QCOMPARE(tree->columnWidth(0), tree->viewport()->width() / 2);
}

// Creates the QApplication that widgets need and runs the private slots in the order of their
// declaration. The class with Q_OBJECT is defined in a source file, so its generated moc code has
// to be included at the end of it.
QTEST_MAIN(tst_TestTab)
#include "tst_testtab.moc"
