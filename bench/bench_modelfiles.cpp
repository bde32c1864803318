// Measures loading, saving, the integrity check and a test run of generated models in format
// "2.0" at three sizes and on two model shapes, each next to what bare Qt needs for the same
// work on the same data, and the memory a loaded model holds next to a bare DOM of its file.
#include "ExceptionSelko.h"
#include "MModel.h"
#include "ModelManager.h"
#include "ScriptRunBound.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QSaveFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// One evaluation the run makes: a body and the values of its inputs, read back by name.
struct BareCall
{
    QString body;
    QVector<QPair<QString, double>> inputs;
    QString output;
};

struct GeneratedModel
{
    QString text;
    QStringList inputs;
    QStringList outputs;
    double expectedOutput = 0;
    int rules = 0;
    QVector<BareCall> bareCalls;
};

QString parameterId(int n_chain, int n_index)
{
    return QString("P%1_%2").arg(n_chain).arg(n_index);
}

QString leafClass(
    int n_leaf, const QString &n_parameters, const QString &n_rules, const QString &n_constraints)
{
    return QString("<class id=\"L%1\" shortName=\"leaf %1\">\n<parameters>\n%2</parameters>\n"
                   "<rules>\n%3</rules>\n<constraints>\n%4</constraints>\n<classes/>\n</class>\n")
        .arg(n_leaf)
        .arg(n_parameters, n_rules, n_constraints);
}

QString groupClass(const QString &n_id, const QString &n_children)
{
    return QString("<class id=\"%1\" shortName=\"group %1\">\n<parameters/>\n<rules/>\n"
                   "<constraints/>\n<classes>\n%2</classes>\n</class>\n")
        .arg(n_id, n_children);
}

QString modelText(const QString &n_classes, const QString &n_relations)
{
    return QString("<model formatXmlVersion=\"2.0\" id=\"{bench}\" shortName=\"bench\">\n"
                   "<class id=\"root\" shortName=\"root\">\n<parameters/>\n<rules/>\n"
                   "<constraints/>\n<classes>\n%1</classes>\n</class>\n<relations>\n%2"
                   "</relations>\n</model>\n")
        .arg(n_classes, n_relations);
}

// The first shape: a root class, ten classes below it and one leaf class per chain below
// those; every leaf holds a chain of one-input rules, each with a one-line relation of its own.
GeneratedModel chainsModel(int n_rules)
{
    const int chainLength = 50;
    const int groups = 10;
    const int chains = n_rules / chainLength;
    GeneratedModel model;
    QString relations;
    QVector<QString> leaves(groups);
    for (int chain = 0; chain < chains; ++chain) {
        QString parameters;
        QString rules;
        for (int i = 0; i <= chainLength; ++i) {
            parameters += QString("<parameter id=\"%1\" shortName=\"p%2\" type=\"double\"/>\n")
                              .arg(parameterId(chain, i))
                              .arg(i);
        }
        for (int i = 0; i < chainLength; ++i) {
            const QString suffix = QString("%1_%2").arg(chain).arg(i);
            rules += QString("<rule id=\"R%1\" shortName=\"r%1\" initId=\"x:%2\" resultId=\"y:%3\" "
                             "relation=\"F%1\"/>\n")
                         .arg(suffix, parameterId(chain, i), parameterId(chain, i + 1));
            relations += QString("<relation id=\"F%1\" shortName=\"f%1\" relationType=\"simple\" "
                                 "inObj=\"x:double\" outObj=\"y:double\">y = x + 1</relation>\n")
                             .arg(suffix);
            model.bareCalls.append({ "y = x + 1", { { "x", double(i) } }, "y" });
            ++model.rules;
        }
        leaves[chain % groups] += leafClass(chain, parameters, rules, QString());
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, chainLength);
    }
    QString classes;
    for (int group = 0; group < groups; ++group) {
        classes += groupClass(QString("G%1").arg(group), leaves.at(group));
    }
    model.text = modelText(classes, relations);
    model.expectedOutput = 1.0 + chainLength;
    return model;
}

// The second shape: a deeper tree (root, ten groups, five subgroups each, leaves below),
// two-input rules whose second input is a parameter with a default value, a few relations
// shared by every rule, and a constraint in every leaf.
GeneratedModel richModel(int n_rules)
{
    const int chainLength = 20;
    const int groups = 10;
    const int subgroups = 5;
    const QStringList bodies = { "s = a + b", "s = b + a", "s = (a + b)", "s = a - (-b)" };
    const int chains = n_rules / chainLength;
    GeneratedModel model;
    QString relations;
    for (int k = 0; k < bodies.size(); ++k) {
        relations += QString("<relation id=\"Fshared%1\" shortName=\"shared %1\" "
                             "relationType=\"simple\" inObj=\"a:double;b:double\" "
                             "outObj=\"s:double\">%2</relation>\n")
                         .arg(k)
                         .arg(bodies.at(k));
    }
    relations += "<relation id=\"Fpositive\" shortName=\"positive\" relationType=\"constr\" "
                 "inObj=\"v:double\" outObj=\"flag:boolean\">flag = v &gt;= 0</relation>\n";
    QVector<QString> subgroupClasses(groups * subgroups);
    for (int chain = 0; chain < chains; ++chain) {
        const QString step = QString("B%1").arg(chain);
        QString parameters = QString("<parameter id=\"%1\" shortName=\"step\" type=\"double\" "
                                     "defaultValue=\"1.00\"/>\n")
                                 .arg(step);
        QString rules;
        for (int i = 0; i <= chainLength; ++i) {
            parameters += QString("<parameter id=\"%1\" shortName=\"p%2\" type=\"double\"/>\n")
                              .arg(parameterId(chain, i))
                              .arg(i);
        }
        for (int i = 0; i < chainLength; ++i) {
            const int shared = (chain + i) % bodies.size();
            rules += QString("<rule id=\"R%1_%2\" shortName=\"r%2\" initId=\"a:%3;b:%4\" "
                             "resultId=\"s:%5\" relation=\"Fshared%6\"/>\n")
                         .arg(chain)
                         .arg(i)
                         .arg(parameterId(chain, i), step, parameterId(chain, i + 1))
                         .arg(shared);
            model.bareCalls.append(
                { bodies.at(shared), { { "a", double(i) }, { "b", 1.0 } }, "s" });
            ++model.rules;
        }
        const QString constraint
            = QString("<constraint id=\"K%1\" shortName=\"k%1\" initId=\"v:%2\" "
                      "relation=\"Fpositive\"/>\n")
                  .arg(chain)
                  .arg(parameterId(chain, chainLength));
        model.bareCalls.append({ "flag = v >= 0", { { "v", double(chainLength) } }, "flag" });
        subgroupClasses[chain % subgroupClasses.size()]
            += leafClass(chain, parameters, rules, constraint);
        model.inputs << parameterId(chain, 0);
        model.outputs << parameterId(chain, chainLength);
    }
    QString classes;
    for (int group = 0; group < groups; ++group) {
        QString children;
        for (int sub = 0; sub < subgroups; ++sub) {
            children += groupClass(
                QString("G%1_%2").arg(group).arg(sub), subgroupClasses.at(group * subgroups + sub));
        }
        classes += groupClass(QString("G%1").arg(group), children);
    }
    model.text = modelText(classes, relations);
    model.expectedOutput = 1.0 + chainLength;
    return model;
}

// CPU time of this thread in milliseconds: other programs on a busy machine delay the work
// without adding to it.
double threadMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The best of a few runs, in milliseconds: the least disturbed measurement of the same work.
double bestOf(int n_repeats, const std::function<void()> &n_work)
{
    double best = -1;
    for (int i = 0; i < n_repeats; ++i) {
        const double start = threadMs();
        n_work();
        const double elapsed = threadMs() - start;
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

// Bytes the allocator has handed out and not taken back.
double heapInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return double(mallinfo2().uordblks);
#else
    return 0;
#endif
}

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

// Loads the model into the runner with every input at 1 and every output wanted.
void prepareRun(MModel &n_runner, const GeneratedModel &n_model)
{
    n_runner.getModelManager().loadModel(n_model.text);
    n_runner.setRootClass(n_runner.getModelManager().getActiveModel()->getRootClass());
    for (const QString &id : n_model.inputs) {
        QSharedPointer<MParameter> input = QSharedPointer<MParameter>::create();
        input->id = id;
        input->value = 1.0;
        n_runner.getInputs().bind(input);
    }
    for (const QString &id : n_model.outputs) {
        QSharedPointer<MParameter> output = QSharedPointer<MParameter>::create();
        output->id = id;
        n_runner.getOutputs().bind(output);
    }
}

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
    for (const QSharedPointer<MParameter> &output : qAsConst(runner.getOutputs())) {
        if (output->value.toDouble() != n_model.expectedOutput) {
            throw ExceptionSelko(500, "The run gave a wrong value", "bench", "measure");
        }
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

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // Freed memory stays with the process, so that repeated runs measure the work and not the
    // kernel handing the same pages back again; the bare baselines get the same treatment.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
#endif
    qSetGlobalQHashSeed(0);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    // "lunor_bench profile <chains|rich> <rules>" loads one model and runs it and its
    // integrity check a few times, for a profiler to look at without the rest.
    if (argc == 4 && QString(argv[1]) == "profile") {
        const GeneratedModel model = QString(argv[2]) == "rich"
            ? richModel(QString(argv[3]).toInt())
            : chainsModel(QString(argv[3]).toInt());
        MModel runner;
        prepareRun(runner, model);
        for (int i = 0; i < 3; ++i) {
            runner.calculate();
            runner.getRootClass()->checkClassIntegrity();
        }
        return 0;
    }
    // Sizes may be given on the command line, e.g. "lunor_bench 2000 20000".
    QVector<int> sizes = { 2000, 20000, 80000 };
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i) {
            sizes.append(QString(argv[i]).toInt());
        }
    }
    try {
        const QVector<QPair<QString, std::function<GeneratedModel(int)>>> shapes = {
            { "chains: one-input rules, a relation per rule, two levels of classes", chainsModel },
            { "rich: deeper tree, two-input rules, shared relations, constraints, defaults",
                richModel },
        };
        for (const auto &shape : shapes) {
            QVector<Figures> figures;
            for (int size : sizes) {
                const GeneratedModel model = shape.second(size);
                figures.append(measure(model, size >= 50000 ? 2 : size >= 10000 ? 3 : 5));
            }
            printShape(out, shape.first, figures);
        }
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    return 0;
}
