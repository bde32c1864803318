/*
 * Builds the shown text once, in the constructor, and records where each added break stands;
 * meant() then uses those positions to map a stretch of shown text back. The text is walked by
 * grapheme, so a letter and its combining marks stay together.
 */
#include "BreakableText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
const QChar ZERO_WIDTH_SPACE(0x200B);
}

BreakableText::BreakableText(const QString &n_meant, int n_longestRun, int n_breakEvery)
    : m_meant(n_meant)
{
    m_shown.reserve(n_meant.size());
    QVector<QStringRef> run;
    const auto endRun = [&]() {
        const bool breaks = run.size() > n_longestRun;
        for (int i = 0; i < run.size(); ++i) {
            // With a longest run of 4 and a break every 2, "abcdef" gets breaks before c and e,
            // and m_breaks becomes 2, 5. n_breakEvery must not be zero, as it divides here.
            if (breaks && i > 0 && i % n_breakEvery == 0) {
                m_breaks.append(m_shown.size());
                m_shown += ZERO_WIDTH_SPACE;
            }
            m_shown += run.at(i);
        }
        run.clear();
    };
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, n_meant);
    int start = 0;
    for (int end = characters.toNextBoundary(); end != -1; end = characters.toNextBoundary()) {
        const QStringRef character = n_meant.midRef(start, end - start);
        if (character.at(0).isSpace()) {
            endRun();
            m_shown += character;
        } else {
            run.append(character);
        }
        start = end;
    }
    // The last run has no blank after it to end it.
    endRun();
}

QString BreakableText::of(const QString &n_text, int n_longestRun, int n_breakEvery)
{
    return BreakableText(n_text, n_longestRun, n_breakEvery).shown();
}

const QString &BreakableText::shown() const
{
    return m_shown;
}

QString BreakableText::meant(int n_from, int n_to) const
{
    const int from = meantPosition(n_from);
    return m_meant.mid(from, meantPosition(n_to) - from);
}

// A break stands before the character that follows it: a stretch starting or ending on one
// starts or ends before that character.
int BreakableText::meantPosition(int n_shownPosition) const
{
    const int position = std::clamp(n_shownPosition, 0, int(m_shown.size()));
    // Counts the breaks before the position: in that example, shown position 3 has one before it
    // and maps to 2, the c.
    const auto before = std::lower_bound(m_breaks.cbegin(), m_breaks.cend(), position);
    return position - int(before - m_breaks.cbegin());
}
