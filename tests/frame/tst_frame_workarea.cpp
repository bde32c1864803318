/*
 * Builds the work area of the main window, either alone in a host widget or inside frmMainIDE, and
 * checks it through the widgets a user would see. A WorkArea gives the tests its splitters, tabs
 * and error table by object name; they drive IDEDirector and read the widgets back. The model
 * tests take a small class tree, spoil a name in it and look at the rows the integrity check lists
 * and at whether saving goes through. The language is shared state: useEnglish puts one translator
 * on the application, and cleanup takes it off after each test or data row.
 */
#include "../common/ClassTreeFixture.h"

#include "BaseViewManager.h"
#include "IDEDirector.h"
#include "MessageItem.h"
#include "WidgetAreas/wConsoleArea.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
#include "WidgetAreas/wErrorArea.h"
#include "frmMainIDE.h"

#include <QAction>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A director that built its work area into a host widget, as the main window does.
struct WorkArea
{
    // Members are destroyed in reverse order, so host has to stay above director: the director
    // then goes first, while the widgets it built still exist.
    QWidget host;
    IDEDirector director;

    WorkArea()
    {
        // Constructor is an ordinary method that returns the finished layout. Setting that layout
        // makes host the parent of the widgets in it, which is what lets the findChild lookups
        // below reach them.
        auto *layout = director.Constructor(nullptr);
        host.setLayout(layout);
    }

    QSplitter *splitter(const char *n_name) { return host.findChild<QSplitter *>(n_name); }
    QTabWidget *tabsOf(QWidget *n_page)
    {
        return n_page ? qobject_cast<QTabWidget *>(n_page->parentWidget()->parentWidget())
                      : nullptr;
    }
    // The lookup matches the object name letter for letter, so this spelling must stay the same as
    // the one given to the table.
    QTableWidget *errorTable() { return host.findChild<QTableWidget *>("twErorr"); }
    // Column 0 holds the message text; the kind of message is in column 2, which
    // integrityTypesBecomeMessageKinds reads itself. The texts come in row order, so a test can
    // also tell which message was listed first.
    QStringList errorTexts()
    {
        QStringList texts;
        for (int row = 0; row < errorTable()->rowCount(); ++row)
            texts << errorTable()->item(row, 0)->text();
        return texts;
    }
    // Gives the director a model to work on. Without this call save and debug return false and
    // saveAll returns REFUSED, as withoutAModelNothingIsSavedOrChecked shows.
    void openModel(SelkoClass *n_rootClass)
    {
        director.getWorkSpaceViewManagerManager()->setData(n_rootClass);
    }
};

// The small tree with one rule, r1: it passes the integrity check.
classtree::SmallTree soundTree()
{
    // The rule is tied to rel1 because a rule with no relation has an integrity message of its
    // own, code 1 in the text table below. Its names x and y stand for the parameters p1 and p2.
    classtree::SmallTree tree = classtree::buildSmallTreeWithoutRules();
    tree.r1 = classtree::makeRule(tree.A, QStringLiteral("r1"), tree.rel1,
        { { QStringLiteral("x"), tree.p1 } }, { { QStringLiteral("y"), tree.p2 } });
    return tree;
}

// Reads the titles from left to right, so comparing the list checks the order and the number of
// the tabs as well as their words.
QStringList tabTexts(QTabWidget *n_tabs)
{
    QStringList texts;
    for (int index = 0; index < n_tabs->count(); ++index)
        texts << n_tabs->tabText(index);
    return texts;
}

} // namespace

// The assembled work area, the Window menu, the integrity listing and the save refusal.
class tst_FrameWorkArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void assembledLayout_data();
    void assembledLayout();
    void titlesFollowTheLanguage();
    void retranslationNamesTheRemainingPage();
    void windowMenuTogglesOutAndBack_data();
    void windowMenuTogglesOutAndBack();
    void errorPageComesBackAfterTheConsole();
    void freeWindowsDoNotKeepTheProgramOpen();
    void integrityMessageTexts_data();
    void integrityMessageTexts();
    void integrityTypesBecomeMessageKinds();
    void withoutAModelNothingIsSavedOrChecked();
    void saveIsRefusedOnAnErrorKindMessage();
    void warningsNeverBlockAndDebugListsAgain();
    void clearEmptiesTheWorkArea();

private:
    void useEnglish(bool n_english);

    // Loaded once in initTestCase and kept for the whole run. The application holds only a pointer
    // to an installed translator, so the object must outlive the time it is installed.
    QTranslator m_english;
};

void tst_FrameWorkArea::initTestCase()
{
    // Resources linked in from a static library are not registered by themselves; these calls do
    // it. They must come before the load, which reads the catalogue from the resource path.
    Q_INIT_RESOURCE(lunor_images);
    Q_INIT_RESOURCE(lunor_translations);
    QVERIFY(m_english.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
}

void tst_FrameWorkArea::cleanup()
{
    // Runs after a failed test too, so an English row cannot leave its language to the next one.
    // Removing a translator that is not installed does nothing.
    useEnglish(false);
}

// Widgets that already exist keep their texts until they are translated again. A test therefore
// either calls this before it builds the area or calls retranslateUI afterwards.
void tst_FrameWorkArea::useEnglish(bool n_english)
{
    if (n_english)
        QCoreApplication::installTranslator(&m_english);
    else
        QCoreApplication::removeTranslator(&m_english);
}

void tst_FrameWorkArea::assembledLayout_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("relations");
    QTest::addColumn<QStringList>("information");

    // The Russian row runs with no catalogue installed by the test, so the expected titles are the
    // source texts themselves.
    QTest::newRow("Russian") << false << "Проект"
                             << "Отношение" << QStringList { "Ошибки", "Консоль" };
    QTest::newRow("English") << true << "Project"
                             << "Relation" << QStringList { "Errors", "Console" };
}

void tst_FrameWorkArea::assembledLayout()
{
    QFETCH(bool, english);
    QFETCH(QString, project);
    QFETCH(QString, relations);
    QFETCH(QStringList, information);

    // Has to come before the area is built, because this test never calls retranslateUI: the
    // titles must be right from construction alone.
    useEnglish(english);
    WorkArea area;
    QSplitter *top = area.splitter("topSplitter");
    QSplitter *right = area.splitter("rightSplitter");
    QSplitter *upper = area.splitter("upperSplitter");
    QSplitter *relation = area.splitter("relationSplitter");
    QVERIFY(top && right && upper && relation);
    // The outermost splitter is the first item of the returned layout; the other three are reached
    // from it below by their index.
    QCOMPARE(area.host.layout()->itemAt(0)->widget(), top);

    // Left: the project tree; right of it, top: editor tabs then the relation tree; below
    // them: the information area.
    QCOMPARE(top->orientation(), Qt::Horizontal);
    auto *projectTabs = qobject_cast<QTabWidget *>(top->widget(0));
    QVERIFY(projectTabs);
    QVERIFY(qobject_cast<wContainerProjectArea *>(projectTabs->widget(0)));
    QCOMPARE(tabTexts(projectTabs), QStringList { project });
    QCOMPARE(top->widget(1), right);

    QCOMPARE(right->orientation(), Qt::Vertical);
    QCOMPARE(right->widget(0), upper);
    auto *informationTabs = qobject_cast<QTabWidget *>(right->widget(1));
    QVERIFY(informationTabs);
    // The order matters: errors at index 0, console at index 1. The titles and the icon check
    // below rely on the same indexes.
    QVERIFY(qobject_cast<wErrorArea *>(informationTabs->widget(0)));
    QVERIFY(qobject_cast<wConsoleArea *>(informationTabs->widget(1)));
    QCOMPARE(tabTexts(informationTabs), information);
    QVERIFY(!informationTabs->tabIcon(0).isNull());

    auto *editorTabs = qobject_cast<QTabWidget *>(upper->widget(0));
    QVERIFY(editorTabs);
    // No editor is open at the start, and building the area must not add an empty one.
    QCOMPARE(editorTabs->count(), 0);
    QVERIFY(editorTabs->tabsClosable());
    QVERIFY(editorTabs->isMovable());
    QCOMPARE(upper->widget(1), relation);
    auto *relationTabs = qobject_cast<QTabWidget *>(relation->widget(0));
    QVERIFY(relationTabs);
    QVERIFY(qobject_cast<wContainerRelationshipArea *>(relationTabs->widget(0)));
    QCOMPARE(tabTexts(relationTabs), QStringList { relations });

    // The project tree keeps its width and the information area its height; the editor
    // tabs take the growth.
    QCOMPARE(top->widget(0)->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(top->widget(1)->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(right->widget(0)->sizePolicy().verticalStretch(), 1);
    QCOMPARE(right->widget(1)->sizePolicy().verticalStretch(), 0);
    QCOMPARE(upper->widget(0)->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(upper->widget(1)->sizePolicy().horizontalStretch(), 0);
    // With collapsing off, dragging a handle stops at the minimum size of a pane and cannot shrink
    // it to nothing.
    QVERIFY(!top->childrenCollapsible());
    QVERIFY(!right->childrenCollapsible());
    QVERIFY(!upper->childrenCollapsible());
    // A docked page shows no frame, so the flag has no visible effect yet; it counts once the page
    // has been moved out into a window of its own.
    for (QWidget *dock : { projectTabs->widget(0), relationTabs->widget(0),
             informationTabs->widget(0), informationTabs->widget(1) })
        QVERIFY(dock->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void tst_FrameWorkArea::titlesFollowTheLanguage()
{
    WorkArea area;
    // The area is already built in Russian at this point, so the English titles and the table
    // header can only come from retranslateUI.
    useEnglish(true);
    area.director.retranslateUI();
    auto *projectTabs = qobject_cast<QTabWidget *>(area.splitter("topSplitter")->widget(0));
    auto *informationTabs = qobject_cast<QTabWidget *>(area.splitter("rightSplitter")->widget(1));
    auto *relationTabs = qobject_cast<QTabWidget *>(area.splitter("relationSplitter")->widget(0));
    QCOMPARE(tabTexts(projectTabs), QStringList { "Project" });
    QCOMPARE(tabTexts(relationTabs), QStringList { "Relation" });
    QCOMPARE(tabTexts(informationTabs), QStringList({ "Errors", "Console" }));
    QCOMPARE(area.errorTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Problems"));
}

void tst_FrameWorkArea::retranslationNamesTheRemainingPage()
{
    WorkArea area;
    auto *informationTabs = qobject_cast<QTabWidget *>(area.splitter("rightSplitter")->widget(1));
    auto *projectTabs = qobject_cast<QTabWidget *>(area.splitter("topSplitter")->widget(0));
    // changeViewMode is a toggle, and here it moves both pages out. The console slides from index
    // 1 to 0, so titles assigned by fixed index would name it "Errors"; the project tabs are left
    // with no page at all, which retranslation has to cope with.
    area.director.getViewInformationManager()->changeViewMode(WINDOW_ERROR);
    area.director.getViewProjectManager()->changeViewMode(WINDOW_PROJECT);
    useEnglish(true);
    area.director.retranslateUI();
    QCOMPARE(tabTexts(informationTabs), QStringList { "Console" });
    QCOMPARE(projectTabs->count(), 0);

    // A page moved back keeps the title read when the area was built.
    area.director.getViewProjectManager()->changeViewMode(WINDOW_PROJECT);
    QCOMPARE(tabTexts(projectTabs), QStringList { "Проект" });
}

void tst_FrameWorkArea::windowMenuTogglesOutAndBack_data()
{
    // entry and area are object names, of the menu action and of the page it moves. windowText is
    // the action's text while the page is docked, tabText while it is free. onlyPage tells that no
    // other page shares the tab widget.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("windowText");
    QTest::addColumn<QString>("tabText");
    QTest::addColumn<bool>("onlyPage");

    QTest::newRow("project") << "mWindowViewProjectType"
                             << "wContainerProjectArea"
                             << "Окно \"Проект\""
                             << "Вкладка \"Проект\"" << true;
    QTest::newRow("relations") << "mWindowViewRelationType"
                               << "wContainerRelationshipArea"
                               << "Окно \"Отношения\""
                               << "Вкладка \"Отношения\"" << true;
    QTest::newRow("console") << "mWindowViewConsoleType"
                             << "wConsoleArea"
                             << "Окно \"Консоль\""
                             << "Вкладка \"Консоль\"" << false;
    QTest::newRow("errors") << "mWindowViewErrorType"
                            << "wErrorArea"
                            << "Окно \"Ошибки\""
                            << "Вкладка \"Ошибки\"" << false;
}

void tst_FrameWorkArea::windowMenuTogglesOutAndBack()
{
    QFETCH(QString, entry);
    QFETCH(QString, area);
    QFETCH(QString, windowText);
    QFETCH(QString, tabText);
    QFETCH(bool, onlyPage);

    frmMainIDE window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets events queued during start-up be handled before the widgets are looked up and the
    // action is triggered.
    QCoreApplication::processEvents();

    auto *action = window.findChild<QAction *>(entry);
    auto *page = window.findChild<QWidget *>(area);
    QVERIFY(action && page);
    // A page's parent is the stacked widget inside QTabWidget, and the parent of that is the tab
    // widget, hence two steps. It must be read before the trigger, because a page that has become
    // a window no longer sits under its tabs.
    QTabWidget *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
    QVERIFY(tabs);

    action->trigger();
    QVERIFY(page->isWindow());
    QVERIFY(page->isVisible());
    // The entry names the move it would make next, so with the page out it offers the tab.
    QCOMPARE(action->text(), tabText);
    QCOMPARE(action->toolTip(), tabText);
    // A tab widget that has lost its last page is hidden: true for project and relations, false
    // for the information tabs, where console or errors stays behind.
    QCOMPARE(tabs->isHidden(), onlyPage);

    action->trigger();
    QVERIFY(!page->isWindow());
    QCOMPARE(page->parentWidget()->parentWidget(), tabs);
    QVERIFY(tabs->isVisible());
    // A page that comes back need not be the current tab, and a page behind another one is not
    // visible, so it is selected before visibility is checked.
    tabs->setCurrentWidget(page);
    QVERIFY(page->isVisible());
    QCOMPARE(action->text(), windowText);
}

void tst_FrameWorkArea::freeWindowsDoNotKeepTheProgramOpen()
{
    frmMainIDE window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *projectTree = window.findChild<wContainerProjectArea *>();
    // Two free windows are opened before the main one is closed; they are what could hold the
    // event loop.
    window.findChild<QAction *>("mWindowViewProjectType")->trigger();
    window.findChild<QAction *>("mWindowViewConsoleType")->trigger();
    QVERIFY(projectTree->isWindow());
    QVERIFY(projectTree->isVisible());

    // The program's event loop ends when the main window closes. Should it run on, the test ends
    // it after a minute, which no loaded machine takes to close a window.
    bool stillRunning = false;
    // A zero timer fires only once exec is running. Closing the window before that would leave the
    // loop without the event that should end it.
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer::singleShot(60000, qApp, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    QVERIFY(!stillRunning);
}

void tst_FrameWorkArea::errorPageComesBackAfterTheConsole()
{
    WorkArea area;
    auto *informationTabs = qobject_cast<QTabWidget *>(area.splitter("rightSplitter")->widget(1));
    BaseViewManager *information = area.director.getViewInformationManager();
    // The first call moves the page out, the second brings it back; isInside tells the two states
    // apart. The returning page is added at the end, so "Errors, Console" becomes "Console" and
    // then "Console, Errors" instead of regaining the first place.
    information->changeViewMode(WINDOW_ERROR);
    QVERIFY(!information->isInside(WINDOW_ERROR));
    QVERIFY(information->isInside(WINDOW_CONSOLE));
    information->changeViewMode(WINDOW_ERROR);
    QVERIFY(information->isInside(WINDOW_ERROR));
    QCOMPARE(tabTexts(informationTabs), QStringList({ "Консоль", "Ошибки" }));
}

void tst_FrameWorkArea::integrityMessageTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QString>("text");

    // Exactly 50 characters, the longest text shown whole. The rows below use it alone, and with
    // one or four characters more, to test both sides of the limit.
    const QString body50 = QString(50, QLatin1Char('b'));
    QTest::newRow("reasons")
        << false << 1 << QStringList { "R1", "P1", "P2" } << QStringList { "", "", "" }
        << "Правило не привязано к отношению. Проблемный объект: R1. Связанные объекты: P1; P2; ";
    QTest::newRow("reasons in English")
        << true << 1 << QStringList { "R1", "P1", "P2" } << QStringList { "", "", "" }
        << "Rule has no relation. Problem element: R1. Connected elements: P1; P2; ";
    // Without reasons the text ends at the full stop. The space after it belongs to the clause
    // about the problem element, so it appears only together with that clause.
    QTest::newRow("no reasons") << false << 21 << QStringList() << QStringList()
                                << "Параметр с таким именем уже существует.";
    QTest::newRow("one reason") << false << 20 << QStringList { "A" } << QStringList { "" }
                                << "Класс с таким именем уже существует. Проблемный объект: A. ";
    // The first reason is the problem element and the others are the connected ones. Reasons with
    // neither name nor description are skipped, so two of the three vanish and only T is listed.
    QTest::newRow("nameless first reason")
        << false << 21 << QStringList { "", "", "T" } << QStringList { "", "", "" }
        << "Параметр с таким именем уже существует.Связанные объекты: T; ";
    QTest::newRow("description names an unnamed element")
        << false << 21 << QStringList { "", "T" } << QStringList { "скорость", "" }
        << "Параметр с таким именем уже существует. Проблемный объект: скорость. Связанные "
           "объекты: T; ";
    // 54 characters are cut to 50 and three dots are added; the fourth dot ends the sentence.
    QTest::newRow("long description is cut")
        << false << 21 << QStringList { "" } << QStringList { body50 + "tail" }
        << "Параметр с таким именем уже существует. Проблемный объект: " + body50 + ".... ";
    QTest::newRow("unnamed relation by its body")
        << false << 23 << QStringList { "relation:" + body50 } << QStringList { "" }
        << "Наименование отношения не может быть пустым. Проблемный объект: " + body50 + ". ";
    // 51 characters, one over the limit, already lose the last one, while the 50 of the row before
    // stay whole.
    QTest::newRow("unnamed relation cut at 50 characters")
        << false << 23 << QStringList { "relation:" + body50 + "c" } << QStringList { "" }
        << "Наименование отношения не может быть пустым. Проблемный объект: " + body50 + ".... ";
}

// Each name or description makes one reason; "relation:" followed by a body makes an unnamed
// relation with that body.
void tst_FrameWorkArea::integrityMessageTexts()
{
    QFETCH(bool, english);
    QFETCH(int, code);
    QFETCH(QStringList, names);
    QFETCH(QStringList, descriptions);
    QFETCH(QString, text);

    // The text is translated when integrityMessageText is called, so the language must be set by
    // then.
    useEnglish(english);
    QList<QSharedPointer<const BaseSelkoObj>> reasons;
    for (int index = 0; index < names.size(); ++index) {
        const QString &name = names.at(index);
        if (name.startsWith(QLatin1String("relation:"))) {
            // "relation:" is nine characters long, so mid(9) leaves just the body. No short name
            // is set, which makes the text fall back on that body.
            reasons << RelationModel::RelationModelPtr::create(
                QStringLiteral("rel%1").arg(index), name.mid(9), nullptr);
            continue;
        }
        const ParameterModel::ParameterModelPtr parameter
            = classtree::makeParameter(QStringLiteral("p%1").arg(index));
        // Set even when empty: the row decides the name, and a nameless parameter is what brings
        // the description into the text.
        parameter->setShortName(name);
        parameter->setDescription(descriptions.at(index));
        reasons << parameter;
    }
    const IntegrityMsg message(IntegrityMsg::MSG_TYPE_ERROR, code, reasons);
    const QString shown = IDEDirector::integrityMessageText(message);
    // The rows differ mainly in the objects named at the end, so a failure prints the last 70
    // characters.
    QVERIFY2(shown == text, qPrintable(shown.right(70)));
}

void tst_FrameWorkArea::integrityTypesBecomeMessageKinds()
{
    WorkArea area;
    // Two parameters of one name are an error; a relation without a name is a warning.
    classtree::SmallTree tree = classtree::buildSmallTreeWithoutRules();
    // p3 takes the name of p2 and B that of A, yet one error row is expected for the two changes.
    // saveIsRefusedOnAnErrorKindMessage spoils the same names and finds the message about classes
    // in that row.
    tree.p3->setShortName(QStringLiteral("p2"));
    tree.B->setShortName(QStringLiteral("A"));
    tree.rel2->setShortName(QString());
    QVERIFY(!area.director.checkData(tree.T.data()));
    QTableWidget *table = area.errorTable();
    QStringList kinds;
    for (int row = 0; row < table->rowCount(); ++row)
        kinds << table->item(row, 2)->text();
    // Sorted so that the test does not depend on the order in which the check lists its findings.
    kinds.sort();
    QCOMPARE(kinds, QStringList({ "error", "warning" }));
    // The unnamed relation is shown by its body. The body ends in a semicolon and the sentence
    // adds its own full stop, which gives ";. ".
    QVERIFY(area.errorTexts().contains(
        "Наименование отношения не может быть пустым. Проблемный объект: c = a + b;. "));
}

void tst_FrameWorkArea::withoutAModelNothingIsSavedOrChecked()
{
    WorkArea area;
    // A row from before the calls. It must be the only one left at the end, which proves that the
    // refusals neither empty the list nor add to it.
    MessageItem earlier(MESSAGE_WARNING, QString(), "раньше");
    area.host.findChild<wErrorArea *>()->addError(&earlier);
    QVERIFY(!area.director.save());
    QVERIFY(area.director.saveAll() == IDEDirector::SaveAllResult::REFUSED);
    QVERIFY(!area.director.debug());
    area.director.addTab();
    QCOMPARE(area.errorTexts(), QStringList { "раньше" });
}

void tst_FrameWorkArea::saveIsRefusedOnAnErrorKindMessage()
{
    WorkArea area;
    classtree::SmallTree tree = soundTree();
    area.openModel(tree.T.data());
    QVERIFY(area.director.save());
    QVERIFY(area.director.saveAll() == IDEDirector::SaveAllResult::EVERY_TAB_SAVED);

    // The names change after the model was opened, so the refusal also depends on the director
    // reading these same objects and not an earlier snapshot.
    tree.p3->setShortName(QStringLiteral("p2"));
    tree.B->setShortName(QStringLiteral("A"));
    QVERIFY(!area.director.save());
    QCOMPARE(area.errorTable()->rowCount(), 1);
    QVERIFY(area.errorTexts().first().startsWith("Класс с таким именем уже существует."));
    QVERIFY(area.director.saveAll() == IDEDirector::SaveAllResult::REFUSED);
    // Still one row after a second refused save: each save replaces the list instead of adding to
    // it.
    QCOMPARE(area.errorTable()->rowCount(), 1);
}

void tst_FrameWorkArea::warningsNeverBlockAndDebugListsAgain()
{
    WorkArea area;
    classtree::SmallTree tree = soundTree();
    // A relation without a name gives a warning, so the row appears and save still returns true.
    tree.rel1->setShortName(QString());
    area.openModel(tree.T.data());
    QVERIFY(area.director.save());
    QCOMPARE(area.errorTable()->rowCount(), 1);
    QVERIFY(area.director.save());
    QCOMPARE(area.errorTable()->rowCount(), 1);

    QVERIFY(area.director.debug());
    QVERIFY(area.director.debug());
    // Unlike save, debug adds to the list: one row left by the last save and one from each of the
    // two debug calls make three. The last two come from the same unchanged model, so their texts
    // are equal.
    QCOMPARE(area.errorTable()->rowCount(), 3);
    QCOMPARE(area.errorTexts().at(1), area.errorTexts().at(2));
}

void tst_FrameWorkArea::clearEmptiesTheWorkArea()
{
    WorkArea area;
    classtree::SmallTree tree = soundTree();
    tree.rel1->setShortName(QString());
    area.openModel(tree.T.data());
    QVERIFY(area.director.debug());
    auto *editorTabs = qobject_cast<QTabWidget *>(area.splitter("upperSplitter")->widget(0));
    // QPointer turns null when its widget is deleted. Taking a tab out of a QTabWidget does not
    // delete the page, so the null check below proves that clear destroys the editor, and does so
    // before it returns.
    QPointer<QWidget> editor = new QWidget;
    editorTabs->addTab(editor, "редактор");

    area.director.clear();
    QCOMPARE(area.errorTable()->rowCount(), 0);
    QCOMPARE(editorTabs->count(), 0);
    QVERIFY(editor.isNull());
    // debug succeeded before clear and fails now, so the model was let go along with the rows and
    // tabs.
    QVERIFY(!area.director.debug());
}

// Supplies main with an application object, which widgets need. The include after it brings in the
// meta-object code for the Q_OBJECT class declared in this source file.
QTEST_MAIN(tst_FrameWorkArea)
#include "tst_frame_workarea.moc"
