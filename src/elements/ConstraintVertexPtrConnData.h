/*
 * Declares a constraint that joins three bases: the calculation it inherits, a set of additional
 * fields, and the serialization interface it answers through load and save. An instance can be
 * built from an id, with or without descriptive texts and a ready hash of inputs, or from another
 * constraint, a plain vertex or a serializer object. The static names and the field set are shared
 * by all instances.
 */
#ifndef CONSTRAINTVERTEXPTRCONNDATA_H
#define CONSTRAINTVERTEXPTRCONNDATA_H

#include "AdditionalFields.h"
#include "ConstraintCalculation.h"
#include "ISerializebleObject.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class ISerializerObject;
class ParameterVertexPtrConn;

// The constraint as it meets the model files. Its input links and relation are
// written by id; the owning class binds them on load.
class ConstraintVertexPtrConnData : public ConstraintCalculation,
                                    public AdditionalFields,
                                    public ISerializebleObject
{
public:
    // Each key holds one parameter, but the same parameter may stand under several keys. QHash has
    // no dependable iteration order, so nothing may rely on the order of the inputs.
    typedef QHash<QString, QSharedPointer<ParameterVertexPtrConn>> ParametersLinks;

    // These statics are objects built at program start, so initialisers of statics in other source
    // files must not read them: the order between source files is not fixed.
    static const QString ATTRIBUTE_CONSTRAINT_NAME_INITID;
    static const QString ATTRIBUTE_CONSTRAINT_NAME_RELATION;
    static const QSet<QString> MANDATORY_CONSTRAINT_FIELDS_SET;
    static const QString TAG_NAME_CONSTRAINT;

    ConstraintVertexPtrConnData();
    explicit ConstraintVertexPtrConnData(const QString &n_id);
    ConstraintVertexPtrConnData(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID);
    ConstraintVertexPtrConnData(const QString &n_id, ParametersLinks n_inputs);
    ConstraintVertexPtrConnData(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        ParametersLinks n_inputs);
    ConstraintVertexPtrConnData(const ConstraintVertexPtrConnData &n_other);
    explicit ConstraintVertexPtrConnData(const ConstraintVertex &n_vertex);
    explicit ConstraintVertexPtrConnData(const ISerializerObject &n_object);
    ~ConstraintVertexPtrConnData() override;

    void load(const ISerializerObject &n_object) override;
    void save(ISerializerObject &n_object) override;

    bool isTypesMatch(int n_index, QSharedPointer<ParameterVertexPtrConn> n_parameter,
        const QList<QVariant::Type> &n_types) const;
};

#endif // CONSTRAINTVERTEXPTRCONNDATA_H
