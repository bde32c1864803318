/*
 * Tries the length limits of a line edit and a text edit by sending keys, pasting and setting
 * texts on fields that are never shown. Texts set through the limit object play the part of the
 * model's and may exceed the limit; input made in the field itself is held to it. For the text
 * edit the tests connect textChanged to keep() themselves, so that the limit is applied after each
 * change.
 */
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "PrimitiveWidgets/PlainTextLengthLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

namespace {
const int NAME_LIMIT = 255;
const int DESCRIPTION_LIMIT = 5000;

// A text of the given length whose characters tell their places apart.
QString textOf(int n_length)
{
    QString text;
    text.reserve(n_length);
    // The letters run from a to z and start over, so place 26 is 'a' again. A lost or shifted
    // character shows in a comparison.
    for (int i = 0; i < n_length; ++i)
        text.append(QChar(u'a' + i % 26));
    return text;
}
}

// The fields of names and descriptions limit what the user types, and hold a longer text of
// the model whole: the user may shorten such a text, never lengthen it.
class tst_LengthLimits : public QObject
{
    Q_OBJECT

private slots:
    void typedNameStopsAtTheLimit();
    void longNameOfTheModelIsHeldWholeAndOnlyShortened();
    void fieldWithoutLimitHoldsAnyLength();
    void typedDescriptionIsCutToTheLimit();
    void longDescriptionOfTheModelIsHeldWholeAndOnlyShortened();
    void untouchedDescriptionIsTheModelsExactly();
};

void tst_LengthLimits::typedNameStopsAtTheLimit()
{
    QLineEdit field;
    auto *limit = new LineLengthLimit(&field, NAME_LIMIT);
    QCOMPARE(field.maxLength(), NAME_LIMIT);
    // The five keys beyond the limit are ignored and the first 255 characters stay.
    QTest::keyClicks(&field, textOf(NAME_LIMIT + 5));
    QCOMPARE(field.text(), textOf(NAME_LIMIT));

    limit->setText(QStringLiteral("short"));
    QCOMPARE(field.maxLength(), NAME_LIMIT);
    QTest::keyClicks(&field, QStringLiteral("er"));
    QCOMPARE(field.text(), QStringLiteral("shorter"));
}

void tst_LengthLimits::longNameOfTheModelIsHeldWholeAndOnlyShortened()
{
    QLineEdit field;
    auto *limit = new LineLengthLimit(&field, NAME_LIMIT);
    const QString name = textOf(300);
    limit->setText(name);
    QCOMPARE(field.text(), name);

    // The text is 45 characters over the limit: a typed character is refused, and the cursor must
    // not move on.
    field.setCursorPosition(10);
    QTest::keyClick(&field, Qt::Key_X);
    QCOMPARE(field.text(), name);
    QCOMPARE(field.cursorPosition(), 10);

    QTest::keyClick(&field, Qt::Key_Backspace);
    // Backspace at position 10 removes the character at index 9. The 299 characters left are still
    // too many, so the next key is refused again.
    QCOMPARE(field.text(), name.left(9) + name.mid(10));
    QTest::keyClick(&field, Qt::Key_X);
    QCOMPARE(field.text().size(), 299);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Pasting over the whole selection is accepted, because the result is shorter than what it
    // replaces.
    field.selectAll();
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("pasted"));

    // Once the text is back within the limit, typing goes as far as the limit again.
    QTest::keyClicks(&field, textOf(NAME_LIMIT));
    QCOMPARE(field.text().size(), NAME_LIMIT);
}

void tst_LengthLimits::fieldWithoutLimitHoldsAnyLength()
{
    QLineEdit field;
    // A QLineEdit holds 32767 characters by default and would cut this text of a million.
    LineLengthLimit::holdAnyLength(&field);
    const QString body = textOf(1000 * 1000);
    field.setText(body);
    QCOMPARE(field.text(), body);
    QTest::keyClick(&field, Qt::Key_X);
    QCOMPARE(field.text(), body + QStringLiteral("x"));
}

void tst_LengthLimits::typedDescriptionIsCutToTheLimit()
{
    QTextEdit field;
    auto *limit = new PlainTextLengthLimit(&field, DESCRIPTION_LIMIT);
    connect(&field, &QTextEdit::textChanged, limit, [limit] { limit->keep(); });
    limit->setText(textOf(DESCRIPTION_LIMIT - 1));
    field.moveCursor(QTextCursor::End);
    // One place is free, so of the three characters only x stays, and the cursor ends right behind
    // it.
    field.insertPlainText(QStringLiteral("xyz"));
    QCOMPARE(field.toPlainText(), textOf(DESCRIPTION_LIMIT - 1) + QStringLiteral("x"));
    QCOMPARE(field.textCursor().position(), DESCRIPTION_LIMIT);
    QCOMPARE(limit->text(), field.toPlainText());
}

void tst_LengthLimits::longDescriptionOfTheModelIsHeldWholeAndOnlyShortened()
{
    QTextEdit field;
    auto *limit = new PlainTextLengthLimit(&field, DESCRIPTION_LIMIT);
    connect(&field, &QTextEdit::textChanged, limit, [limit] { limit->keep(); });
    const QString description = textOf(6000);
    limit->setText(description);
    QCOMPARE(field.toPlainText(), description);
    QCOMPARE(limit->text(), description);

    QTextCursor cursor = field.textCursor();
    cursor.setPosition(100);
    field.setTextCursor(cursor);
    // An edit that would lengthen an overlong text is taken back, cursor included.
    QTest::keyClick(&field, Qt::Key_X);
    QCOMPARE(field.toPlainText(), description);
    QCOMPARE(field.textCursor().position(), 100);

    QTest::keyClick(&field, Qt::Key_Backspace);
    const QString shortened = description.left(99) + description.mid(100);
    QCOMPARE(field.toPlainText(), shortened);
    QCOMPARE(limit->text(), shortened);
    QTest::keyClick(&field, Qt::Key_X);
    QCOMPARE(field.toPlainText(), shortened);
}

void tst_LengthLimits::untouchedDescriptionIsTheModelsExactly()
{
    QTextEdit field;
    auto *limit = new PlainTextLengthLimit(&field, DESCRIPTION_LIMIT);
    connect(&field, &QTextEdit::textChanged, limit, [limit] { limit->keep(); });
    // QTextEdit does not give these characters back: the no-break space returns as a plain space,
    // and the line and paragraph breaks as a newline. The limit must therefore return the text it
    // was given until the user edits it; afterwards the field's own text counts.
    const QString description = QStringLiteral("a\u00a0b\r\nc\u2029d");
    limit->setText(description);
    QVERIFY(field.toPlainText() != description);
    QCOMPARE(limit->text(), description);

    field.moveCursor(QTextCursor::End);
    QTest::keyClick(&field, Qt::Key_E);
    QCOMPARE(limit->text(), field.toPlainText());
}

QTEST_MAIN(tst_LengthLimits)
#include "tst_lengthlimits.moc"
