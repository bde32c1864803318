#ifndef RULECALCULATION_H
#define RULECALCULATION_H

#include "ICalculate.h"
#include "RuleVertexPtrConn.h"

#include <QMap>
#include <QVariant>

// Calculation of one rule: input values into the relation, a run, valid results back into
// the output parameters.
class RuleCalculation : public RuleVertexPtrConn, public ICalculate
{
public:
    RuleCalculation();
    explicit RuleCalculation(const QString &n_id);
    RuleCalculation(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID);
    RuleCalculation(const QString &n_id, QHash<QString, ParameterSharedPtr> &n_inputParameters,
        QHash<QString, ParameterSharedPtr> &n_outputParameters);
    RuleCalculation(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID,
        QHash<QString, ParameterSharedPtr> &n_inputParameters,
        QHash<QString, ParameterSharedPtr> &n_outputParameters);
    RuleCalculation(const RuleCalculation &n_other);
    explicit RuleCalculation(const RuleVertex &n_rule);
    ~RuleCalculation() override;

    void reset() override;
    bool calculate() override;

    void initInputRelationValue();
    void getOutputRelationValue();

    ParameterSharedPtr getProblemParameter() const;
    // Identifier of each live output parameter to its current value.
    QMap<QString, QVariant> getResultsMap() const;

private:
    QSharedPointer<RelationModel> linkedRelation(const QString &n_method) const;

    QWeakPointer<ParameterVertexPtrConn> m_problemParameter;
};

#endif // RULECALCULATION_H
