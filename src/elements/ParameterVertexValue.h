/*
 * Declares a parameter vertex that carries a default and a current value next to the declared type
 * it inherits. Values given to a constructor are taken as they are, while the setters check them
 * against that type and throw on a mismatch. The two values are independent: changing the default
 * leaves the current value alone until setDefaultValueToValue is called.
 */
#ifndef PARAMETERVERTEXVALUE_H
#define PARAMETERVERTEXVALUE_H

#include "ParameterVertex.h"

// Default and current value of a parameter, both guarded by the one type rule.
class ParameterVertexValue : public ParameterVertex
{
public:
    ParameterVertexValue();
    ParameterVertexValue(const QString &n_id, QVariant::Type n_valueType);
    ParameterVertexValue(
        const QString &n_id, QVariant::Type n_valueType, const QVariant &n_defaultValue);
    ParameterVertexValue(const QString &n_id, QVariant::Type n_valueType,
        const QVariant &n_defaultValue, const QVariant &n_value);
    ParameterVertexValue(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QVariant::Type n_valueType);
    ParameterVertexValue(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QVariant::Type n_valueType, const QVariant &n_defaultValue);
    ParameterVertexValue(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QVariant::Type n_valueType, const QVariant &n_defaultValue, const QVariant &n_value);
    ParameterVertexValue(const ParameterVertexValue &n_other);
    explicit ParameterVertexValue(const ParameterVertex &n_vertex);
    ~ParameterVertexValue() override;

    QVariant getValue() const;
    QVariant getDefaultValue() const;
    void setValue(const QVariant &n_value);
    void setDefaultValue(const QVariant &n_defaultValue);
    // Throws like setValue when the default does not fit the declared type.
    void setDefaultValueToValue();
    bool hasDefaultValue() const;
    // Leaves the value as an unset QVariant, whatever type is declared.
    void resetValue();
    void resetDefaultValue();

    // Int and Double stand in for each other; every other pair must match exactly.
    static bool isSameValue(QVariant::Type n_first, QVariant::Type n_second);

    // Compares id, object type, value type and current value, but not the default.
    bool operator==(const ParameterVertexValue &n_other) const;
    bool operator!=(const ParameterVertexValue &n_other) const;

private:
    bool acceptsValueOfType(QVariant::Type n_type) const;

    // Unset until a constructor or setDefaultValue fills it.
    QVariant m_defaultValue;
    QVariant m_value;
};

#endif // PARAMETERVERTEXVALUE_H
