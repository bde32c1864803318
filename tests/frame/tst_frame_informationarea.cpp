/*
 * Checks the error list and the console as widgets on their own, without the mediators that feed
 * them. Messages go in through addError() and lines through setInformation(); the tests then read
 * the table cells, text blocks, icons and tool bar actions found beneath each page. Texts are
 * compared in Russian, shown when no translator is installed, and in English through one shared
 * translator that cleanup() removes after each test. Some tests also fix how the work is done,
 * such as one shared icon per kind and one removal for all rows.
 */
#include "MessageItem.h"
#include "WidgetAreas/wConsoleArea.h"
#include "WidgetAreas/wErrorArea.h"

#include <QAction>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

// The error list and the console as the user sees them.
class tst_FrameInformationArea : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; if it fails, Qt Test does not run the test functions.
    void initTestCase();
    void cleanup();

    void errorRowsKeepTheirOrderKindAndHiddenColumns();
    void unknownKindIsListedAsInformation();
    void isErrorChecked_data();
    void isErrorChecked();
    void errorListTexts_data();
    void errorListTexts();
    void errorListClearActionEmptiesIt();
    void errorRowsShareOneIconPerKind();
    void clearingRemovesAllErrorRowsAtOnce();
    void errorTextsArePlainAndNotEditable();

    void consoleLinesBecomeParagraphs_data();
    void consoleLinesBecomeParagraphs();
    void consoleShowsMarkupAsText();
    void consoleKeepsItsLastLineInView();
    void consoleClearActionEmptiesIt();
    void consoleTexts_data();
    void consoleTexts();

private:
    static QAction *clearAction(QWidget *n_page);
    void useEnglish(bool n_english);

    // installTranslator() does not take ownership, so the translator is a member and outlives the
    // tests that install it.
    QTranslator m_english;
};

void tst_FrameInformationArea::initTestCase()
{
    // Registers the resources by hand: when they sit in a static library the linker may drop their
    // initialiser, and icons and translation would not be found.
    Q_INIT_RESOURCE(lunor_images);
    Q_INIT_RESOURCE(lunor_translations);
    QVERIFY(m_english.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
}

void tst_FrameInformationArea::cleanup()
{
    // Done here and not at the end of a test, because a failed check returns early and would leave
    // English on for the next one. Removing a translator that is not installed does nothing.
    useEnglish(false);
}

QAction *tst_FrameInformationArea::clearAction(QWidget *n_page)
{
    auto *toolBar = n_page->findChild<QToolBar *>();
    // Gives the action just when it is the single one on the tool bar; a page without a tool bar,
    // or with a second action, yields null.
    return toolBar && toolBar->actions().size() == 1 ? toolBar->actions().first() : nullptr;
}

void tst_FrameInformationArea::useEnglish(bool n_english)
{
    if (n_english)
        QCoreApplication::installTranslator(&m_english);
    else
        QCoreApplication::removeTranslator(&m_english);
}

void tst_FrameInformationArea::errorRowsKeepTheirOrderKindAndHiddenColumns()
{
    wErrorArea errors;
    MessageItem error(MESSAGE_ERROR, "e1", "Правило не привязано к отношению.");
    MessageItem warning(MESSAGE_WARNING, "w1", "Параметр без значения");
    MessageItem information(MESSAGE_INFORMATION, "", "Сведения");
    errors.addError(&error);
    errors.addError(&warning);
    errors.addError(&information);

    auto *table = errors.findChild<QTableWidget *>("twErorr");
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 3);
    QVERIFY(!table->isColumnHidden(0));
    // Columns 1 and 2 carry the id and the kind for the program's use; the user sees the text and
    // icon in column 0.
    QVERIFY(table->isColumnHidden(1));
    QVERIFY(table->isColumnHidden(2));
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);

    const QStringList texts { "Правило не привязано к отношению.", "Параметр без значения",
        "Сведения" };
    // An empty id still needs an item in its cell, since the loop below reads the text of each
    // one.
    const QStringList uids { "e1", "w1", "" };
    const QStringList kinds { "error", "warning", "information" };
    const QStringList icons { "error message", "warning message", "information message" };
    QCOMPARE(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(table->item(row, 0)->text(), texts.at(row));
        QCOMPARE(table->item(row, 1)->text(), uids.at(row));
        QCOMPARE(table->item(row, 2)->text(), kinds.at(row));
        const QIcon expected(QStringLiteral(":/prog/Images/16x16/%1.png").arg(icons.at(row)));
        // Without this check a missing image would give an empty expected picture, which an
        // equally empty table icon would match.
        QVERIFY(!expected.isNull());
        // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and compared as
        // images.
        QCOMPARE(table->item(row, 0)->icon().pixmap(16).toImage(), expected.pixmap(16).toImage());
    }
}

void tst_FrameInformationArea::unknownKindIsListedAsInformation()
{
    wErrorArea errors;
    // The value 0 is none of the three kinds used in these tests. The message must still get a
    // row, filed as information, and must not count as an error.
    MessageItem unknown(MessageType(0), "x", "Без вида");
    errors.addError(&unknown);
    auto *table = errors.findChild<QTableWidget *>("twErorr");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("information"));
    QVERIFY(!errors.isErrorChecked());
}

void tst_FrameInformationArea::isErrorChecked_data()
{
    // The numbers are cast to MessageType: 1 is an error, 2 a warning and 3 information.
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("checked");

    QTest::newRow("empty list") << QList<int>() << QStringList() << false;
    // The error stands in the middle, so looking at just the first or the last row would miss it.
    QTest::newRow("one error among warnings")
        << QList<int> { 2, 1, 3 } << QStringList { "a", "b", "c" } << true;
    QTest::newRow("warnings and information only")
        << QList<int> { 2, 3 } << QStringList { "Предупреждение", "Сведения" } << false;
    // There is no message of kind 1 here, yet the answer is true: the word ERROR in the text
    // counts as well as the kind.
    QTest::newRow("a warning whose text mentions an ERROR")
        << QList<int> { 2 } << QStringList { "Script ERROR at line 3" } << true;
}

void tst_FrameInformationArea::isErrorChecked()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, texts);
    QFETCH(bool, checked);

    wErrorArea errors;
    for (int i = 0; i < kinds.size(); ++i) {
        // Each message is gone at the end of its loop pass, before isErrorChecked() is asked, so
        // the answer has to come from what the list took over.
        MessageItem message(MessageType(kinds.at(i)), QString(), texts.at(i));
        errors.addError(&message);
    }
    QCOMPARE(errors.isErrorChecked(), checked);
    // Clearing must also withdraw the answer, whatever it was before.
    errors.clear();
    QVERIFY(!errors.isErrorChecked());
}

void tst_FrameInformationArea::errorListTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("headingAtStart");
    QTest::addColumn<QString>("headingAfterRetranslation");
    QTest::addColumn<QString>("clear");

    QTest::newRow("Russian") << false << "Ошибки"
                             << "Проблемный объект"
                             << "Проблемы"
                             << "Очистить";
    QTest::newRow("English") << true << "Errors"
                             << "Problem element"
                             << "Problems"
                             << "Clear";
}

void tst_FrameInformationArea::errorListTexts()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, headingAtStart);
    QFETCH(QString, headingAfterRetranslation);
    QFETCH(QString, clear);

    // Installed before the list is built, so that the heading set during construction is already
    // translated.
    useEnglish(english);
    wErrorArea errors;
    auto *table = errors.findChild<QTableWidget *>("twErorr");
    // The heading has two wordings: the one after construction, and another once retranslateUI()
    // has run. The data rows carry both, for example "Problem element" and then "Problems".
    QCOMPARE(table->horizontalHeaderItem(0)->text(), headingAtStart);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("id"));
    QCOMPARE(clearAction(&errors)->text(), clear);
    QCOMPARE(clearAction(&errors)->icon().isNull(), false);

    // A temporary title makes sure that the expected one is put there by retranslateUI() and is
    // not left over from construction.
    errors.setTitle("временно");
    errors.retranslateUI();
    QCOMPARE(errors.windowTitle(), title);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), headingAfterRetranslation);
    QCOMPARE(clearAction(&errors)->toolTip(), clear);
    QVERIFY(!errors.windowIcon().isNull());
}

void tst_FrameInformationArea::errorListClearActionEmptiesIt()
{
    wErrorArea errors;
    MessageItem message(MESSAGE_ERROR, QString(), "ошибка");
    errors.addError(&message);
    errors.addError(&message);
    clearAction(&errors)->trigger();
    QCOMPARE(errors.findChild<QTableWidget *>("twErorr")->rowCount(), 0);
    // A second trigger meets an empty list and must leave it empty.
    clearAction(&errors)->trigger();
    QCOMPARE(errors.findChild<QTableWidget *>("twErorr")->rowCount(), 0);
}

// An icon made per row would read and decode its image once per message listed.
void tst_FrameInformationArea::errorRowsShareOneIconPerKind()
{
    wErrorArea errors;
    MessageItem error(MESSAGE_ERROR, QString(), "e");
    MessageItem warning(MESSAGE_WARNING, QString(), "w");
    // Errors land on the even rows 0, 2, 4 and warnings on the odd rows 1, 3, 5; the loop at the
    // end relies on this.
    for (int i = 0; i < 3; ++i) {
        errors.addError(&error);
        errors.addError(&warning);
    }
    auto *table = errors.findChild<QTableWidget *>("twErorr");
    // Copies of one QIcon share its cache key, while icons loaded separately get different keys
    // even from the same image. Equal keys therefore prove sharing, where equal pixels would not.
    const qint64 errorIcon = table->item(0, 0)->icon().cacheKey();
    const qint64 warningIcon = table->item(1, 0)->icon().cacheKey();
    QVERIFY(errorIcon != warningIcon);
    for (int row = 2; row < table->rowCount(); ++row)
        QCOMPARE(table->item(row, 0)->icon().cacheKey(), row % 2 ? warningIcon : errorIcon);
}

// Taking the rows one by one from the top would move every row below each time: a save that
// lists thousands of messages would pay for that quadratically at the next save.
void tst_FrameInformationArea::clearingRemovesAllErrorRowsAtOnce()
{
    wErrorArea errors;
    MessageItem message(MESSAGE_WARNING, QString(), "w");
    for (int i = 0; i < 5; ++i)
        errors.addError(&message);
    auto *table = errors.findChild<QTableWidget *>("twErorr");
    // Created after the rows are added and before clear(), so it sees the removal alone. Five
    // separate removals would count 5, and a reset of the model would count 0.
    QSignalSpy removed(table->model(), &QAbstractItemModel::rowsRemoved);
    errors.clear();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(table->rowCount(), 0);
    // The columns must survive, or the next message would have no cells to go into.
    QCOMPARE(table->columnCount(), 3);
    errors.addError(&message);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("w"));
}

void tst_FrameInformationArea::errorTextsArePlainAndNotEditable()
{
    wErrorArea errors;
    // Tags and the ampersand must reach the cell unchanged, neither interpreted nor escaped.
    MessageItem message(MESSAGE_ERROR, QString(), "<b>x</b> & y");
    errors.addError(&message);
    auto *table = errors.findChild<QTableWidget *>("twErorr");
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("<b>x</b> & y"));
}

void tst_FrameInformationArea::consoleLinesBecomeParagraphs_data()
{
    QTest::addColumn<QList<QStringList>>("batches");
    QTest::addColumn<QStringList>("paragraphs");

    // An empty document already has one block. Expecting exactly three paragraphs means that the
    // first line fills that block instead of leaving it blank above.
    QTest::newRow("one batch") << QList<QStringList> { { "Тест:", "Шаг №1", "Результат:" } }
                               << QStringList { "Тест:", "Шаг №1", "Результат:" };
    QTest::newRow("batches follow one another")
        << QList<QStringList> { { "a" }, { "b", "c" } } << QStringList { "a", "b", "c" };
    // The empty line gives a paragraph of its own, so two blocks are expected and not one.
    QTest::newRow("empty lines are paragraphs too")
        << QList<QStringList> { { "", "x" } } << QStringList { "", "x" };
    // The second batch has no lines at all and must not leave an empty paragraph behind, in
    // contrast to a batch holding an empty string.
    QTest::newRow("an empty batch adds nothing")
        << QList<QStringList> { { "a" }, {} } << QStringList { "a" };
}

void tst_FrameInformationArea::consoleLinesBecomeParagraphs()
{
    QFETCH(QList<QStringList>, batches);
    QFETCH(QStringList, paragraphs);

    wConsoleArea console;
    auto *text = console.findChild<QTextEdit *>("teConsole");
    QVERIFY(text->isReadOnly());
    for (const QStringList &batch : batches) {
        // The cursor is moved away on purpose: new lines belong at the end of the document
        // wherever the user has left the cursor.
        text->moveCursor(QTextCursor::Start);
        console.setInformation(batch);
        QVERIFY(text->textCursor().atEnd());
        QVERIFY(!text->textCursor().hasSelection());
    }
    QStringList shown;
    // Walks the blocks themselves, so a line break inside one paragraph would not pass for two
    // paragraphs.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        shown << block.text();
    QCOMPARE(shown, paragraphs);
}

void tst_FrameInformationArea::consoleShowsMarkupAsText()
{
    wConsoleArea console;
    console.setInformation({ "<b>x</b> < 3 & y", "<i>z</i>" });
    auto *text = console.findChild<QTextEdit *>("teConsole");
    QCOMPARE(text->toPlainText(), QStringLiteral("<b>x</b> < 3 & y\n<i>z</i>"));
}

// A run's result fills many paragraphs at once; each batch leaves the console at its end with
// the last line shown.
void tst_FrameInformationArea::consoleKeepsItsLastLineInView()
{
    wConsoleArea console;
    // A fixed height, far too small for a batch, so that the end comes into view just by
    // scrolling.
    console.resize(745, 300);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    auto *text = console.findChild<QTextEdit *>("teConsole");
    // The second batch meets a console that is already full and scrolled; x=1 or x=2 in the last
    // line tells which batch it came from.
    for (int batch = 1; batch <= 2; ++batch) {
        QStringList lines;
        // Each string holds a line break, so 500 strings make 1000 paragraphs and the two batches
        // make the 2000 checked at the end.
        for (int step = 1; step <= 500; ++step)
            lines << QStringLiteral("Шаг №%1\nРезультат: x=%2;").arg(step).arg(batch);
        console.setInformation(lines);
        QVERIFY(text->textCursor().atEnd());
        // The cursor rectangle is in viewport coordinates: with the cursor at the end but the view
        // not scrolled, it would lie below the viewport.
        QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
        QCOMPARE(
            text->document()->lastBlock().text(), QStringLiteral("Результат: x=%1;").arg(batch));
    }
    QCOMPARE(text->document()->blockCount(), 2000);
}

void tst_FrameInformationArea::consoleClearActionEmptiesIt()
{
    wConsoleArea console;
    console.setInformation({ "a", "b" });
    clearAction(&console)->trigger();
    QVERIFY(console.findChild<QTextEdit *>("teConsole")->document()->isEmpty());
    console.setInformation({ "c" });
    // No line break before c: the first line after clearing fills the empty document's own block,
    // as in a new console.
    QCOMPARE(console.findChild<QTextEdit *>("teConsole")->toPlainText(), QStringLiteral("c"));
}

void tst_FrameInformationArea::consoleTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("clear");

    QTest::newRow("Russian") << false << "Консоль"
                             << "Очистить";
    QTest::newRow("English") << true << "Console"
                             << "Clear";
}

void tst_FrameInformationArea::consoleTexts()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, clear);

    wConsoleArea console;
    // Installed after the console is built, the other way round from the error list test, so the
    // English texts have to replace ones already set.
    useEnglish(english);
    console.setTitle("временно");
    console.retranslateUI();
    QCOMPARE(console.windowTitle(), title);
    QCOMPARE(clearAction(&console)->text(), clear);
    QCOMPARE(clearAction(&console)->toolTip(), clear);
    QVERIFY(!console.windowIcon().isNull());
}

QTEST_MAIN(tst_FrameInformationArea)
#include "tst_frame_informationarea.moc"
