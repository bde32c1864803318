/*
 * Sorts by precomputed collation keys: each text is paired with its key, the pairs are sorted, and
 * the texts are written back.
 */
#include "TextCollation.h"

#include <QCollator>

#include <algorithm>
#include <utility>
#include <vector>

QCollatorSortKey TextCollation::sortKey(const QString &n_text)
{
    // One collator, made at the first call, serves every key, which keeps the keys comparable.
    static const QCollator collator;
    return collator.sortKey(n_text);
}

void TextCollation::sort(QStringList &n_texts)
{
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(n_texts.size());
    for (const QString &text : qAsConst(n_texts))
        keyed.emplace_back(sortKey(text), text);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &n_left, const auto &n_right) {
        return n_left.first.compare(n_right.first) < 0;
    });
    for (int i = 0; i < n_texts.size(); ++i)
        n_texts[i] = keyed[i].second;
}
