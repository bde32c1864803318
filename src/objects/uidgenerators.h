#ifndef UIDGENERATORS_H
#define UIDGENERATORS_H

#include "PointerIsNull.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

namespace uidgenerators {

// A random UUID as 36 characters, without braces.
QString genUid();

// Gives every element of the hash a new identifier. The caller's keys stay as they were:
// refreshHash must follow on every hash that holds these elements.
template <class T> void replaceUuid(QHash<QString, QSharedPointer<T>> n_hash)
{
    for (const QSharedPointer<T> &element : qAsConst(n_hash)) {
        if (element.isNull())
            throw PointerIsNull("uidgenerators",
                "replaceUuid(QHash<QString, QSharedPointer<T> > n_hash)",
                QSharedPointer<ExceptionSelko>());
    }
    for (const QSharedPointer<T> &element : qAsConst(n_hash))
        element->setId(genUid());
}

// Stores every element of the hash under its current identifier. Each element is taken from
// a snapshot, so an element whose new identifier equals a key not yet visited does not push
// the element under that key out of the hash; only equal current identifiers share an entry,
// and then the later one in the snapshot wins.
template <class T> void refreshHash(QHash<QString, QSharedPointer<T>> &n_hash)
{
    QList<QPair<QString, QSharedPointer<T>>> snapshot;
    snapshot.reserve(n_hash.size());
    for (auto it = n_hash.cbegin(); it != n_hash.cend(); ++it) {
        if (it.value().isNull())
            throw PointerIsNull("uidgenerators",
                "refreshHash(QHash<QString, QSharedPointer<T> > &n_hash)",
                QSharedPointer<ExceptionSelko>());
        snapshot.append(qMakePair(it.key(), it.value()));
    }
    for (const auto &entry : qAsConst(snapshot)) {
        if (n_hash.value(entry.first) == entry.second)
            n_hash.remove(entry.first);
        n_hash.insert(entry.second->getId(), entry.second);
    }
}

} // namespace uidgenerators

#endif // UIDGENERATORS_H
