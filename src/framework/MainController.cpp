/*
 * Forwards project commands to the project controller and test commands to the director. After a
 * project was created or opened, the root classes of the models go to the two trees and the
 * workspace through the director's view managers. The director is not owned and may be null, in
 * which case the test commands and the view update do nothing.
 */
#include "MainController.h"

#include "BaseViewManager.h"
#include "ControllerActionProject.h"
#include "IDEDirector.h"
#include "ModelManager.h"

// The project controller gets a raw pointer to the model manager, so m_modelManager must stay
// declared before m_projectController: it is then built first and destroyed last.
MainController::MainController(IDEDirector *n_director)
    : m_director(n_director)
    , m_modelManager(std::make_unique<ModelManager>())
    , m_projectController(
          std::make_unique<ControllerActionProject>(m_modelManager.get(), n_director))
{
}

MainController::~MainController() = default;

void MainController::setViewsData()
{
    if (!m_director)
        return;
    // Goes through all models, not just the new one; a QSet has no fixed order, so neither has the
    // order in which the root classes reach the views.
    const QSet<SelkoModel::SelkoModelSharedPtr> models = m_modelManager->getAllModels();
    for (const SelkoModel::SelkoModelSharedPtr &model : models) {
        SelkoClass *rootClass = model->getRootClass().data();
        m_director->getViewProjectManager()->setData(rootClass);
        m_director->getViewRelationshipManager()->setData(rootClass);
        m_director->getWorkSpaceViewManagerManager()->setData(rootClass);
    }
}

void MainController::CreateProject()
{
    // The views keep their content when the project controller reports that nothing was created.
    if (m_projectController->CreateProject())
        setViewsData();
}

bool MainController::LoadProject()
{
    const bool loaded = m_projectController->OpenProject();
    if (loaded)
        setViewsData();
    return loaded;
}

bool MainController::Save()
{
    return m_projectController->SaveProject();
}

bool MainController::SaveAllModel()
{
    return m_projectController->SaveAllProject();
}

bool MainController::SaveModelAs()
{
    return m_projectController->SaveAsProject();
}

bool MainController::closeAllModel()
{
    return m_projectController->closeAllProject();
}

void MainController::debug()
{
    if (m_director)
        m_director->debug();
}

void MainController::run()
{
    if (m_director)
        m_director->run();
}

void MainController::showGraph()
{
    if (m_director)
        m_director->showGraph();
}

void MainController::clearResultTest()
{
    if (m_director)
        m_director->clearResultTest();
}

void MainController::filterResultTest()
{
    if (m_director)
        m_director->filterResultTest();
}

void MainController::addActionTools(QAction *n_action)
{
    m_actionTools.append(n_action);
    // The director gets the whole list each time: one action after the first call, two after the
    // second.
    if (m_director)
        m_director->setToolCollection(m_actionTools);
}

SelkoModel::SelkoModelSharedPtr MainController::getActiveModel() const
{
    return m_modelManager->getActiveModel();
}
