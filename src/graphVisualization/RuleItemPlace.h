#ifndef RULEITEMPLACE_H
#define RULEITEMPLACE_H

#include <QPointF>

class BaseNode;

// Where a rule node was placed.
struct RuleItemPlace
{
    QPointF position;
    BaseNode *rule = nullptr;
};

#endif // RULEITEMPLACE_H
