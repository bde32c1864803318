// What every reader looks up on each kind of object, measured on the engines themselves.
#ifndef SWEEPMEASUREMENT_H
#define SWEEPMEASUREMENT_H

#include "SweepEngines.h"
#include "SweepProbe.h"
#include "SweepReaders.h"

#include <QStringList>
#include <QVector>

class SweepPool;

// Runs every reader on every kind of object (SweepObjects), with a probe (SweepProbe) in the
// object's place or behind it, once for each of the probe's answers, on the bare engine and on the
// program's, each reader and kind in a process of its own (each answers too on the global object,
// which keeps what a reader writes on it). A reader runs as a body runs it: its statement, the
// program's touch after it (SweepEngines) and the text of what it caught or threw. A walk over the
// object's own names is seen through an own getter and setter, named MARKER, that every object
// tried holds: a reader that reads it reads each own name an object holds, as JSON.stringify does.
// A run that ends its engine loses only the notes of its own answers: the answers after it are
// tried again in a new process. Every limit is far from what a run that ends takes, and counts
// processor time where it can, so that what is measured, and the space made of it, is the same on
// a busy machine as on a quiet one.
class SweepMeasurement
{
public:
    static const QString MARKER;
    static const int ENGINES = 2;

    // The notes of one reader on one kind of object, by engine and answers, in order.
    struct Trace
    {
        QStringList notes[ENGINES][SweepProbe::ANSWER_KINDS];
        bool ended[ENGINES][SweepProbe::ANSWER_KINDS] = {};
    };

    SweepMeasurement(const SweepEngines &n_engines, const SweepPool &n_pool);

    // Measures n_readers on each kind of object in n_kinds (places in SweepObjects::kinds()).
    void measure(const QVector<SweepReaders::Reader> &n_readers, const QVector<int> &n_kinds);

    const Trace &trace(int n_reader, int n_kind) const;
    // How many runs the measurement made, and how many of them ended their engine.
    qint64 runs() const { return m_runs; }
    qint64 endings() const { return m_endings; }

private:
    struct Task
    {
        int reader;
        int kind;
        int engine;
        int firstAnswers;
    };

    void runTask(const Task &n_task, int n_fd) const;

    const SweepEngines &m_engines;
    const SweepPool &m_pool;
    QVector<SweepReaders::Reader> m_readers;
    QVector<Trace> m_traces;
    qint64 m_runs = 0;
    qint64 m_endings = 0;
};

#endif // SWEEPMEASUREMENT_H
