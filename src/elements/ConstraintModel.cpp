/*
 * Changes a constraint's inputs through the class that owns it and reports inconsistencies between
 * the constraint and its relation. An edit first finds the owner, then tries the link on a scratch
 * constraint, then changes the edge and finally has the owner set the constraint's minimum level.
 * If that last step throws an ExceptionSelko, the edge change is undone and the exception passed
 * on. Removal needs no trial and also works without an owner. The integrity check changes nothing
 * and collects its findings in a report.
 */
#include "ConstraintModel.h"

#include "RelationModel.h"
#include "ownerhandshake.h"

namespace {
const QString CLASS_NAME = QStringLiteral("ConstraintModel");
}

ConstraintModel::ConstraintModel() = default;

// The parent is not copied, and the base copy leaves out the input and relation links, so the new
// object starts unowned and unlinked.
ConstraintModel::ConstraintModel(const ConstraintModel &n_other)
    : ConstraintVertexPtrConnData(n_other)
    , BaseObjectParent()
    , QEnableSharedFromThis<ConstraintModel>()
{
}

// Hands the parent to the base only; addConstraint() is not called here, so the class is not told
// of the constraint by this constructor.
ConstraintModel::ConstraintModel(const QString &n_id, QSharedPointer<SelkoClass> n_parent)
    : ConstraintVertexPtrConnData(n_id)
    , BaseObjectParent(n_parent)
{
}

ConstraintModel::ConstraintModel(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QSharedPointer<SelkoClass> n_parent)
    : ConstraintVertexPtrConnData(n_id, n_shortName, n_description, n_author, n_GUID)
    , BaseObjectParent(n_parent)
{
}

ConstraintModel::~ConstraintModel() = default;

void ConstraintModel::addInputParameter(const QString &n_linkedName, ParameterModelPtr n_parameter)
{
    const QString method = QStringLiteral("addInputParameter(const QString &n_linkedName, "
                                          "QSharedPointer<ParameterModel> n_parameter)");
    const QSharedPointer<SelkoClass> owner
        = ownerhandshake::linkOwner(*this, n_parameter, CLASS_NAME, method, method);
    const ConstraintModelPtr self = ownerhandshake::sharedSelf(*this, CLASS_NAME, method);
    // Noted before the edge is added, because afterwards the name is present in either case. The
    // rollback drops the name only if this call brought it in.
    const bool nameExisted = m_inputParameters.getLinkedObjectsHash().contains(n_linkedName);

    // The class lists the constraint on the parameter before it links the parameter; the
    // link is checked on a probe first, so a refused link leaves both ends as they were.
    probeInputLink(n_linkedName, n_parameter, false);
    owner->addEdge(n_parameter, n_linkedName, self);
    try {
        owner->setMinLevelToConstraint(self);
    } catch (const ExceptionSelko &) {
        owner->deleteEdge(n_parameter, self, n_linkedName);
        if (!nameExisted)
            deleteInputParameterConn(n_linkedName);
        throw;
    }
}

void ConstraintModel::replaceInputParameter(const QString &n_linkedName, ParameterModelPtr n_new)
{
    const QString method = QStringLiteral("replaceInputParameter(const QString &n_linkedName, "
                                          "QSharedPointer<ParameterModel> n_new)");
    const QSharedPointer<SelkoClass> owner
        = ownerhandshake::linkOwner(*this, n_new, CLASS_NAME, method, method);
    // Fetched before any edge is cut, since the rollback needs the old parameter to put it back.
    const ParameterModelPtr old = getInputParameter(n_linkedName);
    // The edges are changed with the object the class finds under this id, while the level is set
    // for self.
    const ConstraintModelPtr me = owner->getConstraint(getId());
    const ConstraintModelPtr self = ownerhandshake::sharedSelf(*this, CLASS_NAME, method);

    // The old edge is cut only once the new link is known to pass the constraint's checks.
    probeInputLink(n_linkedName, n_new, true);
    // With no parameter behind the name there is no edge for the owner to delete, only the
    // constraint's own entry to clear.
    if (old.isNull())
        removeInputParameterConn(n_linkedName);
    else
        owner->deleteEdge(old, me, n_linkedName);
    owner->addEdge(n_new, n_linkedName, me);
    try {
        owner->setMinLevelToConstraint(self);
    } catch (const ExceptionSelko &) {
        owner->deleteEdge(n_new, me, n_linkedName);
        // Puts the old link back directly in the link table, without the relation check or the
        // owner. A null old pointer is put back as well, so the name stays with an empty link.
        PtrLinkerInputParameters::addInputParameter(n_linkedName, old);
        // The old parameter must list the constraint again; the contains() test keeps it from
        // being listed twice.
        if (!old.isNull() && !old->m_constraintsEdges.contains(me.toWeakRef()))
            old->m_constraintsEdges.append(me.toWeakRef());
        throw;
    }
}

void ConstraintModel::removeInputParameter(const QString &n_linkedName)
{
    const ParameterModelPtr old = getInputParameter(n_linkedName);
    if (old.isNull()) {
        // The parameter end is gone or was cut before: only the constraint side is left.
        removeInputParameterConn(n_linkedName);
        return;
    }
    const QSharedPointer<SelkoClass> owner = getParent();
    // With an owner, the class cuts both ends in deleteEdge(); without one, the lines below take
    // the constraint off the parameter's list and then clear the link here.
    if (!owner.isNull()) {
        owner->deleteEdge(old, owner->getConstraint(getId()), n_linkedName);
        return;
    }
    // Cutting an edge needs no class state, so an unowned constraint loses it the same way.
    const ConstraintModelPtr self = ownerhandshake::sharedSelf(
        *this, CLASS_NAME, QStringLiteral("removeInputParameter(const QString &n_linkedName)"));
    old->m_constraintsEdges.removeOne(self.toWeakRef());
    removeInputParameterConn(n_linkedName);
}

// The order matters: removeInputParameter() finds the parameter through the linked name, so the
// name may be deleted only after both ends are cut.
void ConstraintModel::deleteInputParameter(const QString &n_linkedName)
{
    removeInputParameter(n_linkedName);
    deleteInputParameterConn(n_linkedName);
}

// Null means that the link is empty or that the linked object is not a ParameterModel.
ConstraintModel::ParameterModelPtr ConstraintModel::getInputParameter(
    const QString &n_linkedName) const
{
    return getInputParameterConn(n_linkedName).dynamicCast<ParameterModel>();
}

// Names whose parameter is null stay in the result, which lets checkConstraintIntegrity() report
// them.
QHash<QString, ConstraintModel::ParameterModelPtr> ConstraintModel::getInputParameters() const
{
    QHash<QString, ParameterModelPtr> result;
    const QHash<QString, ParameterSharedPtr> links = getInputParametersHash();
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        result.insert(it.key(), it.value().dynamicCast<ParameterModel>());
    return result;
}

// The constraint must be held by a QSharedPointer, because sharedFromThis() supplies the object
// named in the messages. Without a relation the check stops after one error, as the later
// comparisons all need it.
ModelIntegrity ConstraintModel::checkConstraintIntegrity() const
{
    ModelIntegrity report;
    const QSharedPointer<const BaseSelkoObj> constraint = sharedFromThis();
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();
    if (relation.isNull()) {
        report.addIntegrityMsg(IntegrityMsg(IntegrityMsg::MSG_TYPE_ERROR,
            IntegrityMsg::MSG_CODE_CONSTRAINT_WITHOUT_RELATION, { constraint }));
        return report;
    }

    const auto addMessage
        = [&report, &constraint, &relation](IntegrityMsg::MsgType n_type, int n_code) {
              report.addIntegrityMsg(IntegrityMsg(n_type, n_code, { constraint, relation }));
          };
    if (getShortName().isEmpty())
        addMessage(
            IntegrityMsg::MSG_TYPE_WARNING, IntegrityMsg::MSG_CODE_CONSTRAINT_SHORTNAME_IS_EMPTY);
    if (countOfInputParameters() <= 0)
        addMessage(IntegrityMsg::MSG_TYPE_ERROR,
            IntegrityMsg::MSG_CODE_CONSTRAINT_WITHOUT_INPUT_PARAMETERS);

    const QHash<QString, ParameterModelPtr> inputs = getInputParameters();
    // One message covers all null inputs, so the loop stops at the first.
    for (const ParameterModelPtr &parameter : inputs) {
        if (parameter.isNull()) {
            addMessage(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::MSG_CODE_CONSTRAINT_ONE_INPUT_PARAMETER_IS_NULL);
            break;
        }
    }
    if (relation->getInputParametersCount() != countOfInputParameters())
        addMessage(IntegrityMsg::MSG_TYPE_ERROR,
            IntegrityMsg::
                MSG_CODE_CONSTRAINT_INPUT_PARAMETERS_COUNT_MISMATH_RELATION_PARAMETER_COUNT);

    // Null inputs were reported above and are skipped. The name is tested before the type, so the
    // relation is asked only for types of inputs it has. If the relation expects a Double "x", an
    // Int parameter under "x" gives the type error, while a parameter under an unknown "y" gives
    // the name error.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (it.value().isNull())
            continue;
        if (!relation->containInputParameter(it.key())) {
            IntegrityMsg msg(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::MSG_CODE_CONSTRAINT_INPUT_PARAMETER_LINKEDNAME_NO_IN_RELATION,
                { constraint, relation, it.value() });
            msg.addAdditionalErrorReason(
                it.key(), QStringLiteral("No this linked object in relation"));
            report.addIntegrityMsg(msg);
        } else if (relation->getInputParameterType(it.key()) != it.value()->getValueType()) {
            report.addIntegrityMsg(IntegrityMsg(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::
                    MSG_CODE_CONSTRAINT_INPUT_PARAMETER_VALUE_TYPE_DSNT_MATCH_RELATION_VALUE_TYPE,
                { constraint, relation, it.value() }));
        }
    }
    return report;
}

void ConstraintModel::setParent(QSharedPointer<SelkoClass> n_parent)
{
    ownerhandshake::join(*this, n_parent, &SelkoClass::addConstraint, CLASS_NAME);
}

void ConstraintModel::removeParent()
{
    ownerhandshake::leave(*this, &SelkoClass::deleteConstraintFromClass, CLASS_NAME);
}

// Returns normally if the link is acceptable and otherwise lets the exception of
// addInputParameterConn() through. Callers run it before they touch an edge.
void ConstraintModel::probeInputLink(
    const QString &n_linkedName, const ParameterModelPtr &n_parameter, bool n_replacing) const
{
    // The cast selects the constructor that copies identity only; the relation and the inputs are
    // then assigned by hand because the checks need them.
    ConstraintVertexPtrConn probe(static_cast<const ConstraintVertex &>(*this));
    probe.m_relation = m_relation;
    probe.m_inputParameters = m_inputParameters;
    // A replacement clears the name first, so that the new parameter is tried against an empty
    // link as it will be in the real edit.
    if (n_replacing)
        probe.removeInputParameterConn(n_linkedName);
    probe.addInputParameterConn(n_linkedName, n_parameter);
}
