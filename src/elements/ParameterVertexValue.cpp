/*
 * Keeps a parameter's default and current value in two separate variants and checks the type of
 * what is put in them later. Both setters ask acceptsValueOfType, which compares the incoming
 * variant's type with the declared one through isSameValue, and throw before anything is stored.
 * Copying the default into the current value goes through the same setter, while the two reset
 * methods write an unset variant directly.
 */
#include "ParameterVertexValue.h"

#include "ValuesTypesMismatchExceptionSelko.h"

ParameterVertexValue::ParameterVertexValue() = default;

ParameterVertexValue::ParameterVertexValue(const QString &n_id, QVariant::Type n_valueType)
    : ParameterVertex(n_id, n_valueType)
{
}

// The default is stored as given, without the check made in setDefaultValue, so the caller must
// pass a value that fits n_valueType.
ParameterVertexValue::ParameterVertexValue(
    const QString &n_id, QVariant::Type n_valueType, const QVariant &n_defaultValue)
    : ParameterVertex(n_id, n_valueType)
    , m_defaultValue(n_defaultValue)
{
}

ParameterVertexValue::ParameterVertexValue(const QString &n_id, QVariant::Type n_valueType,
    const QVariant &n_defaultValue, const QVariant &n_value)
    : ParameterVertex(n_id, n_valueType)
    , m_defaultValue(n_defaultValue)
    , m_value(n_value)
{
}

ParameterVertexValue::ParameterVertexValue(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QVariant::Type n_valueType)
    : ParameterVertex(n_id, n_shortName, n_description, n_author, n_GUID, n_valueType)
{
}

ParameterVertexValue::ParameterVertexValue(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QVariant::Type n_valueType, const QVariant &n_defaultValue)
    : ParameterVertex(n_id, n_shortName, n_description, n_author, n_GUID, n_valueType)
    , m_defaultValue(n_defaultValue)
{
}

ParameterVertexValue::ParameterVertexValue(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QVariant::Type n_valueType, const QVariant &n_defaultValue, const QVariant &n_value)
    : ParameterVertex(n_id, n_shortName, n_description, n_author, n_GUID, n_valueType)
    , m_defaultValue(n_defaultValue)
    , m_value(n_value)
{
}

ParameterVertexValue::ParameterVertexValue(const ParameterVertexValue &n_other) = default;

// Only the vertex part is taken over; default and current value both start unset.
ParameterVertexValue::ParameterVertexValue(const ParameterVertex &n_vertex)
    : ParameterVertex(n_vertex)
{
}

ParameterVertexValue::~ParameterVertexValue() = default;

QVariant ParameterVertexValue::getValue() const
{
    return m_value;
}

QVariant ParameterVertexValue::getDefaultValue() const
{
    return m_defaultValue;
}

void ParameterVertexValue::setValue(const QVariant &n_value)
{
    const QVariant::Type type = static_cast<QVariant::Type>(n_value.type());
    // The value is stored unconverted: an Int parameter given the Double 2.5 then holds a Double.
    // An unset variant has type Invalid and is refused once a type is declared, so clearing is
    // done with resetValue.
    if (!acceptsValueOfType(type)) {
        throw ValuesTypesMismatchExceptionSelko(getId(), type,
            static_cast<QVariant::Type>(m_value.type()), QStringLiteral("ParameterVertexValue"),
            QStringLiteral("setValue(const QVariant &n_value)"));
    }
    m_value = n_value;
}

void ParameterVertexValue::setDefaultValue(const QVariant &n_defaultValue)
{
    const QVariant::Type type = static_cast<QVariant::Type>(n_defaultValue.type());
    if (!acceptsValueOfType(type)) {
        throw ValuesTypesMismatchExceptionSelko(getId(), type,
            static_cast<QVariant::Type>(m_defaultValue.type()),
            QStringLiteral("ParameterVertexValue"),
            QStringLiteral("setDefaultValue(const QVariant &n_defaultValue)"));
    }
    m_defaultValue = n_defaultValue;
}

void ParameterVertexValue::setDefaultValueToValue()
{
    // With a declared type and no default this throws, since the unset default fails the check in
    // setValue.
    setValue(m_defaultValue);
}

bool ParameterVertexValue::hasDefaultValue() const
{
    // A variant can be valid and still null, for instance one made from a type alone; that does
    // not count as a default.
    return m_defaultValue.isValid() && !m_defaultValue.isNull();
}

void ParameterVertexValue::resetValue()
{
    m_value = QVariant();
}

void ParameterVertexValue::resetDefaultValue()
{
    m_defaultValue = QVariant();
}

bool ParameterVertexValue::isSameValue(QVariant::Type n_first, QVariant::Type n_second)
{
    if (n_first == n_second) {
        return true;
    }
    // Int with Double gives true, while Int with LongLong gives false, as only these two types
    // count as numbers here.
    const bool firstNumber = n_first == QVariant::Int || n_first == QVariant::Double;
    const bool secondNumber = n_second == QVariant::Int || n_second == QVariant::Double;
    return firstNumber && secondNumber;
}

bool ParameterVertexValue::operator==(const ParameterVertexValue &n_other) const
{
    // The default value takes no part, so two parameters that differ only in it are equal.
    return getId() == n_other.getId() && m_value == n_other.m_value
        && getSelkoObjectType() == n_other.getSelkoObjectType()
        && getValueType() == n_other.getValueType();
}

bool ParameterVertexValue::operator!=(const ParameterVertexValue &n_other) const
{
    return !(*this == n_other);
}

bool ParameterVertexValue::acceptsValueOfType(QVariant::Type n_type) const
{
    // Invalid as the declared type means no type was chosen yet, and then anything is accepted.
    return getValueType() == QVariant::Invalid || isSameValue(n_type, getValueType());
}
