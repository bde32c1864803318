/*
 * Holds the latest marked title per identifier in a hash, with the caller's name as fallback.
 */
#include "MarkedTitles.h"

#include "TreeName.h"

void MarkedTitles::note(const QString &n_id, const QString &n_title)
{
    if (TreeName::isMarked(n_title))
        m_titles.insert(n_id, n_title);
    else
        m_titles.remove(n_id);
}

QString MarkedTitles::shown(const QString &n_id, const QString &n_name) const
{
    return m_titles.value(n_id, n_name);
}
