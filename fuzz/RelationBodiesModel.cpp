/*
 * Writes relation bodies into one model, loads it and runs them one at a time beside a healthy
 * relation that doubles its input. load() has to succeed before a run or a probe, as both reach
 * into the active model. What runBody() binds as known and as wanted selects the body, and the
 * value or exception that follows becomes the outcome. runHealthy() checks that the same runner
 * still calculates rightly, and the probes look into the healthy relation's script engine. The
 * runs share the runner's inputs and outputs, so each clears them first.
 */
#include "RelationBodiesModel.h"

#include "BadValueFromRule.h"
#include "CalculationExceptionSelko.h"
#include "ExceptionSelko.h"
#include "RelationModel.h"
#include "ScriptRunBound.h"
#include "ValuesTypesMismatchExceptionSelko.h"

#include <QScriptEngine>

namespace {

// The model text in text() spells out Pa and Pe itself, so a change of these ids has to be made
// there too.
const QString HEALTHY_PARAMETER = QStringLiteral("Pe");
const QString HEALTHY_RELATION = QStringLiteral("Fhealthy");
const QString INPUT_PARAMETER = QStringLiteral("Pa");
// Compared with the method name an exception carries, so it has to match to the letter,
// parentheses included.
const QString RESET_METHOD = QStringLiteral("resetAllValues()");
// No search of a body is made on this text.
const QString SEARCH_MARK = QStringLiteral("no search since the mark");

// An output without a case of its own is declared a double, like a number.
QString typeName(RelationBodyGrammar::Output n_output)
{
    switch (n_output) {
    case RelationBodyGrammar::TextOutput:
        return QStringLiteral("string");
    case RelationBodyGrammar::ListOutput:
        return QStringLiteral("list");
    case RelationBodyGrammar::TruthOutput:
    case RelationBodyGrammar::ConditionOutput:
        return QStringLiteral("boolean");
    case RelationBodyGrammar::TextListOutput:
        return QStringLiteral("string_list");
    case RelationBodyGrammar::NumberOutput:
    default:
        return QStringLiteral("double");
    }
}

// The outcome a relation's failure stands for, by its message.
RelationRunOutcome failure(const QString &n_message, const QString &n_output)
{
    RelationRunOutcome outcome;
    outcome.message = n_message;
    // These messages are matched whole. Should the program word one differently, a run it cut
    // short would count as a script error and be compared as one.
    const bool limited = n_message == ScriptRunBound::timedOutMessage()
        || n_message == ScriptRunBound::outOfMemoryMessage()
        || n_message == QLatin1String("The script was stopped after a failure of the program")
        || n_message == QLatin1String("The text of the error could not be made");
    // Both ends of the message have to fit: for an output y, it starts with "The result " and ends
    // with " (output y)". An error a body throws with only one of the two stays a script error.
    const bool refused
        = n_message.endsWith(QStringLiteral(" (output ") + n_output + QLatin1Char(')'))
        && (n_message.startsWith(QLatin1String("The result "))
            || n_message.startsWith(QLatin1String("A text of the result could not be made")));
    if (limited) {
        outcome.kind = RelationRunOutcome::Kind::Stopped;
    } else if (refused) {
        outcome.kind = RelationRunOutcome::Kind::Refused;
    } else {
        outcome.kind = RelationRunOutcome::Kind::ScriptError;
    }
    return outcome;
}

} // namespace

// The runner has no model until load() is called.
RelationBodiesModel::RelationBodiesModel(const QVector<RelationBodyGrammar::Body> &n_bodies)
    : m_bodies(n_bodies)
{
}

// Gives F0, F1 and so on, which cannot meet Fhealthy. runBody() compares the id with the one in an
// exception to tell whose failure it is.
QString RelationBodiesModel::relationId(int n_index)
{
    return QStringLiteral("F%1").arg(n_index);
}

// Gives P0, P1 and so on, apart from Pa and Pe.
QString RelationBodiesModel::parameterId(int n_index)
{
    return QStringLiteral("P%1").arg(n_index);
}

// Body 0 becomes relation F0 and parameter P0. An ordinary body also gets rule R0, which reads Pa
// and writes P0; a condition gets constraint K0, which reads P0. The healthy rule Re, from Pa to
// Pe, is there even with no bodies at all.
QString RelationBodiesModel::text() const
{
    QString relations;
    QString parameters;
    QString rules;
    QString constraints;
    for (int i = 0; i < m_bodies.size(); ++i) {
        const RelationBodyGrammar::Body &body = m_bodies.at(i);
        const QString type = typeName(body.output);
        const QString relation = relationId(i);
        const QString parameter = parameterId(i);
        if (body.isCondition()) {
            // The body is escaped, as a bare < or & in a script would break the XML around it.
            relations += QStringLiteral("<relation id=\"%1\" shortName=\"body%2\" "
                                        "relationType=\"constr\" inObj=\"%3:double\" "
                                        "outObj=\"%4:boolean\">%5</relation>\n")
                             .arg(relation, QString::number(i), body.inputName(), body.outputName(),
                                 body.text.toHtmlEscaped());
            // A constraint reads its parameter and writes none, so the parameter has the type of
            // the body's input, not of its output.
            parameters
                += QStringLiteral("<parameter id=\"%1\" shortName=\"p%2\" type=\"double\"/>\n")
                       .arg(parameter, QString::number(i));
            constraints += QStringLiteral("<constraint id=\"K%1\" shortName=\"k%1\" "
                                          "initId=\"%2:%3\" relation=\"%4\"/>\n")
                               .arg(QString::number(i), body.inputName(), parameter, relation);
        } else {
            relations += QStringLiteral("<relation id=\"%1\" shortName=\"body%2\" "
                                        "relationType=\"prog\" inObj=\"%3:double\" "
                                        "outObj=\"%4:%5\">%6</relation>\n")
                             .arg(relation, QString::number(i), body.inputName(), body.outputName(),
                                 type, body.text.toHtmlEscaped());
            parameters += QStringLiteral("<parameter id=\"%1\" shortName=\"p%2\" type=\"%3\"/>\n")
                              .arg(parameter, QString::number(i), type);
            rules += QStringLiteral("<rule id=\"R%1\" shortName=\"r%1\" initId=\"%2:%3\" "
                                    "resultId=\"%4:%5\" relation=\"%6\"/>\n")
                         .arg(QString::number(i), body.inputName(), INPUT_PARAMETER,
                             body.outputName(), parameter, relation);
        }
    }
    // The parts go in by a single arg() call, which does not look for markers in what it inserts.
    // Chained calls would: a body with "a %2" in it would have its %2 replaced by the parameters.
    return QStringLiteral(
        "<model formatXmlVersion=\"2.0\" id=\"Mbodies\" shortName=\"bodies\">\n"
        "<relations>\n%1"
        "<relation id=\"%5\" shortName=\"healthy\" relationType=\"prog\" "
        "inObj=\"%6:double\" outObj=\"%7:double\">%7 = %6 * 2;</relation>\n"
        "</relations>\n"
        "<class id=\"Croot\" shortName=\"root\">\n"
        "<parameters>\n"
        "<parameter id=\"Pa\" shortName=\"a\" type=\"double\"/>\n"
        "<parameter id=\"Pe\" shortName=\"e\" type=\"double\"/>\n%2"
        "</parameters>\n"
        "<rules>\n%3"
        "<rule id=\"Re\" shortName=\"healthy\" initId=\"%6:Pa\" resultId=\"%7:Pe\" "
        "relation=\"%5\"/>\n"
        "</rules>\n"
        "<constraints>\n%4</constraints>\n"
        "<classes/>\n"
        "</class>\n"
        "</model>\n")
        .arg(relations, parameters, rules, constraints, HEALTHY_RELATION,
            RelationBodyGrammar::HEALTHY_INPUT, RelationBodyGrammar::HEALTHY_OUTPUT);
}

// The names the model's relations read and write, the healthy pair first, then the bodies' in
// order. A name shared by several bodies is listed once.
QStringList RelationBodiesModel::declaredNames() const
{
    QStringList names = { RelationBodyGrammar::HEALTHY_INPUT, RelationBodyGrammar::HEALTHY_OUTPUT };
    for (const RelationBodyGrammar::Body &body : m_bodies) {
        for (const QString &name : { body.inputName(), body.outputName() }) {
            if (!names.contains(name)) {
                names.append(name);
            }
        }
    }
    return names;
}

// Returns an empty text on success, else what went wrong.
QString RelationBodiesModel::load()
{
    try {
        m_runner.getModelManager().loadModel(text());
        const SelkoModel::SelkoModelSharedPtr model = m_runner.getModelManager().getActiveModel();
        if (!model || !model->getRootClass()) {
            return QStringLiteral("the model has no root class");
        }
        m_runner.setRootClass(model->getRootClass());
    } catch (const ExceptionSelko &error) {
        return error.toString(true);
    }
    return QString();
}

// A known parameter goes to the inputs with its value. An unknown one goes to the outputs, where
// its value can be read after calculate(), as runHealthy() does.
void RelationBodiesModel::bind(const QString &n_id, const QVariant &n_value, bool n_known)
{
    QSharedPointer<MParameter> parameter = QSharedPointer<MParameter>::create();
    parameter->id = n_id;
    parameter->value = n_value;
    if (n_known) {
        m_runner.getInputs().bind(parameter);
    } else {
        m_runner.getOutputs().bind(parameter);
    }
}

// A failure that is not the body's own sets n_fault and returns a default outcome that means
// nothing, so the caller has to look at n_fault first. On success n_fault is left as it was, so it
// should come in empty.
RelationRunOutcome RelationBodiesModel::runBody(int n_index, QString *n_fault)
{
    const RelationBodyGrammar::Body &body = m_bodies.at(n_index);
    m_runner.getInputs().clear();
    m_runner.getOutputs().clear();
    bind(INPUT_PARAMETER, INPUT, true);
    // A constraint yields no parameter to ask for, so its own parameter is given a value and the
    // healthy one is asked for instead. An ordinary body's parameter is itself the wanted output.
    if (body.isCondition()) {
        bind(parameterId(n_index), INPUT, true);
        bind(HEALTHY_PARAMETER, QVariant(), false);
    } else {
        bind(parameterId(n_index), QVariant(), false);
    }
    // Handlers are tried in order, so the one for ExceptionSelko stands last: placed earlier, it
    // would take the exceptions derived from it and report them as faults.
    try {
        m_runner.calculate();
    } catch (const CalculationExceptionSelko &error) {
        // Whatever an earlier body left on the names, the reset runs none of it.
        if (error.getMethodName() != RESET_METHOD) {
            // When body 2 runs, only an error from F2 is its outcome; one from F3 falls through to
            // the fault below.
            if (error.getRelationId() == relationId(n_index)) {
                return failure(error.getScriptExceptionMessage(), body.outputName());
            }
            // A constraint that holds lets the run go on to the healthy rule, whose run meets
            // whatever the constraint's body left on its names, as any later relation of the run
            // would: the constraint's own outcome stands.
            if (body.isCondition() && error.getRelationId() == HEALTHY_RELATION) {
                return outputOf(n_index);
            }
        }
        *n_fault = QStringLiteral("relation %1 failed in %2: %3")
                       .arg(error.getRelationId(), error.getMethodName(),
                           error.getScriptExceptionMessage());
        return RelationRunOutcome();
    } catch (const ValuesTypesMismatchExceptionSelko &) {
        // The parameter refused a value its type cannot hold: the relation gave it all the same.
    } catch (const BadValueFromRule &) {
    } catch (const ExceptionSelko &error) {
        *n_fault = QStringLiteral("the run failed on its way to the body: ") + error.toString(true);
        return RelationRunOutcome();
    }
    // Reached after a clean run and also after the parameter refused the value.
    return outputOf(n_index);
}

// Reads the value from the relation, not from the runner's outputs: a refused value never became
// the parameter's, and a condition has no output parameter. The kind stays the default one.
RelationRunOutcome RelationBodiesModel::outputOf(int n_index)
{
    RelationRunOutcome outcome;
    const auto relation
        = m_runner.getModelManager().getActiveModel()->getRelationsStorage()->getRelation(
            relationId(n_index));
    outcome.value = relation->getOutputParameterValue(m_bodies.at(n_index).outputName());
    return outcome;
}

// Returns an empty text where the healthy rule gave the expected value, else what went wrong. It
// binds nothing of the bodies, so it can follow a runBody() of either sort.
QString RelationBodiesModel::runHealthy()
{
    m_runner.getInputs().clear();
    m_runner.getOutputs().clear();
    bind(INPUT_PARAMETER, HEALTHY_INPUT, true);
    bind(HEALTHY_PARAMETER, QVariant(), false);
    try {
        m_runner.calculate();
    } catch (const CalculationExceptionSelko &error) {
        return QStringLiteral("relation %1 failed in %2: %3")
            .arg(error.getRelationId(), error.getMethodName(), error.getScriptExceptionMessage());
    } catch (const ExceptionSelko &error) {
        return error.toString(true);
    }
    // The parameter is in the outputs because it was bound above.
    const QVariant result = m_runner.getOutputs().value(HEALTHY_PARAMETER)->value;
    // Doubling a floating-point number is exact, so the values can be compared without a
    // tolerance. HEALTHY_RESULT has to stay twice HEALTHY_INPUT, as the relation in text()
    // multiplies by 2.
    if (!result.isValid() || result.toDouble() != HEALTHY_RESULT) {
        return QStringLiteral("the healthy rule gave %1 instead of %2")
            .arg(result.isValid() ? result.toString() : QStringLiteral("no value"))
            .arg(HEALTHY_RESULT);
    }
    return QString();
}

// Where the program throws, the result is the thrown value, so a caller cannot take it for an
// answer unseen. The program runs in the live engine, and what it sets stays there, which
// markSearches() relies on.
QScriptValue RelationBodiesModel::probe(const QString &n_program)
{
    const auto healthy
        = m_runner.getModelManager().getActiveModel()->getRelationsStorage()->getRelation(
            HEALTHY_RELATION);
    QScriptEngine *engine = healthy->getScriptEngine();
    const QScriptValue result = engine->evaluate(n_program);
    // An exception left standing would still show on the engine after the probe.
    engine->clearExceptions();
    return result;
}

QScriptValue RelationBodiesModel::globalPrototype()
{
    // A body may leave a getter that stalls under the name __proto__.
    return probe(QStringLiteral("Object.getPrototypeOf(this)"));
}

// A later regular expression search puts its own text in RegExp.input, over the mark. The mark
// stands between single quotes in the program, so it must hold no quote or backslash.
void RelationBodiesModel::markSearches()
{
    probe(QStringLiteral("RegExp.input = '%1';").arg(SEARCH_MARK));
}

// Means something only after markSearches(). Reading leaves the mark in place, so it can be asked
// again.
bool RelationBodiesModel::searchedSinceMark()
{
    return probe(QStringLiteral("RegExp.input")).toString() != SEARCH_MARK;
}
