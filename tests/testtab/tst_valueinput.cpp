/*
 * Puts one value input through its setters and through simulated typing and pasting, then checks
 * its text, the value it reports, its colour and its flags. Qt Test calls init() and cleanup()
 * around each test function and each data row, so no text, colour or flag carries over. The
 * allowed type is set first in each test because hint, validator and the reading of commas follow
 * from it. Setters write as the program does, while key events pass the validator as a user's
 * typing does, and several tests mix the two to see how one affects the marks left by the other.
 */
#include "../common/DefaultLocale.h"
#include "../common/FieldEntry.h"
#include "PrimitiveWidgets/NumberNotationValidator.h"
#include "PrimitiveWidgets/widgetLineEditWithUIDMember.h"

#include <QLineEdit>
#include <QtTest>

// The typed value input of the model test tab: hints, number handling, colours and flags.
class tst_ValueInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typeGivesHintAndValidator_data();
    void typeGivesHintAndValidator();
    void valueReadsCommasAsDotsInNumbers_data();
    void valueReadsCommasAsDotsInNumbers();
    void numberFieldTakesNumbersAsTheProgramWritesThem_data();
    void numberFieldTakesNumbersAsTheProgramWritesThem();
    void checkType_data();
    void checkType();
    void emptyDefaultChangesNothing();
    void settersColourTheTextAndSetTheFlags();
    void resultOverTheSameTextKeepsItAsPreviousValue();
    void typingKeepsTheColourUntilTheFieldIsEmptied();
    void changedFlagComparesWithTheDefault();
    void blanksCountAsEmpty();
    void previousValueOfANumberIsStoredDotted();

private:
    // Looks the inner field up by object name at each call, so it follows the current m_input. The
    // name must match the one the widget gives its child, since the tests use the pointer without
    // a null check.
    QLineEdit *edit() const { return m_input->findChild<QLineEdit *>(QStringLiteral("lineEdit")); }
    // Reads the palette's text role, so the colour checks hold only while the widget colours its
    // text through the palette and not through a style sheet.
    QColor colour() const { return edit()->palette().color(QPalette::Text); }

    // Has no parent widget, so the fixture owns it: made in init(), deleted and set to null in
    // cleanup().
    widgetLineEditWithUIDMember *m_input = nullptr;
};

void tst_ValueInput::init()
{
    m_input = new widgetLineEditWithUIDMember();
    m_input->setUID(QStringLiteral("P1"));
}

void tst_ValueInput::cleanup()
{
    delete m_input;
    m_input = nullptr;
}

void tst_ValueInput::typeGivesHintAndValidator_data()
{
    // A cell's type must match its column, so each row casts the enum to int and the test casts it
    // back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("validated");
    QTest::newRow("double") << int(QVariant::Double) << QStringLiteral("Число") << true;
    QTest::newRow("string") << int(QVariant::String) << QStringLiteral("Текст") << false;
    QTest::newRow("int") << int(QVariant::Int) << QStringLiteral("Текст") << false;
    QTest::newRow("bool") << int(QVariant::Bool) << QStringLiteral("Текст") << false;
}

void tst_ValueInput::typeGivesHintAndValidator()
{
    QFETCH(int, type);
    QFETCH(QString, hint);
    QFETCH(bool, validated);
    // Starting from Double makes the second call take something away: for the text rows the
    // validator must go and the hint must change. On a fresh input those rows could pass with no
    // validator ever having been set.
    m_input->setAllowedType(QVariant::Double);
    m_input->setAllowedType(QVariant::Type(type));
    QCOMPARE(m_input->getAllowedType(), QVariant::Type(type));
    QCOMPARE(edit()->placeholderText(), hint);
    QCOMPARE(edit()->validator() != nullptr, validated);
    if (validated) {
        // Standard notation has no exponent, which agrees with the "2e3" and "1e5" rows further
        // down, where the e is not taken.
        QCOMPARE(qobject_cast<const NumberNotationValidator *>(edit()->validator())->notation(),
            QDoubleValidator::StandardNotation);
    }
}

void tst_ValueInput::valueReadsCommasAsDotsInNumbers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    QTest::newRow("number with comma") << int(QVariant::Double) << "1,5"
                                       << "1.5";
    QTest::newRow("text with comma") << int(QVariant::String) << "1,5"
                                     << "1,5";
    // The comma is replaced for Double alone. An int input hands over "1,5" as it stands, so
    // whoever reads it has to deal with the comma.
    QTest::newRow("int keeps its text") << int(QVariant::Int) << "1,5"
                                        << "1,5";
    QTest::newRow("empty number") << int(QVariant::Double) << ""
                                  << "";
}

void tst_ValueInput::valueReadsCommasAsDotsInNumbers()
{
    QFETCH(int, type);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    m_input->setAllowedType(QVariant::Type(type));
    m_input->setValue(shown);
    QCOMPARE(m_input->getValue(), value);
    // Only the returned value is dotted; the field goes on showing the comma that was put in.
    QCOMPARE(edit()->text(), shown);
}

// Typed text is judged key by key, so a refused character drops out and the rest stays; pasted
// text is judged as a whole, so one bad character leaves the field empty. "1 234,5" therefore ends
// as "1234,5" when typed and as "" when pasted.
void tst_ValueInput::numberFieldTakesNumbersAsTheProgramWritesThem_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    const QLocale russian = DefaultLocale::russian();
    const QLocale c = QLocale::c();
    QTest::newRow("point typed, Russian") << russian << false << "3.5"
                                          << "3.5";
    QTest::newRow("comma typed, Russian") << russian << false << "3,5"
                                          << "3,5";
    QTest::newRow("point typed, C") << c << false << "3.5"
                                    << "3.5";
    QTest::newRow("comma typed, C") << c << false << "3,5"
                                    << "3,5";
    // The field passes through "-" and "-." on the way, so unfinished numbers must be let through
    // while typing.
    QTest::newRow("sign and a bare point") << russian << false << "-.25"
                                           << "-.25";
    QTest::newRow("plus sign and a closing comma") << c << false << "+7,"
                                                   << "+7,";
    // After "1.2" the comma would be a second decimal separator and is refused, then the 3 is
    // appended: "1.23".
    QTest::newRow("a second point dropped") << russian << false << "1.2,3"
                                            << "1.23";
    QTest::newRow("a group separator dropped") << russian << false << "1 234,5"
                                               << "1234,5";
    QTest::newRow("a no-break group separator dropped")
        << russian << false << QStringLiteral("1\u00a0234,5") << "1234,5";
    // Only the e is refused, so the digits around it close up to 23, which is not the number 2e3
    // stands for.
    QTest::newRow("an exponent dropped") << russian << false << "2e3"
                                         << "23";
    QTest::newRow("letters dropped") << c << false << "x1y"
                                     << "1";
    QTest::newRow("point pasted, Russian") << russian << true << "3.75"
                                           << "3.75";
    QTest::newRow("comma pasted, C") << c << true << "3,75"
                                     << "3,75";
    QTest::newRow("group separator pasted") << russian << true << "1 234,5"
                                            << "";
    QTest::newRow("no-break group separator pasted")
        << russian << true << QStringLiteral("1\u00a0234,5") << "";
    QTest::newRow("exponent pasted") << russian << true << "1e5"
                                     << "";
}

// Whatever the locale, a number field takes the point as the program writes it and the comma
// as the run reads it; what the run cannot read is never shown.
void tst_ValueInput::numberFieldTakesNumbersAsTheProgramWritesThem()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    // Stands before the field so that the field is built and used under this row's locale. m_input
    // was already built in init(), before that locale was in place, so the test works on a field
    // of its own.
    const DefaultLocale defaultLocale(locale);
    widgetLineEditWithUIDMember field;
    field.setAllowedType(QVariant::Double);
    QLineEdit *line = field.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    enterText(line, input, pasted);
    QCOMPARE(line->text(), shown);
    // The value is the shown text with its comma dotted and nothing else tidied: "+7," gives
    // "+7.".
    QCOMPARE(field.getValue(), QString(shown).replace(QLatin1Char(','), QLatin1Char('.')));
}

// The zero rows make sure that a number equal to zero is not taken for a failed conversion.
// "1,2,3" fails because dotting its commas leaves no number, and an empty text fits because no
// value is not a wrong value.
void tst_ValueInput::checkType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    const int number = QVariant::Double;
    QTest::newRow("12") << number << "12" << true;
    QTest::newRow("1.5") << number << "1.5" << true;
    QTest::newRow("1,5") << number << "1,5" << true;
    QTest::newRow("0.0") << number << "0.0" << true;
    QTest::newRow("0,0") << number << "0,0" << true;
    QTest::newRow("-0") << number << "-0" << true;
    QTest::newRow("abc") << number << "abc" << false;
    QTest::newRow("1,2,3") << number << "1,2,3" << false;
    QTest::newRow("empty") << number << "" << true;
    QTest::newRow("abc as text") << int(QVariant::String) << "abc" << true;
    // An int input has no validator, so this check is what catches a word in it.
    QTest::newRow("abc as int") << int(QVariant::Int) << "abc" << false;
}

void tst_ValueInput::checkType()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    m_input->setAllowedType(QVariant::Type(type));
    // Setting the text from the program gets past the validator; that is how "abc" can stand in a
    // number field here. Had it been dropped, the empty field would have passed the check.
    m_input->setValue(text);
    QCOMPARE(m_input->checkType(), fits);
}

// An empty default must not wipe a result already shown: text, red colour and flag all stay. The
// previous value is empty because the field was empty when the 7 was written.
void tst_ValueInput::emptyDefaultChangesNothing()
{
    m_input->setAllowedType(QVariant::Double);
    m_input->setResultValue(QStringLiteral("7"));
    m_input->setDefaultValue(QString());
    QCOMPARE(edit()->text(), QStringLiteral("7"));
    QCOMPARE(colour(), QColor(Qt::red));
    QVERIFY(m_input->getResultFlag());
    QCOMPARE(m_input->getPreviousValue(), QString());
}

void tst_ValueInput::settersColourTheTextAndSetTheFlags()
{
    m_input->setAllowedType(QVariant::Double);
    m_input->setDefaultValue(QStringLiteral("5"));
    QCOMPARE(colour(), QColor(Qt::blue));
    QVERIFY(!m_input->getResultFlag());

    m_input->setResultValue(QStringLiteral("9"));
    QCOMPARE(colour(), QColor(Qt::red));
    QVERIFY(m_input->getResultFlag());
    QCOMPARE(m_input->getPreviousValue(), QStringLiteral("5"));

    // Going back to the 5 gives black, not the blue it had as a default: the colour tells how the
    // text got there, not whether it equals the default.
    m_input->setPreviousValue();
    QCOMPARE(edit()->text(), QStringLiteral("5"));
    QCOMPARE(colour(), QColor(Qt::black));
    QVERIFY(!m_input->getResultFlag());

    // An empty result is still a result, so the flag goes on with nothing shown, and only clearing
    // the contents takes it off.
    m_input->setResultValue(QString());
    QCOMPARE(edit()->text(), QString());
    QVERIFY(m_input->getResultFlag());
    m_input->clearContents();
    QCOMPARE(colour(), QColor(Qt::black));
    QVERIFY(!m_input->getResultFlag());
}

// QLineEdit sends no textChanged when the new text equals the old one, so the flag and the
// previous value must not depend on that signal.
void tst_ValueInput::resultOverTheSameTextKeepsItAsPreviousValue()
{
    m_input->setAllowedType(QVariant::String);
    m_input->setValue(QStringLiteral("x"));
    m_input->setResultValue(QStringLiteral("x"));
    QCOMPARE(m_input->getPreviousValue(), QStringLiteral("x"));
    QVERIFY(m_input->getResultFlag());
}

void tst_ValueInput::typingKeepsTheColourUntilTheFieldIsEmptied()
{
    m_input->setAllowedType(QVariant::Double);
    m_input->setDefaultValue(QStringLiteral("5"));
    // The cursor stands at the end after the text is set, so the key is appended: "5" becomes
    // "51".
    QTest::keyClicks(edit(), QStringLiteral("1"));
    QCOMPARE(edit()->text(), QStringLiteral("51"));
    QCOMPARE(colour(), QColor(Qt::blue));
    edit()->selectAll();
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QCOMPARE(colour(), QColor(Qt::black));
    QTest::keyClicks(edit(), QStringLiteral("2"));
    QCOMPARE(colour(), QColor(Qt::black));

    m_input->setResultValue(QStringLiteral("3"));
    QTest::keyClicks(edit(), QStringLiteral("4"));
    QCOMPARE(colour(), QColor(Qt::red));
    // Typing "4" after the result ends the result flag while the red stays, so the colour alone
    // does not tell whether the text is still a result.
    QVERIFY(!m_input->getResultFlag());
}

// The flag is on right after the default is set and at "51", and goes off once editing brings the
// text back to "5".
void tst_ValueInput::changedFlagComparesWithTheDefault()
{
    m_input->setAllowedType(QVariant::Double);
    m_input->setDefaultValue(QStringLiteral("5"));
    QVERIFY(m_input->isChanged());
    QTest::keyClicks(edit(), QStringLiteral("1"));
    QVERIFY(m_input->isChanged());
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QVERIFY(!m_input->isChanged());
}

// Blanks are ignored for the emptiness test but kept in the value, so isEmpty() and an empty
// getValue() are not interchangeable.
void tst_ValueInput::blanksCountAsEmpty()
{
    m_input->setAllowedType(QVariant::String);
    m_input->setValue(QStringLiteral("  "));
    QVERIFY(m_input->isEmpty());
    QCOMPARE(m_input->getValue(), QStringLiteral("  "));
}

// The dotted form is what gets stored, so going back shows "1.5" and the comma first entered is
// lost.
void tst_ValueInput::previousValueOfANumberIsStoredDotted()
{
    m_input->setAllowedType(QVariant::Double);
    m_input->setValue(QStringLiteral("1,5"));
    m_input->setResultValue(QStringLiteral("2"));
    QCOMPARE(m_input->getPreviousValue(), QStringLiteral("1.5"));
    m_input->setPreviousValue();
    QCOMPARE(edit()->text(), QStringLiteral("1.5"));
}

// Widgets need a QApplication, which this macro creates. The moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_ValueInput)
#include "tst_valueinput.moc"
