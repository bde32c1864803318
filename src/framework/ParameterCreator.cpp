/*
 * Builds a parameter editor without a parent and places it in a new workspace wrapper.
 */
#include "ParameterCreator.h"

#include "WidgetWrapper.h"
#include "WidgetAreas/wParameterArea.h"

WidgetWrapper *ParameterCreator::create() const
{
    return new WidgetWrapper(WINDOW_WORKSPACE, WORKSPACE_PARAMETER, new wParameterArea(nullptr));
}
