/*
 * Carries values between a rule's linked parameters and its relation. A run checks and copies the
 * inputs, starts the relation and then hands its results to the outputs, and a flag marks the run
 * as done until reset() clears it. The relation and the parameters are held weakly, so each step
 * first takes a strong pointer and throws if a link it needs is dead.
 */
#include "RuleCalculation.h"

#include "InconsistencyDataExceptionSelko.h"
#include "ParameterVertexPtrConn.h"
#include "RelationModel.h"

namespace {
const QString CLASS_NAME = QStringLiteral("RuleCalculation");
const QString INPUT_METHOD = QStringLiteral("initInputRelationValue()");
const QString OUTPUT_METHOD = QStringLiteral("getOutputRelationValue()");
} // namespace

RuleCalculation::RuleCalculation() = default;

RuleCalculation::RuleCalculation(const QString &n_id)
    : RuleVertexPtrConn(n_id)
{
}

RuleCalculation::RuleCalculation(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : RuleVertexPtrConn(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

RuleCalculation::RuleCalculation(const QString &n_id,
    QHash<QString, ParameterSharedPtr> &n_inputParameters,
    QHash<QString, ParameterSharedPtr> &n_outputParameters)
    : RuleVertexPtrConn(n_id, n_inputParameters, n_outputParameters)
{
}

RuleCalculation::RuleCalculation(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QHash<QString, ParameterSharedPtr> &n_inputParameters,
    QHash<QString, ParameterSharedPtr> &n_outputParameters)
    : RuleVertexPtrConn(
        n_id, n_shortName, n_description, n_author, n_GUID, n_inputParameters, n_outputParameters)
{
}

RuleCalculation::RuleCalculation(const RuleCalculation &n_other)
    : RuleVertexPtrConn(n_other)
    , ICalculate(n_other)
{
}

RuleCalculation::RuleCalculation(const RuleVertex &n_rule)
    : RuleVertexPtrConn(n_rule)
{
}

RuleCalculation::~RuleCalculation() = default;

void RuleCalculation::reset()
{
    RuleVertexPtrConn::reset();
    // Without this, the next calculate() would return early and keep the old results.
    m_calculated = false;
}

bool RuleCalculation::calculate()
{
    // A repeated call does no work, so input values changed since the last run count only after
    // reset().
    if (m_calculated) {
        return true;
    }
    // The relation needs its inputs before it runs, and its results can be read only afterwards.
    // An exception from any step skips the flag, so the next call starts again from the inputs.
    initInputRelationValue();
    linkedRelation(QStringLiteral("calculate()"))->calculate();
    getOutputRelationValue();
    m_calculated = true;
    return true;
}

void RuleCalculation::initInputRelationValue()
{
    const QSharedPointer<RelationModel> relation = linkedRelation(INPUT_METHOD);
    // With three names in the relation and two inputs in the rule, this throws before any value is
    // set.
    if (relation->countOfInputParametersNames() != countOfInputParameters()) {
        throw InconsistencyDataExceptionSelko(CLASS_NAME, INPUT_METHOD);
    }
    // Equal counts can still hide a link that is not live next to a surplus name. The links
    // are read in place: a hash of strong pointers per run costs as much as a short script.
    const QHash<QString, QWeakPointer<ParameterVertexPtrConn>> inputs
        = m_inputParameters.m_linkedObjects;
    // All links are checked before the first value is written, so a dead one leaves the relation's
    // inputs as they were.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (it.value().isNull()) {
            throw PointerIsNull(CLASS_NAME, INPUT_METHOD);
        }
    }
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        relation->setInputParameterValue(it.key(), it.value().toStrongRef()->getValue());
    }
}

void RuleCalculation::getOutputRelationValue()
{
    const QSharedPointer<RelationModel> relation = linkedRelation(OUTPUT_METHOD);
    const QHash<QString, QVariant> results = relation->getOutputParametersValues();
    if (results.size() != countOfOutputParameters()) {
        throw InconsistencyDataExceptionSelko(CLASS_NAME, OUTPUT_METHOD);
    }
    const QHash<QString, QWeakPointer<ParameterVertexPtrConn>> outputs
        = m_outputParameters.m_linkedObjects;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        // An invalid QVariant holds no value, so the parameter keeps what it had. The test comes
        // before the lookup, so such a result needs no matching link.
        if (!it.value().isValid()) {
            continue;
        }
        const auto output = outputs.constFind(it.key());
        // Names are checked while values are being written, so outputs set before a throw keep
        // their new values.
        if (output == outputs.constEnd()) {
            throw NoElementExceptionSelko(it.key(), CLASS_NAME, OUTPUT_METHOD);
        }
        const ParameterSharedPtr parameter = output.value().toStrongRef();
        if (parameter.isNull()) {
            throw PointerIsNull(CLASS_NAME, OUTPUT_METHOD);
        }
        parameter->setValue(it.value());
    }
}

RuleCalculation::ParameterSharedPtr RuleCalculation::getProblemParameter() const
{
    return m_problemParameter.toStrongRef();
}

QMap<QString, QVariant> RuleCalculation::getResultsMap() const
{
    // Keyed by parameter identifier, not linked name: one parameter linked under two names gives
    // one entry.
    QMap<QString, QVariant> result;
    const QHash<QString, ParameterSharedPtr> outputs = getOutputParametersHash();
    for (const ParameterSharedPtr &output : outputs) {
        if (!output.isNull()) {
            result.insert(output->getId(), output->getValue());
        }
    }
    return result;
}

QSharedPointer<RelationModel> RuleCalculation::linkedRelation(const QString &n_method) const
{
    // The strong pointer keeps the relation alive while the caller uses it; n_method only tells
    // the exception which step failed.
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();
    if (relation.isNull()) {
        throw PointerIsNull(CLASS_NAME, n_method);
    }
    return relation;
}
