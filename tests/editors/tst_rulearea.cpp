/*
 * Drives the rule and constraint editor through its own widgets and checks both what it shows and
 * what it writes into the model. A test opens an editor on a freshly built class tree, clicks the
 * row buttons to bind parameters, calls save, then reads the result back from the tree and from
 * the recording mediator. Parameter choice goes through a replaceable static function, so a click
 * gets its answer from the fixture instead of a modal dialog. The table helpers work on the one
 * editor held by the fixture, so a test has to open it before it calls them.
 */
#include "EditorTestSupport.h"

#include "../common/ClassTreeFixture.h"
#include "CommandItem.h"
#include "ExceptionSelko.h"
#include "RuleColleague.h"
#include "RuleWidgets/dChooseParamRule.h"
#include "WidgetAreas/wRuleArea.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace classtree;

namespace {
// These texts are compared word for word with what the mediator records, so a change of wording in
// the editor has to be made here too.
const QString EMPTY_NAME = QStringLiteral("Наименование правила не может быть пустым.");
const QString NO_INPUTS = QStringLiteral("Отсутствуют входные параметры.");
const QString NO_OUTPUTS = QStringLiteral("Отсутствуют выходные параметры.");
}

// Stands in for the parameter chooser: answers with the id it is told and keeps the asks.
struct ChooserStandIn
{
    // Set by choose() just before it clicks, because the editor asks for the id during the click
    // itself.
    QString answer;
    // One entry for each ask: the type requested for the variable and the id bound to its row at
    // that moment.
    QList<QPair<QVariant::Type, QString>> asks;
};

// The rule and constraint editor on the small tree: r1 binds x and y of rel1 at A, r2 binds
// a, b and c of rel2 at T; relK is a constraint relation of x and z, relIn has no output.
class tst_RuleArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsOfANewElement_data();
    void rowsOfANewElement();
    void newRuleIsSavedWithItsLinks();
    void validationAndSave_data();
    void validationAndSave();
    void aRuleThatCannotBeLinkedIsNotKept();
    void constraintWithADeadRelationCannotBeSaved();
    void loadedRuleRelinksOnlyWhatChanged();
    void followsItsRelation();
    void followsParameters();
    void chooserErrorIsShownAndChangesNothing();
    void realChooserOpensOnTheBoundParameter();
    void titlesAndLimits();
    void englishLabelsFromTheTable();

private:
    std::unique_ptr<wRuleArea> openNew(const QString &n_relationId);
    std::unique_ptr<wRuleArea> openExisting(const QString &n_elementId);
    // The tables and fields are found by object name, so renaming a widget in the editor's form
    // makes these lookups return null.
    QTableWidget *inputs() const { return m_editor->findChild<QTableWidget *>("twInputParams"); }
    QTableWidget *outputs() const { return m_editor->findChild<QTableWidget *>("twOutputParams"); }
    QLineEdit *titleField() const { return m_editor->findChild<QLineEdit *>("leTitle"); }
    static QStringList rowNames(QTableWidget *n_table);
    static QString shownParameter(QTableWidget *n_table, const QString &n_name);
    static int row(QTableWidget *n_table, const QString &n_name);
    void choose(QTableWidget *n_table, const QString &n_name, const QString &n_parameterId);
    void clean(QTableWidget *n_table, const QString &n_name);
    void apply(const QStringList &n_steps);

    SmallTree m_tree;
    // Constraint relation with inputs x and z. Its output flag gets a row, but the output table
    // stays hidden.
    RelationModel::RelationModelPtr m_relK;
    // Relation with an input and no outputs, used to show that a rule on it is still refused for
    // lack of outputs.
    RelationModel::RelationModelPtr m_relIn;
    // String parameter used to provoke a link of the wrong type, since the variables of the
    // relations made in init() are Double or Bool.
    ParameterModel::ParameterModelPtr m_text;
    // Outlives the single tests, unlike the tree and the colleague, so init() empties its records
    // by hand.
    editortest::RecordingMediator m_mediator;
    std::unique_ptr<RuleColleague> m_colleague;
    ChooserStandIn m_chooser;
    // Holds a raw pointer to the colleague and is therefore released first in cleanup().
    std::unique_ptr<wRuleArea> m_editor;
};

void tst_RuleArea::initTestCase()
{
    // Registers the compiled-in resources by hand, which Qt requires when they are linked from a
    // static library. The window icon and the English translation table are read from them.
    Q_INIT_RESOURCE(lunor_translations);
    Q_INIT_RESOURCE(lunor_images);
}

void tst_RuleArea::init()
{
    // Qt Test calls init() before each test function and again before each data row, so a row may
    // alter or delete parts of the tree without affecting the next one.
    m_tree = buildSmallTree();
    m_relK = makeRelation(m_tree.storage, QStringLiteral("relK"), QStringLiteral("flag = x > z;"),
        { { QStringLiteral("x"), QVariant::Double }, { QStringLiteral("z"), QVariant::Double } },
        { { QStringLiteral("flag"), QVariant::Bool } });
    // The type is what makes the editor treat relK as a constraint: outputs are hidden and not
    // demanded, and the saved element lands among the constraints instead of the rules.
    m_relK->setRelationType(RelationModel::RELATION_CONSTR);
    m_relIn = makeRelation(m_tree.storage, QStringLiteral("relIn"), QStringLiteral("x;"),
        { { QStringLiteral("x"), QVariant::Double } }, {});
    m_text = makeParameter(QStringLiteral("text"), QVariant::String);
    m_tree.B->addParameter(m_text);

    m_mediator.errors.clear();
    m_mediator.uids.clear();
    m_mediator.clears = 0;
    m_colleague = std::make_unique<RuleColleague>(&m_mediator);
    m_chooser = ChooserStandIn();
    // The chooser is static and shared by the editors, and this one captures the fixture. It must
    // be installed before a button is clicked and is taken out again in cleanup().
    wRuleArea::setParameterChooser(
        [this](QWidget *, SelkoClass *, QVariant::Type n_type, const QString &n_currentId) {
            m_chooser.asks.append({ n_type, n_currentId });
            return m_chooser.answer;
        });
}

void tst_RuleArea::cleanup()
{
    // The editor goes before the colleague it points to. Swapping the two lines would leave the
    // editor with a dangling pointer during its own destruction.
    m_editor.reset();
    m_colleague.reset();
    // An empty function puts the real dialog back, so no lambda that refers to this fixture stays
    // behind in the static setting.
    wRuleArea::setParameterChooser(wRuleArea::ParameterChooser());
}

// Opens an unsaved element: the id passed to setParent() is that of the relation, from which the
// rows are built. The colleague and the class are set beforehand, as in openExisting().
std::unique_ptr<wRuleArea> tst_RuleArea::openNew(const QString &n_relationId)
{
    auto editor = std::make_unique<wRuleArea>();
    editor->setColleague(m_colleague.get());
    editor->setData(m_tree.T.data());
    editor->setParent(n_relationId);
    return editor;
}

// Opens an element that is already in the tree. T can be given even for an element kept by another
// class, as with r1, which starts at A.
std::unique_ptr<wRuleArea> tst_RuleArea::openExisting(const QString &n_elementId)
{
    auto editor = std::make_unique<wRuleArea>();
    editor->setColleague(m_colleague.get());
    editor->setData(m_tree.T.data());
    editor->setEditData(m_tree.T.data(), n_elementId);
    return editor;
}

// Reads column 0, the variable names, in row order. Tests compare the whole list, so the order of
// the rows is checked as well.
QStringList tst_RuleArea::rowNames(QTableWidget *n_table)
{
    QStringList names;
    for (int i = 0; i < n_table->rowCount(); ++i)
        names << n_table->item(i, 0)->text();
    return names;
}

// Gives -1 for a name that has no row. Qt then returns no cell widget, which the callers below
// turn into a failed check instead of a crash.
int tst_RuleArea::row(QTableWidget *n_table, const QString &n_name)
{
    return rowNames(n_table).indexOf(n_name);
}

// Column 1 holds a line edit with the name of the bound parameter. The marker text keeps a missing
// row or widget apart from an unbound row, whose field is empty.
QString tst_RuleArea::shownParameter(QTableWidget *n_table, const QString &n_name)
{
    auto *field = qobject_cast<QLineEdit *>(n_table->cellWidget(row(n_table, n_name), 1));
    return field ? field->text() : QStringLiteral("<no field>");
}

// Stores the answer, then clicks the button in column 2, and the editor fetches the answer through
// the installed chooser before click() returns. A failed QVERIFY leaves only this helper; the
// calling test is marked as failed but goes on.
void tst_RuleArea::choose(
    QTableWidget *n_table, const QString &n_name, const QString &n_parameterId)
{
    m_chooser.answer = n_parameterId;
    auto *button = qobject_cast<QPushButton *>(n_table->cellWidget(row(n_table, n_name), 2));
    QVERIFY(button);
    button->click();
}

// Clicks the button in column 3, which unbinds the row without asking the chooser.
void tst_RuleArea::clean(QTableWidget *n_table, const QString &n_name)
{
    auto *button = qobject_cast<QPushButton *>(n_table->cellWidget(row(n_table, n_name), 3));
    QVERIFY(button);
    button->click();
}

// Steps: "in:x=p1" chooses p1 for input x, "out:y" cleans output y, "gone:p1" takes p1
// out of the model behind the editor's back.
void tst_RuleArea::apply(const QStringList &n_steps)
{
    for (const QString &step : n_steps) {
        // Splits at the first colon and then at the equals sign: "in:x=p1" gives kind "in" and
        // rest "x=p1", hence variable x and id p1. "out:y" has no equals sign, so y is cleaned.
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString rest = step.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("gone")) {
            // The parameter is removed through the class that owns it, which need not be T. No
            // command is sent to the editor, so its row still refers to the removed parameter
            // until save() checks it.
            const auto parameter = m_tree.T->getParameter(rest);
            parameter->getParent()->deleteParameterFromClass(parameter, true);
            continue;
        }
        // Every kind other than "gone" and "in" lands on the output table, so a mistyped kind
        // would act on outputs.
        QTableWidget *table = kind == QLatin1String("in") ? inputs() : outputs();
        if (rest.contains(QLatin1Char('=')))
            choose(table, rest.section(QLatin1Char('='), 0, 0), rest.section(QLatin1Char('='), 1));
        else
            clean(table, rest);
    }
}

void tst_RuleArea::rowsOfANewElement_data()
{
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QStringList>("inputRows");
    QTest::addColumn<QStringList>("outputRows");
    QTest::addColumn<bool>("outputsShown");
    QTest::newRow("rule") << "rel2" << QStringList { "a", "b" } << QStringList { "c" } << true;
    QTest::newRow("constraint") << "relK" << QStringList { "x", "z" } << QStringList { "flag" }
                                << false;
    // An id without a relation gives no input rows, and the output table stays visible: only a
    // known constraint hides it.
    QTest::newRow("unknown relation") << "nowhere" << QStringList() << QStringList() << true;
}

void tst_RuleArea::rowsOfANewElement()
{
    QFETCH(QString, relation);
    QFETCH(QStringList, inputRows);
    QFETCH(QStringList, outputRows);
    QFETCH(bool, outputsShown);
    m_editor = openNew(relation);
    // A child widget reports isVisible() as true only once its window is shown, so the visibility
    // checks below depend on this call.
    m_editor->show();
    QCOMPARE(m_editor->getParent(), relation);
    QCOMPARE(rowNames(inputs()), inputRows);
    QCOMPARE(outputs()->isVisible(), outputsShown);
    QVERIFY(!m_editor->windowIcon().pixmap(QSize(24, 24)).isNull());
    QCOMPARE(m_editor->findChild<QLabel *>("lbOutputParams")->isVisible(), outputsShown);
    // Without a relation there is no title and there are no rows to inspect, so the remaining
    // checks apply to the two known relations only.
    if (relation == QLatin1String("nowhere"))
        return;
    QCOMPARE(rowNames(outputs()), outputRows);
    QCOMPARE(m_editor->findChild<QLineEdit *>("leRelation")->text(), relation);
    QCOMPARE(inputs()->columnCount(), 4);
    QCOMPARE(inputs()->horizontalHeaderItem(0)->text(), QStringLiteral("Наименование"));
    QCOMPARE(inputs()->horizontalHeaderItem(1)->text(), QStringLiteral("Параметр"));
    for (int i = 0; i < inputs()->rowCount(); ++i) {
        auto *field = qobject_cast<QLineEdit *>(inputs()->cellWidget(i, 1));
        QVERIFY(field && field->isReadOnly() && field->text().isEmpty());
        auto *chooseButton = qobject_cast<QPushButton *>(inputs()->cellWidget(i, 2));
        QCOMPARE(chooseButton->text(), QStringLiteral("..."));
        QCOMPARE(chooseButton->toolTip(), QStringLiteral("Выбрать параметр"));
        auto *cleanButton = qobject_cast<QPushButton *>(inputs()->cellWidget(i, 3));
        QCOMPARE(cleanButton->toolTip(), QStringLiteral("Очистить"));
    }
    QCOMPARE(inputs()->columnWidth(2), 30);
}

void tst_RuleArea::newRuleIsSavedWithItsLinks()
{
    m_editor = openNew(QStringLiteral("rel1"));
    QSignalSpy changes(m_editor.get(), &wRuleArea::changeDataWidget);
    choose(inputs(), QStringLiteral("x"), QStringLiteral("p1"));
    choose(outputs(), QStringLiteral("y"), QStringLiteral("p2"));
    QCOMPARE(m_chooser.asks.first().first, QVariant::Double);
    QCOMPARE(shownParameter(inputs(), QStringLiteral("x")), QStringLiteral("p1"));
    titleField()->setText(QStringLiteral("next of p1"));
    m_editor->findChild<QTextEdit *>("teDescription")->setPlainText(QStringLiteral("adds one"));
    // Choosing parameters and typing in a new element sends no change signal. The count rises only
    // after the save, at the end of this test.
    QCOMPARE(changes.count(), 0);

    QVERIFY(m_editor->save());
    QCOMPARE(m_editor->getUid().size(), 36);
    // The test cannot know the id in advance, so it asks the editor, which has one only after a
    // successful save.
    const RuleModel::RuleModelPtr rule = m_tree.T->getRule(m_editor->getUid());
    QCOMPARE(rule->getShortName(), QStringLiteral("next of p1"));
    QCOMPARE(rule->getDescription(), QStringLiteral("adds one"));
    QCOMPARE(rule->m_relation.toStrongRef(), m_tree.rel1);
    QCOMPARE(rule->getInputParameter(QStringLiteral("x")), m_tree.p1);
    QCOMPARE(rule->getOutputParameter(QStringLiteral("y")), m_tree.p2);
    // The editor was opened on T, yet the rule is kept by A: the owner comes from the linked
    // parameters, not from the class the editor was given.
    QCOMPARE(rule->getParent(), m_tree.A);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("next of p1"));

    choose(inputs(), QStringLiteral("x"), QStringLiteral("p1"));
    // The second ask passes the id already bound to the row, which lets a chooser start on the
    // current parameter. Picking the same one again still counts as a change.
    QCOMPARE(m_chooser.asks.last().second, QStringLiteral("p1"));
    QCOMPARE(changes.count(), 1);
}

void tst_RuleArea::validationAndSave_data()
{
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("errors");

    // With nothing bound, the one input and the one output of rel1 give one message each, inputs
    // first.
    QTest::newRow("new rule before any choice")
        << "rel1"
        << ""
        << "R" << QStringList() << QStringList { NO_INPUTS, NO_OUTPUTS };
    QTest::newRow("new rule without a name")
        << "rel1"
        << ""
        << "" << QStringList { "in:x=p1", "out:y=p2" } << QStringList { EMPTY_NAME };
    QTest::newRow("new rule with its input only")
        << "rel1"
        << ""
        << "R" << QStringList { "in:x=p1" } << QStringList { NO_OUTPUTS };
    QTest::newRow("new rule fully bound")
        << "rel1"
        << ""
        << "R" << QStringList { "in:x=p1", "out:y=p2" } << QStringList();
    // There is no output row to bind here, so the message comes from the lack of any output and no
    // choice in the editor can clear it.
    QTest::newRow("new rule of a relation without outputs")
        << "relIn"
        << ""
        << "R" << QStringList { "in:x=p1" } << QStringList { NO_OUTPUTS };
    // Only the input is reported: y keeps its link to p2, while the row for x no longer leads to a
    // parameter in the model.
    QTest::newRow("new rule whose parameter left the model")
        << "rel1"
        << ""
        << "R" << QStringList { "in:x=p1", "out:y=p2", "gone:p1" } << QStringList { NO_INPUTS };
    // The unbound z is reported, but the unbound output flag is not, because a constraint needs no
    // output parameter.
    QTest::newRow("new constraint with a variable unbound")
        << "relK"
        << ""
        << "K" << QStringList { "in:x=p2" } << QStringList { NO_INPUTS };
    QTest::newRow("new constraint fully bound")
        << "relK"
        << ""
        << "K" << QStringList { "in:x=p2", "in:z=p1" } << QStringList();
    // Messages are counted by variable, not by table: a and b give two equal texts, followed by
    // one for c.
    QTest::newRow("loaded rule with two inputs and an output cleaned")
        << ""
        << "r2"
        << "r2" << QStringList { "in:a", "in:b", "out:c" }
        << QStringList { NO_INPUTS, NO_INPUTS, NO_OUTPUTS };
    QTest::newRow("loaded rule renamed") << ""
                                         << "r2"
                                         << "sum" << QStringList() << QStringList();
}

void tst_RuleArea::validationAndSave()
{
    QFETCH(QString, relation);
    QFETCH(QString, element);
    QFETCH(QString, name);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, errors);
    m_editor = element.isEmpty() ? openNew(relation) : openExisting(element);
    titleField()->setText(name);
    apply(steps);
    // Counted after the steps, so that whatever a "gone" step removes from the model is not taken
    // for an effect of save().
    const int rulesBefore = m_tree.T->getRulesHash().size();
    const int constraintsBefore = m_tree.T->getConstraintsHash().size();

    QCOMPARE(m_editor->save(), errors.isEmpty());
    // Each save clears the earlier messages exactly once, whether it then succeeds or fails.
    QCOMPARE(m_mediator.clears, 1);
    QCOMPARE(m_mediator.errors, errors);
    // A message carries the id of the edited element, which is empty for a new one because it has
    // not been saved yet.
    for (const QString &uid : qAsConst(m_mediator.uids))
        QCOMPARE(uid, element);

    const bool added = errors.isEmpty() && element.isEmpty();
    const bool constraint = relation == QLatin1String("relK");
    // The bool adds 0 or 1. A new rule on rel1 raises the rule count by one and leaves the
    // constraints alone, relK does the reverse, and a loaded or refused element changes neither.
    QCOMPARE(m_tree.T->getRulesHash().size(), rulesBefore + (added && !constraint));
    QCOMPARE(m_tree.T->getConstraintsHash().size(), constraintsBefore + (added && constraint));
    // The id of r2 is also its first name, so it serves as the expected name after a refused save.
    if (!element.isEmpty())
        QCOMPARE(m_tree.T->getRule(element)->getShortName(), errors.isEmpty() ? name : element);
    if (added && constraint) {
        const auto saved = m_tree.T->getConstraint(m_editor->getUid());
        QCOMPARE(saved->getInputParameter(QStringLiteral("z")), m_tree.p1);
        QCOMPARE(saved->m_relation.toStrongRef(), m_relK);
    }
}

void tst_RuleArea::aRuleThatCannotBeLinkedIsNotKept()
{
    m_editor = openNew(QStringLiteral("rel1"));
    titleField()->setText(QStringLiteral("R"));
    choose(inputs(), QStringLiteral("x"), QStringLiteral("p1"));
    // The chooser offers parameters of the variable's type only; this one slips past it.
    choose(outputs(), QStringLiteral("y"), QStringLiteral("text"));
    // Both rows are bound, so validation passes and the failure comes later, while links are being
    // made. These figures are the state that the failed save has to restore.
    const int rulesBefore = m_tree.T->getRulesHash().size();
    const int consumersOfP1 = m_tree.p1->countOfAdjacentOutVertex();
    const int integrityMessages = m_tree.T->checkClassIntegrity().getIntegrityMsgs().size();

    // The exception reaches the caller, but nothing may remain of the attempt: no rule, no extra
    // consumer on p1, no id in the editor and no new integrity message.
    QVERIFY_EXCEPTION_THROWN(m_editor->save(), ExceptionSelko);
    QCOMPARE(m_tree.T->getRulesHash().size(), rulesBefore);
    QCOMPARE(m_tree.p1->countOfAdjacentOutVertex(), consumersOfP1);
    QVERIFY(m_editor->getUid().isEmpty());
    QCOMPARE(m_tree.T->checkClassIntegrity().getIntegrityMsgs().size(), integrityMessages);
}

void tst_RuleArea::constraintWithADeadRelationCannotBeSaved()
{
    const ConstraintModel::ConstraintModelPtr orphan
        = makeConstraint(m_tree.A, QStringLiteral("orphan"), RelationModel::RelationModelPtr(), {});
    orphan->setDescription(QStringLiteral("its relation is gone"));
    {
        // The local pointer is the only strong owner. When the block closes the relation dies, and
        // the constraint is left with a weak reference that can no longer be resolved.
        const auto gone = RelationModel::RelationModelPtr::create(
            QStringLiteral("gone"), QStringLiteral("flag = x > 0;"), nullptr);
        orphan->m_relation = gone.toWeakRef();
    }
    m_editor = openExisting(QStringLiteral("orphan"));
    m_editor->show();
    QCOMPARE(titleField()->text(), QStringLiteral("orphan"));
    QCOMPARE(m_editor->findChild<QTextEdit *>("teDescription")->toPlainText(),
        QStringLiteral("its relation is gone"));
    QCOMPARE(inputs()->rowCount(), 0);
    // Even without its relation the element is still recognised as a constraint, so the outputs
    // remain hidden.
    QVERIFY(!outputs()->isVisible());

    titleField()->setText(QStringLiteral("renamed"));
    QVERIFY(!m_editor->save());
    QVERIFY(!m_mediator.errors.isEmpty());
    // The new title was only in the field. A refused save must not write any of it to the model.
    QCOMPARE(orphan->getShortName(), QStringLiteral("orphan"));
}

void tst_RuleArea::loadedRuleRelinksOnlyWhatChanged()
{
    m_editor = openExisting(QStringLiteral("r1"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("r1"));
    QCOMPARE(shownParameter(inputs(), QStringLiteral("x")), QStringLiteral("p1"));
    QCOMPARE(shownParameter(outputs(), QStringLiteral("y")), QStringLiteral("p2"));
    QSignalSpy changes(m_editor.get(), &wRuleArea::changeDataWidget);

    // Choosing the parameter that is already bound signals a change, yet the save must not add a
    // second link: p1 still has one consumer afterwards, not two.
    choose(inputs(), QStringLiteral("x"), QStringLiteral("p1"));
    QCOMPARE(changes.count(), 1);
    QVERIFY(m_editor->save());
    QCOMPARE(m_tree.r1->getInputParameter(QStringLiteral("x")), m_tree.p1);
    QCOMPARE(m_tree.p1->countOfAdjacentOutVertex(), 1);

    clean(inputs(), QStringLiteral("x"));
    QCOMPARE(shownParameter(inputs(), QStringLiteral("x")), QString());
    QVERIFY(!m_editor->save());
    // Replaces the link instead of adding one. p1 drops from one consumer to none, and the rule
    // moves from A to T because its owner is worked out again from the new parameters.
    choose(inputs(), QStringLiteral("x"), QStringLiteral("p3"));
    QVERIFY(m_editor->save());
    QCOMPARE(m_tree.r1->getInputParameter(QStringLiteral("x")), m_tree.p3);
    QCOMPARE(m_tree.p1->countOfAdjacentOutVertex(), 0);
    QCOMPARE(m_tree.r1->getParent(), m_tree.T);
}

void tst_RuleArea::followsItsRelation()
{
    m_editor = openExisting(QStringLiteral("r1"));
    QSignalSpy changes(m_editor.get(), &wRuleArea::changeDataWidget);
    // The model is changed first and the editor told afterwards, since the command carries only an
    // id and a name and the editor reads the new variables from the relation itself.
    m_tree.rel1->setInputParametersTypes({ { QStringLiteral("z"), QVariant::Double } });
    m_tree.r1->deleteInputParameter(QStringLiteral("x"));

    CommandItem other(
        CRUD_UPDATE, WORKSPACE_RELATION, QStringLiteral("rel2"), QStringLiteral("rel2"));
    // A command about another relation is accepted too, but it must not rebuild the rows: the
    // table still shows x although rel1 now has z.
    QVERIFY(m_editor->updateItem(&other));
    QCOMPARE(rowNames(inputs()), QStringList { "x" });

    m_tree.rel1->setShortName(QStringLiteral("increment"));
    CommandItem own(
        CRUD_UPDATE, WORKSPACE_RELATION, QStringLiteral("rel1"), QStringLiteral("increment"));
    QVERIFY(m_editor->updateItem(&own));
    QCOMPARE(rowNames(inputs()), QStringList { "z" });
    QCOMPARE(shownParameter(inputs(), QStringLiteral("z")), QString());
    // Rebuilding the rows keeps the bindings of variables that still exist, so y holds on to p2
    // while the new z starts empty.
    QCOMPARE(shownParameter(outputs(), QStringLiteral("y")), QStringLiteral("p2"));
    QCOMPARE(m_editor->findChild<QLineEdit *>("leRelation")->text(), QStringLiteral("increment"));
    // Updates that arrive as commands are not edits by the user and must not raise the change
    // signal.
    QCOMPARE(changes.count(), 0);

    QVERIFY(!m_editor->save());
    QCOMPARE(m_mediator.errors, QStringList { NO_INPUTS });
    choose(inputs(), QStringLiteral("z"), QStringLiteral("p1"));
    QVERIFY(m_editor->save());
    QCOMPARE(m_tree.r1->getInputParameter(QStringLiteral("z")), m_tree.p1);
}

void tst_RuleArea::followsParameters()
{
    m_editor = openExisting(QStringLiteral("r1"));
    QSignalSpy changes(m_editor.get(), &wRuleArea::changeDataWidget);
    m_tree.p2->setShortName(QStringLiteral("P two"));
    CommandItem renamed(
        CRUD_UPDATE, WORKSPACE_PARAMETER, QStringLiteral("p2"), QStringLiteral("P two"));
    QVERIFY(m_editor->updateItem(&renamed));
    QCOMPARE(shownParameter(outputs(), QStringLiteral("y")), QStringLiteral("P two"));

    // Only the command is sent; p1 itself stays in the tree. The cleared field and the refused
    // save therefore show that the editor acts on the command alone.
    CommandItem deleted(CRUD_DELETE, WORKSPACE_PARAMETER, QStringLiteral("p1"));
    QVERIFY(m_editor->deleteItem(&deleted));
    QCOMPARE(shownParameter(inputs(), QStringLiteral("x")), QString());
    QCOMPARE(changes.count(), 0);
    QVERIFY(!m_editor->save());
    QCOMPARE(m_mediator.errors, QStringList { NO_INPUTS });

    // The new editor is built before the assignment destroys the old one. The spy above watched
    // the old editor and is not read again after this point.
    m_editor = openNew(QStringLiteral("rel2"));
    choose(inputs(), QStringLiteral("a"), QStringLiteral("p2"));
    // An unsaved rule has no links in the model yet, so the renamed parameter has to be matched
    // against the choices held by the editor.
    QVERIFY(m_editor->updateItem(&renamed));
    QCOMPARE(rowNames(inputs()), (QStringList { "a", "b" }));
    QCOMPARE(shownParameter(inputs(), QStringLiteral("a")), QStringLiteral("P two"));
}

void tst_RuleArea::chooserErrorIsShownAndChangesNothing()
{
    // Must exist before the click, so that the error box is recorded instead of waiting for
    // someone to close it.
    editortest::MessageBoxRecorder recorder;
    m_editor = openExisting(QStringLiteral("r1"));
    wRuleArea::setParameterChooser(
        [](QWidget *, SelkoClass *, QVariant::Type, const QString &) -> QString {
            throw ExceptionSelko(
                500, QStringLiteral("broken"), QStringLiteral("Stand-in"), QStringLiteral("run()"));
        });
    // The empty answer stored by this call is never used, because the chooser installed above
    // throws. The row has to keep p1, as if no choice had been made.
    choose(inputs(), QStringLiteral("x"), QString());
    QCOMPARE(recorder.boxes.size(), 1);
    QVERIFY(recorder.boxes.first().text.contains(QStringLiteral("broken")));
    QCOMPARE(shownParameter(inputs(), QStringLiteral("x")), QStringLiteral("p1"));
}

void tst_RuleArea::realChooserOpensOnTheBoundParameter()
{
    wRuleArea::setParameterChooser(wRuleArea::ParameterChooser());
    m_editor = openExisting(QStringLiteral("r1"));
    QSignalSpy changes(m_editor.get(), &wRuleArea::changeDataWidget);
    QString preselected = QStringLiteral("<not run>");
    // Queued before the click because the dialog blocks inside click() with its own event loop,
    // and the timer fires in that loop. If another widget is modal, the marker text stays and the
    // comparison fails.
    QTimer::singleShot(0, [&preselected]() {
        auto *chooser = qobject_cast<dChooseParamRule *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        preselected = chooser->getChooseId();
        chooser->reject();
    });
    auto *button = qobject_cast<QPushButton *>(inputs()->cellWidget(row(inputs(), "x"), 2));
    button->click();
    QCOMPARE(preselected, QStringLiteral("p1"));
    QCOMPARE(shownParameter(inputs(), QStringLiteral("x")), QStringLiteral("p1"));
    // Rejecting the dialog leaves the binding as it was and sends no change signal, unlike
    // choosing the same parameter again.
    QCOMPARE(changes.count(), 0);
}

void tst_RuleArea::titlesAndLimits()
{
    m_editor = openExisting(QStringLiteral("r2"));
    titleField()->setText(QStringLiteral("fifteen chars!!"));
    QVERIFY(m_editor->save());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("fifteen chars!!"));
    // One character over the limit of the window title: the first 15 are kept and three dots
    // added. The limit is for display only, so the editor and the model keep all 16.
    titleField()->setText(QStringLiteral("sixteen chars!!!"));
    QVERIFY(m_editor->save());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("sixteen chars!!..."));
    QCOMPARE(m_editor->getShortName(), QStringLiteral("sixteen chars!!!"));
    QCOMPARE(m_tree.r2->getShortName(), QStringLiteral("sixteen chars!!!"));

    QCOMPARE(titleField()->maxLength(), 255);
    auto *description = m_editor->findChild<QTextEdit *>("teDescription");
    // One character too many: the text is cut to 5000 and the cursor ends up behind the last
    // character kept, not back at the start.
    description->setPlainText(QString(5001, QLatin1Char('d')));
    QCOMPARE(description->toPlainText().size(), 5000);
    QCOMPARE(description->textCursor().position(), 5000);
}

void tst_RuleArea::englishLabelsFromTheTable()
{
    m_editor = openNew(QStringLiteral("rel1"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
    QCoreApplication::installTranslator(&english);
    // The translator has to be installed during this call, which looks up the texts and stores
    // them in the widgets. They stay English after it is removed.
    m_editor->retranslateUI();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Rule Properties"));
    QCOMPARE(m_editor->findChild<QLabel *>("lbOutputParams")->text(),
        QStringLiteral("Output parmeters"));
    QCOMPARE(
        m_editor->findChild<QLabel *>("lbInputParams")->text(), QStringLiteral("Input parameters"));
    QCOMPARE(outputs()->horizontalHeaderItem(1)->text(), QStringLiteral("Parameter"));
}

QTEST_MAIN(tst_RuleArea)
#include "tst_rulearea.moc"
