/*
 * Shortens texts by characters and by rows, keeping both ends. quoted() cuts a single text;
 * fitted() first cuts each line by characters, then measures the shortened lines in the given font
 * and leaves out middle lines until the rest fits.
 */
#include "MessageBoxText.h"

#include <QFontMetrics>

#include <algorithm>
#include <numeric>

namespace {
const QChar ELLIPSIS(0x2026);

// A cut never parts the two halves of a character outside the basic plane.
int cutBefore(const QString &n_text, int n_position)
{
    // Stepping back moves the whole pair behind the cut: a start loses it, an end gains it.
    if (n_position > 0 && n_position < n_text.size() && n_text.at(n_position).isLowSurrogate())
        return n_position - 1;
    return n_position;
}

int rowsOfWidth(int n_width, int n_rowWidth)
{
    // Rounds up: 250 pixels in rows of 100 give 349 / 100 = 3. An empty line has width 0 but still
    // takes one row.
    return std::max(1, (n_width + n_rowWidth - 1) / n_rowWidth);
}
}

QString MessageBoxText::quoted(const QString &n_modelText)
{
    QString oneLine = n_modelText;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shortened(oneLine, QUOTE_CHARACTERS);
}

QString MessageBoxText::fitted(
    const QString &n_text, const QFontMetrics &n_metrics, int n_rowWidth, int n_rows)
{
    return keptEnds(
        shortenedLines(n_text),
        [&](const QString &n_line) {
            // A row width of at least 1 prevents a division by zero.
            return rowsOfWidth(n_metrics.horizontalAdvance(n_line), std::max(1, n_rowWidth));
        },
        n_rows);
}

QString MessageBoxText::shortened(const QString &n_text, int n_characters)
{
    if (n_text.size() <= n_characters)
        return n_text;
    // One character is set aside for the ellipsis: a limit of 120 keeps 119, 60 from the start and
    // 59 from the end.
    const int kept = n_characters - 1;
    const int startEnd = cutBefore(n_text, kept - kept / 2);
    const int endStart = cutBefore(n_text, n_text.size() - kept / 2);
    return n_text.left(startEnd) + ELLIPSIS + n_text.mid(endStart);
}

QStringList MessageBoxText::shortenedLines(const QString &n_text)
{
    QStringList lines = n_text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = shortened(line, LINE_CHARACTERS);
    return lines;
}

// The start of a text says what happened and its end what is asked: its first and last lines
// stay, and as many lines next to them as there is room for.
QString MessageBoxText::keptEnds(QStringList n_lines, const RowCount &n_rowsOf, int n_rows)
{
    const int rows = std::accumulate(n_lines.cbegin(), n_lines.cend(), 0,
        [&](int n_sum, const QString &n_line) { return n_sum + n_rowsOf(n_line); });
    if (rows <= n_rows)
        return n_lines.join(QLatin1Char('\n'));

    // split() returns at least one line even for an empty text, so there is a first line to take.
    QStringList head(n_lines.takeFirst());
    int headRows = n_rowsOf(head.first());
    // With 20 one-row lines and n_rows 10, the head grows to 5 lines.
    while (!n_lines.isEmpty() && headRows + n_rowsOf(n_lines.first()) <= n_rows / 2) {
        headRows += n_rowsOf(n_lines.first());
        head.append(n_lines.takeFirst());
    }
    QStringList tail;
    int tailRows = 0;
    // The last line is taken whatever its height. The strict comparison leaves a row for the
    // ellipsis: in the same example the tail stops at 4 lines, and 5 + 1 + 4 = 10.
    while (!n_lines.isEmpty()
        && (tail.isEmpty() || tailRows + n_rowsOf(n_lines.last()) < n_rows - headRows)) {
        tailRows += n_rowsOf(n_lines.last());
        tail.prepend(n_lines.takeLast());
    }
    // Two very tall lines end up as head and tail with nothing left out between them, so no
    // ellipsis is added.
    if (n_lines.isEmpty())
        return (head + tail).join(QLatin1Char('\n'));
    return (head + QStringList(QString(ELLIPSIS)) + tail).join(QLatin1Char('\n'));
}
