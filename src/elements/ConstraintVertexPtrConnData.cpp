/*
 * Writes a constraint to a serializer object and reads its identity and additional fields back.
 * save() checks the id, builds the text of the input links, then writes identity, links, relation
 * id and additional fields in that order. load() handles only identity and additional fields; it
 * contains no step that links the relation or the inputs. A small type test for parameters
 * completes the class.
 */
#include "ConstraintVertexPtrConnData.h"

#include "ISerializerObject.h"
#include "NoRelation.h"
#include "ParameterVertexPtrConn.h"
#include "RelationModel.h"
#include "elementfields.h"

const QString ConstraintVertexPtrConnData::ATTRIBUTE_CONSTRAINT_NAME_INITID
    = QStringLiteral("initId");
const QString ConstraintVertexPtrConnData::ATTRIBUTE_CONSTRAINT_NAME_RELATION
    = QStringLiteral("relation");
// The texts repeat the two constants above and have to stay equal to them. load() passes this set
// along when it reads the additional fields, so a new mandatory field belongs here too.
const QSet<QString> ConstraintVertexPtrConnData::MANDATORY_CONSTRAINT_FIELDS_SET
    = { QStringLiteral("initId"), QStringLiteral("relation") };
const QString ConstraintVertexPtrConnData::TAG_NAME_CONSTRAINT = QStringLiteral("constraint");

namespace {
const QString CLASS_NAME = QStringLiteral("ConstraintVertexPtrConnData");
const QString SAVE_METHOD = QStringLiteral("save(ISerializerObject &n_object)");
}

ConstraintVertexPtrConnData::ConstraintVertexPtrConnData() = default;

ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(const QString &n_id)
    : ConstraintCalculation(n_id)
{
}

ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(const QString &n_id,
    const QString &n_shortName, const QString &n_description, const QString &n_author,
    const QString &n_GUID)
    : ConstraintCalculation(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

// The links are taken by value because the base constructor wants a non-const reference; the
// caller's own hash is not exposed to it.
ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(
    const QString &n_id, ParametersLinks n_inputs)
    : ConstraintCalculation(n_id, n_inputs)
{
}

ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(const QString &n_id,
    const QString &n_shortName, const QString &n_description, const QString &n_author,
    const QString &n_GUID, ParametersLinks n_inputs)
    : ConstraintCalculation(n_id, n_shortName, n_description, n_author, n_GUID, n_inputs)
{
}

// Additional fields are copied, but the input and relation links are not, as the base copy leaves
// them out.
ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(const ConstraintVertexPtrConnData &n_other)
    : ConstraintCalculation(n_other)
    , AdditionalFields(n_other)
    , ISerializebleObject()
{
}

ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(const ConstraintVertex &n_vertex)
    : ConstraintCalculation(n_vertex)
{
}

// The base starts from its default state, with a new FLAG and no links, before load() reads the
// identity.
ConstraintVertexPtrConnData::ConstraintVertexPtrConnData(const ISerializerObject &n_object)
{
    load(n_object);
}

ConstraintVertexPtrConnData::~ConstraintVertexPtrConnData() = default;

void ConstraintVertexPtrConnData::save(ISerializerObject &n_object)
{
    elementfields::checkIdForSave(*this, CLASS_NAME);

    // Built before any field is written: a name or id that the link text cannot
    // hold is refused by the codec while the container is still untouched.
    const QString inputsText
        = ISerializebleObject::convertLinkedObjectsToString(getInputParametersIds());

    elementfields::saveIdentity(*this, n_object);

    elementfields::saveInputLinks(m_relation, countOfInputParameters(), inputsText,
        ATTRIBUTE_CONSTRAINT_NAME_INITID, n_object, CLASS_NAME);

    // A constraint cannot be stored without a relation: an empty id throws instead of writing an
    // empty field.
    const QString relationId = getRelationName();
    if (relationId.isEmpty())
        throw NoRelation(CLASS_NAME, SAVE_METHOD, QSharedPointer<ExceptionSelko>());
    n_object.addField(ATTRIBUTE_CONSTRAINT_NAME_RELATION, relationId);

    n_object.addFields(getAdditionalFields());
}

void ConstraintVertexPtrConnData::load(const ISerializerObject &n_object)
{
    elementfields::loadIdentity(*this, n_object, CLASS_NAME);
    elementfields::loadAdditionalFields(*this, n_object, MANDATORY_CONSTRAINT_FIELDS_SET);
}

// A bad index or a null parameter counts as no match instead of an error. With the types Int and
// Double, index 1 matches a Double parameter, while index 2 is out of range and gives false. The
// range test must come first, as at() requires a valid index.
bool ConstraintVertexPtrConnData::isTypesMatch(int n_index,
    QSharedPointer<ParameterVertexPtrConn> n_parameter, const QList<QVariant::Type> &n_types) const
{
    if (n_index < 0 || n_index >= n_types.size() || n_parameter.isNull())
        return false;
    return n_types.at(n_index) == n_parameter->getValueType();
}
