/*
 * Builds each class editor, without a parent, inside its own new wrapper.
 */
#include "ClassCreator.h"

#include "WidgetWrapper.h"
#include "WidgetAreas/wClassArea.h"

WidgetWrapper *ClassCreator::create() const
{
    return new WidgetWrapper(WINDOW_WORKSPACE, WORKSPACE_CLASS, new wClassArea(nullptr));
}
