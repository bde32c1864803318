/*
 * Drives the parameter editor form through its child widgets and checks what it shows, what it
 * signals and what a save writes to the class model. A test usually builds a Model, opens a
 * wParameterArea on it through open(), edits fields found by object name, and compares the result
 * with the model, the signals and the messages and commands recorded in m_mediator. init() and
 * cleanup() renew the state the tests share: the recorded lists, the colleague, the message box
 * presenter and the constraint builder runner. The Russian default locale is set before the first
 * test and stays for the whole run, because number entry and the order of names depend on it.
 */
#include "../common/ClassTreeFixture.h"
#include "../common/DefaultLocale.h"
#include "../common/FieldEntry.h"
#include "ParameterTestSupport.h"

#include "ElementAlreadyExistExceptionSelko.h"
#include "ParameterColleague.h"
#include "PrimitiveWidgets/wBaseComparisonConstraint.h"
#include "UserMessageBox.h"
#include "WidgetAreas/dBaseConstraintInParameter.h"
#include "WidgetAreas/wParameterArea.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace classtree;

namespace {

// These texts are compared letter by letter with the chooser entries and the messages. NUMBER and
// TEXT also select a type through setCurrentText, which in a chooser that is not editable changes
// nothing when no entry has that exact text.
const QString NUMBER = QStringLiteral("Число");
const QString TEXT = QStringLiteral("Текст");
const QString NOT_A_NUMBER = QStringLiteral("Ввели текст вместо числа.");
const QString EMPTY_NAME = QStringLiteral("Наименование параметра не может быть пустым.");
const QString SAME_NAME = QStringLiteral("Параметр с таким именем уже существует.");
const QString TYPES_MISMATCH = QStringLiteral("Несовпадение типов значений переменных.");

// A root whose next addConstraint is refused after the constraint went in, as a model that
// fails half-way through a change would.
class FailingRoot : public SelkoClass
{
public:
    using SelkoClass::SelkoClass;
    // The base call comes first, so the exception leaves the constraint inside the class and the
    // caller has to take it out again. The flag is cleared before the throw: one armed failure
    // hits one call, and later calls act as in SelkoClass.
    void addConstraint(ConstraintPtr n_constraint) override
    {
        SelkoClass::addConstraint(n_constraint);
        if (failNext) {
            failNext = false;
            throw ElementAlreadyExistExceptionSelko(
                n_constraint->getId(), QStringLiteral("FailingRoot"), QStringLiteral("test"));
        }
    }
    // Off by default, so building the tree cannot trip it; a test arms it once the Model is
    // complete.
    bool failNext = false;
};

// The small class tree with a class A2 below A1 owning p4, a rule r2x whose id contains r2,
// and a text parameter s1 in B.
struct Model
{
    // The classes the Model adds are created on tree.storage, the same storage the small tree
    // uses.
    SmallTree tree;
    SelkoClass::SelkoClassPtr A2;
    ParameterModel::ParameterModelPtr p4, s1;

    // With n_failingRoot a FailingRoot F is put above T, so the tree below T is the same in both
    // cases and the root alone differs.
    explicit Model(bool n_failingRoot = false)
    {
        tree = buildSmallTree();
        if (n_failingRoot) {
            auto root = QSharedPointer<FailingRoot>::create(QStringLiteral("F"), tree.storage);
            root->setShortName(QStringLiteral("F"));
            root->addClass(tree.T);
            failingRoot = root;
        }
        A2 = makeClass(QStringLiteral("A2"), tree.storage);
        tree.A1->addClass(A2);
        p4 = makeParameter(QStringLiteral("p4"));
        A2->addParameter(p4);
        s1 = makeParameter(QStringLiteral("s1"), QVariant::String);
        s1->setDefaultValue(QStringLiteral("abc"));
        tree.B->addParameter(s1);
        // r2x takes p2 as x and gives p1 as y. For p2 the rules table therefore has both r2 and
        // r2x, which shows whether a row is matched by its whole id or by a part of it.
        makeRule(tree.T, QStringLiteral("r2x"), tree.rel1, { { QStringLiteral("x"), tree.p2 } },
            { { QStringLiteral("y"), tree.p1 } });
    }

    // Returns F if the Model was built with it, otherwise T. The pointer is a plain one owned by
    // the Model, so the Model has to outlive the area it is given to; the tests declare it first
    // for that reason.
    SelkoClass *root() const { return failingRoot ? failingRoot.data() : tree.T.data(); }
    // Null unless the constructor was asked for a failing root. It holds the strong reference that
    // keeps F alive and gives tests access to failNext.
    QSharedPointer<FailingRoot> failingRoot;
};

// Looks the widget up by object name at run time, so renaming a field in the form still compiles
// and shows up here. A debug build stops at the assertion when no child has both the name and the
// type T.
template <class T> T *child(QWidget &n_area, const char *n_name)
{
    T *result = n_area.findChild<T *>(QLatin1String(n_name));
    Q_ASSERT(result);
    return result;
}

// Returns the cell texts from the top row down. Hidden columns are read as well, which is how the
// tests get at the ids in column 2. Each row must have an item in the column, since item() gives
// null for an unset cell.
QStringList column(QWidget &n_area, const char *n_table, int n_column)
{
    auto *table = child<QTableWidget>(n_area, n_table);
    QStringList result;
    for (int row = 0; row < table->rowCount(); ++row)
        result << table->item(row, n_column)->text();
    return result;
}

// The entries in the order shown, with long names already cut as the chooser cuts them.
QStringList levels(QWidget &n_area)
{
    auto *box = child<QComboBox>(n_area, "cbLevel");
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// Selects by the class id kept in the item data, because the shown names can be cut or shared by
// two classes. An unknown id gives index -1, which leaves the chooser with no selection.
void chooseLevel(QWidget &n_area, const QString &n_classId)
{
    auto *box = child<QComboBox>(n_area, "cbLevel");
    box->setCurrentIndex(box->findData(n_classId));
}

// "<owner>|<name>|<type>|<default>" of the parameter, "none" for no default.
QString describe(const ParameterModel::ParameterModelPtr &n_parameter)
{
    // QVariant writes a double with a decimal point whatever the default locale, so a field
    // showing "12,5" and a stored 12.5 both lead to "A|Speed|double|12.5". The type comes from the
    // parameter, not from the value. The parameter must belong to a class, as its parent is
    // dereferenced.
    const QVariant value = n_parameter->getDefaultValue();
    return n_parameter->getParent()->getShortName() + QLatin1Char('|') + n_parameter->getShortName()
        + QLatin1Char('|') + QString::fromLatin1(QVariant::typeToName(n_parameter->getValueType()))
        + QLatin1Char('|')
        + (n_parameter->hasDefaultValue() ? value.toString() : QStringLiteral("none"));
}

} // namespace

class tst_ParameterArea : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the first two run once around the whole run, init() and
    // cleanup() around each test function and each data row. A slot ending in _data supplies the
    // rows for the slot named without that ending.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loadFillsTheForm();
    void levelChooserIsFlatAndSortedAsTheTrees();
    void titleAndLevelTextsAreCut();
    void tablesListEachLiveElementOnce();
    void rowsAreRemovedByExactId();
    void editsSignalOnlyAfterLoadOrFirstSave();
    void typeSwitchKeepsOrClearsTheValue_data();
    void typeSwitchKeepsOrClearsTheValue();
    void numberValueTakesNumbersAsTheProgramWritesThem_data();
    void numberValueTakesNumbersAsTheProgramWritesThem();
    void followsSavedAndDeletedClasses();
    void languageChangeKeepsTypeAndSignalsNothing();

    void save_data();
    void save();
    void saveWithoutColleagueShowsABox();

    void generatedConstraint();
    void generatedTextConstraintHoldsOnlyForTheTypedText();
    void generatedConstraintTypeMismatchAddsNothing();
    void generatedConstraintRolledBackOnModelFailure();
    void generatedConstraintThreeLevelsDeep();
    void generatedConstraintNeedsASavedParameterAndOk();

private:
    // Takes n_ownerId into account only when n_parameterId is empty, that is for a new parameter.
    void open(wParameterArea &n_area, const Model &n_model, const QString &n_parameterId,
        const QString &n_ownerId = QString());

    // Declared before m_colleague, which is given a pointer to it: members are destroyed in
    // reverse order, so the colleague goes first.
    RecordingMediator m_mediator;
    QScopedPointer<ParameterColleague> m_colleague;
    // The message boxes shown during the current test, each as "<title>: <text>".
    QStringList m_boxes;
    // Held by pointer so that the locale starts in initTestCase() and ends in cleanupTestCase(),
    // not with the life of the test object.
    std::unique_ptr<DefaultLocale> m_locale;
};

// The locale of the people the program is written for, whose decimal separator is the comma and
// whose order of names is not that of the characters' codes. The level lists collate in the
// locale that is the default at their first sorting.
void tst_ParameterArea::initTestCase()
{
    m_locale = std::make_unique<DefaultLocale>(DefaultLocale::russian());
}

void tst_ParameterArea::cleanupTestCase()
{
    m_locale.reset();
}

void tst_ParameterArea::init()
{
    // The mediator lives as long as the test object, so its lists have to be emptied here;
    // otherwise a test comparing the whole message list would see those of the test before it.
    m_mediator.messages.clear();
    m_mediator.commands.clear();
    m_colleague.reset(new ParameterColleague(&m_mediator));
    m_boxes.clear();
    // Takes the place of the real message box, which would wait for a user and hang the run. It
    // records the text and answers Ok.
    UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &n_title,
                                     const QString &n_text, QMessageBox::StandardButtons) {
        m_boxes << n_title + QStringLiteral(": ") + n_text;
        return QMessageBox::Ok;
    });
}

void tst_ParameterArea::cleanup()
{
    // Presenter and runner are set for the whole program, not for one area, and would stay on for
    // the next test. The presenter captures this object, and some runners capture locals of their
    // test by reference (typed, runs), which are gone once that test returns.
    UserMessageBox::setPresenter({});
    wParameterArea::setConstraintBuilderRunner({});
}

// As the workspace opens an editor: an existing parameter by its id, a new one under a class.
void tst_ParameterArea::open(wParameterArea &n_area, const Model &n_model,
    const QString &n_parameterId, const QString &n_ownerId)
{
    // Colleague and model go in before setParent() and setEditData(), so the area can already
    // report messages and look up ids when it loads.
    n_area.setColleague(m_colleague.data());
    n_area.setData(n_model.root());
    if (n_parameterId.isEmpty()) {
        n_area.setParent(n_ownerId);
        return;
    }
    // An existing parameter's own id is passed as the parent first. After setEditData() the area
    // reports the owning class instead: for p2, getParent() gives "A", as loadFillsTheForm()
    // checks.
    n_area.setParent(n_parameterId);
    n_area.setEditData(n_model.root(), n_parameterId);
}

void tst_ParameterArea::loadFillsTheForm()
{
    Model model;
    // 12.5 has to appear with a point although the locale's decimal separator is the comma: a
    // loaded default is shown in the notation the program itself writes.
    model.tree.p2->setDefaultValue(12.5);
    model.tree.p2->setDescription(QStringLiteral("mass"));
    const auto constraint = makeConstraint(model.tree.A, QStringLiteral("c1"),
        model.tree.makeFlagRelation(QStringLiteral("relc")),
        { { QStringLiteral("x"), model.tree.p2 } });
    wParameterArea area;
    open(area, model, QStringLiteral("p2"));
    QCOMPARE(child<QLineEdit>(area, "leName")->text(), QStringLiteral("p2"));
    QCOMPARE(child<QLineEdit>(area, "leValue")->text(), QStringLiteral("12.5"));
    QCOMPARE(child<QTextEdit>(area, "teDescription")->toPlainText(), QStringLiteral("mass"));
    QCOMPARE(child<QComboBox>(area, "cbLevel")->currentData().toString(), QStringLiteral("A"));
    QCOMPARE(child<QComboBox>(area, "cbDataType")->currentText(), NUMBER);
    QCOMPARE(area.windowTitle(), QStringLiteral("p2"));
    QCOMPARE(area.getUid(), QStringLiteral("p2"));
    QCOMPARE(area.getParent(), QStringLiteral("A"));
    // Producers first, then consumers.
    QCOMPARE(column(area, "twLinkRules", 0), (QStringList { "r1", "r2", "r2x" }));
    QCOMPARE(column(area, "twLinkRules", 1), (QStringList { "rel1", "rel2", "rel1" }));
    QCOMPARE(column(area, "twLinkConstraint", 2), QStringList { "c1" });
    QCOMPARE(column(area, "twLinkConstraint", 1), QStringList { "relc" });
    // Column 2 holds the rule's id. The user does not see it, but it identifies a row where names
    // are missing or alike.
    QVERIFY(child<QTableWidget>(area, "twLinkRules")->isColumnHidden(2));
    QVERIFY(!(child<QTableWidget>(area, "twLinkRules")->item(0, 0)->flags() & Qt::ItemIsEditable));

    wParameterArea textArea;
    open(textArea, model, QStringLiteral("s1"));
    QCOMPARE(child<QComboBox>(textArea, "cbDataType")->currentText(), TEXT);
    QCOMPARE(child<QLineEdit>(textArea, "leValue")->text(), QStringLiteral("abc"));

    const auto flag = makeParameter(QStringLiteral("b1"), QVariant::Bool);
    model.tree.B->addParameter(flag);
    wParameterArea boolArea;
    open(boolArea, model, QStringLiteral("b1"));
    // The chooser has no entry for a boolean and shows the number entry instead. What is shown is
    // thus not proof of the stored type; the "int kept" row of save_data() covers what a save
    // makes of that.
    QCOMPARE(child<QComboBox>(boolArea, "cbDataType")->currentText(), NUMBER);
    Q_UNUSED(constraint);
}

void tst_ParameterArea::levelChooserIsFlatAndSortedAsTheTrees()
{
    Model model;
    nameClassesOutOfOrder({ model.tree.T, model.tree.A, model.tree.A1, model.tree.B }, model.tree.T,
        model.tree.storage);
    // A2 gets the name of A1 to have two classes the user cannot tell apart by text.
    model.A2->setShortName(model.tree.A1->getShortName());
    wParameterArea area;
    open(area, model, QStringLiteral("p4"));
    QStringList expected = namesInRussianOrder();
    // Doubles the shared name in place: if the order were a, b, c and b the shared name, the list
    // expected would be a, b, b, c.
    expected.insert(expected.indexOf(model.A2->getShortName()), model.A2->getShortName());
    QCOMPARE(levels(area), expected);
    // Two classes of one name: each entry keeps its own class.
    auto *box = child<QComboBox>(area, "cbLevel");
    QCOMPARE(box->currentData().toString(), QStringLiteral("A2"));
    const int first = expected.indexOf(model.A2->getShortName());
    // Compared as a set because the order of two classes with equal names is left open; what
    // matters is that both ids are there, one per entry.
    QCOMPARE(
        QSet<QString>({ box->itemData(first).toString(), box->itemData(first + 1).toString() }),
        QSet<QString>({ "A1", "A2" }));
}

void tst_ParameterArea::titleAndLevelTextsAreCut()
{
    Model model;
    // The title keeps 15 characters: "Temperature of " with its closing blank is 15 long and gets
    // the dots. The name of p3 is 15 characters exactly and stays whole, which pins the limit from
    // both sides.
    model.tree.p2->setShortName(QStringLiteral("Temperature of the core"));
    model.tree.p3->setShortName(QStringLiteral("Exactly15chars!"));
    // The same pair for the chooser, whose limit is 50: 60 letters become 50 and dots, with the
    // full name in the tooltip, while 50 letters stay as they are.
    model.tree.A->setShortName(QString(60, QLatin1Char('a')));
    model.tree.B->setShortName(QString(50, QLatin1Char('b')));
    wParameterArea area;
    open(area, model, QStringLiteral("p2"));
    QCOMPARE(area.windowTitle(), QStringLiteral("Temperature of ..."));
    auto *box = child<QComboBox>(area, "cbLevel");
    const int a = box->findData(QStringLiteral("A"));
    QCOMPARE(box->itemText(a), QString(50, QLatin1Char('a')) + QStringLiteral("..."));
    QCOMPARE(box->itemData(a, Qt::ToolTipRole).toString(), QString(60, QLatin1Char('a')));
    QCOMPARE(box->itemText(box->findData(QStringLiteral("B"))), QString(50, QLatin1Char('b')));
    wParameterArea other;
    open(other, model, QStringLiteral("p3"));
    QCOMPARE(other.windowTitle(), QStringLiteral("Exactly15chars!"));
}

// r2 both consumes and produces p3; c9's relation is gone; rules without names show their
// description, relations without names their script.
void tst_ParameterArea::tablesListEachLiveElementOnce()
{
    Model model;
    model.tree.r2->setShortName(QString());
    model.tree.r2->setDescription(QStringLiteral("sum rule"));
    model.tree.rel2->setShortName(QString());
    const auto constraint = makeConstraint(model.tree.B, QStringLiteral("c9"),
        model.tree.makeFlagRelation(QStringLiteral("relc")),
        { { QStringLiteral("x"), model.tree.p3 } });
    // The constraint refers to its relation weakly. Resetting the one strong reference made here
    // leaves that weak reference dead, so the table has to cope with a relation that no longer
    // exists: the row of c9 stays and its relation cell is empty.
    auto lost = QSharedPointer<RelationModel>::create(QStringLiteral("lost"), QString(), nullptr);
    constraint->m_relation = lost.toWeakRef();
    lost.reset();
    wParameterArea area;
    open(area, model, QStringLiteral("p3"));
    QCOMPARE(column(area, "twLinkRules", 0), QStringList { "sum rule" });
    QCOMPARE(column(area, "twLinkRules", 1), QStringList { "c = a + b;" });
    QCOMPARE(column(area, "twLinkConstraint", 0), QStringList { "c9" });
    QCOMPARE(column(area, "twLinkConstraint", 1), QStringList { QString() });
}

void tst_ParameterArea::rowsAreRemovedByExactId()
{
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("p2"));
    // removeRule() takes the row out of the table and leaves the model alone, so updateView()
    // brings r2 back. r2x has to stay both times; matching the id by "contains" would remove it
    // too.
    area.removeRule(model.tree.r2);
    QCOMPARE(column(area, "twLinkRules", 2), (QStringList { "r1", "r2x" }));
    area.updateView();
    QCOMPARE(column(area, "twLinkRules", 2), (QStringList { "r1", "r2", "r2x" }));
}

void tst_ParameterArea::editsSignalOnlyAfterLoadOrFirstSave()
{
    Model model;
    wParameterArea fresh;
    open(fresh, model, QString(), QStringLiteral("A"));
    // A new parameter has nothing stored that an edit could differ from, so four kinds of edit
    // give no signal. The first save changes that: the single key "2" afterwards gives exactly
    // one.
    QSignalSpy freshSpy(&fresh, &wParameterArea::changeDataWidget);
    QTest::keyClicks(child<QLineEdit>(fresh, "leName"), QStringLiteral("Speed"));
    QTest::keyClicks(child<QLineEdit>(fresh, "leValue"), QStringLiteral("1"));
    child<QComboBox>(fresh, "cbDataType")->setCurrentText(TEXT);
    chooseLevel(fresh, QStringLiteral("B"));
    QCOMPARE(freshSpy.count(), 0);
    QVERIFY(fresh.save());
    QTest::keyClicks(child<QLineEdit>(fresh, "leName"), QStringLiteral("2"));
    QCOMPARE(freshSpy.count(), 1);

    wParameterArea loaded;
    open(loaded, model, QStringLiteral("p2"));
    // Five edits in five different fields, each a single key or a single choice, give five
    // signals. The title is still "p2" although the name field has changed, since the title
    // follows the save and not the typing.
    QSignalSpy spy(&loaded, &wParameterArea::changeDataWidget);
    QTest::keyClicks(child<QLineEdit>(loaded, "leName"), QStringLiteral("x"));
    QTest::keyClicks(child<QLineEdit>(loaded, "leValue"), QStringLiteral("5"));
    QTest::keyClicks(child<QTextEdit>(loaded, "teDescription"), QStringLiteral("d"));
    child<QComboBox>(loaded, "cbDataType")->setCurrentText(TEXT);
    chooseLevel(loaded, QStringLiteral("B"));
    QCOMPARE(spy.count(), 5);
    QCOMPARE(loaded.windowTitle(), QStringLiteral("p2"));

    auto *description = child<QTextEdit>(loaded, "teDescription");
    // 6000 characters are cut to 5000. The cursor is checked as well, because replacing the text
    // to cut it would otherwise throw the user back to the start.
    description->setPlainText(QString(6000, QLatin1Char('d')));
    QCOMPARE(description->toPlainText().size(), 5000);
    QCOMPARE(description->textCursor().position(), 5000);
}

void tst_ParameterArea::typeSwitchKeepsOrClearsTheValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kept");
    // "kept" is what remains after a switch from text to number. In the Russian locale "1,5" is a
    // number and stays as typed, while "1 234,5" is cleared because of its group separator. Blanks
    // stay, as they stand for no default and not for a wrong one.
    QTest::newRow("number") << "12.5"
                            << "12.5";
    QTest::newRow("letters") << "abc"
                             << "";
    QTest::newRow("decimal comma") << "1,5"
                                   << "1,5";
    QTest::newRow("group separator") << "1 234,5"
                                     << "";
    QTest::newRow("blanks only") << "   "
                                 << "   ";
}

void tst_ParameterArea::typeSwitchKeepsOrClearsTheValue()
{
    QFETCH(QString, value);
    QFETCH(QString, kept);
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("s1"));
    auto *field = child<QLineEdit>(area, "leValue");
    field->setText(value);
    child<QComboBox>(area, "cbDataType")->setCurrentText(NUMBER);
    QCOMPARE(field->text(), kept);
    // A "z" is refused in number mode and accepted again in text mode. For the row "12.5" the
    // field goes 12.5, 12.5, 12.5z; for "abc" it goes empty, empty, z. The last step shows that
    // the number check is lifted on the way back.
    QTest::keyClicks(field, QStringLiteral("z"));
    QCOMPARE(field->text(), kept);
    child<QComboBox>(area, "cbDataType")->setCurrentText(TEXT);
    QTest::keyClicks(field, QStringLiteral("z"));
    QCOMPARE(field->text(), kept + QStringLiteral("z"));
}

void tst_ParameterArea::numberValueTakesNumbersAsTheProgramWritesThem_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("point typed") << false << "1.5"
                                 << "1.5"
                                 << "A|p2|double|1.5";
    QTest::newRow("comma typed") << false << "1,5"
                                 << "1,5"
                                 << "A|p2|double|1.5";
    QTest::newRow("an exponent typed") << false << "2e3"
                                       << "2e3"
                                       << "A|p2|double|2000";
    // The same input ends differently by the way it comes in. Typed, the blank alone is dropped
    // and the field holds "1234,5", saved as 1234.5. Pasted, the text is refused as a whole and
    // the loaded 8 remains, even though it was selected for replacement.
    QTest::newRow("a group separator dropped") << false << "1 234,5"
                                               << "1234,5"
                                               << "A|p2|double|1234.5";
    QTest::newRow("a result pasted") << true << "3.75"
                                     << "3.75"
                                     << "A|p2|double|3.75";
    QTest::newRow("a group separator refused") << true << "1 234,5"
                                               << "8"
                                               << "A|p2|double|8";
}

// Typed over the loaded default in the Russian locale: the field shows what the save writes.
void tst_ParameterArea::numberValueTakesNumbersAsTheProgramWritesThem()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    Model model;
    model.tree.p2->setDefaultValue(8.0);
    wParameterArea area;
    open(area, model, QStringLiteral("p2"));
    auto *field = child<QLineEdit>(area, "leValue");
    // The field holds the loaded 8; selecting it makes the input replace that text and not add to
    // it.
    field->selectAll();
    enterText(field, input, pasted);
    QCOMPARE(field->text(), shown);
    QVERIFY(area.save());
    QCOMPARE(m_mediator.messages, QStringList());
    QCOMPARE(describe(model.tree.p2), saved);
}

void tst_ParameterArea::followsSavedAndDeletedClasses()
{
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("p4"));
    // Following the model is no edit of the user's: the tab is not marked.
    QSignalSpy spy(&area, &wParameterArea::changeDataWidget);
    // The model still calls this class B; the new name is in the command alone. Finding "Bee" in
    // the list shows that the entry is updated from the command.
    CommandItem renamed(CRUD_UPDATE, WORKSPACE_CLASS, QStringLiteral("B"), QStringLiteral("T"),
        QStringLiteral("Bee"));
    QVERIFY(area.updateItem(&renamed));
    QVERIFY(levels(area).contains(QStringLiteral("Bee")));

    const auto fresh = makeClass(QStringLiteral("N"), model.tree.storage);
    model.tree.B->addClass(fresh);
    // N is in the model but not yet in the chooser, and an update for it adds no entry.
    CommandItem created(CRUD_UPDATE, WORKSPACE_CLASS, QStringLiteral("N"), QStringLiteral("B"),
        QStringLiteral("N"));
    area.updateItem(&created);
    QVERIFY(!levels(area).contains(QStringLiteral("N")));

    // The child goes before its parent, and A2 is the very class that owns the open parameter.
    // Losing the selected entry must not count as an edit either, which the signal count at the
    // end covers.
    for (const char *id : { "A2", "A1" }) {
        CommandItem removed(CRUD_DELETE, WORKSPACE_CLASS, QLatin1String(id));
        QVERIFY(area.deleteItem(&removed));
    }
    QVERIFY(!levels(area).contains(QStringLiteral("A1")));
    QVERIFY(!levels(area).contains(QStringLiteral("A2")));
    QVERIFY(area.createItem(&renamed));
    QCOMPARE(spy.count(), 0);
}

void tst_ParameterArea::languageChangeKeepsTypeAndSignalsNothing()
{
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("s1"));
    QSignalSpy spy(&area, &wParameterArea::changeDataWidget);
    // Registers the translations by hand, which Qt needs when a resource is linked in from a
    // static library; without it the load below could find no file.
    Q_INIT_RESOURCE(lunor_translations);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
    QCoreApplication::installTranslator(&english);
    area.retranslateUI();
    QCOMPARE(child<QComboBox>(area, "cbDataType")->currentText(), QStringLiteral("Text"));
    QCOMPARE(child<QLabel>(area, "lbRules")->text(), QStringLiteral("Rules"));
    QCOMPARE(area.windowTitle(), QStringLiteral("s1"));
    QCOMPARE(spy.count(), 0);
    // Saved while the entries are in English: the type must still be text, so it cannot depend on
    // the Russian wording of the chooser entry.
    QVERIFY(area.save());
    // Taken off again because the other tests compare Russian texts.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(model.s1->getValueType(), QVariant::String);
    QCOMPARE(model.s1->getDefaultValue().toString(), QStringLiteral("abc"));
}

void tst_ParameterArea::save_data()
{
    QTest::addColumn<QString>("parameter"); // empty: a new parameter
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type"); // chooser text, empty: untouched
    QTest::addColumn<QString>("level"); // empty: the owner
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result"); // the parameter as described after the save

    QTest::newRow("new number") << ""
                                << "Speed"
                                << "12,5" << NUMBER << "" << true << QStringList()
                                << "A|Speed|double|12.5";
    QTest::newRow("new text keeps the comma")
        << ""
        << "Speed"
        << "12,5" << TEXT << "" << true << QStringList() << "A|Speed|QString|12,5";
    QTest::newRow("new number that is no number")
        << ""
        << "Speed"
        << "abc" << NUMBER << "" << false << QStringList { "|" + NOT_A_NUMBER } << "";
    // p2 already exists in A, yet B accepts the name: names have to differ within one class and
    // not across the tree.
    QTest::newRow("new in another class")
        << ""
        << "p2"
        << "" << NUMBER << "B" << true << QStringList() << "B|p2|double|none";
    // The blanks around the name do not make it a different one: " p2 " clashes with p2. The
    // rename to " Mass " below shows that they are nevertheless stored as typed.
    QTest::newRow("new name taken")
        << ""
        << " p2 "
        << "" << NUMBER << "" << false << QStringList { "|" + SAME_NAME } << "";
    QTest::newRow("new blank name")
        << ""
        << "   "
        << "" << NUMBER << "" << false << QStringList { "|" + EMPTY_NAME } << "";
    QTest::newRow("rename keeps the blanks") << "p2"
                                             << " Mass "
                                             << "7"
                                             << ""
                                             << "" << true << QStringList() << "A| Mass |double|7";
    // B already has p3, and P3 is accepted beside it, so names are compared with regard to case.
    QTest::newRow("name differs in case") << "p2"
                                          << "P3"
                                          << ""
                                          << ""
                                          << "B" << true << QStringList() << "B|P3|double|none";
    // The parameter must not clash with itself when its own name is checked for duplicates.
    QTest::newRow("same name again") << "p2"
                                     << "p2"
                                     << ""
                                     << ""
                                     << "" << true << QStringList() << "A|p2|double|none";
    QTest::newRow("move") << "p2"
                          << "p2"
                          << ""
                          << ""
                          << "B" << true << QStringList() << "B|p2|double|none";
    // A refused save changes nothing at all: the emptied value field would have removed the
    // default and the level would have moved p2, yet class, name and 8 are as before.
    QTest::newRow("move onto a taken name")
        << "p2"
        << "p3"
        << ""
        << ""
        << "B" << false << QStringList { "p2|" + SAME_NAME } << "A|p2|double|8";
    QTest::newRow("bad value refuses the save")
        << "p2"
        << "Mass"
        << "1e"
        << ""
        << "" << false << QStringList { "p2|" + NOT_A_NUMBER } << "A|p2|double|8";
    QTest::newRow("blanks remove the default") << "p2"
                                               << "p2"
                                               << "   "
                                               << ""
                                               << "" << true << QStringList() << "A|p2|double|none";
    QTest::newRow("text becomes number")
        << "s1"
        << "s1"
        << "" << NUMBER << "" << true << QStringList() << "B|s1|double|none";
    QTest::newRow("number becomes text")
        << "p2"
        << "p2"
        << "8" << TEXT << "" << true << QStringList() << "A|p2|QString|8";
    // The value field is empty while the stored default is the integer 3. As long as no type is
    // chosen, the save leaves type and default alone and does not take the empty field for a
    // removed default.
    QTest::newRow("int kept while the type is untouched")
        << "i1"
        << "i1"
        << ""
        << ""
        << "" << true << QStringList() << "B|i1|int|3";
    // "touch" is no chooser text: save() reads it as switching to text and back to number. The
    // entry shown is the same as before, but the type now counts as chosen, so the integer becomes
    // a double.
    QTest::newRow("int becomes number when the type is chosen")
        << "i1"
        << "i1"
        << "4"
        << "touch"
        << "" << true << QStringList() << "B|i1|double|4";
}

void tst_ParameterArea::save()
{
    QFETCH(QString, parameter);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, level);
    QFETCH(bool, saved);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);

    Model model;
    model.tree.p2->setDefaultValue(8.0);
    const auto whole = makeParameter(QStringLiteral("i1"), QVariant::Int);
    whole->setDefaultValue(3);
    model.tree.B->addParameter(whole);
    // Counted after i1 was added, so that a difference later on comes from the save alone.
    const int parametersBefore = model.root()->getParametersCount();

    wParameterArea area;
    open(area, model, parameter, QStringLiteral("A"));
    child<QLineEdit>(area, "leName")->setText(name);
    // An existing parameter gets the value even when it is empty, which wipes the loaded default
    // from the field; a new one has an empty field to begin with.
    if (!parameter.isEmpty() || !value.isEmpty())
        child<QLineEdit>(area, "leValue")->setText(value);
    auto *types = child<QComboBox>(area, "cbDataType");
    if (type == QLatin1String("touch")) {
        types->setCurrentText(TEXT);
        types->setCurrentText(NUMBER);
        // Entered again after the type, since the switch to number may have cleared what was
        // there.
        child<QLineEdit>(area, "leValue")->setText(value);
    } else if (!type.isEmpty()) {
        types->setCurrentText(type);
        child<QLineEdit>(area, "leValue")->setText(value);
    }
    if (!level.isEmpty())
        chooseLevel(area, level);

    QCOMPARE(area.save(), saved);
    QCOMPARE(m_mediator.messages, messages);
    // Holds for refused saves as well: messages of an earlier attempt are cleared in both cases.
    QVERIFY(m_mediator.commands.contains(COMMAND_CLEAR_ERRORS));
    // The id of a new parameter is made by the save, so it can be read from the area only now; for
    // a refused one it is empty and the test ends below.
    const QString id = parameter.isEmpty() ? area.getUid() : parameter;
    if (parameter.isEmpty() && !saved) {
        QVERIFY(area.getUid().isEmpty());
        QCOMPARE(model.root()->getParametersCount(), parametersBefore);
        return;
    }
    const auto stored = model.root()->getParameter(id);
    QCOMPARE(describe(stored), result);
    if (saved) {
        QCOMPARE(area.getParent(), stored->getParent()->getId());
        QCOMPARE(area.windowTitle(), name.size() > 15 ? name.left(15) + "..." : name);
    }
    if (parameter.isEmpty()) {
        // A UUID in text form without braces: 32 hex digits and 4 hyphens make 36 characters.
        QCOMPARE(id.size(), 36);
        QVERIFY(!id.contains(QLatin1Char('{')));
        QCOMPARE(model.root()->getParametersCount(), parametersBefore + 1);
    }
}

void tst_ParameterArea::saveWithoutColleagueShowsABox()
{
    Model model;
    wParameterArea area;
    // Set up without open(), which would bind a colleague. With nobody to take the message, the
    // refusal of the empty name goes to a message box.
    area.setData(model.root());
    area.setParent(QStringLiteral("A"));
    QVERIFY(!area.save());
    QCOMPARE(m_boxes, QStringList { "Ошибка: " + EMPTY_NAME });

    // Not even a model is set here; the save has to answer false and not reach for one.
    wParameterArea unbound;
    QVERIFY(!unbound.save());
}

void tst_ParameterArea::generatedConstraint()
{
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("p2"));
    // Typed but not saved. Adding the constraint saves the form along the way, so "t" is in the
    // generated names and, at the end, in the model.
    child<QLineEdit>(area, "leName")->setText(QStringLiteral("t"));
    // The runner replaces the modal dialog: it fills the first comparison row and accepts as a
    // user would. The comparison itself is left at its preset, which gives "X > 5" in the script
    // checked below.
    wParameterArea::setConstraintBuilderRunner([](dBaseConstraintInParameter &n_builder) {
        n_builder.comparisonRows().first()->findChild<QLineEdit *>()->setText(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    const int relationsBefore = model.root()->getRelationsCount();
    QTest::mouseClick(child<QPushButton>(area, "btnAddConstraint"), Qt::LeftButton);

    QVERIFY(m_mediator.messages.isEmpty());
    QCOMPARE(model.root()->getRelationsCount(), relationsBefore + 1);
    const auto constraints = model.tree.p2->getConstraints();
    QCOMPARE(constraints.size(), 1);
    const auto constraint = constraints.first();
    const auto relation = constraint->m_relation.toStrongRef();
    QCOMPARE(
        relation->getCode(), QStringLiteral("if((X > 5 )){flag = true;} else {flag = false;}"));
    QCOMPARE(relation->getRelationType(), RelationModel::RELATION_CONSTR);
    QCOMPARE(relation->getShortName(), "gen_t_" + relation->getId());
    QCOMPARE(relation->getId().size(), 36);
    QCOMPARE(relation->getDescription(), QStringLiteral("Generate relation"));
    QCOMPARE(relation->getInputParametersTypes(),
        (QHash<QString, QVariant::Type> { { "X", QVariant::Double } }));
    QCOMPARE(relation->getOutputParametersTypes(),
        (QHash<QString, QVariant::Type> { { "flag", QVariant::String } }));
    QCOMPARE(constraint->getShortName(), "gen_t_" + constraint->getId());
    QCOMPARE(constraint->getDescription(), QStringLiteral("Generate constraint"));
    // The script's X is bound to the parameter being edited, and the constraint is placed in the
    // class that owns it, here A.
    QCOMPARE(constraint->getInputParameters().value(QStringLiteral("X")), model.tree.p2);
    QCOMPARE(constraint->getParent(), model.tree.A);

    // The rules table is unchanged, the constraint row comes last, and the form was saved.
    QCOMPARE(column(area, "twLinkRules", 2), (QStringList { "r1", "r2", "r2x" }));
    QCOMPARE(column(area, "twLinkConstraint", 2), QStringList { constraint->getId() });
    QCOMPARE(column(area, "twLinkConstraint", 1), QStringList { relation->getShortName() });
    QVERIFY(m_mediator.commands.contains(COMMAND_REFRESH));
    QCOMPARE(model.tree.p2->getShortName(), QStringLiteral("t"));

    // The generated pair runs: the condition holds for values above 5 only.
    for (const auto &check : { qMakePair(7.0, true), qMakePair(3.0, false) }) {
        // Resets the model before each value so that the second check does not rest on the outcome
        // of the first.
        model.root()->reset();
        model.tree.p2->setValue(check.first);
        QCOMPARE(constraint->calculate(), check.second);
    }
}

void tst_ParameterArea::generatedTextConstraintHoldsOnlyForTheTypedText()
{
    Model model;
    // The text contains quotes and an operator. Pasted into the script as it is, it would read as
    // "a" || "1", whose second half is true for whatever value X has. Correctly quoted it is one
    // plain string, so "zzz" and "1" must both fail and the full text alone must hold.
    const QString typed = QStringLiteral("a\" || \"1");
    wParameterArea area;
    open(area, model, QStringLiteral("s1"));
    wParameterArea::setConstraintBuilderRunner([&typed](dBaseConstraintInParameter &n_builder) {
        n_builder.comparisonRows().first()->findChild<QLineEdit *>()->setText(typed);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(child<QPushButton>(area, "btnAddConstraint"), Qt::LeftButton);
    QVERIFY(m_mediator.messages.isEmpty());
    QCOMPARE(model.s1->getConstraints().size(), 1);
    const auto constraint = model.s1->getConstraints().first();
    QCOMPARE(constraint->m_relation.toStrongRef()->getInputParametersTypes(),
        (QHash<QString, QVariant::Type> { { "X", QVariant::String } }));
    for (const auto &check : { qMakePair(typed, true), qMakePair(QStringLiteral("zzz"), false),
             qMakePair(QStringLiteral("1"), false) }) {
        model.root()->reset();
        model.s1->setValue(check.first);
        QCOMPARE(constraint->calculate(), check.second);
    }
}

void tst_ParameterArea::generatedConstraintTypeMismatchAddsNothing()
{
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("p2"));
    // The chooser now says text while p2 is stored as a double, and the form has not been saved.
    // The constraint is refused for that, and p2 must still be a double afterwards: the refusal
    // comes without saving the form.
    child<QComboBox>(area, "cbDataType")->setCurrentText(TEXT);
    wParameterArea::setConstraintBuilderRunner(
        [](dBaseConstraintInParameter &) { return int(QDialog::Accepted); });
    const int relationsBefore = model.root()->getRelationsCount();
    const int constraintsBefore = model.root()->getConstraintsCount();
    QTest::mouseClick(child<QPushButton>(area, "btnAddConstraint"), Qt::LeftButton);
    QCOMPARE(m_mediator.messages, QStringList { "p2|" + TYPES_MISMATCH });
    QCOMPARE(model.root()->getRelationsCount(), relationsBefore);
    QCOMPARE(model.root()->getConstraintsCount(), constraintsBefore);
    QVERIFY(model.tree.p2->getConstraints().isEmpty());
    QCOMPARE(child<QTableWidget>(area, "twLinkConstraint")->rowCount(), 0);
    QCOMPARE(model.tree.p2->getValueType(), QVariant::Double);
}

void tst_ParameterArea::generatedConstraintRolledBackOnModelFailure()
{
    Model model(true);
    // Armed after the tree is built, so the next addConstraint() on the root, the one set off by
    // the button, is the one that fails.
    model.failingRoot->failNext = true;
    wParameterArea area;
    open(area, model, QStringLiteral("p4"));
    wParameterArea::setConstraintBuilderRunner(
        [](dBaseConstraintInParameter &) { return int(QDialog::Accepted); });
    const int relationsBefore = model.root()->getRelationsCount();
    // Taken beforehand and compared later, so the test asks whether the failed attempt left traces
    // and does not depend on the fixture being free of errors.
    const bool errorsBefore = model.root()->checkClassIntegrity().areAnyErrors();
    QTest::mouseClick(child<QPushButton>(area, "btnAddConstraint"), Qt::LeftButton);
    QCOMPARE(m_mediator.messages, QStringList { "p4|Элемент уже существует." });
    QCOMPARE(model.root()->getRelationsCount(), relationsBefore);
    QVERIFY((model.root()->getConstraintsCount() == 0));
    // F had already taken the constraint in when it threw, so this is where a missing rollback
    // would show first. The relation count, the parameter's links and the table are the other
    // places to be restored.
    QVERIFY(model.failingRoot->getOwnConstraintsSet().isEmpty());
    QVERIFY(model.p4->getConstraints().isEmpty());
    QCOMPARE(child<QTableWidget>(area, "twLinkConstraint")->rowCount(), 0);
    QCOMPARE(model.root()->checkClassIntegrity().areAnyErrors(), errorsBefore);
}

void tst_ParameterArea::generatedConstraintThreeLevelsDeep()
{
    Model model;
    wParameterArea area;
    open(area, model, QStringLiteral("p4"));
    wParameterArea::setConstraintBuilderRunner([](dBaseConstraintInParameter &n_builder) {
        n_builder.comparisonRows().first()->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(child<QPushButton>(area, "btnAddConstraint"), Qt::LeftButton);
    QCOMPARE(model.p4->getConstraints().size(), 1);
    const auto constraint = model.p4->getConstraints().first();
    // The constraint has to end up in A2, the class that owns p4, and must not stay with the root
    // T, whose own set is checked to be empty.
    QCOMPARE(constraint->getParent(), model.A2);
    QVERIFY(model.A2->getOwnConstraintsSet().contains(constraint));
    QVERIFY(model.tree.T->getOwnConstraintsSet().isEmpty());
}

void tst_ParameterArea::generatedConstraintNeedsASavedParameterAndOk()
{
    Model model;
    // Counted before both halves of the test, so the comparison at the end covers the unsaved
    // parameter as well as the cancelled dialog.
    const int relationsBefore = model.root()->getRelationsCount();
    wParameterArea fresh;
    open(fresh, model, QString(), QStringLiteral("A"));
    child<QLineEdit>(fresh, "leName")->setText(QStringLiteral("new"));
    int runs = 0;
    wParameterArea::setConstraintBuilderRunner([&runs](dBaseConstraintInParameter &) {
        ++runs;
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(child<QPushButton>(fresh, "btnAddConstraint"), Qt::LeftButton);
    // The builder did open and was accepted, yet the parameter has no id afterwards: accepting a
    // constraint does not save a new parameter on its own.
    QCOMPARE(runs, 1);
    QVERIFY(fresh.getUid().isEmpty());

    wParameterArea loaded;
    open(loaded, model, QStringLiteral("p2"));
    wParameterArea::setConstraintBuilderRunner(
        [](dBaseConstraintInParameter &) { return int(QDialog::Rejected); });
    QTest::mouseClick(child<QPushButton>(loaded, "btnAddConstraint"), Qt::LeftButton);
    QCOMPARE(model.root()->getRelationsCount(), relationsBefore);
    QVERIFY(model.tree.p2->getConstraints().isEmpty());
    QVERIFY(m_mediator.messages.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_ParameterArea)
#include "tst_parameterarea.moc"
