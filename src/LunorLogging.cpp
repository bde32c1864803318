// The program's logging categories. Debug messages are off unless a rule enables them, so a
// healthy run writes nothing on the terminal; warnings, which reading a model file may cause,
// are on unless a rule disables them.
#include "LunorLogging.h"

#include <QDebug>
#include <QStringList>

Q_LOGGING_CATEGORY(lcFormulas, "lunor.formulas", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRuns, "lunor.runs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProject, "lunor.project", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "lunor.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "lunor.startup", QtInfoMsg)

// The terminal's message pattern puts the category before a message, not before each line in it.
void debugLines(const QLoggingCategory &n_category, const QString &n_text)
{
    if (!n_category.isDebugEnabled())
        return;
    QStringList lines = n_text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    for (const QString &line : qAsConst(lines))
        QMessageLogger(nullptr, 0, nullptr, n_category.categoryName()).debug().noquote() << line;
}
