#ifndef SERIALIZERORDER_H
#define SERIALIZERORDER_H

#include "ISerializerObject.h"

#include <QList>
#include <QPair>
#include <QVector>

#include <algorithm>

// The order in which writers attach children: that of ISerializerObject::lessThan, with each id
// read once instead of once per comparison, since large sections are sorted on every save.
class SerializerOrder
{
public:
    template <typename Item>
    static QList<QSharedPointer<Item>> sortedById(const QList<QSharedPointer<Item>> &n_items)
    {
        QVector<QPair<QString, QSharedPointer<Item>>> keyed;
        keyed.reserve(n_items.size());
        for (const QSharedPointer<Item> &item : n_items) {
            keyed.append(qMakePair(
                item->getFieldValue(ISerializerObject::ATTRIBUTE_NAME_ID).toString(), item));
        }
        std::stable_sort(keyed.begin(), keyed.end(),
            [](const QPair<QString, QSharedPointer<Item>> &n_first,
                const QPair<QString, QSharedPointer<Item>> &n_second) {
                return n_first.first < n_second.first;
            });
        QList<QSharedPointer<Item>> sorted;
        sorted.reserve(keyed.size());
        for (const auto &entry : qAsConst(keyed)) {
            sorted.append(entry.second);
        }
        return sorted;
    }
};

#endif // SERIALIZERORDER_H
