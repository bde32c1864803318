// "lunor_bench profile": one piece of work alone, for a profiler to count: the test runs of a
// generated model, or the watched calls of a script function on one engine.
#include "BenchModes.h"
#include "BenchUsage.h"
#include "GeneratedModel.h"
#include "MModel.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The model shapes of the core mode and the chain shapes of the shapes mode, by name.
const ModelShape *shapeNamed(const QVector<ModelShape> &n_shapes, const QString &n_name)
{
    for (const ModelShape &shape : n_shapes) {
        if (shape.name == n_name)
            return &shape;
    }
    return nullptr;
}

} // namespace

int runProfileBench(int argc, char **argv)
{
    qSetGlobalQHashSeed(0);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(2);
    const QString what = arguments.value(0);
    if (arguments.size() > 2)
        return BenchUsage::refuse(arguments.at(2));
    if (what == QLatin1String("calls")) {
        const QString engine = arguments.value(1);
        if (engine != QLatin1String("bare") && engine != QLatin1String("empty")
            && engine != QLatin1String("watched"))
            return BenchUsage::refuse(engine);
        return runCallProfile(engine);
    }
    const QVector<ModelShape> shapes = modelShapes() + chainShapes();
    const ModelShape *shape = shapeNamed(shapes, what);
    if (!shape)
        return BenchUsage::refuse(what);
    QVector<int> sizes;
    QString refused;
    if (!BenchUsage::readSizes(arguments.mid(1), sizes, refused) || sizes.isEmpty())
        return BenchUsage::refuse(arguments.value(1));
    // Three test runs, each with the integrity check after it; a profiler told to count only
    // MModel::calculate counts the runs alone.
    const GeneratedModel model = shape->make(sizes.first());
    MModel runner;
    prepareRun(runner, model);
    for (int i = 0; i < 3; ++i) {
        runner.calculate();
        runner.getRootClass()->checkClassIntegrity();
    }
    if (!gaveExpectedOutputs(runner, model)) {
        QTextStream(stderr) << "lunor_bench: the run gave a wrong value\n";
        return 1;
    }
    return 0;
}
