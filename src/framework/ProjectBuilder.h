#ifndef PROJECTBUILDER_H
#define PROJECTBUILDER_H

#include "DockTreeBuilder.h"
#include "WidgetAreas/wContainerProjectArea.h"

// Makes the project tree's area, titled with the main window's text "Project".
class ProjectBuilder : public DockTreeBuilder<wContainerProjectArea>
{
public:
    ProjectBuilder();
};

#endif // PROJECTBUILDER_H
