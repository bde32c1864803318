#ifndef TEXTCOLLATION_H
#define TEXTCOLLATION_H

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

// The order in which the trees sort their names, as the toolkit's own tree sorts them. A sort
// key is made once per name: comparing two keys is far cheaper than collating the two names, so
// a sort of many thousands of rows collates each name once instead of at every comparison.
class TextCollation
{
public:
    // The toolkit collates with the collator of the default locale, which nothing changes
    // while the program runs.
    static QCollatorSortKey sortKey(const QString &n_text);

    // Puts texts in the trees' order; texts that collate alike keep their order.
    static void sort(QStringList &n_texts);

private:
    TextCollation() = delete;
};

#endif // TEXTCOLLATION_H
