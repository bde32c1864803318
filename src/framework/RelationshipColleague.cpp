// The colleague of the relation tree.
#include "RelationshipColleague.h"

#include "WidgetAreas/wContainerRelationshipArea.h"

void RelationshipColleague::setRelationshipWidget(QWidget *n_widget)
{
    // A widget of another type casts to null, which also drops the tree held before.
    holdTree(qobject_cast<wContainerRelationshipArea *>(n_widget));
}

void RelationshipColleague::updateView()
{
    // The tree is null before one is held and again after its widget is destroyed.
    if (IdTreeArea *relations = tree())
        relations->UpdateView();
}
