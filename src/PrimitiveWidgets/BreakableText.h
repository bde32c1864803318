#ifndef BREAKABLETEXT_H
#define BREAKABLETEXT_H

#include <QString>
#include <QVector>

// A label wraps its text only where a line may break: a long name without blanks stays one line,
// however wide, and takes a tool tip or a message box past the screen's edge. What this gives
// looks the same and breaks anywhere in such a run: a break that shows nothing (a zero-width
// space) after every so many of its characters, never inside a character. The breaks are the
// label's alone: a stretch of the shown text can be given back as the text meant.
class BreakableText
{
public:
    // A run of more than n_longestRun characters without a blank is given a break after every
    // n_breakEvery of its characters; any other text is shown as it is.
    BreakableText(const QString &n_meant, int n_longestRun, int n_breakEvery);

    static QString of(const QString &n_text, int n_longestRun, int n_breakEvery);

    const QString &shown() const;
    // The text meant by the characters n_from to n_to (not included) of the shown text.
    QString meant(int n_from, int n_to) const;

private:
    int meantPosition(int n_shownPosition) const;

    QString m_meant;
    QString m_shown;
    // Where the shown text holds a break that the meant text does not, in increasing order.
    QVector<int> m_breaks;
};

#endif // BREAKABLETEXT_H
