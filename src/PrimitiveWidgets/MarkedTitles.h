#ifndef MARKEDTITLES_H
#define MARKEDTITLES_H

#include <QHash>
#include <QString>

// The marked titles the workspace gave a tree's nodes, by identifier, for the model the tree
// shows: a node built anew from the model keeps the mark of edits the file lacks until an
// unmarked title takes it away.
class MarkedTitles
{
public:
    // A title given to the node of n_id: kept when it carries the mark, else the mark is gone.
    void note(const QString &n_id, const QString &n_title);
    // The text of a node of n_id built anew, whose element's own name is n_name.
    QString shown(const QString &n_id, const QString &n_name) const;
    void clear() { m_titles.clear(); }

private:
    QHash<QString, QString> m_titles;
};

#endif // MARKEDTITLES_H
