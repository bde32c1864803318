/*
 * Builds a two-column tree of commands and descriptions, fills it from the entries stored under
 * one key, and inserts text into a line edit.
 */
#include "TezaurusTree.h"

#include "mathTezaurus.h"

#include <QLineEdit>
#include <QTreeWidget>

QTreeWidget *TezaurusTree::create(
    QWidget *n_owner, const QString &n_commandHeader, const QString &n_descriptionHeader)
{
    auto *tree = new QTreeWidget(n_owner);
    tree->setObjectName(QStringLiteral("twTezaurus"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({ n_commandHeader, n_descriptionHeader });
    return tree;
}

void TezaurusTree::fill(QTreeWidget *n_tree, const QHash<QString, QList<QString>> &n_tezaurus)
{
    n_tree->clear();
    // A missing key gives an empty list, which leaves the tree empty.
    const QList<QString> entries = n_tezaurus.value(mathTezaurus::KEY_MATH);
    for (const QString &entry : entries) {
        // "a~b" puts a in the first column and b in the second. Without a "~" the second stays
        // empty, since value() tolerates a missing index.
        const QStringList parts = entry.split(QLatin1Char('~'), Qt::KeepEmptyParts);
        auto *item = new QTreeWidgetItem();
        item->setText(0, parts.value(0));
        item->setText(1, parts.value(1));
        n_tree->addTopLevelItem(item);
    }
    n_tree->sortItems(1, Qt::AscendingOrder);
}

void TezaurusTree::insertAtCursor(QLineEdit *n_line, const QString &n_text)
{
    QString text = n_line->text();
    // With "a+b" and the cursor at 2, inserting "c" gives "a+cb".
    text.insert(n_line->cursorPosition(), n_text);
    n_line->setText(text);
}
