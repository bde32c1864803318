/*
 * Drives the name and type table and the formula editor through their real child widgets, found by
 * object name, and compares the cells with what the getters return. A recording presenter answers
 * the message boxes with Ok and keeps their texts in m_boxes, so a test does not wait for a user
 * and can check a refusal by its wording. The editor tests follow one path: parameters go in, a
 * formula is typed or set, verify() tells whether it still needs analysis, and analyze() fills
 * both tables from it.
 */
#include "RelationWidgets/wParameterRelationGroups.h"
#include "RelationWidgets/wSimpleRelation.h"
#include "UserMessageBox.h"
#include "mathTezaurus.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

// The variable tables of the relation editors and the formula editor that fills them.
class tst_RelationTables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and around each row of a
    // data-driven one, so recorded texts do not carry over.
    void init();
    void cleanup();

    void newRowIsAnEmptyNumberUntilEdited();
    void setParamsThenNamesThenTypes();
    void readOnlyLocksNamesNotTypes();
    void duplicateNamesKeepTheLowerType();
    void namesKeepTheirBlanks();
    void removingRowsMarksChangeAndForgetsNames();
    void rowAddedAfterReadingIsPairedWithItsOwnName();

    void analyzeKeepsGivenNamesAndTypes_data();
    void analyzeKeepsGivenNamesAndTypes();
    void refusedFormulaLeavesTables();
    void thesaurusInsertsAtTheCursor_data();
    void thesaurusInsertsAtTheCursor();
    void unchangedRelationIsNoChange();

private:
    static QTableWidget *table(wParameterRelationGroups &n_group);
    static QLineEdit *nameEdit(wParameterRelationGroups &n_group, int n_row);
    static QComboBox *typeBox(wParameterRelationGroups &n_group, int n_row);
    static QStringList rowsOf(wParameterRelationGroups *n_group);

    // Texts of the boxes raised in the current test, in order of appearance; an empty list means
    // nothing was reported.
    QStringList m_boxes;
};

using Names = QList<QString>;
using Types = QHash<QString, QVariant::Type>;
// QFETCH carries its values in a QVariant, which needs both types declared. The aliases are needed
// as well: the comma inside QHash<QString, QVariant::Type> would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(Types)

void tst_RelationTables::init()
{
    m_boxes.clear();
    // Returning Ok at once replaces the modal dialog, which would otherwise stop the test until
    // someone closed it.
    UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &,
                                     const QString &n_text, QMessageBox::StandardButtons) {
        m_boxes << n_text;
        return QMessageBox::Ok;
    });
}

void tst_RelationTables::cleanup()
{
    // A default-constructed presenter replaces the recording lambda, which holds a pointer to this
    // test object.
    UserMessageBox::setPresenter(UserMessageBox::Presenter());
}

QTableWidget *tst_RelationTables::table(wParameterRelationGroups &n_group)
{
    return n_group.findChild<QTableWidget *>(QStringLiteral("twParameters"));
}

QLineEdit *tst_RelationTables::nameEdit(wParameterRelationGroups &n_group, int n_row)
{
    // The name is a line edit placed in column 0 as a cell widget. The cast gives null for a row
    // that does not exist or a cell with another kind of widget.
    return qobject_cast<QLineEdit *>(table(n_group)->cellWidget(n_row, 0));
}

QComboBox *tst_RelationTables::typeBox(wParameterRelationGroups &n_group, int n_row)
{
    // Index 0 of this box is the number type and index 1 the text type, hence setCurrentIndex(1)
    // wherever a test turns a row into text.
    return qobject_cast<QComboBox *>(table(n_group)->cellWidget(n_row, 1));
}

// "name:type word" for every row, as the user sees the table.
QStringList tst_RelationTables::rowsOf(wParameterRelationGroups *n_group)
{
    // Reads the widgets instead of getParams() and getTypes(), so the display is checked apart
    // from the getters. An empty table gives an empty list.
    QStringList rows;
    for (int row = 0; row < table(*n_group)->rowCount(); ++row)
        rows << nameEdit(*n_group, row)->text() + ':' + typeBox(*n_group, row)->currentText();
    return rows;
}

void tst_RelationTables::newRowIsAnEmptyNumberUntilEdited()
{
    wParameterRelationGroups group;
    QCOMPARE(table(group)->columnCount(), 2);
    QCOMPARE(table(group)->horizontalHeaderItem(0)->text(), QStringLiteral("Наименование"));
    QCOMPARE(table(group)->horizontalHeaderItem(1)->text(), QStringLiteral("Тип"));

    QTest::mouseClick(group.findChild<QPushButton *>("btnAddParameter"), Qt::LeftButton);
    QCOMPARE(table(group)->rowCount(), 1);
    QCOMPARE(nameEdit(group, 0)->text(), QString());
    QCOMPARE(typeBox(group, 0)->count(), 2);
    QCOMPARE(typeBox(group, 0)->itemText(0), QStringLiteral("Число"));
    QCOMPARE(typeBox(group, 0)->itemText(1), QStringLiteral("Текст"));
    QCOMPARE(typeBox(group, 0)->currentIndex(), 0);
    // Adding an empty row does not count as a change yet; editing its type or name does.
    QVERIFY(!group.getIsChanged());

    typeBox(group, 0)->setCurrentIndex(1);
    QVERIFY(group.getIsChanged());
    // Lowered again so that typing the name has to raise the flag by itself.
    group.setIsChanged(false);
    QTest::keyClicks(nameEdit(group, 0), "x");
    QVERIFY(group.getIsChanged());
}

void tst_RelationTables::setParamsThenNamesThenTypes()
{
    wParameterRelationGroups group;
    // No type is given for a, so it falls back to the number type, which getTypes() reports as
    // QVariant::Double.
    group.setParams({ "a", "b" }, { { "b", QVariant::String } });
    QCOMPARE(rowsOf(&group), QStringList({ "a:Число", "b:Текст" }));
    QVERIFY(group.getIsChanged());
    QCOMPARE(group.getParams(), Names({ "a", "b" }));
    QCOMPARE(group.getTypes(), Types({ { "a", QVariant::Double }, { "b", QVariant::String } }));

    group.setIsChanged(false);
    // A list holding one empty name leaves the flag down, unlike the call above, which raised it.
    group.setParams({ QString() }, Types());
    QVERIFY(!group.getIsChanged());
}

void tst_RelationTables::readOnlyLocksNamesNotTypes()
{
    wParameterRelationGroups group;
    // Set before any row exists: the lock must also reach rows that setParams() creates later.
    group.setReadOnlyLineEdit(true);
    QVERIFY(group.findChild<QPushButton *>("btnAddParameter")->isHidden());
    QVERIFY(group.findChild<QPushButton *>("btnRemoveParameter")->isHidden());
    group.setParams({ "a" }, Types());
    QVERIFY(nameEdit(group, 0)->isReadOnly());
    QVERIFY(typeBox(group, 0)->isEnabled());

    group.setReadOnlyLineEdit(false);
    // The group is not shown in this test, so isVisible() would be false in either state;
    // isHidden() tells whether the button itself was hidden.
    QVERIFY(!group.findChild<QPushButton *>("btnAddParameter")->isHidden());
    // Unlocking brings the buttons back but leaves a row made under the lock with its read-only
    // name.
    QVERIFY(nameEdit(group, 0)->isReadOnly());
}

void tst_RelationTables::duplicateNamesKeepTheLowerType()
{
    wParameterRelationGroups group;
    group.setParams({ "a", "a" }, Types());
    // Row 0 stays a number and row 1 becomes text. The list of names keeps both entries, while the
    // hash has one key a, whose value comes from the row further down: String.
    typeBox(group, 1)->setCurrentIndex(1);
    QCOMPARE(group.getParams(), Names({ "a", "a" }));
    QCOMPARE(group.getTypes(), Types({ { "a", QVariant::String } }));
}

void tst_RelationTables::namesKeepTheirBlanks()
{
    wParameterRelationGroups group;
    QTest::mouseClick(group.findChild<QPushButton *>("btnAddParameter"), Qt::LeftButton);
    QTest::keyClicks(nameEdit(group, 0), " x y ");
    QCOMPARE(group.getParams(), Names({ " x y " }));
    // The same row read in two ways: getParams() keeps the blanks as typed, getAllCells() trims
    // the name and gives the number type as "0".
    QCOMPARE(group.getAllCells(), Names({ "x y", "0" }));
}

void tst_RelationTables::removingRowsMarksChangeAndForgetsNames()
{
    wParameterRelationGroups group;
    group.setParams({ "a", "b" }, Types());
    group.setIsChanged(false);
    auto *remove = group.findChild<QPushButton *>("btnRemoveParameter");

    // The remove button acts on the current row, so each removal has to choose one first.
    table(group)->setCurrentCell(0, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(group.getIsChanged());
    QCOMPARE(group.getParams(), Names({ "b" }));

    // After the first removal b has moved up from row 1 to row 0.
    table(group)->setCurrentCell(0, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(table(group)->rowCount(), 0);
    QCOMPARE(group.getParams(), Names());
    QCOMPARE(group.getTypes(), Types());

    group.setIsChanged(false);
    // Even with no row left to remove, the click raises the changed flag.
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(group.getIsChanged());
}

void tst_RelationTables::rowAddedAfterReadingIsPairedWithItsOwnName()
{
    wParameterRelationGroups group;
    group.setParams({ "a" }, Types());
    QTest::mouseClick(group.findChild<QPushButton *>("btnAddParameter"), Qt::LeftButton);
    QTest::keyClicks(nameEdit(group, 1), "s");
    // getTypes() is asked without a getParams() call before it, so the names must come from the
    // rows as they are now: a with Double, s with String.
    typeBox(group, 1)->setCurrentIndex(1);
    QCOMPARE(group.getTypes(), Types({ { "a", QVariant::Double }, { "s", QVariant::String } }));
}

void tst_RelationTables::analyzeKeepsGivenNamesAndTypes_data()
{
    QTest::addColumn<Names>("givenInputs");
    QTest::addColumn<Types>("givenTypes");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("inputRows");
    QTest::addColumn<QStringList>("outputRows");

    // The formula does not use a, so its row goes. Math.sqrt and 2.5 give no rows; x is left as
    // the one input, with the number type.
    QTest::newRow("given name no longer used")
        << Names { "a" } << Types { { "a", QVariant::String } } << "y = Math.sqrt(x) + 2.5"
        << QStringList { "x:Число" } << QStringList { "y:Число" };
    // The formula meets the names as b, a, c, yet the rows come as a, b, c: given names first in
    // their given order, then the new one. The output y set by the test gives way to z.
    QTest::newRow("given names keep order and type, new name follows")
        << Names { "a", "b" } << Types { { "a", QVariant::String } } << "z = b + a + c"
        << QStringList { "a:Текст", "b:Число", "c:Число" } << QStringList { "z:Число" };
}

void tst_RelationTables::analyzeKeepsGivenNamesAndTypes()
{
    QFETCH(Names, givenInputs);
    QFETCH(Types, givenTypes);
    QFETCH(QString, formula);
    QFETCH(QStringList, inputRows);
    QFETCH(QStringList, outputRows);

    wSimpleRelation editor;
    editor.setInputParameters(givenInputs, givenTypes);
    editor.setOutputParameters({ "y" }, { { "y", QVariant::Double } });
    QVERIFY(editor.verify());
    // Typing into the line edit is enough to make verify() false, although it was true just
    // before.
    QTest::keyClicks(editor.findChild<QLineEdit *>("leFormula"), formula);
    QVERIFY(!editor.verify());

    QVERIFY(editor.analyze());
    QVERIFY(editor.verify());
    QVERIFY(editor.check());
    // An accepted formula raises no message box.
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(rowsOf(editor.findChild<wParameterRelationGroups *>("inputParameters")), inputRows);
    QCOMPARE(rowsOf(editor.findChild<wParameterRelationGroups *>("outputParameters")), outputRows);
    QCOMPARE(editor.getBody(), formula);
    QCOMPARE(editor.getInputParams().size(), inputRows.size());
}

void tst_RelationTables::refusedFormulaLeavesTables()
{
    wSimpleRelation editor;
    editor.setInputParameters({ "a" }, Types());
    editor.setOutputParameters({ "y" }, Types());
    editor.setBodyFormula("y = a > 1");
    // The comparison sign makes the analysis fail, and the rows set before it stay as they were.
    QVERIFY(!editor.analyze());
    QVERIFY(!editor.verify());
    QCOMPARE(
        m_boxes, QStringList({ "Нельзя использовать символ >", "Отсутствуют входные параметры." }));
    QCOMPARE(rowsOf(editor.findChild<wParameterRelationGroups *>("inputParameters")),
        QStringList({ "a:Число" }));
    QCOMPARE(editor.getOutputParams(), Names({ "y" }));
}

void tst_RelationTables::thesaurusInsertsAtTheCursor_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("result");

    QTest::newRow("square root") << 0 << "Извлечение корня"
                                 << "y = Math.sqrt(x)";
    QTest::newRow("square root, english titles") << 1 << "Square root"
                                                 << "y = Math.sqrt(x)";
    QTest::newRow("clause template inserts a dash") << 0 << "Условная конструкция"
                                                    << "y = -";
}

void tst_RelationTables::thesaurusInsertsAtTheCursor()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, result);

    mathTezaurus tezaurus;
    // The file is handed over unopened; readTezaurus() has to open it.
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    tezaurus.readTezaurus(file);

    wSimpleRelation editor;
    editor.setTezarus(tezaurus.getTezaurusByLang(static_cast<mathTezaurus::lang>(language)));
    editor.setInputParameters({ "x" }, Types());
    editor.show();
    // The clicks below aim at item positions, which need a window that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    auto *tree = editor.findChild<QTreeWidget *>("twTezaurus");
    QCOMPARE(tree->topLevelItemCount(), 28);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Команда"));
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        QVERIFY(tree->topLevelItem(i - 1)->text(1) <= tree->topLevelItem(i)->text(1));

    auto *line = editor.findChild<QLineEdit *>("leFormula");
    line->setText("y = ");
    line->setCursorPosition(4);
    QVERIFY(!editor.verify());
    // Setting the parameters makes verify() true again, so the false at the end can come from the
    // inserted text and not from setText().
    editor.setInputParameters({ "x" }, Types());
    QVERIFY(editor.verify());

    const QList<QTreeWidgetItem *> found = tree->findItems(title, Qt::MatchExactly, 1);
    QCOMPARE(found.size(), 1);
    // An item outside the visible part has a rectangle outside the viewport, and the clicks would
    // miss it.
    tree->scrollToItem(found.first());
    const QRect rect = tree->visualItemRect(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());

    QCOMPARE(line->text(), result);
    // The cursor ends behind the inserted text: from 4 it moves to 16 for "y = Math.sqrt(x)" and
    // to 5 for "y = -".
    QCOMPARE(line->cursorPosition(), result.size());
    QVERIFY(!editor.verify());
}

void tst_RelationTables::unchangedRelationIsNoChange()
{
    wSimpleRelation editor;
    editor.setInputParameters({ "x" }, Types());
    editor.setOutputParameters({ "y" }, Types());
    editor.setBodyFormula("y = x");
    // With the old body equal to the formula, check() reports no change until analyze() has run;
    // after that it answers true although the text is still the same.
    editor.setOldBody("y = x");
    QVERIFY(!editor.check());
    QVERIFY(!editor.verify());

    QVERIFY(editor.analyze());
    QVERIFY(editor.check());
}

// Widgets need the QApplication that this macro creates. The .moc file is included after it
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_RelationTables)
#include "tst_relationtables.moc"
