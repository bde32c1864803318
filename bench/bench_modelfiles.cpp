// Measures loading, saving, the integrity check and a test run of generated models in format
// "2.0" at two sizes, each next to what bare Qt needs for the same work on the same data.
#include "ExceptionSelko.h"
#include "MModel.h"
#include "ModelManager.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const int CHAIN_LENGTH = 50;
const int GROUPS = 10;

struct GeneratedModel
{
    QString text;
    QStringList firstParameters;
    QStringList lastParameters;
    int rules = 0;
};

QString parameterId(int n_chain, int n_index)
{
    return QString("P%1_%2").arg(n_chain).arg(n_index);
}

// A root class, GROUPS classes below it and one leaf class per chain below those; every leaf
// holds a chain of rules, each rule with a one-line relation of its own.
GeneratedModel generateModel(int n_chains)
{
    GeneratedModel model;
    QString relations;
    QVector<QString> leaves(GROUPS);
    for (int chain = 0; chain < n_chains; ++chain) {
        QString parameters;
        QString rules;
        for (int i = 0; i <= CHAIN_LENGTH; ++i) {
            parameters += QString("<parameter id=\"%1\" shortName=\"p%2\" type=\"double\"/>\n")
                              .arg(parameterId(chain, i))
                              .arg(i);
        }
        for (int i = 0; i < CHAIN_LENGTH; ++i) {
            const QString suffix = QString("%1_%2").arg(chain).arg(i);
            rules += QString("<rule id=\"R%1\" shortName=\"r%1\" initId=\"x:%2\" resultId=\"y:%3\" "
                             "relation=\"F%1\"/>\n")
                         .arg(suffix, parameterId(chain, i), parameterId(chain, i + 1));
            relations += QString("<relation id=\"F%1\" shortName=\"f%1\" relationType=\"simple\" "
                                 "inObj=\"x:double\" outObj=\"y:double\">y = x + 1</relation>\n")
                             .arg(suffix);
            ++model.rules;
        }
        leaves[chain % GROUPS]
            += QString("<class id=\"L%1\" shortName=\"leaf %1\">\n<parameters>\n%2"
                       "</parameters>\n<rules>\n%3</rules>\n<constraints/>\n"
                       "<classes/>\n</class>\n")
                   .arg(chain)
                   .arg(parameters, rules);
        model.firstParameters << parameterId(chain, 0);
        model.lastParameters << parameterId(chain, CHAIN_LENGTH);
    }
    QString groups;
    for (int group = 0; group < GROUPS; ++group) {
        groups += QString("<class id=\"G%1\" shortName=\"group %1\">\n<parameters/>\n<rules/>\n"
                          "<constraints/>\n<classes>\n%2</classes>\n</class>\n")
                      .arg(group)
                      .arg(leaves.at(group));
    }
    model.text = QString("<model formatXmlVersion=\"2.0\" id=\"{bench}\" shortName=\"bench\">\n"
                         "<class id=\"root\" shortName=\"root\">\n<parameters/>\n<rules/>\n"
                         "<constraints/>\n<classes>\n%1</classes>\n</class>\n<relations>\n%2"
                         "</relations>\n</model>\n")
                     .arg(groups, relations);
    return model;
}

// The best of a few runs, in milliseconds: the least disturbed measurement of the same work.
double bestOf(int n_repeats, const std::function<void()> &n_work)
{
    double best = -1;
    for (int i = 0; i < n_repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        n_work();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

struct Figures
{
    double load = 0;
    double loadBaseline = 0;
    double save = 0;
    double saveBaseline = 0;
    double integrity = 0;
    double run = 0;
    double runBaseline = 0;
};

Figures measure(const GeneratedModel &n_model, int n_repeats)
{
    Figures figures;
    figures.loadBaseline = bestOf(n_repeats, [&] {
        QDomDocument document;
        document.setContent(n_model.text);
    });
    figures.load = bestOf(n_repeats, [&] {
        ModelManager manager;
        manager.loadModel(n_model.text);
    });

    ModelManager manager;
    manager.loadModel(n_model.text);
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
        for (int i = 0; i < n_model.rules; ++i) {
            global.setProperty("x", double(i));
            engine.evaluate("y = x + 1");
            global.property("y").toNumber();
        }
    });
    MModel runner;
    runner.getModelManager().loadModel(n_model.text);
    runner.setRootClass(runner.getModelManager().getActiveModel()->getRootClass());
    for (const QString &id : n_model.firstParameters) {
        QSharedPointer<MParameter> input = QSharedPointer<MParameter>::create();
        input->id = id;
        input->value = 1.0;
        runner.getInputs().bind(input);
    }
    for (const QString &id : n_model.lastParameters) {
        QSharedPointer<MParameter> output = QSharedPointer<MParameter>::create();
        output->id = id;
        runner.getOutputs().bind(output);
    }
    figures.run = bestOf(n_repeats, [&] { runner.calculate(); });
    const QSharedPointer<MParameter> firstOutput = runner.getOutputs().first();
    if (firstOutput->value.toDouble() != 1.0 + CHAIN_LENGTH) {
        throw ExceptionSelko(500, "The run gave a wrong value", "bench", "measure");
    }
    return figures;
}

void printRow(QTextStream &n_out, const QString &n_name, double n_small, double n_smallBase,
    double n_large, double n_largeBase)
{
    n_out << QString("%1 %2 ms  bare %3 ms  ratio %4 | %5 ms  bare %6 ms  ratio %7 | growth %8")
                 .arg(n_name, -10)
                 .arg(n_small, 9, 'f', 1)
                 .arg(n_smallBase, 8, 'f', 1)
                 .arg(n_smallBase > 0 ? n_small / n_smallBase : 0, 5, 'f', 2)
                 .arg(n_large, 9, 'f', 1)
                 .arg(n_largeBase, 8, 'f', 1)
                 .arg(n_largeBase > 0 ? n_large / n_largeBase : 0, 5, 'f', 2)
                 .arg(n_large / n_small, 5, 'f', 2)
          << Qt::endl;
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
    try {
        const GeneratedModel small = generateModel(40);
        const GeneratedModel large = generateModel(400);
        out << "rules: small " << small.rules << ", large " << large.rules << "; bytes: small "
            << small.text.toUtf8().size() << ", large " << large.text.toUtf8().size() << Qt::endl;
        const Figures s = measure(small, 7);
        const Figures l = measure(large, 5);
        printRow(out, "load", s.load, s.loadBaseline, l.load, l.loadBaseline);
        printRow(out, "save", s.save, s.saveBaseline, l.save, l.saveBaseline);
        printRow(out, "integrity", s.integrity, 0, l.integrity, 0);
        printRow(out, "run", s.run, s.runBaseline, l.run, l.runBaseline);
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    return 0;
}
