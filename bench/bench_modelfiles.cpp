// Measures loading, saving, the integrity check and a test run of generated models in format
// "2.0" at three sizes and on two model shapes, each next to what bare Qt needs for the same
// work on the same data, and the memory a loaded model holds next to a bare DOM of its file;
// then judges the goals. Run several times over, it gives each figure's median, and the range
// of each goal's figure beside its verdict.
#include "BenchClock.h"
#include "BenchModes.h"
#include "BenchSpread.h"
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

// Each size's figures, one a run.
using Runs = QVector<Figures>;
using Measure = std::function<double(const Figures &)>;

Spread spreadOf(const Runs &n_runs, const Measure &n_measure)
{
    return spreadOver(n_runs, n_measure);
}

// A figure's growth from one size to the next, taken within each run.
Spread growthOf(const Runs &n_from, const Runs &n_to, const Measure &n_measure)
{
    return spreadOfRatios(n_to, n_from, n_measure);
}

struct Row
{
    QString name;
    Measure value;
    Measure base;
    // The most the ratio to the base may be; none for the integrity check, which has no base.
    double goal;
};

const double RUN_GOAL = 2.0;
// No ratio to bare Qt may rise by this or more from one size to the next, nor the integrity
// check's time per rule grow past INTEGRITY_GROWTH_GOAL.
const double RATIO_GROWTH_GOAL = 1.2;
const double INTEGRITY_GROWTH_GOAL = 1.3;

QVector<Row> rows()
{
    return {
        { "load", [](const Figures &f) { return f.load; },
            [](const Figures &f) { return f.loadBaseline; }, 2.0 },
        { "save", [](const Figures &f) { return f.save; },
            [](const Figures &f) { return f.saveBaseline; }, 3.0 },
        { "run", [](const Figures &f) { return f.run; },
            [](const Figures &f) { return f.runBaseline; }, RUN_GOAL },
        { "integrity", [](const Figures &f) { return f.integrity; },
            [](const Figures &) { return 0.0; }, 0 },
    };
}

Measure ratioOf(const Row &n_row)
{
    return [n_row](const Figures &f) { return n_row.value(f) / n_row.base(f); };
}

double integrityPerRuleUs(const Figures &n_f)
{
    return 1000.0 * n_f.integrity / n_f.rules;
}

// Each figure is the median of the runs, a ratio or a growth the median of those taken within
// each run.
void printShape(QTextStream &n_out, const QString &n_name, const QVector<Runs> &n_sizes)
{
    n_out << "\n" << n_name << "\n";
    n_out << QString("%1").arg("rules", -10);
    for (const Runs &runs : n_sizes) {
        n_out << QString(" | %1").arg(runs.first().rules, 30);
    }
    for (int i = 1; i < n_sizes.size(); ++i) {
        n_out << QString(" | growth %1->%2")
                     .arg(n_sizes.at(i - 1).first().rules)
                     .arg(n_sizes.at(i).first().rules);
    }
    n_out << "\n";
    for (const Row &row : rows()) {
        const bool based = row.goal > 0;
        n_out << QString("%1").arg(row.name, -10);
        for (const Runs &runs : n_sizes) {
            n_out << QString(" | %1 ms bare %2 ms x%3")
                         .arg(spreadOf(runs, row.value).median, 8, 'f', 1)
                         .arg(spreadOf(runs, row.base).median, 7, 'f', 1)
                         .arg(based ? QString::number(spreadOf(runs, ratioOf(row)).median, 'f', 2)
                                    : QString("-"),
                             5);
        }
        for (int i = 1; i < n_sizes.size(); ++i) {
            const Runs &a = n_sizes.at(i - 1);
            const Runs &b = n_sizes.at(i);
            n_out << QString(" | %1x (bare %2x)")
                         .arg(growthOf(a, b, row.value).median, 5, 'f', 2)
                         .arg(based ? QString::number(growthOf(a, b, row.base).median, 'f', 2)
                                    : QString("-"),
                             5);
        }
        n_out << "\n";
    }
    n_out << QString("%1").arg("integrity/rule", -10);
    for (const Runs &runs : n_sizes) {
        n_out << QString(" | %1 us per rule")
                     .arg(spreadOf(runs, integrityPerRuleUs).median, 8, 'f', 3);
    }
    n_out << "\n" << QString("%1").arg("memory", -10);
    for (const Runs &runs : n_sizes) {
        n_out
            << QString(" | model %1 B/rule, DOM %2 B/rule")
                   .arg(spreadOf(runs, [](const Figures &f) { return f.modelBytesPerRule; }).median,
                       0, 'f', 0)
                   .arg(spreadOf(runs, [](const Figures &f) { return f.domBytesPerRule; }).median,
                       0, 'f', 0);
    }
    n_out << Qt::endl;
}

QString judged(const Spread &n_spread, double n_goal, Spread::Limit n_fails = Spread::Limit::Passed)
{
    return n_spread.text(2) + QLatin1Char(' ') + verdictText(n_spread.against(n_goal, n_fails));
}

// A line of the goals: the goal, then its figure's cells.
void printGoalLine(QTextStream &n_out, const QString &n_goal, const QStringList &n_cells)
{
    QString line = QString("%1").arg(n_goal, -48);
    for (const QString &cell : n_cells)
        line += QString(" | %1").arg(cell, -36);
    n_out << tableLine(line);
}

// Each goal's figure over the runs, at each size: the ratios to bare Qt, their growth from the
// last size but one to the last, and the integrity check's time per rule between those sizes.
void printGoals(QTextStream &n_out, const QString &n_shape, const QVector<Runs> &n_sizes)
{
    const int runs = n_sizes.first().size();
    n_out << "\n"
          << n_shape << " against the goals, " << runs << (runs == 1 ? " run" : " runs")
          << (runs == 1 ? QString() : QStringLiteral(", the median (least-greatest)")) << "; "
          << verdictRule() << "\n";
    for (const Row &row : rows()) {
        if (row.goal <= 0)
            continue;
        QStringList cells;
        for (const Runs &sizeRuns : n_sizes) {
            cells << QString("%1: %2")
                         .arg(sizeRuns.first().rules)
                         .arg(judged(spreadOf(sizeRuns, ratioOf(row)), row.goal));
        }
        printGoalLine(n_out, QString("%1 x bare, at most %2").arg(row.name).arg(row.goal), cells);
    }
    if (n_sizes.size() >= 2) {
        const Runs &before = n_sizes.at(n_sizes.size() - 2);
        const Runs &last = n_sizes.last();
        QStringList cells;
        for (const Row &row : rows()) {
            if (row.goal > 0) {
                cells << QString("%1 %2").arg(row.name,
                    judged(growthOf(before, last, ratioOf(row)), RATIO_GROWTH_GOAL,
                        Spread::Limit::Reached));
            }
        }
        printGoalLine(n_out,
            QString("ratio growth %1->%2, under %3")
                .arg(before.first().rules)
                .arg(last.first().rules)
                .arg(RATIO_GROWTH_GOAL),
            cells);
        printGoalLine(n_out,
            QString("integrity/rule growth %1->%2, at most %3")
                .arg(before.first().rules)
                .arg(last.first().rules)
                .arg(INTEGRITY_GROWTH_GOAL),
            { judged(growthOf(before, last, integrityPerRuleUs), INTEGRITY_GROWTH_GOAL) });
    }
    n_out.flush();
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
    QStringList arguments = application.arguments().mid(1);
    int runs = 1;
    QVector<int> sizes;
    QString refused;
    // "lunor_bench --runs 3 2000 20000": sizes may be given, and a number of runs.
    if (!BenchUsage::takeRuns(arguments, runs, refused))
        return BenchUsage::refuse(refused);
    if (!BenchUsage::readSizes(arguments, sizes, refused))
        return BenchUsage::refuse(refused);
    if (sizes.isEmpty())
        sizes = { 2000, 20000, 80000 };
    QTextStream out(stdout);
    const QVector<ModelShape> shapes = modelShapes();
    // Each shape's sizes, each size's figures one a run. The runs follow one another whole, so
    // that each meets the machine as one run alone would.
    QVector<QVector<Runs>> figures(shapes.size(), QVector<Runs>(sizes.size()));
    try {
        for (int run = 0; run < runs; ++run) {
            const double started = wallMs();
            for (int k = 0; k < shapes.size(); ++k) {
                for (int i = 0; i < sizes.size(); ++i) {
                    const GeneratedModel model = shapes.at(k).make(sizes.at(i));
                    figures[k][i].append(measure(model, repeatsFor(sizes.at(i))));
                }
            }
            if (runs > 1) {
                QTextStream(stderr) << QString("run %1 of %2: %3 s\n")
                                           .arg(run + 1)
                                           .arg(runs)
                                           .arg((wallMs() - started) / 1000.0, 0, 'f', 0);
            }
        }
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    if (runs > 1)
        out << "each figure the median of " << runs << " runs\n";
    for (int k = 0; k < shapes.size(); ++k)
        printShape(out, shapes.at(k).title, figures.at(k));
    for (int k = 0; k < shapes.size(); ++k)
        printGoals(out, shapes.at(k).name, figures.at(k));
    return 0;
}
