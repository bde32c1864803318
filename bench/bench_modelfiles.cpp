// Measures loading, saving, the integrity check and a test run of generated models in format
// "2.0" at three sizes and on two model shapes, each next to what bare Qt needs for the same
// work on the same data, and the memory a loaded model holds next to a bare DOM of its file.
#include "BenchClock.h"
#include "BenchModes.h"
#include "BenchUsage.h"
#include "ExceptionSelko.h"
#include "GeneratedModel.h"
#include "MModel.h"
#include "ModelManager.h"
#include "ScriptRunBound.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QSaveFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct Figures
{
    int rules = 0;
    double load = 0;
    double loadBaseline = 0;
    double save = 0;
    double saveBaseline = 0;
    double integrity = 0;
    double run = 0;
    double runBaseline = 0;
    double modelBytesPerRule = 0;
    double domBytesPerRule = 0;
};

Figures measure(const GeneratedModel &n_model, int n_repeats)
{
    Figures figures;
    figures.rules = n_model.rules;
    figures.loadBaseline = bestOf(n_repeats, [&] {
        QDomDocument document;
        document.setContent(n_model.text);
    });
    figures.load = bestOf(n_repeats, [&] {
        ModelManager manager;
        manager.loadModel(n_model.text);
    });

    {
        const double before = heapInUse();
        QDomDocument document;
        document.setContent(n_model.text);
        figures.domBytesPerRule = (heapInUse() - before) / n_model.rules;
    }

    const double beforeModel = heapInUse();
    ModelManager manager;
    manager.loadModel(n_model.text);
    figures.modelBytesPerRule = (heapInUse() - beforeModel) / n_model.rules;
    const SelkoModel::SelkoModelSharedPtr model = manager.getActiveModel();
    QDomDocument parsed;
    parsed.setContent(n_model.text);
    QTemporaryDir folder;
    QFile bareTarget(folder.filePath("bare.xml"));
    figures.saveBaseline = bestOf(n_repeats, [&] {
        QSaveFile target(bareTarget.fileName());
        target.open(QIODevice::WriteOnly);
        target.write(parsed.toByteArray(0));
        target.commit();
    });
    QFile modelTarget(folder.filePath("model.xml"));
    figures.save = bestOf(n_repeats, [&] { manager.saveModelInFile(model, modelTarget); });
    figures.integrity = bestOf(n_repeats, [&] { model->getRootClass()->checkClassIntegrity(); });

    // The model's relations run on an engine made when the model was loaded, so the bare
    // calls get one made beforehand too: only the evaluate calls are compared.
    QScriptEngine engine;
    figures.runBaseline = bestOf(n_repeats, [&] {
        QScriptValue global = engine.globalObject();
        for (const BareCall &call : n_model.bareCalls) {
            for (const auto &input : call.inputs) {
                global.setProperty(input.first, input.second);
            }
            engine.evaluate(call.body);
            global.property(call.output).toVariant();
        }
    });
    MModel runner;
    prepareRun(runner, n_model);
    figures.run = bestOf(n_repeats, [&] { runner.calculate(); });
    if (!gaveExpectedOutputs(runner, n_model)) {
        throw ExceptionSelko(500, "The run gave a wrong value", "bench", "measure");
    }
    return figures;
}

QString ratio(double n_value, double n_base)
{
    return n_base > 0 ? QString::number(n_value / n_base, 'f', 2) : QString("-");
}

void printShape(QTextStream &n_out, const QString &n_name, const QVector<Figures> &n_figures)
{
    n_out << "\n" << n_name << "\n";
    n_out << QString("%1").arg("rules", -10);
    for (const Figures &f : n_figures) {
        n_out << QString(" | %1").arg(f.rules, 30);
    }
    for (int i = 1; i < n_figures.size(); ++i) {
        n_out << QString(" | growth %1->%2")
                     .arg(n_figures.at(i - 1).rules)
                     .arg(n_figures.at(i).rules);
    }
    n_out << "\n";
    struct Row
    {
        QString name;
        std::function<double(const Figures &)> value;
        std::function<double(const Figures &)> base;
    };
    const QVector<Row> rows = {
        { "load", [](const Figures &f) { return f.load; },
            [](const Figures &f) { return f.loadBaseline; } },
        { "save", [](const Figures &f) { return f.save; },
            [](const Figures &f) { return f.saveBaseline; } },
        { "run", [](const Figures &f) { return f.run; },
            [](const Figures &f) { return f.runBaseline; } },
        { "integrity", [](const Figures &f) { return f.integrity; },
            [](const Figures &) { return 0.0; } },
    };
    for (const Row &row : rows) {
        n_out << QString("%1").arg(row.name, -10);
        for (const Figures &f : n_figures) {
            n_out << QString(" | %1 ms bare %2 ms x%3")
                         .arg(row.value(f), 8, 'f', 1)
                         .arg(row.base(f), 7, 'f', 1)
                         .arg(ratio(row.value(f), row.base(f)), 5);
        }
        for (int i = 1; i < n_figures.size(); ++i) {
            const Figures &a = n_figures.at(i - 1);
            const Figures &b = n_figures.at(i);
            n_out << QString(" | %1x (bare %2x)")
                         .arg(row.value(b) / row.value(a), 5, 'f', 2)
                         .arg(ratio(row.base(b), row.base(a)), 5);
        }
        n_out << "\n";
    }
    n_out << QString("%1").arg("integrity/rule", -10);
    for (const Figures &f : n_figures) {
        n_out << QString(" | %1 us per rule").arg(1000.0 * f.integrity / f.rules, 8, 'f', 3);
    }
    n_out << "\n" << QString("%1").arg("memory", -10);
    for (const Figures &f : n_figures) {
        n_out << QString(" | model %1 B/rule, DOM %2 B/rule")
                     .arg(f.modelBytesPerRule, 0, 'f', 0)
                     .arg(f.domBytesPerRule, 0, 'f', 0);
    }
    n_out << Qt::endl;
}

} // namespace

int runModelFilesBench(int argc, char **argv)
{
#ifdef __GLIBC__
    // Freed memory stays with the process, so that repeated runs measure the work and not the
    // kernel handing the same pages back again; the bare baselines get the same treatment.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
#endif
    qSetGlobalQHashSeed(0);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    QVector<int> sizes;
    QString refused;
    // "lunor_bench profile <chains|rich> <rules>" loads one model and runs it and its
    // integrity check a few times, for a profiler to look at without the rest.
    if (arguments.value(0) == QLatin1String("profile")) {
        const QString shape = arguments.value(1);
        if (shape != QLatin1String("chains") && shape != QLatin1String("rich"))
            return BenchUsage::refuse(shape);
        if (arguments.size() > 3)
            return BenchUsage::refuse(arguments.at(3));
        if (!BenchUsage::readSizes(arguments.mid(2), sizes, refused) || sizes.isEmpty())
            return BenchUsage::refuse(arguments.value(2));
        const GeneratedModel model = shape == QLatin1String("rich") ? richModel(sizes.first())
                                                                    : chainsModel(sizes.first());
        MModel runner;
        prepareRun(runner, model);
        for (int i = 0; i < 3; ++i) {
            runner.calculate();
            runner.getRootClass()->checkClassIntegrity();
        }
        return 0;
    }
    // Sizes may be given on the command line, e.g. "lunor_bench 2000 20000".
    if (!BenchUsage::readSizes(arguments, sizes, refused))
        return BenchUsage::refuse(refused);
    if (sizes.isEmpty())
        sizes = { 2000, 20000, 80000 };
    QTextStream out(stdout);
    try {
        for (const ModelShape &shape : modelShapes()) {
            QVector<Figures> figures;
            for (int size : sizes) {
                const GeneratedModel model = shape.make(size);
                figures.append(measure(model, repeatsFor(size)));
            }
            printShape(out, shape.title, figures);
        }
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    return 0;
}
