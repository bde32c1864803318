/*
 * Builds a relation editor without a parent and places it in a new workspace wrapper.
 */
#include "RelationshipCreator.h"

#include "WidgetWrapper.h"
#include "WidgetAreas/wRelationshipArea.h"

WidgetWrapper *RelationshipCreator::create() const
{
    return new WidgetWrapper(WINDOW_WORKSPACE, WORKSPACE_RELATION, new wRelationshipArea(nullptr));
}
