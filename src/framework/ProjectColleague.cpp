// The colleague of the project tree.
#include "ProjectColleague.h"

#include "WidgetAreas/wContainerProjectArea.h"

void ProjectColleague::setProjectWidget(QWidget *n_widget)
{
    holdTree(qobject_cast<wContainerProjectArea *>(n_widget));
}
