#include "TextCollation.h"

#include <QCollator>

QCollatorSortKey TextCollation::sortKey(const QString &n_text)
{
    static const QCollator collator;
    return collator.sortKey(n_text);
}
