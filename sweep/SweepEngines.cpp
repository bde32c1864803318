// The engines every body runs on, made once before the sweep forks, and a body's run on one.
#include "SweepEngines.h"

#include "CalculationExceptionSelko.h"
#include "RelationVertex.h"
#include "ScriptRunBound.h"
#include "ScriptValueText.h"
#include "SweepPool.h"

#include <QScriptEngineAgent>
#include <QScriptString>
#include <QVector>

#include <functional>

const QString SweepEngines::HEALTHY_ANSWER = QStringLiteral("healthy 1,2,3");

namespace {

using Touch = SweepReaders::Touch;

// Under a name no body touches: the engine ends at the second assignment of a name whose getter
// has no setter, which the healthy body would be on a body that left one under b on the global
// object.
const QString HEALTHY_NAME = QStringLiteral("healthy");
const QString HEALTHY = HEALTHY_NAME + QStringLiteral(" = 'healthy ' + [3, 1, 2].sort().join();");
// The most characters of an error's text told.
const int TEXT_LENGTH = 160;

QString oneLine(const QString &n_text)
{
    QString line = n_text.left(TEXT_LENGTH);
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

QByteArray stateName(SweepEngines::Ran::State n_state)
{
    switch (n_state) {
    case SweepEngines::Ran::State::Stopped:
        return "stopped";
    case SweepEngines::Ran::State::Threw:
        return "threw";
    case SweepEngines::Ran::State::Failed:
        return "failed";
    case SweepEngines::Ran::State::Ran:
        break;
    }
    return "ran";
}

// Runs n_relations as a test run does: every relation reset before the run, together, then each
// given its inputs (n_given) and run in turn. False, with the message of the run that failed in
// *n_failure, where one failed.
bool testRun(QScriptEngine *n_engine, const QVector<RelationVertex *> &n_relations,
    const std::function<void(RelationVertex *)> &n_given, QString *n_failure)
{
    RelationVertex::EngineReset reset(n_engine);
    for (RelationVertex *relation : n_relations) {
        relation->resetAllValues(reset);
    }
    try {
        for (RelationVertex *relation : n_relations) {
            n_given(relation);
            relation->calculate();
        }
    } catch (const CalculationExceptionSelko &exception) {
        *n_failure = exception.getScriptExceptionMessage();
        return false;
    } catch (const ExceptionSelko &exception) {
        *n_failure = exception.getDescription();
        return false;
    }
    return true;
}

} // namespace

SweepEngines::SweepEngines(int n_boundMs)
    : m_bare(new QScriptEngine)
    , m_programs(new QScriptEngine)
    , m_emptyAgent(new QScriptEngine)
{
    ScriptRunBound::setBoundMs(n_boundMs);
    ScriptRunBound::watchFromTheStart(m_programs.get());
    // The engine deletes its agent with itself.
    m_emptyAgent->setAgent(new QScriptEngineAgent(m_emptyAgent.get()));
}

SweepEngines::~SweepEngines() = default;

QScriptEngine *SweepEngines::engine(Engine n_engine) const
{
    switch (n_engine) {
    case Engine::Bare:
        break;
    case Engine::Programs:
        return m_programs.get();
    case Engine::EmptyAgent:
        return m_emptyAgent.get();
    }
    return m_bare.get();
}

QScriptValue SweepEngines::run(Engine n_engine, const QString &n_text, bool *n_stopped) const
{
    QScriptEngine *engine = this->engine(n_engine);
    bool stopped = false;
    if (n_engine != Engine::Programs) {
        engine->evaluate(n_text);
    } else {
        ScriptRunBound::Run run(engine);
        run.evaluate(n_text);
        stopped = run.isStopped();
    }
    if (n_stopped != nullptr) {
        *n_stopped = stopped;
    }
    QScriptValue thrown;
    if (engine->hasUncaughtException()) {
        thrown = engine->uncaughtException();
    }
    engine->clearExceptions();
    return thrown;
}

SweepEngines::Ran SweepEngines::runScript(Engine n_engine, const Script &n_script) const
{
    if (n_engine == Engine::Programs && n_script.touch != Touch::None) {
        return runAsRelations(n_script);
    }
    Ran ran;
    bool stopped = false;
    ran.thrown = run(n_engine, n_script.text, &stopped);
    ran.state = stopped        ? Ran::State::Stopped
        : ran.thrown.isValid() ? Ran::State::Threw
                               : Ran::State::Ran;
    if (n_script.touch == Touch::Input && ran.state == Ran::State::Ran) {
        // As a relation's run writes its input, and its end sets the input to null.
        QScriptEngine *engine = this->engine(n_engine);
        QScriptValue global = engine->globalObject();
        const QScriptString name = engine->toStringHandle(n_script.name);
        global.setProperty(name, SweepReaders::INPUT_VALUE);
        if (!engine->hasUncaughtException()) {
            global.setProperty(name, engine->nullValue());
        }
        if (engine->hasUncaughtException()) {
            ran.thrown = engine->uncaughtException();
            ran.state = Ran::State::Threw;
        }
        engine->clearExceptions();
    }
    return ran;
}

SweepEngines::Ran SweepEngines::runAsRelations(const Script &n_script) const
{
    QScriptEngine *engine = m_programs.get();
    RelationVertex body(QStringLiteral("F1"), n_script.text, engine);
    QVector<RelationVertex *> relations = { &body };
    std::unique_ptr<RelationVertex> input;
    switch (n_script.touch) {
    case Touch::None:
    case Touch::Thrown:
        break;
    case Touch::Result:
        body.addOutputParameterType(SweepReaders::OUTPUT, QVariant::String);
        break;
    case Touch::Input:
        // A second relation, whose input is the name the body put its accessor under.
        input.reset(new RelationVertex(QStringLiteral("F2"), QString(), engine));
        input->addInputParameterType(n_script.name, QVariant::Double);
        relations.append(input.get());
        break;
    }
    Ran ran;
    const bool ranThrough = testRun(
        engine, relations,
        [&n_script](RelationVertex *n_relation) {
            if (n_relation->containInputParameter(n_script.name)) {
                n_relation->setInputParameterValue(n_script.name, SweepReaders::INPUT_VALUE);
            }
        },
        &ran.failure);
    if (!ranThrough) {
        ran.state = Ran::State::Failed;
    }
    return ran;
}

QString SweepEngines::textOf(Engine n_engine, const QScriptValue &n_value) const
{
    QScriptEngine *engine = this->engine(n_engine);
    QString text;
    if (n_engine != Engine::Programs) {
        text = n_value.toString();
    } else {
        // As the program's report of a thrown value makes it.
        ScriptRunBound::Run run(engine);
        run.runNativeWork([&text, &n_value] { text = ScriptValueText::errorMessage(n_value); });
        if (run.isStopped()) {
            text = QStringLiteral("(stopped) ") + run.stopMessage();
        }
    }
    engine->clearExceptions();
    return text;
}

QString SweepEngines::healthyAnswer(Engine n_engine, Touch n_touch) const
{
    QScriptEngine *engine = this->engine(n_engine);
    if (n_engine == Engine::Programs && n_touch != Touch::None) {
        // A relation of the next test run.
        RelationVertex healthy(QStringLiteral("H"), HEALTHY, engine);
        healthy.addOutputParameterType(HEALTHY_NAME, QVariant::String);
        QString failure;
        return testRun(
                   engine, { &healthy }, [](RelationVertex *) {}, &failure)
            ? healthy.getOutputParameterValue(HEALTHY_NAME).toString()
            : QStringLiteral("failed: ") + failure;
    }
    run(n_engine, HEALTHY);
    return engine->globalObject().property(HEALTHY_NAME).toString();
}

void SweepEngines::runBody(Engine n_engine, const Script &n_script, int n_fd) const
{
    QScriptEngine *engine = this->engine(n_engine);
    const Ran ran = runScript(n_engine, n_script);
    SweepPool::tell(n_fd, "E " + stateName(ran.state) + '\n');
    const QScriptValue caught = engine->globalObject().property(SweepReaders::CAUGHT);
    SweepPool::tell(n_fd, "H " + oneLine(healthyAnswer(n_engine, n_script.touch)).toUtf8() + '\n');
    if (ran.state == Ran::State::Failed) {
        SweepPool::tell(n_fd, "T " + oneLine(ran.failure).toUtf8() + '\n');
    } else if (ran.thrown.isValid() || caught.isValid()) {
        SweepPool::tell(n_fd,
            "T " + oneLine(textOf(n_engine, ran.thrown.isValid() ? ran.thrown : caught)).toUtf8()
                + '\n');
    }
}
