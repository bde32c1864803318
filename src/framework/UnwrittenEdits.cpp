// The one record of which elements hold edits that the model's file lacks.
#include "UnwrittenEdits.h"

template <class Change> void UnwrittenEdits::change(QSet<QString> n_ids, Change n_change)
{
    QSet<QString> marked;
    for (const QString &id : n_ids) {
        if (isMarked(id))
            marked.insert(id);
    }
    const int newTabs = m_newTabs.size();
    n_change();
    for (const QString &id : n_ids) {
        if (isMarked(id) != marked.contains(id))
            emit markChanged(id);
    }
    // A change adds a new tab or takes one away, never both.
    if (m_newTabs.size() != newTabs)
        emit newTabsChanged();
}

void UnwrittenEdits::noteNewTabOpened(const QString &n_tabId)
{
    change({ n_tabId }, [&]() { m_newTabs.insert(n_tabId); });
}

void UnwrittenEdits::noteTabEdited(const QString &n_id)
{
    change({ n_id }, [&]() { m_inTabs.insert(n_id); });
}

void UnwrittenEdits::noteTabSaved(const QString &n_tabId, const QString &n_elementId)
{
    change({ n_tabId, n_elementId }, [&]() {
        m_inTabs.remove(n_tabId);
        m_newTabs.remove(n_tabId);
        m_inModel.insert(n_elementId);
    });
}

void UnwrittenEdits::noteTabAddedToModel(const QString &n_id)
{
    change({ n_id }, [&]() { m_inModel.insert(n_id); });
}

void UnwrittenEdits::noteTabClosed(const QString &n_id)
{
    change({ n_id }, [&]() {
        m_inTabs.remove(n_id);
        m_newTabs.remove(n_id);
    });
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
    m_newTabs.clear();
}

bool UnwrittenEdits::tabHoldsEdits(const QString &n_id) const
{
    return m_inTabs.contains(n_id);
}

bool UnwrittenEdits::isNewTab(const QString &n_tabId) const
{
    return m_newTabs.contains(n_tabId);
}

bool UnwrittenEdits::isUntouchedNewTab(const QString &n_tabId) const
{
    return m_newTabs.contains(n_tabId) && !m_inTabs.contains(n_tabId);
}

bool UnwrittenEdits::isMarked(const QString &n_id) const
{
    return (m_inTabs.contains(n_id) && !m_newTabs.contains(n_id)) || m_inModel.contains(n_id);
}

QString UnwrittenEdits::shown(const QString &n_name, const QString &n_id) const
{
    return isMarked(n_id) ? n_name + QLatin1String(MARK) : n_name;
}
