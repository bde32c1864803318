#ifndef TEZAURUSTREE_H
#define TEZAURUSTREE_H

#include <QHash>
#include <QList>
#include <QString>

class QLineEdit;
class QTreeWidget;
class QWidget;

// What the relation editors share about the thesaurus tree and inserting its entries.
class TezaurusTree
{
public:
    // The two-column tree of expressions and their titles, a child of the editor.
    static QTreeWidget *create(
        QWidget *n_owner, const QString &n_commandHeader, const QString &n_descriptionHeader);
    // Lists the "math" entries (expression, "~", title) in two columns, sorted by title.
    static void fill(QTreeWidget *n_tree, const QHash<QString, QList<QString>> &n_tezaurus);
    // Puts the text into the line at its cursor and replaces the line's text with the result,
    // which leaves the cursor at the end of the line.
    static void insertAtCursor(QLineEdit *n_line, const QString &n_text);
};

#endif // TEZAURUSTREE_H
