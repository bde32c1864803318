#ifndef GENERATEDMODEL_H
#define GENERATEDMODEL_H

// Models in format "2.0" made for the benchmarks at any number of rules, in two shapes, with
// what a test run of them is given, what it must give back, and the script calls it makes.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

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

// A root class, ten classes below it and one leaf class per chain below those; every leaf
// holds a chain of one-input rules, each with a one-line relation of its own.
GeneratedModel chainsModel(int n_rules);

// A deeper tree (root, ten groups, five subgroups each, leaves below), two-input rules whose
// second input is a parameter with a default value, a few relations shared by every rule, and
// a constraint in every leaf.
GeneratedModel richModel(int n_rules);

struct ModelShape
{
    QString name;
    QString title;
    std::function<GeneratedModel(int)> make;
};

// Both shapes, in the order the benchmarks print them.
QVector<ModelShape> modelShapes();

#endif // GENERATEDMODEL_H
