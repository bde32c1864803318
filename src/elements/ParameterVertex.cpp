/*
 * Implements a parameter's identity and declared type; the type is stored as given, without a
 * check.
 */
#include "ParameterVertex.h"

ParameterVertex::ParameterVertex() = default;

ParameterVertex::ParameterVertex(const QString &n_id, QVariant::Type n_valueType)
    : BaseSelkoObj(n_id)
    , m_valueType(n_valueType)
{
}

ParameterVertex::ParameterVertex(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QVariant::Type n_valueType)
    : BaseSelkoObj(n_id, n_shortName, n_description, n_author, n_GUID)
    , m_valueType(n_valueType)
{
}

ParameterVertex::ParameterVertex(const ParameterVertex &n_other) = default;

ParameterVertex::~ParameterVertex() = default;

SelkoObjectType ParameterVertex::getSelkoObjectType() const
{
    return OBJECT_PARAMETER;
}

QVariant::Type ParameterVertex::getValueType() const
{
    return m_valueType;
}

// Replaces the declaration only; no value is converted here.
void ParameterVertex::setValueType(QVariant::Type n_valueType)
{
    m_valueType = n_valueType;
}

// The declared type takes no part: parameters that match as base objects are equal even if one is
// Double and the other String.
bool ParameterVertex::operator==(const ParameterVertex &n_other) const
{
    return BaseSelkoObj::operator==(n_other);
}

// Derived from equality so that the two cannot disagree.
bool ParameterVertex::operator!=(const ParameterVertex &n_other) const
{
    return !(*this == n_other);
}
