/*
 * Ties a constraint to its input parameters and its relation and gives it a FLAG of its own. A
 * link is added or replaced only after the relation confirms that it has an input of that name and
 * value type, so the relation has to be linked before the inputs. The relation is held weakly and
 * looked up again on each call. Refusals are thrown before the link table is changed.
 */
#include "ConstraintVertexPtrConn.h"

#include "ParameterVertexPtrConn.h"
#include "RelationModel.h"
#include "ValuesTypesMismatchExceptionSelko.h"

namespace {
const QString CLASS_NAME = QStringLiteral("ConstraintVertexPtrConn");
const QString ADD_INPUT_METHOD
    = QStringLiteral("addInputParameterConn(const QString &n_relationVarName, ParameterSharedPtr "
                     "n_inputParameter)");
const QString REPLACE_POINTER_METHOD
    = QStringLiteral("replaceInputParameter(const QString &n_linkedName, "
                     "ConstraintVertexPtrConn::ParameterSharedPtr n_inputParameter)");
const QString REPLACE_CHECK_METHOD
    = QStringLiteral("replaceInputParameter(const QString &n_linkedName, "
                     "ConstraintVertexPtrConn::ParameterSharedPtr n_outputParameter)");

// Both pointers must be non-null; the callers test them first. The name comes before the type, as
// an unknown name has no type to compare. Types must be identical and nothing is converted: an Int
// parameter for a Double input throws.
void checkInputAgainstRelation(const QSharedPointer<RelationModel> &n_relation,
    const QString &n_linkedName, const ConstraintVertexPtrConn::ParameterSharedPtr &n_parameter,
    const QString &n_method)
{
    if (!n_relation->containInputParameter(n_linkedName)) {
        throw NoElementExceptionSelko(n_linkedName, CLASS_NAME, n_method);
    }
    const QVariant::Type variableType = n_relation->getInputParameterType(n_linkedName);
    if (variableType != n_parameter->getValueType()) {
        throw ValuesTypesMismatchExceptionSelko(
            n_parameter->getId(), n_parameter->getValueType(), variableType, CLASS_NAME, n_method);
    }
}
} // namespace

// Every constructor creates FLAG, and calculate() in the derived class uses it directly, so a new
// constructor has to create it too.
ConstraintVertexPtrConn::ConstraintVertexPtrConn()
    : FLAG(createFlag())
{
}

ConstraintVertexPtrConn::ConstraintVertexPtrConn(const QString &n_id)
    : ConstraintVertex(n_id)
    , FLAG(createFlag())
{
}

ConstraintVertexPtrConn::ConstraintVertexPtrConn(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : ConstraintVertex(n_id, n_shortName, n_description, n_author, n_GUID)
    , FLAG(createFlag())
{
}

ConstraintVertexPtrConn::ConstraintVertexPtrConn(const ConstraintVertex &n_constraint)
    : ConstraintVertex(n_constraint)
    , FLAG(createFlag())
{
}

// These inputs go straight into the link table without the relation check, as no relation is
// linked during construction.
ConstraintVertexPtrConn::ConstraintVertexPtrConn(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QHash<QString, ParameterSharedPtr> &n_inputParameters)
    : ConstraintVertex(n_id, n_shortName, n_description, n_author, n_GUID)
    , PtrLinkerInputParameters(n_inputParameters)
    , FLAG(createFlag())
{
}

ConstraintVertexPtrConn::ConstraintVertexPtrConn(
    const QString &n_id, QHash<QString, ParameterSharedPtr> &n_inputParameters)
    : ConstraintVertex(n_id)
    , PtrLinkerInputParameters(n_inputParameters)
    , FLAG(createFlag())
{
}

// Copies identity only. The links start empty, and FLAG is created anew because copying the shared
// pointer would make both constraints write their answer into one parameter.
ConstraintVertexPtrConn::ConstraintVertexPtrConn(const ConstraintVertexPtrConn &n_other)
    : ConstraintVertex(n_other)
    , PtrLinkerInputParameters()
    , IPtrLinkerRelation<RelationModel>()
    , FLAG(createFlag())
{
}

ConstraintVertexPtrConn::~ConstraintVertexPtrConn() = default;

void ConstraintVertexPtrConn::addInputParameterConn(
    const QString &n_relationVarName, ParameterSharedPtr n_inputParameter)
{
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();
    if (relation.isNull() || n_inputParameter.isNull()) {
        throw PointerIsNull(CLASS_NAME, ADD_INPUT_METHOD);
    }
    checkInputAgainstRelation(relation, n_relationVarName, n_inputParameter, ADD_INPUT_METHOD);
    addInputParameter(n_relationVarName, n_inputParameter);
}

void ConstraintVertexPtrConn::replaceInputParameter(
    const QString &n_linkedName, ParameterSharedPtr n_inputParameter)
{
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();
    if (relation.isNull()) {
        throw PointerIsNull(CLASS_NAME, REPLACE_POINTER_METHOD);
    }
    // Comes before the null test, so replacing an empty link with null returns quietly, while null
    // in place of a linked parameter throws below.
    if (getInputParameterConn(n_linkedName) == n_inputParameter) {
        return;
    }
    if (n_inputParameter.isNull()) {
        throw PointerIsNull(CLASS_NAME, REPLACE_POINTER_METHOD);
    }
    checkInputAgainstRelation(relation, n_linkedName, n_inputParameter, REPLACE_CHECK_METHOD);
    // The qualified call reaches the link table; unqualified, it would find this method again and
    // recurse.
    PtrLinkerInputParameters::replaceInputParameter(n_linkedName, n_inputParameter);
}

// Empty, yet still called: ConstraintCalculation::reset() runs it before clearing its own mark.
void ConstraintVertexPtrConn::reset() { }

// Each call makes a new Bool parameter that starts as false, so no two constraints share an
// answer.
ConstraintVertexPtrConn::ParameterSharedPtr ConstraintVertexPtrConn::createFlag()
{
    const ParameterSharedPtr flag
        = ParameterSharedPtr::create(QStringLiteral("FLAG"), QVariant::Bool, QVariant(false));
    flag->setDefaultValueToValue();
    return flag;
}
