/*
 * Runs the relation page, wContainerRelationshipArea, against a model of three relations with
 * rules and constraints, and checks the shape of its tree, its menus, its commands and its
 * updates. init builds the model, mediator, colleague and page and fills the tree, so a test
 * starts from the unfiltered view. Typing in the filter line builds a smaller tree of matching
 * nodes; actions go through the colleague to the recording mediator; updates come back by
 * setChangeTitleItem or UpdateView. As sibling order is not fixed, trees are compared through a
 * dump that sorts them.
 */
#include "RecordingMediator.h"

#include "../common/ClassTreeFixture.h"

#include "PointerIsNull.h"
#include "RelationshipColleague.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wContainerRelationshipArea.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace classtree;

namespace {

// The hidden column that holds a node's id. Two nodes in this model have no short name, so the id
// is the one handle that finds every node.
const int ID_COLUMN = 2;

// Relations: "formula" (relF, a formula), "cond" (relC, a condition) and relE, whose short
// name is empty and whose body is "z = 1;". formula has the rules alpha and an unnamed one
// described "beta rule", and the constraint epsilon; cond has the constraint gamma and the
// rule delta. Each kind of relation lists only its own kind of element unless filtered.
struct RelationModelFixture
{
    // Must stand before root, which is made with it: members are initialised in order of
    // declaration.
    QSharedPointer<RelationsStorage> storage = QSharedPointer<RelationsStorage>::create();
    SelkoClass::SelkoClassPtr root = makeClass(QStringLiteral("root"), storage);
    RelationModel::RelationModelPtr relF;
    RelationModel::RelationModelPtr relC;
    RelationModel::RelationModelPtr relE;

    RelationModelFixture()
    {
        // The arguments are the id, the body and then the variables that the body reads and the
        // ones it sets: y = x; reads x and sets y. All three relations go into the storage that
        // root was made with.
        relF = makeRelation(storage, QStringLiteral("relF"), QStringLiteral("y = x;"),
            { { QStringLiteral("x"), QVariant::Double } },
            { { QStringLiteral("y"), QVariant::Double } });
        relF->setShortName(QStringLiteral("formula"));
        relC = makeRelation(storage, QStringLiteral("relC"), QStringLiteral("flag = x > 0;"),
            { { QStringLiteral("x"), QVariant::Double } },
            { { QStringLiteral("flag"), QVariant::Bool } });
        relC->setShortName(QStringLiteral("cond"));
        // Makes this relation a condition. The page goes by this type when it chooses which
        // elements to list, which menu entry to offer and which kind a new element gets.
        relC->setRelationType(RelationModel::RELATION_CONSTR);
        relE = makeRelation(storage, QStringLiteral("relE"), QStringLiteral("z = 1;"), {},
            { { QStringLiteral("z"), QVariant::Double } });
        // With no short name the tree falls back on the body, so this relation appears as its text
        // z = 1; in the dumps.
        relE->setShortName(QString());

        makeRule(root, QStringLiteral("alpha"), relF, {}, {});
        // The short name is emptied after the rule is made. Its id is still beta, which is how the
        // next line finds it again, and the tree shows the description in place of the missing
        // name.
        makeRule(root, QStringLiteral("beta"), relF, {}, {})->setShortName(QString());
        root->getRule(QStringLiteral("beta"))->setDescription(QStringLiteral("beta rule"));
        // A constraint on a formula, like the rule delta on a condition below, does not belong to
        // the kind its relation lists. The two are absent from the unfiltered tree and turn up
        // under a filter, for example the letter e.
        makeConstraint(root, QStringLiteral("epsilon"), relF, {});
        makeConstraint(root, QStringLiteral("gamma"), relC, {});
        makeRule(root, QStringLiteral("delta"), relC, {}, {});
    }
};

// Node order follows the model's hash order, so the tree is compared with its siblings
// sorted by name.
QString sortedDump(const QTreeWidgetItem *n_item);

// Calls sortedDump for each node, which calls back here for the children, so every level is
// sorted. The list is passed by value and it is this copy that is sorted, not the tree. An empty
// list gives an empty text.
QString sortedChildren(QList<const QTreeWidgetItem *> n_items)
{
    std::sort(n_items.begin(), n_items.end(),
        [](const QTreeWidgetItem *n_left, const QTreeWidgetItem *n_right) {
            // Compares by character code and not by the rules of a language, so the order is the
            // same on every machine. Siblings with equal names would have no fixed order, so the
            // expected trees have none.
            return n_left->text(0) < n_right->text(0);
        });
    QStringList texts;
    for (const QTreeWidgetItem *item : n_items)
        texts << sortedDump(item);
    return texts.join(QLatin1Char(','));
}

// Writes a node as its name, a plus if it is open, and its children in brackets, as in
// formula+(alpha,beta rule). A node without children is its name alone, so the expansion of a leaf
// cannot be read from the dump.
QString sortedDump(const QTreeWidgetItem *n_item)
{
    QString text = n_item->text(0);
    if (n_item->childCount() == 0)
        return text;
    if (n_item->isExpanded())
        text += QLatin1Char('+');
    QList<const QTreeWidgetItem *> children;
    for (int i = 0; i < n_item->childCount(); ++i)
        children << n_item->child(i);
    return text + QLatin1Char('(') + sortedChildren(children) + QLatin1Char(')');
}

// Dumps the top nodes side by side, as this tree has no common root. An empty tree gives an empty
// text, which is what an empty expected value stands for in the data tables.
QString sortedDump(const QTreeWidget *n_tree)
{
    QList<const QTreeWidgetItem *> top;
    for (int i = 0; i < n_tree->topLevelItemCount(); ++i)
        top << n_tree->topLevelItem(i);
    return sortedChildren(top);
}

// The unfiltered tree with all relations collapsed. epsilon and delta are missing because their
// kind is not the one their relation lists.
const QString FULL_TREE = QStringLiteral("cond(gamma),formula(alpha,beta rule),z = 1;");

} // namespace

// The relation tree: shape, filter, menus and commands per node kind, updates and refreshes.
class tst_RelationTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_data();
    void shape();
    void nodesCarryKindAndId();
    void rowsShareOneIconPerImage();
    void relationsJoinTheViewInOneStep_data();
    void relationsJoinTheViewInOneStep();
    void clearWithFilterTextLeavesTheTreeEmpty();
    void menus_data();
    void menus();
    void commands_data();
    void commands();
    void deleteRemovesTheNodeOnlyWhenTheModelLetItGo_data();
    void deleteRemovesTheNodeOnlyWhenTheModelLetItGo();
    void updateViewAddsNewRelationsOnly();
    void changeTitle_data();
    void changeTitle();
    void deadRelationLink();
    void retranslate();

private:
    // The page's parts are found by their object names; a name changed in the page shows up here
    // as a null pointer at run time.
    QTreeWidget *tree() const { return m_area->findChild<QTreeWidget *>("treeWidget"); }
    QLineEdit *filterLine() const { return m_area->findChild<QLineEdit *>("leFilter"); }
    QTreeWidgetItem *item(const QString &n_id) const { return itemById(tree(), n_id, ID_COLUMN); }
    QAction *action(const char *n_name) const { return m_area->findChild<QAction *>(n_name); }
    void select(const QString &n_id) const;

    // Kept in the order of building. The page points to the colleague and to the model's root, and
    // the colleague to the mediator, so cleanup() releases them from the last to the first.
    std::unique_ptr<RelationModelFixture> m_model;
    std::unique_ptr<RecordingMediator> m_mediator;
    std::unique_ptr<RelationshipColleague> m_colleague;
    std::unique_ptr<wContainerRelationshipArea> m_area;
    QStringList m_boxes;
};

void tst_RelationTree::initTestCase()
{
    // Makes the compiled images known to Qt, which does not happen by itself for resources in a
    // static library. Without them the icon checks would find null icons.
    Q_INIT_RESOURCE(lunor_images);
}

void tst_RelationTree::init()
{
    m_model = std::make_unique<RelationModelFixture>();
    m_mediator = std::make_unique<RecordingMediator>();
    m_colleague = std::make_unique<RelationshipColleague>(m_mediator.get());
    m_area = std::make_unique<wContainerRelationshipArea>();
    // The colleague is set before the data, so the tree is filled with the page already in its
    // normal mode.
    m_area->setColleague(m_colleague.get());
    m_area->resize(300, 600);
    m_area->show();
    // The whole tree is built here for every test. Anything a test adds to the model later stays
    // unseen until the page is told, which the test of UpdateView makes use of.
    m_area->setData(m_model->root.data());
    m_boxes.clear();
    // Catches the title of each message box and answers Ok, since a real box would block the run.
    // The tests count these titles to see whether an error was reported.
    UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &n_title,
                                     const QString &, QMessageBox::StandardButtons) {
        m_boxes << n_title;
        return QMessageBox::Ok;
    });
}

void tst_RelationTree::cleanup()
{
    // The presenter refers to this test object, so it is removed before anything else is taken
    // apart.
    UserMessageBox::setPresenter(nullptr);
    m_area.reset();
    m_colleague.reset();
    m_mediator.reset();
    m_model.reset();
}

// Scrolling to a rule or constraint opens its collapsed relation, which later dumps show as a
// plus. A missing node ends this helper with a recorded failure, but the calling test runs on.
void tst_RelationTree::select(const QString &n_id) const
{
    tree()->clearSelection();
    QTreeWidgetItem *found = item(n_id);
    QVERIFY(found);
    tree()->scrollToItem(found);
    found->setSelected(true);
}

// Filtering leaves out what does not match instead of hiding it, so the expected texts hold just
// the nodes found. A relation appears if it matches itself or has a matching element, and it is
// opened when it has elements to show.
void tst_RelationTree::shape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unfiltered: conditions list constraints, others rules, all collapsed")
        << "" << FULL_TREE;
    QTest::newRow("capitals find a rule") << "ALPHA"
                                          << "formula+(alpha)";
    // formula itself contains the text but none of its elements does, so it stands alone, without
    // children and without a plus.
    QTest::newRow("matching relation without matching elements") << "form"
                                                                 << "formula";
    // Neither cond nor formula contains an e; each is there for its elements. delta and epsilon
    // appear although the unfiltered tree leaves them out, while gamma and alpha do not contain
    // the letter and are gone.
    QTest::newRow("filtered tree examines rules and constraints of every relation")
        << "e"
        << "cond+(delta),formula+(beta rule,epsilon)";
    QTest::newRow("unnamed rule found by its description") << "beta"
                                                           << "formula+(beta rule)";
    QTest::newRow("unnamed relation found by its body") << "z ="
                                                        << "z = 1;";
    // The blank is not trimmed and no name contains alpha followed by a blank, so the tree is
    // empty.
    QTest::newRow("trailing blank is part of the text") << "alpha "
                                                        << "";
    QTest::newRow("middle of a name") << "mul"
                                      << "formula";
}

void tst_RelationTree::shape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Typing nothing sends no key, so the first row checks the tree exactly as init() left it.
    QTest::keyClicks(filterLine(), text);
    QCOMPARE(sortedDump(tree()), expected);
}

void tst_RelationTree::nodesCarryKindAndId()
{
    QVERIFY(tree()->isColumnHidden(1));
    QVERIFY(tree()->isColumnHidden(2));
    // Column 1 holds the kind of a node as plain text. It tells a rule from a constraint, which
    // the dump does not.
    QCOMPARE(item("relC")->text(1), QStringLiteral("relation"));
    QCOMPARE(item("gamma")->text(1), QStringLiteral("constraint"));
    QCOMPARE(item("alpha")->text(1), QStringLiteral("rule"));
    QVERIFY(!item("alpha")->icon(0).isNull());
}

// An icon made per row would read and decode its image once per row.
void tst_RelationTree::rowsShareOneIconPerImage()
{
    // Copies of one QIcon have the same cacheKey, while icons loaded separately have different
    // ones even for the same image. Comparing keys thus shows whether rows share an icon.
    const qint64 relationIcon = item("relF")->icon(0).cacheKey();
    const qint64 ruleIcon = item("alpha")->icon(0).cacheKey();
    const qint64 constraintIcon = item("gamma")->icon(0).cacheKey();
    QCOMPARE(item("relC")->icon(0).cacheKey(), relationIcon);
    QCOMPARE(item("relE")->icon(0).cacheKey(), relationIcon);
    QCOMPARE(item("beta")->icon(0).cacheKey(), ruleIcon);
    // Keeps the test meaningful: if both kinds had the same image, a mix-up between them would go
    // unnoticed.
    QVERIFY(ruleIcon != constraintIcon);

    // The filtered tree's nodes share the same ones.
    QTest::keyClicks(filterLine(), QStringLiteral("e"));
    // Compared with the keys taken before the filter was typed. The nodes are new but the icons
    // must be the old ones, so they have to outlive the tree they were first used in.
    QCOMPARE(item("relC")->icon(0).cacheKey(), relationIcon);
    QCOMPARE(item("delta")->icon(0).cacheKey(), ruleIcon);
    QCOMPARE(item("epsilon")->icon(0).cacheKey(), constraintIcon);
}

void tst_RelationTree::relationsJoinTheViewInOneStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("whole tree") << "";
    QTest::newRow("filtered tree") << "e";
}

// Each relation comes with its rules or constraints, and the view is told of all relations
// at once instead of every node: work that grows with the tree, for the view and for
// everyone listening.
void tst_RelationTree::relationsJoinTheViewInOneStep()
{
    QFETCH(QString, text);
    // An x more than the wanted text is typed before the spy exists. Deleting it again makes the
    // page build the tree for the wanted text exactly once while the spy is counting; for an empty
    // text this is the way to have the whole tree built anew.
    QTest::keyClicks(filterLine(), text + QStringLiteral("x"));
    QSignalSpy inserted(tree()->model(), &QAbstractItemModel::rowsInserted);
    QTest::keyClick(filterLine(), Qt::Key_Backspace);
    QCOMPARE(inserted.count(), 1);
    // The first argument of rowsInserted is the parent of the new rows. An invalid index stands
    // for the top level, so the single insertion was that of the relations and not of elements
    // under one of them.
    QVERIFY(!inserted.first().at(0).value<QModelIndex>().isValid());
    // The whole tree has three relations. For e there are two, because z = 1; neither contains the
    // letter nor has elements.
    QCOMPARE(tree()->topLevelItemCount(), text.isEmpty() ? 3 : 2);
}

void tst_RelationTree::clearWithFilterTextLeavesTheTreeEmpty()
{
    QTest::keyClicks(filterLine(), QStringLiteral("alpha"));
    m_area->clear();
    // The page held a plain pointer to root, which is no longer valid after this, so setting no
    // class, clearing the text and asking for a menu must all do without it.
    m_model.reset();
    m_area->setData(nullptr);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(filterLine()->text().isEmpty());
    // Even the menu for empty space, which otherwise offers to add a relation, stays away when no
    // class is set.
    m_area->customMenuRequested(QPoint(5, 5));
    QVERIFY(!m_area->findChild<QMenu *>("relationTreeMenu"));
}

void tst_RelationTree::menus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("onNode");
    QTest::addColumn<QStringList>("entries");

    // relF is selected but the click lands beside the nodes. The position decides, so the menu
    // offers nothing that would act on the selected relation.
    QTest::newRow("empty space, a node selected")
        << "relF" << false << QStringList { "actionAddRelation" };
    QTest::newRow("empty space, nothing selected")
        << "" << false << QStringList { "actionAddRelation" };
    // A formula offers to add a rule, and a condition, in the next row, to add a constraint. That
    // is the same split by which the unfiltered tree lists its elements.
    QTest::newRow("formula relation") << "relF" << true
                                      << QStringList { "actionAddRelation", "actionEditRelation",
                                             "actionRemoveRelation", "|", "actionAddRule" };
    QTest::newRow("condition relation") << "relC" << true
                                        << QStringList { "actionAddRelation", "actionEditRelation",
                                               "actionRemoveRelation", "|", "actionAddConstraint" };
    QTest::newRow("rule") << "alpha" << true
                          << QStringList { "actionEditRule", "actionRemoveRule" };
    QTest::newRow("constraint") << "gamma" << true
                                << QStringList { "actionEditConstraint", "actionRemoveConstraint" };
}

void tst_RelationTree::menus()
{
    QFETCH(QString, id);
    QFETCH(bool, onNode);
    QFETCH(QStringList, entries);

    // A rule or constraint under a collapsed relation has no rectangle, and the click position
    // worked out below would not hit it.
    m_area->findChild<QTreeWidget *>()->expandAll();
    tree()->clearSelection();
    if (!id.isEmpty())
        select(id);
    // Rows beside the nodes use a point two pixels from the lower right corner, which lies under
    // the last row of this short tree. The node is looked up only when the click is meant for it,
    // since one row has no id at all.
    const QPoint pos = onNode
        ? tree()->visualItemRect(item(id)).center()
        : QPoint(tree()->viewport()->width() - 2, tree()->viewport()->height() - 2);
    m_area->customMenuRequested(pos);
    auto *menu = m_area->findChild<QMenu *>("relationTreeMenu");
    QVERIFY(menu);
    QStringList names;
    for (QAction *entry : menu->actions())
        names << (entry->isSeparator() ? QStringLiteral("|") : entry->objectName());
    QCOMPARE(names, entries);
    menu->hide();
}

void tst_RelationTree::commands_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("window");
    // The uid that the command should carry, which is not the selected node in every row: adding a
    // relation sends an empty one.
    QTest::addColumn<QString>("uid");

    QTest::newRow("double click on a relation")
        << "relF"
        << "doubleClick" << int(CRUD_UPDATE) << int(WORKSPACE_RELATION) << "relF";
    QTest::newRow("double click on a rule")
        << "alpha"
        << "doubleClick" << int(CRUD_UPDATE) << int(WORKSPACE_RULE) << "alpha";
    // Constraints share the window type of rules, so the receiver cannot tell the two apart by
    // window and has to go by the uid.
    QTest::newRow("double click on a constraint")
        << "gamma"
        << "doubleClick" << int(CRUD_UPDATE) << int(WORKSPACE_RULE) << "gamma";
    QTest::newRow("edit relation")
        << "relF"
        << "actionEditRelation" << int(CRUD_UPDATE) << int(WORKSPACE_RELATION) << "relF";
    QTest::newRow("edit constraint")
        << "gamma"
        << "actionEditConstraint" << int(CRUD_UPDATE) << int(WORKSPACE_RULE) << "gamma";
    // alpha is selected, yet the uid is empty, because a new relation belongs to no existing node.
    QTest::newRow("add relation") << "alpha"
                                  << "actionAddRelation" << int(CRUD_CREATE)
                                  << int(WORKSPACE_RELATION) << "";
    // There is no id for the new rule yet, so the uid names the relation it is to belong to.
    QTest::newRow("add rule carries the relation")
        << "relF"
        << "actionAddRule" << int(CRUD_CREATE) << int(WORKSPACE_RULE) << "relF";
    QTest::newRow("add constraint sends the same command")
        << "relC"
        << "actionAddConstraint" << int(CRUD_CREATE) << int(WORKSPACE_RULE) << "relC";
    QTest::newRow("delete relation")
        << "relF"
        << "actionRemoveRelation" << int(CRUD_DELETE) << int(WORKSPACE_RELATION) << "relF";
    QTest::newRow("delete constraint")
        << "gamma"
        << "actionRemoveConstraint" << int(CRUD_DELETE) << int(WORKSPACE_RULE) << "gamma";
}

void tst_RelationTree::commands()
{
    QFETCH(QString, id);
    QFETCH(QString, trigger);
    QFETCH(int, type);
    QFETCH(int, window);
    QFETCH(QString, uid);

    // Brings every node into the view, so the rectangles used for the mouse clicks are real ones.
    tree()->expandAll();
    select(id);
    if (trigger == QLatin1String("doubleClick")) {
        const QRect rect = tree()->visualItemRect(item(id));
        // The single click comes first, as with a real mouse. It must not send anything, for
        // exactly one command is expected in the end.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    } else {
        action(trigger.toLatin1().constData())->trigger();
    }
    QCOMPARE(m_mediator->sent.size(), 1);
    QCOMPARE(int(m_mediator->sent.first().type), type);
    QCOMPARE(int(m_mediator->sent.first().window), window);
    QCOMPARE(m_mediator->sent.first().uid, uid);
}

void tst_RelationTree::deleteRemovesTheNodeOnlyWhenTheModelLetItGo_data()
{
    QTest::addColumn<QString>("id");
    // Chooses what happens to the delete on the other side: it is carried out, ignored, or ends in
    // an exception.
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("boxes");

    QTest::newRow("relation deleted") << "relF"
                                      << "delete"
                                      << "cond(gamma),z = 1;" << 0;
    // Selecting a rule opens its relation.
    QTest::newRow("rule deleted") << "alpha"
                                  << "delete"
                                  << "cond(gamma),formula+(beta rule),z = 1;" << 0;
    // The command goes out but the object stays in the model, so the node has to stay too, and
    // without a message box. relF is at the top level, so selecting it opens nothing and the tree
    // is the unfiltered one.
    QTest::newRow("delete refused") << "relF"
                                    << "nothing" << FULL_TREE << 0;
    // The rule stays listed and one error box is shown. formula is open because alpha was selected
    // under it.
    QTest::newRow("delete failed") << "alpha"
                                   << "throw"
                                   << "cond(gamma),formula+(alpha,beta rule),z = 1;" << 1;
}

void tst_RelationTree::deleteRemovesTheNodeOnlyWhenTheModelLetItGo()
{
    QFETCH(QString, id);
    QFETCH(QString, reaction);
    QFETCH(QString, expected);
    QFETCH(int, boxes);

    SelkoClass::SelkoClassPtr root = m_model->root;
    // Takes the shared pointer and the text by value, so neither depends on the local variables of
    // this test. The page is expected to look at the model after the command and to remove the
    // node only if the object is gone.
    m_mediator->reaction = [root, reaction](const CommandItem &n_command) {
        if (reaction == QLatin1String("throw")) {
            throw ExceptionSelko(500, QStringLiteral("refused"), QStringLiteral("WorkSpace"),
                QStringLiteral("delete"));
        }
        if (reaction == QLatin1String("nothing"))
            return;
        // The window type tells a relation from a rule. Deleting a relation takes a node with its
        // rules out of the tree, while deleting a rule leaves the relation and its other rules.
        if (n_command.getTypeWorkSpace() == WORKSPACE_RELATION)
            root->deleteRelation(n_command.getUid());
        else
            root->deleteRuleFromClass(n_command.getUid(), true);
    };
    select(id);
    // The ids of relations begin with rel and the rule used here does not, which is enough to pick
    // the fitting action.
    action(id.startsWith(QLatin1String("rel")) ? "actionRemoveRelation" : "actionRemoveRule")
        ->trigger();
    QCOMPARE(sortedDump(tree()), expected);
    QCOMPARE(m_boxes.size(), boxes);
}

void tst_RelationTree::updateViewAddsNewRelationsOnly()
{
    // A new rule on a relation that the tree already shows. UpdateView is expected to leave that
    // node as it is, so late does not appear in the dump.
    makeRule(m_model->root, QStringLiteral("late"), m_model->relF, {}, {});
    const auto added = makeRelation(m_model->storage, QStringLiteral("relN"),
        QStringLiteral("w = 2;"), {}, { { QStringLiteral("w"), QVariant::Double } });
    // This rule belongs to the new relation and comes into the tree together with it.
    makeRule(m_model->root, QStringLiteral("fresh"), added, {}, {});

    m_area->UpdateView();
    QCOMPARE(sortedDump(tree()),
        QStringLiteral("cond(gamma),formula(alpha,beta rule),relN(fresh),z = 1;"));
}

// An id found in the tree or the model means that node or element; any other id is taken as new.
// With no parent a new node becomes a relation, with a known one an element under it. An empty
// kind means that there is no node to check.
void tst_RelationTree::changeTitle_data()
{
    // What the filter line holds when the command comes.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("parentId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("kind");

    QTest::newRow("retitled rule") << ""
                                   << "alpha"
                                   << "relF"
                                   << "omega"
                                   << "cond(gamma),formula(beta rule,omega),z = 1;"
                                   << "rule";
    QTest::newRow("new relation at the end") << ""
                                             << "relX"
                                             << ""
                                             << "new"
                                             << "cond(gamma),formula(alpha,beta rule),new,z = 1;"
                                             << "relation";
    // The command does not say which kind is new, so it follows from the type of the parent: a
    // constraint under a condition and, in the next row, a rule under a formula.
    QTest::newRow("new element under a condition is a constraint")
        << ""
        << "c9"
        << "relC"
        << "kappa"
        << "cond(gamma,kappa),formula(alpha,beta rule),z = 1;"
        << "constraint";
    QTest::newRow("new element under a formula is a rule")
        << ""
        << "r9"
        << "relF"
        << "kappa"
        << "cond(gamma),formula(alpha,beta rule,kappa),z = 1;"
        << "rule";
    QTest::newRow("parent that the model does not hold") << ""
                                                         << "r9"
                                                         << "relZ"
                                                         << "kappa" << FULL_TREE << "";
    QTest::newRow("empty id changes nothing") << ""
                                              << ""
                                              << ""
                                              << "kappa" << FULL_TREE << "";
    // Although rel begins three existing ids, it equals none of them, so it counts as a new
    // relation and the others keep their titles.
    QTest::newRow("a part of an id is not a match")
        << ""
        << "rel"
        << ""
        << "part"
        << "cond(gamma),formula(alpha,beta rule),part,z = 1;"
        << "relation";
    // No name contains zzz, so the tree is empty when the command comes. alpha is still in the
    // model and its new name matches, so the node is made again along with its relation, which
    // does not match itself.
    QTest::newRow("filter: rule renamed into it shows under its relation") << "zzz"
                                                                           << "alpha"
                                                                           << "relF"
                                                                           << "zzz rule"
                                                                           << "formula+(zzz rule)"
                                                                           << "rule";
    // epsilon is not in the tree but the model knows it as a constraint, and that outweighs the
    // rule that new elements under a formula are rules.
    QTest::newRow("filter: constraint of a formula renamed into it stays a constraint")
        << "zzz"
        << "epsilon"
        << "relF"
        << "zzz epsilon"
        << "formula+(zzz epsilon)"
        << "constraint";
    QTest::newRow("filter: rule of a condition renamed into it stays a rule") << "zzz"
                                                                              << "delta"
                                                                              << "relC"
                                                                              << "zzz delta"
                                                                              << "cond+(zzz delta)"
                                                                              << "rule";
    // The model knows alpha and the new name does not match, so it stays out. A new element, as in
    // the row for r9, is shown whatever its name.
    QTest::newRow("filter: rule renamed to a name it refuses stays out") << "zzz"
                                                                         << "alpha"
                                                                         << "relF"
                                                                         << "omega"
                                                                         << ""
                                                                         << "";
    QTest::newRow("filter: relation renamed into it shows") << "zzz"
                                                            << "relC"
                                                            << ""
                                                            << "zzz cond"
                                                            << "zzz cond"
                                                            << "relation";
    QTest::newRow("filter: new element shows under its relation whatever its name")
        << "zzz"
        << "r9"
        << "relF"
        << "kappa"
        << "formula+(kappa)"
        << "rule";
    QTest::newRow("filter: new relation shows whatever its name") << "zzz"
                                                                  << "relX"
                                                                  << ""
                                                                  << "new"
                                                                  << "new"
                                                                  << "relation";
    // formula is already in the tree as a match without elements. The renamed rule goes under that
    // node, which is opened, and no second formula is added.
    QTest::newRow("filter: shown relation takes the rule renamed into it") << "form"
                                                                           << "alpha"
                                                                           << "relF"
                                                                           << "former"
                                                                           << "formula+(former)"
                                                                           << "rule";
}

void tst_RelationTree::changeTitle()
{
    QFETCH(QString, filter);
    QFETCH(QString, id);
    QFETCH(QString, parentId);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QFETCH(QString, kind);

    QTest::keyClicks(filterLine(), filter);
    // The window is the one for rules in every row, even where the id is that of a relation. The
    // page therefore has to find the kind from the id, the parent and the model.
    CommandItem command(CRUD_UPDATE, WORKSPACE_RULE, id, parentId, title);
    m_area->setChangeTitleItem(&command);
    QCOMPARE(sortedDump(tree()), expected);
    if (!kind.isEmpty())
        QCOMPARE(item(id)->text(1), kind);
}

void tst_RelationTree::deadRelationLink()
{
    // A rule whose relation link is not set cannot be placed.
    makeRule(m_model->root, QStringLiteral("lost"), RelationModel::RelationModelPtr(), {}, {});
    // A direct call lets the exception through to the caller, as there is no relation node that
    // the rule could be put under.
    QVERIFY_EXCEPTION_THROWN(m_area->setData(m_model->root.data()), PointerIsNull);
    // Here the tree is built in answer to a key, and an exception must not pass through Qt's event
    // handling. It is reported in a box instead, and one typed letter gives one box.
    QTest::keyClicks(filterLine(), QStringLiteral("a"));
    QCOMPARE(m_boxes, QStringList { QStringLiteral("Ошибка") });
}

void tst_RelationTree::retranslate()
{
    // Replaces the title first, so that finding the proper one afterwards shows that retranslateUI
    // has set it.
    m_area->setTitle(QStringLiteral("x"));
    m_area->retranslateUI();
    QCOMPARE(m_area->windowTitle(), QStringLiteral("Отношения"));
    QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Наименование"));
    QCOMPARE(tree()->headerItem()->text(2), QStringLiteral("UID"));
    QCOMPARE(action("actionAddConstraint")->text(), QStringLiteral("Добавить ограничение"));
}

// Creates the application object that widgets need and runs all tests. The moc output included
// below is required because the test class is declared in a source file.
QTEST_MAIN(tst_RelationTree)
#include "tst_relationtree.moc"
