// The program's logging categories. Debug messages are off unless a rule enables them, so a
// healthy run writes nothing on the terminal; warnings, which reading a model file may cause,
// are on unless a rule disables them.
#include "LunorLogging.h"

Q_LOGGING_CATEGORY(lcFormulas, "lunor.formulas", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRuns, "lunor.runs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProject, "lunor.project", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "lunor.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "lunor.startup", QtInfoMsg)
