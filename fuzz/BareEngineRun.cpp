#include "BareEngineRun.h"

#include "ScriptResultConversion.h"
#include "ScriptTokenizer.h"

#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QScriptValue>

RelationRunOutcome BareEngineRun::run(const RelationBodyGrammar::Body &n_body,
    const QStringList &n_declaredNames, double n_input, Engine n_engine)
{
    QScriptEngine engine;
    if (n_engine == Engine::WithEmptyAgent) {
        // The engine owns its agents.
        engine.setAgent(new QScriptEngineAgent(&engine));
    }
    QScriptValue global = engine.globalObject();
    for (const QString &name : n_declaredNames) {
        global.setProperty(name, engine.nullValue());
    }
    global.setProperty(n_body.inputName(), n_input);
    engine.evaluate(ScriptTokenizer::withoutByteOrderMarks(n_body.text));

    RelationRunOutcome outcome;
    if (engine.hasUncaughtException()) {
        outcome.kind = RelationRunOutcome::Kind::ScriptError;
        outcome.message = engine.uncaughtException().toString();
        engine.clearExceptions();
        return outcome;
    }
    const QScriptValue property = global.property(n_body.outputName());
    if (!property.isValid() || property.isNull() || property.isUndefined()) {
        return outcome;
    }
    // The text of NaN and of infinity spells them too.
    const QString text = property.toString();
    engine.clearExceptions();
    if (ScriptResultConversion::spellsNoNumber(text)) {
        return outcome;
    }
    outcome.value = property.toVariant();
    engine.clearExceptions();
    return outcome;
}
