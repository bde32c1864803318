/*
 * Checks how a class installs, keeps, replaces and copies its search algorithm, and how the remote
 * variant behaves. The tests pass a kind and a settings record to the class, fetch the installed
 * algorithm back and compare its type and record. Setting a value through the algorithm and
 * reading it from the model shows whether both work on the same parameter objects. The remote
 * algorithm can be installed and given inputs, but it answers every attempt to run, search or
 * reset with an exception.
 */
#include "InferenceModelBuilder.h"

#include "ExceptionSelko.h"
#include "RemoteAlgorithm.h"
#include "RemoteAlgorithmData.h"
#include "SelkoSingleClass.h"

#include <QtTest>

class tst_AlgorithmChoice : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot ending in _data before the test of the same name and then repeats that
    // test once for each row.
    void kindChoosesAlgorithm_data();
    void kindChoosesAlgorithm();
    void keepCurrentBindsSameAlgorithmAgain();
    void missingAlgorithmIsIgnored();
    void classCopySharesSettingsRecord();
    void remoteAlgorithmRefusesRuns();
    void remoteAlgorithmTakesPlainRecord();
};

void tst_AlgorithmChoice::kindChoosesAlgorithm_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("installed");

    QTest::newRow("static") << 0 << int(BaseAlgorithm::SEARCH_STATIC);
    QTest::newRow("runtime") << 1 << int(BaseAlgorithm::SEARCH_RUNTIME);
    QTest::newRow("remote") << 2 << int(BaseAlgorithm::SEARCH_REMOTE);
    // The value 7 matches none of the kinds in the rows above, so this row reaches the fallback.
    QTest::newRow("unknown kind falls back to static") << 7 << int(BaseAlgorithm::SEARCH_STATIC);
}

void tst_AlgorithmChoice::kindChoosesAlgorithm()
{
    QFETCH(int, kind);
    QFETCH(int, installed);

    InferenceModelBuilder model;
    model.addParameter("A");
    const auto modelClass = model.modelClass();
    QVERIFY(modelClass->getSearchAlgorithm().isNull());

    const auto settings = QSharedPointer<BaseAlgorithmData>::create(false, true);
    modelClass->setSearchAlgorithm(BaseAlgorithm::SelkoSearchType(kind), settings);
    const auto algorithm = modelClass->getSearchAlgorithm();
    QVERIFY(algorithm);
    QCOMPARE(int(algorithm->getAlgorithmType()), installed);
    // Comparing shared pointers compares addresses, so this demands the very record that was
    // passed in and not an equal one.
    QCOMPARE(algorithm->getAlgorithmData(), settings);

    // Bound to the class's own element objects, not to copies.
    algorithm->addKnownParameter("A", 3.0);
    QCOMPARE(model.parameter("A")->getValue(), QVariant(3.0));
}

void tst_AlgorithmChoice::keepCurrentBindsSameAlgorithmAgain()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    const auto modelClass = model.modelClass();
    modelClass->setSearchAlgorithm(
        BaseAlgorithm::SEARCH_RUNTIME, QSharedPointer<BaseAlgorithmData>::create(true, true));
    const auto first = modelClass->getSearchAlgorithm();
    first->addKnownParameter("A", 1.0);
    // Added after the algorithm was bound to the class, so the algorithm can reach this parameter
    // only once it is bound again.
    model.addParameter("Late");

    // The null record is harmless to the call here, as the installed algorithm object is kept and
    // no new one has to be made from settings.
    modelClass->setSearchAlgorithm(
        BaseAlgorithm::SEARCH_KEEP_CURRENT, QSharedPointer<BaseAlgorithmData>());
    QCOMPARE(modelClass->getSearchAlgorithm(), first);
    QVERIFY2(!model.parameter("A")->getValue().isValid(), "binding again resets the elements");
    first->addKnownParameter("Late", 2.0);
    QCOMPARE(model.parameter("Late")->getValue(), QVariant(2.0));
}

void tst_AlgorithmChoice::missingAlgorithmIsIgnored()
{
    InferenceModelBuilder model;
    const auto modelClass = model.modelClass();
    // With nothing installed there is no current algorithm to keep, so the class must stay without
    // one.
    modelClass->setSearchAlgorithm(
        BaseAlgorithm::SEARCH_KEEP_CURRENT, QSharedPointer<BaseAlgorithmData>());
    QVERIFY(modelClass->getSearchAlgorithm().isNull());

    modelClass->setSearchAlgorithm(
        BaseAlgorithm::SEARCH_STATIC, QSharedPointer<BaseAlgorithmData>::create(true, true));
    const auto installed = modelClass->getSearchAlgorithm();
    // This overload takes a finished algorithm. A null pointer must not remove the one already
    // installed.
    modelClass->setSearchAlgorithm(QSharedPointer<BaseAlgorithm>());
    QCOMPARE(modelClass->getSearchAlgorithm(), installed);
}

void tst_AlgorithmChoice::classCopySharesSettingsRecord()
{
    SelkoSingleClass original("original");
    const auto settings = QSharedPointer<BaseAlgorithmData>::create(true, false);
    original.setSearchAlgorithm(BaseAlgorithm::SEARCH_RUNTIME, settings);

    // The copy gets a separate algorithm object of the same kind, while the settings record is
    // shared between both classes.
    const SelkoSingleClass copy(original, QSharedPointer<RelationsStorage>::create());
    const auto copied = copy.getSearchAlgorithm();
    QVERIFY(copied);
    QVERIFY(copied != original.getSearchAlgorithm());
    QCOMPARE(copied->getAlgorithmType(), BaseAlgorithm::SEARCH_RUNTIME);
    QCOMPARE(copied->getAlgorithmData(), settings);

    // A source without an algorithm must yield a copy without one.
    const SelkoSingleClass bare(
        SelkoSingleClass("bare"), QSharedPointer<RelationsStorage>::create());
    QVERIFY(bare.getSearchAlgorithm().isNull());
}

void tst_AlgorithmChoice::remoteAlgorithmRefusesRuns()
{
    InferenceModelBuilder model;
    model.addParameter("A");
    const auto settings
        = QSharedPointer<RemoteAlgorithmData>::create("10.0.0.1", "8080", true, true);
    model.modelClass()->setSearchAlgorithm(BaseAlgorithm::SEARCH_REMOTE, settings);
    const auto algorithm = model.modelClass()->getSearchAlgorithm();
    QCOMPARE(algorithm->getAlgorithmType(), BaseAlgorithm::SEARCH_REMOTE);
    // QCOMPARE needs the same type on both sides, hence the cast to a pointer to the base record.
    QCOMPARE(algorithm->getAlgorithmData(), settings.staticCast<BaseAlgorithmData>());
    algorithm->addKnownParameter("A", 1.0);

    const RemoteAlgorithmData copied(*settings);
    QCOMPARE(copied.getServerIP(), QString("10.0.0.1"));
    QCOMPARE(copied.getServerPort(), QString("8080"));

    // The handlers that show errors to the user catch the system's exception.
    try {
        algorithm->calculate();
        // QFAIL records the failure and returns from the test, so it does not pass through the
        // catch below.
        QFAIL("the remote algorithm ran");
    } catch (const ExceptionSelko &e) {
        QCOMPARE(e.getExceptionId(), 500);
        QCOMPARE(e.getDescription(), QString("RemoteAlgorithm::calculate()"));
    }
    QVERIFY_EXCEPTION_THROWN(algorithm->search(), ExceptionSelko);
    QVERIFY_EXCEPTION_THROWN(algorithm->resetAlgorithm(), ExceptionSelko);
    // None of the three refused calls may leave a trace. The status is untouched, and A keeps its
    // 1.0 even though a reset was requested.
    QCOMPARE(algorithm->getAlgorithmSolution()->getSolutionStatus(),
        AlgorithmSolution::STATUS_NOT_CALCULATED);
    QCOMPARE(model.parameter("A")->getValue(), QVariant(1.0));
}

void tst_AlgorithmChoice::remoteAlgorithmTakesPlainRecord()
{
    // A record without server address and port is accepted as well, and the algorithm is built
    // here without being bound to a class.
    const auto settings = QSharedPointer<BaseAlgorithmData>::create(false, false);
    RemoteAlgorithm algorithm(settings);
    QCOMPARE(algorithm.getAlgorithmData(), settings);
    QCOMPARE(algorithm.getAlgorithmType(), BaseAlgorithm::SEARCH_REMOTE);
}

QTEST_GUILESS_MAIN(tst_AlgorithmChoice)
#include "tst_algorithmchoice.moc"
