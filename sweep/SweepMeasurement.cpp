// What every reader looks up on each kind of object, measured on the engines themselves.
#include "SweepMeasurement.h"

#include "ScriptRunBound.h"
#include "SweepObjects.h"
#include "SweepPool.h"

#include <QScriptContext>
#include <QScriptValueIterator>
#include <QUrl>

const QString SweepMeasurement::MARKER = QStringLiteral("sweepOwn");

namespace {

// The processor time each run of a reader may take: none that ends takes a second.
const int MEASURING_SECONDS = 30;
// The program's bound on a run of a reader, far longer than any that ends takes, also on a
// machine kept busy: the notes of a run the bound cut short would depend on the machine.
const int MEASURING_BOUND_MS = 10000;

// The probe of the run in progress in a child, which the marker's accessor notes to.
SweepProbe *s_probe = nullptr;

QScriptValue markerAccessor(QScriptContext *n_context, QScriptEngine *)
{
    s_probe->note((n_context->argumentCount() > 0 ? QStringLiteral("W:") : QStringLiteral("R:"))
        + SweepMeasurement::MARKER);
    return QStringLiteral("own");
}

SweepEngines::Engine engineOf(int n_engine)
{
    return n_engine == 0 ? SweepEngines::Engine::Bare : SweepEngines::Engine::Programs;
}

} // namespace

SweepMeasurement::SweepMeasurement(const SweepEngines &n_engines, const SweepPool &n_pool)
    : m_engines(n_engines)
    , m_pool(n_pool)
{
}

const SweepMeasurement::Trace &SweepMeasurement::trace(int n_reader, int n_kind) const
{
    return m_traces.at(n_reader * SweepObjects::kinds().size() + n_kind);
}

void SweepMeasurement::runTask(const Task &n_task, int n_fd) const
{
    const SweepEngines::Engine which = engineOf(n_task.engine);
    QScriptEngine *engine = m_engines.engine(which);
    const SweepObjects::Kind &kind = SweepObjects::kinds().at(n_task.kind);
    const SweepReaders::Reader &reader = m_readers.at(n_task.reader);
    // The reader's statement and the program's touch after it, as a body runs them.
    SweepEngines::Script script;
    script.text = SweepReaders::statement(reader.text, reader.touch, QString());
    script.touch = reader.touch;
    ScriptRunBound::setBoundMs(MEASURING_BOUND_MS);
    QScriptValue global = engine->globalObject();
    const QScriptValue globalPrototype = global.prototype();
    // What a reader writes on the global object stays there for the next answers: each answers'
    // run on it has a process of its own.
    const int lastAnswers = kind.global ? n_task.firstAnswers : SweepProbe::ANSWER_KINDS - 1;
    for (int answers = n_task.firstAnswers; answers <= lastAnswers; ++answers) {
        SweepPool::limitFromNow(MEASURING_SECONDS);
        QStringList notes;
        // Kept with the engine: objects of its class live as long as it does.
        auto *probe = new SweepProbe(engine, SweepProbe::Answers(answers), &notes);
        s_probe = probe;
        QScriptValue subject;
        if (kind.measured.isEmpty()) {
            subject = engine->newObject(probe);
        } else {
            QScriptValue prototype = globalPrototype;
            if (kind.global) {
                subject = global;
            } else {
                m_engines.run(which, QStringLiteral("sweepMade = %1;").arg(kind.measured));
                subject = global.property(QStringLiteral("sweepMade"));
                QScriptValueIterator own(subject);
                while (own.hasNext()) {
                    own.next();
                    subject.setProperty(own.name(), QScriptValue());
                }
                prototype = subject.prototype();
            }
            QScriptValue behind = engine->newObject(probe);
            behind.setPrototype(prototype);
            subject.setPrototype(behind);
        }
        subject.setProperty(MARKER, engine->newFunction(markerAccessor),
            QScriptValue::PropertyGetter | QScriptValue::PropertySetter);
        probe->setSubject(subject);
        global.setProperty(QStringLiteral("o"), subject);
        global.setProperty(SweepReaders::CAUGHT, QScriptValue());
        probe->setRecording(true);
        const SweepEngines::Ran ran = m_engines.runScript(which, script);
        // The text of what it caught or threw, which a body's run makes after it; the look for
        // what it caught is the measurement's own, which the global object's probe would note.
        probe->setRecording(false);
        const QScriptValue value
            = ran.thrown.isValid() ? ran.thrown : global.property(SweepReaders::CAUGHT);
        if (ran.state != SweepEngines::Ran::State::Failed && value.isValid()) {
            probe->setRecording(true);
            m_engines.textOf(which, value);
            probe->setRecording(false);
        }
        QByteArray line = QByteArray::number(answers);
        for (const QString &note : notes) {
            line += ' ' + QUrl::toPercentEncoding(note);
        }
        SweepPool::tell(n_fd, line + '\n');
    }
}

void SweepMeasurement::measure(
    const QVector<SweepReaders::Reader> &n_readers, const QVector<int> &n_kinds)
{
    m_readers = n_readers;
    const int kinds = SweepObjects::kinds().size();
    m_traces = QVector<Trace>(n_readers.size() * kinds);
    QVector<Task> tasks;
    for (int reader = 0; reader < n_readers.size(); ++reader) {
        for (const int kind : n_kinds) {
            for (int engine = 0; engine < ENGINES; ++engine) {
                tasks.append({ reader, kind, engine, 0 });
            }
        }
    }
    int round = 0;
    while (!tasks.isEmpty()) {
        QVector<Task> again;
        m_pool.run(
            tasks.size(), [this, &tasks](int n_task, int n_fd) { runTask(tasks.at(n_task), n_fd); },
            [](int) { return MEASURING_SECONDS; },
            [this, &tasks, &again, kinds](int n_task, const SweepPool::Outcome &n_outcome) {
                const Task &task = tasks.at(n_task);
                Trace &trace = m_traces[task.reader * kinds + task.kind];
                int next = task.firstAnswers;
                for (const QByteArray &line : n_outcome.output.split('\n')) {
                    const QList<QByteArray> words = line.split(' ');
                    bool number = false;
                    const int answers = words.first().toInt(&number);
                    if (!number || answers < 0 || answers >= SweepProbe::ANSWER_KINDS) {
                        continue;
                    }
                    for (int i = 1; i < words.size(); ++i) {
                        trace.notes[task.engine][answers].append(
                            QUrl::fromPercentEncoding(words.at(i)));
                    }
                    next = answers + 1;
                    ++m_runs;
                }
                const bool ended = n_outcome.endedBySignal() || n_outcome.status != 0;
                if (next < SweepProbe::ANSWER_KINDS && !ended) {
                    again.append({ task.reader, task.kind, task.engine, next });
                } else if (next < SweepProbe::ANSWER_KINDS) {
                    // The run of these answers ended its process: the later answers go on in
                    // another.
                    trace.ended[task.engine][next] = true;
                    ++m_runs;
                    ++m_endings;
                    if (next + 1 < SweepProbe::ANSWER_KINDS) {
                        again.append({ task.reader, task.kind, task.engine, next + 1 });
                    }
                }
            },
            QStringLiteral("measuring, round %1").arg(++round));
        tasks = again;
    }
}
