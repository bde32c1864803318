/*
 * Ties a rule to its relation and to named input and output parameters, and keeps the state a
 * search leaves on the rule. Adding or replacing a link first obtains the relation, then holds the
 * link's name and the parameter's value type against it, and stores the link only when nothing was
 * thrown. The constructors that take hashes make no such check. In a search, setBFSParent gathers
 * the path sets of the inputs into the rule's own; gathering only adds, so reset has to come
 * before a new pass.
 */
#include "RuleVertexPtrConn.h"

#include "ParameterVertexPtrConn.h"
#include "RelationModel.h"
#include "ValuesTypesMismatchExceptionSelko.h"

namespace {
const QString CLASS_NAME = QStringLiteral("RuleVertexPtrConn");
const QString ADD_INPUT_METHOD
    = QStringLiteral("addInputParameterConn(const QString &n_relationVarName, ParameterSharedPtr "
                     "n_inputParameter)");
const QString ADD_OUTPUT_METHOD
    = QStringLiteral("addOutputParameterConn(const QString &n_relationVarName, ParameterSharedPtr "
                     "n_outputParameter)");
// Reported instead of ADD_OUTPUT_METHOD when the relation declares no output of the given name, so
// the two failures of adding an output carry different texts.
const QString ADD_OUTPUT_MISSING_METHOD
    = QStringLiteral("addOutputParameterConn(const QString &n_relationVarName, "
                     "IPtrBFSData::ObjectTemplateSharedPtr n_outputParameter)");
const QString REPLACE_INPUT_METHOD
    = QStringLiteral("replaceInputParameter(const QString &n_linkedName, "
                     "RuleVertexPtrConn::ParameterSharedPtr n_outputParameter)");
const QString REPLACE_OUTPUT_METHOD
    = QStringLiteral("replaceOutputParameter(const QString &n_linkedName, "
                     "RuleVertexPtrConn::ParameterSharedPtr n_outputParameter)");
} // namespace

RuleVertexPtrConn::RuleVertexPtrConn() = default;

RuleVertexPtrConn::RuleVertexPtrConn(const QString &n_id)
    : RuleVertex(n_id)
{
}

RuleVertexPtrConn::RuleVertexPtrConn(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : RuleVertex(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

// Takes over the identity alone; the rule starts with no parameters linked.
RuleVertexPtrConn::RuleVertexPtrConn(const RuleVertex &n_rule)
    : RuleVertex(n_rule)
{
}

RuleVertexPtrConn::RuleVertexPtrConn(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QHash<QString, ParameterSharedPtr> &n_inputParameters,
    QHash<QString, ParameterSharedPtr> &n_outputParameters)
    : RuleVertex(n_id, n_shortName, n_description, n_author, n_GUID)
    , PtrLinkerInputParameters(n_inputParameters)
    , m_outputParameters(n_outputParameters)
{
}

RuleVertexPtrConn::RuleVertexPtrConn(const QString &n_id,
    QHash<QString, ParameterSharedPtr> &n_inputParameters,
    QHash<QString, ParameterSharedPtr> &n_outputParameters)
    : RuleVertex(n_id)
    , PtrLinkerInputParameters(n_inputParameters)
    , m_outputParameters(n_outputParameters)
{
}

// A copy takes the identity and the two search flags. Parameters, relation, search parent and path
// set are not carried over, so the copy has to be given a relation before parameters can be added
// to it.
RuleVertexPtrConn::RuleVertexPtrConn(const RuleVertexPtrConn &n_other)
    : RuleVertex(n_other)
    , PtrLinkerInputParameters()
    , IPtrLinkerRelation<RelationModel>()
    , IPtrBFSData<ParameterVertexPtrConn>()
{
    m_isExplored = n_other.m_isExplored;
    m_isRequired = n_other.m_isRequired;
}

RuleVertexPtrConn::~RuleVertexPtrConn() = default;

void RuleVertexPtrConn::addInputParameterConn(
    const QString &n_relationVarName, ParameterSharedPtr n_inputParameter)
{
    const QSharedPointer<RelationModel> relation = checkedRelation(ADD_INPUT_METHOD);
    if (n_inputParameter.isNull()) {
        throw PointerIsNull(CLASS_NAME, ADD_INPUT_METHOD);
    }
    checkLinkAgainstRelation(relation, LinkSide::Input, n_relationVarName, n_inputParameter,
        ADD_INPUT_METHOD, ADD_INPUT_METHOD);
    addInputParameter(n_relationVarName, n_inputParameter);
}

void RuleVertexPtrConn::replaceInputParameter(
    const QString &n_linkedName, ParameterSharedPtr n_inputParameter)
{
    if (checkedReplace(LinkSide::Input, n_linkedName, n_inputParameter, REPLACE_INPUT_METHOD)) {
        // The base class must be named here: an unqualified call would find this method again and
        // recurse without end, as the link is not yet replaced.
        PtrLinkerInputParameters::replaceInputParameter(n_linkedName, n_inputParameter);
    }
}

void RuleVertexPtrConn::addOutputParameterConn(
    const QString &n_relationVarName, ParameterSharedPtr n_outputParameter)
{
    const QSharedPointer<RelationModel> relation = checkedRelation(ADD_OUTPUT_METHOD);
    if (n_outputParameter.isNull()) {
        throw PointerIsNull(CLASS_NAME, ADD_OUTPUT_METHOD);
    }
    checkLinkAgainstRelation(relation, LinkSide::Output, n_relationVarName, n_outputParameter,
        ADD_OUTPUT_MISSING_METHOD, ADD_OUTPUT_METHOD);
    // Reached only after every check has passed, so a call that throws there leaves the outputs as
    // they were.
    m_outputParameters.addLinkedObject(n_relationVarName, n_outputParameter);
}

RuleVertexPtrConn::ParameterSharedPtr RuleVertexPtrConn::getOutputParameterConn(
    const QString &n_linkedName) const
{
    return m_outputParameters.getObject(n_linkedName);
}

void RuleVertexPtrConn::replaceOutputParameter(
    const QString &n_linkedName, ParameterSharedPtr n_outputParameter)
{
    if (checkedReplace(LinkSide::Output, n_linkedName, n_outputParameter, REPLACE_OUTPUT_METHOD)) {
        m_outputParameters.replaceLinkedObject(n_linkedName, n_outputParameter);
    }
}

void RuleVertexPtrConn::removeOutputParameterConn(const QString &n_linkedName)
{
    m_outputParameters.removeLinkedObject(n_linkedName);
}

void RuleVertexPtrConn::deleteOutputParameterConn(const QString &n_linkedName)
{
    m_outputParameters.deleteLinkedObject(n_linkedName);
}

QString RuleVertexPtrConn::getLinkedNameOfOutputeParameter(ParameterSharedPtr n_parameter) const
{
    return m_outputParameters.getLinkedNameOfLinkedObject(n_parameter);
}

bool RuleVertexPtrConn::containsInOutputParameters(ParameterSharedPtr n_parameter) const
{
    return m_outputParameters.containsLinkedObject(n_parameter);
}

int RuleVertexPtrConn::countOfOutputParameters() const
{
    return m_outputParameters.countOfLinkedObjects();
}

QHash<QString, QString> RuleVertexPtrConn::getOutputParametersIds() const
{
    return m_outputParameters.getLinkedObjectsIds();
}

QHash<QString, RuleVertexPtrConn::ParameterSharedPtr>
RuleVertexPtrConn::getOutputParametersHash() const
{
    return m_outputParameters.getLinkedObjectsHash();
}

void RuleVertexPtrConn::deleteAllNullPointersOutputParameters()
{
    m_outputParameters.deleteAllNullPointers();
}

// Drops what a search left behind but keeps the relation and the parameter links, so the same rule
// can be searched again.
void RuleVertexPtrConn::reset()
{
    m_isExplored = false;
    m_isRequired = false;
    m_BFSParent.clear();
    m_pathSet.clear();
}

// Unites the path sets of all live inputs, not just that of n_parameter, which is merely
// remembered as the parent. Inputs resting on {r1, r2} and {r2, r3} give {r1, r2, r3}. The rule
// does not enter itself, and the inputs' sets should be complete by now, since what they gain
// later does not reach this one.
void RuleVertexPtrConn::setBFSParent(ParameterSharedPtr n_parameter)
{
    // An input whose link is not live has no path set to contribute.
    for (const QWeakPointer<ParameterVertexPtrConn> &weak : m_inputParameters.m_linkedObjects) {
        const ParameterSharedPtr input = weak.toStrongRef();
        if (!input.isNull()) {
            m_pathSet.unite(input->m_pathSet);
        }
    }
    m_BFSParent = n_parameter.toWeakRef();
}

// The relation is held weakly, so one never set and one already destroyed both end in the
// exception. The strong pointer returned keeps the relation alive while the caller checks against
// it.
QSharedPointer<RelationModel> RuleVertexPtrConn::checkedRelation(const QString &n_method) const
{
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();
    if (relation.isNull()) {
        throw PointerIsNull(CLASS_NAME, n_method);
    }
    return relation;
}

// Needs a non-null n_parameter, which callers make sure of first. The name is checked before the
// type, so a type is asked only for a declared name. Types must match exactly: an Int parameter
// under a name declared as Double throws, with no conversion tried.
void RuleVertexPtrConn::checkLinkAgainstRelation(const QSharedPointer<RelationModel> &n_relation,
    LinkSide n_side, const QString &n_linkedName, const ParameterSharedPtr &n_parameter,
    const QString &n_missingMethod, const QString &n_typeMethod) const
{
    const bool declared = n_side == LinkSide::Input
        ? n_relation->containInputParameter(n_linkedName)
        : n_relation->containOutputParameter(n_linkedName);
    if (!declared) {
        throw NoElementExceptionSelko(n_linkedName, CLASS_NAME, n_missingMethod);
    }
    const QVariant::Type variableType = n_side == LinkSide::Input
        ? n_relation->getInputParameterType(n_linkedName)
        : n_relation->getOutputParameterType(n_linkedName);
    if (variableType != n_parameter->getValueType()) {
        throw ValuesTypesMismatchExceptionSelko(n_parameter->getId(), n_parameter->getValueType(),
            variableType, CLASS_NAME, n_typeMethod);
    }
}

// Answers whether the link really has to change. A relation is required even when it does not. The
// comparison with the current parameter comes before the null check, so putting back the same
// pointer returns false without a type check, and a null one throws only where the link holds
// something else.
bool RuleVertexPtrConn::checkedReplace(LinkSide n_side, const QString &n_linkedName,
    const ParameterSharedPtr &n_parameter, const QString &n_method)
{
    const QSharedPointer<RelationModel> relation = checkedRelation(n_method);
    const ParameterSharedPtr current = n_side == LinkSide::Input
        ? m_inputParameters.getObject(n_linkedName)
        : m_outputParameters.getObject(n_linkedName);
    if (current == n_parameter) {
        return false;
    }
    if (n_parameter.isNull()) {
        throw PointerIsNull(CLASS_NAME, n_method);
    }
    checkLinkAgainstRelation(relation, n_side, n_linkedName, n_parameter, n_method, n_method);
    return true;
}
