#ifndef PLAINTOOLTIP_H
#define PLAINTOOLTIP_H

#include <QString>

// A tool tip of a text from a model. The toolkit shows a tool tip as rich text whenever its
// start looks like markup, and then loads every image it names: a name holding
// <img src="/dev/zero"> would freeze the program each time the pointer rests on it. What this
// gives shows the text's characters as a plain tool tip shows them, line breaks and runs of
// blanks included, and loads nothing, at a cost that grows with the text's length alone. A long
// run of characters without a blank may break anywhere, so that the tool tip wraps within the
// screen as a text with blanks does.
class PlainToolTip
{
public:
    // A text the toolkit would take as plain is returned as it is, long runs given invisible
    // breaks; any other is escaped into rich text whose content is that text.
    static QString of(const QString &n_text);

private:
    PlainToolTip() = delete;
};

#endif // PLAINTOOLTIP_H
