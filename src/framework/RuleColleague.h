#ifndef RULECOLLEAGUE_H
#define RULECOLLEAGUE_H

#include "EditorColleague.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class ParameterModel;

// Colleague of the rule and constraint editors. It refers to the rule editor made last.
class RuleColleague : public EditorColleague
{
public:
    explicit RuleColleague(BaseMediator *n_mediator);

    // Called by each rule editor when it is given this colleague; the editor stays its tab's.
    void setRuleWidget(QWidget *n_ruleWidget);
    QWidget *getRuleWidget() const;
    void cleanParameter(QSharedPointer<ParameterModel> n_parameter);

private:
    QPointer<QWidget> m_ruleWidget;
};

#endif // RULECOLLEAGUE_H
