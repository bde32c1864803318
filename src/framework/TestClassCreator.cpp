/*
 * Places a new, parentless model test area in a workspace wrapper of the test kind.
 */
#include "TestClassCreator.h"

#include "WidgetWrapper.h"
#include "WidgetAreas/wClassTestArea.h"

WidgetWrapper *TestClassCreator::create() const
{
    return new WidgetWrapper(WINDOW_WORKSPACE, WORKSPACE_TEST, new wClassTestArea(false, nullptr));
}
