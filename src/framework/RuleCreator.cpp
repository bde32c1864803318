/*
 * Places a new, parentless rule editor in a workspace wrapper of the rule kind.
 */
#include "RuleCreator.h"

#include "WidgetWrapper.h"
#include "WidgetAreas/wRuleArea.h"

WidgetWrapper *RuleCreator::create() const
{
    return new WidgetWrapper(WINDOW_WORKSPACE, WORKSPACE_RULE, new wRuleArea(nullptr));
}
