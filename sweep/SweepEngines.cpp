// The two engines every body runs on, made once before the sweep forks, and a body's run on one.
#include "SweepEngines.h"

#include "ScriptRunBound.h"
#include "ScriptValueText.h"
#include "SweepPool.h"

const QString SweepEngines::HEALTHY_ANSWER = QStringLiteral("healthy 1,2,3");

namespace {

const QString HEALTHY = QStringLiteral("b = 'healthy ' + [3, 1, 2].sort().join();");
// The most characters of an error's text told.
const int TEXT_LENGTH = 160;

QString oneLine(const QString &n_text)
{
    QString line = n_text.left(TEXT_LENGTH);
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

} // namespace

SweepEngines::SweepEngines(int n_boundMs)
    : m_bare(new QScriptEngine)
    , m_programs(new QScriptEngine)
{
    ScriptRunBound::setBoundMs(n_boundMs);
    ScriptRunBound::watchFromTheStart(m_programs.get());
}

SweepEngines::~SweepEngines() = default;

QScriptEngine *SweepEngines::engine(Engine n_engine) const
{
    return n_engine == Engine::Bare ? m_bare.get() : m_programs.get();
}

QScriptValue SweepEngines::run(Engine n_engine, const QString &n_text, bool *n_stopped) const
{
    QScriptEngine *engine = this->engine(n_engine);
    bool stopped = false;
    if (n_engine == Engine::Bare) {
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

QString SweepEngines::textOf(Engine n_engine, const QScriptValue &n_value) const
{
    QScriptEngine *engine = this->engine(n_engine);
    QString text;
    if (n_engine == Engine::Bare) {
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

void SweepEngines::runBody(Engine n_engine, const QString &n_body, int n_fd) const
{
    QScriptEngine *engine = this->engine(n_engine);
    bool stopped = false;
    const QScriptValue thrown = run(n_engine, n_body, &stopped);
    SweepPool::tell(n_fd,
        QByteArray("E ")
            + (stopped                 ? "stopped"
                    : thrown.isValid() ? "threw"
                                       : "ran")
            + '\n');
    const QScriptValue caught = engine->globalObject().property(QStringLiteral("caught"));
    run(n_engine, HEALTHY);
    SweepPool::tell(n_fd,
        "H " + oneLine(engine->globalObject().property(QStringLiteral("b")).toString()).toUtf8()
            + '\n');
    if (thrown.isValid() || caught.isValid()) {
        SweepPool::tell(n_fd,
            "T " + oneLine(textOf(n_engine, thrown.isValid() ? thrown : caught)).toUtf8() + '\n');
    }
}
