// Tests of the record of edits the model's file lacks: which elements it marks, and that it tells
// of a mark exactly when the mark comes or goes, and of a new element's tab when it comes or goes,
// the things its readers follow.
#include "UnwrittenEdits.h"

#include <QSignalSpy>
#include <QtTest>

class tst_FrameUnwrittenEdits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, and the other
    // runs once for each row.
    void marksAndTheirNotices_data();
    void marksAndTheirNotices();
};

void tst_FrameUnwrittenEdits::marksAndTheirNotices_data()
{
    // Steps, each "new TAB", "edit ID", "add ID", "save TAB ELEMENT", "close ID" or "write".
    QTest::addColumn<QStringList>("steps");
    // Identifiers in the order the record told of them. A mark's coming and its going look the
    // same here, so "a", "a" is a mark set and then taken away.
    QTest::addColumn<QStringList>("told");
    // This column and the next describe the state after the last step, not in between.
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("untouched");
    // How often the record told that the new elements' tabs changed.
    QTest::addColumn<int>("newTabNotices");

    QTest::newRow("keys into a tab mark it once")
        << QStringList { "edit a", "edit a", "edit a" } << QStringList { "a" }
        << QStringList { "a" } << QStringList() << 0;
    // The edit gives the first "a", the save gives none, and the write gives the second.
    QTest::newRow("a save keeps the mark until the file is written")
        << QStringList { "edit a", "save a a", "write" } << QStringList { "a", "a" }
        << QStringList() << QStringList() << 0;
    // After the save the model holds something the file lacks, so closing drops only the second
    // edit and the mark has to stay.
    QTest::newRow("a closed tab leaves the mark of what it saved")
        << QStringList { "edit a", "save a a", "edit a", "close a" } << QStringList { "a" }
        << QStringList { "a" } << QStringList() << 0;
    QTest::newRow("a closed tab takes the mark of what it held alone")
        << QStringList { "edit a", "close a" } << QStringList { "a", "a" } << QStringList()
        << QStringList() << 0;
    // Unlike the row above, the element is already in the model when the tab closes. The repeated
    // "add a" must not tell again.
    QTest::newRow("what a tab added to the model outlives the tab")
        << QStringList { "add a", "edit a", "add a", "close a" } << QStringList { "a" }
        << QStringList { "a" } << QStringList() << 0;
    QTest::newRow("what a tab added goes once the file is written")
        << QStringList { "add a", "write" } << QStringList { "a", "a" } << QStringList()
        << QStringList() << 0;
    // Opening the same tab twice is one notice, not two.
    QTest::newRow("a new element's tab is unmarked and untouched")
        << QStringList { "new t", "new t" } << QStringList() << QStringList() << QStringList { "t" }
        << 1;
    QTest::newRow("typed into, a new element's tab stays unmarked")
        << QStringList { "new t", "edit t" } << QStringList() << QStringList() << QStringList()
        << 1;
    // The save under the new identifier ends t as a new tab, which is the second tab notice, and
    // marks e. The later save of e finds the mark in place and tells nothing.
    QTest::newRow("its first save marks the element, not the tab")
        << QStringList { "new t", "edit t", "save t e", "save e e" } << QStringList { "e" }
        << QStringList { "e" } << QStringList() << 2;
    // One notice for the opening and one for the first close; closing again is silent.
    QTest::newRow("a closed new tab leaves nothing")
        << QStringList { "new t", "edit t", "close t", "close t" } << QStringList() << QStringList()
        << QStringList() << 2;
}

void tst_FrameUnwrittenEdits::marksAndTheirNotices()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, untouched);
    QFETCH(int, newTabNotices);

    // Each row starts from an empty record, and both spies listen before the first step so that no
    // notice is lost.
    UnwrittenEdits record;
    QSignalSpy notices(&record, &UnwrittenEdits::markChanged);
    QSignalSpy newTabs(&record, &UnwrittenEdits::newTabsChanged);
    for (const QString &step : qAsConst(steps)) {
        // "write" is a single word and is handled by the last branch, so a new verb needs a branch
        // of its own before it.
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("new"))
            record.noteNewTabOpened(words.at(1));
        else if (words.first() == QLatin1String("edit"))
            record.noteTabEdited(words.at(1));
        else if (words.first() == QLatin1String("add"))
            record.noteTabAddedToModel(words.at(1));
        else if (words.first() == QLatin1String("save"))
            record.noteTabSaved(words.at(1), words.at(2));
        else if (words.first() == QLatin1String("close"))
            record.noteTabClosed(words.at(1));
        else
            record.noteModelWritten();
    }

    QStringList noticed;
    for (const QList<QVariant> &notice : qAsConst(notices))
        noticed << notice.first().toString();
    QCOMPARE(noticed, told);
    QCOMPARE(newTabs.size(), newTabNotices);
    // These are the identifiers the rows use; a row with another one needs it added here, or its
    // state goes unchecked.
    for (const QString &id : QStringList { "a", "t", "e" }) {
        QCOMPARE(record.isMarked(id), marked.contains(id));
        QCOMPARE(record.isUntouchedNewTab(id), untouched.contains(id));
        QCOMPARE(record.shown(QStringLiteral("x"), id),
            marked.contains(id) ? QStringLiteral("x*") : QStringLiteral("x"));
    }
}

QTEST_MAIN(tst_FrameUnwrittenEdits)
#include "tst_frame_unwrittenedits.moc"
