/*
 * Gives a relation its kind and moves it to and from serializer fields. The kind is held as an
 * enum value and written as text, with m_relationTypesStrings translating both ways by position.
 * Saving insists on an id, input types, output types and code, throwing at the first one that is
 * absent; loading insists on the id and the kind. Fields that belong to neither set of mandatory
 * names travel as additional fields, so they survive a load followed by a save.
 */
#include "RelationModel.h"

#include "ISerializerObject.h"
#include "NoIdExceptionSelko.h"
#include "NoInputParameters.h"
#include "NoOutputParameters.h"
#include "NoRequiredField.h"
#include "RelationNoCode.h"

namespace {
const QString CLASS_NAME = QStringLiteral("RelationModel");
} // namespace

const QString RelationModel::TAG_NAME_RELATION = QStringLiteral("relation");
const QString RelationModel::ATTRIBUTE_RELATION_NAME_OUT_OBJECT = QStringLiteral("outObj");
const QString RelationModel::ATTRIBUTE_RELATION_NAME_IN_OBJECT = QStringLiteral("inObj");
const QString RelationModel::ATTRIBUTE_RELATION_NAME_INPUT_TYPES = QStringLiteral("inputTypes");
const QString RelationModel::ATTRIBUTE_RELATION_NAME_OUTPUT_TYPES = QStringLiteral("outputTypes");
const QString RelationModel::ATTRIBUTE_RELATION_NAME_RELATION_TYPE = QStringLiteral("relationType");
// Names listed here are kept out of the additional fields on load. The literals repeat the
// constants above and must change with them.
const QSet<QString> RelationModel::MANDATORY_RELATION_FIELDS_SET
    = { QStringLiteral("outObj"), QStringLiteral("inObj"), QStringLiteral("inputTypes"),
          QStringLiteral("outputTypes"), QStringLiteral("relationType") };
// Positions are cast to and from RelationType, so the order must follow the enum values.
// Reordering would change the kind of relations on load and save.
const QVector<QString> RelationModel::m_relationTypesStrings = { QStringLiteral("simple"),
    QStringLiteral("ifclause"), QStringLiteral("constr"), QStringLiteral("prog") };

RelationModel::RelationModel(QScriptEngine *n_engine)
    : RelationDataObj(n_engine)
{
}

RelationModel::RelationModel(const QString &n_id, const QString &n_code, QScriptEngine *n_engine)
    : RelationDataObj(n_id, n_code, n_engine)
{
}

RelationModel::RelationModel(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    const QString &n_code, QScriptEngine *n_engine)
    : RelationDataObj(n_id, n_shortName, n_description, n_author, n_GUID, n_code, n_engine)
{
}

// The kind is not taken from n_other, which has none; it keeps its initial value.
RelationModel::RelationModel(const RelationDataObj &n_other, QScriptEngine *n_engine)
    : RelationDataObj(n_other, n_engine)
{
}

RelationModel::RelationModel(const RelationVertex &n_other, QScriptEngine *n_engine)
    : RelationDataObj(n_other, n_engine)
{
}

// The copy is built with a null engine instead of sharing the original's. QEnableSharedFromThis
// starts fresh, so the copy is not tied to the shared pointer that owns the original.
RelationModel::RelationModel(const RelationModel &n_other)
    : RelationDataObj(n_other, nullptr)
    , BaseRelationParent(n_other)
    , ISerializebleObject()
    , QEnableSharedFromThis<RelationModel>()
    , m_relationType(n_other.m_relationType)
{
}

RelationModel::~RelationModel() = default;

RelationModel::RelationType RelationModel::getRelationType() const
{
    return m_relationType;
}

void RelationModel::setRelationType(RelationModel::RelationType n_type)
{
    const int kind = static_cast<int>(n_type);
    // Out-of-range kinds are clamped to the nearest end instead of refused, so anything above
    // RELATION_PROG is stored as RELATION_PROG.
    if (kind < RELATION_SIMPLE) {
        m_relationType = RELATION_SIMPLE;
    } else if (kind > RELATION_PROG) {
        m_relationType = RELATION_PROG;
    } else {
        m_relationType = n_type;
    }
}

QString RelationModel::getRelationTypeString(RelationModel::RelationType n_type)
{
    const int kind = static_cast<int>(n_type);
    // Position 1 gives "ifclause", while 4 lies past the four entries and gives an empty string;
    // at() must not be called with such an index.
    if (kind < 0 || kind >= m_relationTypesStrings.size()) {
        return QString();
    }
    return m_relationTypesStrings.at(kind);
}

int RelationModel::getInputParametersCount()
{
    return getInputParametersValues().size();
}

int RelationModel::getOutputParametersCount()
{
    return getOutputParametersValues().size();
}

QStringList RelationModel::convertQVariantTypeListToStringTypeList(
    const QHash<QString, QVariant::Type> &n_types)
{
    QStringList result;
    for (auto it = n_types.cbegin(); it != n_types.cend(); ++it) {
        // Each entry reads name, colon, type name. The list follows the hash order, which is
        // unspecified, so it should not be compared by position.
        result.append(it.key() + QLatin1Char(':')
            + ISerializebleObject::convertFromQVariantTypeToXmlType(it.value()));
    }
    return result;
}

QHash<QString, QVariant::Type> RelationModel::convertStringTypeListToQVariantTypeList(
    const QStringList &n_types)
{
    // A text without a type name has nothing to declare; the type reader refuses it.
    QHash<QString, QVariant::Type> result;
    for (const QString &text : n_types) {
        // The split is at the first colon: "a:b:c" gives the name "a" and the type text "b:c". A
        // name that contains a colon therefore does not survive the round trip.
        const int colon = text.indexOf(QLatin1Char(':'));
        const QString name = colon < 0 ? text : text.left(colon);
        const QString typeName = colon < 0 ? QString() : text.mid(colon + 1);
        // When a name occurs twice, the later entry replaces the earlier one.
        result.insert(name, ISerializebleObject::convertFromXmlTypeToQVariantType(typeName));
    }
    return result;
}

void RelationModel::save(ISerializerObject &n_object)
{
    const QString method = QStringLiteral("save(ISerializerObject &n_object)");
    if (getId().isEmpty()) {
        throw NoIdExceptionSelko(CLASS_NAME, method);
    }
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_ID, getId());
    const QList<QPair<QString, QString>> identity
        = { { ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME, getShortName() },
              { ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION, getDescription() },
              { ISerializerObject::ATTRIBUTE_NAME_AUTHOR, getAuthor() },
              { ISerializerObject::ATTRIBUTE_NAME_GUID, getGUID() } };
    for (const auto &field : identity) {
        // Empty identity fields are left out of the output; only the id is compulsory among them.
        if (!field.second.isEmpty()) {
            n_object.addField(field.first, field.second);
        }
    }
    n_object.addField(ATTRIBUTE_RELATION_NAME_RELATION_TYPE, getRelationTypeString(m_relationType));

    const QString inputs
        = ISerializebleObject::convertLinkedObjectsTypesToString(getInputParametersTypes());
    // A relation must declare at least one input. The id, identity and kind have been added by
    // this point, so n_object is complete only if save returns normally.
    if (inputs.isEmpty()) {
        throw NoInputParameters(CLASS_NAME, method);
    }
    n_object.addField(ATTRIBUTE_RELATION_NAME_IN_OBJECT, inputs);

    const QString outputs
        = ISerializebleObject::convertLinkedObjectsTypesToString(getOutputParametersTypes());
    if (outputs.isEmpty()) {
        throw NoOutputParameters(CLASS_NAME, method);
    }
    n_object.addField(ATTRIBUTE_RELATION_NAME_OUT_OBJECT, outputs);

    // Checked after both type lists, so a relation lacking inputs and code is reported for its
    // inputs.
    if (getCode().isEmpty()) {
        throw RelationNoCode(CLASS_NAME, method);
    }
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_INTENAL_INFO, getCode());
    n_object.addFields(getAdditionalFields());
}

void RelationModel::load(const ISerializerObject &n_object)
{
    const QString method = QStringLiteral("load(const ISerializerObject &n_object)");
    const auto text
        = [&n_object](const QString &n_name) { return n_object.getFieldValue(n_name).toString(); };

    const QString id = text(ISerializerObject::ATTRIBUTE_NAME_ID);
    // Tested before any setter runs, so a missing id leaves the relation as it was.
    if (id.isEmpty()) {
        throw NoIdExceptionSelko(CLASS_NAME, method);
    }
    setId(id);
    setShortName(text(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME));
    setDescription(text(ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION));
    setAuthor(text(ISerializerObject::ATTRIBUTE_NAME_AUTHOR));
    setGUID(text(ISerializerObject::ATTRIBUTE_NAME_GUID));
    setCode(text(ISerializerObject::ATTRIBUTE_NAME_INTENAL_INFO));

    const QString kind = text(ATTRIBUTE_RELATION_NAME_RELATION_TYPE);
    // A missing kind is an error, but identity and code have already been replaced when it is
    // thrown.
    if (kind.isEmpty()) {
        throw NoRequiredField(getId(), ATTRIBUTE_RELATION_NAME_RELATION_TYPE, CLASS_NAME, method);
    }
    const int kindIndex = m_relationTypesStrings.indexOf(kind);
    // "constr" is found at position 2 and cast to that kind. Text that is not in the list gives -1
    // and is loaded as a simple relation rather than refused.
    m_relationType = kindIndex < 0 ? RELATION_SIMPLE : static_cast<RelationType>(kindIndex);

    addInputParametersTypes(ISerializebleObject::convertStringToLinkedObjectsTypes(
        text(ATTRIBUTE_RELATION_NAME_IN_OBJECT)));
    addOutputParametersTypes(ISerializebleObject::convertStringToLinkedObjectsTypes(
        text(ATTRIBUTE_RELATION_NAME_OUT_OBJECT)));

    const QHash<QString, QVariant> fields = n_object.getFieldsHash();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // A field is kept as additional only if neither set knows its name. This also drops
        // "inputTypes" and "outputTypes", which are listed as mandatory but not read above.
        if (!MANDATORY_RELATION_FIELDS_SET.contains(it.key())
            && !ISerializerObject::MANDATORY_FIELDS_SET.contains(it.key())) {
            addAdditionalField(it.key(), it.value());
        }
    }
}
