/*
 * Runs the project page, wContainerProjectArea, against a small real model and checks what its
 * tree shows, which menus it opens and which commands it sends. Before each test init builds the
 * model, a recording mediator, a colleague and the page; the test then usually hands the root
 * class to setData. User actions travel from the page through the colleague to the mediator, where
 * they are recorded, while updates enter by setChangeTitleItem. Most results are compared as one
 * text dump of the whole tree. A page without a colleague works as a chooser, which sends no
 * commands and ignores updates.
 */
#include "RecordingMediator.h"

#include "../common/ClassTreeFixture.h"

#include "ProjectColleague.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wContainerProjectArea.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace classtree;

namespace {

// Column 2 is hidden from the user but holds the id by which item() finds a node. Titles would not
// do for this, as the update tests change them while the id stays.
const int ID_COLUMN = 2;
// Shows the icon of a parameter's value type. It stays in view until setShowParameterType(false)
// hides it.
const int TYPE_COLUMN = 3;

// car owns mass and the classes engine and wheel; engine owns power, torque and the class
// bolt (with Size); wheel owns radius. Every short name is its id.
struct CarModel
{
    // Declared first because members are initialised in order of declaration and every class below
    // is made with this storage.
    QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    SelkoClass::SelkoClassPtr car = makeClass(QStringLiteral("car"), storage);
    SelkoClass::SelkoClassPtr engine = makeClass(QStringLiteral("engine"), storage);
    SelkoClass::SelkoClassPtr bolt = makeClass(QStringLiteral("bolt"), storage);
    SelkoClass::SelkoClassPtr wheel = makeClass(QStringLiteral("wheel"), storage);
    ParameterModel::ParameterModelPtr mass = makeParameter(QStringLiteral("mass"));
    ParameterModel::ParameterModelPtr power = makeParameter(QStringLiteral("power"));
    // torque and radius get types other than that of mass, power and Size, so the type filter of
    // the chooser and the type icons have something to tell apart.
    ParameterModel::ParameterModelPtr torque
        = makeParameter(QStringLiteral("torque"), QVariant::Int);
    // The one id with a capital letter. It lets the filter test look for a capital with small
    // letters, and the id lookups keep its exact case.
    ParameterModel::ParameterModelPtr size = makeParameter(QStringLiteral("Size"));
    ParameterModel::ParameterModelPtr radius
        = makeParameter(QStringLiteral("radius"), QVariant::String);

    CarModel()
    {
        // The children are added out of display order: car gets engine, wheel and then mass, while
        // the tree must show engine, mass, wheel. A page that merely kept the model's order would
        // fail the dumps.
        car->addClass(engine);
        car->addClass(wheel);
        engine->addClass(bolt);
        car->addParameter(mass);
        engine->addParameter(power);
        engine->addParameter(torque);
        bolt->addParameter(size);
        wheel->addParameter(radius);
    }
};

// The form of a dump: children stand in brackets after their parent, a plus marks an expanded node
// that has children, and in the filter tests an exclamation mark precedes a hidden node. Here car
// is expanded, and engine, bolt and wheel are collapsed.
const QString FULL_TREE
    = QStringLiteral("car+(engine(bolt(Size),power,torque),mass,wheel(radius))");

} // namespace

// The project tree: order, filter, menus, commands, updates from the workspace and the
// chooser mode.
class tst_ProjectTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildsSortedTreeWithOnlyTheRootExpanded();
    void emptyRootShowsOneExpandedNode();
    void hiddenColumnsAndTypeIcons();
    void rowsShareOneIconPerImage();
    void treeJoinsTheViewInOneStep();
    void filteringAnOrderedTreeSortsNothing();
    void filter_data();
    void filter();
    void narrowingAndWideningGivesTheSameView();
    void emptyingTheFilterRebuildsTheTree();
    void closingWithFilterTextLeavesThePageEmpty();
    void menus_data();
    void menus();
    void noMenuBesideTheNodes();
    void commands_data();
    void commands();
    void failedDeleteKeepsTheNodeAndShowsTheError();
    void changeTitle_data();
    void changeTitle();
    void changeTitleKeepsExpansionOfAMovedClass();
    void changeTitleWithFilterShowsNewNode();
    void chooserModeOffersOneTypeWithoutExclusions();
    void chooserModeCurrentParameter();
    void chooserModeActionsOnlySignal();
    void retranslateReadsTexts();

private:
    // The page's widgets and actions are reached by object name, so renaming one in the page makes
    // these lookups return null and breaks the tests at run time, not at compile time.
    QTreeWidget *tree() const { return m_area->findChild<QTreeWidget *>("treeWidget"); }
    QLineEdit *filterLine() const { return m_area->findChild<QLineEdit *>("leFilter"); }
    // Gives null when no node has the id; commands() relies on this to tell whether a deleted node
    // is gone.
    QTreeWidgetItem *item(const QString &n_id) const { return itemById(tree(), n_id, ID_COLUMN); }
    void select(const QString &n_id) const;
    QMenu *openMenuOn(const QString &n_id) const;
    QAction *action(const char *n_name) const { return m_area->findChild<QAction *>(n_name); }

    // Each later object is given a plain pointer to an earlier one: the colleague to the mediator,
    // the page to the colleague and to the model's root class. They are therefore built in this
    // order and released in reverse.
    std::unique_ptr<CarModel> m_model;
    std::unique_ptr<RecordingMediator> m_mediator;
    std::unique_ptr<ProjectColleague> m_colleague;
    std::unique_ptr<wContainerProjectArea> m_area;
    // Titles of the message boxes asked for during the running test, in order.
    QStringList m_boxes;
};

void tst_ProjectTree::initTestCase()
{
    // Registers the compiled images by hand, as Qt requires when resources come from a static
    // library. The icon tests need them to load, since they check for icons that are not null.
    Q_INIT_RESOURCE(lunor_images);
}

void tst_ProjectTree::init()
{
    m_model = std::make_unique<CarModel>();
    m_mediator = std::make_unique<RecordingMediator>();
    m_colleague = std::make_unique<ProjectColleague>(m_mediator.get());
    m_area = std::make_unique<wContainerProjectArea>();
    // Setting the colleague puts the page in its normal mode. No data is set here, so a test can
    // attach signal spies or drop the colleague before the tree is built.
    m_area->setColleague(m_colleague.get());
    m_area->resize(300, 600);
    // The page is shown at a fixed size because item rectangles, scrolling and mouse clicks depend
    // on a laid-out viewport. The 600 pixels of height also leave room below the last row for the
    // test that clicks beside the nodes.
    m_area->show();
    m_boxes.clear();
    // A real message box would wait for a user and stop the run. This presenter notes the title
    // and answers Ok at once. It captures the test object, so cleanup() takes it away again.
    UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &n_title,
                                     const QString &, QMessageBox::StandardButtons) {
        m_boxes << n_title;
        return QMessageBox::Ok;
    });
}

void tst_ProjectTree::cleanup()
{
    UserMessageBox::setPresenter(nullptr);
    // The page goes first, while the colleague and the model it points to still exist; then the
    // colleague, before its mediator. The model may already be gone, as one test releases it
    // early, and resetting an empty pointer does nothing.
    m_area.reset();
    m_colleague.reset();
    m_mediator.reset();
    m_model.reset();
}

// Makes the node the sole selection, as the actions work on the selected node. Scrolling to it
// also opens its collapsed parents, so selecting power leaves engine expanded in later dumps. A
// failed QVERIFY here leaves this helper but not the calling test.
void tst_ProjectTree::select(const QString &n_id) const
{
    tree()->clearSelection();
    QTreeWidgetItem *found = item(n_id);
    QVERIFY(found);
    tree()->scrollToItem(found);
    found->setSelected(true);
}

// Opens the context menu as a right click on the node would, and returns null if the node or the
// menu is missing. The menu is looked up after the request has returned, so the page has to show
// it without waiting for it to close.
QMenu *tst_ProjectTree::openMenuOn(const QString &n_id) const
{
    QTreeWidgetItem *found = item(n_id);
    if (!found)
        return nullptr;
    // Must come before the rectangle is read: a node under a collapsed parent has an empty
    // rectangle, and its centre would miss the node.
    tree()->scrollToItem(found);
    tree()->clearSelection();
    found->setSelected(true);
    m_area->customMenuRequested(tree()->visualItemRect(found).center());
    return m_area->findChild<QMenu *>("projectTreeMenu");
}

void tst_ProjectTree::buildsSortedTreeWithOnlyTheRootExpanded()
{
    m_area->setData(m_model->car.data());
    // The parameter mass sorts between the classes engine and wheel.
    QCOMPARE(dumpTree(tree()), FULL_TREE);
}

void tst_ProjectTree::emptyRootShowsOneExpandedNode()
{
    // A class with a storage of its own and nothing in it, so no relation or child of the car
    // model can reach the tree.
    const auto storage = QSharedPointer<RelationsStorage>::create();
    const auto lonely = makeClass(QStringLiteral("lonely"), storage);
    m_area->setData(lonely.data());
    QCOMPARE(dumpTree(tree()), QStringLiteral("lonely"));
    // A dump puts no plus on a node without children, so the expansion of the lone root has to be
    // asked for directly.
    QVERIFY(tree()->topLevelItem(0)->isExpanded());
}

void tst_ProjectTree::hiddenColumnsAndTypeIcons()
{
    m_area->setData(m_model->car.data());
    QVERIFY(tree()->isColumnHidden(1));
    QVERIFY(tree()->isColumnHidden(2));
    QVERIFY(!tree()->isColumnHidden(3));
    QCOMPARE(item("engine")->text(1), QStringLiteral("class"));
    // Column 3 of a class row holds a single blank, not an empty text, and the comparison is
    // exact.
    QCOMPARE(item("engine")->text(3), QStringLiteral(" "));
    QCOMPARE(item("power")->text(1), QStringLiteral("parameter"));
    QVERIFY(!item("power")->icon(TYPE_COLUMN).isNull());
    QVERIFY(!item("radius")->icon(TYPE_COLUMN).isNull());
    // torque is an Int, for which no type icon is shown, while the types of power and radius both
    // have one.
    QVERIFY(item("torque")->icon(TYPE_COLUMN).isNull());
    m_area->setShowParameterType(false);
    QVERIFY(tree()->isColumnHidden(3));
}

// An icon made per row would read and decode its image once per row.
void tst_ProjectTree::rowsShareOneIconPerImage()
{
    m_area->setData(m_model->car.data());
    // Copies of a QIcon keep its cacheKey, whereas two icons built separately from the same image
    // get different keys. Equal keys therefore prove that the rows share one icon and do not
    // merely look alike.
    const qint64 classIcon = item("car")->icon(0).cacheKey();
    for (const char *id : { "engine", "bolt", "wheel" })
        QCOMPARE(item(id)->icon(0).cacheKey(), classIcon);
    const qint64 parameterIcon = item("mass")->icon(0).cacheKey();
    // Without this check the test would also pass if classes and parameters wrongly used one and
    // the same image.
    QVERIFY(parameterIcon != classIcon);
    // mass, power and Size have the same value type, so they must share the type icon as well.
    // torque and radius are left out because their types differ.
    const qint64 numberIcon = item("mass")->icon(TYPE_COLUMN).cacheKey();
    for (const char *id : { "power", "Size" }) {
        QCOMPARE(item(id)->icon(0).cacheKey(), parameterIcon);
        QCOMPARE(item(id)->icon(TYPE_COLUMN).cacheKey(), numberIcon);
    }

    // Nodes that update commands add share them as well.
    const auto added = makeParameter(QStringLiteral("added"));
    // The parameter joins the model before the command is sent, because the command carries an id,
    // a parent and a title but not the value type that the icon in column 3 stands for.
    m_model->wheel->addParameter(added);
    CommandItem command(CRUD_UPDATE, WORKSPACE_PARAMETER, QStringLiteral("added"),
        QStringLiteral("wheel"), QStringLiteral("added"));
    m_area->setChangeTitleItem(&command);
    QCOMPARE(item("added")->icon(0).cacheKey(), parameterIcon);
    QCOMPARE(item("added")->icon(TYPE_COLUMN).cacheKey(), numberIcon);
}

// The view announces the whole tree once, already in order, instead of every node and
// every reordering: work that grows with the tree, for the view and for everyone listening.
void tst_ProjectTree::treeJoinsTheViewInOneStep()
{
    // Both spies are attached before setData, so they count everything the view's model announces
    // while the tree is built.
    QSignalSpy inserted(tree()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reordered(tree()->model(), &QAbstractItemModel::layoutChanged);
    m_area->setData(m_model->car.data());
    // The tree has nine nodes, yet one insertion is allowed: car has to enter the view with its
    // eight descendants already attached and sorted. Sorting afterwards would show up as a layout
    // change in the next check.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(reordered.count(), 0);
    QCOMPARE(dumpTree(tree()), FULL_TREE);
}

// Filtering hides nodes and moves none: a tree in order stays as it is, unsorted again.
void tst_ProjectTree::filteringAnOrderedTreeSortsNothing()
{
    m_area->setData(m_model->car.data());
    // Attached after the tree is built, so it counts what the filter does and nothing from the
    // building.
    QSignalSpy reordered(tree()->model(), &QAbstractItemModel::layoutChanged);
    QTest::keyClicks(filterLine(), QStringLiteral("o"));
    QCOMPARE(reordered.count(), 0);
    // The letter occurs in bolt, power and torque. engine is in sight because it leads to them,
    // and Size is hidden although its parent bolt matches.
    QCOMPARE(dumpTree(tree()),
        QStringLiteral("car+(engine+(bolt+(!Size),power,torque),!mass,!wheel(!radius))"));
}

// A node matches when its name contains the text, whatever the case. Matching nodes stay in sight
// together with the classes above them, which are opened; everything else is hidden but remains in
// the tree, so each expected dump still lists all nine nodes.
void tst_ProjectTree::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("capitals find small letters")
        << "POW"
        << "car+(engine+(!bolt(!Size),power,!torque),!mass,!wheel(!radius))";
    QTest::newRow("small letters find capitals")
        << "siz"
        << "car+(engine+(bolt+(Size),!power,!torque),!mass,!wheel(!radius))";
    // A match does not bring its children along: radius does not contain the text and is hidden,
    // while wheel itself is still expanded.
    QTest::newRow("matching class keeps its children hidden")
        << "wheel"
        << "car+(!engine(!bolt(!Size),!power,!torque),!mass,wheel+(!radius))";
    QTest::newRow("several matches on several levels")
        << "o"
        << "car+(engine+(bolt+(!Size),power,torque),!mass,!wheel(!radius))";
    // With nothing left to lead to, the root is hidden and collapsed too, so its plus disappears.
    QTest::newRow("no match hides the root")
        << "zzz"
        << "!car(!engine(!bolt(!Size),!power,!torque),!mass,!wheel(!radius))";
}

void tst_ProjectTree::filter()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    m_area->setData(m_model->car.data());
    // The text arrives key by key and the filter runs on each step: POW passes through P and PO.
    // The expected dump must therefore hold after repeated narrowing, not just after one filtering
    // of a fresh tree.
    QTest::keyClicks(filterLine(), text);
    QCOMPARE(dumpTree(tree()), expected);
}

void tst_ProjectTree::narrowingAndWideningGivesTheSameView()
{
    m_area->setData(m_model->car.data());
    QTest::keyClicks(filterLine(), QStringLiteral("o"));
    const QString direct = dumpTree(tree());
    // The line now reads ol, which only bolt contains, so power and torque are hidden. Backspace
    // brings back o, and both have to reappear as if it had just been typed.
    QTest::keyClicks(filterLine(), QStringLiteral("l"));
    QVERIFY(dumpTree(tree()) != direct);
    QTest::keyClick(filterLine(), Qt::Key_Backspace);
    QCOMPARE(dumpTree(tree()), direct);
}

void tst_ProjectTree::emptyingTheFilterRebuildsTheTree()
{
    m_area->setData(m_model->car.data());
    QTest::keyClicks(filterLine(), QStringLiteral("zzz"));
    // The text zzz has left car hidden and collapsed. The full dump expects it in sight and
    // expanded again, with the classes below it collapsed, so showing the hidden nodes again would
    // not be enough.
    filterLine()->clear();
    QCOMPARE(dumpTree(tree()), FULL_TREE);
}

void tst_ProjectTree::closingWithFilterTextLeavesThePageEmpty()
{
    m_area->setData(m_model->car.data());
    QTest::keyClicks(filterLine(), QStringLiteral("pow"));
    // As the director closes a model: the page is emptied, the model goes, then no class.
    m_area->clear();
    // The page was given a plain pointer to car, which dangles from here on. The calls that follow
    // must work without reading it.
    m_model.reset();
    m_area->setData(nullptr);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(filterLine()->text().isEmpty());
    // Typing starts the filter once more, now with no class behind it, and the tree has to stay
    // empty.
    QTest::keyClicks(filterLine(), QStringLiteral("p"));
    QCOMPARE(tree()->topLevelItemCount(), 0);
}

void tst_ProjectTree::menus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expandText");

    // The menu entries by object name, in order, with a bar for each separator. The three class
    // rows share this list and differ in the text of actionExpandOrHide, which depends on whether
    // the clicked node is open.
    const QStringList classEntries = { "actionAddClass", "actionEditClass", "actionRemoveClass",
        "|", "actionAddParameter", "|", "actionExpandOrHide", "|", "actionTestClass" };
    QTest::newRow("root class, expanded") << "car" << true << classEntries << "Свернуть всё";
    QTest::newRow("child class, collapsed")
        << "engine" << false << classEntries << "Развернуть всё";
    QTest::newRow("child class, expanded") << "engine" << true << classEntries << "Свернуть всё";
    QTest::newRow("parameter") << "power" << false
                               << QStringList { "actionEditParameter", "actionRemoveParameter" }
                               << QString();
}

void tst_ProjectTree::menus()
{
    QFETCH(QString, id);
    QFETCH(bool, expanded);
    QFETCH(QStringList, entries);
    QFETCH(QString, expandText);

    m_area->setData(m_model->car.data());
    // Done before the menu is opened, as the text of the expand entry is chosen for the state at
    // that moment. Opening the menu scrolls to the node, which may open its parents but leaves the
    // node itself as set here.
    item(id)->setExpanded(expanded);
    QMenu *menu = openMenuOn(id);
    QVERIFY(menu);
    QStringList names;
    for (QAction *entry : menu->actions())
        names << (entry->isSeparator() ? QStringLiteral("|") : entry->objectName());
    QCOMPARE(names, entries);
    // The parameter row gives no text because its menu has no expand entry.
    if (!expandText.isEmpty())
        QCOMPARE(action("actionExpandOrHide")->text(), expandText);
    QCOMPARE(action("actionAddClass")->text(), QStringLiteral("Добавить класс"));
    menu->hide();
}

void tst_ProjectTree::noMenuBesideTheNodes()
{
    m_area->setData(m_model->car.data());
    // A node is selected on purpose: the request must be turned down because of its position, in
    // the empty lower right corner, and not for lack of a selection.
    select(QStringLiteral("car"));
    m_area->customMenuRequested(
        QPoint(tree()->viewport()->width() - 2, tree()->viewport()->height() - 2));
    QVERIFY(!m_area->findChild<QMenu *>("projectTreeMenu"));

    // Two selected nodes give no menu either.
    tree()->setSelectionMode(QAbstractItemView::MultiSelection);
    // In a single selection mode this would drop car from the selection and leave one node
    // selected, so the mode is changed first.
    item("engine")->setSelected(true);
    m_area->customMenuRequested(tree()->visualItemRect(item("car")).center());
    QVERIFY(!m_area->findChild<QMenu *>("projectTreeMenu"));
}

void tst_ProjectTree::commands_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("window");
    // Tells whether the node is still in the tree after the command. It is false in the two rows
    // where the reaction in commands() really removes the object from the model, and true in the
    // others, including two deletes that have no effect.
    QTest::addColumn<bool>("nodeStays");

    QTest::newRow("double click on a class")
        << "engine"
        << "doubleClick" << int(CRUD_UPDATE) << int(WORKSPACE_CLASS) << true;
    QTest::newRow("double click on a parameter")
        << "power"
        << "doubleClick" << int(CRUD_UPDATE) << int(WORKSPACE_PARAMETER) << true;
    QTest::newRow("edit class") << "engine"
                                << "actionEditClass" << int(CRUD_UPDATE) << int(WORKSPACE_CLASS)
                                << true;
    QTest::newRow("edit parameter")
        << "power"
        << "actionEditParameter" << int(CRUD_UPDATE) << int(WORKSPACE_PARAMETER) << true;
    QTest::newRow("add class") << "engine"
                               << "actionAddClass" << int(CRUD_CREATE) << int(WORKSPACE_CLASS)
                               << true;
    QTest::newRow("add parameter")
        << "engine"
        << "actionAddParameter" << int(CRUD_CREATE) << int(WORKSPACE_PARAMETER) << true;
    QTest::newRow("test class") << "engine"
                                << "actionTestClass" << int(CRUD_READ) << int(WORKSPACE_TEST)
                                << true;
    QTest::newRow("delete class") << "engine"
                                  << "actionRemoveClass" << int(CRUD_DELETE) << int(WORKSPACE_CLASS)
                                  << false;
    QTest::newRow("delete parameter")
        << "power"
        << "actionRemoveParameter" << int(CRUD_DELETE) << int(WORKSPACE_PARAMETER) << false;
    QTest::newRow("delete root class")
        << "car"
        << "actionRemoveClass" << int(CRUD_DELETE) << int(WORKSPACE_CLASS) << true;
    QTest::newRow("delete refused")
        << "wheel"
        << "actionRemoveClass" << int(CRUD_DELETE) << int(WORKSPACE_CLASS) << true;
}

void tst_ProjectTree::commands()
{
    QFETCH(QString, id);
    QFETCH(QString, trigger);
    QFETCH(int, type);
    QFETCH(int, window);
    QFETCH(bool, nodeStays);

    m_area->setData(m_model->car.data());
    // Opened beforehand so that a double click can be seen not to close it: by default Qt toggles
    // a node with children on a double click, and the last check of this test expects engine to be
    // still open.
    item(QStringLiteral("engine"))->setExpanded(true);
    // As the workspace does: the object leaves the model, except the root class; wheel's
    // delete is refused.
    CarModel *model = m_model.get();
    // Plays the workspace's part when a command reaches the mediator. The page may drop a node
    // only if its object has left the model: engine and power are really removed, while a delete
    // of car or wheel passes without effect and their nodes must stay.
    m_mediator->reaction = [model](const CommandItem &n_command) {
        if (n_command.getTypeCommand() != CRUD_DELETE)
            return;
        if (n_command.getUid() == QLatin1String("engine"))
            model->car->deleteChildClass(model->engine, true);
        else if (n_command.getUid() == QLatin1String("power"))
            model->engine->deleteParameterFromClass(model->power, true);
    };
    select(id);
    QSignalSpy doubleClicks(m_area.get(), &wContainerProjectArea::itemDoubleClicked);
    if (trigger == QLatin1String("doubleClick")) {
        const QRect rect = tree()->visualItemRect(item(id));
        // A real double click begins with a single one. Both are sent, and together they must give
        // one itemDoubleClicked signal and one command.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCOMPARE(doubleClicks.count(), 1);
    } else {
        // The action is triggered directly, without opening the menu, so what it acts on comes
        // from the selection made above.
        action(trigger.toLatin1().constData())->trigger();
    }

    QCOMPARE(m_mediator->sent.size(), 1);
    QCOMPARE(int(m_mediator->sent.first().type), type);
    QCOMPARE(int(m_mediator->sent.first().window), window);
    QCOMPARE(m_mediator->sent.first().uid, id);
    QCOMPARE(item(id) != nullptr, nodeStays);
    if (trigger == QLatin1String("doubleClick"))
        QCOMPARE(item(id)->isExpanded(), id == QLatin1String("engine"));
}

void tst_ProjectTree::failedDeleteKeepsTheNodeAndShowsTheError()
{
    m_area->setData(m_model->car.data());
    // The exception is thrown while the delete is being carried out. The page has to catch it,
    // keep the node and show exactly one box, whose title the presenter has noted.
    m_mediator->reaction = [](const CommandItem &) {
        throw ExceptionSelko(
            500, QStringLiteral("refused"), QStringLiteral("WorkSpace"), QStringLiteral("delete"));
    };
    select(QStringLiteral("power"));
    action("actionRemoveParameter")->trigger();
    QVERIFY(item(QStringLiteral("power")));
    QCOMPARE(m_boxes, QStringList { QStringLiteral("Ошибка") });
}

// A known id is retitled and, if another parent is named, moved; an unknown id with a known parent
// makes a new node. An empty parent means that the node stays where it is. The dumps show each
// changed node in its sorted place.
void tst_ProjectTree::changeTitle_data()
{
    // What the filter line holds when the command comes.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("parentId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");

    QTest::newRow("retitled parameter takes its place by name")
        << "" << int(WORKSPACE_PARAMETER) << "power"
        << "engine"
        << "aaa"
        << "car+(engine(aaa,bolt(Size),torque),mass,wheel(radius))";
    QTest::newRow("new parameter under its class")
        << "" << int(WORKSPACE_PARAMETER) << "new"
        << "wheel"
        << "axle"
        << "car+(engine(bolt(Size),power,torque),mass,wheel(axle,radius))";
    QTest::newRow("new class under the root")
        << "" << int(WORKSPACE_CLASS) << "new"
        << "car"
        << "door"
        << "car+(door,engine(bolt(Size),power,torque),mass,wheel(radius))";
    // The id is known but stands under engine, so naming wheel as parent moves the node and does
    // not make a second one with the same id.
    QTest::newRow("parameter moved to another class")
        << "" << int(WORKSPACE_PARAMETER) << "power"
        << "wheel"
        << "power"
        << "car+(engine(bolt(Size),torque),mass,wheel(power,radius))";
    QTest::newRow("class moved with its subtree")
        << "" << int(WORKSPACE_CLASS) << "bolt"
        << "wheel"
        << "bolt"
        << "car+(engine(power,torque),mass,wheel(bolt(Size),radius))";
    QTest::newRow("root retitled, nothing moves")
        << "" << int(WORKSPACE_CLASS) << "car"
        << ""
        << "auto"
        << "auto+(engine(bolt(Size),power,torque),mass,wheel(radius))";
    // Neither id nor parent is found, so there is no node to retitle and no place for a new one.
    QTest::newRow("unknown id and parent change nothing")
        << "" << int(WORKSPACE_PARAMETER) << "nothing"
        << "nowhere"
        << "x" << FULL_TREE;
    QTest::newRow("empty id changes nothing") << "" << int(WORKSPACE_PARAMETER) << ""
                                              << "engine"
                                              << "x" << FULL_TREE;
    QTest::newRow("id matched exactly, not by part") << "" << int(WORKSPACE_PARAMETER) << "pow"
                                                     << ""
                                                     << "x" << FULL_TREE;
    QTest::newRow("parent matched exactly, case counts") << "" << int(WORKSPACE_PARAMETER) << "new"
                                                         << "ENGINE"
                                                         << "x" << FULL_TREE;
    QTest::newRow("no parent id: retitled in place")
        << "" << int(WORKSPACE_PARAMETER) << "torque"
        << ""
        << "zz"
        << "car+(engine(bolt(Size),power,zz),mass,wheel(radius))";
    // The new name contains the text, so the hidden node comes into sight, and it sorts before
    // power because d comes before e.
    QTest::newRow("filter: parameter renamed into it shows")
        << "pow" << int(WORKSPACE_PARAMETER) << "torque"
        << "engine"
        << "powder"
        << "car+(engine+(!bolt(!Size),powder,power),!mass,!wheel(!radius))";
    QTest::newRow("filter: parameter of a hidden class renamed into it shows the class")
        << "pow" << int(WORKSPACE_PARAMETER) << "radius"
        << "wheel"
        << "power radius"
        << "car+(engine+(!bolt(!Size),power,!torque),!mass,wheel+(power radius))";
    QTest::newRow("filter: parameter renamed to a name it refuses stays hidden")
        << "pow" << int(WORKSPACE_PARAMETER) << "torque"
        << "engine"
        << "tq"
        << "car+(engine+(!bolt(!Size),power,!tq),!mass,!wheel(!radius))";
    // An update may bring a node into sight but does not take one away: pp no longer contains pow
    // and still stays. The filter is not simply run again after an update.
    QTest::newRow("filter: parameter in sight renamed to a name it refuses stays in sight")
        << "pow" << int(WORKSPACE_PARAMETER) << "power"
        << "engine"
        << "pp"
        << "car+(engine+(!bolt(!Size),pp,!torque),!mass,!wheel(!radius))";
    // A new node is shown whatever its name, and so are the classes above it. bolt is opened for
    // zeta, while its older child Size stays hidden.
    QTest::newRow("filter: new parameter under a hidden class shows the class")
        << "pow" << int(WORKSPACE_PARAMETER) << "new"
        << "bolt"
        << "zeta"
        << "car+(engine+(bolt+(!Size,zeta),power,!torque),!mass,!wheel(!radius))";
}

void tst_ProjectTree::changeTitle()
{
    QFETCH(QString, filter);
    QFETCH(int, window);
    QFETCH(QString, id);
    QFETCH(QString, parentId);
    QFETCH(QString, title);
    QFETCH(QString, expected);

    m_area->setData(m_model->car.data());
    QTest::keyClicks(filterLine(), filter);
    // The title is given in the command alone and the model is left as it was, so a new text in
    // the tree can have come from nowhere but the command.
    CommandItem command(CRUD_UPDATE, TypeWorkSpaceWindow(window), id, parentId, title);
    m_area->setChangeTitleItem(&command);
    QCOMPARE(dumpTree(tree()), expected);
    if (!id.isEmpty() && item(id))
        QCOMPARE(item(id)->text(1), QString(window == WORKSPACE_CLASS ? "class" : "parameter"));

    // Without a colleague the page is a chooser and ignores updates.
    wContainerProjectArea chooser;
    // Built from the same model after the update above, so the full dump also confirms that the
    // update did not reach the model.
    chooser.setData(m_model->car.data());
    chooser.setChangeTitleItem(&command);
    QCOMPARE(dumpTree(chooser.findChild<QTreeWidget *>("treeWidget")), FULL_TREE);
}

void tst_ProjectTree::changeTitleKeepsExpansionOfAMovedClass()
{
    m_area->setData(m_model->car.data());
    item(QStringLiteral("engine"))->setExpanded(true);
    item(QStringLiteral("bolt"))->setExpanded(true);

    // Same parent, new name: motor now sorts behind mass and the node has to change places. Qt
    // keeps the expansion in the view, not in the item, and loses it when an item is taken out, so
    // the page has to restore it for engine and for bolt below it.
    CommandItem retitle(CRUD_UPDATE, WORKSPACE_CLASS, "engine", "car", "motor");
    m_area->setChangeTitleItem(&retitle);
    QCOMPARE(dumpTree(tree()),
        QStringLiteral("car+(mass,motor+(bolt+(Size),power,torque),"
                       "wheel(radius))"));

    // This time the parent changes as well. The open subtree arrives under wheel still open, while
    // wheel itself stays collapsed.
    CommandItem move(CRUD_UPDATE, WORKSPACE_CLASS, "engine", "wheel", "motor");
    m_area->setChangeTitleItem(&move);
    QCOMPARE(dumpTree(tree()),
        QStringLiteral("car+(mass,wheel(motor+(bolt+(Size),power,torque),"
                       "radius))"));
}

void tst_ProjectTree::changeTitleWithFilterShowsNewNode()
{
    m_area->setData(m_model->car.data());
    QTest::keyClicks(filterLine(), QStringLiteral("pow"));
    CommandItem add(CRUD_UPDATE, WORKSPACE_PARAMETER, "new", "engine", "zzz");
    m_area->setChangeTitleItem(&add);
    // The name zzz does not contain pow, so the node is in sight because it is new and not because
    // it matches.
    QVERIFY(!item(QStringLiteral("new"))->isHidden());
}

void tst_ProjectTree::chooserModeOffersOneTypeWithoutExclusions()
{
    wContainerProjectArea chooser;
    auto *chooserTree = chooser.findChild<QTreeWidget *>("treeWidget");
    chooser.setData(m_model->car.data());
    // torque and radius have other types and are left out. wheel remains as a class without
    // children, so classes are offered even when they hold nothing to choose.
    chooser.setFilterParameterType(QVariant::Double);
    QCOMPARE(dumpTree(chooserTree), QStringLiteral("car+(engine(bolt(Size),power),mass,wheel)"));
    // The exclusion works together with the type: power has the right type and is dropped all the
    // same.
    chooser.setFilterParameters({ m_model->power });
    QCOMPARE(dumpTree(chooserTree), QStringLiteral("car+(engine(bolt(Size)),mass,wheel)"));
    // UserType lifts the limit on the type, so torque and radius return. The exclusion set before
    // is still in force and power stays out.
    chooser.setFilterParameterType(QVariant::UserType);
    QCOMPARE(dumpTree(chooserTree),
        QStringLiteral("car+(engine(bolt(Size),torque),mass,wheel(radius))"));
}

void tst_ProjectTree::chooserModeCurrentParameter()
{
    wContainerProjectArea chooser;
    chooser.show();
    chooser.setData(m_model->car.data());
    QVERIFY(chooser.getCurrentParameter().isEmpty());

    QString size = QStringLiteral("Size");
    chooser.setCurrentParameter(size);
    QCOMPARE(chooser.getCurrentParameter(), size);

    // The beginning of an existing id. Ids are compared whole, so nothing is found and the earlier
    // choice stays as it was.
    QString unknown = QStringLiteral("Si");
    chooser.setCurrentParameter(unknown);
    QCOMPARE(chooser.getCurrentParameter(), size);

    QString engine = QStringLiteral("engine");
    // engine exists but is a class. The node becomes the current one, so Size is no longer chosen,
    // and a class does not count as a parameter.
    chooser.setCurrentParameter(engine);
    QVERIFY(chooser.getCurrentParameter().isEmpty());
}

void tst_ProjectTree::chooserModeActionsOnlySignal()
{
    // Takes back the colleague that init() set, which turns the page into a chooser. The mediator
    // stays alive, so a command sent by mistake would still be recorded and seen below.
    m_area->setColleague(nullptr);
    m_area->setData(m_model->car.data());
    QSignalSpy doubleClicks(m_area.get(), &wContainerProjectArea::itemDoubleClicked);
    select(QStringLiteral("engine"));
    for (const char *name : { "actionAddClass", "actionRemoveClass", "actionAddParameter",
             "actionTestClass", "actionEditClass" })
        action(name)->trigger();
    select(QStringLiteral("power"));
    action("actionRemoveParameter")->trigger();
    action("actionEditParameter")->trigger();
    // Seven actions are triggered in all, and together they must give exactly two double click
    // signals and no command.
    QCOMPARE(doubleClicks.count(), 2);
    QVERIFY(m_mediator->sent.isEmpty());
    // Selecting power scrolled to it, which opened engine; nothing else changed.
    QCOMPARE(dumpTree(tree()),
        QStringLiteral("car+(engine+(bolt(Size),power,torque),mass,wheel(radius))"));
}

void tst_ProjectTree::retranslateReadsTexts()
{
    // A different title is set first, so the right one afterwards can only come from retranslateUI
    // and not from the page's construction.
    m_area->setTitle(QStringLiteral("something else"));
    m_area->retranslateUI();
    QCOMPARE(m_area->windowTitle(), QStringLiteral("Проект"));
    QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Наименование"));
    QCOMPARE(tree()->headerItem()->text(2), QStringLiteral("UID"));
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(tst_ProjectTree)
#include "tst_projecttree.moc"
