// The one record of which elements hold edits that the model's file lacks.
#ifndef UNWRITTENEDITS_H
#define UNWRITTENEDITS_H

#include <QObject>
#include <QSet>
#include <QString>

// The elements, by identifier, whose edits the model's file lacks: edits still held by an open
// tab, and edits a tab has put into the model. It is also the one record of which tabs are a new
// element's: such a tab holds its edits under the tab's own identifier until its first save puts
// them into the model under the element's; it shows no mark before, and the user's input into it
// is watched for as long as the record lists it. The tabs and both trees show their mark from
// here alone and redraw it when told it changed; no text is ever read back for it, so an element
// whose name ends in the mark is not taken for one.
class UnwrittenEdits : public QObject
{
    Q_OBJECT

public:
    static constexpr char MARK[] = "*";

    // A tab of n_tabId opened for a new element, which the model does not hold yet.
    void noteNewTabOpened(const QString &n_tabId);
    // The open tab of n_id holds edits the model lacks.
    void noteTabEdited(const QString &n_id);
    // The tab of n_tabId put its edits into the model, into the element of n_elementId: the
    // same identifier but for a new element's first save.
    void noteTabSaved(const QString &n_tabId, const QString &n_elementId);
    // The tab of n_id put into the model elements of its own making that belong to n_id, as a
    // parameter's generated constraint does, whether or not the tab's own fields were saved.
    void noteTabAddedToModel(const QString &n_id);
    // The tab of n_id was closed: edits only it held are gone, those in the model stay.
    void noteTabClosed(const QString &n_id);
    // The model was written to its file.
    void noteModelWritten();
    // The model was closed: every mark is forgotten, without telling.
    void clear();

    bool tabHoldsEdits(const QString &n_id) const;
    // A new element's tab, not saved yet.
    bool isNewTab(const QString &n_tabId) const;
    // A new element's tab that holds nothing of the user's: nothing to save, nothing to lose.
    bool isUntouchedNewTab(const QString &n_tabId) const;
    bool isMarked(const QString &n_id) const;
    // A name as the tabs and trees show it: followed by the mark while n_id is marked.
    QString shown(const QString &n_name, const QString &n_id) const;

signals:
    // n_id gained or lost its mark.
    void markChanged(const QString &n_id);
    // A tab became a new element's, or stopped being one: its first save, its close.
    void newTabsChanged();

private:
    // Makes a change and tells of the marks it changed among n_ids, taken before the change.
    template <class Change> void change(QSet<QString> n_ids, Change n_change);

    QSet<QString> m_inTabs;
    QSet<QString> m_inModel;
    QSet<QString> m_newTabs;
};

#endif // UNWRITTENEDITS_H
