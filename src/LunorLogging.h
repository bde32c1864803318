// The program's logging categories: developer diagnostics whose debug lines stay silent unless
// switched on, e.g. QT_LOGGING_RULES="lunor.*.debug=true", and whose warnings print unless
// switched off.
#ifndef LUNORLOGGING_H
#define LUNORLOGGING_H

#include <QLoggingCategory>
#include <QString>

// Checks of a relation body typed into an editor.
Q_DECLARE_LOGGING_CATEGORY(lcFormulas)
// Test runs started from the test tab, and the search's warning.
Q_DECLARE_LOGGING_CATEGORY(lcRuns)
// Opening and saving a project, its editors' commands and the ids of its elements.
Q_DECLARE_LOGGING_CATEGORY(lcProject)
// Files written and resources read, and what reading a model file warns of.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
// The program's start and its configuration file.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Writes n_text, which may hold several lines (an exception's text, a name read from a file), as
// one debug message a line, so that every line on the terminal carries the category before it.
// The line break that ends the text makes no empty message of its own; nothing is written while
// the category's debug messages are off.
void debugLines(const QLoggingCategory &n_category, const QString &n_text);

#endif // LUNORLOGGING_H
