#include "RuleColleague.h"

RuleColleague::RuleColleague(BaseMediator *n_mediator)
    : EditorColleague(n_mediator)
{
}

void RuleColleague::setRuleWidget(QWidget *n_ruleWidget)
{
    m_ruleWidget = n_ruleWidget;
}

QWidget *RuleColleague::getRuleWidget() const
{
    return m_ruleWidget;
}

// A deleted parameter reaches the rule editors through the workspace's delete command.
void RuleColleague::cleanParameter(QSharedPointer<ParameterModel>) { }
