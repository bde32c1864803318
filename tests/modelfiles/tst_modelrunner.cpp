/*
 * Runs a model's root class through MModel: a file is loaded into the runner's own manager, inputs
 * and outputs are bound by parameter id, and calculate() fills the bound outputs. The tests check
 * the numbers that come out, what happens to values already in an output, and the exceptions that
 * stop a run.
 */
#include "ExceptionSelko.h"
#include "MModel.h"

#include <QtTest>

namespace {

QString dataPath(const QString &n_name)
{
    return QStringLiteral(LUNOR_TEST_DATA_DIR) + "/" + n_name;
}

// Without a second argument the value is an invalid QVariant, meaning no value.
QSharedPointer<MParameter> bound(const QString &n_id, const QVariant &n_value = QVariant())
{
    QSharedPointer<MParameter> parameter = QSharedPointer<MParameter>::create();
    parameter->id = n_id;
    parameter->value = n_value;
    return parameter;
}

void loadInto(MModel &n_runner, const QString &n_fileName)
{
    QFile file(dataPath(n_fileName));
    n_runner.getModelManager().loadModel(file);
    // Loading alone does not choose what to run; calculate() without a root class ends in code
    // 526.
    n_runner.setRootClass(n_runner.getModelManager().getActiveModel()->getRootClass());
}

} // namespace

class TestModelRunner : public QObject
{
    Q_OBJECT

private slots:
    void calculatesBoundOutputs();
    void defaultValueIsKnownWithoutInput();
    void outputsNotCalculatedHaveNoValue();
    void refusesClassWithIntegrityErrors();
    void refusesMissingRootClass();
};

void TestModelRunner::calculatesBoundOutputs()
{
    MModel runner;
    loadInto(runner, "modelfiles_example.xml");
    // An input whose id the class does not know is ignored and does not stop the run.
    runner.getInputs().bind(bound("P1", 2.0)).bind(bound("unknown", 7.0));
    runner.getOutputs().bind(bound("P2"));
    runner.calculate();
    QCOMPARE(runner.getOutputs().value("P2")->value.toDouble(), 4.0);
}

void TestModelRunner::defaultValueIsKnownWithoutInput()
{
    MModel runner;
    loadInto(runner, "modelfiles_example.xml");
    // The 99.0 must be replaced by the result that follows from the default of P1.
    runner.getOutputs().bind(bound("P2", 99.0));
    runner.calculate();
    QCOMPARE(runner.getOutputs().value("P2")->value.toDouble(), 1.0);
}

void TestModelRunner::outputsNotCalculatedHaveNoValue()
{
    MModel runner;
    loadInto(runner, "modelfiles_example.xml");
    runner.getInputs().bind(bound("P1", 3.0));
    // P1 is given and not calculated, so its output loses the 5.0 and ends without a value, while
    // P2 becomes 6.0.
    runner.getOutputs().bind(bound("P1", 5.0)).bind(bound("P2"));
    runner.calculate();
    QVERIFY(!runner.getOutputs().value("P1")->value.isValid());
    QCOMPARE(runner.getOutputs().value("P2")->value.toDouble(), 6.0);
}

void TestModelRunner::refusesClassWithIntegrityErrors()
{
    MModel runner;
    loadInto(runner, "modelfiles_integrity_errors.xml");
    runner.getInputs().bind(bound("P1", 1.0));
    runner.getOutputs().bind(bound("P2", 8.0));
    try {
        runner.calculate();
        QFAIL("a class with integrity errors must not run");
    } catch (const ExceptionSelko &exception) {
        QCOMPARE(exception.getExceptionId(), 501);
        QCOMPARE(exception.getClassName(), QString("MModel"));
        QCOMPARE(exception.getMethodName(), QString("calculate()"));
        QVERIFY(exception.getDescription().contains("code 21"));
        QVERIFY(exception.getParentException().isNull());
    }
    // A refused run leaves the bound output as it was.
    QCOMPARE(runner.getOutputs().value("P2")->value.toDouble(), 8.0);
}

void TestModelRunner::refusesMissingRootClass()
{
    MModel runner;
    try {
        runner.calculate();
        QFAIL("a runner without a class must not run");
    } catch (const ExceptionSelko &exception) {
        QCOMPARE(exception.getExceptionId(), 526);
    }
}

QTEST_GUILESS_MAIN(TestModelRunner)
#include "tst_modelrunner.moc"
