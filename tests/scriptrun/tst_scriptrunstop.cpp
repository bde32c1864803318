#include "ScriptRunStop.h"

#include <QtTest>

Q_DECLARE_METATYPE(ScriptRunStop::Reason)

// Whoever stops a run tells it the reason; the stop keeps the one a report gives: the first,
// unless a failure of the watch's own work comes after the bound. No call takes a stop back.
class TestScriptRunStop : public QObject
{
    Q_OBJECT

private slots:
    void reportedReasonFollowsTheRule_data();
    void reportedReasonFollowsTheRule();
};

void TestScriptRunStop::reportedReasonFollowsTheRule_data()
{
    using Reason = ScriptRunStop::Reason;
    QTest::addColumn<QVector<Reason>>("told");
    QTest::addColumn<Reason>("reported");

    QTest::newRow("never stopped") << QVector<Reason>() << Reason::None;
    QTest::newRow("at the bound") << QVector<Reason> { Reason::AtBound } << Reason::AtBound;
    QTest::newRow("out of memory after the bound")
        << QVector<Reason> { Reason::AtBound, Reason::OutOfMemory } << Reason::OutOfMemory;
    QTest::newRow("fault after the bound")
        << QVector<Reason> { Reason::AtBound, Reason::AtBound, Reason::Fault } << Reason::Fault;
    QTest::newRow("the first failure stays") << QVector<Reason> { Reason::OutOfMemory,
        Reason::Fault, Reason::AtBound } << Reason::OutOfMemory;
    // Only a test can tell None; a build with assertions stops there.
#ifdef QT_NO_DEBUG
    QTest::newRow("none after the bound")
        << QVector<Reason> { Reason::AtBound, Reason::None } << Reason::AtBound;
    QTest::newRow("none after a failure")
        << QVector<Reason> { Reason::Fault, Reason::None, Reason::None } << Reason::Fault;
    QTest::newRow("none alone") << QVector<Reason> { Reason::None } << Reason::None;
#endif
}

void TestScriptRunStop::reportedReasonFollowsTheRule()
{
    QFETCH(QVector<ScriptRunStop::Reason>, told);
    QFETCH(ScriptRunStop::Reason, reported);
    ScriptRunStop stop;
    for (const ScriptRunStop::Reason reason : told) {
        stop.stopFor(reason);
    }
    QCOMPARE(stop.reason(), reported);
    QCOMPARE(stop.isStopped(), reported != ScriptRunStop::Reason::None);
    QCOMPARE(stop.isAtBound(), reported == ScriptRunStop::Reason::AtBound);
}

QTEST_APPLESS_MAIN(TestScriptRunStop)
#include "tst_scriptrunstop.moc"
