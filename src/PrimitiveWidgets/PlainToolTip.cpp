#include "PlainToolTip.h"

#include "BreakableText.h"

#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace {
// A tool tip gives rich text the width of about this many characters: a longer line wraps, and
// a longer run without a blank may break after every quarter of it.
const int LONGEST_UNWRAPPED_LINE = 80;
const int BREAK_EVERY = LONGEST_UNWRAPPED_LINE / 4;

bool hasLongLine(const QString &n_text)
{
    const QStringList lines = n_text.split(QLatin1Char('\n'));
    return std::any_of(lines.cbegin(), lines.cend(),
        [](const QString &n_line) { return n_line.size() > LONGEST_UNWRAPPED_LINE; });
}
}

QString PlainToolTip::of(const QString &n_text)
{
    const QString breakable = BreakableText::of(n_text, LONGEST_UNWRAPPED_LINE, BREAK_EVERY);
    if (!Qt::mightBeRichText(breakable))
        return breakable;
    // A paragraph laid out as it is looks as the plain tool tip of the text would: blanks and
    // tabs kept, lines broken only where the text breaks them, and a line too long for the
    // tool tip wrapped. The breaks are written as tags, since the parser drops a line break at
    // either end of a paragraph.
    QString escaped = breakable.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    const QString spacing
        = hasLongLine(n_text) ? QStringLiteral("pre-wrap") : QStringLiteral("pre");
    return QStringLiteral("<p style=\"white-space:%1\">").arg(spacing) + escaped
        + QStringLiteral("</p>");
}
