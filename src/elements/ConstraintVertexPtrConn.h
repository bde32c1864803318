#ifndef CONSTRAINTVERTEXPTRCONN_H
#define CONSTRAINTVERTEXPTRCONN_H

#include "ConstraintVertex.h"
#include "IPtrLinkerRelation.h"
#include "PtrLinkerInputParameters.h"

class ParameterVertexPtrConn;
class RelationModel;

// A constraint's links: input parameters by linked name (checked against the relation when
// linked), the relation, and FLAG, the constraint's own Bool parameter that receives the
// relation's truth value. FLAG is in no class and no edge reaches it.
class ConstraintVertexPtrConn : public ConstraintVertex,
                                public PtrLinkerInputParameters,
                                public IPtrLinkerRelation<RelationModel>
{
public:
    using ParameterSharedPtr = QSharedPointer<ParameterVertexPtrConn>;

    ConstraintVertexPtrConn();
    explicit ConstraintVertexPtrConn(const QString &n_id);
    ConstraintVertexPtrConn(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID);
    explicit ConstraintVertexPtrConn(const ConstraintVertex &n_constraint);
    ConstraintVertexPtrConn(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QHash<QString, ParameterSharedPtr> &n_inputParameters);
    ConstraintVertexPtrConn(
        const QString &n_id, QHash<QString, ParameterSharedPtr> &n_inputParameters);
    ConstraintVertexPtrConn(const ConstraintVertexPtrConn &n_other);
    ~ConstraintVertexPtrConn() override;

    void addInputParameterConn(
        const QString &n_relationVarName, ParameterSharedPtr n_inputParameter);
    void replaceInputParameter(const QString &n_linkedName, ParameterSharedPtr n_inputParameter);

    // A constraint keeps no search state: nothing to clear here.
    virtual void reset();

    ParameterSharedPtr FLAG;

private:
    static ParameterSharedPtr createFlag();
};

#endif // CONSTRAINTVERTEXPTRCONN_H
