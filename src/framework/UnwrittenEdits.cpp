// The one record of which elements hold edits that the model's file lacks.
#include "UnwrittenEdits.h"

template <class Change> void UnwrittenEdits::change(QSet<QString> n_ids, Change n_change)
{
    QSet<QString> marked;
    for (const QString &id : n_ids) {
        if (isMarked(id))
            marked.insert(id);
    }
    n_change();
    for (const QString &id : n_ids) {
        if (isMarked(id) != marked.contains(id))
            emit markChanged(id);
    }
}

void UnwrittenEdits::noteTabEdited(const QString &n_id)
{
    change({ n_id }, [&]() { m_inTabs.insert(n_id); });
}

void UnwrittenEdits::noteTabSaved(const QString &n_id)
{
    change({ n_id }, [&]() {
        m_inTabs.remove(n_id);
        m_inModel.insert(n_id);
    });
}

void UnwrittenEdits::noteTabClosed(const QString &n_id)
{
    change({ n_id }, [&]() { m_inTabs.remove(n_id); });
}

void UnwrittenEdits::noteModelWritten()
{
    change(m_inModel, [&]() { m_inModel.clear(); });
}

// Told of nothing: the tabs and nodes that showed the marks went with the model, which the
// readers may not look at any more.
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
