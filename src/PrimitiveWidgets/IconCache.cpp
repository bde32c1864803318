#include "IconCache.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QIcon> &icons()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

// The images go with the application that made them, not at program exit after it.
void forgetIcons()
{
    icons().clear();
}

} // namespace

QIcon IconCache::icon(const QString &n_path)
{
    QHash<QString, QIcon> &cache = icons();
    const auto found = cache.constFind(n_path);
    if (found != cache.cend())
        return *found;
    if (cache.isEmpty())
        qAddPostRoutine(forgetIcons);
    return *cache.insert(n_path, QIcon(n_path));
}
