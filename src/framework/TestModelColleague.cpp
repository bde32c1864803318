/*
 * Relays errors and result lines to the mediator, naming itself as the sender, and passes run and
 * graph requests to the one test tab it holds. Until setWidget has been given such a tab, those
 * requests do nothing.
 */
#include "TestModelColleague.h"

#include "BaseMediator.h"
#include "WidgetAreas/wClassTestArea.h"

TestModelColleague::TestModelColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void TestModelColleague::sendError(MessageItem *n_message)
{
    if (getMediator())
        getMediator()->sendError(n_message, this);
}

void TestModelColleague::sendInformation(QStringList n_lines)
{
    if (getMediator())
        getMediator()->sendInformation(n_lines, this);
}

void TestModelColleague::setWidget(QWidget *n_widget)
{
    // A widget of another type casts to null and so releases the tab held before.
    m_testArea = qobject_cast<wClassTestArea *>(n_widget);
}

bool TestModelColleague::validateWidget() const
{
    // Turns false by itself when the tab is destroyed, because QPointer clears then.
    return !m_testArea.isNull();
}

void TestModelColleague::run()
{
    if (m_testArea)
        m_testArea->run();
}

void TestModelColleague::showGraph()
{
    if (m_testArea)
        m_testArea->showGraph();
}

// Test tabs remove their own rows when the workspace hands them a delete command.
void TestModelColleague::deleteNode(const QString &) { }
