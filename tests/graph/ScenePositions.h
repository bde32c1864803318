#ifndef SCENEPOSITIONS_H
#define SCENEPOSITIONS_H

#include "graphVisualization/BaseNode.h"

#include <QGraphicsScene>
#include <QStringList>

// Every node of a scene as "id@x,y" (or "x,y" without ids), sorted, so a drawing can be
// compared with the coordinates it should have whatever order the scene keeps.
inline QStringList nodePositions(const QGraphicsScene *n_scene, bool n_withIds = true)
{
    QStringList placed;
    const QList<QGraphicsItem *> items = n_scene->items();
    for (QGraphicsItem *item : items) {
        if (auto *node = dynamic_cast<BaseNode *>(item)) {
            const QString at = QStringLiteral("%1,%2").arg(node->pos().x()).arg(node->pos().y());
            placed << (n_withIds ? node->getId() + QLatin1Char('@') + at : at);
        }
    }
    placed.sort();
    return placed;
}

#endif // SCENEPOSITIONS_H
