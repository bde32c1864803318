#ifndef RELATIONBODIESMODEL_H
#define RELATIONBODIESMODEL_H

#include "MModel.h"
#include "RelationBodyGrammar.h"
#include "RelationRunOutcome.h"

#include <QScriptValue>
#include <QStringList>
#include <QVector>

// One model holding a set of bodies, each as the relation of a rule (input a, output b of the
// body's type) or of a constraint (input v, output flag), plus a healthy rule (hy = hx * 2)
// whose relation no body is. The model is loaded from its file text, as a user's model is, and
// every run goes the way of a test run (MModel::calculate): the class is reset, then the known
// values are given and the wanted parameters calculated. All runs share the model's one engine,
// so whatever a body leaves on its names, the reset at the start of a run puts them back to
// null without running any of it.
class RelationBodiesModel
{
public:
    // The value every run gives the bodies' inputs, and the healthy rule's.
    static constexpr double INPUT = 2.0;
    static constexpr double HEALTHY_INPUT = 3.0;
    static constexpr double HEALTHY_RESULT = 6.0;

    explicit RelationBodiesModel(const QVector<RelationBodyGrammar::Body> &n_bodies);

    // The model file's text.
    QString text() const;
    // The variable names of all the model's relations: every run sets their globals to null
    // before a body runs.
    QStringList declaredNames() const;
    // Empty when the model loads, else why it did not: a fault of the fuzzer's model.
    QString load();

    // Runs body n_index: a rule's by wanting its output, a constraint's by knowing its input and
    // wanting the healthy rule's output. *n_fault tells what went wrong besides the body's own
    // outcome (another relation failed, but for the healthy rule after a constraint that held,
    // which meets what the constraint's body left on its names; the reset at the start of the
    // run failed; the run failed on its way to the body), else it is left empty.
    RelationRunOutcome runBody(int n_index, QString *n_fault);
    // Empty when the healthy rule gives its value on the model's engine, else what it gave.
    QString runHealthy();
    // The prototype of the global object as scripts see it, which the engine's own API does not
    // show: read by a probe that runs nothing a body wrote.
    QScriptValue globalPrototype();
    // Marks the text of the engine's last search, which every search a script makes replaces
    // (the accessors that stall search), so that a run meant to run nothing a body wrote shows
    // whether it did.
    void markSearches();
    bool searchedSinceMark();

private:
    static QString relationId(int n_index);
    static QString parameterId(int n_index);
    void bind(const QString &n_id, const QVariant &n_value, bool n_known);
    // The output body n_index's relation gave in the last run.
    RelationRunOutcome outputOf(int n_index);
    // Evaluates n_program on the model's engine, outside any run.
    QScriptValue probe(const QString &n_program);

    QVector<RelationBodyGrammar::Body> m_bodies;
    MModel m_runner;
};

#endif // RELATIONBODIESMODEL_H
