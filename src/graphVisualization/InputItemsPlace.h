#ifndef INPUTITEMSPLACE_H
#define INPUTITEMSPLACE_H

#include <QPointF>
#include <QVector>

class BaseNode;

// Where a rule's inputs ended up: the rule is centred between first and last, one row below
// row, and its input edges start from items.
struct InputItemsPlace
{
    QPointF first;
    QPointF last;
    unsigned int row = 0;
    QVector<BaseNode *> items;
};

#endif // INPUTITEMSPLACE_H
