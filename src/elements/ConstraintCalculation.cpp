/*
 * Works out whether a constraint holds by running its relation. calculate() copies the input
 * values into the relation, hands it the present FLAG value as output, runs it and reads the
 * output named "flag" back into FLAG. The calculated mark then makes later calls return FLAG
 * without another run, until reset() clears it. The relation is held weakly, so each step asks
 * linkedRelation() for a strong reference and throws if the relation is gone.
 */
#include "ConstraintCalculation.h"

#include "InconsistencyDataExceptionSelko.h"
#include "ParameterVertexPtrConn.h"
#include "RelationModel.h"

namespace {
const QString CLASS_NAME = QStringLiteral("ConstraintCalculation");
} // namespace

const QString ConstraintCalculation::FLAG_NAME = QStringLiteral("flag");

ConstraintCalculation::ConstraintCalculation() = default;

ConstraintCalculation::ConstraintCalculation(const QString &n_id)
    : ConstraintVertexPtrConn(n_id)
{
}

ConstraintCalculation::ConstraintCalculation(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : ConstraintVertexPtrConn(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

ConstraintCalculation::ConstraintCalculation(
    const QString &n_id, QHash<QString, ParameterSharedPtr> &n_inputParameters)
    : ConstraintVertexPtrConn(n_id, n_inputParameters)
{
}

ConstraintCalculation::ConstraintCalculation(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QHash<QString, ParameterSharedPtr> &n_inputParameters)
    : ConstraintVertexPtrConn(n_id, n_shortName, n_description, n_author, n_GUID, n_inputParameters)
{
}

// The base copy creates a new FLAG and takes over neither the inputs nor the relation, so a copy
// without the calculated mark needs both linked before it can run.
ConstraintCalculation::ConstraintCalculation(const ConstraintCalculation &n_other)
    : ConstraintVertexPtrConn(n_other)
    , ICalculate(n_other)
{
    // The copy keeps the calculated mark, so it must keep the answer that goes with it:
    // asked again, a calculated constraint answers its result without running.
    if (m_calculated) {
        FLAG->setValue(n_other.FLAG->getValue());
    }
}

ConstraintCalculation::ConstraintCalculation(const ConstraintVertex &n_constraint)
    : ConstraintVertexPtrConn(n_constraint)
{
}

ConstraintCalculation::~ConstraintCalculation() = default;

// Only the mark is cleared; FLAG keeps its last value until the next run overwrites it.
void ConstraintCalculation::reset()
{
    ConstraintVertexPtrConn::reset();
    m_calculated = false;
}

bool ConstraintCalculation::calculate()
{
    if (!m_calculated) {
        initInputRelationValue();
        initOutputRelationValue();
        linkedRelation(QStringLiteral("calculate()"))->calculate();
        getOutputRelationValue();
        // Set last, so an exception in an earlier step leaves the constraint uncalculated and the
        // next call tries again.
        m_calculated = true;
    }
    return FLAG->getValue().toBool();
}

void ConstraintCalculation::initInputRelationValue()
{
    const QString method = QStringLiteral("initInputRelationValue()");
    const QSharedPointer<RelationModel> relation = linkedRelation(method);
    // The counts must agree before values are copied: a relation with three inputs and a
    // constraint with two links is refused here.
    if (relation->getInputParametersNames().size() != countOfInputParameters()) {
        throw InconsistencyDataExceptionSelko(CLASS_NAME, method);
    }
    const QHash<QString, ParameterSharedPtr> inputs = getInputParametersHash();
    // A separate pass looks for null links first, so a missing parameter is found before any value
    // has been written to the relation.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (it.value().isNull()) {
            throw PointerIsNull(CLASS_NAME, method);
        }
    }
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        relation->setInputParameterValue(it.key(), it.value()->getValue());
    }
}

void ConstraintCalculation::initOutputRelationValue()
{
    const QString method = QStringLiteral("initOutputRelationValue()");
    const QSharedPointer<RelationModel> relation = linkedRelation(method);
    const QStringList outputs = relation->getOutputParametersNames();
    // A constraint has one answer, so its relation must have exactly one output. The name of that
    // output is not checked here but after the run, in getOutputRelationValue().
    if (outputs.size() != 1) {
        throw InconsistencyDataExceptionSelko(CLASS_NAME, method);
    }
    relation->setOutputParameterValue(outputs.first(), FLAG->getValue());
}

void ConstraintCalculation::getOutputRelationValue()
{
    const QString method = QStringLiteral("getOutputRelationValue()");
    const QSharedPointer<RelationModel> relation = linkedRelation(method);
    if (!relation->containOutputParameter(FLAG_NAME)) {
        throw InconsistencyDataExceptionSelko(CLASS_NAME, method);
    }
    FLAG->setValue(relation->getOutputParameterValue(FLAG_NAME));
}

// The strong reference returned keeps the relation alive while the caller uses it. n_method names
// the calling step in the exception.
QSharedPointer<RelationModel> ConstraintCalculation::linkedRelation(const QString &n_method) const
{
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();
    if (relation.isNull()) {
        throw PointerIsNull(CLASS_NAME, n_method);
    }
    return relation;
}
