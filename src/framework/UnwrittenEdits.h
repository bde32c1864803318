// The one record of which elements hold edits that the model's file lacks.
#ifndef UNWRITTENEDITS_H
#define UNWRITTENEDITS_H

#include <QObject>
#include <QSet>
#include <QString>

// The elements, by identifier, whose edits the model's file lacks: edits still held by an open
// tab, and edits a tab has put into the model. The tabs and both trees show their mark from here
// alone and redraw it when told it changed; no text is ever read back for it, so an element whose
// name ends in the mark is not taken for one.
class UnwrittenEdits : public QObject
{
    Q_OBJECT

public:
    static constexpr char MARK[] = "*";

    // The open tab of n_id holds edits the model lacks.
    void noteTabEdited(const QString &n_id);
    // The tab of n_id put its edits into the model.
    void noteTabSaved(const QString &n_id);
    // The tab of n_id was closed: edits only it held are gone, those in the model stay.
    void noteTabClosed(const QString &n_id);
    // The model was written to its file.
    void noteModelWritten();
    // The model was closed: every mark is forgotten, without telling.
    void clear();

    bool tabHoldsEdits(const QString &n_id) const;
    bool isMarked(const QString &n_id) const;
    // A name as the tabs and trees show it: followed by the mark while n_id is marked.
    QString shown(const QString &n_name, const QString &n_id) const;

signals:
    // n_id gained or lost its mark.
    void markChanged(const QString &n_id);

private:
    // Makes a change and tells of the marks it changed among n_ids, taken before the change.
    template <class Change> void change(QSet<QString> n_ids, Change n_change);

    QSet<QString> m_inTabs;
    QSet<QString> m_inModel;
};

#endif // UNWRITTENEDITS_H
