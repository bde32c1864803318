#ifndef CONSTRAINTCALCULATION_H
#define CONSTRAINTCALCULATION_H

#include "ConstraintVertexPtrConn.h"
#include "ICalculate.h"

// Calculation of one constraint: input values into the relation, a run, and its "flag"
// output into FLAG, whose value is the answer.
class ConstraintCalculation : public ConstraintVertexPtrConn, public ICalculate
{
public:
    ConstraintCalculation();
    explicit ConstraintCalculation(const QString &n_id);
    ConstraintCalculation(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID);
    ConstraintCalculation(
        const QString &n_id, QHash<QString, ParameterSharedPtr> &n_inputParameters);
    ConstraintCalculation(const QString &n_id, const QString &n_shortName,
        const QString &n_description, const QString &n_author, const QString &n_GUID,
        QHash<QString, ParameterSharedPtr> &n_inputParameters);
    ConstraintCalculation(const ConstraintCalculation &n_other);
    explicit ConstraintCalculation(const ConstraintVertex &n_constraint);
    ~ConstraintCalculation() override;

    void reset() override;
    // Once calculated, answers the calculated result again without running the relation.
    bool calculate() override;

    void initInputRelationValue();
    void initOutputRelationValue();
    void getOutputRelationValue();

    static const QString FLAG_NAME;

private:
    QSharedPointer<RelationModel> linkedRelation(const QString &n_method) const;
};

#endif // CONSTRAINTCALCULATION_H
