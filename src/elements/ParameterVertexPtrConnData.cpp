/*
 * Turns a parameter into serializer fields and back. Saving checks the id, then writes identity,
 * type name, default value and additional fields; loading takes them in the same order, because
 * the text of a default can be parsed only once the type is known. Both directions share the
 * field-name constants, so a renamed field stays in step between them, but the mandatory set
 * repeats the names as literals and must be changed along with them.
 */
#include "ParameterVertexPtrConnData.h"

#include "BadValueTypeExceptionSelko.h"
#include "ISerializerObject.h"
#include "RuleVertexPtrConn.h"
#include "elementfields.h"

const QString ParameterVertexPtrConnData::ATTRIBUTE_PARAMETER_NAME_TYPE = QStringLiteral("type");
const QString ParameterVertexPtrConnData::ATTRIBUTE_PARAMETER_NAME_DEFAULT_VALUE
    = QStringLiteral("defaultValue");
const QString ParameterVertexPtrConnData::TAG_NAME_PARAMETER = QStringLiteral("parametr");
const QSet<QString> ParameterVertexPtrConnData::MANDATORY_PARAMETER_FIELDS_SET
    = { QStringLiteral("parametr"), QStringLiteral("defaultValue"), QStringLiteral("type") };

namespace {
const QString CLASS_NAME = QStringLiteral("ParameterVertexPtrConnData");
const QString SAVE_METHOD = QStringLiteral("save(ISerializerObject &n_object)");
}

ParameterVertexPtrConnData::ParameterVertexPtrConnData() = default;

ParameterVertexPtrConnData::ParameterVertexPtrConnData(
    const QString &n_id, QVariant::Type n_type, const QVariant &n_defaultValue)
    : ParameterVertexPtrConn(n_id, n_type, n_defaultValue)
{
}

ParameterVertexPtrConnData::ParameterVertexPtrConnData(const ParameterVertexPtrConnData &n_other)
    : ParameterVertexPtrConn(n_other)
    , AdditionalFields(n_other)
    , ISerializebleObject()
{
}

// A plain vertex has no additional fields to hand over, so that part starts empty.
ParameterVertexPtrConnData::ParameterVertexPtrConnData(const ParameterVertex &n_vertex)
    : ParameterVertexPtrConn(n_vertex)
{
}

ParameterVertexPtrConnData::ParameterVertexPtrConnData(const ISerializerObject &n_object)
{
    // During construction a virtual call resolves to this class, so a further derived class would
    // not get its own load run from here.
    load(n_object);
}

ParameterVertexPtrConnData::~ParameterVertexPtrConnData() = default;

void ParameterVertexPtrConnData::save(ISerializerObject &n_object)
{
    elementfields::checkIdForSave(*this, CLASS_NAME);

    elementfields::saveIdentity(*this, n_object);

    // An empty type name means the value type has no text form, and the save stops rather than
    // write a parameter that cannot be typed on reading.
    const QString typeName = ISerializebleObject::convertFromQVariantTypeToXmlType(getValueType());
    if (typeName.isEmpty())
        throw BadValueTypeExceptionSelko(
            getValueType(), CLASS_NAME, SAVE_METHOD, QSharedPointer<ExceptionSelko>());
    n_object.addField(ATTRIBUTE_PARAMETER_NAME_TYPE, typeName);

    const QVariant defaultValue = getDefaultValue();
    // An unset or null default leaves the field out altogether.
    if (defaultValue.isValid() && !defaultValue.isNull()) {
        n_object.addField(ATTRIBUTE_PARAMETER_NAME_DEFAULT_VALUE,
            ISerializebleObject::convertFromQVariantValueToString(getValueType(), defaultValue));
    }

    n_object.addFields(getAdditionalFields());
}

void ParameterVertexPtrConnData::load(const ISerializerObject &n_object)
{
    elementfields::loadIdentity(*this, n_object, CLASS_NAME);

    // Must come before the default value, which is parsed according to getValueType().
    setValueType(ISerializebleObject::convertFromXmlTypeToQVariantType(
        n_object.getFieldValue(ATTRIBUTE_PARAMETER_NAME_TYPE).toString()));

    const QVariant defaultField = n_object.getFieldValue(ATTRIBUTE_PARAMETER_NAME_DEFAULT_VALUE);
    if (defaultField.isValid() && !defaultField.toString().isEmpty()) {
        // List items are stored without their own type; they are read back as numbers.
        setDefaultValue(ISerializebleObject::readValue(
            getValueType(), defaultField.toString(), QVariant::Double));
    }

    elementfields::loadAdditionalFields(*this, n_object, MANDATORY_PARAMETER_FIELDS_SET);
}
