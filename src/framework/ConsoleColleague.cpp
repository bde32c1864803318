/*
 * Forwards result lines, clearing and language changes to the console widget; while there is none,
 * those calls do nothing.
 */
#include "ConsoleColleague.h"

#include "WidgetAreas/wConsoleArea.h"

ConsoleColleague::ConsoleColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void ConsoleColleague::setConsoleWidget(QWidget *n_widget)
{
    // Null or a widget of another type gives null here, which drops any console held before.
    m_consoleArea = qobject_cast<wConsoleArea *>(n_widget);
}

void ConsoleColleague::setInformation(QStringList n_lines)
{
    // The QPointer also turns null once the console is destroyed.
    if (!m_consoleArea)
        return;
    m_consoleArea->setInformation(n_lines);
    m_consoleArea->setFocus(Qt::OtherFocusReason);
}

void ConsoleColleague::clear()
{
    if (m_consoleArea)
        m_consoleArea->clear();
}

void ConsoleColleague::retranslate()
{
    if (m_consoleArea)
        m_consoleArea->retranslateUI();
}
