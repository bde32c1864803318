#include "WorkSpaceColleague.h"

#include "BaseMediator.h"
#include "IDEBuilder.h"
#include "WidgetAreas/wClassTestArea.h"

namespace {

wClassTestArea *currentTestArea(IDEBuilder *n_builder)
{
    QTabWidget *tabWidget = n_builder ? n_builder->getTabWidget() : nullptr;
    return tabWidget ? qobject_cast<wClassTestArea *>(tabWidget->currentWidget()) : nullptr;
}

} // namespace

WorkSpaceColleague::WorkSpaceColleague(
    BaseMediator *n_mediator, IDEBuilder *n_workSpaceBuilder, QObject *)
    : BaseColleague(n_mediator)
    , m_workSpaceBuilder(n_workSpaceBuilder)
{
}

void WorkSpaceColleague::addColleague(TypeWorkSpaceWindow n_type, BaseColleague *n_colleague)
{
    m_colleagues.insert(n_type, n_colleague);
}

void WorkSpaceColleague::setTestMediator(BaseMediator *n_testMediator)
{
    m_testMediator = n_testMediator;
}

void WorkSpaceColleague::execute(CommandItem *) { }

bool WorkSpaceColleague::save()
{
    return true;
}

bool WorkSpaceColleague::saveAll()
{
    return true;
}

void WorkSpaceColleague::refresh()
{
    if (getMediator())
        getMediator()->command(COMMAND_REFRESH, this);
}

void WorkSpaceColleague::retranslate() { }

void WorkSpaceColleague::runCurrentTest()
{
    if (wClassTestArea *testArea = currentTestArea(m_workSpaceBuilder))
        testArea->run();
}

void WorkSpaceColleague::showCurrentGraph()
{
    if (wClassTestArea *testArea = currentTestArea(m_workSpaceBuilder))
        testArea->showGraph();
}

void WorkSpaceColleague::filterCurrentTest()
{
    if (wClassTestArea *testArea = currentTestArea(m_workSpaceBuilder))
        testArea->filterResult();
}

void WorkSpaceColleague::clearCurrentTest()
{
    if (wClassTestArea *testArea = currentTestArea(m_workSpaceBuilder))
        testArea->clearResult();
}

void WorkSpaceColleague::clearUnuseWidgetWrapper() { }
