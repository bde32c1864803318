#include "BareEngineRun.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptResultConversion.h"
#include "ScriptTokenizer.h"

#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QScriptValue>
#include <QStringList>

namespace {

// The functions of Array.prototype the program puts its own in place of, which it holds as names
// no script can delete.
const QStringList HELD_NAMES = { QStringLiteral("join"), QStringLiteral("toString"),
    QStringLiteral("toLocaleString"), QStringLiteral("sort") };

// Holds the engine's own functions of Array.prototype that the program holds, as the program
// holds its own: a delete of one answers false and leaves it, where a bare engine's delete
// answers true and makes its function anew.
void holdArrayFunctions(QScriptEngine &n_engine)
{
    ScriptBuiltinReplacement::holdNames(&n_engine, n_engine.newArray().prototype(), HELD_NAMES);
}

} // namespace

RelationRunOutcome BareEngineRun::run(const RelationBodyGrammar::Body &n_body,
    const QStringList &n_declaredNames, double n_input, Engine n_engine)
{
    QScriptEngine engine;
    if (n_engine == Engine::WithEmptyAgent) {
        // The engine owns its agents.
        engine.setAgent(new QScriptEngineAgent(&engine));
    }
    holdArrayFunctions(engine);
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
