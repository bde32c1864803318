#ifndef BREAKABLETEXT_H
#define BREAKABLETEXT_H

#include <QString>

// A label wraps its text only where a line may break: a long name without blanks stays one line,
// however wide, and takes a tool tip or a message box past the screen's edge. What this gives
// looks the same and breaks anywhere in such a run: a break that shows nothing (a zero-width
// space) after every so many of its characters, never inside a character.
class BreakableText
{
public:
    // A run of more than n_longestRun characters without a blank is given a break after every
    // n_breakEvery of its characters; any other text is returned as it is.
    static QString of(const QString &n_text, int n_longestRun, int n_breakEvery);

private:
    BreakableText() = delete;
};

#endif // BREAKABLETEXT_H
