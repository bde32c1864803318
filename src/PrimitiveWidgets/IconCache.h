#ifndef ICONCACHE_H
#define ICONCACHE_H

#include <QIcon>
#include <QString>

// One icon object per resource path, shared by every row and window that shows it: an icon
// made from a path reads and decodes its image anew, which a tree of many thousand rows
// would otherwise do once per row.
class IconCache
{
public:
    static QIcon icon(const QString &n_path);

private:
    IconCache() = delete;
};

#endif // ICONCACHE_H
