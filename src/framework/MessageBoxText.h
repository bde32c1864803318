#ifndef MESSAGEBOXTEXT_H
#define MESSAGEBOXTEXT_H

#include <QString>
#include <QStringList>

#include <functional>

class QFontMetrics;

// What a message box shows of texts that come from a model or from what a model made (names,
// bodies, the messages of errors a script threw): a box that grew with such a text would reach
// past the screen with its buttons. The box shows the start and the end of a long text with
// "…" in its middle; the model itself keeps the whole text.
class MessageBoxText
{
public:
    // A model text put into one of the program's sentences: whole when it is short, else its
    // start and its end around "…", on one line.
    static QString quoted(const QString &n_modelText);
    // A box's whole text: each overlong line shortened in its middle, and the lines in the
    // middle of a text whose lines, wrapped at n_rowWidth pixels in the given font, take more
    // than n_rows rows left out for one line of "…".
    static QString fitted(
        const QString &n_text, const QFontMetrics &n_metrics, int n_rowWidth, int n_rows);

private:
    // A model text in a sentence takes two rows of sixty characters at the most, and a line
    // with that sentence four: more than the program's own texts need.
    static const int ROW_CHARACTERS = 60;
    static const int QUOTE_CHARACTERS = 2 * ROW_CHARACTERS;
    static const int LINE_CHARACTERS = 4 * ROW_CHARACTERS;

    using RowCount = std::function<int(const QString &)>;

    MessageBoxText() = delete;

    static QString shortened(const QString &n_text, int n_characters);
    static QStringList shortenedLines(const QString &n_text);
    static QString keptEnds(QStringList n_lines, const RowCount &n_rowsOf, int n_rows);
};

#endif // MESSAGEBOXTEXT_H
