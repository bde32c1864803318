#ifndef RELATIONSHIPBUILDER_H
#define RELATIONSHIPBUILDER_H

#include "DockTreeBuilder.h"
#include "WidgetAreas/wContainerRelationshipArea.h"

// Makes the relation tree's area, titled with the relation tree's text "Relation".
class RelationshipBuilder : public DockTreeBuilder<wContainerRelationshipArea>
{
public:
    RelationshipBuilder();
};

#endif // RELATIONSHIPBUILDER_H
