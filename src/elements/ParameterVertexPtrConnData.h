#ifndef PARAMETERVERTEXPTRCONNDATA_H
#define PARAMETERVERTEXPTRCONNDATA_H

#include "AdditionalFields.h"
#include "ISerializebleObject.h"
#include "ParameterVertexPtrConn.h"

#include <QSet>
#include <QString>
#include <QVariant>

class ISerializerObject;

// The parameter as it meets the model files: its own fields and the extra
// fields that a file carries beyond them. Links are written by the rules and
// constraints that use the parameter, not here.
class ParameterVertexPtrConnData : public ParameterVertexPtrConn,
                                   public AdditionalFields,
                                   public ISerializebleObject
{
public:
    static const QString ATTRIBUTE_PARAMETER_NAME_TYPE;
    static const QString ATTRIBUTE_PARAMETER_NAME_DEFAULT_VALUE;
    static const QString TAG_NAME_PARAMETER;
    static const QSet<QString> MANDATORY_PARAMETER_FIELDS_SET;

    ParameterVertexPtrConnData();
    ParameterVertexPtrConnData(
        const QString &n_id, QVariant::Type n_type, const QVariant &n_defaultValue);
    ParameterVertexPtrConnData(const ParameterVertexPtrConnData &n_other);
    explicit ParameterVertexPtrConnData(const ParameterVertex &n_vertex);
    explicit ParameterVertexPtrConnData(const ISerializerObject &n_object);
    ~ParameterVertexPtrConnData() override;

    void load(const ISerializerObject &n_object) override;
    void save(ISerializerObject &n_object) override;
};

#endif // PARAMETERVERTEXPTRCONNDATA_H
