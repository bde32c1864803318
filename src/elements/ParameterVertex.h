/*
 * Adds a declared value type to the common object identity. The type describes what the parameter
 * should hold; the value itself is not kept at this level.
 */
#ifndef PARAMETERVERTEX_H
#define PARAMETERVERTEX_H

#include "BaseSelkoObj.h"

#include <QVariant>

// Identity of a parameter plus the value type it declares.
class ParameterVertex : public BaseSelkoObj
{
public:
    ParameterVertex();
    ParameterVertex(const QString &n_id, QVariant::Type n_valueType);
    ParameterVertex(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, QVariant::Type n_valueType);
    ParameterVertex(const ParameterVertex &n_other);
    ~ParameterVertex() override;

    SelkoObjectType getSelkoObjectType() const override;

    QVariant::Type getValueType() const;
    void setValueType(QVariant::Type n_valueType);

    bool operator==(const ParameterVertex &n_other) const;
    bool operator!=(const ParameterVertex &n_other) const;

private:
    // Stays Invalid after default construction until setValueType is called; the constructors with
    // a type argument replace it.
    QVariant::Type m_valueType = QVariant::Invalid;
};

#endif // PARAMETERVERTEX_H
