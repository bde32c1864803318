// The one record of which elements hold edits that the model's file lacks.
#include "UnwrittenEdits.h"

void UnwrittenEdits::noteTabEdited(const QString &n_id)
{
    m_inTabs.insert(n_id);
}

void UnwrittenEdits::noteTabSaved(const QString &n_id)
{
    m_inTabs.remove(n_id);
    m_inModel.insert(n_id);
}

void UnwrittenEdits::noteTabClosed(const QString &n_id)
{
    m_inTabs.remove(n_id);
}

QSet<QString> UnwrittenEdits::noteModelWritten()
{
    QSet<QString> written;
    written.swap(m_inModel);
    return written;
}

void UnwrittenEdits::clear()
{
    m_inTabs.clear();
    m_inModel.clear();
}

bool UnwrittenEdits::tabHoldsEdits(const QString &n_id) const
{
    return m_inTabs.contains(n_id);
}

bool UnwrittenEdits::isMarked(const QString &n_id) const
{
    return m_inTabs.contains(n_id) || m_inModel.contains(n_id);
}

QString UnwrittenEdits::shown(const QString &n_name, const QString &n_id) const
{
    return isMarked(n_id) ? n_name + QLatin1String(MARK) : n_name;
}
