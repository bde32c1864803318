#ifndef GENERATEDMODEL_H
#define GENERATEDMODEL_H

// Models in format "2.0" made for the benchmarks at any size, in several shapes, with what a test
// run of them is given, what it must give back, and the script calls it makes.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class MModel;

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
    // The first and the last parameter of every chain of the tested class: given 1, a run
    // gives expectedOutput in each.
    QStringList inputs;
    QStringList outputs;
    double expectedOutput = 0;
    int rules = 0;
    int parameters = 0;
    QStringList classIds;
    QVector<BareCall> bareCalls;
};

// A root class, ten classes below it and one leaf class per chain below those; every leaf
// holds a chain of one-input rules, each with a one-line relation of its own.
GeneratedModel chainsModel(int n_rules);

// A deeper tree (root, ten groups, five subgroups each, leaves below), two-input rules whose
// second input is a parameter with a default value, a few relations shared by every rule, and
// a constraint in every leaf.
GeneratedModel richModel(int n_rules);

// One class holding every parameter, as a model built without sub-classes or made from a table
// is: chains of n_chainLength one-input rules, each with a relation of its own, and beside each
// chain parameters of every other type, some with a default value; one small sub-class beside
// them. The model has n_parameters parameters in all.
GeneratedModel flatModel(int n_parameters, int n_chainLength);

// The one class of flatModel with all its numbers in a single chain of n_rules rules.
GeneratedModel flatChainModel(int n_rules);

struct ModelShape
{
    QString name;
    QString title;
    // What the size of a model of this shape counts: "rules" or "parameters".
    QString unit;
    std::function<GeneratedModel(int)> make;

    int sizeOf(const GeneratedModel &n_model) const;
};

// The shapes the core's benchmark measures, in the order it prints them.
QVector<ModelShape> modelShapes();

// The window's benchmark measures these and one class holding every parameter.
QVector<ModelShape> windowShapes();

// One class holding one chain of two-input rules, every input given 1 and the last output wanted,
// in three shapes: each rule takes the output before it and a constant input ("constant"), the
// two outputs of the rule before it ("two-outputs"), or the output of the rule before it and that
// of the rule before that one ("lagged"). Each run gives n_rules + 1.
QVector<ModelShape> chainShapes();

// Loads the model into the runner with every input at 1 and every output wanted.
void prepareRun(MModel &n_runner, const GeneratedModel &n_model);

// Gives every input 1 and wants every output, on a model the runner holds already.
void bindRun(MModel &n_runner, const GeneratedModel &n_model);

// Whether the runner's last calculation gave every output its expected value.
bool gaveExpectedOutputs(MModel &n_runner, const GeneratedModel &n_model);

#endif // GENERATEDMODEL_H
