/*
 * Carries a calculation rule to and from a serializer container. The constructors hand identity
 * and links on to the base classes, and the one taking a container fills the rule through load().
 * save() works in a fixed order: id check, link texts, identity, input links, output links,
 * relation id, additional fields. Failed checks leave it by exception, so the additional fields
 * are added only to a rule that passed them.
 */
#include "RuleVertexPtrConnData.h"

#include "ISerializerObject.h"
#include "InconsistencyDataExceptionSelko.h"
#include "NoOutputParameters.h"
#include "NoRelation.h"
#include "RelationModel.h"
#include "elementfields.h"

const QString RuleVertexPtrConnData::TAG_NAME_RULE = QStringLiteral("rule");
const QString RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_INITID = QStringLiteral("initId");
const QString RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_RESULTID = QStringLiteral("resultId");
const QString RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_RELATION = QStringLiteral("relation");
// Repeats the values of the three link attributes above, so a renamed attribute has to be changed
// in both places.
const QSet<QString> RuleVertexPtrConnData::MANDATORY_RULE_FIELDS_SET
    = { QStringLiteral("resultId"), QStringLiteral("initId"), QStringLiteral("relation") };

namespace {
const QString CLASS_NAME = QStringLiteral("RuleVertexPtrConnData");
const QString SAVE_METHOD = QStringLiteral("save(ISerializerObject &n_object)");
}

RuleVertexPtrConnData::RuleVertexPtrConnData() = default;

RuleVertexPtrConnData::RuleVertexPtrConnData(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : RuleCalculation(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

RuleVertexPtrConnData::RuleVertexPtrConnData(const QString &n_id)
    : RuleCalculation(n_id)
{
}

RuleVertexPtrConnData::RuleVertexPtrConnData(
    const QString &n_id, ParametersLinks n_inputs, ParametersLinks n_outputs)
    : RuleCalculation(n_id, n_inputs, n_outputs)
{
}

RuleVertexPtrConnData::RuleVertexPtrConnData(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    ParametersLinks n_inputs, ParametersLinks n_outputs)
    : RuleCalculation(n_id, n_shortName, n_description, n_author, n_GUID, n_inputs, n_outputs)
{
}

RuleVertexPtrConnData::RuleVertexPtrConnData(const RuleVertexPtrConnData &n_other)
    : RuleCalculation(n_other)
    , AdditionalFields(n_other)
    , ISerializebleObject()
{
}

// Only the vertex part is taken over; the additional fields start out default-constructed.
RuleVertexPtrConnData::RuleVertexPtrConnData(const RuleVertex &n_vertex)
    : RuleCalculation(n_vertex)
{
}

RuleVertexPtrConnData::RuleVertexPtrConnData(const ISerializerObject &n_object)
{
    // During construction this call reaches the load() of this class, even if a derived class
    // overrides it.
    load(n_object);
}

RuleVertexPtrConnData::~RuleVertexPtrConnData() = default;

void RuleVertexPtrConnData::save(ISerializerObject &n_object)
{
    elementfields::checkIdForSave(*this, CLASS_NAME);

    // The link texts are built before any field is written: a name or id that the
    // link text cannot hold is refused by the codec while the container is still untouched.
    const QString inputsText
        = ISerializebleObject::convertLinkedObjectsToString(getInputParametersIds());
    const QString outputsText
        = ISerializebleObject::convertLinkedObjectsToString(getOutputParametersIds());

    elementfields::saveIdentity(*this, n_object);

    // The relation returned here is dereferenced below without a null test, so the helper has to
    // throw rather than return null.
    const QSharedPointer<RelationModel> relation = elementfields::saveInputLinks(m_relation,
        countOfInputParameters(), inputsText, ATTRIBUTE_RULE_NAME_INITID, n_object, CLASS_NAME);

    const QSharedPointer<ExceptionSelko> noParent;
    // Each output of the relation needs its link: 1 linked output against a relation with 2 throws
    // here. Equal counts may still both be 0, which is why the text is tested for emptiness
    // separately. By now n_object has been through the identity and input steps, so after a throw
    // it must not be taken for a complete rule.
    if (countOfOutputParameters() != relation->getOutputParametersCount())
        throw InconsistencyDataExceptionSelko(CLASS_NAME, SAVE_METHOD, noParent);
    if (outputsText.isEmpty())
        throw NoOutputParameters(CLASS_NAME, SAVE_METHOD, noParent);
    n_object.addField(ATTRIBUTE_RULE_NAME_RESULTID, outputsText);

    // The relation is stored by id alone, so one without an id could not be found again from the
    // saved rule.
    if (relation->getId().isEmpty())
        throw NoRelation(CLASS_NAME, SAVE_METHOD, noParent);
    n_object.addField(ATTRIBUTE_RULE_NAME_RELATION, relation->getId());

    n_object.addFields(getAdditionalFields());
}

void RuleVertexPtrConnData::load(const ISerializerObject &n_object)
{
    elementfields::loadIdentity(*this, n_object, CLASS_NAME);

    // The link fields are passed by name, to be told apart from the additional ones; no link is
    // set in this method itself.
    elementfields::loadAdditionalFields(*this, n_object, MANDATORY_RULE_FIELDS_SET);
}
