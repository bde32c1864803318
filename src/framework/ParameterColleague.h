#ifndef PARAMETERCOLLEAGUE_H
#define PARAMETERCOLLEAGUE_H

#include "EditorColleague.h"

#include <QString>

// Colleague of the parameter editors.
class ParameterColleague : public EditorColleague
{
public:
    explicit ParameterColleague(BaseMediator *n_mediator);

    // A parameter editor added a constraint: the relation tree is brought up to date.
    void createConstraint();
    void openRule(const QString &n_ruleId);
};

#endif // PARAMETERCOLLEAGUE_H
