/*
 * Edits a rule's parameter links through the class that owns it, and checks the finished rule for
 * faults. An edit finds the owner, has it add or cut the edge and then lets it set the rule's
 * minimum level; if that last step throws an ExceptionSelko, the edit is undone and the exception
 * passed on. Replacing a link, like adding an input, first tries the new link on a scratch rule,
 * so a refusal comes before any change. The integrity check only reads the links and gathers its
 * findings in a report.
 */
#include "RuleModel.h"

#include "RelationModel.h"
#include "ownerhandshake.h"

#include <QSet>

namespace {
const QString CLASS_NAME = QStringLiteral("RuleModel");
const QString NO_LINKED_OBJECT_TEXT = QStringLiteral("No this linked object in relation");
const QString DUPLICATE_PARAMETER_TEXT = QStringLiteral("Duplicate parameter");

// Each linked name keeps its entry even when its parameter is null, so callers can tell an empty
// link from an unknown name.
QHash<QString, RuleModel::ParameterModelPtr> toModels(
    const QHash<QString, QSharedPointer<ParameterVertexPtrConn>> &n_links)
{
    QHash<QString, RuleModel::ParameterModelPtr> result;
    for (auto it = n_links.cbegin(); it != n_links.cend(); ++it)
        result.insert(it.key(), sharedcast::toModel<ParameterModel>(it.value()));
    return result;
}

// Drops the names and the null links but keeps repeats: a parameter linked under two names appears
// twice, which the duplicate check relies on.
QList<RuleModel::ParameterModelPtr> liveValues(
    const QHash<QString, RuleModel::ParameterModelPtr> &n_links)
{
    QList<RuleModel::ParameterModelPtr> result;
    for (const RuleModel::ParameterModelPtr &parameter : n_links) {
        if (!parameter.isNull())
            result.append(parameter);
    }
    return result;
}
}

RuleModel::RuleModel() = default;

// Only the rule data is copied. The parent base is default-constructed, so the copy does not take
// over the owner of n_other, and the copy needs a shared pointer of its own before
// sharedFromThis() can work.
RuleModel::RuleModel(const RuleModel &n_other)
    : RuleVertexPtrConnData(n_other)
    , BaseObjectParent()
    , QEnableSharedFromThis<RuleModel>()
{
}

// The parent is only handed to the base class here; unlike setParent(), this body does not pass
// the rule to SelkoClass::addRule.
RuleModel::RuleModel(const QString &n_id, const QString &n_shortName, const QString &n_description,
    const QString &n_author, const QString &n_GUID, ParametersLinks n_inputs,
    ParametersLinks n_outputs, QSharedPointer<SelkoClass> n_parent)
    : RuleVertexPtrConnData(n_id, n_shortName, n_description, n_author, n_GUID, n_inputs, n_outputs)
    , BaseObjectParent(n_parent)
{
}

RuleModel::RuleModel(const QString &n_id, ParametersLinks n_inputs, ParametersLinks n_outputs,
    QSharedPointer<SelkoClass> n_parent)
    : RuleVertexPtrConnData(n_id, n_inputs, n_outputs)
    , BaseObjectParent(n_parent)
{
}

RuleModel::RuleModel(const QString &n_id, const QString &n_shortName, const QString &n_description,
    const QString &n_author, const QString &n_GUID, QSharedPointer<SelkoClass> n_parent)
    : RuleVertexPtrConnData(n_id, n_shortName, n_description, n_author, n_GUID)
    , BaseObjectParent(n_parent)
{
}

RuleModel::RuleModel(const QString &n_id, QSharedPointer<SelkoClass> n_parent)
    : RuleVertexPtrConnData(n_id)
    , BaseObjectParent(n_parent)
{
}

RuleModel::~RuleModel() = default;

void RuleModel::addInputParameter(const QString &n_linkedName, ParameterModelPtr n_parameter)
{
    const QString method
        = QStringLiteral("addInputParameter(QSharedPointer<ParameterModel> n_parameter)");
    const QSharedPointer<SelkoClass> owner
        = ownerhandshake::linkOwner(*this, n_parameter, CLASS_NAME, method, method);
    const RuleModelPtr self = ownerhandshake::sharedSelf(*this, CLASS_NAME, method);
    // Must be read before the edge is made, since the name may exist only because of this call.
    // The undo below uses it to tell the two cases apart.
    const bool nameExisted = m_inputParameters.getLinkedObjectsHash().contains(n_linkedName);

    // The class makes an input edge parameter side first; the rule's checks are run on
    // a probe beforehand so that a refused link leaves both ends as they were.
    probeInputLink(n_linkedName, n_parameter, false);
    owner->addEdge(n_parameter, n_linkedName, self);
    // The level is set once the edge is in place, so a failure here has a finished edge to take
    // back.
    try {
        owner->setMinLevelToRule(self);
    } catch (const ExceptionSelko &) {
        // Cutting the edge comes first, then the name goes if this call introduced it. A name that
        // was already there, for instance with an empty link, stays.
        owner->deleteEdge(n_parameter, self, n_linkedName);
        if (!nameExisted)
            deleteInputParameterConn(n_linkedName);
        throw;
    }
}

void RuleModel::addOutputParameter(const QString &n_linkedName, ParameterModelPtr n_parameter)
{
    const QString method
        = QStringLiteral("addOutputParameter(QSharedPointer<ParameterModel> n_parameter)");
    const QSharedPointer<SelkoClass> owner
        = ownerhandshake::linkOwner(*this, n_parameter, CLASS_NAME, method, method);
    // The rule is looked up in the owner by its identifier, and every later step, the undo
    // included, works on that object rather than on this.
    const RuleModelPtr rule = owner->getRule(getId());
    const bool nameExisted = rule->m_outputParameters.getLinkedObjectsHash().contains(n_linkedName);

    // The argument order gives the direction of the edge: the rule comes before the parameter for
    // an output, and the parameter before the rule for an input.
    owner->addEdge(n_linkedName, rule, n_parameter);
    try {
        owner->setMinLevelToRule(rule);
    } catch (const ExceptionSelko &) {
        // The same undo as for an input, with the edge named from the rule to the parameter.
        owner->deleteEdge(rule, n_parameter, n_linkedName);
        if (!nameExisted)
            rule->deleteOutputParameterConn(n_linkedName);
        throw;
    }
}

void RuleModel::replaceInputParameter(const QString &n_linkedName, ParameterModelPtr n_new)
{
    const QString method = QStringLiteral(
        "replaceInputParameter(const QString& n_linkedName, QSharedPointer<ParameterModel> n_new)");
    const QSharedPointer<SelkoClass> owner
        = ownerhandshake::linkOwner(*this, n_new, CLASS_NAME, method, method);
    // Kept for the undo, because the name no longer leads to the old parameter once the link is
    // cut. It is null when the link is empty.
    const ParameterModelPtr old = getInputParameter(n_linkedName);
    const RuleModelPtr self = ownerhandshake::sharedSelf(*this, CLASS_NAME, method);

    // The old edge is cut only once the new link is known to pass the rule's checks.
    probeInputLink(n_linkedName, n_new, true);
    if (!old.isNull())
        owner->deleteEdge(old, self, n_linkedName);
    // The name is freed before the new edge takes it, just as the probe freed it in its scratch
    // copy.
    deleteInputParameterConn(n_linkedName);
    owner->addEdge(n_new, n_linkedName, self);
    try {
        owner->setMinLevelToRule(self);
    } catch (const ExceptionSelko &) {
        owner->deleteEdge(n_new, self, n_linkedName);
        // The qualified call reaches the linker's own method; the method of the same name in this
        // class would go through the owner and set the level again. It restores the rule's side of
        // the old link, and the next step restores the parameter's side.
        PtrLinkerInputParameters::addInputParameter(n_linkedName, old);
        if (!old.isNull())
            old->addAdjacentOutVertex(self);
        throw;
    }
}

void RuleModel::replaceOutputParameter(const QString &n_linkedName, ParameterModelPtr n_new)
{
    const QSharedPointer<SelkoClass> owner = ownerhandshake::linkOwner(*this, n_new, CLASS_NAME,
        QStringLiteral("replaceOutputParameter(QSharedPointer<ParameterModel> "
                       "n_new,QSharedPointer<ParameterModel> n_old)"),
        QStringLiteral("replaceOutputParameter(QSharedPointer<ParameterModel> n_new, "
                       "QSharedPointer<ParameterModel> n_old)"));
    const ParameterModelPtr old = getOutputParameter(n_linkedName);
    const RuleModelPtr self = ownerhandshake::sharedSelf(*this, CLASS_NAME,
        QStringLiteral("replaceOutputParameter(QSharedPointer<ParameterModel> n_new, "
                       "QSharedPointer<ParameterModel> n_old)"));

    // Has to run while the old edge still stands: a refusal thrown here leaves nothing to restore.
    probeOutputLink(n_linkedName, n_new);
    if (!old.isNull())
        owner->deleteEdge(self, old, n_linkedName);
    deleteOutputParameterConn(n_linkedName);
    owner->addEdge(n_linkedName, self, n_new);
    try {
        owner->setMinLevelToRule(self);
    } catch (const ExceptionSelko &) {
        owner->deleteEdge(self, n_new, n_linkedName);
        // Puts the old link back by hand at both ends. Seen from the parameter, the rule is an
        // incoming vertex for an output and an outgoing one for an input, hence the different call
        // from replaceInputParameter().
        m_outputParameters.addLinkedObject(n_linkedName, old);
        if (!old.isNull())
            old->addAdjacentInVertex(self);
        throw;
    }
}

// Empties the link but does not itself drop the linked name; deleteInputParameter() does both.
void RuleModel::removeInputParameter(const QString &n_linkedName)
{
    const ParameterModelPtr old = getInputParameter(n_linkedName);
    if (old.isNull()) {
        // The parameter end is gone or was cut before: only the rule side is left to empty.
        removeInputParameterConn(n_linkedName);
        return;
    }
    const RuleModelPtr self = ownerhandshake::sharedSelf(
        *this, CLASS_NAME, QStringLiteral("removeInputParameter(const QString &n_linkedName)"));
    const QSharedPointer<SelkoClass> owner = getParent();
    // An owned rule leaves the cut to the class, which is given both ends and the name, so the
    // manual steps below are for a rule without a parent.
    if (!owner.isNull()) {
        owner->deleteEdge(old, self, n_linkedName);
        return;
    }
    // Cutting an edge needs no class state, so an unowned rule loses it the same way.
    old->removeAdjacentOutVertex(self);
    removeInputParameterConn(n_linkedName);
}

void RuleModel::removeOutputParameter(const QString &n_linkedName)
{
    const ParameterModelPtr old = getOutputParameter(n_linkedName);
    // With no parameter to detach from, neither the owner nor a shared pointer to this rule is
    // needed.
    if (old.isNull()) {
        removeOutputParameterConn(n_linkedName);
        return;
    }
    const RuleModelPtr self = ownerhandshake::sharedSelf(
        *this, CLASS_NAME, QStringLiteral("removeOutputParameter(const QString &n_linkedName)"));
    const QSharedPointer<SelkoClass> owner = getParent();
    if (!owner.isNull()) {
        owner->deleteEdge(self, old, n_linkedName);
        return;
    }
    // Without an owner both ends are cut here: first the parameter's record of the rule, then the
    // rule's link.
    old->removeAdjacentInVertex(self);
    removeOutputParameterConn(n_linkedName);
}

void RuleModel::deleteInputParameter(const QString &n_linkedName)
{
    // The order matters, because the removal finds the parameter through the linked name. Dropping
    // the name first would leave the parameter's end of the edge uncut.
    removeInputParameter(n_linkedName);
    deleteInputParameterConn(n_linkedName);
}

void RuleModel::deleteOutputParameter(const QString &n_linkedName)
{
    // As for inputs, the edge is cut while the name can still be looked up.
    removeOutputParameter(n_linkedName);
    deleteOutputParameterConn(n_linkedName);
}

// Builds a new hash on each call, so changing the result does not change the rule's links. The
// forEach walks avoid that cost.
QHash<QString, RuleModel::ParameterModelPtr> RuleModel::getInputParameters() const
{
    return toModels(getInputParametersHash());
}

QHash<QString, RuleModel::ParameterModelPtr> RuleModel::getOutputParameters() const
{
    return toModels(getOutputParametersHash());
}

// The link is stored as the connection base type and cast to the model type here. Callers in this
// class take a null result as an empty link.
RuleModel::ParameterModelPtr RuleModel::getInputParameter(const QString &n_linkedName) const
{
    return sharedcast::toModel<ParameterModel>(getInputParameterConn(n_linkedName));
}

RuleModel::ParameterModelPtr RuleModel::getOutputParameter(const QString &n_linkedName) const
{
    return sharedcast::toModel<ParameterModel>(getOutputParameterConn(n_linkedName));
}

void RuleModel::setParent(QSharedPointer<SelkoClass> n_parent)
{
    // The member pointer tells the shared handshake which method of the class takes in a rule;
    // removeParent() passes the opposite one.
    ownerhandshake::join(*this, n_parent, &SelkoClass::addRule, CLASS_NAME);
}

void RuleModel::removeParent()
{
    ownerhandshake::leave(*this, &SelkoClass::deleteRuleFromClass, CLASS_NAME);
}

ModelIntegrity RuleModel::checkRuleIntegrity() const
{
    ModelIntegrity report;
    // Empty if no shared pointer owns the rule, so the check is meant for rules held by one.
    const QSharedPointer<const BaseSelkoObj> rule = sharedFromThis();
    const QSharedPointer<RelationModel> relation = m_relation.toStrongRef();

    // For messages about the rule and its relation as a pair. Messages about a single link are
    // built separately, because they also carry the parameter.
    const auto addMessage = [&report, &rule, &relation](IntegrityMsg::MsgType n_type, int n_code) {
        report.addIntegrityMsg(IntegrityMsg(n_type, n_code, { rule, relation }));
    };

    // With no relation there is nothing to compare the links with, so this error stands in for all
    // the link and count checks. The two checks after the branch need no relation and still run.
    if (relation.isNull()) {
        report.addIntegrityMsg(IntegrityMsg(
            IntegrityMsg::MSG_TYPE_ERROR, IntegrityMsg::MSG_CODE_RULE_WITHOUT_RELATION, { rule }));
    } else {
        if (getShortName().isEmpty())
            addMessage(
                IntegrityMsg::MSG_TYPE_WARNING, IntegrityMsg::MSG_CODE_RULE_SHORTNAME_IS_EMPTY);
        // Each side is walked once: the check runs before every test run, over every rule of
        // the model. The link messages follow the count messages, so they wait in a report of
        // their own until those are in.
        const int inputCount = countOfInputParameters();
        const int outputCount = countOfOutputParameters();
        ModelIntegrity linkReport;
        // Null inputs are only flagged while null outputs are counted: two of each give one input
        // message and two output messages.
        bool anInputIsNull = false;
        forEachInputParameter([&](const QString &n_name, const ParameterModelPtr &n_input) {
            if (n_input.isNull()) {
                anInputIsNull = true;
                // Leaves this visit only; the walk goes on with the next link.
                return;
            }
            // Types are compared only for a name the relation knows, so one link yields at most
            // one of these two messages.
            if (!relation->containInputParameter(n_name)) {
                IntegrityMsg msg(IntegrityMsg::MSG_TYPE_ERROR,
                    IntegrityMsg::MSG_CODE_RULE_INPUT_PARAMETER_LINKEDNAME_NO_IN_RELATION,
                    { rule, relation, n_input });
                msg.addAdditionalErrorReason(n_name, NO_LINKED_OBJECT_TEXT);
                linkReport.addIntegrityMsg(msg);
            } else if (relation->getInputParameterType(n_name) != n_input->getValueType()) {
                linkReport.addIntegrityMsg(IntegrityMsg(IntegrityMsg::MSG_TYPE_ERROR,
                    IntegrityMsg::
                        MSG_CODE_RULE_INPUT_PARAMETER_VALUE_TYPE_DSNT_MATCH_RELATION_VALUE_TYPE,
                    { rule, relation, n_input }));
            }
        });
        ModelIntegrity outputLinkReport;
        int nullOutputs = 0;
        forEachOutputParameter([&](const QString &n_name, const ParameterModelPtr &n_output) {
            if (n_output.isNull()) {
                ++nullOutputs;
                return;
            }
            if (!relation->containOutputParameter(n_name)) {
                IntegrityMsg msg(IntegrityMsg::MSG_TYPE_ERROR,
                    IntegrityMsg::MSG_CODE_RULE_OUTPUT_PARAMETER_LINKEDNAME_NO_IN_RELATION,
                    { rule, relation, n_output });
                msg.addAdditionalErrorReason(n_name, NO_LINKED_OBJECT_TEXT);
                outputLinkReport.addIntegrityMsg(msg);
            } else if (relation->getOutputParameterType(n_name) != n_output->getValueType()) {
                outputLinkReport.addIntegrityMsg(IntegrityMsg(IntegrityMsg::MSG_TYPE_ERROR,
                    IntegrityMsg::
                        MSG_CODE_RULE_OUTPUT_PARAMETER_VALUE_TYPE_DSNT_MATCH_RELATION_VALUE_TYPE,
                    { rule, relation, n_output }));
            }
        });

        // The count tests are independent of each other. A rule with no inputs on a relation with
        // two gets both the missing inputs error and the count mismatch.
        if (inputCount < 1)
            addMessage(
                IntegrityMsg::MSG_TYPE_ERROR, IntegrityMsg::MSG_CODE_RULE_WITHOUT_INPUT_PARAMETERS);
        if (outputCount < 1)
            addMessage(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::MSG_CODE_RULE_WITHOUT_OUTPUT_PARAMETERS);
        if (anInputIsNull)
            addMessage(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::MSG_CODE_RULE_ONE_INPUT_PARAMETER_IS_NULL);
        for (int i = 0; i < nullOutputs; ++i)
            addMessage(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::MSG_CODE_RULE_ONE_OUTPUT_PARAMETER_IS_NULL);
        if (relation->getInputParametersCount() != inputCount)
            addMessage(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::
                    MSG_CODE_RULE_INPUT_PARAMETERS_COUNT_MISMATH_RELATION_PARAMETER_COUNT);
        if (relation->getOutputParametersCount() != outputCount)
            addMessage(IntegrityMsg::MSG_TYPE_ERROR,
                IntegrityMsg::
                    MSG_CODE_RULE_OUTPUT_PARAMETERS_COUNT_MISMATH_RELATION_PARAMETER_COUNT);
        // Appended last, inputs before outputs, so the reader sees the general count errors ahead
        // of the single links.
        report.addAllFromModelInegrity(linkReport);
        report.addAllFromModelInegrity(outputLinkReport);
    }

    checkSameOutputParameters(report);
    checkRuleInputOutputParametersAccord(report);
    return report;
}

void RuleModel::checkSameOutputParameters(ModelIntegrity &n_report) const
{
    // A duplicate needs two live outputs; most rules have one, and need no list at all.
    if (countOfOutputParameters() < 2)
        return;
    // Empty and dead output links are reported as missing parameters and are left out here.
    QList<ParameterModelPtr> outputs = liveValues(getOutputParameters());
    const QSharedPointer<const BaseSelkoObj> rule = sharedFromThis();
    // The size is read again on each round because the list shrinks. Outputs A, A, B, B lose the
    // second A at i = 0 and the second B at i = 1, giving two messages; A, A, A gives one, since
    // the loop ends after the first removal.
    for (int i = 0; i < outputs.size() - 1; ++i) {
        const int j = outputs.indexOf(outputs.at(i), i + 1);
        if (j < 0)
            continue;
        // The repeat lies behind i, so removing it leaves the element at i in place for the
        // message below.
        outputs.removeAt(j);
        IntegrityMsg msg(IntegrityMsg::MSG_TYPE_ERROR,
            IntegrityMsg::MSG_CODE_RULE_SAME_OUTPUT_PARAMETERS, { rule });
        msg.addAdditionalErrorReason(outputs.at(i)->getShortName(), DUPLICATE_PARAMETER_TEXT);
        n_report.addIntegrityMsg(msg);
    }
}

void RuleModel::checkRuleInputOutputParametersAccord(ModelIntegrity &n_report) const
{
    // Only a rule whose every output is also an input is reported, so the first live output
    // that is no input settles it without building any set; the walk over the input links
    // is bounded by the rule's own arity.
    ParameterModelPtr firstOutput;
    // QHash has no fixed order, so which output comes first is arbitrary. Any one will do, because
    // a single output that is not an input already clears the rule.
    forEachOutputParameter([&firstOutput](const QString &, const ParameterModelPtr &n_output) {
        if (firstOutput.isNull())
            firstOutput = n_output;
    });
    if (firstOutput.isNull())
        return;
    bool firstOutputIsInput = false;
    forEachInputParameter(
        [&firstOutput, &firstOutputIsInput](const QString &, const ParameterModelPtr &n_input) {
            // The walk cannot be stopped early, so the flag has to keep a match found on an
            // earlier link.
            firstOutputIsInput = firstOutputIsInput || n_input == firstOutput;
        });
    if (!firstOutputIsInput)
        return;
    const QList<ParameterModelPtr> inputList = liveValues(getInputParameters());
    const QList<ParameterModelPtr> outputList = liveValues(getOutputParameters());
    // Sets hold a parameter once however many names link to it, and they turn the question into a
    // subset test.
    const QSet<ParameterModelPtr> inputs(inputList.cbegin(), inputList.cend());
    const QSet<ParameterModelPtr> outputs(outputList.cbegin(), outputList.cend());
    // Inputs A, B with output A go on to be reported. Outputs A, C do not, because C is a result
    // of its own; this test is needed when A happened to be the first output seen.
    if (outputs.isEmpty() || !inputs.contains(outputs))
        return;

    IntegrityMsg msg(IntegrityMsg::MSG_TYPE_ERROR,
        IntegrityMsg::MSG_CODE_RULE_SAME_INPUT_AND_OUTPUT_PARAMETERS_WITHOUT_UNIQ_PARAMETER,
        { sharedFromThis() });
    for (const ParameterModelPtr &parameter : outputs) {
        msg.addAdditionalErrorReason(parameter->getShortName(), DUPLICATE_PARAMETER_TEXT);
        n_report.addIntegrityMsg(msg);
    }
}

void RuleModel::probeInputLink(
    const QString &n_linkedName, const ParameterModelPtr &n_parameter, bool n_replacing) const
{
    // The cast selects the constructor that takes a plain RuleVertex, so the scratch rule starts
    // from the vertex data and gets just the members copied below.
    RuleVertexPtrConn probe(static_cast<const RuleVertex &>(*this));
    probe.m_relation = m_relation;
    // A copy by value: changes to the scratch rule's links do not reach this rule.
    probe.m_inputParameters = m_inputParameters;
    // For a replacement the old entry must go first, or the new link would be tested against the
    // one it is about to replace. A plain addition keeps it, so a clash with an existing link can
    // show.
    if (n_replacing)
        probe.deleteInputParameterConn(n_linkedName);
    // The result is whether this throws. The scratch rule is dropped on return either way.
    probe.addInputParameterConn(n_linkedName, n_parameter);
}

void RuleModel::probeOutputLink(
    const QString &n_linkedName, const ParameterModelPtr &n_parameter) const
{
    RuleVertexPtrConn probe(static_cast<const RuleVertex &>(*this));
    probe.m_relation = m_relation;
    probe.m_outputParameters = m_outputParameters;
    // Freed without a flag, unlike for inputs, because the one caller here is
    // replaceOutputParameter(), where the name always gives up its old link.
    probe.deleteOutputParameterConn(n_linkedName);
    probe.addOutputParameterConn(n_linkedName, n_parameter);
}
