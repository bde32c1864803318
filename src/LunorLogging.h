// The program's logging categories: developer diagnostics whose debug lines stay silent unless
// switched on, e.g. QT_LOGGING_RULES="lunor.*.debug=true", and whose warnings print unless
// switched off.
#ifndef LUNORLOGGING_H
#define LUNORLOGGING_H

#include <QLoggingCategory>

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

#endif // LUNORLOGGING_H
