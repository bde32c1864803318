/*
 * Tests the dialog that builds a script condition from rows of operator and value, joined by logic
 * rows. The helper fill() adds rows through the dialog's own actions and sets them, and
 * getConstraintBody() then returns the script text. Some tests compare that text exactly, others
 * run it in a script engine to see what it means. The rest cover validation on OK, cancelling, and
 * row handling. Message boxes are caught by a presenter and kept as "title: text".
 */
#include "PrimitiveWidgets/wBaseComparisonConstraint.h"
#include "PrimitiveWidgets/wLogicComparisonConstraint.h"
#include "UserMessageBox.h"
#include "WidgetAreas/dBaseConstraintInParameter.h"
#include "WidgetAreas/wGeneratorConstraint.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScriptEngine>
#include <QTimer>
#include <QtTest>

namespace {

// One comparison as a test describes it. The logic of the last row is ignored, because n rows have
// only n - 1 joins.
struct Row
{
    QString op;
    QString value;
    QString logic; // joins this row to the next one
};
typedef QList<Row> Rows;

QComboBox *operatorOf(wBaseComparisonConstraint *n_row)
{
    return n_row->findChild<QComboBox *>(QStringLiteral("comboBox"));
}

QLineEdit *valueOf(wBaseComparisonConstraint *n_row)
{
    return n_row->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
}

// Finds an action by its exact object name and gives null if there is none, so a renamed action
// breaks the tests that trigger it.
QAction *action(dBaseConstraintInParameter &n_dialog, const char *n_name)
{
    return n_dialog.findChild<QAction *>(QLatin1String(n_name));
}

void fill(dBaseConstraintInParameter &n_dialog, const Rows &n_rows)
{
    // The dialog starts with one comparison row, so the count begins at 1: three rows need two
    // triggers.
    for (int i = 1; i < n_rows.size(); ++i)
        action(n_dialog, "aAddComparison")->trigger();
    // Both lists are fetched after the rows have been added, so that they include the new ones.
    const auto comparisons = n_dialog.comparisonRows();
    const auto logics = n_dialog.logicRows();
    for (int i = 0; i < n_rows.size(); ++i) {
        operatorOf(comparisons.at(i))->setCurrentText(n_rows.at(i).op);
        // setText() is not held back by an input validator, unlike typed keys. Values such as
        // "1,5" or "abc" therefore reach the dialog unchanged.
        valueOf(comparisons.at(i))->setText(n_rows.at(i).value);
        // There is one logic row fewer than comparisons, so the last comparison must skip this
        // step.
        if (i < logics.size())
            logics.at(i)->findChild<QComboBox *>()->setCurrentText(n_rows.at(i).logic);
    }
}

QStringList items(QComboBox *n_box)
{
    QStringList result;
    for (int i = 0; i < n_box->count(); ++i)
        result << n_box->itemText(i);
    return result;
}

// Runs a body the way a constraint relation does and returns its flag.
QVariant runBody(const QString &n_body, const QVariant &n_x)
{
    QScriptEngine engine;
    // The parameter becomes a global named X, so bodies run here need setParameterName() to have
    // been called with "X".
    engine.globalObject().setProperty(QStringLiteral("X"), engine.toScriptValue(n_x));
    // Declared without a value, so a body that sets nothing gives back an invalid variant rather
    // than false.
    engine.evaluate(QStringLiteral("var flag;"));
    engine.evaluate(n_body);
    // Syntax errors in the body count as exceptions too. They come back as text, so a broken body
    // cannot pass for a condition that is merely false.
    if (engine.hasUncaughtException())
        return QStringLiteral("exception");
    return engine.globalObject().property(QStringLiteral("flag")).toVariant();
}

} // namespace

// Lets Rows be stored in a QVariant, which test data columns need. The macro has to stand outside
// every namespace, and so comes after the unnamed one is closed.
Q_DECLARE_METATYPE(Rows)

class tst_ConstraintBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithOneRowOfTheTypesOperators_data();
    void startsWithOneRowOfTheTypesOperators();
    void addAndRemoveKeepTheFirstComparison();
    void bodyTexts_data();
    void bodyTexts();
    void hostileTextStaysOneValue_data();
    void hostileTextStaysOneValue();
    void numberRowRefusesTypedLetters();
    void okRefusesANonNumber_data();
    void okRefusesANonNumber();
    void cancelRejects();
    void realDialogAcceptsThroughOk();
    void generatorPageIsEmpty();

private:
    QStringList m_messages;
};

void tst_ConstraintBuilder::initTestCase()
{
    Q_INIT_RESOURCE(lunor_images);
}

// Runs before each test function and data row. Title and text are joined with a colon, so the
// expected messages below have to carry both parts.
void tst_ConstraintBuilder::init()
{
    m_messages.clear();
    UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &n_title,
                                     const QString &n_text, QMessageBox::StandardButtons) {
        m_messages << n_title + QStringLiteral(": ") + n_text;
        return QMessageBox::Ok;
    });
}

void tst_ConstraintBuilder::cleanup()
{
    UserMessageBox::setPresenter({});
}

void tst_ConstraintBuilder::startsWithOneRowOfTheTypesOperators_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("operators");
    QTest::newRow("number") << int(QVariant::Double)
                            << QStringList { ">", "<", ">=", "<=", "==", "!=" };
    QTest::newRow("text") << int(QVariant::String) << QStringList { "==", "!=" };
    // Int stands for the types that are neither Double nor String: it gets the six number
    // operators, not the two for text.
    QTest::newRow("other types as number")
        << int(QVariant::Int) << QStringList { ">", "<", ">=", "<=", "==", "!=" };
}

void tst_ConstraintBuilder::startsWithOneRowOfTheTypesOperators()
{
    QFETCH(int, type);
    QFETCH(QStringList, operators);
    // Braces keep this an object. With parentheses it would be read as the declaration of a
    // function with a parameter called type.
    dBaseConstraintInParameter dialog { QVariant::Type(type) };
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Создать ограничение"));
    QCOMPARE(dialog.comparisonRows().size(), 1);
    QVERIFY(dialog.logicRows().isEmpty());
    QComboBox *box = operatorOf(dialog.comparisonRows().first());
    QCOMPARE(items(box), operators);
    QCOMPARE(box->currentText(), operators.first());
    QCOMPARE(
        action(dialog, "aAddComparison")->text(), QStringLiteral("Добавить оператор сравнения"));
    QCOMPARE(
        action(dialog, "aRemoveComparison")->text(), QStringLiteral("Удалить оператор сравнения"));
}

void tst_ConstraintBuilder::addAndRemoveKeepTheFirstComparison()
{
    dBaseConstraintInParameter dialog(QVariant::Double);
    dialog.setParameterName(QStringLiteral("X"));
    QAction *add = action(dialog, "aAddComparison");
    QAction *remove = action(dialog, "aRemoveComparison");
    QWidget *first = dialog.comparisonRows().first();
    valueOf(dialog.comparisonRows().first())->setText(QStringLiteral("5"));

    // With a single row left, removing does nothing: the first comparison can never be taken away.
    remove->trigger();
    QCOMPARE(dialog.comparisonRows().size(), 1);

    add->trigger();
    add->trigger();
    QCOMPARE(dialog.comparisonRows().size(), 3);
    QCOMPARE(dialog.logicRows().size(), 2);
    QCOMPARE(dialog.logicRows().first()->getLogicComparison(), QStringLiteral("&&"));
    QCOMPARE(
        items(dialog.logicRows().first()->findChild<QComboBox *>()), (QStringList { "&&", "||" }));
    // A QPointer turns null when its widget is destroyed. The checks after the next trigger
    // therefore show that removal deletes both widgets at once, with no event loop running in
    // between.
    QPointer<QWidget> lastComparison = dialog.comparisonRows().last();
    QPointer<QWidget> lastLogic = dialog.logicRows().last();

    remove->trigger();
    QVERIFY(lastComparison.isNull());
    QVERIFY(lastLogic.isNull());
    // Two more removals follow the first one, so the row count goes 3, 2, 1 and then stays at 1.
    remove->trigger();
    remove->trigger();
    QCOMPARE(dialog.comparisonRows().size(), 1);
    // The same widget must remain, not a new one, and the value 5 typed before the changes must
    // still be in the body.
    QCOMPARE(dialog.comparisonRows().first(), first);
    QVERIFY(dialog.logicRows().isEmpty());
    QCOMPARE(dialog.getConstraintBody(),
        QStringLiteral("if((X > 5 )){flag = true;} else {flag = false;}"));
}

void tst_ConstraintBuilder::bodyTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("body");
    // Each row yields "(X op value )" with a blank before the bracket. The text here begins with
    // the bracket that closes the "if(" around all the rows.
    const QString end = QStringLiteral("){flag = true;} else {flag = false;}");
    QTest::newRow("one number row")
        << int(QVariant::Double) << Rows { { ">", "5", "" } } << "if((X > 5 )" + end;
    QTest::newRow("two rows joined by and")
        << int(QVariant::Double) << Rows { { ">", "1", "&&" }, { "<", "9", "" } }
        << "if((X > 1 )&&(X < 9 )" + end;
    // No brackets are put around groups, so the script's own precedence applies: && binds tighter
    // than ||, and this reads as X <= -2.5, or else both X >= 1000 and X != 7. It also shows that
    // 1e3 is written out as 1000.
    QTest::newRow("three rows with or")
        << int(QVariant::Double)
        << Rows { { "<=", "-2.5", "||" }, { ">=", "1e3", "&&" }, { "!=", "7", "" } }
        << "if((X <= -2.5 )||(X >= 1000 )&&(X != 7 )" + end;
    QTest::newRow("decimal comma")
        << int(QVariant::Double) << Rows { { "==", "1,5", "" } } << "if((X == 1.5 )" + end;
    // Copied as typed, 010 could be taken by a script engine as octal 8. The number is rewritten,
    // so the body says 10.
    QTest::newRow("leading zero is no octal")
        << int(QVariant::Double) << Rows { { "<", "010", "" } } << "if((X < 10 )" + end;
    QTest::newRow("text") << int(QVariant::String) << Rows { { "==", "abc", "" } }
                          << "if((X == \"abc\" )" + end;
    QTest::newRow("empty text") << int(QVariant::String) << Rows { { "!=", "", "" } }
                                << "if((X != \"\" )" + end;
    QTest::newRow("quote") << int(QVariant::String) << Rows { { "==", "a\"b", "" } }
                           << "if((X == \"a\\\"b\" )" + end;
    // A lone backslash at the end would escape the closing quote and leave the string open, so it
    // is doubled.
    QTest::newRow("backslash") << int(QVariant::String) << Rows { { "==", "a\\", "" } }
                               << "if((X == \"a\\\\\" )" + end;
    // A raw line break may not stand inside a script string, so both kinds are written as escape
    // sequences.
    QTest::newRow("line break") << int(QVariant::String) << Rows { { "==", "a\nb\r", "" } }
                                << "if((X == \"a\\nb\\r\" )" + end;
    QTest::newRow("injected or") << int(QVariant::String) << Rows { { "==", "a\" || \"1", "" } }
                                 << "if((X == \"a\\\" || \\\"1\" )" + end;
}

void tst_ConstraintBuilder::bodyTexts()
{
    QFETCH(int, type);
    QFETCH(Rows, rows);
    QFETCH(QString, body);
    dBaseConstraintInParameter dialog { QVariant::Type(type) };
    dialog.setParameterName(QStringLiteral("X"));
    fill(dialog, rows);
    QCOMPARE(dialog.getConstraintBody(), body);
}

void tst_ConstraintBuilder::hostileTextStaysOneValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("quote") << QStringLiteral("a\"b");
    QTest::newRow("backslash") << QStringLiteral("a\\");
    QTest::newRow("injected or") << QStringLiteral("a\" || \"1");
    QTest::newRow("closing the body") << QStringLiteral("\")){flag = true;} //");
    // U+2028 is a line separator, which older script rules treat as a line end inside a string, so
    // it needs the same care as an ordinary break.
    QTest::newRow("line breaks") << QStringLiteral("a\nb\u2028c");
}

// The condition holds for the typed text itself and for nothing else.
void tst_ConstraintBuilder::hostileTextStaysOneValue()
{
    QFETCH(QString, value);
    dBaseConstraintInParameter dialog(QVariant::String);
    dialog.setParameterName(QStringLiteral("X"));
    fill(dialog, Rows { { "==", value, "" } });
    const QString body = dialog.getConstraintBody();
    QCOMPARE(runBody(body, value), QVariant(true));
    // If a typed quote ended the string early, the "injected or" row would read X == "a" || "1",
    // which counts as true whatever X is. Trying other texts would reveal that.
    QCOMPARE(runBody(body, QStringLiteral("other")), QVariant(false));
    QCOMPARE(runBody(body, QStringLiteral("1")), QVariant(false));
}

void tst_ConstraintBuilder::numberRowRefusesTypedLetters()
{
    dBaseConstraintInParameter dialog(QVariant::Double);
    QLineEdit *field = valueOf(dialog.comparisonRows().first());
    QTest::keyClicks(field, QStringLiteral("1a2) || (1"));
    // Letters, blanks, bars and brackets are dropped one key at a time, so 1a2) || (1 leaves just
    // the digits 1, 2 and 1.
    QCOMPARE(field->text(), QStringLiteral("121"));

    dBaseConstraintInParameter textDialog(QVariant::String);
    QLineEdit *textField = valueOf(textDialog.comparisonRows().first());
    // The text row has no such filter and keeps the letter.
    QTest::keyClicks(textField, QStringLiteral("1a2"));
    QCOMPARE(textField->text(), QStringLiteral("1a2"));
}

// Blanks around a number are accepted, while pieces that only begin one, such as "-" and "1e", are
// refused. "inf" and "1e999" are there because they do not stand for a finite double, whose limit
// is about 1.8e308.
void tst_ConstraintBuilder::okRefusesANonNumber_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("number") << QStringLiteral("12.5") << true;
    QTest::newRow("blanks around a number") << QStringLiteral(" 7 ") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters") << QStringLiteral("abc") << false;
    QTest::newRow("script") << QStringLiteral("1) || (1") << false;
    QTest::newRow("lone sign") << QStringLiteral("-") << false;
    QTest::newRow("unfinished exponent") << QStringLiteral("1e") << false;
    QTest::newRow("infinity") << QStringLiteral("inf") << false;
    QTest::newRow("overflow") << QStringLiteral("1e999") << false;
}

void tst_ConstraintBuilder::okRefusesANonNumber()
{
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    dBaseConstraintInParameter dialog(QVariant::Double);
    QAction *add = action(dialog, "aAddComparison");
    // The tested value goes into a second row while the first holds a valid 1, so checking the
    // first row alone would not be enough to pass.
    add->trigger();
    valueOf(dialog.comparisonRows().first())->setText(QStringLiteral("1"));
    valueOf(dialog.comparisonRows().last())->setText(value);
    dialog.show();
    // findChild() matches the object name letter by letter, so it must be spelled here just as it
    // is in the dialog.
    QDialogButtonBox *buttons
        = dialog.findChild<QDialogButtonBox *>(QStringLiteral("okCancleButton"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // A dialog that has not been closed also reports Rejected, as that is the initial result. Only
    // the visibility shows that OK was refused and the window stayed open.
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
        QVERIFY(m_messages.isEmpty());
    } else {
        QCOMPARE(m_messages, QStringList { QStringLiteral("Ошибка: Ввели текст вместо числа.") });
        // The "letters" row gives this check its force: the refused text must not turn up in the
        // body either.
        QVERIFY(!dialog.getConstraintBody().contains(QLatin1String("abc")));
    }
}

void tst_ConstraintBuilder::cancelRejects()
{
    dBaseConstraintInParameter dialog(QVariant::Double);
    dialog.show();
    QDialogButtonBox *buttons
        = dialog.findChild<QDialogButtonBox *>(QStringLiteral("okCancleButton"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_messages.isEmpty());
}

void tst_ConstraintBuilder::realDialogAcceptsThroughOk()
{
    dBaseConstraintInParameter dialog(QVariant::Double);
    dialog.setParameterName(QStringLiteral("X"));
    valueOf(dialog.comparisonRows().first())->setText(QStringLiteral("5"));
    // Queued before exec(), which does not return until the dialog closes. The click is delivered
    // once its event loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.getConstraintBody(),
        QStringLiteral("if((X > 5 )){flag = true;} else {flag = false;}"));
}

void tst_ConstraintBuilder::generatorPageIsEmpty()
{
    wGeneratorConstraint page;
    QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(page.size(), QSize(400, 300));
    // The search covers children at every depth, so adding any widget to this page means changing
    // this test.
    QVERIFY(page.findChildren<QWidget *>().isEmpty());
}

QTEST_MAIN(tst_ConstraintBuilder)
#include "tst_constraintbuilder.moc"
