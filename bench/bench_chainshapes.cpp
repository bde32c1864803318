// Times a run through one long chain of two-input rules in three shapes, as a user meets it: a
// process of its own for each model file, which loads the model and runs it from the first inputs
// to the last output. Prints each shape's times next to those of the chain whose second inputs
// are constant, and the growth of each from size to size.
#include "BenchClock.h"
#include "BenchModes.h"
#include "BenchUsage.h"
#include "ExceptionSelko.h"
#include "GeneratedModel.h"
#include "MModel.h"
#include "ModelManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// A process taking less than this is run again, for the best of a few.
const double REPEATED_PROCESS_MS = 10000.0;
const int PROCESS_REPEATS = 3;
const double KB = 1024.0;

struct ShapeFigures
{
    // The whole process as a user waits for it, and the thread's CPU time of its two steps.
    double process = 0;
    double load = 0;
    double run = 0;
    double runHeapBytes = 0;
    double peakRssKb = 0;
};

// The child's part: "shapes-run <file> <expected> <inputs> <outputs> <time|heap>", the names
// separated by commas. Prints load and run in thread CPU ms, the heap the run added (with "heap")
// and the peak resident memory. Counting the heap takes longer than a short run, so a process
// that counts it is not timed.
int runOneModel(char **argv)
{
    const bool countHeap = qstrcmp(argv[6], "heap") == 0;
    GeneratedModel model;
    model.expectedOutput = QString(argv[3]).toDouble();
    model.inputs = QString(argv[4]).split(',');
    model.outputs = QString(argv[5]).split(',');
    const double start = threadMs();
    MModel runner;
    QFile file(QString::fromLocal8Bit(argv[2]));
    runner.getModelManager().loadModel(file);
    runner.setRootClass(runner.getModelManager().getActiveModel()->getRootClass());
    bindRun(runner, model);
    const double load = threadMs() - start;
    const double heapBefore = countHeap ? heapInUse() : 0;
    const double runStart = threadMs();
    runner.calculate();
    const double run = threadMs() - runStart;
    const double heapAfter = countHeap ? heapInUse() : 0;
    if (!gaveExpectedOutputs(runner, model)) {
        QTextStream(stderr) << "the run gave a wrong value\n";
        return 1;
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << load << " " << run << " " << (heapAfter - heapBefore) << " "
                        << usage.ru_maxrss << Qt::endl;
    return 0;
}

// Runs the model in a process of its own; answers what it printed and its wall-clock time.
QStringList runChild(const QString &n_program, const QString &n_file, const GeneratedModel &n_model,
    const QString &n_mode, double &n_processMs)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(n_program,
        { "shapes-run", n_file, QString::number(n_model.expectedOutput), n_model.inputs.join(','),
            n_model.outputs.join(','), n_mode });
    child.waitForFinished(-1);
    n_processMs = clock.nsecsElapsed() / 1e6;
    const QStringList fields
        = QString::fromLatin1(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || fields.size() != 4) {
        throw ExceptionSelko(500,
            n_file + ": " + QString::fromLocal8Bit(child.readAllStandardError()), "bench",
            "runChild");
    }
    return fields;
}

// The best of a few timed processes, and the heap counted by one more.
ShapeFigures runInProcess(
    const QString &n_program, const QString &n_file, const GeneratedModel &n_model)
{
    ShapeFigures best;
    for (int i = 0; i < PROCESS_REPEATS; ++i) {
        ShapeFigures figures;
        const QStringList fields = runChild(n_program, n_file, n_model, "time", figures.process);
        figures.load = fields.at(0).toDouble();
        figures.run = fields.at(1).toDouble();
        figures.peakRssKb = fields.at(3).toDouble();
        if (i == 0 || figures.process < best.process)
            best = figures;
        if (figures.process > REPEATED_PROCESS_MS)
            break;
    }
    double countingMs = 0;
    best.runHeapBytes = runChild(n_program, n_file, n_model, "heap", countingMs).at(2).toDouble();
    return best;
}

void printSize(QTextStream &n_out, const QVector<ModelShape> &n_shapes, int n_rules,
    const QVector<ShapeFigures> &n_figures)
{
    n_out << QString("\n%1 rules | process ms | load ms | run ms | x constant: process, load+run, "
                     "run | run heap B/rule | peak RSS MB\n")
                 .arg(n_rules, 6);
    const ShapeFigures &constant = n_figures.first();
    for (int k = 0; k < n_shapes.size(); ++k) {
        const ShapeFigures &f = n_figures.at(k);
        n_out << QString("%1 | %2 | %3 | %4 | %5 %6 %7 | %8 | %9\n")
                     .arg(n_shapes.at(k).name, -12)
                     .arg(f.process, 10, 'f', 0)
                     .arg(f.load, 7, 'f', 0)
                     .arg(f.run, 6, 'f', 0)
                     .arg(f.process / constant.process, 21, 'f', 2)
                     .arg((f.load + f.run) / (constant.load + constant.run), 8, 'f', 2)
                     .arg(f.run / constant.run, 5, 'f', 2)
                     .arg(f.runHeapBytes / n_rules, 15, 'f', 0)
                     .arg(f.peakRssKb / KB, 11, 'f', 0);
    }
}

void printGrowth(QTextStream &n_out, const QVector<ModelShape> &n_shapes, int n_from, int n_to,
    const QVector<ShapeFigures> &n_before, const QVector<ShapeFigures> &n_after)
{
    n_out
        << QString("\ngrowth %1->%2 | process | load+run | run | run heap\n").arg(n_from).arg(n_to);
    for (int k = 0; k < n_shapes.size(); ++k) {
        const ShapeFigures &a = n_before.at(k);
        const ShapeFigures &b = n_after.at(k);
        n_out << QString("%1 | %2x | %3x | %4x | %5x\n")
                     .arg(n_shapes.at(k).name, -12)
                     .arg(b.process / a.process, 6, 'f', 2)
                     .arg((b.load + b.run) / (a.load + a.run), 7, 'f', 2)
                     .arg(b.run / a.run, 4, 'f', 2)
                     .arg(b.runHeapBytes / a.runHeapBytes, 4, 'f', 2);
    }
}

} // namespace

int runChainShapesBench(int argc, char **argv)
{
    qSetGlobalQHashSeed(0);
    QCoreApplication application(argc, argv);
    if (qstrcmp(argv[1], "shapes-run") == 0) {
        if (argc != 7)
            return BenchUsage::refuse(QString::fromLocal8Bit(argv[argc - 1]));
        return runOneModel(argv);
    }

    // "lunor_bench shapes [--runner program] [sizes...]": the runner, by default this program,
    // may be another build of it, to compare two versions of the core on the same models.
    QString program = QCoreApplication::applicationFilePath();
    QStringList sizeArguments;
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], "--runner") == 0 && i + 1 < argc) {
            program = QString(argv[++i]);
        } else {
            sizeArguments.append(QString::fromLocal8Bit(argv[i]));
        }
    }
    QVector<int> sizes;
    QString refused;
    if (!BenchUsage::readSizes(sizeArguments, sizes, refused))
        return BenchUsage::refuse(refused);
    if (sizes.isEmpty())
        sizes = { 5000, 20000 };
    QTextStream out(stdout);
    const QVector<ModelShape> shapes = chainShapes();
    out << "chain shapes: one class, one chain, each model file loaded and run in a process of "
           "its own\n(process: wall-clock; load and run: the thread's CPU time)\n";
    for (const ModelShape &shape : shapes)
        out << "  " << shape.name << ": " << shape.title << "\n";
    QTemporaryDir folder;
    QVector<QVector<ShapeFigures>> figures;
    try {
        for (int rules : sizes) {
            QVector<ShapeFigures> atSize;
            for (const ModelShape &shape : shapes) {
                const GeneratedModel model = shape.make(rules);
                QFile file(folder.filePath(QString("%1-%2.xml").arg(shape.name).arg(rules)));
                if (!file.open(QIODevice::WriteOnly) || file.write(model.text.toUtf8()) < 0)
                    throw ExceptionSelko(500, file.errorString(), "bench", "runChainShapesBench");
                file.close();
                atSize.append(runInProcess(program, file.fileName(), model));
            }
            printSize(out, shapes, rules, atSize);
            out.flush();
            figures.append(atSize);
        }
    } catch (const ExceptionSelko &exception) {
        out << exception.toString(true) << Qt::endl;
        return 1;
    }
    for (int s = 1; s < sizes.size(); ++s)
        printGrowth(out, shapes, sizes.at(s - 1), sizes.at(s), figures.at(s - 1), figures.at(s));
    out << Qt::endl;
    return 0;
}
