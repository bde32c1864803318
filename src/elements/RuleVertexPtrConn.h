#ifndef RULEVERTEXPTRCONN_H
#define RULEVERTEXPTRCONN_H

#include "IPtrBFSData.h"
#include "IPtrLinkerRelation.h"
#include "PtrLinkerInputParameters.h"
#include "RuleVertex.h"

class ParameterVertexPtrConn;
class RelationModel;

// A rule's links: input and output parameters by linked name (checked against the relation
// when linked), the relation, and the search record (its BFS parent is a parameter).
class RuleVertexPtrConn : public RuleVertex,
                          public PtrLinkerInputParameters,
                          public IPtrLinkerRelation<RelationModel>,
                          public IPtrBFSData<ParameterVertexPtrConn>
{
public:
    using ParameterSharedPtr = QSharedPointer<ParameterVertexPtrConn>;

    RuleVertexPtrConn();
    explicit RuleVertexPtrConn(const QString &n_id);
    RuleVertexPtrConn(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID);
    explicit RuleVertexPtrConn(const RuleVertex &n_rule);
    RuleVertexPtrConn(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID,
        QHash<QString, ParameterSharedPtr> &n_inputParameters,
        QHash<QString, ParameterSharedPtr> &n_outputParameters);
    RuleVertexPtrConn(const QString &n_id, QHash<QString, ParameterSharedPtr> &n_inputParameters,
        QHash<QString, ParameterSharedPtr> &n_outputParameters);
    RuleVertexPtrConn(const RuleVertexPtrConn &n_other);
    ~RuleVertexPtrConn() override;

    void addInputParameterConn(
        const QString &n_relationVarName, ParameterSharedPtr n_inputParameter);
    void replaceInputParameter(const QString &n_linkedName, ParameterSharedPtr n_inputParameter);

    void addOutputParameterConn(
        const QString &n_relationVarName, ParameterSharedPtr n_outputParameter);
    ParameterSharedPtr getOutputParameterConn(const QString &n_linkedName) const;
    void replaceOutputParameter(const QString &n_linkedName, ParameterSharedPtr n_outputParameter);
    void removeOutputParameterConn(const QString &n_linkedName);
    void deleteOutputParameterConn(const QString &n_linkedName);
    QString getLinkedNameOfOutputeParameter(ParameterSharedPtr n_parameter) const;
    bool containsInOutputParameters(ParameterSharedPtr n_parameter) const;
    int countOfOutputParameters() const;
    QHash<QString, QString> getOutputParametersIds() const;
    QHash<QString, ParameterSharedPtr> getOutputParametersHash() const;
    void deleteAllNullPointersOutputParameters();

    // Clears the search record; the links stay.
    virtual void reset();

    // Joins the path sets of all inputs into the rule's and takes the parameter as parent.
    void setBFSParent(ParameterSharedPtr n_parameter) override;

    PtrLinkerHash<ParameterVertexPtrConn> m_outputParameters;

private:
    enum class LinkSide { Input, Output };

    QSharedPointer<RelationModel> checkedRelation(const QString &n_method) const;
    void checkLinkAgainstRelation(const QSharedPointer<RelationModel> &n_relation, LinkSide n_side,
        const QString &n_linkedName, const ParameterSharedPtr &n_parameter,
        const QString &n_missingMethod, const QString &n_typeMethod) const;
    // False when the name already links this very parameter: nothing to change.
    bool checkedReplace(LinkSide n_side, const QString &n_linkedName,
        const ParameterSharedPtr &n_parameter, const QString &n_method);
};

#endif // RULEVERTEXPTRCONN_H
