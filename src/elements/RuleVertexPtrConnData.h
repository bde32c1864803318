#ifndef RULEVERTEXPTRCONNDATA_H
#define RULEVERTEXPTRCONNDATA_H

#include "AdditionalFields.h"
#include "ISerializebleObject.h"
#include "RuleCalculation.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class ISerializerObject;
class ParameterVertexPtrConn;

// The rule as it meets the model files. Links are written as text naming the
// parameters and the relation by id; the owning class binds them on load,
// since only it knows every element of the model.
class RuleVertexPtrConnData : public RuleCalculation,
                              public AdditionalFields,
                              public ISerializebleObject
{
public:
    typedef QHash<QString, QSharedPointer<ParameterVertexPtrConn>> ParametersLinks;

    static const QString TAG_NAME_RULE;
    static const QString ATTRIBUTE_RULE_NAME_INITID;
    static const QString ATTRIBUTE_RULE_NAME_RESULTID;
    static const QString ATTRIBUTE_RULE_NAME_RELATION;
    static const QSet<QString> MANDATORY_RULE_FIELDS_SET;

    RuleVertexPtrConnData();
    RuleVertexPtrConnData(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID);
    explicit RuleVertexPtrConnData(const QString &n_id);
    RuleVertexPtrConnData(const QString &n_id, ParametersLinks n_inputs, ParametersLinks n_outputs);
    RuleVertexPtrConnData(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        ParametersLinks n_inputs, ParametersLinks n_outputs);
    RuleVertexPtrConnData(const RuleVertexPtrConnData &n_other);
    explicit RuleVertexPtrConnData(const RuleVertex &n_vertex);
    explicit RuleVertexPtrConnData(const ISerializerObject &n_object);
    ~RuleVertexPtrConnData() override;

    void load(const ISerializerObject &n_object) override;
    void save(ISerializerObject &n_object) override;
};

#endif // RULEVERTEXPTRCONNDATA_H
