/*
 * Sends commands, messages and console lines into three mediators and checks which receiver each
 * one reaches, depending on the sender. WorkArea builds the colleagues, trees and information
 * pages and connects them; a recording workspace notes its calls in g_calls, while effects on the
 * trees are read back from their nodes. Most tests name the sender by a word that sender() turns
 * into a colleague, with an unknown word giving null. Each test and each data row gets a new
 * WorkArea and an empty g_calls.
 */
#include "../common/ClassTreeFixture.h"

#include "ClassColleague.h"
#include "CommandColleague.h"
#include "CommandItem.h"
#include "ConsoleColleague.h"
#include "ErrorColleague.h"
#include "ErrorMediator.h"
#include "FreeWindow.h"
#include "InformationBuilder.h"
#include "MainIDEColleague.h"
#include "MainMediator.h"
#include "MessageItem.h"
#include "ParameterColleague.h"
#include "ProjectColleague.h"
#include "RelationColleague.h"
#include "RelationshipColleague.h"
#include "RuleColleague.h"
#include "TestModelColleague.h"
#include "TestModelMediator.h"
#include "WidgetAreas/wConsoleArea.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
#include "WidgetAreas/wErrorArea.h"
#include "WidgetWrapper.h"
#include "WorkSpaceColleague.h"

#include <QAction>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace {

// What the receivers of a mediator were asked to do, in order.
QStringList g_calls;

// Overrides just the three calls that would act on editor tabs. The rest of WorkSpaceColleague
// stays as it is, and addedConstraintRefreshesTheRelationTree() needs it to pass a refresh on to
// the main mediator.
class RecordingWorkSpace : public WorkSpaceColleague
{
public:
    using WorkSpaceColleague::WorkSpaceColleague;
    // What save() and saveAll() return; a test sets it to false to see whether a refusal gets back
    // to the caller.
    bool answer = true;

    void execute(CommandItem *n_command) override
    {
        // The enum values are written as numbers: deleting parameter p1 gives "workspace execute 3
        // 1 p1".
        g_calls << QStringLiteral("workspace execute %1 %2 %3")
                       .arg(n_command->getTypeCommand())
                       .arg(n_command->getTypeWorkSpace())
                       .arg(n_command->getUid());
    }
    bool save() override
    {
        g_calls << QStringLiteral("workspace save");
        return answer;
    }
    bool saveAll() override
    {
        g_calls << QStringLiteral("workspace saveAll");
        return answer;
    }
};

// The text of the node of n_id; empty when the tree has none.
QString nodeText(QWidget *n_area, const QString &n_id)
{
    // Visits nodes at all depths, comparing the id in column 2 and returning the title from column
    // 0 of the first match.
    for (QTreeWidgetItemIterator it(n_area->findChild<QTreeWidget *>(QStringLiteral("treeWidget")));
         *it; ++it) {
        if ((*it)->text(2) == n_id)
            return (*it)->text(0);
    }
    return QString();
}

// The three mediators wired as the director wires them, over a real information area.
struct WorkArea
{
    // Members are built in this order and destroyed in reverse. The builder must come before the
    // mediators that take its address, the mediators before their colleagues, and the storage
    // before the root class made from it.
    QWidget host;
    InformationBuilder informationBuilder;
    MainMediator mainMediator;
    ErrorMediator errorMediator { &informationBuilder };
    TestModelMediator testMediator { &informationBuilder };

    // The trees show a model whose root class and one relation carry the id the records name, so
    // that a record that reaches a tree retitles a node; a relation added after the trees were
    // built shows once the relation tree adds what it lacks.
    QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    SelkoClass::SelkoClassPtr root = classtree::makeClass(QStringLiteral("uid"), storage);
    wContainerProjectArea projectTree;
    wContainerRelationshipArea relationTree;
    ProjectColleague project { &mainMediator };
    RelationshipColleague relationship { &mainMediator };
    CommandColleague command { &mainMediator };
    // Belongs to the main mediator by construction, but is registered with all three below, as
    // each of them deals with the workspace.
    RecordingWorkSpace workSpace { &mainMediator, nullptr };
    ErrorColleague error { &errorMediator };
    ClassColleague classEditor { &errorMediator };
    ParameterColleague parameterEditor { &errorMediator };
    RelationColleague relationEditor { &errorMediator };
    RuleColleague ruleEditor { &errorMediator };
    ConsoleColleague console { &testMediator };
    TestModelColleague test { &testMediator };
    MainIDEColleague mainWindow { &testMediator };
    QAction runAction { nullptr };

    WorkArea()
    {
        // Has to come first: the pages fetched with getWidgets() further down are made here.
        informationBuilder.build(&host);
        // Uses the same id as the root class, so one record with "uid" finds a node in either
        // tree, and the title shows which tree it was sent to.
        classtree::makeRelation(storage, QStringLiteral("uid"), QStringLiteral("y = x;"),
            { { QStringLiteral("x"), QVariant::Double } },
            { { QStringLiteral("y"), QVariant::Double } });
        projectTree.setData(root.data());
        relationTree.setData(root.data());
        // The link is set in both directions, so that the colleague can reach its tree and the
        // tree its colleague.
        project.setProjectWidget(&projectTree);
        projectTree.setColleague(&project);
        relationship.setRelationshipWidget(&relationTree);
        relationTree.setColleague(&relationship);
        // Must stay after setData(): were it in the storage earlier, the tree would show it from
        // the start and calls() would report an updateView in each test.
        classtree::makeRelation(storage, QStringLiteral("late"), QStringLiteral("z = 1;"), {},
            { { QStringLiteral("z"), QVariant::Double } });
        // Page 0 of the builder is the error list and page 1 the console; errorPage() and
        // consolePage() rely on the same order.
        error.setErrorWidget(informationBuilder.getWidgets().at(0)->getWidget());
        console.setConsoleWidget(informationBuilder.getWidgets().at(1)->getWidget());

        mainMediator.setProjectCollegae(&project);
        mainMediator.setWorskSpaceColleague(&workSpace);
        mainMediator.setRelationshipColleague(&relationship);
        mainMediator.setCommandColleague(&command);
        // Built for the error mediator but registered here too, which is what lets the main
        // mediator accept it as a sender.
        mainMediator.setParameterCollegae(&parameterEditor);

        errorMediator.setErrorColleague(&error);
        errorMediator.setWorkSpaceColleague(&workSpace);
        errorMediator.setClassColleague(&classEditor);
        errorMediator.setParameterColleague(&parameterEditor);
        errorMediator.setRelationColleague(&relationEditor);
        errorMediator.setRuleColleague(&ruleEditor);

        testMediator.setMainIDEColleague(&mainWindow);
        testMediator.setWorkSpaceColleague(&workSpace);
        testMediator.setTestModelColleague(&test);
        testMediator.setConsoleColleague(&console);
        // The same error colleague as in the error mediator, so messages from a test run and from
        // the editors share one list.
        testMediator.setErrorColleague(&error);
        // The run action is the one that testActionsFollowTheCurrentTab() watches.
        mainWindow.setActionTools({ &runAction });
    }

    BaseColleague *sender(const QString &n_name)
    {
        const QHash<QString, BaseColleague *> senders { { "project", &project },
            { "relationship", &relationship }, { "command", &command }, { "workspace", &workSpace },
            { "class", &classEditor }, { "parameter", &parameterEditor },
            { "relation", &relationEditor }, { "rule", &ruleEditor }, { "test", &test },
            { "main window", &mainWindow } };
        // A name not in the table, such as the empty one in the "no sender" rows, gives a null
        // pointer. A misspelt name would do the same and quietly test the wrong case.
        return senders.value(n_name);
    }

    // What reached the workspace, then what reached the trees, as their nodes show it.
    QStringList calls()
    {
        // Workspace calls come first whatever happened in between, so the result does not show the
        // order between workspace and trees.
        QStringList result = g_calls;
        // An untouched node has its id as title; a different text means that a record has reached
        // this tree.
        if (nodeText(&projectTree, QStringLiteral("uid")) != QLatin1String("uid"))
            result << QStringLiteral("project title ") + nodeText(&projectTree, "uid");
        if (nodeText(&relationTree, QStringLiteral("uid")) != QLatin1String("uid"))
            result << QStringLiteral("relationship title ") + nodeText(&relationTree, "uid");
        // The late relation gets a node just when the tree is brought up to date, which makes its
        // presence the sign of a refresh.
        if (!nodeText(&relationTree, QStringLiteral("late")).isEmpty())
            result << QStringLiteral("relationship updateView");
        return result;
    }

    QTabWidget *informationTabs() { return informationBuilder.getTabWidget(); }
    // Searched from the page and not from the tab widget, so the table is still found when the
    // page has become a window of its own.
    QTableWidget *errorTable() { return errorPage()->findChild<QTableWidget *>("twErorr"); }
    QTextEdit *consoleText() { return consolePage()->findChild<QTextEdit *>("teConsole"); }
    QWidget *errorPage() { return informationBuilder.getWidgets().at(0)->getWidget(); }
    QWidget *consolePage() { return informationBuilder.getWidgets().at(1)->getWidget(); }
};

} // namespace

// Each mediator decides by the sender where a command, a message or console lines go.
class tst_FrameRouting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainMediatorSend_data();
    void mainMediatorSend();
    void mainMediatorCommand_data();
    void mainMediatorCommand();
    void errorMediatorSendError_data();
    void errorMediatorSendError();
    void errorMediatorLeavesAFreeErrorListWhereItIs();
    void errorMediatorPassesEveryCommandRecordToTheWorkspace();
    void editorsClearTheErrorList();
    void addedConstraintRefreshesTheRelationTree();
    void testActionsFollowTheCurrentTab_data();
    void testActionsFollowTheCurrentTab();
    void testResultLinesReachTheConsole_data();
    void testResultLinesReachTheConsole();
    void testRunErrorsReachTheErrorList();

private:
    std::unique_ptr<WorkArea> m_area;
};

void tst_FrameRouting::init()
{
    // The list is global and outlives the area, so calls of the previous test would otherwise
    // count in this one.
    g_calls.clear();
    m_area = std::make_unique<WorkArea>();
}

void tst_FrameRouting::cleanup()
{
    // Takes the widgets, tabs and action states of this test with it, so the next one starts from
    // a fresh wiring.
    m_area.reset();
}

void tst_FrameRouting::mainMediatorSend_data()
{
    QTest::addColumn<QString>("sender");
    // The numbers are cast to TypeCRUD. As the rows use them, 0 creates, 2 opens or reports a
    // change and 3 deletes.
    QTest::addColumn<int>("kind");
    // Cast to TypeWorkSpaceWindow: 0 is the class editor, 1 parameter, 3 relation, 4 rule, 5 the
    // test tab and 7 no tab at all.
    QTest::addColumn<int>("editor");
    QTest::addColumn<QStringList>("calls");

    const QStringList none;
    // Records from either tree go to the workspace with their kind, editor and id unchanged.
    QTest::newRow("project tree: create class")
        << "project" << 0 << 0 << QStringList { "workspace execute 0 0 uid" };
    QTest::newRow("project tree: test class")
        << "project" << 1 << 5 << QStringList { "workspace execute 1 5 uid" };
    QTest::newRow("project tree: delete parameter")
        << "project" << 3 << 1 << QStringList { "workspace execute 3 1 uid" };
    QTest::newRow("relation tree: open rule")
        << "relationship" << 2 << 4 << QStringList { "workspace execute 2 4 uid" };
    // Works because the WorkArea constructor registers this editor with the main mediator; the
    // class editor further down is not registered there and its record is dropped.
    QTest::newRow("parameter editor, when registered")
        << "parameter" << 2 << 1 << QStringList { "workspace execute 2 1 uid" };
    // From the workspace the direction turns round: a change goes to a tree and does not come back
    // as an execute.
    QTest::newRow("workspace: class changed")
        << "workspace" << 2 << 0 << QStringList { "project title NoName*" };
    // Classes and parameters belong to the project tree, relations and rules to the relation tree.
    // The record carries the id of the root class, so it is that node which is retitled.
    QTest::newRow("workspace: parameter changed")
        << "workspace" << 2 << 1 << QStringList { "project title NoName*" };
    QTest::newRow("workspace: relation changed")
        << "workspace" << 2 << 3 << QStringList { "relationship title NoName*" };
    QTest::newRow("workspace: rule changed")
        << "workspace" << 2 << 4 << QStringList { "relationship title NoName*" };
    // The test tab has no node in a tree, so its change ends here, as does the record sent when no
    // tab is left.
    QTest::newRow("workspace: test tab changed") << "workspace" << 2 << 5 << none;
    QTest::newRow("workspace: no tab left") << "workspace" << 2 << 7 << none;
    // From the workspace just kind 2 retitles a node; creating and deleting leave both trees
    // alone.
    QTest::newRow("workspace: create is no update") << "workspace" << 0 << 0 << none;
    QTest::newRow("workspace: delete is no update") << "workspace" << 3 << 4 << none;
    QTest::newRow("command colleague") << "command" << 2 << 0 << none;
    QTest::newRow("class editor is unknown here") << "class" << 2 << 0 << none;
    // A null sender matches no colleague, and the record is dropped without effect.
    QTest::newRow("no sender") << "" << 2 << 0 << none;
}

void tst_FrameRouting::mainMediatorSend()
{
    QFETCH(QString, sender);
    QFETCH(int, kind);
    QFETCH(int, editor);
    QFETCH(QStringList, calls);

    // The title goes with each record but shows up just where a tree takes it over; the recorded
    // workspace calls do not include it.
    CommandItem command(TypeCRUD(kind), TypeWorkSpaceWindow(editor), "uid", "NoName*");
    m_area->mainMediator.send(&command, m_area->sender(sender));
    QCOMPARE(m_area->calls(), calls);
}

void tst_FrameRouting::mainMediatorCommand_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("workspaceAnswer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");

    // The workspace decides the result of a save: false has to come back through the mediator to
    // the caller.
    QTest::newRow("save refused") << "command" << int(COMMAND_SAVE) << false << false
                                  << QStringList { "workspace save" };
    QTest::newRow("save done") << "command" << int(COMMAND_SAVE) << true << true
                               << QStringList { "workspace save" };
    QTest::newRow("save all refused") << "command" << int(COMMAND_SAVE_ALL) << false << false
                                      << QStringList { "workspace saveAll" };
    QTest::newRow("save all done") << "command" << int(COMMAND_SAVE_ALL) << true << true
                                   << QStringList { "workspace saveAll" };
    // The workspace would answer false here, so the true result must come from the mediator
    // itself. The same holds for the rows below.
    QTest::newRow("refresh from the workspace")
        << "workspace" << int(COMMAND_REFRESH) << false << true
        << QStringList { "relationship updateView" };
    // A refresh is accepted from the workspace alone; from the command colleague it returns true
    // and changes nothing.
    QTest::newRow("refresh from the command colleague")
        << "command" << int(COMMAND_REFRESH) << false << true << QStringList();
    // A save sent by the workspace is not handed back to it, so no call is recorded.
    QTest::newRow("save from the workspace itself")
        << "workspace" << int(COMMAND_SAVE) << false << true << QStringList();
    QTest::newRow("save from a tree")
        << "project" << int(COMMAND_SAVE) << false << true << QStringList();
    QTest::newRow("clear errors") << "command" << int(COMMAND_CLEAR_ERRORS) << false << true
                                  << QStringList();
}

void tst_FrameRouting::mainMediatorCommand()
{
    QFETCH(QString, sender);
    QFETCH(int, type);
    QFETCH(bool, workspaceAnswer);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);

    m_area->workSpace.answer = workspaceAnswer;
    QCOMPARE(m_area->mainMediator.command(CommandType(type), m_area->sender(sender)), result);
    QCOMPARE(m_area->calls(), calls);
}

void tst_FrameRouting::errorMediatorSendError_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("listed");

    QTest::newRow("class editor") << "class" << true;
    QTest::newRow("parameter editor") << "parameter" << true;
    QTest::newRow("relation editor") << "relation" << true;
    QTest::newRow("rule editor") << "rule" << true;
    // The test tab, the workspace and a null sender are not among the four editors this mediator
    // listens to, so their messages are dropped.
    QTest::newRow("test tab is not an editor") << "test" << false;
    QTest::newRow("workspace") << "workspace" << false;
    QTest::newRow("no sender") << "" << false;
}

void tst_FrameRouting::errorMediatorSendError()
{
    QFETCH(QString, sender);
    QFETCH(bool, listed);

    // Starts with the console in front, so that a switch to the error list can be seen, and so can
    // its absence.
    m_area->informationTabs()->setCurrentWidget(m_area->consolePage());
    MessageItem message(MESSAGE_ERROR, "uid", "Имя не может быть пустым");
    m_area->errorMediator.sendError(&message, m_area->sender(sender));

    QCOMPARE(m_area->errorTable()->rowCount(), listed ? 1 : 0);
    // A dropped message must leave the front page alone too, not merely the table.
    QCOMPARE(m_area->informationTabs()->currentWidget(),
        listed ? m_area->errorPage() : m_area->consolePage());
    if (listed)
        QCOMPARE(
            m_area->errorTable()->item(0, 0)->text(), QStringLiteral("Имя не может быть пустым"));
}

void tst_FrameRouting::errorMediatorLeavesAFreeErrorListWhereItIs()
{
    FreeWindow *freeWindow = m_area->informationBuilder.getFreeWindow();
    // Takes the error list out of the tabs into a window of its own, which leaves the console as
    // the single tab.
    freeWindow->changeViewMode(WINDOW_ERROR);
    QCOMPARE(m_area->informationTabs()->currentWidget(), m_area->consolePage());

    MessageItem message(MESSAGE_ERROR, QString(), "ошибка");
    m_area->errorMediator.sendError(&message, &m_area->ruleEditor);
    QCOMPARE(m_area->errorTable()->rowCount(), 1);
    // The message was listed, but the page was not put back among the tabs to show it.
    QCOMPARE(m_area->informationTabs()->count(), 1);
    QCOMPARE(m_area->informationTabs()->currentWidget(), m_area->consolePage());
    QVERIFY(m_area->errorPage()->isWindow());
}

void tst_FrameRouting::errorMediatorPassesEveryCommandRecordToTheWorkspace()
{
    CommandItem command(CRUD_DELETE, WORKSPACE_PARAMETER, "p1");
    // Unlike messages, command records are not sorted by sender: one from the test tab and one
    // with no sender both reach the workspace.
    m_area->errorMediator.send(&command, &m_area->test);
    m_area->errorMediator.send(&command, nullptr);
    QCOMPARE(g_calls, QStringList({ "workspace execute 3 1 p1", "workspace execute 3 1 p1" }));
}

void tst_FrameRouting::editorsClearTheErrorList()
{
    MessageItem message(MESSAGE_WARNING, QString(), "предупреждение");
    // Goes through the editor's own method, so its link to the mediator is tested along with the
    // routing.
    m_area->classEditor.sendError(&message);
    m_area->ruleEditor.sendError(&message);
    QCOMPARE(m_area->errorTable()->rowCount(), 2);
    // Cleared by an editor that reported none of the two messages: the list is shared and is
    // emptied as a whole.
    m_area->relationEditor.clearError();
    QCOMPARE(m_area->errorTable()->rowCount(), 0);

    m_area->test.sendError(&message);
    QCOMPARE(m_area->errorTable()->rowCount(), 1);
    // This message came through the test mediator, whose clear command works on the same list as
    // that of the editors.
    QVERIFY(m_area->testMediator.command(COMMAND_CLEAR_ERRORS, &m_area->test));
    QCOMPARE(m_area->errorTable()->rowCount(), 0);
}

// Parameter editor, error mediator, workspace colleague, main mediator, relation tree.
void tst_FrameRouting::addedConstraintRefreshesTheRelationTree()
{
    // The expected result is the refresh alone, so nothing on this path may go through the
    // workspace's execute(), save() or saveAll().
    m_area->parameterEditor.createConstraint();
    QCOMPARE(m_area->calls(), QStringList { "relationship updateView" });
}

void tst_FrameRouting::testActionsFollowTheCurrentTab_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<int>("editor");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<bool>("enabledAfter");

    QTest::newRow("test tab current") << "workspace" << 5 << false << true;
    QTest::newRow("class tab current") << "workspace" << 0 << true << false;
    QTest::newRow("rule tab current") << "workspace" << 4 << true << false;
    QTest::newRow("last tab closed") << "workspace" << 7 << true << false;
    // The test tab's number would switch the action on, but the sender is not the workspace, so it
    // stays off. The next row shows the opposite case, where it stays on.
    QTest::newRow("not from the workspace") << "project" << 5 << false << false;
    QTest::newRow("not from the workspace, stays on") << "test" << 0 << true << true;
}

void tst_FrameRouting::testActionsFollowTheCurrentTab()
{
    QFETCH(QString, sender);
    QFETCH(int, editor);
    QFETCH(bool, enabledBefore);
    QFETCH(bool, enabledAfter);

    // For workspace records the starting state is the opposite of the expected one, so a record
    // without effect would fail the check.
    m_area->runAction.setEnabled(enabledBefore);
    CommandItem command(CRUD_UPDATE, TypeWorkSpaceWindow(editor), QString());
    m_area->testMediator.send(&command, m_area->sender(sender));
    QCOMPARE(m_area->runAction.isEnabled(), enabledAfter);
}

void tst_FrameRouting::testResultLinesReachTheConsole_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("consoleInFront");

    QTest::newRow("result of a run")
        << "test" << QStringList { "Тест:", "Шаг №1" } << "Тест:\nШаг №1" << true;
    // No lines are added, but the switch of tab still tells the user that the run has ended with
    // nothing to show.
    QTest::newRow("empty result still brings the console forward")
        << "test" << QStringList() << QString() << true;
    // Lines from the class editor are not written, and the error list stays in front.
    QTest::newRow("lines of another sender are dropped")
        << "class" << QStringList { "чужое" } << QString() << false;
}

void tst_FrameRouting::testResultLinesReachTheConsole()
{
    QFETCH(QString, sender);
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(bool, consoleInFront);

    // Starts with the error list in front, so that bringing the console forward shows as a change.
    m_area->informationTabs()->setCurrentWidget(m_area->errorPage());
    m_area->testMediator.sendInformation(lines, m_area->sender(sender));
    QCOMPARE(m_area->consoleText()->toPlainText(), text);
    QCOMPARE(m_area->informationTabs()->currentWidget(),
        consoleInFront ? m_area->consolePage() : m_area->errorPage());
}

void tst_FrameRouting::testRunErrorsReachTheErrorList()
{
    m_area->informationTabs()->setCurrentWidget(m_area->consolePage());
    MessageItem message(MESSAGE_ERROR, QString(), "Класс содержит ошибки");
    // The error mediator lists messages from the class editor, but the test mediator drops them,
    // so the table stays empty.
    m_area->testMediator.sendError(&message, &m_area->classEditor);
    QCOMPARE(m_area->errorTable()->rowCount(), 0);

    // The same message sent by the test colleague is listed, and the error list comes in front of
    // the console.
    m_area->test.sendError(&message);
    QCOMPARE(m_area->errorTable()->rowCount(), 1);
    QCOMPARE(m_area->informationTabs()->currentWidget(), m_area->errorPage());
}

QTEST_MAIN(tst_FrameRouting)
#include "tst_frame_routing.moc"
